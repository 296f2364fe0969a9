// The pie graphs' totals, their file and every figure and text the six graphs derive.
#include <gtest/gtest.h>

#include "analysis/pie_figures.hpp"
#include "analysis/pie_summary.hpp"
#include "analysis/round_statistics_fixture.hpp"
#include "datafiles/file_io.hpp"

namespace hw {
namespace {

using test::hole_of;
using test::TempDataDir;

TEST(PieClasses, StrokesAgainstParAndPutts) {
    struct Case {
        double strokes;
        double par;
        std::optional<std::size_t> category;
    };
    // The class follows strokes minus par: -2 gives 0, -1 gives 1, level gives 2, and +3 or more
    // ends in 5, so 7 on a par 4 and 12 on a par 5 share a class. Class 0 is exactly two under: 1
    // on a par 3 fits, but 1 on a par 4 is three under and gets no class, and neither does a
    // fractional count.
    const Case scoring[] = {
        {1, 3, 0}, {2, 4, 0},  {3, 4, 1},  {3, 5, 0},  {4, 4, 2},  {5, 4, 3},    {6, 4, 4},
        {7, 4, 5}, {12, 5, 5}, {1, 4, {}}, {2, 5, {}}, {0, 3, {}}, {4.5, 4, {}},
    };
    for (const Case& c : scoring) {
        EXPECT_EQ(score_category(c.strokes, c.par), c.category) << c.strokes << " on a par " << c.par;
    }
    // Five is the last class and takes every larger count here, so 9 putts land with 5. Negative
    // and fractional counts give no class instead of being rounded into one.
    const std::pair<double, std::optional<std::size_t>> putts[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 5}, {-1, {}}, {1.5, {}},
    };
    for (const auto& [count, expected] : putts) {
        EXPECT_EQ(putt_class(count), expected) << count;
    }
}

// Pat's two rounds: an 18 at Oak Valley full of odd holes, and a front nine at Pine Hills that
// opens with a par 6. Totals worked out by hand, hole by hole.
class PieReading : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::array<double, kHoles> pine_pars = {6, 4, 3, 4, 5, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
        test::write_players(data, {{"1", "Pat Doe"}, {"2", "Jo Li"}});
        test::write_tee_sets(data, {test::make_tee_set("Oak Valley", "White", test::kOakValleyPars),
                                    test::make_tee_set("Pine Hills", "Red", pine_pars)});

        // The overrides give fairway hit, sand, putts and strokes, in that order. A green counts
        // in regulation only when strokes minus putts is exactly par minus 2: hole 3 has 1 - 0 = 3
        // - 2, while hole 4 has 3 - 1 = 2 against 3 and misses by being early.
        RoundRecord oak = test::par_round(test::kOakValleyPars);
        hole_of(oak, 1) = {1, 0, "0", "1"};   // ace on a par 4: no class
        hole_of(oak, 2) = {1, 0, "2", "3"};   // birdie, no green in regulation
        hole_of(oak, 3) = {0, 0, "0", "1"};   // ace on a par 3: eagle and a green in regulation
        hole_of(oak, 4) = {1, 0, "1", "3"};   // eagle on a par 5, green reached too soon
        hole_of(oak, 5) = {0, 0, "0", "4"};   // chip-in par
        hole_of(oak, 6) = {1, 1, "3", "6"};   // double after sand
        hole_of(oak, 7) = {0, 1, "2", "3"};   // sand save
        hole_of(oak, 8) = {0, 0, "5", "8"};   // other, five putts
        hole_of(oak, 14) = {1, 0, "2", "5"};  // bogey

        RoundRecord pine = test::par_round(pine_pars, "Pat Doe", "6/1/97");
        pine.course = "Pine Hills";
        pine.tees = "Red";
        test::leave_out_holes(pine, 10, 18);
        hole_of(pine, 1) = {0, 1, "4", "7"};  // par 6: putts and sand only

        // Both of these must drop out even though they sit in the player's own file: one carries
        // another name, the other names tees that no tee set has. Without a tee set there are no
        // pars to classify against.
        RoundRecord renamed = test::par_round(test::kOakValleyPars, "Patricia Doe");
        RoundRecord lost = test::par_round(test::kOakValleyPars);
        lost.tees = "Gold";
        test::write_rounds(data, "1", {oak, renamed, pine, lost});
        test::write_rounds(data, "2", {renamed, lost});
    }

    TempDataDir data;
};

TEST_F(PieReading, ClassifiesTheHolesOfThePlayersOwnRounds) {
    const auto summary = pie_summary(data.dir(), "Pat Doe");
    ASSERT_TRUE(summary.has_value());
    // Rows: the classes for par 3, 4 and 5, fairways as hit and played pairs for par 4 and 5,
    // greens as such pairs for par 3, 4 and 5, putt classes followed by the sand fraction, then
    // strokes by par. The par 4 row adds up to 13 although 14 par 4s were played, because the ace
    // has no class. The par 6 appears only in the putts and in the sand fraction, where one save
    // in three gives 1/3.
    const std::vector<std::vector<double>> expected = {
        {1, 0, 5, 0, 0, 0},  {0, 1, 9, 1, 1, 1},           {1, 0, 5, 0, 0, 0}, {12, 14, 6, 6},
        {6, 6, 8, 14, 5, 6}, {3, 1, 20, 1, 1, 1, 1.0 / 3}, {16, 59, 28},
    };
    EXPECT_EQ(summary->lines(), expected);
    EXPECT_EQ(encode_pie_summary(*summary),
              "1,0,5,0,0,0\r\n0,1,9,1,1,1\r\n1,0,5,0,0,0\r\n12,14,6,6\r\n6,6,8,14,5,6\r\n"
              "3,1,20,1,1,1,0.333333333333333\r\n16,59,28\r\n");
}

TEST_F(PieReading, NothingWhenNoRoundCounts) {
    EXPECT_FALSE(pie_summary(data.dir(), "Jo Li").has_value());  // other names and a missing tee set
    EXPECT_FALSE(pie_summary(data.dir(), "Nobody Here").has_value());
    test::write_players(data, {{"1", "Pat Doe"}, {"2", "Jo Li"}, {"3", "Sam Ito"}});
    EXPECT_FALSE(pie_summary(data.dir(), "Sam Ito").has_value());  // no round file
    EXPECT_EQ(pie_no_rounds_message("Sam Ito"), "No rounds found for Sam Ito");
}

TEST_F(PieReading, TheFileKeepsTheNewestTotalsAndReadsBackAll37Values) {
    const auto summary = pie_summary(data.dir(), "Pat Doe");
    ASSERT_TRUE(summary.has_value());
    // Older contents are planted first, so the check below fails if the writer appends or leaves
    // the existing file alone.
    data.write("pie.tmp", "stale\r\n");
    ASSERT_TRUE(write_pie_file(data.dir(), *summary));
    EXPECT_EQ(data.read("pie.tmp"), encode_pie_summary(*summary));
    // The name with .new must not outlive a successful write.
    EXPECT_FALSE(data.exists("pie.tmp.new"));
    const auto back = read_pie_file(data.dir());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->lines().size(), 7u);
    EXPECT_EQ(back->putts, summary->putts);
    // The text form limits precision, so the value read back is not the 1.0 / 3 in memory;
    // comparing it with summary->sand_fraction would fail. The whole numbers do come back equal.
    EXPECT_EQ(back->sand_fraction, 0.333333333333333);  // as written: 15 digits
    EXPECT_EQ(back->strokes, summary->strokes);

    // The second row stops after three of its six values. The reader must reject the file as a
    // whole and not return the first row with the rest left at zero.
    data.write("pie.tmp", "1,0,5,0,0,0\r\n0,1,9\r\n");  // cut short
    EXPECT_FALSE(read_pie_file(data.dir()).has_value());
    EXPECT_TRUE(remove_file(data.path("pie.tmp")));
    EXPECT_FALSE(read_pie_file(data.dir()).has_value());
}

TEST_F(PieReading, FiguresAndLegendTexts) {
    const PieFigures figures = pie_figures(*pie_summary(data.dir(), "Pat Doe"));
    ASSERT_TRUE(figures.overall.has_value());
    // The three par rows add up to 25 classed holes: 2, 1, 19, 1, 1 and 1. Two of 25 is 8 %, 19 of
    // 25 is 76 %.
    EXPECT_EQ(six_legend_texts(kScoringLabels, *figures.overall),
              (std::array<std::string, 6>{"EAGLES 8 %", "BIRDIES 4 %", "PARS 76 %", "BOGIES 4 %",
                                          "DOUBLES 4 %", "OTHERS 4 %"}));
    EXPECT_EQ(par_average_text(3, figures.by_par[0].average), "Par 3 Scoring Average:2.666");
    // The divisor is the number of classed holes, 13, and the strokes are 59: 59 / 13 = 4.5384,
    // cut to 4.538.
    EXPECT_EQ(par_average_text(4, figures.by_par[1].average), "Par 4 Scoring Average:4.538");
    // The last legend entry has its own length limit for each par. One of 13 is 7.6923 %, which
    // four characters show as 7.69 and the default five as 7.692; the decimal point takes up one
    // of them.
    EXPECT_EQ(six_legend_texts(kScoringLabels, figures.by_par[1].fractions, others_characters_of_par(4))[5],
              "OTHERS 7.69 %");
    EXPECT_EQ(six_legend_texts(kScoringLabels, figures.by_par[1].fractions)[5], "OTHERS 7.692 %");
    const TwoPartTexts fairways = two_part_texts("HIT ", "Missed ", figures.fairways);
    // Fairways and greens pool their pairs over the pars: (12 + 6) / (14 + 6) is 90 %, and greens
    // give 19 / 26 = 73.07 %.
    EXPECT_EQ(fairways.success, "HIT 90 %");
    EXPECT_EQ(fairways.miss, "Missed 10 %");
    EXPECT_EQ(two_part_texts("HIT ", "Missed ", figures.greens).success, "HIT 73.07 %");
    EXPECT_EQ(two_part_texts("Saves ", "Miss ", figures.sand).success, "Saves 33.33 %");
    // Each part is cut on its own, so the two texts need not add up to 100: 33.33 and 66.66.
    EXPECT_EQ(two_part_texts("Saves ", "Miss ", figures.sand).miss, "Miss 66.66 %");
    ASSERT_TRUE(figures.putting.has_value());
    EXPECT_EQ(six_legend_texts(kPuttingLabels, *figures.putting)[2], "2 PUTTS 74.07 %");
}

TEST(PieFigures, PercentTextsCutAndNeverRound) {
    // Texts keep at most five characters, point included, and drop the rest: 2/3 becomes 66.66 and
    // not 66.67, and 1/36 has room for three decimals as 2.777. Exact values get no padding zeros.
    const std::pair<double, const char*> cases[] = {
        {2.0 / 7, "28.57"}, {1.0 / 8, "12.5"}, {1, "100"},          {1.0 / 3, "33.33"},
        {2.0 / 3, "66.66"}, {0, "0"},          {1.0 / 36, "2.777"},
    };
    for (const auto& [fraction, text] : cases) {
        EXPECT_EQ(percent_text(fraction), text) << fraction;
    }
    EXPECT_EQ(percent_text(1.0 / 3, 4), "33.3");
    EXPECT_EQ(par_average_text(5, 22.0 / 7), "Par 5 Scoring Average:3.142");
    EXPECT_EQ(others_characters_of_par(3), 5u);
    EXPECT_EQ(others_characters_of_par(4), 4u);
    EXPECT_EQ(others_characters_of_par(5), 4u);
}

TEST(PieFigures, EmptyDivisorsGiveNoFigure) {
    PieSummary summary;
    // A summary with no par 4 or par 5 holes leaves the fairway pairs and two of the par rows at
    // zero, so each of those divisions has a zero divisor.
    summary.categories[0] = {0, 0, 9, 0, 0, 0};  // only par 3s, all pars
    summary.greens = {9, 9, 0, 0, 0, 0};
    summary.putts = {0, 0, 9, 0, 0, 0};
    summary.strokes = {27, 0, 0};
    const PieFigures figures = pie_figures(summary);
    EXPECT_FALSE(figures.fairways.has_value());
    EXPECT_EQ(figures.greens, 1.0);
    EXPECT_TRUE(figures.by_par[0].has_holes);
    EXPECT_FALSE(figures.by_par[1].has_holes);
    EXPECT_EQ(par_average_text(4, figures.by_par[1].average), "Par 4 Scoring Average:0");
    // With no figure both parts read 0 %. The miss is not worked out as 100 minus the success,
    // which would claim that every fairway was missed.
    const TwoPartTexts texts = two_part_texts("HIT ", "Missed ", figures.fairways);
    EXPECT_EQ(texts.success, "HIT 0 %");
    EXPECT_EQ(texts.miss, "Missed 0 %");

    const PieFigures nothing = pie_figures(PieSummary{});
    EXPECT_FALSE(nothing.overall.has_value());
    EXPECT_FALSE(nothing.putting.has_value());
    // This wording belongs to totals with nothing to draw; pie_no_rounds_message covers a player
    // for whom no round could be read.
    EXPECT_EQ(norounds_message("Pat Doe"), "No rounds to graph for Pat Doe");
}

}  // namespace
}  // namespace hw
