// The per-round counts of the report, the line graphs and the ratings.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "analysis/round_statistics.hpp"
#include "datafiles/value_text.hpp"

namespace hw {
namespace {}  // namespace

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of the type. Inside the unnamed namespace it would not be found, and failures would fall back to
// the generic output. Hits are printed before the holes they are counted from, the reverse of the
// order in the expected values below.
void PrintTo(const RoundStatistics& s, std::ostream* out) {
    *out << "holes " << s.holes << " fairways " << s.fairways_hit << "/" << s.fairway_holes << " greens "
         << s.greens << " sand " << s.sand_saves << "/" << s.sand_holes << " putts " << s.putts << " strokes "
         << s.strokes << " par " << s.par;
}

namespace {

// Oak Valley White: par 3 on holes 3, 7, 11 and 16, so 14 fairway holes.
constexpr std::array<double, kHoles> kOakValleyPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};

TeeSetRecord tee_set(std::string course, std::string tees, std::array<double, kHoles> pars) {
    TeeSetRecord set;
    set.course = std::move(course);
    set.tees = std::move(tees);
    set.par = pars;
    set.yardage.fill(400);
    return set;
}

// Every hole played at par with two putts, fairway hit, no sand.
RoundRecord par_round(const std::array<double, kHoles>& pars) {
    RoundRecord round;
    round.player = "Pat Doe";
    round.course = "Oak Valley";
    round.tees = "White";
    for (int h = 1; h <= kHoles; ++h) {
        const double par = pars[static_cast<std::size_t>(h - 1)];
        round.holes[static_cast<std::size_t>(h - 1)] = {par == 3 ? 0 : 1, 0, "2", number_text(par)};
    }
    return round;
}

// Hole numbers start at 1 and both ends are included. Empty text, not "0", marks a hole as not
// played.
void leave_out(RoundRecord& round, int first, int last) {
    for (int h = first; h <= last; ++h) {
        round.holes[static_cast<std::size_t>(h - 1)] = {0, 0, "", ""};
    }
}

// A bogey with three putts: the green was still reached in regulation.
void three_putt_bogeys(RoundRecord& round, int first, int last) {
    // Strokes are stored as text, so they are read as a number, raised by one and written back. On
    // a par 4 this gives 5 strokes with 3 putts: the green was reached in 2, which is par minus 2.
    // The holes must already have strokes, so a nine is left out first and the bogeys go on the
    // other one.
    for (int h = first; h <= last; ++h) {
        HoleEntry& hole = round.holes[static_cast<std::size_t>(h - 1)];
        hole.putts = "3";
        hole.strokes = number_text(hole.strokes_value() + 1);
    }
}

TEST(RoundStatistics, CountsUnderTheReportRules) {
    const TeeSetRecord white = tee_set("Oak Valley", "White", kOakValleyPars);
    // The changes are plain function pointers, so the lambdas cannot capture anything. The
    // expected values run: holes, fairway holes, fairways hit, greens, sand holes, sand saves,
    // putts, strokes, par.
    struct Case {
        const char* name;
        void (*change)(RoundRecord&);
        RoundStatistics expected;
        const char* fairways_cut;
        const char* sand_cut;
    };
    const Case cases[] = {
        {"all pars", [](RoundRecord&) {}, {18, 14, 14, 18, 0, 0, 36, 72, 72}, "100", "0"},
        {"8 of 14 fairways",
         [](RoundRecord& r) {
             // None of these six is a par 3, so 14 - 6 = 8 fairways remain. 8 / 14 is 57.14
             // percent, cut to the four characters "57.1".
             for (int h : {1, 2, 4, 5, 6, 8}) {
                 r.holes[static_cast<std::size_t>(h - 1)].fairway = 0;
             }
         },
         {18, 14, 8, 18, 0, 0, 36, 72, 72},
         "57.1",
         "0"},
        {"7 of 14 fairways",
         [](RoundRecord& r) {
             for (int h : {1, 2, 4, 5, 6, 8, 9}) {
                 r.holes[static_cast<std::size_t>(h - 1)].fairway = 0;
             }
         },
         {18, 14, 7, 18, 0, 0, 36, 72, 72},
         "50",
         "0"},
        {"par 5 in 3 with 1 putt is no green in regulation",
         [](RoundRecord& r) {
             // Hole 4 is reached in 3 - 1 = 2 strokes, one sooner than par minus 2. The green
             // counts on an exact match, so being early does not count either.
             r.holes[3] = {1, 0, "1", "3"};
         },
         {18, 14, 14, 17, 0, 0, 35, 70, 72},
         "100",
         "0"},
        {"a chip-in for par is no green in regulation",
         [](RoundRecord& r) {
             r.holes[0] = {1, 0, "0", "4"};
         },
         {18, 14, 14, 17, 0, 0, 34, 72, 72},
         "100",
         "0"},
        {"sand saved at par, lost with a bogey",
         [](RoundRecord& r) {
             r.holes[0] = {1, 1, "2", "4"};
             r.holes[1] = {1, 1, "2", "5"};
             // A birdie out of the sand is a save as well, so two of three are saved. The
             // percentage is cut, not rounded: 66.6 and not 66.7.
             r.holes[2] = {0, 1, "1", "2"};
         },
         {18, 14, 14, 17, 3, 2, 35, 72, 72},
         "100",
         "66.6"},
        {"front nine of 44 strokes",
         [](RoundRecord& r) {
             // Eight bogeys on a par of 36 make 44 strokes, and 8 x 3 + 2 gives 26 putts. The par
             // covers the played nine, not the whole course.
             leave_out(r, 10, 18);
             three_putt_bogeys(r, 1, 8);
         },
         {9, 7, 7, 9, 0, 0, 26, 44, 36},
         "100",
         "0"},
        {"back nine, hole 10 empty as well: hole 1 decides",
         [](RoundRecord& r) {
             // With hole 1 empty the round counts as a back nine, even though hole 10 has no
             // entry. Hole 10 still counts among the 9 holes, the 7 fairway holes and the par of
             // 36, but adds no strokes: 36 - 4 = 32.
             leave_out(r, 1, 9);
             r.holes[9] = {0, 0, "", ""};
         },
         {9, 7, 6, 8, 0, 0, 16, 32, 36},
         "85.7",
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh for each case, so one change cannot leak into the next.
        RoundRecord round = par_round(kOakValleyPars);
        c.change(round);
        const RoundStatistics stats = round_statistics(round, white);
        EXPECT_EQ(stats, c.expected);
        EXPECT_EQ(cut(stats.fairways_percent(), 4), c.fairways_cut);
        EXPECT_EQ(cut(stats.sand_percent(), 4), c.sand_cut);
    }
}

TEST(RoundStatistics, ScalesNineHoleRoundsToEighteen) {
    RoundRecord round = par_round(kOakValleyPars);
    leave_out(round, 10, 18);
    three_putt_bogeys(round, 1, 8);  // 44 strokes, 26 putts
    const RoundStatistics stats = round_statistics(round, tee_set("Oak Valley", "White", kOakValleyPars));
    // Nine holes are doubled: 44 strokes become 88 and 26 putts become 52. The greens are a share
    // of the holes played, 9 of 9, and need no scaling.
    EXPECT_EQ(stats.score(), 88);
    EXPECT_EQ(stats.putts18(), 52);
    EXPECT_EQ(stats.greens_percent(), 100);
}

// With no fairway holes the percentage has to be 0 rather than the result of dividing by zero.
TEST(RoundStatistics, RoundWithOnlyParThreesHasNoFairwayPercentage) {
    std::array<double, kHoles> threes{};
    threes.fill(3);
    const RoundStatistics stats = round_statistics(par_round(threes), tee_set("Oak Valley", "White", threes));
    EXPECT_EQ(stats.fairway_holes, 0);
    EXPECT_EQ(stats.fairways_percent(), 0);
}

TEST(RoundStatistics, ParsComeFromTheLastMatchingTeeSetAndAMissingOneLeavesTheRoundOut) {
    std::array<double, kHoles> fives{};
    fives.fill(5);
    const TeeSetIndex index({tee_set("Oak Valley", "White", kOakValleyPars),
                             tee_set("Oak Valley", "Blue", fives), tee_set("Oak Valley", "White", fives)});
    RoundRecord round = par_round(kOakValleyPars);
    const auto stats = round_statistics(round, index);
    ASSERT_TRUE(stats.has_value());
    // 18 x 5 = 90 and 18 fairway holes point to the last White set; the first one would give 72
    // and 14.
    EXPECT_EQ(stats->par, 90);
    EXPECT_EQ(stats->fairway_holes, 18);

    round.tees = "white";  // text equality is exact
    EXPECT_FALSE(round_statistics(round, index).has_value());
    // The tees are put back so that the course name alone is what fails to match.
    round.tees = "White";
    round.course = "Pine Hills";
    EXPECT_FALSE(round_statistics(round, index).has_value());
}

TEST(RoundStatistics, WalksOnlyThePlayedHolesWithTheirPars) {
    RoundRecord round = par_round(kOakValleyPars);
    leave_out(round, 1, 9);
    const auto holes = played_holes(round, tee_set("Oak Valley", "White", kOakValleyPars));
    ASSERT_EQ(holes.size(), 9u);
    EXPECT_EQ(holes.front().number, 10);
    EXPECT_EQ(holes.back().number, 18);
    // The list is indexed by position among the played holes, while the number stays that of the
    // course: index 1 is hole 11.
    EXPECT_EQ(holes[1].par, 3);  // hole 11
    EXPECT_EQ(holes[1].strokes, 3);
    EXPECT_EQ(holes[1].putts, 2);
}

}  // namespace
}  // namespace hw
