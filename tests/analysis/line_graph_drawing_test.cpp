// The line graphs' frame, grid, curves, dates and scale, pinned on a recording canvas.
#include <gtest/gtest.h>

#include "analysis/line_graph_drawing.hpp"
#include "ui/recording_canvas.hpp"

namespace hw {
namespace {

// Beside the widths noted here, the expected frames put the left edge at 0.05 of the width, the
// top at 0.05 of the height and the bottom at 0.8 of it: 50, 40 and 640 for 1000 by 800.
constexpr ScreenSize kLarge{1000, 800};  // class 3: the frame reaches 0.85 of the width
constexpr ScreenSize kMedium{800, 600};  // class 2: 0.8

// Matches a plain substring and keeps the drawing order, so a colour with its width and style
// picks one kind of line out of everything recorded. No match gives an empty vector, which is how
// a test shows that a curve was not drawn.
std::vector<std::string> calls_containing(const RecordingCanvas& canvas, const std::string& part) {
    std::vector<std::string> result;
    for (const auto& call : canvas.calls()) {
        if (call.find(part) != std::string::npos) {
            result.push_back(call);
        }
    }
    return result;
}

TEST(LineGraphDrawing, FrameMapsRoundsAndValues) {
    const struct {
        ScreenSize screen;
        std::size_t rounds;
        double left, right, top, bottom;
        // Where round 2 stands. Rounds are spread evenly between the side edges: three on the
        // large screen give 50 + 800 / 2 = 450, five on the medium one 40 + 600 / 4 = 190.
        double x2;
    } cases[] = {
        {kLarge, 3, 50, 850, 40, 640, 450},
        {kMedium, 5, 40, 640, 30, 480, 190},
        {kLarge, 2, 50, 850, 40, 640, 850},
    };
    for (const auto& c : cases) {
        const LineGraphFrame frame = line_graph_frame(c.screen, c.rounds);
        EXPECT_EQ(frame.left, c.left);
        EXPECT_EQ(frame.right, c.right);
        EXPECT_EQ(frame.top, c.top);
        EXPECT_EQ(frame.bottom, c.bottom);
        EXPECT_EQ(frame.x(1), c.left);
        EXPECT_DOUBLE_EQ(frame.x(2), c.x2);
        EXPECT_DOUBLE_EQ(frame.x(c.rounds), c.right);
        EXPECT_EQ(frame.y(0), c.bottom);
        // The value axis runs from 0 at the bottom to 110 at the top, so 55 falls halfway, at 340
        // on the large screen.
        EXPECT_DOUBLE_EQ(frame.y(110), c.top);
        EXPECT_DOUBLE_EQ(frame.y(55), (c.top + c.bottom) / 2);
    }
}

TEST(LineGraphDrawing, TitleGridDatesAndScale) {
    const std::vector<RoundTrend> trends = {{"5/3/97", 50, 50, 0, 33, 80}, {"5/10/97", 60, 40, 100, 31, 84}};
    RecordingCanvas canvas;
    draw_line_graphs(canvas, trends, {false, false, false, false, false}, "Pat Doe", kLarge);
    const auto& calls = canvas.calls();
    EXPECT_EQ(calls[0], "clear");
    EXPECT_EQ(calls[1], "text 266.67 20 0,0,0 [Scoring details for Pat Doe,  2 rounds found]");
    const auto grid = calls_containing(canvas, "155,100,255 w1 dotted");
    // One line along the top, twelve horizontal lines from 110 down to 0 in steps of 10, then a
    // vertical line for each round. The line for 110 coincides with the first, hence the equal
    // entries 0 and 1.
    ASSERT_EQ(grid.size(), 1u + 12 + 2);
    EXPECT_EQ(grid[0], "line 50 40 850 40 155,100,255 w1 dotted");
    EXPECT_EQ(grid[1], "line 50 40 850 40 155,100,255 w1 dotted");
    // The line for 100: 640 - 100 * 600 / 110 = 94.55.
    EXPECT_EQ(grid[2], "line 50 94.55 850 94.55 155,100,255 w1 dotted");
    EXPECT_EQ(grid[12], "line 50 640 850 640 155,100,255 w1 dotted");
    // With two rounds the vertical lines stand on the frame's edges.
    EXPECT_EQ(grid[13], "line 50 640 50 40 155,100,255 w1 dotted");
    EXPECT_EQ(grid[14], "line 850 640 850 40 155,100,255 w1 dotted");
    EXPECT_TRUE(canvas.calls_of("point").empty());

    const auto texts = canvas.calls_of("text");
    // The title, two dates, and twelve scale numbers written at both sides. Index 3 + 2k holds the
    // left copy of 10k and the next index the right one, so 110 is at 25 and 26.
    ASSERT_EQ(texts.size(), 1u + 2 + 24);
    EXPECT_EQ(texts[1], "text 25 656 0,0,255 [5/3/97]");
    EXPECT_EQ(texts[2], "text 825 656 0,0,255 [5/10/97]");
    // The scale numbers stand level with the grid: 0 on the bottom line, 110 on the top.
    EXPECT_EQ(texts[3], "text 10 634 0,0,255 [ 0 ]");
    EXPECT_EQ(texts[4], "text 858 634 0,0,255 [ 0 ]");
    EXPECT_EQ(texts[25], "text 10 34 0,0,255 [ 110 ]");
    EXPECT_EQ(texts[26], "text 858 34 0,0,255 [ 110 ]");
}

TEST(LineGraphDrawing, CurvesWithRunningMeansAndTheScoringClamp) {
    // After the date come fairways, greens, sand, putting and scoring, the same order as the five
    // flags passed below.
    const std::vector<RoundTrend> trends = {
        {"a", 55, 0, 0, 22, 115}, {"b", 0, 0, 0, 44, 112}, {"c", 110, 0, 0, 0, 120}};
    RecordingCanvas canvas;
    draw_line_graphs(canvas, trends, {true, false, false, false, true}, "Pat Doe", kLarge);

    // Fairways: the rounds in black, then their mean 55, 27.5, 55 twice as thick.
    EXPECT_EQ(calls_containing(canvas, "0,0,0 w"),
              (std::vector<std::string>{
                  "line 50 340 450 640 0,0,0 w1 solid", "line 450 640 850 40 0,0,0 w1 solid",
                  "line 50 340 450 490 0,0,0 w2 solid", "line 450 490 850 340 0,0,0 w2 solid"}));
    // Scoring: the first round stays above the top; later rounds are held on it, the mean is not.
    EXPECT_EQ(
        calls_containing(canvas, "255,100,255"),
        (std::vector<std::string>{
            "line 50 12.73 450 40 255,100,255 w1 solid", "line 450 40 850 40 255,100,255 w1 solid",
            "line 50 12.73 450 20.91 255,100,255 w2 solid", "line 450 20.91 850 9.09 255,100,255 w2 solid"}));
    // Each curve shown leaves two points at its first round, one for the rounds and one for the
    // mean. They share a spot because the mean of a single round is that round.
    EXPECT_EQ(canvas.calls_of("point"),
              (std::vector<std::string>{"point 50 340 0,0,255", "point 50 340 0,0,255",
                                        "point 50 12.73 0,0,255", "point 50 12.73 0,0,255"}));
    EXPECT_TRUE(calls_containing(canvas, "0,255,0 w").empty());

    // Heard: the title, the two curves shown with the figures of their rounds, and the dates.
    EXPECT_EQ(canvas.description().spoken_lines(),
              (std::vector<std::string>{"Scoring details for Pat Doe,  3 rounds found",
                                        "Fairways %: first 55, last 110, lowest 0, highest 110",
                                        "Scoring: first 115, last 120, lowest 112, highest 120",
                                        "Rounds from a to c"}));
}

TEST(LineGraphDrawing, CurveFiguresAreCutNotRounded) {
    // Rounding would give 71.43 and 64.29, so these percentages tell it apart from cutting. 31.5
    // shows that no zero is added to fill the second decimal.
    const std::vector<RoundTrend> trends = {{"a", 71.428571, 0, 0, 31.5, 0},
                                            {"b", 64.285714, 0, 0, 29.75, 0}};
    EXPECT_EQ(curve_summary(trends, kTrendCurves[0]),
              "Fairways %: first 71.42, last 64.28, lowest 64.28, highest 71.42");
    EXPECT_EQ(curve_summary(trends, kTrendCurves[3]),
              "Putting: first 31.5, last 29.75, lowest 29.75, highest 31.5");
}

TEST(LineGraphDrawing, EveryCurveInItsColour) {
    const std::vector<RoundTrend> trends = {{"a", 50, 50, 50, 30, 80}, {"b", 60, 40, 20, 33, 90}};
    RecordingCanvas canvas;
    draw_line_graphs(canvas, trends, {true, true, true, true, true}, "Pat Doe", kMedium);
    for (const auto& curve : kTrendCurves) {
        // The style belongs in the search because the grid is also w1, but dotted. Two rounds make
        // a single segment, so each curve leaves exactly one thin line and one thick one.
        const std::string colour = recorded_colour(curve.colour);
        EXPECT_EQ(calls_containing(canvas, colour + " w1 solid").size(), 1u) << curve.caption;
        EXPECT_EQ(calls_containing(canvas, colour + " w2 solid").size(), 1u) << curve.caption;
    }
    // Putting: 30 then 33 putts on a 600-high screen.
    EXPECT_EQ(calls_containing(canvas, "255,0,0 w1"),
              (std::vector<std::string>{"line 40 357.27 640 345 255,0,0 w1 solid"}));
}

}  // namespace
}  // namespace hw
