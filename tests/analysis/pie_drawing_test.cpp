// The pie graphs' bars, strips and sectors, pinned on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/pie_drawing.hpp"
#include "ui/recording_canvas.hpp"

namespace hw {
namespace {

// Screen 1000 x 800, the window's outer size 900 x 700.
constexpr PieGeometry kPieGeometry{1000, 800, 900, 700};

TEST(PieDrawing, TwoPartPieAtNothingEverythingAndBetween) {
    struct Case {
        const char* name;
        // Empty means there was nothing to count, which is different from 0.0: zero draws a full
        // red disc and 100 % missed, while empty draws no pie and shows 0 % for both.
        std::optional<double> fraction;
        std::vector<std::string> calls;
    };
    // A full bar is 100 wide, so a quarter hit gives bars of 75 and 25, and a bar of no width is
    // left out. Angles start at 0.001 and use 22/7 for pi: 0.001 + 0.25 * 2 * 22 / 7 = 1.5724. At
    // 0.9998 that sum is 6.2855, beyond a true full turn of 6.2832, so a disc is drawn in place of
    // sectors.
    const Case cases[] = {
        {"no hit",
         0.0,
         {"rect 700 560 800 568 255,0,0 filled", "rect 700 560 800 568 0,0,0 outline",
          "text 700 568 0,0,0 [Missed 100 %]", "text 700 488 0,0,0 [HIT 0 %]",
          "disc 300 350 200 255,0,0 0,0,0"}},
        {"all hit",
         1.0,
         {"text 700 568 0,0,0 [Missed 0 %]", "rect 700 480 800 488 0,255,0 filled",
          "rect 700 480 800 488 0,0,0 outline", "text 700 488 0,0,0 [HIT 100 %]",
          "disc 300 350 200 0,255,0 0,0,0"}},
        {"a quarter hit",
         0.25,
         {"rect 700 560 775 568 255,0,0 filled", "rect 700 560 775 568 0,0,0 outline",
          "text 700 568 0,0,0 [Missed 75 %]", "rect 700 480 725 488 0,255,0 filled",
          "rect 700 480 725 488 0,0,0 outline", "text 700 488 0,0,0 [HIT 25 %]",
          "sector 300 350 200 0.0010 1.5724 0,255,0 0,0,0",
          "sector 300 350 200 1.5724 0.0010 255,0,0 0,0,0"}},
        {"so close to all that 22/7 passes a full turn",
         0.9998,
         {"rect 700 560 700.02 568 255,0,0 filled", "rect 700 560 700.02 568 0,0,0 outline",
          "text 700 568 0,0,0 [Missed 0.019 %]", "rect 700 480 799.98 488 0,255,0 filled",
          "rect 700 480 799.98 488 0,0,0 outline", "text 700 488 0,0,0 [HIT 99.98 %]",
          "disc 300 350 200 0,255,0 0,0,0"}},
        {"nothing to divide by",
         std::nullopt,
         {"text 700 568 0,0,0 [Missed 0 %]", "text 700 488 0,0,0 [HIT 0 %]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        // The labels end in a space because the number is appended to them directly.
        draw_two_part_pie(canvas, c.fraction, "HIT ", "Missed ", kPieGeometry);
        EXPECT_EQ(canvas.calls(), c.calls);
    }
}

TEST(PieDrawing, SixPartPieClosesAtTheThreshold) {
    // The order is eagles, birdies, pars, bogies, doubles, others. Angles start at 0.0001 and grow
    // by fraction * 2 * 22 / 7, so birdies end at 0.0001 + 0.05 * 6.2857 = 0.3144. Eagles are 0
    // and leave no sector.
    const SixFractions fractions = {0, 0.05, 0.40, 0.40, 0.142, 0.008};
    struct Case {
        // Once the running sum of the fractions passes this, the sector being drawn ends at the
        // starting angle and closes the pie.
        double threshold;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // 0.992 after the doubles passes 0.99: their sector closes the pie; nothing is left for the others.
        {0.99,
         {"sector 300 350 200 0.0001 0.3144 0,255,0 0,0,0", "sector 300 350 200 0.3144 2.8287 0,0,255 0,0,0",
          "sector 300 350 200 2.8287 5.3430 255,0,255 0,0,0",
          "sector 300 350 200 5.3430 0.0001 255,255,0 0,0,0"}},
        // 0.992 stays under 0.995: the doubles end where they end and the others close the pie.
        {0.995,
         {"sector 300 350 200 0.0001 0.3144 0,255,0 0,0,0", "sector 300 350 200 0.3144 2.8287 0,0,255 0,0,0",
          "sector 300 350 200 2.8287 5.3430 255,0,255 0,0,0",
          "sector 300 350 200 5.3430 6.2355 255,255,0 0,0,0",
          "sector 300 350 200 6.2355 0.0001 255,0,0 0,0,0"}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        draw_six_part_pie(canvas, fractions, 300, 350, 200, c.threshold);
        EXPECT_EQ(canvas.calls(), c.calls) << c.threshold;
    }

    RecordingCanvas all_pars;
    // A single part that holds everything is drawn as a disc, as a sector would start and end at
    // the same angle.
    draw_six_part_pie(all_pars, {0, 0, 1, 0, 0, 0}, 300, 350, 200, kOverallThreshold);
    EXPECT_EQ(all_pars.calls(), (std::vector<std::string>{"disc 300 350 200 0,0,255 0,0,0"}));
}

TEST(PieDrawing, OverallGraphStripLegendThenPie) {
    PieFigures figures;
    figures.overall = SixFractions{0, 0.25, 0.5, 0.25, 0, 0};
    RecordingCanvas canvas;
    ASSERT_TRUE(draw_pie_graph(canvas, PieGraph::Overall, figures, kPieGeometry, "Pie"));
    const auto& calls = canvas.calls();
    EXPECT_EQ(calls[0], "clear");
    // The strip is laid out on the window's outer size, 900 by 700, not on the screen: 0.05 * 900
    // = 45 and 0.0125 * 700 = 8.75.
    EXPECT_EQ(calls[1], "rect 45 8.75 135 26.25 0,255,255 filled");
    EXPECT_EQ(calls[2], "rect 45 8.75 135 26.25 0,255,255 outline");
    EXPECT_EQ(calls[3], "text 45 8.75 0,0,0 [Eagles]");
    // Each of the six strip entries takes three calls, a filled box, its outline and its text, so
    // after the clear at 0 the last text is at 1 + 5 * 3 + 2 = 18. Entries are 90 apart: 45 + 5 *
    // 90 = 495.
    EXPECT_EQ(calls[18], "text 495 8.75 0,0,0 [Others]");
    const auto texts = canvas.calls_of("text");
    // Skips the six texts of the strip and leaves out the title at the end, so just the legend
    // remains.
    const std::vector<std::string> legend(texts.begin() + 6, texts.end() - 1);
    EXPECT_EQ(legend, (std::vector<std::string>{
                          "text 700 408 0,0,0 [EAGLES 0 %]", "text 700 448 0,0,0 [BIRDIES 25 %]",
                          "text 700 488 0,0,0 [PARS 50 %]", "text 700 528 0,0,0 [BOGIES 25 %]",
                          "text 700 568 0,0,0 [DOUBLES 0 %]", "text 700 608 0,0,0 [OTHERS 0 %]"}));
    // The legend comes before the pie, the title after it; bogies pass 0.99 and close it.
    EXPECT_EQ(canvas.calls_of("sector"),
              (std::vector<std::string>{"sector 300 350 200 0.0001 1.5715 0,255,0 0,0,0",
                                        "sector 300 350 200 1.5715 4.7144 0,0,255 0,0,0",
                                        "sector 300 350 200 4.7144 0.0001 255,0,255 0,0,0"}));
    EXPECT_TRUE(calls[calls.size() - 2].starts_with("sector"));
    EXPECT_EQ(calls.back(), "text 700 80 0,0,0 [Pie]");

    // Without overall figures the function returns false before it touches the canvas, so not even
    // the clear is recorded.
    RecordingCanvas nothing;
    EXPECT_FALSE(draw_pie_graph(nothing, PieGraph::Overall, PieFigures{}, kPieGeometry, "Pie"));
    EXPECT_TRUE(nothing.calls().empty());
}

TEST(PieDrawing, PuttingDrawsItsLegendAfterThePie) {
    PieFigures figures;
    figures.putting = SixFractions{0.5, 0.5, 0, 0, 0, 0};
    RecordingCanvas canvas;
    draw_pie_graph(canvas, PieGraph::Putting, figures, kPieGeometry, "Pie");
    const auto& calls = canvas.calls();
    EXPECT_EQ(calls[3], "text 45 8.75 0,0,0 [Zero Putts]");
    // The strip ends at 18 as in the overall graph, so finding the first sector at 19 proves that
    // no legend was drawn in between. Half the pie ends at 0.0001 + 3.1429 = 3.1430.
    EXPECT_EQ(calls[19], "sector 300 350 200 0.0001 3.1430 0,255,255 0,0,0");
    EXPECT_EQ(calls[20], "sector 300 350 200 3.1430 0.0001 0,255,0 0,0,0");
    // The last call is the title, so the final legend line is the one before it.
    EXPECT_EQ(calls[calls.size() - 2], "text 700 608 0,0,0 [OTHERS 0 %]");
}

TEST(PieDrawing, ScoringByParLaysOutThreePies) {
    PieFigures figures;
    figures.by_par[0] = {{0, 0, 1, 0, 0, 0}, 3, true};
    // Two thirds pars and one third others: the pars end at 0.0001 + 2 / 3 * 6.2857 = 4.1906, and
    // the others close the pie. The third entry keeps its defaults and serves as the case without
    // holes.
    figures.by_par[1] = {{0, 0, 2.0 / 3, 0, 0, 1.0 / 3}, 4.0 + 2.0 / 3, true};
    RecordingCanvas canvas;
    draw_pie_graph(canvas, PieGraph::ByPar, figures, kPieGeometry, "Pie");
    EXPECT_EQ(canvas.calls_of("disc"), (std::vector<std::string>{"disc 112.5 116.67 70 0,0,255 0,0,0"}));
    EXPECT_EQ(canvas.calls_of("sector"),
              (std::vector<std::string>{"sector 327.27 233.33 80 0.0001 4.1906 0,0,255 0,0,0",
                                        "sector 327.27 233.33 80 4.1906 0.0001 255,0,0 0,0,0"}));
    const auto texts = canvas.calls_of("text");
    // Looks for a text anywhere in the recording, so these checks fix its place on the canvas but
    // not the order of drawing.
    const auto has = [&](const std::string& call) {
        return std::find(texts.begin(), texts.end(), call) != texts.end();
    };
    EXPECT_TRUE(has("text 1 220 0,0,0 [Par 3 Scoring Average:3]"));
    EXPECT_TRUE(has("text 25 248 0,0,0 [EAGLES 0 %]"));
    EXPECT_TRUE(has("text 25 448 0,0,0 [OTHERS 0 %]"));
    EXPECT_TRUE(has("text 250 340 0,0,0 [Par 4 Scoring Average:4.666]"));
    // Fractions are cut, not rounded: 66.666 shows as 66.66 where rounding would give 66.67, and
    // the average 4.6667 shows as 4.666. The others' third is shown with one decimal.
    EXPECT_TRUE(has("text 300 448 0,0,0 [PARS 66.66 %]"));
    EXPECT_TRUE(has("text 300 568 0,0,0 [OTHERS 33.3 %]"));
    // Par 5 has no holes: its texts show 0 and no pie is drawn.
    EXPECT_TRUE(has("text 500 220 0,0,0 [Par 5 Scoring Average:0]"));
    // Each pie is heard as its average line followed by its own six legends.
    const auto spoken = canvas.description().spoken_lines();
    // Two lines at the start, then seven for each par, so the averages stand at 2, 9 and 16 and
    // the pars of par 4 at 9 + 3 = 12.
    ASSERT_EQ(spoken.size(), 2u + 3 * 7);
    EXPECT_EQ(spoken[0], "Pie");
    EXPECT_EQ(spoken[2], "Par 3 Scoring Average:3");
    EXPECT_EQ(spoken[3], "EAGLES 0 %");
    EXPECT_EQ(spoken[9], "Par 4 Scoring Average:4.666");
    EXPECT_EQ(spoken[12], "PARS 66.66 %");
    EXPECT_EQ(spoken[16], "Par 5 Scoring Average:0");
    EXPECT_TRUE(has("text 550 248 0,0,0 [EAGLES 0 %]"));
}

TEST(PieDrawing, TwoPartGraphsCarryTheirLabels) {
    PieFigures figures;
    figures.fairways = 0.5;
    figures.greens = 0.5;
    figures.sand = 0.5;
    // In each inner pair the hit label comes first and the missed label second. The drawing writes
    // them the other way round, so the checks below compare text 0 with the second label.
    const std::pair<PieGraph, std::pair<const char*, const char*>> cases[] = {
        {PieGraph::Fairways, {"HIT 50 %", "Missed 50 %"}},
        {PieGraph::Greens, {"HIT 50 %", "Missed 50 %"}},
        {PieGraph::Sand, {"Saves 50 %", "Miss 50 %"}},
    };
    for (const auto& [graph, labels] : cases) {
        RecordingCanvas canvas;
        draw_pie_graph(canvas, graph, figures, kPieGeometry, "Pie");
        const auto texts = canvas.calls_of("text");
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0], std::string("text 700 568 0,0,0 [") + labels.second + "]");
        EXPECT_EQ(texts[1], std::string("text 700 488 0,0,0 [") + labels.first + "]");
    }
}

// A picture or a printed page of a graph says whose it is: every graph draws the window's caption
// last, above the graph options (0.1 of the screen's height down, from 0.7 of its width), moved left
// as far as a long name needs to stay inside the window.
TEST(PieDrawing, EveryGraphCarriesItsTitle) {
    PieFigures figures;
    figures.overall = SixFractions{0, 0.25, 0.5, 0.25, 0, 0};
    figures.putting = SixFractions{0.5, 0.5, 0, 0, 0, 0};
    figures.fairways = 0.5;
    const std::string long_title = "Overall Scoring Graph for Sam Green, Jr.";  // 40 characters, 280 wide
    // Greens, sand and the figures by par are left unset on purpose: unlike the overall graph,
    // these are still drawn, and must carry the title, when there is nothing to show.
    for (const PieGraph graph : {PieGraph::Overall, PieGraph::ByPar, PieGraph::Fairways, PieGraph::Greens,
                                 PieGraph::Sand, PieGraph::Putting}) {
        RecordingCanvas canvas;
        ASSERT_TRUE(draw_pie_graph(canvas, graph, figures, kPieGeometry, "Fairways Graph for Pat Doe"));
        EXPECT_EQ(canvas.calls().back(), "text 700 80 0,0,0 [Fairways Graph for Pat Doe]");
        // The title is drawn last but spoken first, so a listener hears whose graph it is before
        // the figures.
        EXPECT_EQ(canvas.description().spoken_lines().front(), "Fairways Graph for Pat Doe");
        RecordingCanvas long_name;
        ASSERT_TRUE(draw_pie_graph(long_name, graph, figures, kPieGeometry, long_title));
        // Forty characters at 7 each are 280 wide and would run from 700 to 980, past the window's
        // 900. The text is moved so that it ends at 0.99 * 900 = 891, which gives 891 - 280 = 611.
        // The shorter title ends at 700 + 26 * 7 = 882 and stays where it is.
        EXPECT_EQ(long_name.calls().back(), "text 611 80 0,0,0 [" + long_title + "]");
    }
}

}  // namespace
}  // namespace hw
