// Seasons and Courses on the small history of seasons_fixture.hpp, its figures worked out by hand
// below: two seasons and an undated round, nines, two-digit years on each side of the century
// rule, a course with two tee sets of different pars, the archive and a tee set gone.
#include <gtest/gtest.h>

#include "insights/seasons_and_courses.hpp"
#include "seasons_fixture.hpp"

namespace hw {
namespace {

using test::kSeasonsYear;

class SeasonsAndCoursesTest : public ::testing::Test {
  protected:
    void SetUp() override { test::write_seasons_fixture(data); }

    SeasonsAndCourses figures(GroupBy by) {
        SeasonsAndCoursesResult result = seasons_and_courses(data.dir(), "Pat Doe", by, kSeasonsYear);
        EXPECT_TRUE(result.figures) << result.message;
        return result.figures.value_or(SeasonsAndCourses{});
    }

    test::TempDataDir data;
};

std::vector<std::string> names(const SeasonsAndCourses& figures) {
    std::vector<std::string> result;
    for (const RoundGroup& group : figures.groups) {
        result.push_back(group.name);
    }
    return result;
}

const GroupFigure& figure(std::string_view key) {
    const GroupFigure& found = group_figure(key);
    EXPECT_EQ(found.key, key);
    return found;
}

TEST_F(SeasonsAndCoursesTest, SeasonsOldestFirstThenUndatedThenAll) {
    const SeasonsAndCourses seasons = figures(GroupBy::Season);
    EXPECT_EQ(seasons.player, "Pat Doe");
    EXPECT_EQ(seasons.by, GroupBy::Season);
    // 97 is 1997 (2097 is after 2026), 05 is 2005, 26 is 2026; June 5th and 31/02/25 are undated.
    EXPECT_EQ(names(seasons), (std::vector<std::string>{"1997", "2005", "2026", "undated", "all"}));
    EXPECT_EQ(seasons.groups[0].season, 1997);
    EXPECT_EQ(seasons.groups[3].season, std::nullopt);
    EXPECT_EQ(seasons.rounds_without_tee_set, 1) << "A2 at Cedar Ridge Gold";

    // 1997, from the archive: A1 (White, par 72, 73 strokes with a double and a birdie) and A3
    // (Blue, par 73, all par). 36 holes, 146 strokes, 71 putts, par 145; 29 fairway holes all hit;
    // 35 greens; one missed green, not saved.
    const RoundGroup& y1997 = seasons.groups[0];
    EXPECT_EQ(y1997.rounds, 2);
    EXPECT_EQ(y1997.rounds_18, 2);
    EXPECT_EQ(y1997.rounds_9, 0);
    EXPECT_EQ(y1997.holes(), 36);
    EXPECT_EQ(y1997.tally.par, 145) << "each round with its own tee set's pars";
    EXPECT_EQ(y1997.tally.fairway_holes, 29) << "hole 3 is a fairway hole at the Blue tees only";
    EXPECT_EQ(y1997.tally.fairways_pct(), 100.0);
    EXPECT_DOUBLE_EQ(*y1997.tally.gir_pct(), 3500.0 / 36);
    EXPECT_EQ(y1997.tally.up_and_down_pct(), 0.0);
    EXPECT_EQ(y1997.tally.sand_save_pct(), std::nullopt);
    EXPECT_EQ(y1997.tally.strokes_per(18), 73.0);
    EXPECT_EQ(y1997.tally.to_par_per(18), 0.5);
    EXPECT_EQ(y1997.tally.doubles_or_worse_per(18), 0.5);
    EXPECT_EQ(y1997.tally.birdies_or_better_per(18), 0.5);
    EXPECT_EQ(y1997.tally.putts_per(18), 35.5);
    EXPECT_EQ(y1997.best_18, 73);
    EXPECT_EQ(y1997.best_18_date, "5/3/97") << "A1 and A3 both 73: the first in file order";

    // 2005: R1 (a front nine, 35 strokes, 17 putts, a birdie) and R2 (Pine Hills, 73 strokes, 36
    // putts, a three-putt bogey, a bunker saved by an up and down). 27 holes, 108 strokes, 53
    // putts, par 108; 25 fairway holes, 24 hit; 26 greens.
    const RoundGroup& y2005 = seasons.groups[1];
    EXPECT_EQ(y2005.rounds, 2);
    EXPECT_EQ(y2005.rounds_18, 1);
    EXPECT_EQ(y2005.rounds_9, 1);
    EXPECT_EQ(y2005.holes(), 27);
    EXPECT_EQ(y2005.tally.strokes_per(18), 72.0);
    EXPECT_EQ(y2005.tally.to_par_per(18), 0.0);
    EXPECT_DOUBLE_EQ(*y2005.tally.putts_per(18), 53.0 / 27 * 18);
    EXPECT_DOUBLE_EQ(*y2005.tally.putts_per(1), 53.0 / 27);
    EXPECT_EQ(y2005.tally.fairways_pct(), 96.0);
    EXPECT_EQ(y2005.tally.up_and_down_pct(), 100.0);
    EXPECT_EQ(y2005.tally.sand_save_pct(), 100.0);
    EXPECT_DOUBLE_EQ(*y2005.tally.three_putts_per(18), 18.0 / 27);
    EXPECT_DOUBLE_EQ(*y2005.tally.birdies_or_better_per(18), 18.0 / 27);
    EXPECT_EQ(y2005.best_18, 73) << "the nine is no 18-hole round, however few its strokes";
    EXPECT_EQ(y2005.best_18_date, "7/4/2005");

    // Undated: R3 (18 holes, 72) and R4 (a back nine, 36).
    const RoundGroup& undated = seasons.groups[3];
    EXPECT_EQ(undated.rounds, 2);
    EXPECT_EQ(undated.rounds_9, 1);
    EXPECT_EQ(undated.holes(), 27);
    EXPECT_EQ(undated.best_18_date, "June 5th");

    // All: every round but A2. 108 holes, 434 strokes, 214 putts, par 433.
    const RoundGroup& all = seasons.groups[4];
    EXPECT_EQ(all.rounds, 7);
    EXPECT_EQ(all.rounds_18, 5);
    EXPECT_EQ(all.rounds_9, 2);
    EXPECT_EQ(all.holes(), 108);
    EXPECT_EQ(all.tally.strokes, 434);
    EXPECT_EQ(all.tally.putts, 214);
    EXPECT_DOUBLE_EQ(*all.tally.to_par_per(18), 1.0 / 6);
    EXPECT_EQ(all.best_18, 72);
    EXPECT_EQ(all.best_18_date, "June 5th") << "R3 before R5, both 72";
}

TEST_F(SeasonsAndCoursesTest, CoursesByRoundsThenAll) {
    const SeasonsAndCourses courses = figures(GroupBy::Course);
    EXPECT_EQ(courses.by, GroupBy::Course);
    // Cedar Ridge has only the round whose tee set is gone: no column.
    EXPECT_EQ(names(courses), (std::vector<std::string>{"Oak Valley", "Pine Hills", "all"}));
    EXPECT_EQ(courses.rounds_without_tee_set, 1);

    // Oak Valley: A1, A3 (Blue), R1 (front nine), R3, R4 (back nine): 72 holes, 289 strokes
    // against par 289 with A3 at its own par 73.
    const RoundGroup& oak_valley = courses.groups[0];
    EXPECT_EQ(oak_valley.season, std::nullopt);
    EXPECT_EQ(oak_valley.rounds, 5);
    EXPECT_EQ(oak_valley.rounds_18, 3);
    EXPECT_EQ(oak_valley.rounds_9, 2);
    EXPECT_EQ(oak_valley.holes(), 72);
    EXPECT_EQ(oak_valley.tally.par, 289);
    EXPECT_EQ(oak_valley.tally.to_par_per(18), 0.0);
    EXPECT_EQ(oak_valley.tally.strokes_per(18), 72.25);
    EXPECT_EQ(oak_valley.tally.fairways_pct(), 100.0) << "57 fairway holes, all hit";
    EXPECT_DOUBLE_EQ(*oak_valley.tally.gir_pct(), 7100.0 / 72);
    EXPECT_EQ(oak_valley.best_18, 72);
    EXPECT_EQ(oak_valley.best_18_date, "June 5th");

    const RoundGroup& pine_hills = courses.groups[1];
    EXPECT_EQ(pine_hills.rounds, 2);
    EXPECT_EQ(pine_hills.holes(), 36);
    EXPECT_EQ(pine_hills.tally.strokes_per(18), 72.5);
    EXPECT_EQ(pine_hills.best_18_date, "12/16/26");

    // The whole is the same however the rounds are grouped.
    EXPECT_EQ(courses.groups.back().tally, figures(GroupBy::Season).groups.back().tally);
}

TEST(SeasonsAndCourses, CoursesWithAsManyRoundsGoInByteOrder) {
    test::TempDataDir data;
    test::write_players(data, {{"1", "Pat Doe"}});
    test::write_tee_sets(data, {test::make_tee_set("Pine Hills", "Red", test::kPineHillsPars),
                                test::make_tee_set("apple Creek", "Red", test::kPineHillsPars),
                                test::make_tee_set("Birch Run", "Red", test::kPineHillsPars)});
    std::vector<RoundRecord> rounds;
    for (const char* course : {"apple Creek", "Pine Hills", "Birch Run", "apple Creek", "Pine Hills"}) {
        rounds.push_back(test::round_at(course, "Red", test::kPineHillsPars, "5/3/97"));
    }
    test::write_rounds(data, "1", rounds);
    const auto result = seasons_and_courses(data.dir(), "Pat Doe", GroupBy::Course, kSeasonsYear);
    ASSERT_TRUE(result.figures);
    // Two rounds each at Pine Hills and apple Creek: capitals come before small letters in bytes.
    EXPECT_EQ(names(*result.figures),
              (std::vector<std::string>{"Pine Hills", "apple Creek", "Birch Run", "all"}));
}

TEST(SeasonsAndCourses, APlayerWithoutRoundsHasNoFigures) {
    test::TempDataDir data;
    test::write_players(data, {{"1", "Pat Doe"}});
    for (const char* name : {"Pat Doe", "Nobody Here"}) {
        const auto result = seasons_and_courses(data.dir(), name, GroupBy::Season, kSeasonsYear);
        EXPECT_FALSE(result.figures);
        EXPECT_EQ(result.message, no_rounds_message(name));
    }
}

TEST_F(SeasonsAndCoursesTest, EachSeasonIsMarkedAgainstTheOneBefore) {
    const SeasonsAndCourses seasons = figures(GroupBy::Season);
    EXPECT_EQ(season_before(seasons, 0), nullptr) << "the first season has none before it";
    EXPECT_EQ(season_before(seasons, 1), &seasons.groups[0]);
    EXPECT_EQ(season_before(seasons, 2), &seasons.groups[1]);
    EXPECT_EQ(season_before(seasons, 3), nullptr) << "undated";
    EXPECT_EQ(season_before(seasons, 4), nullptr) << "all";
    EXPECT_EQ(season_before(figures(GroupBy::Course), 1), nullptr) << "courses are not marked";

    struct Case {
        std::string_view key;
        Mark mark_2005;  // against 1997
        Mark mark_2026;  // against 2005
    };
    // 2026 is R5 alone: Pine Hills all par, 72 strokes, 36 putts, 18 fairways of 18, 18 greens.
    const Case cases[] = {
        {"rounds", Mark::None, Mark::None},
        {"holes", Mark::None, Mark::None},
        {"fairways_pct", Mark::Worse, Mark::Better},              // 96.0 after 100.0; 100.0
        {"gir_pct", Mark::Worse, Mark::Better},                   // 96.3 after 97.2; 100.0
        {"up_and_down_pct", Mark::Better, Mark::None},            // 100.0 after 0.0; no green missed
        {"sand_save_pct", Mark::None, Mark::None},                // no bunker in 1997 nor 2026
        {"putts_per_hole", Mark::Better, Mark::Worse},            // 1.96 after 1.97; 2.00
        {"putts_per_18", Mark::Better, Mark::Worse},              // 35.33 after 35.50; 36.00
        {"strokes_per_18", Mark::Better, Mark::Same},             // 72.00 after 73.00; 72.00
        {"to_par_per_18", Mark::Better, Mark::Same},              // 0.00 after +0.50; 0.00
        {"three_putts_per_18", Mark::Worse, Mark::Better},        // 0.67 after 0.00; 0.00
        {"birdies_or_better_per_18", Mark::Better, Mark::Worse},  // 0.67 after 0.50; 0.00
        {"doubles_or_worse_per_18", Mark::Better, Mark::Same},    // 0.00 after 0.50; 0.00
        {"best_18", Mark::Same, Mark::Better},                    // 73 and 73; 72
    };
    for (const Case& c : cases) {
        const GroupFigure& f = figure(c.key);
        EXPECT_EQ(season_mark(f, seasons.groups[1], seasons.groups[0]), c.mark_2005) << c.key;
        EXPECT_EQ(season_mark(f, seasons.groups[2], seasons.groups[1]), c.mark_2026) << c.key;
    }
}

TEST(SeasonsAndCourses, FiguresAreShownAndComparedAsGolfersReadThem) {
    RoundGroup before;
    RoundGroup after;
    // 31.204 and 31.196 putts per 18 both read 31.20: the same, not better.
    before.tally.holes = after.tally.holes = 1000;
    before.tally.putts = 1733.5555;
    after.tally.putts = 1733.1111;
    EXPECT_EQ(figure_text(figure("putts_per_18"), before.tally.putts_per(18)), "31.20");
    EXPECT_EQ(figure_text(figure("putts_per_18"), after.tally.putts_per(18)), "31.20");
    EXPECT_EQ(season_mark(figure("putts_per_18"), after, before), Mark::Same);
    // 31.19 after 31.21, a hundredth and a bit apart: read as shown, and better.
    before.tally.putts = 1733.6667;
    after.tally.putts = 1732.9999;
    EXPECT_EQ(figure_text(figure("putts_per_18"), after.tally.putts_per(18)), "31.19");
    EXPECT_EQ(season_mark(figure("putts_per_18"), after, before), Mark::Better);
    EXPECT_EQ(season_mark(figure("putts_per_18"), before, after), Mark::Worse);
    after.tally.putts = 1700;
    EXPECT_EQ(season_mark(figure("putts_per_18"), after, before), Mark::Better);

    struct Case {
        std::string_view key;
        std::optional<double> value;
        std::string_view text;
    };
    const Case cases[] = {
        {"rounds", 12, "12"},
        {"gir_pct", 2500.0 / 36, "69.4"},
        {"fairways_pct", 50, "50.0"},
        {"putts_per_18", 31.2, "31.20"},
        {"to_par_per_18", 5.2, "+5.20"},
        {"to_par_per_18", -0.333, "-0.33"},
        {"to_par_per_18", 0, "0.00"},
        {"best_18", 81, "81"},
        {"sand_save_pct", std::nullopt, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(figure_text(figure(c.key), c.value), c.text) << c.key;
    }
    EXPECT_EQ(mark_text(Mark::Better), "better");
    EXPECT_EQ(mark_text(Mark::Same), "the same");
}

// By course each round counts under its own course, also when rounds whose tee set is gone lie
// between rounds of two courses: Oak Valley's Forward tees were deleted from courses.txt by hand.
TEST(SeasonsAndCourses, EachRoundCountsUnderItsOwnCourseAroundRoundsWithoutATeeSet) {
    TempDataDir data;
    test::write_players(data, {{"1", "Pat Doe"}});
    test::write_tee_sets(data, {test::make_tee_set("Oak Valley", "Red", test::kOakValleyPars),
                                test::make_tee_set("Pine Hills", "White", test::kPineHillsPars)});
    const auto at = [](const char* course, const char* tees) {
        return test::round_at(
            course, tees, std::string(course) == "Pine Hills" ? test::kPineHillsPars : test::kOakValleyPars,
            "5/3/97");
    };
    test::write_rounds(data, "1",
                       {at("Oak Valley", "Red"), at("Pine Hills", "White"), at("Oak Valley", "Forward"),
                        at("Oak Valley", "Red"), at("Oak Valley", "Red"), at("Pine Hills", "White"),
                        at("Oak Valley", "Forward"), at("Pine Hills", "White"), at("Oak Valley", "Red")});
    const auto result = seasons_and_courses(data.dir(), "Pat Doe", GroupBy::Course, kSeasonsYear);
    ASSERT_TRUE(result.figures);
    const SeasonsAndCourses& courses = *result.figures;
    EXPECT_EQ(names(courses), (std::vector<std::string>{"Oak Valley", "Pine Hills", "all"}));
    EXPECT_EQ(courses.rounds_without_tee_set, 2);
    EXPECT_EQ(courses.groups[0].rounds, 4);
    EXPECT_EQ(courses.groups[0].tally.par, 4 * 72);
    EXPECT_EQ(courses.groups[1].rounds, 3);
    EXPECT_EQ(courses.groups[1].tally.par, 3 * 72);
    EXPECT_EQ(courses.groups[2].rounds, 7);
}

}  // namespace
}  // namespace hw
