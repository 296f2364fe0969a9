#include "insights/hole_chart_drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "datafiles/marked_text.hpp"
#include "datafiles/value_text.hpp"
#include "insights/hole_table.hpp"

namespace hw {

namespace {

constexpr std::string_view kHardestMeaning = HW_TR("Holtwinder", "one of the three hardest holes");

// A scale line's label: one decimal, "+" over par.
std::string scale_label(double to_par) {
    std::string text = decimal_places(to_par, 1);
    return to_par > 0 ? "+" + text : text;
}

// The key to the bar colours, each range after a square of its colour.
struct LegendEntry {
    Rgb colour;
    std::string_view range;
};
constexpr std::string_view kLegendLead = HW_TR("Holtwinder", "Bars:");
// The ranges repeat in words the limits in hole_bar_colour; a change to one needs the same change
// in the other.
constexpr std::array<LegendEntry, 3> kLegend = {{
    {colors::kGreen, HW_TR("Holtwinder", "under +0.50")},
    {colors::kBlue, HW_TR("Holtwinder", "+0.50 to +1.00")},
    {colors::kRed, HW_TR("Holtwinder", "over +1.00")},
}};

// Must add up the same steps as draw_legend: for each colour a line's width of gap, a line's width
// for the square, then the text. draw_hole_chart uses the sum to set the key flush right and to
// see whether it fits beside the title.
double legend_width(const Canvas& canvas) {
    const double line = canvas.text_height();
    double width = canvas.text_width(kLegendLead);
    for (const LegendEntry& entry : kLegend) {
        width += line + line + canvas.text_width(entry.range);
    }
    return width;
}

// The key drawn from (x, y): "Bars:", then for each colour a square of it and its range.
void draw_legend(Canvas& canvas, double x, double y) {
    const double line = canvas.text_height();
    canvas.text(x, y, kLegendLead, colors::kBlack);
    x += canvas.text_width(kLegendLead);
    for (const LegendEntry& entry : kLegend) {
        x += line;
        // The square spans 0.2 to 0.8 of the line's height, which centres it on the text. The fill
        // goes first so that it does not cover the black outline.
        canvas.rectangle(x, y + 0.2 * line, x + 0.6 * line, y + 0.8 * line, entry.colour, true);
        canvas.rectangle(x, y + 0.2 * line, x + 0.6 * line, y + 0.8 * line, colors::kBlack, false);
        x += line;
        canvas.text(x, y, entry.range, colors::kBlack);
        x += canvas.text_width(entry.range);
    }
    canvas.describe(kHoleBarLegend);
}

}  // namespace

// Both limits belong to blue: 0.5 and 1.0 are blue, 0.49 is green and 1.01 red. Averages under par
// are green too.
Rgb hole_bar_colour(double average_to_par) {
    if (average_to_par < 0.5) {
        return colors::kGreen;
    }
    return average_to_par <= 1.0 ? colors::kBlue : colors::kRed;
}

HoleChartScale hole_chart_scale(const HoleByHole& figures) {
    HoleChartScale scale;
    for (const HoleFigures& hole : figures.holes) {
        if (const auto to_par = hole.average_to_par()) {
            // Rounds outward to half strokes, so that each bar ends inside the scale: an average
            // of -0.3 moves the low end to -0.5, and 0.62 moves the high end to 1.0. The scale
            // only widens from its starting values, and holes without an average leave it alone.
            scale.low = std::min(scale.low, std::floor(*to_par * 2) / 2);
            scale.high = std::max(scale.high, std::ceil(*to_par * 2) / 2);
        }
    }
    return scale;
}

void draw_hole_chart(Canvas& canvas, const HoleByHole& figures, const HoleChartBox& box) {
    const double line = canvas.text_height();
    canvas.text(box.left, box.top, kHoleChartTitle, colors::kBlack);
    canvas.describe(kHoleChartTitle);
    // The key to the colours at the right of the title, or under it where the two do not fit.
    double plot_top = box.top + 1.5 * line;
    if (canvas.text_width(kHoleChartTitle) + 2 * line + legend_width(canvas) <= box.right - box.left) {
        draw_legend(canvas, box.right - legend_width(canvas), box.top);
    } else {
        draw_legend(canvas, box.left, box.top + 1.25 * line);
        plot_top += 1.25 * line;
    }

    const HoleChartScale scale = hole_chart_scale(figures);
    const double label_width = canvas.text_width("+0.0") + 0.5 * line;
    const double plot_left = box.left + label_width;
    const double plot_right = box.right;
    const double plot_bottom = std::max(plot_top + line, box.bottom - 3 * line);
    const auto y_of = [&](double to_par) {
        return plot_bottom - (to_par - scale.low) * (plot_bottom - plot_top) / (scale.high - scale.low);
    };

    // A label at every half stroke where they stand a line apart, else at every stroke or two.
    const double half_stroke = (plot_bottom - plot_top) * 0.5 / (scale.high - scale.low);
    const long labelled_halves = half_stroke >= line ? 1 : 2 * half_stroke >= line ? 2 : 4;
    for (double v = scale.low; v <= scale.high + 1e-9; v += 0.5) {
        const double y = y_of(v);
        if (v != 0) {
            canvas.line(plot_left, y, plot_right, y, kHoleChartGrid, 1, LineStyle::Dotted);
        }
        if (std::lround(v * 2) % labelled_halves == 0) {
            const std::string label = scale_label(v);
            canvas.text(plot_left - canvas.text_width(label) - 0.25 * line, y - line / 2, label,
                        colors::kBlack);
        }
    }

    const double slot = (plot_right - plot_left) / kHoles;
    const double zero = y_of(0);
    // A bar too short to be seen, a hole played at par on average above all, is a mark across the
    // zero line in its colour, so that a played hole is never taken for one not played.
    const double least = std::max(3.0, line / 4);
    std::vector<const HoleFigures*> marked;
    for (const HoleFigures& hole : figures.holes) {
        const double slot_left = plot_left + (hole.hole - 1) * slot;
        if (const auto to_par = hole.average_to_par()) {
            if (std::abs(y_of(*to_par) - zero) < least) {
                marked.push_back(&hole);
            } else {
                canvas.rectangle(slot_left + 0.2 * slot, zero, slot_left + 0.8 * slot, y_of(*to_par),
                                 hole_bar_colour(*to_par), true);
            }
        }
        const std::string number = std::to_string(hole.hole);
        canvas.text(slot_left + (slot - canvas.text_width(number)) / 2, plot_bottom + 0.25 * line, number,
                    colors::kBlack);
        canvas.describe(hole_bar_description(hole, wording_of(canvas)));
    }
    canvas.line(plot_left, zero, plot_right, zero, colors::kBlack, 1);
    for (const HoleFigures* hole : marked) {
        const double slot_left = plot_left + (hole->hole - 1) * slot;
        canvas.rectangle(slot_left + 0.2 * slot, zero - least / 2, slot_left + 0.8 * slot, zero + least / 2,
                         hole_bar_colour(*hole->average_to_par()), true);
    }

    const std::string hardest = hardest_line(figures, wording_of(canvas));
    canvas.text(plot_left, plot_bottom + 1.5 * line, hardest, colors::kBlack);
    canvas.describe(hardest);
}

namespace {

// The table as text: its column heads, then each row, every column as wide as its widest text.
double draw_hole_table(Canvas& canvas, const HoleTable& table, double left, double top, double width) {
    const double line = canvas.text_height();
    std::array<double, kHoleTableColumnCount> widths{};
    for (std::size_t c = 0; c < kHoleTableColumnCount; ++c) {
        widths[c] = canvas.text_width(hole_column_head(c, table.distances));
        for (const HoleTableRow& row : table.rows) {
            widths[c] = std::max(widths[c], canvas.text_width(row.cells[c].text));
        }
    }
    double needed = 0;
    for (const double w : widths) {
        needed += w;
    }
    // The room left over is shared among the gaps between the columns: a width of 940 with 560 of
    // text leaves 380, or 20 for each of 19 gaps. The spacing is at least 2 and at most two lines,
    // so a narrow table is not pulled apart.
    const double gap = std::max(2.0, (width - needed) / static_cast<double>(kHoleTableColumnCount - 1));
    const double spacing = std::min(gap, 2 * line);

    DescribedTable described;
    described.name = std::string(kHoleTableName);
    double x = left;
    for (std::size_t c = 0; c < kHoleTableColumnCount; ++c) {
        canvas.text(x, top, hole_column_head(c, table.distances), colors::kBlue);
        described.column_headers.emplace_back(hole_column_head(c, table.distances));
        double y = top + 1.25 * line;
        for (const HoleTableRow& row : table.rows) {
            canvas.text(x, y, row.cells[c].text, row.hardest ? colors::kRed : colors::kBlack);
            y += line;
        }
        x += widths[c] + spacing;
    }
    // Drawing goes column by column but the description is built row by row, hence a second pass.
    // Each cell of a hardest row carries the meaning of its red in words.
    for (const HoleTableRow& row : table.rows) {
        described.row_headers.push_back(row.name);
        auto& cells = described.cells.emplace_back();
        for (const HoleTableCell& cell : row.cells) {
            cells.push_back({cell.text, row.hardest ? std::string(kHardestMeaning) : std::string()});
        }
    }
    canvas.describe_table(std::move(described));
    // Follows the drawing: 1.25 lines for the heads and one for each row. With a line of 10 and 21
    // rows that is 222.5 below the top, and 235 once the line about the red rows is added.
    double bottom = top + 1.25 * line + static_cast<double>(table.rows.size()) * line;
    if (std::any_of(table.rows.begin(), table.rows.end(),
                    [](const HoleTableRow& row) { return row.hardest; })) {
        canvas.text(left, bottom + 0.25 * line, kHardestRowsInRed, colors::kRed);
        canvas.describe(kHardestRowsInRed);
        bottom += 1.25 * line;
    }
    return bottom;
}

}  // namespace

void draw_hole_by_hole_picture(Canvas& canvas, const HoleByHole& figures, ScreenSize size) {
    const double w = size.width;
    const double h = size.height;
    const double line = canvas.text_height();
    canvas.clear();
    const std::string title = fill_in(canvas.wording(HW_TR("Holtwinder", "Hole by Hole: %1")),
                                      {hole_by_hole_title(figures, wording_of(canvas))});
    canvas.text(0.03 * w, 0.02 * h, title, colors::kBlack);
    canvas.describe(title);
    const double table_bottom = draw_hole_table(canvas, hole_table(figures, wording_of(canvas)), 0.03 * w,
                                                0.02 * h + 2 * line, 0.94 * w);
    draw_hole_chart(canvas, figures, {0.03 * w, table_bottom + 1.5 * line, 0.97 * w, 0.97 * h});
}

}  // namespace hw
