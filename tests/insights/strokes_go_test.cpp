// Where the Strokes Go on the small history of strokes_fixture.hpp, its figures worked out by hand:
// one hole of each part, a bunker on a par 4 with the fairway hit, a chip-in, a par 6, a nine, a
// tie in to par per hole between the best and the worst third, and a tee set gone.
#include <gtest/gtest.h>

#include "insights/strokes_go.hpp"
#include "insights/strokes_table.hpp"
#include "strokes_fixture.hpp"

namespace hw {
namespace {

using test::kStrokesYear;

// The rows fix the order in which green_part_of makes its choice. For pars 3 to 5 sand comes
// first, then par 3 takes the hole whatever its fairway mark, then that mark splits pars 4 and 5.
// What is left, such as par 2, par 6 or a par of 4.5, falls to Other.
TEST(StrokePartOfHole, TheFirstPartThatAppliesTakesTheStrokesToTheGreen) {
    struct Case {
        // A double, so that a par between two whole numbers can be tried: 4.5 must not be rounded
        // into the par 4 or par 5 parts.
        double par;
        int fairway;
        int sand;
        StrokePart part;
    };
    const Case cases[] = {
        {3, 0, 0, StrokePart::Par3},
        {3, 1, 0, StrokePart::Par3},  // a fairway mark on a par 3 means nothing
        {3, 0, 1, StrokePart::Bunker},
        {4, 1, 1, StrokePart::Bunker},  // the bunker wins over the fairway hit
        {5, 0, 1, StrokePart::Bunker},
        {4, 1, 0, StrokePart::FairwayHit},
        {5, 1, 0, StrokePart::FairwayHit},
        {4, 0, 0, StrokePart::FairwayMissed},
        {5, 0, 0, StrokePart::FairwayMissed},
        {6, 1, 1, StrokePart::Other},  // no bunker part beyond par 5
        {6, 0, 0, StrokePart::Other},
        {4.5, 1, 0, StrokePart::Other},
        {2, 0, 0, StrokePart::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(green_part_of(c.par, c.fairway, c.sand), c.part)
            << "par " << c.par << " fairway " << c.fairway << " sand " << c.sand;
    }
}

// The split counts two putts as par on the green and par less two as par for reaching it. The
// first hole has 6 strokes and 2 putts on a par 4, so 6 - 2 - (4 - 2) gives 2 to the green and 2 -
// 2 gives 0 for putting.
TEST(StrokePartOfHole, TheTwoPartsOfAHoleAddUpToItsToPar) {
    struct Case {
        PlayedHole hole;
        StrokePart green_part;
        double to_the_green;
        double putting;
    };
    // A hole's figures stand in the order number, fairway, sand, putts, strokes, par. With no
    // putts the chip-in has 0 - 2 = -2 for putting and 3 - 0 - 2 = 1 to the green, together its
    // one under par.
    const Case cases[] = {
        // The help page's example: a par 4 in 6 with 2 putts, fairway missed.
        {{1, 0, 0, 2, 6, 4}, StrokePart::FairwayMissed, 2, 0},
        {{2, 1, 1, 1, 5, 4}, StrokePart::Bunker, 2, -1},
        {{5, 0, 0, 0, 3, 4}, StrokePart::FairwayMissed, 1, -2},  // chipped in
        {{4, 1, 0, 3, 5, 5}, StrokePart::FairwayHit, -1, 1},
        {{18, 1, 0, 2, 7, 6}, StrokePart::Other, 1, 0},
        {{3, 0, 0, 1, 1, 3}, StrokePart::Par3, -1, -1},  // a hole in one
    };
    for (const Case& c : cases) {
        const HoleStrokes parted = hole_strokes(c.hole);
        EXPECT_EQ(parted.green_part, c.green_part) << "hole " << c.hole.number;
        EXPECT_EQ(parted.to_the_green, c.to_the_green) << "hole " << c.hole.number;
        EXPECT_EQ(parted.putting, c.putting) << "hole " << c.hole.number;
        EXPECT_EQ(parted.to_the_green + parted.putting, c.hole.strokes - c.hole.par);
    }
}

// Writes the history to a temporary folder for each test and reads it back, so the files have to
// be written before the history and the tee sets are loaded. If the history cannot be read, SetUp
// fails and the test body does not run, which is why figures() dereferences the optional without
// asking.
class StrokesGoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_strokes_fixture(data);
        history = PlayerHistory::read(data.dir(), "Pat Doe");
        ASSERT_TRUE(history);
        tee_sets = TeeSetIndex::load(data.dir());
    }

    StrokesGo figures(const Period& period) {
        return strokes_go("Pat Doe", *history, tee_sets, period, kStrokesYear);
    }

    test::TempDataDir data;
    std::optional<PlayerHistory> history;
    TeeSetIndex tee_sets;
};

// What one part of a group should show. An empty optional means that the group must give no figure
// at all, which is not the same as a figure of zero.
struct PartFigures {
    StrokePart part;
    int holes;
    std::optional<double> per_18;
    std::optional<double> per_hole;
};

// Checks only the parts that are listed; one left out of the list goes unchecked here. The ASSERT
// lines make sure both sides have a value, or both have none, before either is dereferenced. A
// failed ASSERT leaves this helper but not the test that called it.
void expect_parts(const StrokeGroup& group, std::initializer_list<PartFigures> expected) {
    for (const PartFigures& part : expected) {
        const std::string_view key = stroke_part_name(part.part).key;
        EXPECT_EQ(group.part(part.part).holes, part.holes) << group.name << " " << key;
        const auto per_18 = group.per_18(part.part);
        ASSERT_EQ(per_18.has_value(), part.per_18.has_value()) << group.name << " " << key;
        if (per_18) {
            EXPECT_NEAR(*per_18, *part.per_18, 1e-12) << group.name << " " << key;
        }
        const auto per_hole = group.per_hole(part.part);
        ASSERT_EQ(per_hole.has_value(), part.per_hole.has_value()) << group.name << " " << key;
        if (per_hole) {
            EXPECT_NEAR(*per_hole, *part.per_hole, 1e-12) << group.name << " " << key;
        }
    }
}

// A part without a figure counts as zero, so the sum can be formed for any group and compared with
// its to par per 18.
double sum_of_parts(const StrokeGroup& group) {
    double sum = 0;
    for (const StrokePartName& name : kStrokeParts) {
        sum += group.per_18(name.part).value_or(0);
    }
    return sum;
}

// A hole counts once in a part to the green and once more in putting: 10 + 30 + 2 + 1 + 2 makes
// 45, and putting has 45 of its own. The strokes are 1 + 0 + 3 + 2 - 2 + 1 = 5. Per 18 divides by
// the group's holes and per hole by the part's own, so the 3 strokes after missed fairways are 3 /
// 45 * 18 = 1.2 but 3 / 2 = 1.5.
TEST_F(StrokesGoTest, EveryStrokeAboveParGoesToOnePart) {
    const StrokesGo all_rounds = figures(Period::all());
    EXPECT_EQ(all_rounds.player, "Pat Doe");
    EXPECT_EQ(all_rounds.rounds_without_tee_set, 1) << "A1 at Cedar Ridge Gold";
    ASSERT_EQ(all_rounds.groups.size(), 3u);

    // 45 holes (18 + 9 + 18), 5 over par: 2 per 18.
    const StrokeGroup& all = all_rounds.all();
    EXPECT_EQ(all.name, "all");
    EXPECT_EQ(all.rounds, 3);
    EXPECT_EQ(all.holes, 45);
    EXPECT_EQ(all.to_par, 5);
    EXPECT_DOUBLE_EQ(*all.to_par_per_18(), 2);
    // Par 3s: 4 + 2 + 4 holes; fairway holes 13 + 7 + 13, one of them R1's bunker; the par 6 twice.
    expect_parts(all, {
                          {StrokePart::Par3, 10, 1.0 / 45 * 18, 0.1},
                          {StrokePart::FairwayHit, 30, 0, 0},
                          {StrokePart::FairwayMissed, 2, 3.0 / 45 * 18, 1.5},
                          {StrokePart::Bunker, 1, 2.0 / 45 * 18, 2},
                          {StrokePart::Putting, 45, -2.0 / 45 * 18, -2.0 / 45},
                          {StrokePart::Other, 2, 1.0 / 45 * 18, 0.5},
                      });
    // The parts add up because they share the divisor 45: 0.4 + 0 + 1.2 + 0.8 - 0.8 + 0.4 = 2. The
    // tolerance allows for rounding in the six divisions.
    EXPECT_NEAR(sum_of_parts(all), *all.to_par_per_18(), 1e-12);
}

// Three rounds make thirds of one round each. The order goes by strokes to par per hole and not by
// the total: 4 / 18 and 2 / 9 are both 0.22, so R1's larger total does not make it the worse
// round.
TEST_F(StrokesGoTest, TheThirdsOrderRoundsByToParPerHoleTiesInFileOrder) {
    const StrokesGo all_rounds = figures(Period::all());
    // R3 (-1 in 18) is the best; R1 (+4 in 18) and R2 (+2 in 9) play alike per hole, and R1 comes
    // first in the file, so R2 is the worst third.
    const StrokeGroup& best = *all_rounds.best();
    EXPECT_EQ(best.name, "best");
    EXPECT_EQ(best.rounds, 1);
    EXPECT_EQ(best.holes, 18);
    EXPECT_DOUBLE_EQ(*best.to_par_per_18(), -1);
    expect_parts(best, {
                           {StrokePart::Par3, 4, 0, 0},
                           {StrokePart::FairwayHit, 13, 0, 0},
                           {StrokePart::FairwayMissed, 0, 0, std::nullopt},
                           {StrokePart::Bunker, 0, 0, std::nullopt},
                           {StrokePart::Putting, 18, -1, -1.0 / 18},
                           {StrokePart::Other, 1, 0, 0},
                       });

    const StrokeGroup& worst = *all_rounds.worst();
    EXPECT_EQ(worst.name, "worst");
    EXPECT_EQ(worst.rounds, 1);
    EXPECT_EQ(worst.holes, 9) << "R2, the nine";
    EXPECT_DOUBLE_EQ(*worst.to_par_per_18(), 4);
    // In a nine, one stroke over par becomes 1 / 9 * 18 = 2 per 18. A part without holes still has
    // 0 per 18, because the group has holes to divide by, but it has no per hole figure. Missed
    // fairways and bunkers are not listed, so only the sum below covers them.
    expect_parts(worst, {
                            {StrokePart::Par3, 2, 0, 0},
                            {StrokePart::FairwayHit, 7, 2, 1.0 / 7},
                            {StrokePart::Putting, 9, 2, 1.0 / 9},
                            {StrokePart::Other, 0, 0, std::nullopt},
                        });
    for (const StrokeGroup* group : {&best, &worst}) {
        EXPECT_NEAR(sum_of_parts(*group), *group->to_par_per_18(), 1e-12) << group->name;
    }
}

TEST_F(StrokesGoTest, ToGainIsAllAgainstTheBestThirdAndThePrioritiesFollowIt) {
    const StrokesGo all_rounds = figures(Period::all());
    // The places follow the numeric values of StrokePart, which the loop uses as the index. Each
    // gain is the per 18 figure of all rounds less that of the best third: putting gives -0.8 -
    // (-1) = 0.2, and bunkers keep their whole 0.8 because the best third has none.
    const std::array<double, kStrokePartCount> gains = {0.4, 0, 1.2, 0.8, 0.2, 0.4};
    double total = 0;
    for (const StrokePartName& name : kStrokeParts) {
        ASSERT_TRUE(all_rounds.gain(name.part)) << name.key;
        EXPECT_NEAR(*all_rounds.gain(name.part), gains[static_cast<std::size_t>(name.part)], 1e-12)
            << name.key;
        total += *all_rounds.gain(name.part);
    }
    EXPECT_NEAR(total, 2 - -1, 1e-12) << "all's to par per 18 less best's";
    // Par 3 tee shots and other holes gain alike: part order. After fairways hit gains nothing and
    // is no priority.
    EXPECT_EQ(all_rounds.priorities,
              (std::vector<StrokePart>{StrokePart::FairwayMissed, StrokePart::Bunker, StrokePart::Par3,
                                       StrokePart::Other, StrokePart::Putting}));
    // Five parts have something to gain, but the line names only the first three, and gives the
    // unit with the first of them.
    EXPECT_EQ(
        practise_line(all_rounds),
        "Practise first: After fairways missed (1.20 strokes per 18), then From bunkers (0.80), then Par "
        "3 tee shots (0.40).");
}

// The period is applied to the rounds that have a tee set, and thirds appear only from three
// rounds on. The last 2 are therefore R2 and R3 with 9 + 18 = 27 holes, while the 2025 season has
// 18 + 18 = 36, the nine being left out. Asking for the last 20 gives 3 rounds, and the title
// names the number found.
TEST_F(StrokesGoTest, ThePeriodTakesTheRoundsWithATeeSet) {
    struct Case {
        Period period;
        int rounds;
        int holes;
        bool thirds;
        const char* title;
    };
    const Case cases[] = {
        {Period::all(), 3, 45, true,
         "Pat Doe, all 3 rounds; 1 round left out, its tee set no longer on file"},
        // The last two of the rounds with a tee set, A1 not among them whatever its place.
        {Period::last(2), 2, 27, false,
         "Pat Doe, the last 2 rounds; 1 round left out, its tee set no longer on file"},
        {Period::last(20), 3, 45, true,
         "Pat Doe, the last 3 rounds; 1 round left out, its tee set no longer on file"},
        // June 5th is in no season.
        {Period::season(2025), 2, 36, false,
         "Pat Doe, 2025 season, 2 rounds; 1 round left out, its tee set no longer on file"},
        // A1 is of 1997, but its tee set is gone.
        {Period::season(1997), 0, 0, false,
         "Pat Doe, no rounds in 1997; 1 round left out, its tee set no longer on file"},
    };
    for (const Case& c : cases) {
        const StrokesGo taken = figures(c.period);
        EXPECT_EQ(taken.period, c.period);
        EXPECT_EQ(taken.all().rounds, c.rounds) << c.period.text();
        EXPECT_EQ(taken.all().holes, c.holes) << c.period.text();
        EXPECT_EQ(taken.best() != nullptr, c.thirds) << c.period.text();
        EXPECT_EQ(taken.worst() != nullptr, c.thirds) << c.period.text();
        EXPECT_EQ(taken.rounds_without_tee_set, 1) << "counted over the whole history";
        EXPECT_EQ(strokes_title(taken), c.title);
        // With fewer than three rounds only the group of all rounds exists, so there is nothing to
        // measure a gain against. Each gain must then be empty and not zero, and the line asks for
        // more rounds.
        if (!c.thirds) {
            EXPECT_EQ(taken.groups.size(), 1u);
            EXPECT_TRUE(taken.priorities.empty());
            for (const StrokePartName& name : kStrokeParts) {
                EXPECT_FALSE(taken.gain(name.part)) << name.key;
            }
            EXPECT_EQ(practise_line(taken), "Play at least 3 rounds to compare with your best third.");
        }
    }
    // A period without rounds still has its group of all rounds, but with no holes to divide by
    // even the per 18 figures are empty.
    const StrokesGo none = figures(Period::season(1997));
    EXPECT_FALSE(none.all().to_par_per_18());
    EXPECT_FALSE(none.all().per_18(StrokePart::Putting));
    EXPECT_FALSE(none.all().per_hole(StrokePart::Putting));
}

// Three rounds are just enough for thirds. As they are alike, the best third has the same figures
// as all rounds, and this case must read differently from having too few rounds.
TEST_F(StrokesGoTest, RoundsThatPlayAlikeLeaveNothingToGain) {
    std::vector<RoundRecord> rounds;
    for (const char* date : {"5/3/2025", "5/4/2025", "5/5/2025"}) {
        rounds.push_back(test::long_acres_round(date));
    }
    test::write_rounds(data, "2", rounds);
    const auto jo = PlayerHistory::read(data.dir(), "Jo Li");
    ASSERT_TRUE(jo);
    const StrokesGo level = strokes_go("Jo Li", *jo, tee_sets, Period::all(), kStrokesYear);
    ASSERT_TRUE(level.best());
    EXPECT_TRUE(level.priorities.empty());
    // Comparing the optional itself with 0.0 fails for an empty gain as well as for one that is
    // not zero.
    EXPECT_EQ(level.gain(StrokePart::Putting), 0.0);
    EXPECT_EQ(practise_line(level), "Your rounds play like your best third in every part.");
}

TEST_F(StrokesGoTest, TheTableShowsTheGroupsSignedAndSaysThemInWords) {
    const StrokesTable table = strokes_table(figures(Period::all()));
    // One row for each part and a last one for to par.
    ASSERT_EQ(table.rows.size(), kStrokePartCount + 1);
    const auto texts = [&](std::size_t row) {
        std::vector<std::string> cells;
        for (const StrokesTableCell& cell : table.rows[row].cells) {
            cells.push_back(cell.text);
        }
        return cells;
    };
    EXPECT_EQ(table.rows[2].caption, "After fairways missed");
    EXPECT_EQ(texts(2), (std::vector<std::string>{"+1.20", "0.00", "0.00", "+1.20"}));
    // Putting, in the order all rounds, best third, worst third, to gain. Signs are written out on
    // both sides of par, and a zero has none.
    EXPECT_EQ(texts(4), (std::vector<std::string>{"-0.80", "-1.00", "+2.00", "+0.20"}));
    EXPECT_EQ(table.rows[6].caption, "To par");
    EXPECT_EQ(texts(6), (std::vector<std::string>{"+2.00", "-1.00", "+4.00", "+3.00"}));
    EXPECT_EQ(strokes_cell_name(table, 2, 0), "After fairways missed, All rounds: +1.20 strokes per 18");
    EXPECT_EQ(table.rows[2].cells[0].description, "2 holes, +1.50 per hole");
    // Without holes there is no per hole figure, so the description stops at the count.
    EXPECT_EQ(table.rows[3].cells[1].description, "0 holes") << "no bunker in the best third";
    EXPECT_EQ(table.rows[6].cells[2].description, "9 holes in 1 round");
    // Only the heading and the first row are compared. They fix the form: each field in quotes,
    // the signed figures too, and lines ending in CR LF.
    EXPECT_TRUE(strokes_table_csv(table).starts_with(
        "\"Part\",\"All rounds\",\"Best third\",\"Worst third\",\"To gain\"\r\n"
        "\"Par 3 tee shots\",\"+0.40\",\"0.00\",\"0.00\",\"+0.40\"\r\n"))
        << strokes_table_csv(table);
}

}  // namespace
}  // namespace hw
