// The chart and the whole picture of Where the Strokes Go on the history of strokes_fixture.hpp,
// pinned on a recording canvas (text 12 pixels high, 7 wide per character).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "insights/strokes_drawing.hpp"
#include "insights/strokes_table.hpp"
#include "strokes_fixture.hpp"
#include "ui/recording_canvas.hpp"

namespace hw {
namespace {

// Reads the history once and works it out for two periods. All rounds count three, enough for a
// best third of one round; the season of 2025 has only two, as June 5th has no year, and so has no
// best third. The tests choose between the two for exactly that difference.
class StrokesDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_strokes_fixture(data);
        const auto history = PlayerHistory::read(data.dir(), "Pat Doe");
        const TeeSetIndex tee_sets = TeeSetIndex::load(data.dir());
        all = strokes_go("Pat Doe", *history, tee_sets, Period::all(), test::kStrokesYear);
        season = strokes_go("Pat Doe", *history, tee_sets, Period::season(2025), test::kStrokesYear);
    }

    test::TempDataDir data;
    StrokesGo all;
    StrokesGo season;
};

struct Bar {
    double left;
    double right;
    std::string colour;
};

// The filled rectangles drawn, as their left and right edges and their colour.
std::vector<Bar> bars_of(const RecordingCanvas& canvas) {
    // Reads the recorded calls back into numbers. The edges are sorted because a bar left of the
    // zero line may be drawn from either end. The heights are read only to reach the colour and
    // are then dropped.
    std::vector<Bar> bars;
    for (const std::string& call : canvas.calls_of("rect")) {
        std::istringstream in(call);
        std::string word;
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        std::string colour;
        in >> word >> x1 >> y1 >> x2 >> y2 >> colour;
        bars.push_back({std::min(x1, x2), std::max(x1, x2), colour});
    }
    return bars;
}

// Edges such as 322 + 1.2 * 115 are not exact in floating point, so they are compared within a
// tiny tolerance, while the colour must match exactly.
bool has_bar(const std::vector<Bar>& bars, double left, double right, const std::string& colour) {
    return std::any_of(bars.begin(), bars.end(), [&](const Bar& bar) {
        return std::abs(bar.left - left) < 1e-9 && std::abs(bar.right - right) < 1e-9 && bar.colour == colour;
    });
}

TEST_F(StrokesDrawingTest, BarsRunFromTheZeroLineRightAbovePar) {
    // All rounds from -0.80 (putting) to +1.20 (after fairways missed), the best third down to -1.
    const StrokesChartScale scale = strokes_chart_scale(all);
    EXPECT_EQ(scale.low, -1);
    EXPECT_EQ(scale.high, 2);
    EXPECT_EQ(scale.step, 1);

    // The names take 147 pixels ("After fairways missed") and a line; the values 48 on each side:
    // the plot runs from x 207 to 552, 115 pixels a stroke, the zero line at 322.
    RecordingCanvas canvas;
    draw_strokes_chart(canvas, all, {0, 0, 600, 300});
    const std::vector<Bar> bars = bars_of(canvas);
    const std::string blue = "0,0,255";
    const std::string green = "0,128,0";
    // The three counted rounds have 45 holes. Missed fairways cost 2 + 1 = 3 strokes, 3 * 18 / 45
    // = 1.20, so the bar ends at 460. Bunkers cost 2, which gives 0.80, and putting gained 2,
    // which gives -0.80.
    EXPECT_TRUE(has_bar(bars, 322, 322 + 1.2 * 115, blue)) << "after fairways missed, all rounds";
    EXPECT_TRUE(has_bar(bars, 322, 322 + 0.8 * 115, blue)) << "from bunkers, all rounds";
    EXPECT_TRUE(has_bar(bars, 322 - 0.8 * 115, 322, blue)) << "putting, all rounds, left of the line";
    // The best third is the one round that gained a putt over 18 holes, -1.00, so its bar reaches
    // the left edge of the plot at 207.
    EXPECT_TRUE(has_bar(bars, 322 - 115, 322, green)) << "putting, best third";
    const auto lines = canvas.calls_of("line");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 322 33 322 282 0,0,0 w1 solid"), lines.end());
    const auto texts = canvas.calls_of("text");
    // Only the end of each call is compared, so the texts are checked here but not where they
    // stand.
    for (const char* label : {"[-1]", "[0]", "[+1]", "[+2]", "[+1.20]", "[-0.80]", "[Par 3 tee shots]"}) {
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& call) {
            return call.ends_with(label);
        })) << label;
    }

    const std::vector<std::string> said = canvas.description().spoken_lines();
    // The title and the legend come first, then one line for each part. After fairways hit, one
    // stroke gained at hole 4 and one lost at hole 8 cancel out to 0.00.
    ASSERT_EQ(said.size(), 2 + kStrokePartCount);
    EXPECT_EQ(said[0], "Strokes above par per 18 holes, by part");
    EXPECT_EQ(said[1], "All rounds (blue), best third (green)");
    EXPECT_EQ(said[3], "After fairways hit: all rounds 0.00, best third 0.00 strokes per 18");
    EXPECT_EQ(said[4], "After fairways missed: all rounds +1.20, best third 0.00 strokes per 18");
    EXPECT_EQ(said[6], "Putting: all rounds -0.80, best third -1.00 strokes per 18");
}

TEST_F(StrokesDrawingTest, WithoutABestThirdOnlyTheAllRoundsBarsAreDrawn) {
    RecordingCanvas canvas;
    draw_strokes_chart(canvas, season, {0, 0, 600, 300});
    const std::vector<Bar> bars = bars_of(canvas);
    // The legend's two squares are the first rectangles drawn, so the search starts after them.
    // Its green square stays even when there is no best third to show.
    EXPECT_TRUE(std::none_of(bars.begin() + 2, bars.end(), [](const Bar& bar) {
        return bar.colour == "0,128,0";
    })) << "only the legend's square is green";
    EXPECT_EQ(bars.size(), 2 + kStrokePartCount);
    // The same 3 strokes now fall on 36 holes instead of 45, so the figure is +1.50 and not +1.20.
    EXPECT_EQ(part_bars_description(season, StrokePart::FairwayMissed),
              "After fairways missed: all rounds +1.50 strokes per 18");
}

TEST_F(StrokesDrawingTest, ThePictureHasTheTitleTheTableTheLineAndTheChart) {
    RecordingCanvas canvas;
    draw_strokes_picture(canvas, all, {1280, 1024});
    const std::vector<std::string> said = canvas.description().spoken_lines();
    // A line that was not said gets the index said.size(), larger than that of any line found. The
    // last comparison therefore also proves that all four were said, since each must come before
    // the next.
    const auto at = [&](std::string_view line) {
        return std::find(said.begin(), said.end(), line) - said.begin();
    };
    const auto title = at("Where the Strokes Go: " + strokes_title(all));
    // Holes 1 and 5 of one round are the two holes meant: 3 strokes over 2 holes is +1.50 per
    // hole, beside +1.20 per 18 over everything played.
    const auto cell = at("After fairways missed, All rounds: +1.20, 2 holes, +1.50 per hole");
    const auto practise = at(practise_line(all));
    const auto chart = at(kStrokesChartTitle);
    EXPECT_LT(title, cell);
    EXPECT_LT(cell, practise);
    EXPECT_LT(practise, chart);
    EXPECT_LT(chart, static_cast<std::ptrdiff_t>(said.size()));
}

}  // namespace
}  // namespace hw
