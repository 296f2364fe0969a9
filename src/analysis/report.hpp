#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/round_statistics.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"
#include "ui/canvas.hpp"

namespace hw {

inline constexpr std::size_t kReportColumnCount = 8;
inline constexpr std::size_t kReportRowCount = 6;
// The heads of a score card's summary: short, as the columns are a tenth of the screen wide.
inline constexpr std::array<std::string_view, kReportColumnCount> kReportColumns = {
    HW_TR("Holtwinder", "FIRST"),   HW_TR("Holtwinder", "LAST"),    HW_TR("Holtwinder", "BEST"),
    HW_TR("Holtwinder", "WORST"),   HW_TR("Holtwinder", "AVERAGE"), HW_TR("Holtwinder", "LAST 5"),
    HW_TR("Holtwinder", "LAST 10"), HW_TR("Holtwinder", "LAST 20")};
inline constexpr std::array<std::string_view, kReportRowCount> kReportRows = {
    HW_TR("Holtwinder", "Date"),   HW_TR("Holtwinder", "Fairways"), HW_TR("Holtwinder", "GIR %"),
    HW_TR("Holtwinder", "Sand %"), HW_TR("Holtwinder", "Putts"),    HW_TR("Holtwinder", "Score")};
// The date cell of a column that averages rounds.
inline constexpr std::string_view kNoDate = HW_TR("Holtwinder", "n/a");

enum ReportColumn : std::size_t { kFirst, kLast, kBest, kWorst, kAverage, kLast5, kLast10, kLast20 };
enum ReportRow : std::size_t { kDateRow, kFairwaysRow, kGirRow, kSandRow, kPuttsRow, kScoreRow };

// One round of the report: its date and its counts.
struct ReportRound {
    std::string date;
    RoundStatistics stats;
};

struct ReportCell {
    std::string text;
    Rgb colour = colors::kBlack;
    bool operator==(const ReportCell&) const = default;
};

// The scale of the score graph: lo on the bottom line, hi on the top line, and the score of
// every line between, labelled "#00.00".
struct ScoreScale {
    double lo = 0;
    double hi = 0;
    int divisions = 4;
    std::vector<double> values;  // bottom line first
    std::vector<std::string> labels;

    double range() const { return hi - lo; }
};

// What the report window shows: 6 rows x 8 columns of cells, the Score of every round, and the
// graph's scale when there are at least two rounds to plot.
struct PerformanceReport {
    std::array<std::array<ReportCell, kReportColumnCount>, kReportRowCount> cells;
    std::vector<double> scores;
    std::optional<ScoreScale> graph;

    const ReportCell& cell(ReportRow row, ReportColumn column) const { return cells[row][column]; }
};

PerformanceReport performance_report(const std::vector<ReportRound>& rounds);

// What a cell's colour says in words: "better than the average", "worse than the average", "the
// same as the average"; empty for black, which says nothing.
std::string_view report_colour_meaning(Rgb colour);

ScoreScale score_scale(const std::vector<double>& scores);

// A score as the graph labels it: at least two digits before the period and two after, rounded
// half away from zero (72 gives 72.00, 82.125 gives 82.13).
std::string score_label(double score);

// The rounds of the player named by display name, in file order: the first line of players.txt
// with that name gives the number. Every round of the file is covered; a round whose course and
// tees match no tee set has no pars and is left out. `on_round` hears the count of each record
// read, for the status line. Empty when the player, the round file or any usable round is missing.
std::vector<ReportRound> read_report_rounds(const DataDir& dir, std::string_view display_name,
                                            const std::function<void(int)>& on_round = {});

}  // namespace hw
