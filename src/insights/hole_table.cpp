/*
 * Turns the pooled figures of a player's holes into table rows of cells, each a text to show and a
 * number to sort by, and into the wording that goes with them. hole_table makes a row per hole and
 * then the rows of the nines and the total; the CSV and the spoken cell names read those finished
 * cells, so they repeat the shown text. The title, the Hardest line and the bar descriptions are
 * made straight from the figures, with to_par_text giving an average to par the same look as in
 * the table.
 */
#include "insights/hole_table.hpp"

#include "datafiles/csv_line.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

namespace {

constexpr std::string_view kNoFigure = "-";
constexpr int kHardestRanks = 3;

// Text and sort value come from the same number, so 10 sorts after 9, which as texts it would not.
HoleTableCell count_cell(double count) {
    return {number_text(count), count};
}

// Only the text is rounded: 45.04 and 45.01 both show 45.0 at one place and still sort apart. A
// missing figure gets no value, which keeps it distinct from a true 0.
HoleTableCell figure_cell(const std::optional<double>& figure, int places) {
    if (!figure) {
        return {std::string(kNoFigure), std::nullopt};
    }
    return {decimal_places(*figure, places), *figure};
}

HoleTableCell to_par_cell(const std::optional<double>& to_par) {
    if (!to_par) {
        return {std::string(kNoFigure), std::nullopt};
    }
    return {to_par_text(*to_par), *to_par};
}

// The cells every row has, from the pooled plays of a hole or of a nine.
void fill_tally_cells(HoleTableRow& row, const HoleTally& tally) {
    auto& cells = row.cells;
    cells[kPlayedColumn] = count_cell(tally.holes);
    cells[kFairwaysColumn] = figure_cell(tally.fairways_pct(), 1);
    cells[kGirColumn] = figure_cell(tally.gir_pct(), 1);
    cells[kUpAndDownColumn] = figure_cell(tally.up_and_down_pct(), 1);
    cells[kSandSavesColumn] = {number_text(tally.sand_saves) + " of " + number_text(tally.sand_holes),
                               static_cast<double>(tally.sand_saves)};
    cells[kSandSavePercentColumn] = figure_cell(tally.sand_save_pct(), 1);
    cells[kThreePuttsColumn] = count_cell(tally.three_putts);
    cells[kEaglesColumn] = count_cell(tally.count(ScoreClass::EagleOrBetter));
    cells[kBirdiesColumn] = count_cell(tally.count(ScoreClass::Birdie));
    cells[kParsColumn] = count_cell(tally.count(ScoreClass::Par));
    cells[kBogeysColumn] = count_cell(tally.count(ScoreClass::Bogey));
    cells[kDoublesColumn] = count_cell(tally.count(ScoreClass::DoubleOrWorse));
}

bool is_hardest(const HoleFigures& hole) {
    return hole.rank && *hole.rank <= kHardestRanks;
}

// fill_tally_cells covers twelve columns and the lines after it the other eight, so a hole's row
// has no blank cell; a new column needs its line in one of them.
HoleTableRow hole_row(const HoleFigures& hole, DistanceUnit unit) {
    HoleTableRow row;
    row.name = "Hole " + std::to_string(hole.hole);
    row.hardest = is_hardest(hole);
    fill_tally_cells(row, hole.tally);
    auto& cells = row.cells;
    cells[kHoleColumn] = count_cell(hole.hole);
    cells[kParColumn] = count_cell(hole.par);
    cells[kYardsColumn] = count_cell(shown_distance(hole.yards, unit));
    cells[kAverageColumn] = figure_cell(hole.average_strokes(), 2);
    cells[kToParColumn] = to_par_cell(hole.average_to_par());
    cells[kBestColumn] = hole.best ? count_cell(*hole.best) : HoleTableCell{std::string(kNoFigure), {}};
    cells[kPuttsColumn] = figure_cell(hole.average_putts(), 2);
    if (hole.rank) {
        cells[kRankColumn] = count_cell(*hole.rank);
        if (row.hardest) {
            // Only the text grows; the value stays the bare rank, so the column still sorts by
            // number.
            cells[kRankColumn].text += " (hardest)";
        }
    } else {
        cells[kRankColumn] = {std::string(kNoFigure), std::nullopt};
    }
    return row;
}

// `length` is the nine's length as shown: the sum of its holes' shown lengths.
HoleTableRow nine_row(const NineFigures& nine, double length) {
    // Rank and Best are not set for a nine, so they keep an empty text and no value, unlike the
    // dash of a missing figure.
    HoleTableRow row;
    row.name = nine.name;
    row.total = true;
    fill_tally_cells(row, nine.tally);
    auto& cells = row.cells;
    cells[kHoleColumn] = {std::string(nine.name), std::nullopt};
    cells[kParColumn] = count_cell(nine.par);
    cells[kYardsColumn] = count_cell(length);
    cells[kAverageColumn] = figure_cell(nine.average_strokes(), 2);
    cells[kToParColumn] = to_par_cell(nine.average_to_par());
    cells[kPuttsColumn] = figure_cell(nine.average_putts(), 2);
    return row;
}

}  // namespace

std::string to_par_text(double to_par) {
    // Rounding comes first and the sign is chosen from the rounded text, so 0.004 shows as 0.00
    // without a plus and 1.454 as +1.45.
    std::string text = decimal_places(to_par, 2);
    if (!text.starts_with('-') && text != "0.00") {
        text.insert(0, "+");
    }
    return text;
}

// Only the length column depends on the unit. The index is not checked, so it must be below
// kHoleTableColumnCount.
std::string_view hole_column_head(std::size_t column, DistanceUnit unit) {
    return column == kYardsColumn ? distance_words(unit).heading : kHoleTableColumns[column];
}

HoleTable hole_table(const HoleByHole& figures) {
    HoleTable table;
    table.distances = figures.distances;
    // Sums of the lengths as shown: in metres each hole is rounded before it is added, so a nine
    // matches its column, where converting the summed yards could come out differently.
    double front = 0;
    double back = 0;
    for (const HoleFigures& hole : figures.holes) {
        table.rows.push_back(hole_row(hole, figures.distances));
        (hole.hole <= 9 ? front : back) += shown_distance(hole.yards, figures.distances);
    }
    table.rows.push_back(nine_row(figures.out, front));
    table.rows.push_back(nine_row(figures.in, back));
    table.rows.push_back(nine_row(figures.total, front + back));
    return table;
}

// A row does not know its unit, so pass the table's `distances`. An empty cell leaves nothing
// after the colon.
std::string hole_cell_name(const HoleTableRow& row, std::size_t column, DistanceUnit unit) {
    std::string name =
        row.name + ", " + std::string(hole_column_head(column, unit)) + ": " + row.cells[column].text;
    if (row.hardest && column == kHoleColumn) {
        name += ", hardest";
    }
    return name;
}

std::string hole_table_csv(const HoleTable& table) {
    std::vector<std::string_view> heads;
    for (std::size_t c = 0; c < kHoleTableColumnCount; ++c) {
        heads.push_back(hole_column_head(c, table.distances));
    }
    std::string csv = csv_line(heads);
    for (const HoleTableRow& row : table.rows) {
        std::vector<std::string_view> fields;
        for (const HoleTableCell& cell : row.cells) {
            fields.push_back(cell.text);
        }
        csv += csv_line(fields);
    }
    return csv;
}

std::string hole_by_hole_title(const HoleByHole& figures, const TextWording& wording) {
    const std::string rounds = std::to_string(figures.rounds);
    const bool one = figures.rounds == 1;
    std::string period;
    // Each case looks up a whole phrase, singular or plural, so a translation can place the
    // numbers where it needs them. One round of a season reads 1997 season, 1 round.
    switch (figures.period.kind) {
        case Period::Kind::All:
            period = one ? wording(HW_TR("Holtwinder", "the only round"))
                         : fill_in(wording(HW_TR("Holtwinder", "all %1 rounds")), {rounds});
            break;
        case Period::Kind::Last:
            period = fill_in(one ? wording(HW_TR("Holtwinder", "the last %1 round"))
                                 : wording(HW_TR("Holtwinder", "the last %1 rounds")),
                             {rounds});
            break;
        case Period::Kind::Season:
            period = fill_in(one ? wording(HW_TR("Holtwinder", "%1 season, %2 round"))
                                 : wording(HW_TR("Holtwinder", "%1 season, %2 rounds")),
                             {figures.period.text(), rounds});
            break;
    }
    return fill_in(wording(HW_TR("Holtwinder", "%1 at %2 from the %3 tees, %4")),
                   {figures.player, figures.course, figures.tees, period});
}

std::string hardest_line(const HoleByHole& figures) {
    std::string line = "Hardest:";
    for (std::size_t i = 0; i < figures.hardest.size(); ++i) {
        // `hardest` holds hole numbers from 1, so hole 7 is at index 6; this relies on `holes`
        // being in hole order.
        const HoleFigures& hole = figures.holes[static_cast<std::size_t>(figures.hardest[i] - 1)];
        line += (i == 0 ? " " : ", ") + std::to_string(hole.hole) + " (" +
                to_par_text(hole.average_to_par().value_or(0)) + ")";
    }
    return line;
}

std::string hole_bar_description(const HoleFigures& hole) {
    std::string text = "Hole " + std::to_string(hole.hole) + ", par " + number_text(hole.par) + ": ";
    const auto average = hole.average_strokes();
    const auto to_par = hole.average_to_par();
    if (!average || !to_par) {
        return text + "not played";
    }
    text += "average " + decimal_places(*average, 2) + ", ";
    // The words follow the rounded text, not the number, so they agree with the table: +1.45 loses
    // its sign and becomes 1.45 over par, while an average 0.004 over is level par.
    const std::string over = to_par_text(*to_par);
    if (over == "0.00") {
        text += "level par";
    } else if (over.starts_with('-')) {
        text += over.substr(1) + " under par";
    } else {
        text += over.substr(1) + " over par";
    }
    if (is_hardest(hole)) {
        text += ", hardest";
    }
    return text;
}

}  // namespace hw
