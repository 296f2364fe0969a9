#include "datafiles/season.hpp"

namespace hw {

namespace {

// The value of the digit at `at`: above 9 for any other character, or for none.
unsigned digit_at(std::string_view text, std::size_t at) {
    return at < text.size() ? static_cast<unsigned>(static_cast<unsigned char>(text[at])) - unsigned{'0'}
                            : 10;
}

bool slash_at(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] == '/';
}

// A month or a day, one or two digits and then a slash, from `at`, which moves past the slash: its
// value, or 0 when there is none (no month or day is 0). Every round's date is read here whenever
// seasons are counted: it is read straight on.
unsigned number_then_slash(std::string_view text, std::size_t& at) {
    const unsigned first = digit_at(text, at);
    const unsigned second = digit_at(text, at + 1);
    if (first <= 9 && second <= 9 && slash_at(text, at + 2)) {
        at += 3;
        return first * 10 + second;
    }
    if (first <= 9 && slash_at(text, at + 1)) {
        at += 2;
        return first;
    }
    return 0;
}

}  // namespace

std::optional<int> season_of(std::string_view date, int current_year) {
    std::size_t at = 0;
    const unsigned month = number_then_slash(date, at);
    const unsigned day = month != 0 ? number_then_slash(date, at) : 0;
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    const std::size_t year_digits = date.size() - at;
    if (year_digits != 2 && year_digits != 4) {
        return std::nullopt;
    }
    int year = 0;
    for (; at < date.size(); ++at) {
        const unsigned digit = digit_at(date, at);
        if (digit > 9) {
            return std::nullopt;
        }
        year = year * 10 + static_cast<int>(digit);
    }
    if (year_digits == 4) {
        return year;
    }
    return 2000 + year <= current_year ? 2000 + year : 1900 + year;
}

}  // namespace hw
