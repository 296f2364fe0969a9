#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/pie_summary.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

using SixFractions = std::array<double, kPieClasses>;

// The figures the six pie graphs derive from the totals. A figure whose divisor is 0 is empty:
// its graph then shows 0 and draws no pie for it.
struct ParFigures {
    SixFractions fractions{};
    double average = 0;
    bool has_holes = false;
};

struct PieFigures {
    std::optional<SixFractions> overall;  // empty when no hole falls in a class: nothing to graph
    std::array<ParFigures, 3> by_par{};   // par 3, 4, 5
    std::optional<double> fairways;
    std::optional<double> greens;
    double sand = 0;
    std::optional<SixFractions> putting;
};

PieFigures pie_figures(const PieSummary& summary);

// A fraction as a percent text: f x 100 cut to five characters (2/7 gives 28.57, 1 gives 100).
std::string percent_text(double fraction, std::size_t characters = 5);
// A legend row: its label (a marked text, in the words of `wording`), the percent text and " %"
// ("HIT 57.14 %").
std::string legend_text(std::string_view label, double fraction, std::size_t characters = 5,
                        const TextWording& wording = as_written);

inline constexpr std::array<std::string_view, kPieClasses> kScoringNames = {
    HW_TR("Holtwinder", "Eagles"), HW_TR("Holtwinder", "Birdies"), HW_TR("Holtwinder", "Pars"),
    HW_TR("Holtwinder", "Bogies"), HW_TR("Holtwinder", "Doubles"), HW_TR("Holtwinder", "Others")};
inline constexpr std::array<std::string_view, kPieClasses> kPuttingNames = {
    HW_TR("Holtwinder", "Zero Putts"),  HW_TR("Holtwinder", "One Putts"),  HW_TR("Holtwinder", "Two Putts"),
    HW_TR("Holtwinder", "Three Putts"), HW_TR("Holtwinder", "Four Putts"), HW_TR("Holtwinder", "Others")};
inline constexpr std::array<std::string_view, kPieClasses> kScoringLabels = {
    HW_TR("Holtwinder", "EAGLES "), HW_TR("Holtwinder", "BIRDIES "), HW_TR("Holtwinder", "PARS "),
    HW_TR("Holtwinder", "BOGIES "), HW_TR("Holtwinder", "DOUBLES "), HW_TR("Holtwinder", "OTHERS ")};
inline constexpr std::array<std::string_view, kPieClasses> kPuttingLabels = {
    HW_TR("Holtwinder", "0 PUTTS "), HW_TR("Holtwinder", "1 PUTTS "), HW_TR("Holtwinder", "2 PUTTS "),
    HW_TR("Holtwinder", "3 PUTTS "), HW_TR("Holtwinder", "4 PUTTS "), HW_TR("Holtwinder", "OTHERS ")};
// The labels of the two-part graphs.
inline constexpr std::string_view kHitLabel = HW_TR("Holtwinder", "HIT ");
inline constexpr std::string_view kMissedLabel = HW_TR("Holtwinder", "Missed ");
inline constexpr std::string_view kSavesLabel = HW_TR("Holtwinder", "Saves ");
inline constexpr std::string_view kMissLabel = HW_TR("Holtwinder", "Miss ");

// The six legend texts of a six-part graph; `others_characters` cuts the last row's percent.
std::array<std::string, kPieClasses> six_legend_texts(const std::array<std::string_view, kPieClasses>& labels,
                                                      const SixFractions& fractions,
                                                      std::size_t others_characters = 5,
                                                      const TextWording& wording = as_written);

// "Par 4 Scoring Average:4.5"
std::string par_average_text(int par, double average, const TextWording& wording = as_written);
// The par-4 and par-5 legends cut their "OTHERS " row to four characters.
std::size_t others_characters_of_par(int par);

struct TwoPartTexts {
    std::string success;
    std::string miss;
};
// The two legend rows of a two-part graph: the success and the miss label with f and 1 - f; both
// 0 when the figure has no divisor.
TwoPartTexts two_part_texts(std::string_view success_label, std::string_view miss_label,
                            std::optional<double> fraction, const TextWording& wording = as_written);

// The six graphs in the order of their option buttons.
enum class PieGraph { Overall, ByPar, Fairways, Greens, Sand, Putting };
struct PieGraphInfo {
    PieGraph graph;
    std::string_view option;  // the option button's caption
    std::string_view title;   // the window caption as a pattern, %1 the player's name (pie_graph_title)
};
inline constexpr std::array<PieGraphInfo, 6> kPieGraphs = {{
    {PieGraph::Overall, HW_TR("Holtwinder", "Overall Scoring"),
     HW_TR("Holtwinder", "Overall Scoring Graph for %1")},
    {PieGraph::ByPar, HW_TR("Holtwinder", "Scoring by Par"), HW_TR("Holtwinder", "Graphs by Par for %1")},
    {PieGraph::Fairways, HW_TR("Holtwinder", "Fairway %"), HW_TR("Holtwinder", "Fairways Graph for %1")},
    {PieGraph::Greens, HW_TR("Holtwinder", "Greens %"),
     HW_TR("Holtwinder", "Greens in Regulation Graph for %1")},
    {PieGraph::Sand, HW_TR("Holtwinder", "Sand Saves %"), HW_TR("Holtwinder", "Sand Save % Graph for %1")},
    {PieGraph::Putting, HW_TR("Holtwinder", "Putting"), HW_TR("Holtwinder", "Putting Graph for %1")},
}};

// The window caption of a graph of the player named by display name.
std::string pie_graph_title(const PieGraphInfo& graph, std::string_view display_name,
                            const TextWording& wording = as_written);

std::string norounds_message(std::string_view display_name, const TextWording& wording = as_written);

}  // namespace hw
