/*
 * Checks the conversions between text and numbers in both directions, plus two small text helpers.
 * Reading is lenient and yields a number for whatever text it gets, while the writing functions
 * differ in how they shorten a value: rounding to significant digits, cutting to a width or
 * rounding to decimal places. The tests share no state, and the table-driven ones name the failing
 * input in their message.
 */
#include "datafiles/value_text.hpp"

#include <gtest/gtest.h>

namespace hw {
namespace {

// Reading skips leading blanks and stops at the first character that cannot continue the number,
// so "1.2.3" gives 1.2 and "3/4" gives 3. With no digit before that point the result is 0.
TEST(NumericValue, TakesSignDigitsAndOnePeriod) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"36.4", 36.4}, {"6", 6},   {"  12abc", 12}, {"-.25", -0.25}, {"+3", 3},    {"1.2.3", 1.2},
        {"", 0},        {"abc", 0}, {"-", 0},        {".", 0},        {"0.5", 0.5}, {"007", 7},
        {"42", 42},     {"455", 455}, {"4a", 4},     {"1 2", 1},      {"12.", 12},  {" 9", 9},
        {"9-", 9},      {"-42", -42}, {"3/4", 3},    {"1234", 1234},  {"99", 99},   {"a12", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(numeric_value(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, FifteenSignificantDigitsPlainDecimal) {
    const struct {
        double value;
        const char* text;
        // The first column is kept for the sign, blank unless negative, and the zero before a
        // decimal point is dropped: 0.5 gives " .5".
        const char* signed_form;
    } cases[] = {
        {5, "5", " 5"},
        {0, "0", " 0"},
        {36.4, "36.4", " 36.4"},
        {6, "6", " 6"},
        {0.5, "0.5", " .5"},
        {-0.25, "-0.25", "-.25"},
        {400.0 / 7.0, "57.1428571428571", " 57.1428571428571"},
        {16.099999999999998, "16.1", " 16.1"},
        {71.2, "71.2", " 71.2"},
        {113, "113", " 113"},
        {-12, "-12", "-12"},
        {1e-5, "0.00001", " .00001"},
        {1234567.5, "1234567.5", " 1234567.5"},
        {1e20, "100000000000000000000", " 100000000000000000000"},
        {999999999999999, "999999999999999", " 999999999999999"},
        {-999999999999999, "-999999999999999", "-999999999999999"},
        {1e15, "1000000000000000", " 1000000000000000"},
        {-1e15 - 2, "-1000000000000000", "-1000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_text(c.value), c.text) << c.value;
        EXPECT_EQ(signed_text(c.value), c.signed_form) << c.value;
    }
}

// The second argument limits characters, not decimals: 57.142... cut to 5 is "57.14", point
// included.
TEST(NumberText, CutNeverRounds) {
    EXPECT_EQ(cut(400.0 / 7.0, 5), "57.14");
    EXPECT_EQ(cut(4.0 / 7.0, 4), "0.57");
    EXPECT_EQ(cut(0.999999, 4), "0.99");
    EXPECT_EQ(cut(5, 4), "5");
    EXPECT_EQ(printed_number(5), " 5 ");
    EXPECT_EQ(printed_number(-0.25), "-.25 ");
}

// A negative value that rounds to zero loses its sign: -0.004 to 2 places is "0.00".
TEST(NumberText, DecimalPlacesRoundHalfAwayFromZeroOnTheDecimalText) {
    struct Case {
        double value;
        int places;
        const char* text;
    };
    const Case cases[] = {
        {82.125, 2, "82.13"},  // a half goes up, where printf would round it to even
        {-0.5, 2, "-0.50"},   {2.5, 0, "3"},     {-2.5, 0, "-3"},     {-0.004, 2, "0.00"},
        {99.95, 1, "100.0"},  {100.0 / 3, 1, "33.3"}, {200.0 / 3, 1, "66.7"}, {0, 2, "0.00"},
        {1.0 / 3, 2, "0.33"}, {9.999, 2, "10.00"}, {72, 2, "72.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimal_places(c.value, c.places), c.text) << c.value << " to " << c.places;
    }
}

TEST(TextHelpers, TrimAndDigits) {
    EXPECT_EQ(trim_blanks("  Pat \t"), "Pat");
    EXPECT_EQ(trim_blanks("   "), "");
    EXPECT_TRUE(is_all_digits("042"));
    // The empty text has no wrong character, yet must be refused too.
    for (const char* bad : {"", "../x", "1 2", "-1", "1.0", "7a"}) {
        EXPECT_FALSE(is_all_digits(bad)) << bad;
    }
}

}  // namespace
}  // namespace hw
