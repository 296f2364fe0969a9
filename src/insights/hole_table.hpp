#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/marked_text.hpp"
#include "insights/hole_by_hole.hpp"

namespace hw {

// The columns of the hole table, as the window, the picture and the exported table head them.
// The rank stands beside the average to par it comes from.
inline constexpr std::array<std::string_view, 20> kHoleTableColumns = {
    HW_TR("Holtwinder", "Hole"),       HW_TR("Holtwinder", "Par"),         HW_TR("Holtwinder", "Yards"),
    HW_TR("Holtwinder", "Played"),     HW_TR("Holtwinder", "Average"),     HW_TR("Holtwinder", "To par"),
    HW_TR("Holtwinder", "Rank"),       HW_TR("Holtwinder", "Best"),        HW_TR("Holtwinder", "Putts"),
    HW_TR("Holtwinder", "Fairways %"), HW_TR("Holtwinder", "GIR %"),       HW_TR("Holtwinder", "Up & down %"),
    HW_TR("Holtwinder", "Sand saves"), HW_TR("Holtwinder", "Sand save %"), HW_TR("Holtwinder", "3-putts"),
    HW_TR("Holtwinder", "Eagles"),     HW_TR("Holtwinder", "Birdies"),     HW_TR("Holtwinder", "Pars"),
    HW_TR("Holtwinder", "Bogeys"),     HW_TR("Holtwinder", "Doubles")};
enum HoleColumn : std::size_t {
    kHoleColumn,
    kParColumn,
    kYardsColumn,
    kPlayedColumn,
    kAverageColumn,
    kToParColumn,
    kRankColumn,
    kBestColumn,
    kPuttsColumn,
    kFairwaysColumn,
    kGirColumn,
    kUpAndDownColumn,
    kSandSavesColumn,
    kSandSavePercentColumn,
    kThreePuttsColumn,
    kEaglesColumn,
    kBirdiesColumn,
    kParsColumn,
    kBogeysColumn,
    kDoublesColumn,
};
inline constexpr std::size_t kHoleTableColumnCount = kHoleTableColumns.size();

// A column's head in a table of lengths in `unit`: "Metres" for the Yards column in metres.
std::string_view hole_column_head(std::size_t column, DistanceUnit unit);

// One cell: the text shown (percentages with one decimal, averages with two, counts whole, "-"
// for a figure that divides by nothing, empty where a row has no such figure) and the number it
// sorts by (nothing for "-" and for an empty cell).
struct HoleTableCell {
    std::string text;
    std::optional<double> value;
    bool operator==(const HoleTableCell&) const = default;
};

struct HoleTableRow {
    std::string name;  // "Hole 7", "OUT", "IN", "TOTAL": how a reader names the row
    std::array<HoleTableCell, kHoleTableColumnCount> cells;
    bool hardest = false;  // one of the three hardest holes
    bool total = false;    // OUT, IN or TOTAL
};

// The 18 holes in order, then OUT, IN and TOTAL, their lengths in `distances`: each hole's yards
// or whole metres, and each nine the sum of its holes as shown.
struct HoleTable {
    std::vector<HoleTableRow> rows;
    DistanceUnit distances = DistanceUnit::Yards;
};

// Put together in the language of `wording`: "2 of 5" sand saves, "1 (hardest)", "Hole 7".
HoleTable hole_table(const HoleByHole& figures, const TextWording& wording = as_written);

// A cell as a screen reader says it: "Hole 7, To par: +1.45"; the Hole cell of each of the three
// hardest holes ends in ", hardest", as their Rank cell shows "1 (hardest)".
std::string hole_cell_name(const HoleTableRow& row, std::size_t column,
                           DistanceUnit unit = DistanceUnit::Yards, const TextWording& wording = as_written);

// The table as CSV: the column heads, then one line per row, every cell as shown.
std::string hole_table_csv(const HoleTable& table, const TextWording& wording = as_written);

// An average to par as shown: two decimals, "+" over par ("+1.45", "-0.33", "0.00").
std::string to_par_text(double to_par);

// "Pat Doe at Oak Valley from the White tees, all 12 rounds" (", last 10 rounds", ", 1997 season,
// 7 rounds").
std::string hole_by_hole_title(const HoleByHole& figures, const TextWording& wording = as_written);

// "Hardest: 7 (+1.45), 12 (+1.20), 3 (+1.05)".
std::string hardest_line(const HoleByHole& figures, const TextWording& wording = as_written);

// A hole's bar in words: "Hole 7, par 4: average 5.45, 1.45 over par, hardest" ("0.33 under par",
// "level par"; "Hole 12, par 4: not played").
std::string hole_bar_description(const HoleFigures& hole, const TextWording& wording = as_written);

}  // namespace hw
