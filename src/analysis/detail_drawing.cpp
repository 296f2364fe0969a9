/*
 * Turns the rows of a detail view into horizontal bars on a canvas. `bar_extent` scales a figure
 * to the box by the row's kind of bar and may run outside it; `drawn_bar_extent` cuts that to the
 * room available, and `draw_detail_view` paints the result row by row.
 */
#include "analysis/detail_drawing.hpp"

namespace hw {

std::pair<double, double> bar_extent(const DetailRow& row, double x0, double length) {
    const double v = row.value;
    switch (row.bar) {
        case BarKind::Ratio:
            return {x0, x0 + v * length};
        case BarKind::Percentage:
            return {x0, x0 + (v / 100) * length};
        case BarKind::ToPar:
            return {x0, x0 + (v / 3) * length};
        case BarKind::Putting:
            return {x0, x0 + (std::min(v, 3.0) / 3) * length};
        // The only kind that starts mid-box: a 5 on a par 4 reaches a third of the length to the
        // right, a 3 as far to the left.
        case BarKind::Scoring: {
            const double middle = x0 + length / 2;  // par
            return {middle, middle + ((v - row.par) / 3) * length};
        }
    }
    return {x0, x0};
}

std::pair<double, double> drawn_bar_extent(const DetailRow& row, const DetailGeometry& geometry) {
    const double x0 = geometry.x0();
    const double end = x0 + geometry.length();
    // Taking the smaller of the two keeps `start` at or left of the box even when wide buttons
    // reach past it, so the lower bound of the clamps never exceeds the upper.
    const double start = row.bar == BarKind::Scoring ? x0 : std::min(x0, geometry.buttons_right());
    const auto [xa, xb] = bar_extent(row, x0, geometry.length());
    return {std::clamp(xa, start, end), std::clamp(xb, start, end)};
}

void draw_detail_view(Canvas& canvas, const DetailView& view, const DetailGeometry& geometry) {
    canvas.clear();
    const double x0 = geometry.x0();
    const double length = geometry.length();
    const double h = geometry.bar_height();
    for (std::size_t i = 0; i < view.size(); ++i) {
        const DetailRow& row = view[i];
        const double y = geometry.bar_top(i);
        const auto [xa, xb] = drawn_bar_extent(row, geometry);
        canvas.rectangle(x0, y, x0 + length, y + h, colors::kBlack, false);
        // Drawn after the outline, so the fill covers it where they meet.
        canvas.rectangle(xa, y, xb, y + h, row.colour, true);
        canvas.text(x0, y - h, row.caption, colors::kBlack);
        canvas.describe(row.caption);
    }
}

}  // namespace hw
