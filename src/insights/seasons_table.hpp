#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/marked_text.hpp"
#include "insights/seasons_and_courses.hpp"
#include "ui/canvas.hpp"

namespace hw {

inline constexpr std::string_view kSeasonsTableName = HW_TR("Holtwinder", "Seasons and courses table");
// The row after Best 18: the date of that round.
inline constexpr std::string_view kBestDateCaption = HW_TR("Holtwinder", "Best 18 date");

// Why the greens in regulation of these figures differ from the report's, in one line under the
// table.
inline constexpr std::string_view kGirRuleNote =
    HW_TR("Holtwinder",
          "GIR % here counts every green reached in par minus 2 strokes or fewer; the report counts only "
          "greens reached in exactly par minus 2.");

// A season's mark as the table shows it: an arrow up for better, down for worse, a level one for
// the same, each in its colour.
std::string_view mark_arrow(Mark mark);
Rgb mark_colour(Mark mark);
// "▲ better than the season before, ▼ worse, ► the same": under a table with marks.
std::string_view mark_legend();

struct SeasonsTableCell {
    std::string text;
    Mark mark = Mark::None;
};

// One figure across the groups.
struct SeasonsTableRow {
    std::string caption;  // "Putts per 18"
    std::vector<SeasonsTableCell> cells;
};

// One row per figure (the best round's date after Best 18) and one column per group.
struct SeasonsTable {
    std::vector<std::string> columns;  // "1997", "Undated", "All", "Oak Valley"
    // For each column the season its marks are read against ("1996"); empty for a column without.
    std::vector<std::string> marked_against;
    std::vector<SeasonsTableRow> rows;
    bool has_marks = false;
};

// Its heads and captions in the language of `wording`.
SeasonsTable seasons_table(const SeasonsAndCourses& figures, const TextWording& wording = as_written);

// "Undated" and "All" for the groups "undated" and "all"; a season or a course as named.
std::string group_title(const RoundGroup& group);

// A cell as a screen reader says it, its group first: "1999, Putts per 18: 31.20, better than
// 1998" ("All, Rounds: 7").
std::string seasons_cell_name(const SeasonsTable& table, std::size_t row, std::size_t column,
                              const TextWording& wording = as_written);

// The table as CSV: "Figure" and the column heads, then one line per figure, every cell as shown.
std::string seasons_table_csv(const SeasonsTable& table, const TextWording& wording = as_written);

// "Pat Doe by season, 7 rounds" and, when rounds were left out, "; 1 round left out, its tee set
// no longer on file".
std::string seasons_title(const SeasonsAndCourses& figures, const TextWording& wording = as_written);

}  // namespace hw
