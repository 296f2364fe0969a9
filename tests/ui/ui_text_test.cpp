// Patterns of a translated text filled in with the figures they speak of.
#include <gtest/gtest.h>

#include "ui/ui_text.hpp"

namespace hw {
namespace {

TEST(FillIn, PutsEachValueInPlaceOfItsNumberInAnyOrder) {
    struct Case {
        std::string_view pattern;
        std::initializer_list<std::string_view> values;
        std::string_view filled;
    };
    const Case cases[] = {
        {"Practise first: %1.", {"Putting (1.10)"}, "Practise first: Putting (1.10)."},
        {"%1 (%2 strokes per 18)", {"From bunkers", "2.40"}, "From bunkers (2.40 strokes per 18)"},
        // A language may put the figures the other way round.
        {"%2 Schläge je 18: %1", {"Putten", "1.10"}, "1.10 Schläge je 18: Putten"},
        // A value is not read again: a percent sign or a number in it stays as it is.
        {"%1, then %2", {"Sand save % (%2)", "x"}, "Sand save % (%2), then x"},
        // A number without a value, a lone percent sign and one at the end stay.
        {"%1 and %3 of 100%", {"a", "b"}, "a and %3 of 100%"},
        {"", {"a"}, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(fill_in(test.pattern, test.values), test.filled) << test.pattern;
    }
}

TEST(FillIn, TheWrittenWordingKeepsTheText) {
    EXPECT_EQ(as_written(HW_TR("Holtwinder", "Hole by Hole")), "Hole by Hole");
}

}  // namespace
}  // namespace hw
