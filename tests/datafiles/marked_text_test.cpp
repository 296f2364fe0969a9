// Patterns of a translated text filled in with the figures they speak of, and the data layer's few
// messages that a window shows: English as they always were where no wording is given (the CLI),
// the window's language where one is.
#include "datafiles/marked_text.hpp"

#include <gtest/gtest.h>

#include <map>

#include "datafiles/data_dir.hpp"
#include "datafiles/data_dir_hold.hpp"
#include "datafiles/round_record.hpp"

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

// A language of two words, as a translation file would give them.
std::string in_test_german(std::string_view marked) {
    static const std::map<std::string_view, std::string> words = {
        {"No rounds for %1 found", "Keine Runden für %1 gefunden"},
        {"No data directory at %1", "Kein Datenverzeichnis unter %1"},
        {"Holtwinder is already open on %1", "Holtwinder ist bereits mit %1 geöffnet"},
    };
    const auto found = words.find(marked);
    return found == words.end() ? std::string(marked) : found->second;
}

TEST(DataLayerMessages, AreEnglishByDefaultAndWordedWhereAWindowSaysThem) {
    const struct {
        std::string english;
        std::string worded;
        std::string expected_english;
        std::string expected_worded;
    } cases[] = {
        {no_rounds_message("Pat Doe"), no_rounds_message("Pat Doe", in_test_german),
         "No rounds for Pat Doe found", "Keine Runden für Pat Doe gefunden"},
        {*data_dir_problem("/no/such/season"), *data_dir_problem("/no/such/season", in_test_german),
         "No data directory at /no/such/season", "Kein Datenverzeichnis unter /no/such/season"},
        {already_open_message("/home/pat/golf"), already_open_message("/home/pat/golf", in_test_german),
         "Holtwinder is already open on /home/pat/golf",
         "Holtwinder ist bereits mit /home/pat/golf geöffnet"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.english, c.expected_english);
        EXPECT_EQ(c.worded, c.expected_worded);
    }
}

// A name is put in as it is, also where it holds a % of its own, and at every %1 of the pattern.
TEST(DataLayerMessages, TheNameGoesInAtEveryPlaceholderAndAsItIs) {
    EXPECT_EQ(fill_in("%1 and %1", {"A %1 B"}), "A %1 B and A %1 B");
    EXPECT_EQ(fill_in("100% of %1", {"Pat"}), "100% of Pat");
    EXPECT_EQ(no_rounds_message("50% Club"), "No rounds for 50% Club found");
}

}  // namespace
}  // namespace hw
