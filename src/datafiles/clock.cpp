#include "datafiles/clock.hpp"

#include <ctime>

namespace hw {

std::string short_date_text(int year, unsigned month, unsigned day) {
    const int two_digit_year = ((year % 100) + 100) % 100;
    std::string year_text = std::to_string(two_digit_year);
    if (year_text.size() < 2) {
        year_text.insert(0, "0");
    }
    return std::to_string(month) + "/" + std::to_string(day) + "/" + year_text;
}

std::string SystemClock::short_date() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return short_date_text(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                           static_cast<unsigned>(local.tm_mday));
}

}  // namespace hw
