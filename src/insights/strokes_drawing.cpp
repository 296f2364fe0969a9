/*
 * Draws the strokes picture from top to bottom: title, table, practice line, then the bar chart,
 * which is placed from the bottom edge the table returns. Spacing is built from the canvas's text
 * height and measured text widths, so the layout follows the font. What is drawn is also handed to
 * the canvas in words, through describe or describe_table. strokes_chart_scale settles the range
 * first, and the chart maps every bar and grid line through it. The figures need at least the
 * all-rounds group, since all() reads the first one; the best third may be absent.
 */
#include "insights/strokes_drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "datafiles/marked_text.hpp"
#include "datafiles/value_text.hpp"
#include "insights/hole_table.hpp"
#include "insights/strokes_table.hpp"

namespace hw {

namespace {

constexpr double kMostGridSteps = 10;
constexpr std::string_view kLegend = HW_TR("Holtwinder", "All rounds (blue), best third (green)");

// A scale label: whole strokes, "+" over par.
std::string scale_label(double strokes) {
    const std::string text = number_text(strokes);
    // Zero stays bare: 5 becomes "+5" and 0 stays "0".
    return strokes > 0 ? "+" + text : text;
}

}  // namespace

StrokesChartScale strokes_chart_scale(const StrokesGo& figures) {
    // Both ends start at 0, so the range takes in the zero line even when every value lies on one
    // side of it.
    double lowest = 0;
    double highest = 0;
    for (const StrokePartName& name : kStrokeParts) {
        // Only the two groups that get bars count; the worst third does not widen the scale.
        for (const StrokeGroup* group : {&figures.all(), figures.best()}) {
            if (group == nullptr) {
                continue;
            }
            if (const auto per_18 = group->per_18(name.part)) {
                lowest = std::min(lowest, *per_18);
                highest = std::max(highest, *per_18);
            }
        }
    }
    double step = 1;
    // Takes the first step that needs at most ten intervals. For values from -1.2 to 23.4, step 1
    // needs 26 and step 2 needs 13, but step 5 needs 6, giving a scale from -5 to 25. If even 100
    // needs more than ten, 100 is kept.
    for (const double candidate : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
        step = candidate;
        if ((std::ceil(highest / step) - std::floor(lowest / step)) <= kMostGridSteps) {
            break;
        }
    }
    StrokesChartScale scale{std::floor(lowest / step) * step, std::ceil(highest / step) * step, step};
    // With every value 0, or none at all, both ends are 0. One step is added because the chart
    // divides by high - low.
    if (scale.high <= scale.low) {
        scale.high = scale.low + step;
    }
    return scale;
}

std::string part_bars_description(const StrokesGo& figures, StrokePart part, const TextWording& wording) {
    const std::string words = wording(stroke_part_name(part).words);
    const auto all = figures.all().per_18(part);
    if (!all) {
        return fill_in(wording(HW_TR("Holtwinder", "%1: not played")), {words});
    }
    // Without a best third this falls through to the shorter sentence with all rounds only.
    if (const StrokeGroup* best = figures.best()) {
        if (const auto of_best = best->per_18(part)) {
            return fill_in(wording(HW_TR("Holtwinder", "%1: all rounds %2, best third %3 strokes per 18")),
                           {words, to_par_text(*all), to_par_text(*of_best)});
        }
    }
    return fill_in(wording(HW_TR("Holtwinder", "%1: all rounds %2 strokes per 18")),
                   {words, to_par_text(*all)});
}

void draw_strokes_chart(Canvas& canvas, const StrokesGo& figures, const StrokesChartBox& box) {
    const double line = canvas.text_height();
    canvas.text(box.left, box.top, kStrokesChartTitle, colors::kBlack);
    canvas.describe(kStrokesChartTitle);

    // The legend: a square of each bar's colour before its words.
    double x = box.left;
    const double legend_y = box.top + 1.25 * line;
    for (const auto& [colour, words] :
         {std::pair{kAllRoundsBar, std::string_view(HW_TR("Holtwinder", "All rounds"))},
          std::pair{kBestThirdBar, std::string_view(HW_TR("Holtwinder", "Best third"))}}) {
        canvas.rectangle(x, legend_y + 0.2 * line, x + 0.6 * line, legend_y + 0.8 * line, colour, true);
        canvas.text(x + 0.9 * line, legend_y, words, colors::kBlack);
        // Moves past the square, the words and a gap: with a line of 10 and words 60 wide, the
        // next square starts 84 further on.
        x += 0.9 * line + canvas.text_width(words) + 1.5 * line;
    }
    canvas.describe(kLegend);

    double name_width = 0;
    for (const StrokePartName& name : kStrokeParts) {
        name_width = std::max(name_width, canvas.text_width(name.words));
    }
    const StrokesChartScale scale = strokes_chart_scale(figures);
    // "+00.00" stands in for a wide value, so the text beyond the end of the longest bar has room.
    const double value_width = canvas.text_width("+00.00") + 0.5 * line;
    // Values of negative bars stand to the left of them, so space between names and plot is
    // reserved only when the scale goes below 0.
    const double plot_left = box.left + name_width + line + (scale.low < 0 ? value_width : 0);
    // A narrow box still gets a plot one line wide, so left and right never swap; the plot may
    // then pass the box's edge. The height below has a similar minimum of two lines.
    const double plot_right = std::max(plot_left + line, box.right - value_width);
    const double plot_top = box.top + 2.75 * line;
    const double plot_bottom = std::max(plot_top + 2 * line, box.bottom - 1.5 * line);
    // Linear map from strokes to x. On a scale from -5 to 25 drawn from 100 to 400, 0 falls at
    // 150.
    const auto x_of = [&](double strokes) {
        return plot_left + (strokes - scale.low) * (plot_right - plot_left) / (scale.high - scale.low);
    };

    // The small tolerance keeps the last grid line from being lost to rounding in the repeated
    // addition.
    for (double v = scale.low; v <= scale.high + 1e-9; v += scale.step) {
        const double grid_x = x_of(v);
        // The scale's ends and step are whole numbers, so v meets 0 exactly. Zero gets its label
        // here but its solid line last.
        if (v != 0) {
            canvas.line(grid_x, plot_top, grid_x, plot_bottom, kStrokesChartGrid, 1, LineStyle::Dotted);
        }
        const std::string label = scale_label(v);
        canvas.text(grid_x - canvas.text_width(label) / 2, plot_bottom + 0.25 * line, label, colors::kBlack);
    }

    const double row = (plot_bottom - plot_top) / static_cast<double>(kStrokeParts.size());
    // Two bars of at most 0.38 of a row and the 0.1 gap between them fill 0.86 of it, which keeps
    // neighbouring rows apart. The cap in text lines stops bars growing thick in a tall plot.
    const double bar = std::min(0.38 * row, 1.2 * line);
    const double zero = x_of(0);
    for (std::size_t p = 0; p < kStrokeParts.size(); ++p) {
        const StrokePartName& name = kStrokeParts[p];
        const double row_top = plot_top + static_cast<double>(p) * row;
        const double middle = row_top + row / 2;
        canvas.text(box.left, middle - line / 2, name.words, colors::kBlack);
        const std::array<std::pair<const StrokeGroup*, Rgb>, 2> bars = {
            {{&figures.all(), kAllRoundsBar}, {figures.best(), kBestThirdBar}}};
        for (std::size_t b = 0; b < bars.size(); ++b) {
            const auto& [group, colour] = bars[b];
            const auto per_18 = group != nullptr ? group->per_18(name.part) : std::nullopt;
            // A missing group leaves its half of the row empty; the other bar keeps its place.
            if (!per_18) {
                continue;
            }
            // The first bar ends just above the middle of the row and the second starts just below
            // it.
            const double top = b == 0 ? middle - bar - 0.05 * row : middle + 0.05 * row;
            const double end = x_of(*per_18);
            // A bar below par runs left from zero, so its ends are put in order first.
            canvas.rectangle(std::min(zero, end), top, std::max(zero, end), top + bar, colour, true);
            const std::string value = to_par_text(*per_18);
            const double value_x =
                *per_18 < 0 ? end - canvas.text_width(value) - 0.25 * line : end + 0.25 * line;
            canvas.text(value_x, top + (bar - line) / 2, value, colour);
        }
        // Said once per part, after both bars, since the sentence covers the two together.
        canvas.describe(part_bars_description(figures, name.part, wording_of(canvas)));
    }
    // Drawn last so that it lies over the ends of the bars.
    canvas.line(zero, plot_top, zero, plot_bottom, colors::kBlack, 1);
}

namespace {

// The table as text: the column heads, then each row, every column as wide as its widest text and
// the figures set right. Returns the bottom of its last row.
double draw_strokes_table(Canvas& canvas, const StrokesTable& table, double left, double top) {
    const double line = canvas.text_height();
    const double gap = 2 * line;
    double caption_width = 0;
    for (const StrokesTableRow& row : table.rows) {
        caption_width = std::max(caption_width, canvas.text_width(row.caption));
    }
    DescribedTable described;
    described.name = std::string(kStrokesTableName);
    double x = left + caption_width + gap;
    // Goes column by column because a column's width must be known before its right-aligned texts
    // are placed: in a width of 60, a text 25 wide starts 35 in. Each row must have a cell for
    // every column.
    for (std::size_t c = 0; c < kStrokesTableColumns.size(); ++c) {
        double width = canvas.text_width(kStrokesTableColumns[c]);
        for (const StrokesTableRow& row : table.rows) {
            width = std::max(width, canvas.text_width(row.cells[c].text));
        }
        canvas.text(x + width - canvas.text_width(kStrokesTableColumns[c]), top, kStrokesTableColumns[c],
                    colors::kBlue);
        described.column_headers.emplace_back(kStrokesTableColumns[c]);
        double y = top + 1.25 * line;
        for (const StrokesTableRow& row : table.rows) {
            canvas.text(x + width - canvas.text_width(row.cells[c].text), y, row.cells[c].text,
                        colors::kBlack);
            y += line;
        }
        x += width + gap;
    }
    // Starts again at the height used for the cells, so each caption lines up with its row. This
    // pass also gathers the described cells, which are needed row by row.
    double y = top + 1.25 * line;
    for (const StrokesTableRow& row : table.rows) {
        canvas.text(left, y, row.caption, colors::kBlue);
        described.row_headers.push_back(row.caption);
        auto& cells = described.cells.emplace_back();
        for (const StrokesTableCell& cell : row.cells) {
            cells.push_back({cell.text, cell.description});
        }
        y += line;
    }
    canvas.describe_table(std::move(described));
    // One line below the top of the last row, or 1.25 lines below `top` when there are no rows.
    return y;
}

}  // namespace

void draw_strokes_picture(Canvas& canvas, const StrokesGo& figures, ScreenSize size) {
    const double w = size.width;
    const double h = size.height;
    const double line = canvas.text_height();
    canvas.clear();
    const TextWording wording = wording_of(canvas);
    const std::string title =
        fill_in(wording(HW_TR("Holtwinder", "Where the Strokes Go: %1")), {strokes_title(figures, wording)});
    canvas.text(0.03 * w, 0.02 * h, title, colors::kBlack);
    canvas.describe(title);
    const double table_bottom =
        draw_strokes_table(canvas, strokes_table(figures, wording), 0.03 * w, 0.02 * h + 2 * line);
    const std::string practise = practise_line(figures, wording);
    canvas.text(0.03 * w, table_bottom + 0.75 * line, practise, colors::kBlack);
    canvas.describe(practise);
    // The practice line ends 1.75 lines below the table, so starting at 3 leaves 1.25 lines free
    // above the chart's title. On a 1000 by 800 picture the box runs from 30 to 970 across and
    // down to 776.
    draw_strokes_chart(canvas, figures, {0.03 * w, table_bottom + 3 * line, 0.97 * w, 0.97 * h});
}

}  // namespace hw
