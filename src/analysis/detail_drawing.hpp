#pragma once

#include <algorithm>
#include <utility>

#include "analysis/round_analysis.hpp"
#include "ui/canvas.hpp"

namespace hw {

// Where the detail views stand: fractions of the screen (not of the window) and the bottom edge of
// the "Round Info" frame, below which the bars begin. The Detail buttons stand in a column left of
// the boxes, 0.14 W wide unless their captions need more (`widest_button`).
struct DetailGeometry {
    double screen_width = 1024;
    double screen_height = 768;
    double frame_bottom = 0;
    double widest_button = 0;

    double button_left() const { return 0.01 * screen_width; }
    double buttons_right() const { return button_left() + std::max(0.14 * screen_width, widest_button); }
    double x0() const { return 0.25 * screen_width; }
    double length() const { return 0.5 * screen_width; }
    double bar_height() const { return 0.025 * screen_height; }
    double bar_top(std::size_t row) const {
        return frame_bottom + 0.1 * screen_height + static_cast<double>(row) * 0.05 * screen_height;
    }
};

// The horizontal extent (xa, xb) of a row's coloured fill, as its figure asks for.
std::pair<double, double> bar_extent(const DetailRow& row, double x0, double length);

// The part of that fill that is drawn: nothing past the box's far end, a scoring bar nothing left
// of its box either, and any other bar that runs left (under par) nothing over the buttons.
std::pair<double, double> drawn_bar_extent(const DetailRow& row, const DetailGeometry& geometry);

// Clears the surface and draws one view: per row the black outline of the box, the drawn part of
// the fill in the row's colour and the caption line above the box. A reader hears the caption
// lines.
void draw_detail_view(Canvas& canvas, const DetailView& view, const DetailGeometry& geometry);

}  // namespace hw
