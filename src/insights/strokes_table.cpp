/*
 * Turns computed figures into words: the cells of the table, their spoken names, the CSV text, the
 * window's title and the advice on what to practise. strokes_table writes the cell texts once, and
 * strokes_cell_name and strokes_table_csv only read them, so what is shown, spoken and exported
 * agrees. A group or figure that does not exist travels as a null pointer or an empty optional
 * until it becomes a dash. No state is kept; the caller passes the figures and the wording of its
 * language with each call.
 */
#include "insights/strokes_table.hpp"

#include "datafiles/csv_line.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/value_text.hpp"
#include "insights/hole_table.hpp"

namespace hw {

namespace {

// Also serves as a marker: strokes_cell_name compares a cell's text with it to decide whether a
// unit follows.
constexpr std::string_view kNoFigure = "-";
constexpr std::size_t kPrioritiesSaid = 3;

std::string holes_text(int holes, const TextWording& wording) {
    return count_text(holes, HW_TR("Holtwinder", "%1 hole"), HW_TR("Holtwinder", "%1 holes"), wording);
}

// What a part's figure of a group is taken over: its holes and its strokes per hole.
std::string part_description(const StrokeGroup& group, StrokePart part, const TextWording& wording) {
    const std::string holes = holes_text(group.part(part).holes, wording);
    if (const auto per_hole = group.per_hole(part)) {
        return fill_in(wording(HW_TR("Holtwinder", "%1, %2 per hole")), {holes, to_par_text(*per_hole)});
    }
    return holes;
}

// A null group is one the figures do not have; it gives a dash and no description. With
// `to_par_row` set, the group's total is used and `part` is not read.
StrokesTableCell group_cell(const StrokeGroup* group, StrokePart part, bool to_par_row,
                            const TextWording& wording) {
    if (group == nullptr) {
        return {std::string(kNoFigure), {}};
    }
    if (to_par_row) {
        return {strokes_figure_text(group->to_par_per_18()),
                fill_in(wording(HW_TR("Holtwinder", "%1 in %2")),
                        {holes_text(group->holes, wording), rounds_text(group->rounds, wording)})};
    }
    return {strokes_figure_text(group->per_18(part)), part_description(*group, part, wording)};
}

// All rounds less the best third: 18.00 against 14.50 per 18 leaves 3.50 to gain. If either side
// is lacking there is no gain, which is not the same as a gain of zero.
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

StrokesTable strokes_table(const StrokesGo& figures, const TextWording& wording) {
    StrokesTable table;
    // The order has to match the first three heads in kStrokesTableColumns, because the position
    // here becomes the cell's column. The last column, kToGainColumn, is filled separately.
    const std::array<const StrokeGroup*, 3> groups = {&figures.all(), figures.best(), figures.worst()};
    // Empty without a best third, so a cell with nothing to compare against does not claim a
    // comparison.
    const std::string beyond_best =
        figures.best() != nullptr ? wording(HW_TR("Holtwinder", "beyond the best third")) : "";
    for (const StrokePartName& name : kStrokeParts) {
        // The reference holds only until the next emplace_back, which may move the rows, so each
        // row is finished before another is added.
        StrokesTableRow& row = table.rows.emplace_back();
        row.caption = wording(name.words);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            row.cells[g] = group_cell(groups[g], name.part, false, wording);
        }
        row.cells[kToGainColumn] = {strokes_figure_text(figures.gain(name.part)), beyond_best};
    }
    StrokesTableRow& total = table.rows.emplace_back();
    total.caption = wording(kToParRow);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The part is a filler here, as group_cell does not look at it for this row.
        total.cells[g] = group_cell(groups[g], StrokePart::Other, true, wording);
    }
    // Worked out from the two totals and not by adding up the rows above, so the rounding of the
    // shown figures does not build up in it.
    total.cells[kToGainColumn] = {strokes_figure_text(to_par_gain(figures)), beyond_best};
    return table;
}

// `row` and `column` must lie inside the table, since neither is checked. A cell without a figure
// is read as its caption, column and dash, with no unit after it.
std::string strokes_cell_name(const StrokesTable& table, std::size_t row, std::size_t column,
                              const TextWording& wording) {
    const StrokesTableCell& cell = table.rows[row].cells[column];
    const std::string name =
        table.rows[row].caption + ", " + wording(kStrokesTableColumns[column]) + ": " + cell.text;
    if (cell.text != kNoFigure) {
        return fill_in(wording(HW_TR("Holtwinder", "%1 strokes per 18")), {name});
    }
    return name;
}

std::string strokes_table_csv(const StrokesTable& table, const TextWording& wording) {
    std::vector<std::string> worded_heads{wording(HW_TR("Holtwinder", "Part"))};
    for (const std::string_view column : kStrokesTableColumns) {
        worded_heads.push_back(wording(column));
    }
    // These views point into worded_heads, so they are taken only once it is complete: a further
    // push_back could move the strings away from under them.
    const std::vector<std::string_view> head(worded_heads.begin(), worded_heads.end());
    std::string csv = csv_line(head);
    for (const StrokesTableRow& row : table.rows) {
        // Only the captions and figures go into the file; the descriptions of the cells stay out.
        std::vector<std::string_view> fields{row.caption};
        for (const StrokesTableCell& cell : row.cells) {
            fields.push_back(cell.text);
        }
        csv += csv_line(fields);
    }
    return csv;
}

std::string strokes_title(const StrokesGo& figures, const TextWording& wording) {
    const int rounds = figures.all().rounds;
    const std::string season = figures.period.text();
    std::string title;
    if (rounds == 0) {
        // Only a season is named when it has no rounds; the other kinds of period share the
        // shorter form.
        title = figures.period.kind == Period::Kind::Season
                    ? fill_in(wording(HW_TR("Holtwinder", "%1, no rounds in %2")), {figures.player, season})
                    : fill_in(wording(HW_TR("Holtwinder", "%1, no rounds")), {figures.player});
    } else if (rounds == 1 && figures.period.kind != Period::Kind::Season) {
        // A single round gets a phrase of its own in place of a count. A season with one round
        // goes to the general form below, which names the year as well.
        title = fill_in(figures.period.kind == Period::Kind::All
                            ? wording(HW_TR("Holtwinder", "%1, the only round"))
                            : wording(HW_TR("Holtwinder", "%1, the last round")),
                        {figures.player});
    } else {
        const std::string counted = rounds_text(rounds, wording);
        switch (figures.period.kind) {
            case Period::Kind::All:
                title = fill_in(wording(HW_TR("Holtwinder", "%1, all %2")), {figures.player, counted});
                break;
            case Period::Kind::Last:
                title = fill_in(wording(HW_TR("Holtwinder", "%1, the last %2")), {figures.player, counted});
                break;
            case Period::Kind::Season:
                title = fill_in(wording(HW_TR("Holtwinder", "%1, %2 season, %3")),
                                {figures.player, season, counted});
                break;
        }
    }
    // Applied to each of the forms above, so a title that counts no rounds can still tell that
    // some were left out.
    return with_rounds_left_out(title, figures.rounds_without_tee_set, wording);
}

std::string practise_line(const StrokesGo& figures, const TextWording& wording) {
    // Tested before the priorities: with no best third an empty list would otherwise be told as
    // playing like it in every part.
    if (figures.best() == nullptr) {
        return wording(HW_TR("Holtwinder", "Play at least 3 rounds to compare with your best third."));
    }
    if (figures.priorities.empty()) {
        return wording(HW_TR("Holtwinder", "Your rounds play like your best third in every part."));
    }
    std::string parts;
    // Each step wraps the text so far as the first value of the next phrase, so the unit is said
    // only once. Gains of 2.40, 1.10 and 0.35 for A, B and C give "A (2.40 strokes per 18), then B
    // (1.10), then C (0.35)"; a fourth priority is not mentioned.
    for (std::size_t i = 0; i < figures.priorities.size() && i < kPrioritiesSaid; ++i) {
        const StrokePart part = figures.priorities[i];
        const std::string gain = decimal_places(figures.gain(part).value_or(0), 2);
        const std::string words = wording(stroke_part_name(part).words);
        if (i == 0) {
            parts = fill_in(wording(HW_TR("Holtwinder", "%1 (%2 strokes per 18)")), {words, gain});
        } else {
            parts = fill_in(wording(HW_TR("Holtwinder", "%1, then %2 (%3)")), {parts, words, gain});
        }
    }
    return fill_in(wording(HW_TR("Holtwinder", "Practise first: %1.")), {parts});
}

}  // namespace hw
