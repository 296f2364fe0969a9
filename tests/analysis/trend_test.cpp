// The statistics the line graphs plot, one per round.
#include <gtest/gtest.h>

#include "analysis/round_statistics_fixture.hpp"
#include "analysis/trend.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// Checks round trends from plain counts up to data files. Hand-built statistics go straight to
// round_trend, then a temporary data folder is written and read back through read_trends with a
// progress callback, and last come the messages for too few rounds.
TEST(RoundTrend, ScalesToEighteenHolesAndKeepsEmptyDivisorsAtZero) {
    struct Case {
        const char* name;
        RoundStatistics stats;
        RoundTrend expected;
    };
    // In the nine-hole row the totals are scaled, 16 * 18 / 9 = 32 and 40 * 18 / 9 = 80, while
    // percentages are not: 1 of 2 stays 50. The par 3s row has no fairway to hit, so 0 is expected
    // where 0 / 0 would give NaN.
    const Case cases[] = {
        {"18 holes", {18, 14, 8, 10, 0, 0, 31, 81, 72}, {"d", 100.0 * 8 / 14, 100.0 * 10 / 18, 0, 31, 81}},
        {"nine of 40 strokes and 16 putts", {9, 7, 7, 9, 2, 1, 16, 40, 36}, {"d", 100, 100, 50, 32, 80}},
        {"par 3s only", {18, 0, 0, 18, 1, 1, 36, 54, 54}, {"d", 0, 100, 100, 36, 54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundTrend trend = round_trend("d", c.stats);
        EXPECT_EQ(trend, c.expected);
    }
    // Computed as 100 x hit / holes, to the last digit the command line prints.
    EXPECT_EQ(round_trend("d", {18, 14, 8, 10, 0, 0, 31, 81, 72}).fairways, 57.142857142857146);
}

TEST(RoundTrend, ReadsEveryRecordOfTheLastPlayerOfThatName) {
    TempDataDir data;
    test::write_players(data, {{"1", "Pat Doe"}, {"3", "Pat Doe"}});
    std::array<double, kHoles> fives{};
    // A decoy of the same course and tee name, written first; taking its pars of 5 would spoil the
    // percentages expected below.
    fives.fill(5);
    test::write_tee_sets(data, {test::make_tee_set("Oak Valley", "White", fives),
                                test::make_tee_set("Oak Valley", "White", test::kOakValleyPars)});
    RoundRecord first = test::par_round(test::kOakValleyPars, "Pat Doe", "5/3/97");
    RoundRecord renamed = test::par_round(test::kOakValleyPars, "Patricia Doe", "5/10/97");
    // One stroke more on hole 1 turns the par total of 72 into the 73 expected below.
    test::hole_of(renamed, 1) = {1, 1, "2", "5"};
    RoundRecord lost = test::par_round(test::kOakValleyPars, "Pat Doe", "5/17/97");
    // No tee set has this course, so the round yields neither a trend nor a callback: three
    // records give two trends.
    lost.course = "Gone Course";
    test::write_rounds(data, "1", {test::par_round(test::kOakValleyPars)});
    test::write_rounds(data, "3", {first, renamed, lost});

    std::vector<int> heard;
    const auto trends = read_trends(data.dir(), "Pat Doe", [&](int n) { heard.push_back(n); });
    ASSERT_EQ(trends.size(), 2u);
    EXPECT_EQ(trends[0], (RoundTrend{"5/3/97", 100, 100, 0, 36, 72}));
    // Pars from the last matching tee set; a name stored differently is still the player's round.
    EXPECT_EQ(trends[1].date, "5/10/97");
    EXPECT_EQ(trends[1].score, 73);
    EXPECT_EQ(trends[1].sand, 0);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    EXPECT_TRUE(read_trends(data.dir(), "Nobody Here").empty());
}

TEST(RoundTrend, MessagesForTooFewRounds) {
    EXPECT_EQ(trend_messages(0, "Sam Ito"),
              (std::vector<std::string>{
                  " 0 rounds for Sam Ito found",
                  "Insufficient rounds to graph for Sam Ito select another player from top menu"}));
    EXPECT_EQ(trend_messages(1, "Sam Ito"),
              (std::vector<std::string>{
                  "Insufficient rounds to graph for Sam Ito select another player from top menu"}));
    EXPECT_TRUE(trend_messages(2, "Sam Ito").empty());
}

}  // namespace
}  // namespace hw
