#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/marked_text.hpp"
#include "insights/strokes_go.hpp"

namespace hw {

inline constexpr std::string_view kStrokesTableName = HW_TR("Holtwinder", "Where the strokes go table");
inline constexpr std::array<std::string_view, 4> kStrokesTableColumns = {
    HW_TR("Holtwinder", "All rounds"), HW_TR("Holtwinder", "Best third"), HW_TR("Holtwinder", "Worst third"),
    HW_TR("Holtwinder", "To gain")};
inline constexpr std::size_t kToGainColumn = 3;
// The last row: the whole strokes above par, which the parts above it add up to.
inline constexpr std::string_view kToParRow = HW_TR("Holtwinder", "To par");

// A cell: its figure as shown ("+3.25", "-0.50", "0.00", "-" for none) and, in words, what it is
// taken over ("42 holes, +0.31 per hole").
struct StrokesTableCell {
    std::string text;
    std::string description;
    bool operator==(const StrokesTableCell&) const = default;
};

struct StrokesTableRow {
    std::string caption;  // "After fairways missed", "To par"
    std::array<StrokesTableCell, kStrokesTableColumns.size()> cells;
};

// One row per part in part order, then "To par"; the groups' strokes per 18 and what is to gain.
struct StrokesTable {
    std::vector<StrokesTableRow> rows;
};

// Its captions and what each cell is taken over in the language of `wording`.
StrokesTable strokes_table(const StrokesGo& figures, const TextWording& wording = as_written);

// A cell as a screen reader says it: "After fairways missed, All rounds: +3.25 strokes per 18".
std::string strokes_cell_name(const StrokesTable& table, std::size_t row, std::size_t column,
                              const TextWording& wording = as_written);

// The table as CSV: "Part" and the column heads, then one line per row, every cell as shown.
std::string strokes_table_csv(const StrokesTable& table, const TextWording& wording = as_written);

// A figure per 18 holes as shown: two decimals and its sign, "-" for none.
std::string strokes_figure_text(const std::optional<double>& per_18);

// "Pat Doe, all 12 rounds" (", the last 10 rounds", ", 1997 season, 7 rounds", ", no rounds in
// 2004") and, when rounds were left out, "; 1 round left out, its tee set no longer on file".
std::string strokes_title(const StrokesGo& figures, const TextWording& wording = as_written);

// The line under the table: "Practise first: After fairways missed (2.40 strokes per 18), then
// Putting (1.10)." for the first three priorities, or why there are none; a window gives the
// wording of its language.
std::string practise_line(const StrokesGo& figures, const TextWording& wording = as_written);

}  // namespace hw
