// The report's band, table and score graph, pinned call by call on a recording canvas.
#include <gtest/gtest.h>

#include "analysis/report.hpp"
#include "analysis/report_drawing.hpp"
#include "ui/recording_canvas.hpp"

namespace hw {
namespace {

constexpr ScreenSize kLargeScreen{1000, 800};  // class 3
constexpr ScreenSize kSmall{640, 480};         // class 1

std::vector<std::string> lines_of_width(const RecordingCanvas& canvas, const char* width) {
    std::vector<std::string> result;
    for (const auto& call : canvas.calls_of("line")) {
        // The spaces on both sides make the width match as a whole word, so w1 does not also find
        // w10. The match relies on the recorder writing the line style after the width.
        if (call.find(std::string(" ") + width + " ") != std::string::npos) {
            result.push_back(call);
        }
    }
    return result;
}

TEST(ReportDrawing, BandAndTablePlaces) {
    std::vector<ReportRound> rounds;
    for (int k = 0; k < 20; ++k) {
        // Scores run from 80 to 99, an average of 89.5, while the other counts are the same in
        // every round. Only the score row can therefore differ between the average and the recent
        // columns.
        rounds.push_back({"5/3/97", {18, 14, 7, 9, 0, 0, 36, 80.0 + k, 72}});
    }
    const PerformanceReport report = performance_report(rounds);
    RecordingCanvas canvas;
    draw_report_band(canvas, kLargeScreen);
    draw_report_table(canvas, report, kLargeScreen);
    const auto& calls = canvas.calls();
    // One filled band, six row titles, eight column headings and 6 x 8 cells.
    ASSERT_EQ(calls.size(), 1u + 6 + 8 + 48);
    EXPECT_EQ(calls[0], "rect 0 0 1000 340 192,192,192 filled");
    EXPECT_EQ(calls[1], "text 50 104 0,0,0 [Date]");
    EXPECT_EQ(calls[6], "text 50 304 0,0,0 [Score]");
    EXPECT_EQ(calls[7], "text 150 64 0,0,0 [FIRST]");
    EXPECT_EQ(calls[14], "text 850 64 0,0,0 [LAST 20]");
    // Cells are drawn column by column, so the call for a cell is 15 + column * 6 + row. Columns
    // lie 100 apart from x 150 and rows 40 apart from y 104; column 5 in row 5 is call 50, at 650
    // and 304.
    EXPECT_EQ(calls[15], "text 150 104 0,0,0 [5/3/97]");
    EXPECT_EQ(calls[20], "text 150 304 0,0,0 [ 80 ]");
    // The last five score worse than the average (red) and hit as many greens (cyan).
    EXPECT_EQ(calls[15 + 5 * 6 + 5], "text 650 304 255,0,0 [97]");
    EXPECT_EQ(calls[15 + 5 * 6 + 2], "text 650 184 0,255,255 [50]");
    // The last 20 are all the rounds here, so this column equals the average and is cyan.
    EXPECT_EQ(calls.back(), "text 850 304 0,255,255 [89.5]");

    // Said as one table of 6 x 8 cells, each with its row, its column and its colour in words.
    const auto spoken = canvas.description().spoken_lines();
    ASSERT_EQ(spoken.size(), 1u + 48 + 1);
    EXPECT_EQ(spoken[0], "Performance report table");
    EXPECT_EQ(spoken[1], "Date, FIRST: 5/3/97");
    EXPECT_EQ(spoken[1 + 5 * 8], "Score, FIRST: 80");
    EXPECT_EQ(spoken[1 + 5 * 8 + 5], "Score, LAST 5: 97, worse than the average");
    EXPECT_EQ(spoken[1 + 2 * 8 + 5], "GIR %, LAST 5: 50, the same as the average");
    EXPECT_EQ(spoken.back(), kReportColourKey);
}

TEST(ReportDrawing, ColoursInWords) {
    const std::pair<Rgb, std::string_view> cases[] = {{colors::kBlue, "better than the average"},
                                                      {colors::kRed, "worse than the average"},
                                                      {colors::kCyan, "the same as the average"},
                                                      {colors::kBlack, ""}};
    // Black stands for no comparison and yields an empty text, which is why such cells are spoken
    // with their value alone.
    for (const auto& [colour, meaning] : cases) {
        EXPECT_EQ(report_colour_meaning(colour), meaning);
    }
}

TEST(ReportDrawing, ScoreGraphOnALargeScreen) {
    const PerformanceReport report = performance_report({{"a", {18, 14, 7, 9, 0, 0, 36, 85, 72}},
                                                         {"b", {18, 14, 7, 9, 0, 0, 36, 80, 72}},
                                                         {"c", {18, 14, 7, 9, 0, 0, 36, 80, 72}},
                                                         {"d", {18, 14, 7, 9, 0, 0, 36, 90, 72}}});
    ASSERT_TRUE(report.graph.has_value());
    RecordingCanvas canvas;
    // The box is 280 high for the 10 strokes from 80 to 90, so one stroke is 28 pixels and y = 640
    // - (score - 80) * 28. Four rounds leave three gaps of 300 across its 900 width.
    draw_score_graph(canvas, report.scores, *report.graph, kLargeScreen);
    const auto& calls = canvas.calls();
    EXPECT_EQ(calls[0], "rect 50 360 950 640 255,255,255 filled");
    EXPECT_EQ(calls[1], "text 450 344 0,0,255 [PLAYER SCORING PROGRESSION]");
    EXPECT_EQ(calls[2], "rect 50 360 950 640 155,100,255 outline");
    const std::vector<std::string> grid = {
        "line 50 640 950 640 155,100,255 w1 solid",  "line 50 570 950 570 155,100,255 w1 solid",
        "line 50 500 950 500 155,100,255 w1 solid",  "line 50 430 950 430 155,100,255 w1 solid",
        "line 50 360 950 360 155,100,255 w1 solid",  "line 50 640 50 360 155,100,255 w1 solid",
        "line 350 640 350 360 155,100,255 w1 solid", "line 650 640 650 360 155,100,255 w1 solid",
        "line 950 640 950 360 155,100,255 w1 solid",
    };
    // Five horizontal lines for the four divisions, from the bottom up, then one vertical line for
    // each round.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 3, calls.begin() + 12), grid);
    const std::vector<std::string> labels = {
        "text 12.5 632 0,0,0 [80.00]", "text 950 632 0,0,0 [80.00]",  "text 12.5 562 0,0,0 [82.50]",
        "text 950 562 0,0,0 [82.50]",  "text 12.5 492 0,0,0 [85.00]", "text 950 492 0,0,0 [85.00]",
        "text 12.5 422 0,0,0 [87.50]", "text 950 422 0,0,0 [87.50]",  "text 12.5 352 0,0,0 [90.00]",
        "text 950 352 0,0,0 [90.00]",
    };
    // Each division has its label twice, left and right, before the next one up. The text starts 8
    // above its line.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 12, calls.begin() + 22), labels);
    // The thick line is the running average up to each round: 85, 82.5, 81.67 and 83.75. The
    // second point is 640 - 2.5 * 28 = 570, the last 640 - 3.75 * 28 = 535.
    EXPECT_EQ(lines_of_width(canvas, "w2"),
              (std::vector<std::string>{"line 50 500 350 570 255,0,0 w2 solid",
                                        "line 350 570 650 593.33 255,0,0 w2 solid",
                                        "line 650 593.33 950 535 255,0,0 w2 solid"}));
    // The thin line joins the scores themselves, 85, 80, 80 and 90, and is drawn ahead of the
    // averages so that those lie on top.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 6, calls.end() - 3),
              (std::vector<std::string>{"line 50 500 350 640 255,0,0 w1 solid",
                                        "line 350 640 650 640 255,0,0 w1 solid",
                                        "line 650 640 950 360 255,0,0 w1 solid"}));
}

TEST(ReportDrawing, ScoreGraphOnASmallScreenKeepsWiderMargins) {
    const std::vector<double> scores = {84, 84};
    RecordingCanvas canvas;
    draw_score_graph(canvas, scores, score_scale(scores), kSmall);
    const auto& calls = canvas.calls();
    // The left margin is 48 of 640, or 7.5 % of the width, against 5 % on the large screen. The
    // vertical limits keep the same shares, 45 % and 80 % of the height.
    EXPECT_EQ(calls[0], "rect 48 216 576 384 255,255,255 filled");
    EXPECT_EQ(calls[1], "text 264 196.8 0,0,255 [PLAYER SCORING PROGRESSION]");
    const auto texts = canvas.calls_of("text");
    // The title is text 0, so the labels begin at 1 with the lowest value.
    EXPECT_EQ(texts[1], "text 24 379.2 0,0,0 [74.00]");
    EXPECT_EQ(texts.back(), "text 576 211.2 0,0,0 [84.00]");
    // Equal scores lie on the top line, 10 above the bottom.
    EXPECT_EQ(calls.back(), "line 48 216 576 216 255,0,0 w2 solid");
    const ScoreGraphBox box = score_graph_box(kSmall);
    EXPECT_EQ(box.title_x, 264);
}

TEST(ReportDrawing, NoGraphForFewerThanTwoScores) {
    RecordingCanvas canvas;
    // One score gives no gap between rounds to divide the width by, so nothing is drawn, not even
    // the empty box.
    draw_score_graph(canvas, {84}, score_scale({84}), kLargeScreen);
    EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace hw
