/*
 * Plots a player's per-round statistics as curves on a canvas and puts the same figures into words
 * for a reader. LineGraphFrame maps round numbers and values to canvas coordinates, and the grid,
 * curves, dates and scale numbers are placed from the one frame, so they line up. draw_line_graphs
 * clears the canvas, lays the grid, then has draw_curve add the chosen curves over it, with
 * curve_summary giving the spoken line for each. With no rounds, the title, horizontal grid and
 * scale still appear.
 */
#include "analysis/line_graph_drawing.hpp"

#include <algorithm>

#include "datafiles/value_text.hpp"
#include "shell/resolution.hpp"

namespace hw {

// Rounds count from 1 and spread evenly from edge to edge: with left 50, right 800 and 4 rounds,
// round 2 stands at 50 + 1 * 750 / 3 = 300. Below two rounds there is no gap to divide by, as
// rounds - 1 would be 0 or wrap around, so the left edge is returned.
double LineGraphFrame::x(std::size_t k) const {
    if (rounds < 2) {
        return left;
    }
    return left + static_cast<double>(k - 1) * (right - left) / static_cast<double>(rounds - 1);
}

// Canvas y grows downwards, so a larger value gives a smaller y. With top 50 and bottom 800, a
// value of 55 gives 800 - 55 * 750 / 110 = 425. Nothing is clamped here: a value over 110 lands
// above the top edge.
double LineGraphFrame::y(double value) const {
    return bottom - value * (bottom - top) / 110;
}

LineGraphFrame line_graph_frame(ScreenSize screen, std::size_t rounds) {
    const double sw = screen.width;
    const double sh = screen.height;
    LineGraphFrame frame;
    frame.left = 0.05 * sw;
    // The check boxes of LineGraphWindow begin 0.05 of the screen width right of this edge, in
    // class 3 as in the others; change both places together.
    frame.right = (resolution_class(screen.width) == 3 ? 0.85 : 0.8) * sw;
    frame.top = 0.05 * sh;
    frame.bottom = 0.8 * sh;
    frame.rounds = rounds;
    return frame;
}

namespace {

// Needs at least one round, since value(1) is read at once; draw_line_graphs checks for that. The
// index k counts from 1, as in LineGraphFrame::x, hence trends[k - 1].
void draw_curve(Canvas& canvas, const LineGraphFrame& frame, const std::vector<RoundTrend>& trends,
                const TrendCurve& curve, bool keep_below_top) {
    const std::size_t n = trends.size();
    const auto value = [&](std::size_t k) { return trends[k - 1].*curve.statistic; };

    // The rounds themselves; a score off the top of the scale is drawn on the top edge.
    double x = frame.x(1);
    double y = frame.y(value(1));
    canvas.point(x, y, colors::kBlue);
    for (std::size_t k = 2; k <= n; ++k) {
        double next_y = frame.y(value(k));
        if (keep_below_top && next_y < frame.top) {
            next_y = frame.top;
        }
        canvas.line(x, y, frame.x(k), next_y, curve.colour, 1);
        x = frame.x(k);
        y = next_y;
    }

    // The running mean, never moved.
    double sum = value(1);
    x = frame.x(1);
    y = frame.y(sum);
    canvas.point(x, y, colors::kBlue);
    // The mean at round k covers rounds 1 to k: values 90, 100 and 80 give the points 90, 95 and
    // 90.
    for (std::size_t k = 2; k <= n; ++k) {
        sum += value(k);
        const double next_y = frame.y(sum / static_cast<double>(k));
        canvas.line(x, y, frame.x(k), next_y, curve.colour, 2);
        x = frame.x(k);
        y = next_y;
    }
}

}  // namespace

std::string curve_summary(const std::vector<RoundTrend>& trends, const TrendCurve& curve,
                          const TextWording& wording) {
    // Without this return, front() and back() below would read an empty vector; the caption alone
    // is the answer then.
    if (trends.empty()) {
        return wording(curve.caption);
    }
    const auto value = [&](const RoundTrend& trend) { return trend.*curve.statistic; };
    double lowest = value(trends.front());
    double highest = lowest;
    for (const RoundTrend& trend : trends) {
        lowest = std::min(lowest, value(trend));
        highest = std::max(highest, value(trend));
    }
    const auto shown = [](double v) { return cut(v, kCurveFigureCharacters); };
    return fill_in(wording(HW_TR("Holtwinder", "%1: first %2, last %3, lowest %4, highest %5")),
                   {wording(curve.caption), shown(value(trends.front())), shown(value(trends.back())),
                    shown(lowest), shown(highest)});
}

void draw_line_graphs(Canvas& canvas, const std::vector<RoundTrend>& trends, const std::array<bool, 5>& shown,
                      std::string_view display_name, ScreenSize screen) {
    const std::size_t n = trends.size();
    const LineGraphFrame frame = line_graph_frame(screen, n);
    const double sw = screen.width;
    const double sh = screen.height;
    const double plot_width = frame.right - frame.left;
    const double plot_height = frame.bottom - frame.top;

    canvas.clear();
    const TextWording wording = wording_of(canvas);
    const std::string title = fill_in(wording(HW_TR("Holtwinder", "Scoring details for %1, %2 rounds found")),
                                      {display_name, signed_text(static_cast<double>(n))});
    canvas.text((frame.right - frame.left) / 3, 0.025 * sh, title, colors::kBlack);
    canvas.describe(title);

    canvas.line(frame.left, frame.top, frame.right, frame.top, kTrendGridViolet, 1, LineStyle::Dotted);
    // Eleven equal steps over a scale of 110 put a line at each multiple of ten, matching the
    // numbers written at the end.
    for (int j = 0; j <= 11; ++j) {
        const double y = frame.top + j * plot_height / 11;
        canvas.line(frame.left, y, frame.right, y, kTrendGridViolet, 1, LineStyle::Dotted);
    }
    for (std::size_t k = 1; k <= n; ++k) {
        canvas.line(frame.x(k), frame.bottom, frame.x(k), frame.top, kTrendGridViolet, 1, LineStyle::Dotted);
    }

    if (n > 0) {
        for (std::size_t i = 0; i < kTrendCurves.size(); ++i) {
            if (shown[i]) {
                // The score is the one curve held at the top edge; the others go wherever their
                // values put them.
                draw_curve(canvas, frame, trends, kTrendCurves[i],
                           kTrendCurves[i].statistic == &RoundTrend::score);
                canvas.describe(curve_summary(trends, kTrendCurves[i], wording));
            }
        }
        canvas.text(0.025 * sw, frame.bottom + 0.02 * sh, trends.front().date, colors::kBlue);
        canvas.text(frame.right - 0.025 * sw, frame.bottom + 0.02 * sh, trends.back().date, colors::kBlue);
        canvas.describe(fill_in(wording(HW_TR("Holtwinder", "Rounds from %1 to %2")),
                                {trends.front().date, trends.back().date}));
    }

    // Raising the numbers by half a line centres them on their grid lines.
    const double half_line = canvas.text_height() / 2;
    for (int v = 0; v <= 110; v += 10) {
        const std::string number = printed_number(v);
        canvas.text(frame.left - 0.05 * plot_width, frame.y(v) - half_line, number, colors::kBlue);
        canvas.text(frame.right + 0.01 * plot_width, frame.y(v) - half_line, number, colors::kBlue);
    }
}

}  // namespace hw
