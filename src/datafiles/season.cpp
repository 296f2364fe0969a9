#include "datafiles/season.hpp"

#include "datafiles/value_text.hpp"

namespace hw {

namespace {

// Up to `most_digits` digits from `at`, which moves past them: their value, or nothing without one.
std::optional<int> small_number(std::string_view text, std::size_t& at, std::size_t most_digits) {
    const std::size_t begin = at;
    int value = 0;
    while (at < text.size() && is_digit(text[at]) && at - begin < most_digits) {
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    if (at == begin) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> season_of(std::string_view date, int current_year) {
    std::size_t at = 0;
    const auto month = small_number(date, at, 2);
    if (!month || at >= date.size() || date[at] != '/') {
        return std::nullopt;
    }
    ++at;
    const auto day = small_number(date, at, 2);
    if (!day || at >= date.size() || date[at] != '/') {
        return std::nullopt;
    }
    ++at;
    const std::size_t year_begin = at;
    const auto year = small_number(date, at, 4);
    const std::size_t year_digits = at - year_begin;
    if (!year || at != date.size() || (year_digits != 2 && year_digits != 4)) {
        return std::nullopt;
    }
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    if (year_digits == 4) {
        return *year;
    }
    return 2000 + *year <= current_year ? 2000 + *year : 1900 + *year;
}

}  // namespace hw
