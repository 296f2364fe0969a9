#include "datafiles/clock.hpp"

#include <cstdio>
#include <ctime>

namespace hw {

std::string short_date_text(int year, unsigned month, unsigned day) {
    const int two_digit_year = ((year % 100) + 100) % 100;
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u/%02d", month, day, two_digit_year);
    return text;
}

std::string SystemClock::short_date() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return short_date_text(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                           static_cast<unsigned>(local.tm_mday));
}

}  // namespace hw
