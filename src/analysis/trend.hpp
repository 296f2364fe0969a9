#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/round_statistics.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"
#include "ui/canvas.hpp"

namespace hw {

// One round as the line graphs plot it.
struct RoundTrend {
    std::string date;
    double fairways = 0;  // percent of fairways hit; 0 on a round of par 3s only
    double greens = 0;    // percent of greens in regulation
    double sand = 0;      // percent of sand saves; 0 without a sand hole
    double putts = 0;     // per 18 holes
    double score = 0;     // strokes per 18 holes
    bool operator==(const RoundTrend&) const = default;
};

RoundTrend round_trend(std::string date, const RoundStatistics& stats);

// The five curves, in the order of their check boxes.
struct TrendCurve {
    std::string_view caption;
    Rgb colour;
    double RoundTrend::*statistic;
};
inline constexpr std::array<TrendCurve, 5> kTrendCurves = {{
    {HW_TR("Holtwinder", "Fairways %"), {0, 0, 0}, &RoundTrend::fairways},
    {HW_TR("Holtwinder", "Greens %"), {0, 255, 0}, &RoundTrend::greens},
    {HW_TR("Holtwinder", "Sand %"), {0, 100, 255}, &RoundTrend::sand},
    {HW_TR("Holtwinder", "Putting"), {255, 0, 0}, &RoundTrend::putts},
    {HW_TR("Holtwinder", "Scoring"), {255, 100, 255}, &RoundTrend::score},
}};
inline constexpr std::string_view kOverallCaption = HW_TR("Holtwinder", "OVERALL");

// Every round of the player named by display name, in file order: the last line of players.txt
// with that name gives the number, and every record of the round file is taken whatever name it
// carries. A round whose course and tees match no tee set has no pars and is left out. `on_round`
// hears the count of each round taken, for the status line.
std::vector<RoundTrend> read_trends(const DataDir& dir, std::string_view display_name,
                                    const std::function<void(int)>& on_round = {});

// What the window says after reading: with no round both messages, in this order; with one round
// only the second. At least two rounds are needed to draw. Worded for the Prompter that shows them.
std::vector<std::string> trend_messages(std::size_t rounds, std::string_view display_name,
                                        const TextWording& wording = as_written);

inline constexpr std::string_view kTrendsReadyStatus = HW_TR("Holtwinder", "Select graph to view at right");

}  // namespace hw
