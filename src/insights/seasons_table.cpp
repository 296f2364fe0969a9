/*
 * Turns grouped season or course figures into a table of finished strings, then reads that table
 * back as a spoken cell name and as CSV. seasons_table does the wording, number formatting and
 * marking once; seasons_cell_name and seasons_table_csv work from its result. The columns,
 * marked_against and each row's cells share one index, the group's position in figures.groups, so
 * anything that adds or drops a column must do it in all three.
 */
#include "insights/seasons_table.hpp"

#include "datafiles/csv_line.hpp"
#include "datafiles/marked_text.hpp"
#include "insights/hole_by_hole.hpp"

namespace hw {

std::string_view mark_arrow(Mark mark) {
    // Without a default case a compiler can warn when a new Mark is not handled here; None leaves
    // the switch and gives empty text.
    switch (mark) {
        case Mark::Better:
            return "\u25B2";
        case Mark::Worse:
            return "\u25BC";
        case Mark::Same:
            return "\u25BA";
        case Mark::None:
            break;
    }
    return {};
}

Rgb mark_colour(Mark mark) {
    switch (mark) {
        case Mark::Better:
            return colors::kDarkGreen;
        case Mark::Worse:
            return Rgb{200, 0, 0};
        case Mark::Same:
            return Rgb{110, 110, 110};
        case Mark::None:
            break;
    }
    return colors::kBlack;
}

std::string_view mark_legend() {
    return HW_TR("Holtwinder", "\u25B2 better than the season before, \u25BC worse, \u25BA the same");
}

std::string group_title(const RoundGroup& group) {
    if (group.name == kUndatedGroup) {
        return HW_TR("Holtwinder", "Undated");
    }
    if (group.name == kAllGroup) {
        return HW_TR("Holtwinder", "All");
    }
    return group.name;
}

SeasonsTable seasons_table(const SeasonsAndCourses& figures, const TextWording& wording) {
    SeasonsTable table;
    // One entry per group, null where there is no earlier season to compare with. The pointers are
    // borrowed for this call; the table keeps a copy of the name, empty for null.
    std::vector<const RoundGroup*> before;
    for (std::size_t g = 0; g < figures.groups.size(); ++g) {
        table.columns.push_back(wording(group_title(figures.groups[g])));
        before.push_back(season_before(figures, g));
        table.marked_against.push_back(before.back() != nullptr ? before.back()->name : std::string());
    }
    for (const GroupFigure& figure : kGroupFigures) {
        SeasonsTableRow& row = table.rows.emplace_back();
        row.caption = wording(figure.caption);
        for (std::size_t g = 0; g < figures.groups.size(); ++g) {
            const RoundGroup& group = figures.groups[g];
            SeasonsTableCell& cell = row.cells.emplace_back();
            cell.text = figure_text(figure, figure.of(group));
            if (before[g] != nullptr) {
                cell.mark = season_mark(figure, group, *before[g]);
                table.has_marks = table.has_marks || cell.mark != Mark::None;
            }
        }
        // The date row is added after `row` is filled because growing table.rows may move its
        // elements and leave `row` dangling.
        if (figure.key == "best_18") {
            SeasonsTableRow& dates = table.rows.emplace_back();
            dates.caption = wording(kBestDateCaption);
            for (const RoundGroup& group : figures.groups) {
                // A group without a best 18 shows "-", while a best 18 with no stored date leaves
                // the cell empty.
                dates.cells.push_back({group.best_18 ? group.best_18_date : "-", Mark::None});
            }
        }
    }
    return table;
}

std::string seasons_cell_name(const SeasonsTable& table, std::size_t row, std::size_t column,
                              const TextWording& wording) {
    // Neither index is checked, so both must lie inside the table.
    const SeasonsTableRow& figure = table.rows[row];
    const SeasonsTableCell& cell = figure.cells[column];
    // A round stored without a date has an empty date, which a reader would not hear at all.
    std::string name = table.columns[column] + ", " + figure.caption + ": " +
                       (cell.text.empty() ? wording(HW_TR("Holtwinder", "no value")) : cell.text);
    // seasons_table marks a cell only where it found an earlier group, so marked_against has that
    // group's name here.
    if (cell.mark != Mark::None) {
        name += ", " + mark_against_text(cell.mark, table.marked_against[column], wording);
    }
    return name;
}

std::string seasons_table_csv(const SeasonsTable& table, const TextWording& wording) {
    const std::string figure = wording(HW_TR("Holtwinder", "Figure"));
    // The fields are views, so the translated word needs the named string above to stay alive
    // until csv_line has run.
    std::vector<std::string_view> head{figure};
    head.insert(head.end(), table.columns.begin(), table.columns.end());
    std::string csv = csv_line(head);
    for (const SeasonsTableRow& row : table.rows) {
        std::vector<std::string_view> fields{row.caption};
        for (const SeasonsTableCell& cell : row.cells) {
            // Only the text is exported; the marks do not reach the CSV.
            fields.push_back(cell.text);
        }
        csv += csv_line(fields);
    }
    return csv;
}

std::string seasons_title(const SeasonsAndCourses& figures, const TextWording& wording) {
    // The count comes from the last group alone, not from a sum over the groups, and is 0 when
    // there are none.
    const std::string rounds =
        rounds_text(figures.groups.empty() ? 0 : figures.groups.back().rounds, wording);
    const std::string title =
        fill_in(figures.by == GroupBy::Course ? wording(HW_TR("Holtwinder", "%1 by course, %2"))
                                              : wording(HW_TR("Holtwinder", "%1 by season, %2")),
                {figures.player, rounds});
    return with_rounds_left_out(title, figures.rounds_without_tee_set, wording);
}

}  // namespace hw
