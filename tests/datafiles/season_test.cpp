// The season rule for the free-text dates of rounds, and the year it is read against.
#include <gtest/gtest.h>

#include "datafiles/clock.hpp"
#include "datafiles/season.hpp"

namespace hw {
namespace {

TEST(Season, MonthDayYearDatesHaveTheirCalendarYear) {
    struct Case {
        const char* date;
        int current_year;
        std::optional<int> season;
    };
    const Case cases[] = {
        {"5/3/97", 2026, 1997},
        {"12/16/26", 2026, 2026},  // the current year itself is still this century
        {"12/16/26", 2025, 1926},  // a year later than now is the last century
        {"1/1/27", 2026, 1927},
        {"1/1/00", 2026, 2000},
        {"05/03/1997", 2026, 1997},
        {"5/3/2031", 2026, 2031},  // four digits stand as written, even ahead of now
        {"12/31/99", 2026, 1999},
        {"1/31/05", 2005, 2005},
        // Not month/day/year: free text, no season.
        {"31/02/25", 2026, std::nullopt},  // month 31
        {"2/0/25", 2026, std::nullopt},
        {"2/32/25", 2026, std::nullopt},
        {"0/5/25", 2026, std::nullopt},
        {"13/1/25", 2026, std::nullopt},
        {"5/3/997", 2026, std::nullopt},
        {"5/3/7", 2026, std::nullopt},
        {"5/3/19977", 2026, std::nullopt},
        {"005/3/97", 2026, std::nullopt},
        {" 5/3/97", 2026, std::nullopt},
        {"5/3/97 ", 2026, std::nullopt},
        {"5-3-97", 2026, std::nullopt},
        {"5/3", 2026, std::nullopt},
        {"June 5th", 2026, std::nullopt},
        {"", 2026, std::nullopt},
        {"5//97", 2026, std::nullopt},
        {"+5/3/97", 2026, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(season_of(c.date, c.current_year), c.season) << '"' << c.date << "\" in " << c.current_year;
        EXPECT_EQ(has_season(c.date), c.season.has_value()) << '"' << c.date << '"';
    }
}

TEST(Season, TheClockGivesTheYearSeasonsAreReadIn) {
    EXPECT_EQ(FixedClock("5/3/97", 2026).current_year(), 2026);
    EXPECT_EQ(FixedClock("5/3/2001").current_year(), 2001);
    EXPECT_EQ(FixedClock("5/3/97").current_year(), 2097) << "two digits without a year: this century";
    const int now = SystemClock().current_year();
    EXPECT_GE(now, 2024);
    EXPECT_EQ(season_of(SystemClock().short_date(), now), now) << "today's short date is in this season";
}

}  // namespace
}  // namespace hw
