#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/trend.hpp"
#include "ui/canvas.hpp"
#include "ui/screen_size.hpp"

namespace hw {

inline constexpr Rgb kTrendGridViolet{155, 100, 255};

// The plot frame: every statistic shares one scale, 0 on the bottom edge and 110 on the top.
struct LineGraphFrame {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    std::size_t rounds = 0;

    double x(std::size_t k) const;  // round k, 1 to rounds
    double y(double value) const;
};

LineGraphFrame line_graph_frame(ScreenSize screen, std::size_t rounds);

// Curve figures are heard cut to five characters, as the percentages are elsewhere ("71.42").
inline constexpr std::size_t kCurveFigureCharacters = 5;

// A curve in words: "Fairways %: first 71.42, last 64.28, lowest 50, highest 85.71".
std::string curve_summary(const std::vector<RoundTrend>& trends, const TrendCurve& curve,
                          const TextWording& wording = as_written);

// `drawgraphs`: the title, the dotted grid, then for each chosen statistic (in the order of
// kTrendCurves) its round curve and its running mean, the first and the last date and the scale
// numbers. Described as the title, each curve shown and the dates.
void draw_line_graphs(Canvas& canvas, const std::vector<RoundTrend>& trends, const std::array<bool, 5>& shown,
                      std::string_view display_name, ScreenSize screen);

}  // namespace hw
