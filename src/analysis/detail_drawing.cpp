#include "analysis/detail_drawing.hpp"

#include <algorithm>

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
        case BarKind::Scoring: {
            const double middle = x0 + length / 2;  // par
            return {middle, middle + ((v - row.par) / 3) * length};
        }
    }
    return {x0, x0};
}

void draw_detail_view(Canvas& canvas, const DetailView& view, const DetailGeometry& geometry) {
    canvas.clear();
    const double x0 = geometry.x0();
    const double length = geometry.length();
    const double h = geometry.bar_height();
    for (std::size_t i = 0; i < view.size(); ++i) {
        const DetailRow& row = view[i];
        const double y = geometry.bar_top(i);
        const auto [xa, xb] = bar_extent(row, x0, length);
        canvas.rectangle(x0, y, x0 + length, y + h, colors::kBlack, false);
        canvas.rectangle(xa, y, xb, y + h, row.colour, true);
        canvas.text(x0, y - h, row.caption, colors::kBlack);
        canvas.describe(row.caption);
    }
}

}  // namespace hw
