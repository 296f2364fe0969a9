#include "datafiles/distance_units.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace hw {
namespace {

TEST(DistanceUnits, EveryWholeMetreFromFiftyToSevenHundredComesBackAsItself) {
    for (int metres = 50; metres <= 700; ++metres) {
        const double yards = stored_yards(metres, DistanceUnit::Metres);
        EXPECT_EQ(yards, std::round(yards)) << metres << " m is stored as whole yards";
        EXPECT_EQ(shown_distance(yards, DistanceUnit::Metres), metres) << metres << " m stored as " << yards;
    }
}

TEST(DistanceUnits, ConvertsByTheRoundedRule) {
    struct Case {
        double yards;
        double metres;
    };
    // 1 yd is 0.91 m, 50 yd 45.72 m, 164 yd 149.96 m, 219 yd 200.25 m, 220 yd 201.17 m, 437 yd
    // 399.59 m, 600 yd 548.64 m.
    const Case cases[] = {{1, 1}, {50, 46}, {164, 150}, {219, 200}, {220, 201}, {437, 400}, {600, 549}};
    for (const Case& c : cases) {
        EXPECT_EQ(metres_of_yards(c.yards), c.metres) << c.yards << " yd";
        EXPECT_EQ(shown_distance(c.yards, DistanceUnit::Metres), c.metres) << c.yards << " yd";
        EXPECT_EQ(shown_distance(c.yards, DistanceUnit::Yards), c.yards) << c.yards << " yd";
    }
    // Metres to yards: 150 m is 164.04 yd, 200 m 218.72 yd, 549 m 600.39 yd.
    EXPECT_EQ(yards_of_metres(150), 164);
    EXPECT_EQ(yards_of_metres(200), 219);
    EXPECT_EQ(yards_of_metres(549), 600);
    EXPECT_EQ(stored_yards(437, DistanceUnit::Yards), 437);
}

TEST(DistanceUnits, TwoYardagesMayShareAMetreSoOnlyAnUntouchedOneKeepsItsYards) {
    // 216 and 217 yards are both 198 m (197.51 and 198.42): a length converted back would turn
    // 216 into 217, which is why the course editor writes back the yards of a box left alone.
    EXPECT_EQ(metres_of_yards(216), 198);
    EXPECT_EQ(metres_of_yards(217), 198);
    EXPECT_EQ(yards_of_metres(198), 217);
}

TEST(DistanceUnits, WordsDefaultAndSettingsKeys) {
    EXPECT_EQ(distance_words(DistanceUnit::Yards).heading, "Yards");
    EXPECT_EQ(distance_words(DistanceUnit::Yards).capitals, "YARDS");
    EXPECT_EQ(distance_words(DistanceUnit::Yards).caption, "Yardage:");
    EXPECT_EQ(distance_words(DistanceUnit::Metres).heading, "Metres");
    EXPECT_EQ(distance_words(DistanceUnit::Metres).hole_box, "Metres %1");
    EXPECT_EQ(distance_words(DistanceUnit::Metres).caption, "Metres:");
    EXPECT_EQ(default_distance_unit(true), DistanceUnit::Metres);
    EXPECT_EQ(default_distance_unit(false), DistanceUnit::Yards);
    for (const DistanceUnit unit : {DistanceUnit::Yards, DistanceUnit::Metres}) {
        EXPECT_EQ(distance_unit_of_key(distance_unit_key(unit)), unit);
    }
    EXPECT_EQ(distance_unit_of_key("feet"), std::nullopt);
    EXPECT_EQ(distance_unit_of_key(""), std::nullopt);
}

}  // namespace
}  // namespace hw
