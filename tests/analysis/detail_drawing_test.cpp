// How the detail views lie on the window's surface: box, fill and caption of every bar kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/detail_drawing.hpp"
#include "ui/recording_canvas.hpp"

namespace hw {
namespace {

// A 1000 x 800 screen and a card frame ending at y = 200: x0 = 250, L = 500, h = 20, the first bar
// at y = 280 and every further one 40 lower.
const DetailGeometry kDetailGeometry{1000, 800, 200};

struct BarCase {
    const char* name;
    DetailRow row;
    double xa;
    double xb;
};

TEST(DetailDrawing, BarExtentOfEveryKind) {
    const BarCase cases[] = {
        {"ratio of 1 fills the box", {"", 1, BarKind::Ratio, 0, colors::kGreen}, 250, 750},
        {"ratio", {"", 0.571, BarKind::Ratio, 0, colors::kBlue}, 250, 535.5},
        {"percentage", {"", 55.55, BarKind::Percentage, 0, colors::kGreen}, 250, 527.75},
        {"percentage of 100", {"", 100, BarKind::Percentage, 0, colors::kGreen}, 250, 750},
        {"to par over", {"", 1.5, BarKind::ToPar, 0, colors::kRed}, 250, 500},
        {"to par under runs left", {"", -0.6, BarKind::ToPar, 0, colors::kGreen}, 250, 150},
        {"to par has no limit", {"", 3.6, BarKind::ToPar, 0, colors::kRed}, 250, 850},
        {"putting", {"", 1.8, BarKind::Putting, 0, colors::kGreen}, 250, 550},
        {"putting stops at three", {"", 3.6, BarKind::Putting, 0, colors::kRed}, 250, 750},
        {"scoring at par is empty", {"", 4, BarKind::Scoring, 4, colors::kBlue}, 500, 500},
        {"scoring over par", {"", 5.75, BarKind::Scoring, 5, colors::kRed}, 500, 625},
        {"par 3 scoring without par 3 holes", {"", 0, BarKind::Scoring, 3, colors::kGreen}, 500, 0},
        {"one and a half under reaches the start", {"", 2.5, BarKind::Scoring, 4, colors::kGreen}, 500, 250},
    };
    for (const auto& c : cases) {
        const auto [xa, xb] = bar_extent(c.row, kDetailGeometry.x0(), kDetailGeometry.length());
        EXPECT_DOUBLE_EQ(xa, c.xa) << c.name;
        EXPECT_DOUBLE_EQ(xb, c.xb) << c.name;
    }
}

TEST(DetailDrawing, EachRowIsBoxFillThenCaptionAbove) {
    const DetailView view = {
        {"All Fairways %:  100  14 of 14 ", 1, BarKind::Ratio, 0, colors::kGreen},
        {"Overall GIR %: 55.55  10 of 18 ", 55.55, BarKind::Percentage, 0, colors::kGreen},
        {"Par 3 Scoring Avg: ", 0, BarKind::Scoring, 3, colors::kGreen},
        {"Sand Putting Avg:  2.5 ", 2.5, BarKind::ToPar, 0, colors::kRed},
    };
    RecordingCanvas canvas;
    draw_detail_view(canvas, view, kDetailGeometry);
    const std::vector<std::string> expected = {
        "clear",
        "rect 250 280 750 300 0,0,0 outline",
        "rect 250 280 750 300 0,255,0 filled",
        "text 250 260 0,0,0 [All Fairways %:  100  14 of 14 ]",
        "rect 250 320 750 340 0,0,0 outline",
        "rect 250 320 527.75 340 0,255,0 filled",
        "text 250 300 0,0,0 [Overall GIR %: 55.55  10 of 18 ]",
        "rect 250 360 750 380 0,0,0 outline",
        "rect 500 360 250 380 0,255,0 filled",  // a scoring bar stops at its box
        "text 250 340 0,0,0 [Par 3 Scoring Avg: ]",
        "rect 250 400 750 420 0,0,0 outline",
        "rect 250 400 666.67 420 255,0,0 filled",
        "text 250 380 0,0,0 [Sand Putting Avg:  2.5 ]",
    };
    EXPECT_EQ(canvas.calls(), expected);
    // A reader hears the caption lines, top to bottom, and nothing of the boxes.
    EXPECT_EQ(canvas.description().spoken_lines(),
              (std::vector<std::string>{"All Fairways %:  100  14 of 14 ", "Overall GIR %: 55.55  10 of 18 ",
                                        "Par 3 Scoring Avg: ", "Sand Putting Avg:  2.5 "}));
}

// No fill is drawn past its box's far end, a scoring fill not before the box's start either; a
// to-par fill that runs left may pass the box's start, but stops where the column of Detail
// buttons ends (0.01 W + 0.14 W = 150 here, or further right when the captions need wider buttons).
TEST(DetailDrawing, BarsStayInTheirBoxesAndOffTheButtons) {
    DetailGeometry wide_buttons = kDetailGeometry;
    wide_buttons.widest_button = 180;
    const struct {
        const char* name;
        DetailRow row;
        const DetailGeometry& geometry;
        const char* fill;
    } cases[] = {
        {"par 5 average 8",
         {"", 8, BarKind::Scoring, 5, colors::kRed},
         kDetailGeometry,
         "rect 500 280 750 300"},
        {"2.5 over par",
         {"", 6.5, BarKind::Scoring, 4, colors::kRed},
         kDetailGeometry,
         "rect 500 280 750 300"},
        {"2.5 under par",
         {"", 2.5, BarKind::Scoring, 5, colors::kGreen},
         kDetailGeometry,
         "rect 500 280 250 300"},
        {"to par -2", {"", -2, BarKind::ToPar, 0, colors::kGreen}, kDetailGeometry, "rect 250 280 150 300"},
        {"to par -2, wide buttons",
         {"", -2, BarKind::ToPar, 0, colors::kGreen},
         wide_buttons,
         "rect 250 280 190 300"},
        {"to par -0.3 stays as drawn",
         {"", -0.3, BarKind::ToPar, 0, colors::kGreen},
         kDetailGeometry,
         "rect 250 280 200 300"},
        {"to par 3.6", {"", 3.6, BarKind::ToPar, 0, colors::kRed}, kDetailGeometry, "rect 250 280 750 300"},
        {"overall putting 4.2 on the to-par scale",
         {"", 4.2, BarKind::ToPar, 0, colors::kRed},
         kDetailGeometry,
         "rect 250 280 750 300"},
        {"a ratio within its box is untouched",
         {"", 0.571, BarKind::Ratio, 0, colors::kBlue},
         kDetailGeometry,
         "rect 250 280 535.5 300"},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        draw_detail_view(canvas, {c.row}, c.geometry);
        ASSERT_EQ(canvas.calls().size(), 4u) << c.name;
        EXPECT_EQ(canvas.calls()[1], "rect 250 280 750 300 0,0,0 outline") << c.name;
        EXPECT_TRUE(canvas.calls()[2].starts_with(std::string(c.fill) + " "))
            << c.name << ": " << canvas.calls()[2];
    }
}

TEST(DetailDrawing, GeometryFollowsTheScreenNotTheWindow) {
    const DetailGeometry small{640, 480, 100};
    EXPECT_DOUBLE_EQ(small.x0(), 160);
    EXPECT_DOUBLE_EQ(small.length(), 320);
    EXPECT_DOUBLE_EQ(small.bar_height(), 12);
    EXPECT_DOUBLE_EQ(small.bar_top(0), 148);
    EXPECT_DOUBLE_EQ(small.bar_top(5), 268);
}

TEST(DetailDrawing, AnEmptyViewOnlyClears) {
    RecordingCanvas canvas;
    draw_detail_view(canvas, {}, kDetailGeometry);
    EXPECT_EQ(canvas.calls(), std::vector<std::string>{"clear"});
}

}  // namespace
}  // namespace hw
