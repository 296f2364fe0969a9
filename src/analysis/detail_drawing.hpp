#pragma once

#include <utility>

#include "analysis/round_analysis.hpp"
#include "ui/canvas.hpp"

namespace hw {

// Where the detail views stand: fractions of the screen (not of the window) and the bottom edge of
// the "Round Info" frame, below which the bars begin.
struct DetailGeometry {
    double screen_width = 1024;
    double screen_height = 768;
    double frame_bottom = 0;

    double x0() const { return 0.25 * screen_width; }
    double length() const { return 0.5 * screen_width; }
    double bar_height() const { return 0.025 * screen_height; }
    double bar_top(std::size_t row) const {
        return frame_bottom + 0.1 * screen_height + static_cast<double>(row) * 0.05 * screen_height;
    }
};

// The horizontal extent (xa, xb) of a row's coloured fill.
std::pair<double, double> bar_extent(const DetailRow& row, double x0, double length);

// Clears the surface and draws one view: per row the black outline of the box, the fill in the
// row's colour and the caption line above the box. A reader hears the caption lines.
void draw_detail_view(Canvas& canvas, const DetailView& view, const DetailGeometry& geometry);

}  // namespace hw
