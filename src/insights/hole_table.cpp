#include "insights/hole_table.hpp"

#include "datafiles/csv_line.hpp"
#include "datafiles/marked_text.hpp"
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
void fill_tally_cells(HoleTableRow& row, const HoleTally& tally, const TextWording& wording) {
    auto& cells = row.cells;
    cells[kPlayedColumn] = count_cell(tally.holes);
    cells[kFairwaysColumn] = figure_cell(tally.fairways_pct(), 1);
    cells[kGirColumn] = figure_cell(tally.gir_pct(), 1);
    cells[kUpAndDownColumn] = figure_cell(tally.up_and_down_pct(), 1);
    cells[kSandSavesColumn] = {fill_in(wording(HW_TR("Holtwinder", "%1 of %2")),
                                       {number_text(tally.sand_saves), number_text(tally.sand_holes)}),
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

std::string hole_name(const HoleFigures& hole, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "Hole %1")), {std::to_string(hole.hole)});
}

HoleTableRow hole_row(const HoleFigures& hole, DistanceUnit unit, const TextWording& wording) {
    HoleTableRow row;
    row.name = hole_name(hole, wording);
    row.hardest = is_hardest(hole);
    fill_tally_cells(row, hole.tally, wording);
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
            cells[kRankColumn].text =
                fill_in(wording(HW_TR("Holtwinder", "%1 (hardest)")), {cells[kRankColumn].text});
        }
    } else {
        cells[kRankColumn] = {std::string(kNoFigure), std::nullopt};
    }
    return row;
}

// `length` is the nine's length as shown: the sum of its holes' shown lengths.
HoleTableRow nine_row(const NineFigures& nine, double length, const TextWording& wording) {
    HoleTableRow row;
    row.name = wording(nine.name);
    row.total = true;
    fill_tally_cells(row, nine.tally, wording);
    auto& cells = row.cells;
    cells[kHoleColumn] = {row.name, std::nullopt};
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

HoleTable hole_table(const HoleByHole& figures, const TextWording& wording) {
    HoleTable table;
    table.distances = figures.distances;
    double front = 0;
    double back = 0;
    for (const HoleFigures& hole : figures.holes) {
        table.rows.push_back(hole_row(hole, figures.distances, wording));
        (hole.hole <= 9 ? front : back) += shown_distance(hole.yards, figures.distances);
    }
    table.rows.push_back(nine_row(figures.out, front, wording));
    table.rows.push_back(nine_row(figures.in, back, wording));
    table.rows.push_back(nine_row(figures.total, front + back, wording));
    return table;
}

std::string hole_cell_name(const HoleTableRow& row, std::size_t column, DistanceUnit unit,
                           const TextWording& wording) {
    const std::string name =
        row.name + ", " + wording(hole_column_head(column, unit)) + ": " + row.cells[column].text;
    if (row.hardest && column == kHoleColumn) {
        return fill_in(wording(HW_TR("Holtwinder", "%1, hardest")), {name});
    }
    return name;
}

std::string hole_table_csv(const HoleTable& table, const TextWording& wording) {
    std::vector<std::string> worded_heads;
    for (std::size_t c = 0; c < kHoleTableColumnCount; ++c) {
        worded_heads.push_back(wording(hole_column_head(c, table.distances)));
    }
    const std::vector<std::string_view> heads(worded_heads.begin(), worded_heads.end());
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

std::string hardest_line(const HoleByHole& figures, const TextWording& wording) {
    if (figures.hardest.empty()) {
        return wording(HW_TR("Holtwinder", "Hardest:"));
    }
    std::string holes;
    for (std::size_t i = 0; i < figures.hardest.size(); ++i) {
        const HoleFigures& hole = figures.holes[static_cast<std::size_t>(figures.hardest[i] - 1)];
        holes += (i == 0 ? "" : ", ") + std::to_string(hole.hole) + " (" +
                 to_par_text(hole.average_to_par().value_or(0)) + ")";
    }
    return fill_in(wording(HW_TR("Holtwinder", "Hardest: %1")), {holes});
}

std::string hole_bar_description(const HoleFigures& hole, const TextWording& wording) {
    const std::string number = std::to_string(hole.hole);
    const std::string par = number_text(hole.par);
    const auto average = hole.average_strokes();
    const auto to_par = hole.average_to_par();
    if (!average || !to_par) {
        return fill_in(wording(HW_TR("Holtwinder", "Hole %1, par %2: not played")), {number, par});
    }
    const std::string strokes = decimal_places(*average, 2);
    const std::string over = to_par_text(*to_par);
    std::string text;
    if (over == "0.00") {
        text = fill_in(wording(HW_TR("Holtwinder", "Hole %1, par %2: average %3, level par")),
                       {number, par, strokes});
    } else if (over.starts_with('-')) {
        text = fill_in(wording(HW_TR("Holtwinder", "Hole %1, par %2: average %3, %4 under par")),
                       {number, par, strokes, over.substr(1)});
    } else {
        text = fill_in(wording(HW_TR("Holtwinder", "Hole %1, par %2: average %3, %4 over par")),
                       {number, par, strokes, over.substr(1)});
    }
    if (is_hardest(hole)) {
        return fill_in(wording(HW_TR("Holtwinder", "%1, hardest")), {text});
    }
    return text;
}

}  // namespace hw
