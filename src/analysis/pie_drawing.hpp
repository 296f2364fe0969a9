#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "analysis/pie_figures.hpp"
#include "ui/canvas.hpp"

namespace hw {

// The pies measure their angles with 22/7 for pi, as the golfer's charts always have.
inline constexpr double kPiePi = 3.142857;

// Colours by scoring category or putt class.
inline constexpr std::array<Rgb, kPieClasses> kPieColours = {
    {{0, 255, 255}, {0, 255, 0}, {0, 0, 255}, {255, 0, 255}, {255, 255, 0}, {255, 0, 0}}};

// The colours as a reader hears them in the key of the category strip.
inline constexpr std::array<std::string_view, kPieClasses> kPieColourNames = {
    HW_TR("Holtwinder", "cyan"),    HW_TR("Holtwinder", "green"),  HW_TR("Holtwinder", "blue"),
    HW_TR("Holtwinder", "magenta"), HW_TR("Holtwinder", "yellow"), HW_TR("Holtwinder", "red")};

inline constexpr double kOverallThreshold = 0.99;
inline constexpr double kPuttingThreshold = 0.995;
inline constexpr double kByParThreshold = 0.99;

// The screen's size (sw, sh) and the pie window's outer size (w, h), in drawing units.
struct PieGeometry {
    double sw = 1024;
    double sh = 768;
    double w = 1024;
    double h = 768;
};

// A filled bar f x 0.1 sw long with its text underneath.
void draw_legend_bar(Canvas& canvas, double x, double y, double fraction, Rgb colour, std::string_view text,
                     const PieGeometry& geometry);

// The six coloured boxes with the category names across the top, described as the key to the
// colours ("Colours: Eagles cyan, Birdies green, ...").
void draw_category_strip(Canvas& canvas, const std::array<std::string_view, kPieClasses>& names,
                         const PieGeometry& geometry);

// Hit or miss: the two legend bars and the pie, green from just past 3 o'clock for f and red for
// the rest. Without a fraction (nothing to divide by) the legends show 0 and no pie is drawn.
void draw_two_part_pie(Canvas& canvas, std::optional<double> fraction, std::string_view success_label,
                       std::string_view miss_label, const PieGeometry& geometry);

// Six sectors one after the other; once the running sum passes the threshold the sector closes
// the pie at its start, so that rounding never leaves a gap.
void draw_six_part_pie(Canvas& canvas, const SixFractions& fractions, double cx, double cy, double radius,
                       double threshold);

// One whole graph, after clearing the drawing, with its title (the window's caption) above the
// graph options. False (and nothing drawn) for the overall graph when no hole falls in a class.
// Described as its title, the key to the colours and the legend texts in reading order.
bool draw_pie_graph(Canvas& canvas, PieGraph graph, const PieFigures& figures, const PieGeometry& geometry,
                    std::string_view title);

}  // namespace hw
