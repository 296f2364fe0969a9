/*
 * Supplies today's date and year from the system's local time, or fixed ones derived from a given
 * date text.
 */
#include "datafiles/clock.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace hw {

std::string short_date_text(int year, unsigned month, unsigned day) {
    // The remainder of a negative year is negative in C++, so 100 is added: -1 becomes 99, while
    // 2005 stays 5 and prints as 05.
    const int two_digit_year = ((year % 100) + 100) % 100;
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u/%02d", month, day, two_digit_year);
    return text;
}

namespace {

std::tm local_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The year after the last slash of a date text: four digits as they stand, two in this century.
int year_named_by(std::string_view date) {
    const std::size_t slash = date.rfind('/');
    const std::string_view digits = slash == std::string_view::npos ? date : date.substr(slash + 1);
    int year = 0;
    // Text that is no number leaves year at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), year);
    return digits.size() <= 2 ? 2000 + year : year;
}

}  // namespace

std::string SystemClock::short_date() const {
    const std::tm local = local_now();
    return short_date_text(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                           static_cast<unsigned>(local.tm_mday));
}

int SystemClock::current_year() const {
    return local_now().tm_year + 1900;
}

// date_ is declared before year_ and so is set first; year_ must read date_, as the parameter has
// been moved from.
FixedClock::FixedClock(std::string date, int current_year)
    : date_(std::move(date)), year_(current_year != 0 ? current_year : year_named_by(date_)) {}

}  // namespace hw
