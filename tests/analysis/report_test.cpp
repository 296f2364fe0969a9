// The performance report's cells, colours and score scale, and the rounds it is made from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/report.hpp"
#include "analysis/round_statistics_fixture.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// An 18-hole round with this score and otherwise plain counts.
ReportRound round_scoring(double score, std::string date = "") {
    // The fields used here are holes, fairways possible, fairways hit, greens, sand holes, sand
    // saves, putts, strokes and par, in that order.
    RoundStatistics stats{18, 14, 7, 9, 0, 0, 36, score, 72};
    return {std::move(date), stats};
}

std::vector<ReportRound> rounds_scoring(const std::vector<double>& scores) {
    std::vector<ReportRound> rounds;
    for (std::size_t k = 0; k < scores.size(); ++k) {
        // The dates count from 1 and serve as names, so a cell's date tells which round a column
        // picked.
        rounds.push_back(round_scoring(scores[k], "round " + std::to_string(k + 1)));
    }
    return rounds;
}

TEST(PerformanceReport, BestAndWorstAreTheLaterOfEqualScores) {
    // Rounds 2 and 3 share the lowest score and the later one must win, so the comparison has to
    // accept equal scores as it moves forward.
    const PerformanceReport report = performance_report(rounds_scoring({85, 80, 80, 90}));
    EXPECT_EQ(report.cell(kDateRow, kFirst).text, "round 1");
    EXPECT_EQ(report.cell(kDateRow, kLast).text, "round 4");
    EXPECT_EQ(report.cell(kDateRow, kBest).text, "round 3");
    EXPECT_EQ(report.cell(kDateRow, kWorst).text, "round 4");
    // A single round's score is padded with a blank on each side, an average is not. The average
    // of 83.75 is cut to four characters, 83.7, and not rounded to 83.8.
    EXPECT_EQ(report.cell(kScoreRow, kBest).text, " 80 ");
    EXPECT_EQ(report.cell(kScoreRow, kAverage).text, "83.7");
    EXPECT_EQ(report.cell(kDateRow, kAverage).text, "n/a");
    EXPECT_EQ(report.scores, (std::vector<double>{85, 80, 80, 90}));

    // The same tie rule for the highest score, with the pair apart so that the last round cannot
    // win by position alone.
    const PerformanceReport worst_tie = performance_report(rounds_scoring({90, 80, 90, 85}));
    EXPECT_EQ(worst_tie.cell(kDateRow, kWorst).text, "round 3");
    EXPECT_EQ(worst_tie.cell(kDateRow, kBest).text, "round 2");
}

TEST(PerformanceReport, ScoreScaleDivisionsAndLabels) {
    struct Case {
        std::vector<double> scores;
        double lo;
        double hi;
        int divisions;
        std::vector<std::string> labels;
    };
    // In these cases a range of up to 10 strokes has 4 divisions, 10.5 and 25 have 8, and 30 has
    // 10. Equal scores get a range of 10 downwards from their value. The last case is given high
    // to low, so the ends must come from the smallest and largest score and not from the first and
    // last.
    const Case cases[] = {
        {{85, 80, 80, 90}, 80, 90, 4, {"80.00", "82.50", "85.00", "87.50", "90.00"}},
        {{84, 84, 84}, 74, 84, 4, {"74.00", "76.50", "79.00", "81.50", "84.00"}},
        {{75, 100},
         75,
         100,
         8,
         {"75.00", "78.13", "81.25", "84.38", "87.50", "90.63", "93.75", "96.88", "100.00"}},
        {{70, 100},
         70,
         100,
         10,
         {"70.00", "73.00", "76.00", "79.00", "82.00", "85.00", "88.00", "91.00", "94.00", "97.00",
          "100.00"}},
        {{80, 90.5},
         80,
         90.5,
         8,
         {"80.00", "81.31", "82.63", "83.94", "85.25", "86.56", "87.88", "89.19", "90.50"}},
        {{9, 5}, 5, 9, 4, {"05.00", "06.00", "07.00", "08.00", "09.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.scores));
        const ScoreScale scale = score_scale(c.scores);
        EXPECT_EQ(scale.lo, c.lo);
        EXPECT_EQ(scale.hi, c.hi);
        EXPECT_EQ(scale.divisions, c.divisions);
        EXPECT_EQ(scale.labels, c.labels);
        // There is one value more than divisions, since both ends are labelled. With 75 to 100 the
        // step is 25 / 8 = 3.125, and the second value, 78.125, reads 78.13.
        ASSERT_EQ(scale.values.size(), c.labels.size());
        EXPECT_EQ(scale.values.front(), c.lo);
        // The top may be reached by adding up steps, so it is compared with a tolerance for
        // floating point; the bottom is the lowest score itself and must be exact.
        EXPECT_DOUBLE_EQ(scale.values.back(), c.hi);
    }
}

TEST(PerformanceReport, ScoreLabelsRoundHalfAwayFromZero) {
    // The tie that matters is 82.125, which binary holds exactly: rounding half to even would give
    // 82.12. The whole part has at least two digits, so 7.5 reads 07.50, a carry may widen it as
    // in 100.00, and a minus sign stands before the padding.
    const std::pair<double, const char*> cases[] = {
        {72, "72.00"},      {82.125, "82.13"},
        {82.124, "82.12"},  {99.995, "100.00"},
        {0.005, "00.01"},   {7.5, "07.50"},
        {0, "00.00"},       {-2.345, "-02.35"},
        {101.25, "101.25"}, {84.4444444444444, "84.44"},
    };
    for (const auto& [value, label] : cases) {
        EXPECT_EQ(score_label(value), label) << value;
    }
}

TEST(PerformanceReport, OneRoundFillsTheRoundColumnsAndAverageOnly) {
    // Nine holes with 4 of 7 fairways, 5 of 9 greens, no save from one sand hole and 16 putts. The
    // 44 strokes are doubled to 88, so that a nine compares with full rounds.
    const RoundStatistics nine{9, 7, 4, 5, 1, 0, 16, 44, 36};
    const PerformanceReport report = performance_report({{"6/1/97", nine}});
    for (const ReportColumn column : {kFirst, kLast, kBest, kWorst}) {
        EXPECT_EQ(report.cell(kDateRow, column).text, "6/1/97");
        EXPECT_EQ(report.cell(kFairwaysRow, column).text, "57.1");
        EXPECT_EQ(report.cell(kGirRow, column).text, "55.5");
        EXPECT_EQ(report.cell(kSandRow, column).text, "0");
        EXPECT_EQ(report.cell(kPuttsRow, column).text, "1.77");
        EXPECT_EQ(report.cell(kScoreRow, column).text, " 88 ");
    }
    // The average of the putts keeps five characters where a single round keeps four: 16 / 9 gives
    // 1.777 here and 1.77 above.
    EXPECT_EQ(report.cell(kPuttsRow, kAverage).text, "1.777");
    EXPECT_EQ(report.cell(kScoreRow, kAverage).text, "88");
    for (const ReportColumn column : {kLast5, kLast10, kLast20}) {
        for (std::size_t row = 0; row < kReportRowCount; ++row) {
            // A column that lacks its rounds stays entirely at the default cell, with no n/a even
            // in the date row.
            EXPECT_EQ(report.cells[row][column], ReportCell{}) << row << " " << column;
        }
    }
    // A single round has no progression to scale, so the report carries no graph and callers have
    // to check before using it.
    EXPECT_FALSE(report.graph.has_value());
}

TEST(PerformanceReport, RecentFormColumnsFillFromFiveTenAndTwentyRounds) {
    // Each limit is tried just below and exactly on it: a column needs its full number of rounds
    // and is not filled from fewer.
    const std::pair<std::size_t, std::array<bool, 3>> cases[] = {
        {4, {false, false, false}}, {5, {true, false, false}}, {9, {true, false, false}},
        {10, {true, true, false}},  {19, {true, true, false}}, {20, {true, true, true}},
    };
    for (const auto& [n, filled] : cases) {
        const PerformanceReport report = performance_report(rounds_scoring(std::vector<double>(n, 80)));
        EXPECT_EQ(!report.cell(kScoreRow, kLast5).text.empty(), filled[0]) << n;
        EXPECT_EQ(!report.cell(kScoreRow, kLast10).text.empty(), filled[1]) << n;
        EXPECT_EQ(!report.cell(kScoreRow, kLast20).text.empty(), filled[2]) << n;
        EXPECT_EQ(report.cell(kDateRow, kLast5).text, filled[0] ? "n/a" : "") << n;
    }
}

TEST(PerformanceReport, ExactlyFiveRoundsMakeLastFiveEqualToTheAverageInCyan) {
    std::vector<ReportRound> rounds;
    for (int k = 0; k < 5; ++k) {
        // Greens, fairways, putts and scores differ from round to round, so an average over the
        // wrong rounds would not match by chance.
        rounds.push_back({"d", {18, 14, 3 + k, 5 + k, 2, k % 2, 30.0 + k, 80.0 + 3 * k, 72}});
    }
    const PerformanceReport report = performance_report(rounds);
    // The loop leaves out the date row, which has nothing to compare and stays black. The average
    // column is the yardstick and is never coloured against itself.
    for (std::size_t row = kFairwaysRow; row < kReportRowCount; ++row) {
        EXPECT_EQ(report.cells[row][kLast5].text, report.cells[row][kAverage].text) << row;
        EXPECT_EQ(report.cells[row][kLast5].colour, colors::kCyan) << row;
    }
    EXPECT_EQ(report.cell(kDateRow, kLast5).colour, colors::kBlack);
    EXPECT_EQ(report.cell(kScoreRow, kAverage).colour, colors::kBlack);
}

TEST(PerformanceReport, RecentFormIsBlueWhenBetterAndRedWhenWorse) {
    // Three early rounds, then five with more fairways, fewer greens, the same sand saves, more
    // putts and lower scores: every row of LAST 5 tells a different story.
    std::vector<ReportRound> rounds;
    for (const double score : {120.0, 120.0, 109.0}) {
        rounds.push_back({"early", {18, 14, 4, 10, 2, 1, 30, score, 72}});
    }
    for (const double score : {92.0, 92.0, 92.0, 92.0, 93.0}) {
        rounds.push_back({"late", {18, 14, 10, 6, 2, 1, 36, score, 72}});
    }
    const PerformanceReport report = performance_report(rounds);
    EXPECT_EQ(report.cell(kScoreRow, kLast5).text, "92.2");
    EXPECT_EQ(report.cell(kScoreRow, kAverage).text, "101.");
    // More is better for fairways, greens and sand saves, less is better for putts and score.
    // Greens are 6 of 18 lately against 60 of 144 overall, hence red; putts rise to 2 a hole
    // against 1.875, also red, although the number went up. The score average of 101.25 is cut to
    // the text 101. and must still be read as a number.
    const std::pair<ReportRow, Rgb> expected[] = {
        {kFairwaysRow, colors::kBlue}, {kGirRow, colors::kRed},    {kSandRow, colors::kCyan},
        {kPuttsRow, colors::kRed},     {kScoreRow, colors::kBlue},
    };
    for (const auto& [row, colour] : expected) {
        EXPECT_EQ(report.cell(row, kLast5).colour, colour) << kReportRows[row];
    }
    // LAST 10 and LAST 20 stay empty and black with eight rounds.
    EXPECT_EQ(report.cell(kScoreRow, kLast10), ReportCell{});
}

TEST(PerformanceReport, ColoursCompareTheCutTextsAsNumbers) {
    // Averages that differ only past the cut compare equal.
    std::vector<ReportRound> rounds;
    // The last five average 80.046 and all six 80.04. Uncut, the recent form would be worse and
    // red; both texts say 80.0, so the reader sees equal figures in the colour for equal.
    for (const double score : {80.01, 80.02, 80.03, 80.04, 80.05, 80.09}) {
        rounds.push_back(round_scoring(score));
    }
    const PerformanceReport report = performance_report(rounds);
    EXPECT_EQ(report.cell(kScoreRow, kLast5).text, "80.0");
    EXPECT_EQ(report.cell(kScoreRow, kAverage).text, "80.0");
    EXPECT_EQ(report.cell(kScoreRow, kLast5).colour, colors::kCyan);
}

TEST(PerformanceReport, ReadsEveryRoundOfTheFirstPlayerOfThatNameAndLeavesOutRoundsWithoutTees) {
    TempDataDir data;
    // Two players share a name and the first entry wins, so the round stored under number 3 must
    // not show up in the result.
    test::write_players(data, {{"1", "Pat Doe"}, {"2", "Jo Li"}, {"3", "Pat Doe"}});
    test::write_tee_sets(data, {test::make_tee_set("Oak Valley", "White", test::kOakValleyPars)});
    std::vector<RoundRecord> rounds;
    // Sixty rounds are far more than any column of the report uses, which shows that reading does
    // not stop at the latest twenty.
    for (int k = 1; k <= 60; ++k) {
        rounds.push_back(test::par_round(test::kOakValleyPars, "Pat Doe", "day " + std::to_string(k)));
    }
    rounds[1].tees = "Gold";  // no such tee set
    test::write_rounds(data, "1", rounds);
    test::write_rounds(data, "3", {test::par_round(test::kOakValleyPars)});

    std::vector<int> heard;
    // The callback hears the running number of every record, the skipped one included: 60 calls
    // for 59 rounds kept. A progress display fed from it can therefore reach the full count.
    const auto read = read_report_rounds(data.dir(), "Pat Doe", [&](int k) { heard.push_back(k); });
    ASSERT_EQ(read.size(), 59u);
    // Order is that of the file, and the gap closes up: day 3 follows day 1 directly. The first
    // and last columns of the report depend on this order.
    EXPECT_EQ(read[0].date, "day 1");
    EXPECT_EQ(read[1].date, "day 3");
    EXPECT_EQ(read.back().date, "day 60");
    EXPECT_EQ(read.back().stats.score(), 72);
    ASSERT_EQ(heard.size(), 60u);
    EXPECT_EQ(heard.back(), 60);

    EXPECT_TRUE(read_report_rounds(data.dir(), "Jo Li").empty());  // no round file
    // An unknown name and a player without a round file give the same empty result, so a caller
    // cannot tell them apart from it.
    EXPECT_TRUE(read_report_rounds(data.dir(), "Nobody Here").empty());
    EXPECT_EQ(no_rounds_message("Jo Li"), "No rounds for Jo Li found");
}

}  // namespace
}  // namespace hw
