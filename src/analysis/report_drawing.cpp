/*
 * Paints a finished PerformanceReport on a Canvas and describes the same content in words for
 * screen readers. Positions are fractions of the screen, so nothing here keeps state between
 * calls; the caller clears the canvas and draws the band before the table. The table ends by
 * describing itself, while the score graph takes its frame from score_graph_box, which also places
 * the title once a graph is shown.
 */
#include "analysis/report_drawing.hpp"

#include "datafiles/value_text.hpp"
#include "shell/resolution.hpp"

namespace hw {

// Resolution class 1 gets wider side margins, which leave more room for the score labels outside
// the frame: 0.075 of the width on the left instead of 0.05. Top and bottom are the same fractions
// for every class, below the band that ends at 0.425 of the height.
ScoreGraphBox score_graph_box(ScreenSize screen) {
    const double w = screen.width;
    const double h = screen.height;
    const bool small = resolution_class(screen.width) == 1;
    ScoreGraphBox box;
    box.left = small ? 0.075 * w : 0.05 * w;
    box.right = small ? 0.9 * w : 0.95 * w;
    box.top = 0.45 * h;
    box.bottom = 0.8 * h;
    box.title_x = (box.right - box.left) / 2;
    box.title_y = box.top - (small ? 0.04 : 0.02) * h;
    box.left_label_x = small ? box.left / 2 : box.left / 4;
    return box;
}

std::string report_title(std::string_view display_name, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "Performance Report for %1")), {display_name});
}

// Without a graph the middle is a whole pixel, as the integer division drops a half: a width of
// 1365 gives 682.
double report_title_x(bool with_score_graph, ScreenSize screen) {
    return with_score_graph ? score_graph_box(screen).title_x : static_cast<double>(screen.width / 2);
}

void draw_report_title(Canvas& canvas, std::string_view display_name, bool with_score_graph,
                       ScreenSize screen) {
    const std::string title = report_title(display_name, wording_of(canvas));
    canvas.text(report_title_x(with_score_graph, screen), 0, title, colors::kBlack);
    canvas.describe(title);
}

void draw_report_band(Canvas& canvas, ScreenSize screen) {
    canvas.rectangle(0, 0, screen.width, 0.425 * screen.height, kReportBandGrey, true);
}

void draw_report_table(Canvas& canvas, const PerformanceReport& report, ScreenSize screen) {
    const double w = screen.width;
    const double h = screen.height;
    // The corner where the row and column labels meet stays empty.
    for (std::size_t r = 0; r < kReportRowCount; ++r) {
        canvas.text(0.05 * w, 0.08 * h + static_cast<double>(r + 1) * 0.05 * h, kReportRows[r],
                    colors::kBlack);
    }
    // A column is a tenth of the screen wide. Where a head (in the language shown, on a narrow
    // screen) would run into the next one, every other head stands a line higher, never cut.
    const double column_width = 0.1 * w;
    // The last head is left out of the test because no head follows it. The width of one blank is
    // added so that two heads that just fit still have a gap between them.
    bool crowded = false;
    for (std::size_t c = 0; c + 1 < kReportColumnCount; ++c) {
        crowded = crowded || canvas.text_width(kReportColumns[c]) + canvas.text_width(" ") > column_width;
    }
    for (std::size_t c = 0; c < kReportColumnCount; ++c) {
        // Columns with an odd index (LAST, WORST, LAST 5, LAST 20) move up one text line, so
        // neighbours never share a line when crowded.
        const double lift = crowded && c % 2 == 1 ? canvas.text_height() : 0;
        canvas.text(0.05 * w + static_cast<double>(c + 1) * column_width, 0.08 * h - lift, kReportColumns[c],
                    colors::kBlack);
    }
    for (std::size_t c = 0; c < kReportColumnCount; ++c) {
        for (std::size_t r = 0; r < kReportRowCount; ++r) {
            const ReportCell& cell = report.cells[r][c];
            // These offsets match the labels above: 0.13 is 0.08 plus one row of 0.05, and 0.15 is
            // 0.05 plus one column of 0.1. Change them together or cells and labels drift apart.
            canvas.text(0.15 * w + static_cast<double>(c) * 0.1 * w,
                        0.13 * h + static_cast<double>(r) * 0.05 * h, cell.text, cell.colour);
        }
    }
    describe_report_table(canvas, report);
}

void describe_report_table(Canvas& canvas, const PerformanceReport& report) {
    DescribedTable table;
    table.name = std::string(kReportTableName);
    // Heads and meanings worded here: a screen reader hears each cell as one sentence made of them.
    for (const auto row : kReportRows) {
        table.row_headers.push_back(canvas.wording(row));
    }
    for (const auto column : kReportColumns) {
        table.column_headers.push_back(canvas.wording(column));
    }
    for (const auto& row : report.cells) {
        // The reference stays valid through the inner loop because no further row is added to the
        // table until it ends.
        auto& described = table.cells.emplace_back();
        for (const ReportCell& cell : row) {
            const std::string_view meaning = report_colour_meaning(cell.colour);
            described.push_back({cell.text, meaning.empty() ? std::string() : canvas.wording(meaning)});
        }
    }
    canvas.describe_table(std::move(table));
    canvas.describe(kReportColourKey);
}

void draw_score_graph(Canvas& canvas, const std::vector<double>& scores, const ScoreScale& scale,
                      ScreenSize screen) {
    const std::size_t n = scores.size();
    // One score would make the step divide by zero, and a range of zero would do the same in y_of.
    // Nothing is drawn or described then.
    if (n < 2 || scale.range() == 0) {
        return;
    }
    const double h = screen.height;
    const ScoreGraphBox box = score_graph_box(screen);
    const double step = (box.right - box.left) / static_cast<double>(n - 1);
    const auto x_of = [&](std::size_t k) { return box.left + static_cast<double>(k) * step; };
    // Screen y grows downwards, so a higher score lies nearer the top. With a scale of 70 to 80 on
    // a screen 1000 high, 75 gives 800 - 350 * 5 / 10 = 625.
    const auto y_of = [&](double v) {
        return box.bottom - (box.bottom - box.top) * (v - scale.lo) / scale.range();
    };

    // The filled box comes first, since it would cover any grid or score line drawn before it.
    canvas.rectangle(box.left, box.top, box.right, box.bottom, colors::kWhite, true);
    canvas.text(box.title_x, box.title_y, kScoreGraphTitle, colors::kBlue);
    canvas.describe(kScoreGraphTitle);
    canvas.describe(fill_in(canvas.wording(HW_TR("Holtwinder", "Score scale from %1 to %2")),
                            {scale.labels.front(), scale.labels.back()}));
    std::string scores_in_order;
    // Each score brings its own leading blank, which is why the pattern below has none before its
    // %1.
    for (const double score : scores) {
        scores_in_order += ' ' + trim_blanks(printed_number(score));
    }
    canvas.describe(
        fill_in(canvas.wording(HW_TR("Holtwinder", "Scores in round order:%1")), {scores_in_order}));

    canvas.rectangle(box.left, box.top, box.right, box.bottom, kScoreGridViolet, false);
    const double spacing = (box.bottom - box.top) / scale.divisions;
    // Four divisions need five lines, so the loop includes the last index. The labels are read
    // with the same index and must number divisions + 1, bottom line first.
    for (int j = 0; j <= scale.divisions; ++j) {
        const double y = box.bottom - j * spacing;
        canvas.line(box.left, y, box.right, y, kScoreGridViolet, 1);
    }
    for (std::size_t k = 0; k < n; ++k) {
        canvas.line(x_of(k), box.bottom, x_of(k), box.top, kScoreGridViolet, 1);
    }
    for (int j = 0; j <= scale.divisions; ++j) {
        const double y = box.bottom - j * spacing - 0.01 * h;
        const std::string& label = scale.labels[static_cast<std::size_t>(j)];
        canvas.text(box.left_label_x, y, label, colors::kBlack);
        canvas.text(box.right, y, label, colors::kBlack);
    }

    for (std::size_t k = 1; k < n; ++k) {
        canvas.line(x_of(k - 1), y_of(scores[k - 1]), x_of(k), y_of(scores[k]), colors::kRed, 1);
    }
    // The mean starts at the first score, so both red lines leave from the same point. Scores of
    // 80, 84 and 79 give means of 80, 82 and 81.
    double sum = scores[0];
    double previous_mean = scores[0];
    for (std::size_t k = 1; k < n; ++k) {
        sum += scores[k];
        const double mean = sum / static_cast<double>(k + 1);
        canvas.line(x_of(k - 1), y_of(previous_mean), x_of(k), y_of(mean), colors::kRed, 2);
        previous_mean = mean;
    }
}

}  // namespace hw
