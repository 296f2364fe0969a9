#pragma once

#include <string>
#include <string_view>

namespace hw {

// The blanks that may stand around a number in the data files, and the digits of one.
inline bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
inline bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}
inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The numeric value of a text: leading blanks skipped, then an optional sign, digits and at most
// one period up to the first other character; 0 when no digit is found.
double numeric_value(std::string_view text);

// The text of a number: at most 15 significant digits, no trailing zeros, no exponent,
// "0.5" and "-0.25" for values between -1 and 1.
std::string number_text(double value);

// The same digits with one blank in front when not negative and no 0 before the period:
// " 5", " 0", " .5", "-.25".
std::string signed_text(double value);

// The first n characters of the text of a number. Cuts, never rounds.
std::string cut(double value, std::size_t n);

// A number with exactly `places` digits after the period (none: no period), rounded half away
// from zero on its 15-digit text, so that 82.125 gives 82.13 with two places: "82.13", "-0.50",
// "3". Minus zero is "0.00".
std::string decimal_places(double value, int places);

// How a number is printed on a drawing surface: its signed text and one blank.
std::string printed_number(double value);

// Blanks removed at both ends (blanks and tabs, as a golfer types them).
std::string trim_blanks(std::string_view text);

// True for a non-empty text of decimal digits only.
bool is_all_digits(std::string_view text);

}  // namespace hw
