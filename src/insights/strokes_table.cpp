/*
 * Turns worked-out figures into the words and numbers a golfer reads: the table, its CSV form, the
 * spoken name of a cell, the title and the line of advice. The cell texts are made once, in
 * strokes_table, and the CSV and the spoken names reuse them, so all three agree. A figure that
 * does not exist becomes a dash everywhere, which keeps it apart from a true zero. Nothing here
 * keeps state; each function works from its arguments alone.
 */
#include "insights/strokes_table.hpp"

#include "datafiles/csv_line.hpp"
#include "datafiles/value_text.hpp"
#include "insights/hole_table.hpp"
#include "ui/ui_text.hpp"

namespace hw {

namespace {

// strokes_cell_name compares a cell's text with this to tell whether it holds a figure, so cells
// without one must use exactly this text.
constexpr std::string_view kNoFigure = "-";
constexpr std::size_t kPrioritiesSaid = 3;

// Only a count of 1 takes the singular; 0 gives "0 holes".
std::string count_text(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string rounds_text(int rounds) {
    return count_text(rounds, "round", "rounds");
}

// What a part's figure of a group is taken over: its holes and its strokes per hole.
std::string part_description(const StrokeGroup& group, StrokePart part) {
    const PartTally& tally = group.part(part);
    std::string text = count_text(tally.holes, "hole", "holes");
    // A part that took no hole has no average, and the text ends after "0 holes".
    if (const auto per_hole = group.per_hole(part)) {
        text += ", " + to_par_text(*per_hole) + " per hole";
    }
    return text;
}

// A null group, as best and worst are with fewer than 3 rounds, gives a dash and no description.
// When to_par_row is true, `part` is not read.
StrokesTableCell group_cell(const StrokeGroup* group, StrokePart part, bool to_par_row) {
    if (group == nullptr) {
        return {std::string(kNoFigure), {}};
    }
    if (to_par_row) {
        return {strokes_figure_text(group->to_par_per_18()),
                count_text(group->holes, "hole", "holes") + " in " + rounds_text(group->rounds)};
    }
    // The two figures have different divisors. If 8 of a group's 36 holes went to a part with 4
    // strokes in sum, the cell shows 4 / 36 x 18 = 2 and the description 4 / 8 = 0.5 per hole.
    return {strokes_figure_text(group->per_18(part)), part_description(*group, part)};
}

// StrokesGo holds gains by part only, so the gain of the To par row is worked out here: 12.5 per
// 18 over all rounds against 9 in the best third leaves 3.5. Since the parts add up to the strokes
// above par, it equals the sum of their gains, apart from rounding.
std::optional<double> to_par_gain(const StrokesGo& figures) {
    const StrokeGroup* best = figures.best();
    if (best == nullptr) {
        return std::nullopt;
    }
    const auto all = figures.all().to_par_per_18();
    const auto of_best = best->to_par_per_18();
    if (!all || !of_best) {
        return std::nullopt;
    }
    return *all - *of_best;
}

}  // namespace

std::string strokes_figure_text(const std::optional<double>& per_18) {
    return per_18 ? to_par_text(*per_18) : std::string(kNoFigure);
}

StrokesTable strokes_table(const StrokesGo& figures) {
    StrokesTable table;
    // The order is that of the first three columns, as g indexes both; the gain fills the fourth.
    // all() needs at least one group, which strokes_go adds even when there are no rounds.
    const std::array<const StrokeGroup*, 3> groups = {&figures.all(), figures.best(), figures.worst()};
    for (const StrokePartName& name : kStrokeParts) {
        // This reference is good only until the next emplace_back, which may move the rows.
        StrokesTableRow& row = table.rows.emplace_back();
        row.caption = name.words;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            row.cells[g] = group_cell(groups[g], name.part, false);
        }
        row.cells[kToGainColumn] = {strokes_figure_text(figures.gain(name.part)),
                                    figures.best() != nullptr ? "beyond the best third" : ""};
    }
    StrokesTableRow& total = table.rows.emplace_back();
    total.caption = kToParRow;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        total.cells[g] = group_cell(groups[g], StrokePart::Other, true);
    }
    total.cells[kToGainColumn] = {strokes_figure_text(to_par_gain(figures)),
                                  figures.best() != nullptr ? "beyond the best third" : ""};
    return table;
}

// Row and column are not checked; both must lie within the table. The unit is left off a dash,
// which would otherwise be read as an amount.
std::string strokes_cell_name(const StrokesTable& table, std::size_t row, std::size_t column) {
    const StrokesTableCell& cell = table.rows[row].cells[column];
    std::string name =
        table.rows[row].caption + ", " + std::string(kStrokesTableColumns[column]) + ": " + cell.text;
    if (cell.text != kNoFigure) {
        name += " strokes per 18";
    }
    return name;
}

std::string strokes_table_csv(const StrokesTable& table) {
    // The fields are views into the table and the constants, not copies; they are used up by
    // csv_line while the table is still alive.
    std::vector<std::string_view> head{HW_TR("Holtwinder", "Part")};
    head.insert(head.end(), kStrokesTableColumns.begin(), kStrokesTableColumns.end());
    std::string csv = csv_line(head);
    for (const StrokesTableRow& row : table.rows) {
        std::vector<std::string_view> fields{row.caption};
        for (const StrokesTableCell& cell : row.cells) {
            fields.push_back(cell.text);
        }
        csv += csv_line(fields);
    }
    return csv;
}

std::string strokes_title(const StrokesGo& figures) {
    // The rounds really taken, not the number asked for: the last 10 of a player with 4 usable
    // rounds reads "the last 4 rounds".
    const int rounds = figures.all().rounds;
    std::string title = figures.player + ", ";
    if (rounds == 0) {
        title += figures.period.kind == Period::Kind::Season ? "no rounds in " + figures.period.text()
                                                             : "no rounds";
    } else {
        switch (figures.period.kind) {
            case Period::Kind::All:
                title += rounds == 1 ? "the only round" : "all " + rounds_text(rounds);
                break;
            case Period::Kind::Last:
                title += rounds == 1 ? "the last round" : "the last " + rounds_text(rounds);
                break;
            case Period::Kind::Season:
                title += figures.period.text() + " season, " + rounds_text(rounds);
                break;
        }
    }
    // This count covers the whole history whatever the period, so it can be larger than the number
    // of rounds named before it.
    if (figures.rounds_without_tee_set > 0) {
        title += "; " + rounds_text(figures.rounds_without_tee_set) + " left out, " +
                 (figures.rounds_without_tee_set == 1 ? "its tee set" : "their tee sets") +
                 " no longer on file";
    }
    return title;
}

std::string practise_line(const StrokesGo& figures, const TextWording& wording) {
    // Tested before the priorities, which are empty in this case too and would wrongly give the
    // praise below.
    if (figures.best() == nullptr) {
        return wording(HW_TR("Holtwinder", "Play at least 3 rounds to compare with your best third."));
    }
    if (figures.priorities.empty()) {
        return wording(HW_TR("Holtwinder", "Your rounds play like your best third in every part."));
    }
    std::string parts;
    for (std::size_t i = 0; i < figures.priorities.size() && i < kPrioritiesSaid; ++i) {
        const StrokePart part = figures.priorities[i];
        // A part is listed as a priority only after its gain is set, so the 0 is never used.
        // Priorities are picked by an exact comparison, so a gain of 0.004 is listed and shows as
        // 0.00.
        const std::string gain = decimal_places(figures.gain(part).value_or(0), 2);
        const std::string words = wording(stroke_part_name(part).words);
        if (i == 0) {
            parts = fill_in(wording(HW_TR("Holtwinder", "%1 (%2 strokes per 18)")), {words, gain});
        } else {
            // The text so far goes back in as %1, so each round wraps the one before: "A (2.40
            // strokes per 18)" becomes "A (2.40 strokes per 18), then B (1.10)". The unit is said
            // once, with the first part.
            parts = fill_in(wording(HW_TR("Holtwinder", "%1, then %2 (%3)")), {parts, words, gain});
        }
    }
    return fill_in(wording(HW_TR("Holtwinder", "Practise first: %1.")), {parts});
}

}  // namespace hw
