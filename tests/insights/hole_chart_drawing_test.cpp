// The hole chart and the whole picture of Hole by Hole, pinned on a recording canvas (text 12
// pixels high, 7 wide per character).
#include <gtest/gtest.h>

#include <algorithm>

#include "insights/hole_chart_drawing.hpp"
#include "insights/hole_table.hpp"
#include "ui/recording_canvas.hpp"

namespace hw {
namespace {

// Holes 1 to 5 played, the others not: 1 at +1.5, 2 at +0.5, 3 at +1.0, 4 at +0.25, 5 at -0.5.
HoleByHole five_holes_played() {
    HoleByHole figures;
    figures.player = "Pat Doe";
    figures.course = "Oak Valley";
    figures.tees = "White";
    figures.rounds = 4;
    const double pars[] = {4, 4, 3, 5, 4};
    const std::vector<std::vector<double>> strokes = {{5, 6}, {4, 5}, {4}, {5, 5, 5, 6}, {3, 4}};
    for (int h = 1; h <= kHoles; ++h) {
        HoleFigures& hole = figures.holes[static_cast<std::size_t>(h - 1)];
        hole.hole = h;
        hole.par = h <= 5 ? pars[h - 1] : 4;
        if (h <= 5) {
            for (const double s : strokes[static_cast<std::size_t>(h - 1)]) {
                hole.tally.add(PlayedHole{h, 1, 0, 2, s, hole.par});
            }
        }
    }
    total_nines(figures);
    rank_holes(figures);
    return figures;
}

TEST(HoleChart, BarsRiseFromTheZeroLineInTheColourOfTheirAverage) {
    const struct {
        double to_par;
        Rgb colour;
    } colours[] = {{-1, colors::kGreen}, {0, colors::kGreen},  {0.49, colors::kGreen}, {0.5, colors::kBlue},
                   {1.0, colors::kBlue}, {1.01, colors::kRed}, {3, colors::kRed}};
    for (const auto& c : colours) {
        EXPECT_EQ(hole_bar_colour(c.to_par), c.colour) << c.to_par;
    }

    const HoleByHole figures = five_holes_played();
    const HoleChartScale scale = hole_chart_scale(figures);
    EXPECT_EQ(scale.low, -0.5);
    EXPECT_EQ(scale.high, 1.5);

    // The bars stand between x 34 (after the scale labels) and 574: 30 pixels a hole; the plot runs
    // from y 18 (under the title) to 264 (three lines above the bottom), 123 pixels a stroke, so
    // the zero line lies at 202.5.
    RecordingCanvas canvas;
    draw_hole_chart(canvas, figures, {0, 0, 574, 300});
    const std::vector<std::string> rects = canvas.calls_of("rect");
    ASSERT_EQ(rects.size(), 6u + 5u) << "the key's three squares, each filled and outlined, then the bars";
    EXPECT_EQ(std::vector<std::string>(rects.begin() + 6, rects.end()),
              (std::vector<std::string>{
                  "rect 40 202.5 58 18 255,0,0 filled",
                  "rect 70 202.5 88 141 0,0,255 filled",
                  "rect 100 202.5 118 79.5 0,0,255 filled",
                  "rect 130 202.5 148 171.75 0,255,0 filled",
                  "rect 160 202.5 178 264 0,255,0 filled",
              }));
    const auto lines = canvas.calls_of("line");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 34 202.5 574 202.5 0,0,0 w1 solid"), lines.end());
    const auto texts = canvas.calls_of("text");
    for (const char* expected :
         {"text 0 0 0,0,0 [Average to par per hole]", "text 3 12 0,0,0 [+1.5]", "text 10 196.5 0,0,0 [0.0]",
          "text 3 258 0,0,0 [-0.5]", "text 45.5 267 0,0,0 [1]", "text 552 267 0,0,0 [18]",
          "text 34 282 0,0,0 [Hardest: 1 (+1.50), 3 (+1.00), 2 (+0.50)]"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }

    const std::vector<std::string> said = canvas.description().spoken_lines();
    ASSERT_EQ(said.size(), 2u + kHoles + 1);
    EXPECT_EQ(said[0], "Average to par per hole");
    EXPECT_EQ(said[1], "Bar colours: green under +0.50, blue +0.50 to +1.00, red over +1.00 strokes to par");
    EXPECT_EQ(said[2], "Hole 1, par 4: average 5.50, 1.50 over par, hardest");
    EXPECT_EQ(said[5], "Hole 4, par 5: average 5.25, 0.25 over par");
    EXPECT_EQ(said[6], "Hole 5, par 4: average 3.50, 0.50 under par");
    EXPECT_EQ(said[7], "Hole 6, par 4: not played");
    EXPECT_EQ(said.back(), "Hardest: 1 (+1.50), 3 (+1.00), 2 (+0.50)");
}

TEST(HoleChart, TheKeyShowsEachBarColourBesideItsRange) {
    // The key stands at the right of the title: "Bars:", then a square of each colour and its range.
    RecordingCanvas canvas;
    draw_hole_chart(canvas, five_holes_played(), {0, 0, 574, 300});
    const auto rects = canvas.calls_of("rect");
    const auto texts = canvas.calls_of("text");
    struct Key {
        const char* square;
        const char* range;
    };
    for (const Key& key : {Key{"rect 269 2.4 276.2 9.6 0,255,0 filled", "text 281 0 0,0,0 [under +0.50]"},
                           Key{"rect 370 2.4 377.2 9.6 0,0,255 filled", "text 382 0 0,0,0 [+0.50 to +1.00]"},
                           Key{"rect 492 2.4 499.2 9.6 255,0,0 filled", "text 504 0 0,0,0 [over +1.00]"}}) {
        EXPECT_NE(std::find(rects.begin(), rects.end(), key.square), rects.end()) << key.square;
        EXPECT_NE(std::find(texts.begin(), texts.end(), key.range), texts.end()) << key.range;
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text 222 0 0,0,0 [Bars:]"), texts.end());

    // Too narrow for both: the key goes under the title and the plot starts a line lower.
    RecordingCanvas narrow;
    draw_hole_chart(narrow, five_holes_played(), {0, 0, 400, 300});
    const auto narrow_texts = narrow.calls_of("text");
    EXPECT_NE(std::find(narrow_texts.begin(), narrow_texts.end(), "text 0 15 0,0,0 [Bars:]"),
              narrow_texts.end());
}

TEST(HoleChart, AHolePlayedAtParOnAverageIsAMarkAcrossTheZeroLine) {
    // Hole 1 at exactly par, hole 2 a hair over it: bars no eye would find.
    HoleByHole figures = five_holes_played();
    HoleFigures& level = figures.holes[0];
    level.tally = HoleTally{};
    level.tally.add(PlayedHole{1, 1, 0, 2, 4, 4});
    level.tally.add(PlayedHole{1, 1, 0, 2, 4, 4});
    HoleFigures& hair = figures.holes[1];
    hair.tally = HoleTally{};
    hair.tally.add(PlayedHole{2, 1, 0, 2, 4, 4}, 99);
    hair.tally.add(PlayedHole{2, 1, 0, 2, 5, 4});
    total_nines(figures);
    rank_holes(figures);

    RecordingCanvas canvas;
    draw_hole_chart(canvas, figures, {0, 0, 574, 300});
    const auto calls = canvas.calls();
    const auto zero_line = std::find_if(
        calls.begin(), calls.end(), [](const std::string& call) { return call.ends_with("0,0,0 w1 solid"); });
    ASSERT_NE(zero_line, calls.end());
    // The zero line at y 202.5 as before; each mark 3 pixels high across its slot, in the colour of
    // its average, drawn over the zero line so that the line does not hide it.
    const std::vector<std::string> after(zero_line + 1, calls.end());
    for (const char* mark : {"rect 40 201 58 204 0,255,0 filled", "rect 70 201 88 204 0,255,0 filled"}) {
        EXPECT_NE(std::find(after.begin(), after.end(), mark), after.end()) << mark;
    }
    EXPECT_EQ(canvas.description().spoken_lines()[2], "Hole 1, par 4: average 4.00, level par");
}

TEST(HoleChart, ScaleLabelsThinOutInAShortChart) {
    // From -0.5 to +1.5 in a plot of 40 pixels: half strokes 10 pixels apart, closer than a line of
    // text (12), so only whole strokes are labelled.
    const std::vector<std::string> scale = {"-0.5", "0.0", "+0.5", "+1.0", "+1.5"};
    const auto labels_drawn = [&](double height) {
        RecordingCanvas canvas;
        draw_hole_chart(canvas, five_holes_played(), {0, 0, 574, height});
        std::vector<std::string> labels;
        for (const std::string& call : canvas.calls_of("text")) {
            const std::size_t open = call.find('[');
            const std::string text = call.substr(open + 1, call.size() - open - 2);
            if (std::find(scale.begin(), scale.end(), text) != scale.end()) {
                labels.push_back(text);
            }
        }
        return labels;
    };
    EXPECT_EQ(labels_drawn(94), (std::vector<std::string>{"0.0", "+1.0"}));
    EXPECT_EQ(labels_drawn(300), scale) << "every half stroke where there is room";
}

TEST(HoleChart, ThePictureHasTheTitleTheTableAndTheChart) {
    const HoleByHole figures = five_holes_played();
    RecordingCanvas canvas;
    draw_hole_by_hole_picture(canvas, figures, {1280, 1024});
    EXPECT_EQ(canvas.calls().front(), "clear");
    const auto& pieces = canvas.description().pieces();
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(std::get<std::string>(pieces[0]),
              "Hole by Hole: Pat Doe at Oak Valley from the White tees, all 4 rounds");
    const auto& table = std::get<DescribedTable>(pieces[1]);
    EXPECT_EQ(table.name, kHoleTableName);
    ASSERT_EQ(table.row_headers.size(), 21u);
    EXPECT_EQ(table.row_headers[0], "Hole 1");
    EXPECT_EQ(table.row_headers[20], "TOTAL");
    ASSERT_EQ(table.column_headers.size(), kHoleTableColumnCount);
    EXPECT_EQ(table.cells[0][kRankColumn].text, "1 (hardest)");
    EXPECT_EQ(table.cells[0][kRankColumn].meaning, "one of the three hardest holes");
    EXPECT_EQ(table.cells[3][kToParColumn].meaning, "");
    EXPECT_EQ(std::get<std::string>(pieces[2]), kHardestRowsInRed) << "what the red rows of the table mean";
    EXPECT_EQ(std::get<std::string>(pieces[3]), kHoleChartTitle);
    EXPECT_EQ(std::get<std::string>(pieces[4]), kHoleBarLegend);
    EXPECT_EQ(std::get<std::string>(pieces.back()), "Hardest: 1 (+1.50), 3 (+1.00), 2 (+0.50)");

    // The hardest holes' row is drawn in red, the others in black; the heads in blue.
    const auto texts = canvas.calls_of("text");
    const auto drawn = [&](const std::string& text, const std::string& colour) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& call) {
            return call.ends_with(" " + colour + " [" + text + "]");
        });
    };
    EXPECT_TRUE(drawn("1 (hardest)", "255,0,0"));
    EXPECT_TRUE(drawn("Fairways %", "0,0,255"));
    EXPECT_TRUE(drawn("TOTAL", "0,0,0"));
}

}  // namespace
}  // namespace hw
