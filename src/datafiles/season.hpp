#pragma once

#include <optional>
#include <string_view>

namespace hw {

// The season of a round: the calendar year of its date when the date is month/day/year, M/D/YY or
// M/D/YYYY (one or two digits for month and day, month 1 to 12, day 1 to 31, nothing around it).
// A two-digit year YY is 20YY unless that is after `current_year`, then 19YY: 5/3/97 is 1997, and
// 12/16/26 is 2026 from 2026 on. Any other date is free text and belongs to no season.
std::optional<int> season_of(std::string_view date, int current_year);

// True when the date has a season at all: the year it is read against only decides the century.
inline bool has_season(std::string_view date) {
    return season_of(date, 2000).has_value();
}

}  // namespace hw
