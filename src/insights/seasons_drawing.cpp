#include "insights/seasons_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "datafiles/value_text.hpp"
#include "insights/hole_by_hole.hpp"
#include "insights/seasons_table.hpp"

namespace hw {

namespace {

constexpr int kMostGridLines = 8;

// To par rather than strokes: a season played from longer tees is not drawn as a worse one.
const GroupFigure& to_par_figure() {
    return group_figure("to_par_per_18");
}

std::optional<double> to_par_of(const RoundGroup& group) {
    return to_par_figure().of(group);
}

// A scale line's label: a whole number of strokes, "+" over par.
std::string whole_to_par_label(double to_par) {
    return to_par > 0 ? "+" + number_text(to_par) : number_text(to_par);
}

// From `low` to `high` on whole strokes, a grid line every step of 1, 2, 5, 10... strokes, as few
// as keep at most kMostGridLines.
SeasonLineScale whole_stroke_scale(double low, double high) {
    double step = 1;
    for (const double candidate : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
        step = candidate;
        if ((high - low) / step <= kMostGridLines) {
            break;
        }
    }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// The grid of a scale across the plot, each line labelled at the left.
void draw_grid(Canvas& canvas, const SeasonLineScale& scale, double plot_left, double plot_right,
               const std::function<double(double)>& y_of) {
    const double line = canvas.text_height();
    for (double v = scale.low; v <= scale.high + 1e-9; v += scale.step) {
        const double y = y_of(v);
        canvas.line(plot_left, y, plot_right, y, kSeasonLineGrid, 1, LineStyle::Dotted);
        const std::string label = whole_to_par_label(v);
        canvas.text(plot_left - canvas.text_width(label) - 0.25 * line, y - line / 2, label, colors::kBlack);
    }
}

double label_room(const Canvas& canvas, const SeasonLineScale& scale) {
    return std::max(canvas.text_width(whole_to_par_label(scale.low)),
                    canvas.text_width(whole_to_par_label(scale.high))) +
           0.5 * canvas.text_height();
}

// `text` cut short with "..." to fit `width`, whole characters kept; empty when not even one does.
std::string fitted_text(const Canvas& canvas, const std::string& text, double width) {
    if (canvas.text_width(text) <= width) {
        return text;
    }
    std::string shorter = text;
    while (!shorter.empty()) {
        // One whole character off the end: the bytes that continue it, then the one that starts it.
        while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80) {
            shorter.pop_back();
        }
        if (!shorter.empty()) {
            shorter.pop_back();
        }
        if (!shorter.empty() && canvas.text_width(shorter + "...") <= width) {
            return shorter + "...";
        }
    }
    return {};
}

// The season groups, in their order.
std::vector<std::size_t> season_groups(const SeasonsAndCourses& seasons) {
    std::vector<std::size_t> groups;
    for (std::size_t g = 0; g < seasons.groups.size(); ++g) {
        if (seasons.groups[g].season) {
            groups.push_back(g);
        }
    }
    return groups;
}

Mark point_mark(const SeasonsAndCourses& seasons, std::size_t group) {
    const RoundGroup* before = season_before(seasons, group);
    return before != nullptr ? season_mark(to_par_figure(), seasons.groups[group], *before) : Mark::None;
}

}  // namespace

SeasonLineScale season_line_scale(const SeasonsAndCourses& seasons) {
    double lowest = std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::lowest();
    for (const std::size_t g : season_groups(seasons)) {
        if (const auto to_par = to_par_of(seasons.groups[g])) {
            lowest = std::min(lowest, *to_par);
            highest = std::max(highest, *to_par);
        }
    }
    if (lowest > highest) {
        return {};
    }
    return whole_stroke_scale(std::floor(lowest) - 1, std::ceil(highest) + 1);
}

std::string season_point_description(const SeasonsAndCourses& seasons, std::size_t group,
                                     const TextWording& wording) {
    const RoundGroup& season = seasons.groups[group];
    std::string text = fill_in(wording(HW_TR("Holtwinder", "%1: %2 to par per 18")),
                               {season.name, figure_text(to_par_figure(), to_par_of(season))});
    const Mark mark = point_mark(seasons, group);
    if (mark != Mark::None) {
        text += ", " + mark_against_text(mark, seasons.groups[group - 1].name, wording);
    }
    return text;
}

void draw_season_line(Canvas& canvas, const SeasonsAndCourses& seasons, const SeasonLineBox& box) {
    const double line = canvas.text_height();
    canvas.text(box.left, box.top, kSeasonLineTitle, colors::kBlack);
    canvas.describe(kSeasonLineTitle);
    const std::vector<std::size_t> groups = season_groups(seasons);
    if (groups.empty()) {
        canvas.text(box.left, box.top + 1.5 * line, kNoSeasonLine, colors::kBlack);
        canvas.describe(kNoSeasonLine);
        return;
    }

    const SeasonLineScale scale = season_line_scale(seasons);
    const double plot_left = box.left + label_room(canvas, scale);
    const double plot_right = box.right;
    const double plot_top = box.top + 2.5 * line;
    const double plot_bottom = std::max(plot_top + line, box.bottom - 1.5 * line);
    const auto y_of = [&](double to_par) {
        return plot_bottom - (to_par - scale.low) * (plot_bottom - plot_top) / (scale.high - scale.low);
    };
    draw_grid(canvas, scale, plot_left, plot_right, y_of);

    const double slot = (plot_right - plot_left) / static_cast<double>(groups.size());
    const auto x_of = [&](std::size_t i) { return plot_left + (static_cast<double>(i) + 0.5) * slot; };
    for (std::size_t i = 1; i < groups.size(); ++i) {
        const double from = *to_par_of(seasons.groups[groups[i - 1]]);
        const double to = *to_par_of(seasons.groups[groups[i]]);
        canvas.line(x_of(i - 1), y_of(from), x_of(i), y_of(to), kSeasonLineColour, 2);
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const RoundGroup& season = seasons.groups[groups[i]];
        const double to_par = *to_par_of(season);
        const double x = x_of(i);
        const double y = y_of(to_par);
        const Mark mark = point_mark(seasons, groups[i]);
        const Rgb colour = mark == Mark::None ? kSeasonLineColour : mark_colour(mark);
        canvas.disc(x, y, line / 4, colour, colour);
        // The figure above a point that stands out upward, under one in a dip, clear of the line.
        double neighbours = 0;
        int count = 0;
        for (const std::size_t j : {i - 1, i + 1}) {
            if (j < groups.size()) {
                neighbours += *to_par_of(seasons.groups[groups[j]]);
                ++count;
            }
        }
        const bool above = count == 0 || to_par >= neighbours / count;
        const std::string value = figure_text(to_par_figure(), to_par);
        if (canvas.text_width(value) < slot) {
            canvas.text(x - canvas.text_width(value) / 2, above ? y - 1.25 * line : y + 0.35 * line, value,
                        colour);
        }
        if (canvas.text_width(season.name) < slot) {
            canvas.text(x - canvas.text_width(season.name) / 2, plot_bottom + 0.25 * line, season.name,
                        colors::kBlack);
        }
        canvas.describe(season_point_description(seasons, groups[i], wording_of(canvas)));
    }
}

std::string course_bar_description(const RoundGroup& course, const TextWording& wording) {
    return fill_in(
        wording(HW_TR("Holtwinder", "%1: %2 to par per 18, %3")),
        {course.name, figure_text(to_par_figure(), to_par_of(course)), rounds_text(course.rounds, wording)});
}

void draw_course_bars(Canvas& canvas, const SeasonsAndCourses& courses, const SeasonLineBox& box) {
    const double line = canvas.text_height();
    canvas.text(box.left, box.top, kCourseBarsTitle, colors::kBlack);
    canvas.describe(kCourseBarsTitle);
    // Every group but the last, which is all of them together.
    std::vector<const RoundGroup*> bars;
    double lowest = 0;
    double highest = 0;
    for (std::size_t g = 0; g + 1 < courses.groups.size(); ++g) {
        if (const auto to_par = to_par_of(courses.groups[g])) {
            bars.push_back(&courses.groups[g]);
            lowest = std::min(lowest, *to_par);
            highest = std::max(highest, *to_par);
        }
    }
    if (bars.empty()) {
        return;
    }

    // From par or below it to par or above it, so that every bar starts at the zero line.
    const SeasonLineScale scale =
        whole_stroke_scale(std::floor(lowest), std::max(std::ceil(highest), lowest + 1));
    const double plot_left = box.left + label_room(canvas, scale);
    const double plot_right = box.right;
    const double plot_top = box.top + 2.5 * line;
    const double plot_bottom = std::max(plot_top + line, box.bottom - 2.5 * line);
    const auto y_of = [&](double to_par) {
        return plot_bottom - (to_par - scale.low) * (plot_bottom - plot_top) / (scale.high - scale.low);
    };
    draw_grid(canvas, scale, plot_left, plot_right, y_of);

    const double slot = (plot_right - plot_left) / static_cast<double>(bars.size());
    const double zero = y_of(0);
    const bool two_rows =
        bars.size() > 1 && std::any_of(bars.begin(), bars.end(), [&](const RoundGroup* course) {
            return canvas.text_width(course->name) > slot;
        });
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const RoundGroup& course = *bars[i];
        const double to_par = *to_par_of(course);
        const double slot_left = plot_left + static_cast<double>(i) * slot;
        const double top = y_of(to_par);
        // A course played at par still shows a bar: a mark across the zero line.
        const double least = std::max(3.0, line / 4);
        if (std::abs(top - zero) < least) {
            canvas.rectangle(slot_left + 0.2 * slot, zero - least / 2, slot_left + 0.8 * slot,
                             zero + least / 2, kSeasonLineColour, true);
        } else {
            canvas.rectangle(slot_left + 0.2 * slot, zero, slot_left + 0.8 * slot, top, kSeasonLineColour,
                             true);
        }
        const std::string value = figure_text(to_par_figure(), to_par);
        if (canvas.text_width(value) < slot) {
            const double value_top =
                to_par >= 0 ? std::min(top, zero) - 1.1 * line : std::max(top, zero) + 0.1 * line;
            canvas.text(slot_left + (slot - canvas.text_width(value)) / 2, value_top, value, colors::kBlack);
        }
        // Names too long for their bar stand on two rows in turn, each with twice a bar's width.
        const double name_room = two_rows ? 1.9 * slot : slot;
        const std::string name = fitted_text(canvas, course.name, name_room);
        const double name_top = plot_bottom + (two_rows && i % 2 == 1 ? 1.25 : 0.25) * line;
        canvas.text(slot_left + (slot - canvas.text_width(name)) / 2, name_top, name, colors::kBlack);
        canvas.describe(course_bar_description(course, wording_of(canvas)));
    }
    canvas.line(plot_left, zero, plot_right, zero, colors::kBlack, 1);
}

void draw_seasons_chart(Canvas& canvas, const SeasonsAndCourses& figures, const SeasonsAndCourses& seasons,
                        const SeasonLineBox& box) {
    if (figures.by == GroupBy::Course) {
        draw_course_bars(canvas, figures, box);
    } else {
        draw_season_line(canvas, seasons, box);
    }
}

namespace {

// Where the table's columns go across `width`: the captions, then the columns that fit, in
// blocks one under the other when they do not all fit across, at least one column in a block
// however narrow the picture.
struct TableLayout {
    double caption_width = 0;
    double arrow_width = 0;
    std::vector<double> widths;
    std::vector<std::pair<std::size_t, std::size_t>> blocks;  // the first column of each, and the end
};

TableLayout layout_table(const Canvas& canvas, const SeasonsTable& table, double width) {
    const double gap = canvas.text_height();
    TableLayout layout;
    for (const SeasonsTableRow& row : table.rows) {
        layout.caption_width = std::max(layout.caption_width, canvas.text_width(row.caption));
    }
    layout.arrow_width = canvas.text_width(" \u25B2");
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        double column_width = canvas.text_width(table.columns[c]);
        for (const SeasonsTableRow& row : table.rows) {
            column_width = std::max(column_width, canvas.text_width(row.cells[c].text) + layout.arrow_width);
        }
        layout.widths.push_back(column_width);
    }
    for (std::size_t first = 0; first < table.columns.size();) {
        std::size_t end = first + 1;
        double used = layout.caption_width + gap + layout.widths[first];
        while (end < table.columns.size() && used + gap + layout.widths[end] <= width) {
            used += gap + layout.widths[end];
            ++end;
        }
        layout.blocks.emplace_back(first, end);
        first = end;
    }
    return layout;
}

// A block's height: the group names, a line for each figure and room before the next block.
double block_height(const Canvas& canvas, const SeasonsTable& table) {
    return (2 + static_cast<double>(table.rows.size())) * canvas.text_height();
}

double table_height(const Canvas& canvas, const SeasonsTable& table, const TableLayout& layout) {
    return static_cast<double>(layout.blocks.size()) * block_height(canvas, table) +
           (table.has_marks ? canvas.text_height() : 0) + canvas.text_height();
}

// The table as text in its layout, each block the figure captions and then its columns, the marks
// after their figures in colour, then the legend of the marks and the line on how greens in
// regulation are counted. Returns the bottom of that line.
double draw_seasons_table(Canvas& canvas, const SeasonsTable& table, const TableLayout& layout, double left,
                          double top) {
    const double line = canvas.text_height();
    const double gap = line;
    double y = top;
    for (const auto& [first, end] : layout.blocks) {
        double x = left + layout.caption_width + gap;
        for (std::size_t c = first; c < end; ++c) {
            const double column_width = layout.widths[c];
            canvas.text(x + column_width - canvas.text_width(table.columns[c]), y, table.columns[c],
                        colors::kBlue);
            double row_y = y + 1.25 * line;
            for (const SeasonsTableRow& row : table.rows) {
                const SeasonsTableCell& cell = row.cells[c];
                const double text_right = x + column_width - layout.arrow_width;
                canvas.text(text_right - canvas.text_width(cell.text), row_y, cell.text, colors::kBlack);
                if (cell.mark != Mark::None) {
                    canvas.text(text_right + canvas.text_width(" "), row_y, mark_arrow(cell.mark),
                                mark_colour(cell.mark));
                }
                row_y += line;
            }
            x += column_width + gap;
        }
        double row_y = y + 1.25 * line;
        for (const SeasonsTableRow& row : table.rows) {
            canvas.text(left, row_y, row.caption, colors::kBlue);
            row_y += line;
        }
        y += block_height(canvas, table);
    }

    DescribedTable described;
    described.name = std::string(kSeasonsTableName);
    described.column_headers = table.columns;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        described.row_headers.push_back(table.rows[r].caption);
        auto& cells = described.cells.emplace_back();
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const SeasonsTableCell& cell = table.rows[r].cells[c];
            cells.push_back(
                {cell.text, mark_against_text(cell.mark, table.marked_against[c], wording_of(canvas))});
        }
    }
    canvas.describe_table(std::move(described));
    if (table.has_marks) {
        canvas.text(left, y - 0.5 * line, mark_legend(), colors::kBlack);
        canvas.describe(mark_legend());
        y += line;
    }
    canvas.text(left, y - 0.5 * line, kGirRuleNote, colors::kBlack);
    canvas.describe(kGirRuleNote);
    return y + line;
}

// The picture's margins, as parts of its size, and the title above the table.
constexpr double kMargin = 0.03;
constexpr double kTitleTop = 0.02;
constexpr double kBottom = 0.97;
constexpr double kTitleLines = 2;
// The line's least room below the table: its title, a plot of some grid lines and the seasons
// under it. A page too short for the table and that room is made taller, tall enough for a line
// of a fair height.
constexpr double kLeastLineRoom = 8;
constexpr double kGrownLineRoom = 20;

// The height of the picture of `table` in `layout` at `size`: the title, the table, a line's gap
// and the line's room between the margins at the top and the bottom.
int fitted_height(const Canvas& metrics, const SeasonsTable& table, const TableLayout& layout,
                  ScreenSize size) {
    const double line = metrics.text_height();
    const double table_space = table_height(metrics, table, layout);
    const auto height_for = [&](double line_room) {
        return static_cast<int>(
            std::ceil((table_space + (kTitleLines + 1 + line_room) * line) / (kBottom - kTitleTop)));
    };
    return size.height >= height_for(kLeastLineRoom) ? size.height : height_for(kGrownLineRoom);
}

double table_width(ScreenSize size) {
    return (1 - 2 * kMargin) * size.width;
}

}  // namespace

void draw_seasons_picture(Canvas& canvas, const SeasonsAndCourses& figures, const SeasonsAndCourses& seasons,
                          ScreenSize size) {
    const SeasonsTable table = seasons_table(figures, wording_of(canvas));
    const TableLayout layout = layout_table(canvas, table, table_width(size));
    const double w = size.width;
    const double h = fitted_height(canvas, table, layout, size);
    const double line = canvas.text_height();
    canvas.clear();
    const std::string title = fill_in(canvas.wording(HW_TR("Holtwinder", "Seasons and Courses: %1")),
                                      {seasons_title(figures, wording_of(canvas))});
    canvas.text(kMargin * w, kTitleTop * h, title, colors::kBlack);
    canvas.describe(title);
    const double table_bottom =
        draw_seasons_table(canvas, table, layout, kMargin * w, kTitleTop * h + kTitleLines * line);
    // Below the table, with all the room left: the page is tall enough for the chart's least room.
    draw_seasons_chart(canvas, figures, seasons,
                       {kMargin * w, table_bottom + line, (1 - kMargin) * w, kBottom * h});
}

int seasons_picture_height(const Canvas& metrics, const SeasonsAndCourses& figures, ScreenSize size) {
    const SeasonsTable table = seasons_table(figures, wording_of(metrics));
    return fitted_height(metrics, table, layout_table(metrics, table, table_width(size)), size);
}

}  // namespace hw
