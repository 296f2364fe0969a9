#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/pie_summary.hpp"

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
// A legend row: its label, the percent text and " %" ("HIT 57.14 %").
std::string legend_text(std::string_view label, double fraction, std::size_t characters = 5);

inline constexpr std::array<std::string_view, kPieClasses> kScoringNames = {"Eagles", "Birdies", "Pars",
                                                                            "Bogies", "Doubles", "Others"};
inline constexpr std::array<std::string_view, kPieClasses> kPuttingNames = {
    "Zero Putts", "One Putts", "Two Putts", "Three Putts", "Four Putts", "Others"};
inline constexpr std::array<std::string_view, kPieClasses> kScoringLabels = {
    "EAGLES ", "BIRDIES ", "PARS ", "BOGIES ", "DOUBLES ", "OTHERS "};
inline constexpr std::array<std::string_view, kPieClasses> kPuttingLabels = {
    "0 PUTTS ", "1 PUTTS ", "2 PUTTS ", "3 PUTTS ", "4 PUTTS ", "OTHERS "};

// The six legend texts of a six-part graph; `others_characters` cuts the last row's percent.
std::array<std::string, kPieClasses> six_legend_texts(const std::array<std::string_view, kPieClasses>& labels,
                                                      const SixFractions& fractions,
                                                      std::size_t others_characters = 5);

// "Par 4 Scoring Average:4.5"
std::string par_average_text(int par, double average);
// The par-4 and par-5 legends cut their "OTHERS " row to four characters.
std::size_t others_characters_of_par(int par);

struct TwoPartTexts {
    std::string success;
    std::string miss;
};
// The two legend rows of a two-part graph: the success and the miss label with f and 1 - f; both
// 0 when the figure has no divisor.
TwoPartTexts two_part_texts(std::string_view success_label, std::string_view miss_label,
                            std::optional<double> fraction);

// The six graphs in the order of their option buttons.
enum class PieGraph { Overall, ByPar, Fairways, Greens, Sand, Putting };
struct PieGraphInfo {
    PieGraph graph;
    std::string_view option;   // the option button's caption
    std::string_view caption;  // the window caption before the player's name
};
inline constexpr std::array<PieGraphInfo, 6> kPieGraphs = {{
    {PieGraph::Overall, "Overall Scoring", "Overall Scoring Graph for "},
    {PieGraph::ByPar, "Scoring by Par", "Graphs by Par for "},
    {PieGraph::Fairways, "Fairway %", "Fairways Graph for "},
    {PieGraph::Greens, "Greens %", "Greens in Regulation Graph for "},
    {PieGraph::Sand, "Sand Saves %", "Sand Save % Graph for "},
    {PieGraph::Putting, "Putting", "Putting Graph for "},
}};

std::string norounds_message(std::string_view display_name);

}  // namespace hw
