/*
 * Reads the number at the start of a text as a double, and writes doubles as text in several
 * layouts. Reading sums up to fifteen whole digits directly and leaves longer numbers, or those
 * with a period, to a general conversion. Writing goes through one plain decimal text; the signed,
 * cut, rounded and printed forms are edits of it, so a change to its digits reaches them too.
 */
#include "datafiles/value_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace hw {

namespace {

// The value of the digits from `digits` on, with at most one period among them; 0 when there is no
// digit.
double general_value(const char* digits, const char* end) {
    const char* at = digits;
    bool seen_digit = false;
    bool seen_period = false;
    for (; at != end; ++at) {
        if (is_digit(*at)) {
            seen_digit = true;
        } else if (*at == '.' && !seen_period) {
            seen_period = true;
        } else {
            break;
        }
    }
    double value = 0.0;
    if (seen_digit) {
        // The scan above stops before an exponent, so 1.5e3 is read as 1.5. A value too large for
        // a double leaves `value` at 0.
        std::from_chars(digits, at, value, std::chars_format::fixed);
    }
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace

double numeric_value(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && is_blank(*at)) {
        ++at;
    }
    bool negative = false;
    if (at != end && (*at == '-' || *at == '+')) {
        negative = *at == '-';
        ++at;
    }
    // Counts, pars and yardages are whole numbers, exact in a double: summed digit by digit, as the
    // general conversion takes far longer for each of the many values a history holds.
    constexpr std::ptrdiff_t kExactDigits = 15;
    const char* const digits = at;
    std::int64_t whole = 0;
    while (at != end && is_digit(*at) && at - digits < kExactDigits) {
        whole = whole * 10 + (*at - '0');
        ++at;
    }
    double value = static_cast<double>(whole);
    // A period or a sixteenth digit ends the short way. The conversion then starts again from the
    // first digit, so the sum so far is dropped; 12abc has neither and stays 12.
    if (at != end && (*at == '.' || is_digit(*at))) {
        value = general_value(digits, end);
    }
    return negative ? -value : value;
}

std::string number_text(double value) {
    // Minus zero equals 0.0 and so loses its sign here; NaN and the infinities have no digits to
    // lay out.
    if (value == 0.0 || !std::isfinite(value)) {
        return "0";
    }
    // Whole numbers below 10^15 (counts, pars, yardages) have exactly these digits; the general
    // layout below gives the same text, only much slower.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(value));
        return std::string(digits, written.ptr);
    }
    // Fifteen significant digits in scientific form, then laid out as a plain decimal.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string scientific(buffer);
    const std::size_t e_pos = scientific.find('e');
    // Leaves out the decimal point at position 1: 82.125 is written 8.21250000000000e+01, which
    // gives the digits 821250000000000 and the exponent 1. Trimmed to 82125, with two digits
    // before the period, they become 82.125.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e_pos - 2);
    const int exponent = std::atoi(scientific.c_str() + e_pos + 1);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string text;
    const int point = exponent + 1;  // digits before the period
    if (point <= 0) {
        // 0.05 has the digit 5 and the exponent -2, so `point` is -1 and one zero goes before the
        // 5.
        text = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        text = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(point)) + "." +
               digits.substr(static_cast<std::size_t>(point));
    }
    return value < 0 ? "-" + text : text;
}

std::string signed_text(double value) {
    std::string text = number_text(value);
    if (text.starts_with("0.")) {
        text.erase(0, 1);
    } else if (text.starts_with("-0.")) {
        text.erase(1, 1);
    }
    return text.starts_with('-') ? text : " " + text;
}

std::string cut(double value, std::size_t n) {
    return number_text(value).substr(0, n);
}

std::string decimal_places(double value, int places) {
    std::string text = number_text(value);
    const bool negative = text.starts_with('-');
    if (negative) {
        text.erase(0, 1);
    }
    const auto wanted = static_cast<std::size_t>(places);
    const std::size_t period = text.find('.');
    const std::string whole = period == std::string::npos ? text : text.substr(0, period);
    std::string fraction = period == std::string::npos ? "" : text.substr(period + 1);
    // Decided before the resize, which cuts off the digit looked at here.
    const bool round_up = fraction.size() > wanted && fraction[wanted] >= '5';
    fraction.resize(wanted, '0');
    std::string digits = whole + fraction;
    if (round_up) {
        std::size_t i = digits.size();
        // The carry runs through whole part and fraction as one row: 9.996 with two places starts
        // as 999, each 9 turns to 0, and the 1 put in front makes 1000, so 10.00.
        while (i > 0) {
            --i;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
            }
        }
    }
    // Tested after rounding, so that -0.001 with two places gives 0.00.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string result = negative && !zero ? "-" : "";
    // Counted from the end, as the carry may have added a digit in front.
    result += digits.substr(0, digits.size() - wanted);
    if (wanted > 0) {
        result += "." + digits.substr(digits.size() - wanted);
    }
    return result;
}

std::string printed_number(double value) {
    return signed_text(value) + " ";
}

std::string trim_blanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_blank(text[begin])) {
        ++begin;
    }
    // `end` stops at `begin`, so a text of blanks only comes out empty.
    while (end > begin && is_blank(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

bool is_all_digits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!is_digit(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace hw
