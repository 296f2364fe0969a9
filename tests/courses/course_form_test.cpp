/*
 * Checks the course form apart from any files: totals of typed values, range checks, conversion
 * between form and records, distances shown in metres, and stepping through contact numbers. Most
 * tests start from valid_form, change a few boxes and compare the outcome. The metre tests turn on
 * one rule: records store yards, so text in metres must convert back without disturbing holes
 * nobody edited.
 */
#include "courses/course_form.hpp"

#include <gtest/gtest.h>

#include "courses/course_fixture.hpp"

namespace hw {
namespace {

using test::valid_form;

TEST(CourseTotals, SumEachNineOfTheTypedValues) {
    std::array<std::string, kHoles> yards{};
    std::array<std::string, kHoles> pars{};
    // Empty boxes add nothing, and the total is the text "0", not an empty string.
    const CourseTotals empty = updatetotals(yards, pars);
    EXPECT_EQ(empty.front_yards, "0");
    EXPECT_EQ(empty.back_par, "0");

    // Indexes 8 and 9 lie on either side of the split between the nines. The front is 412 + 100.5
    // = 512.5, and the back is 0 + 300, with the leading spaces skipped.
    yards[0] = "412";
    yards[8] = "100.5";
    yards[9] = "abc";  // not a number: counts 0
    yards[17] = "  300";
    pars[0] = "4";
    pars[9] = "5";
    // Reading stops at the first character that is not part of a number, so "3x" counts 3 and the
    // back par is 5 + 3 = 8.
    pars[17] = "3x";
    const CourseTotals totals = updatetotals(yards, pars);
    EXPECT_EQ(totals.front_yards, "512.5");
    EXPECT_EQ(totals.front_par, "4");
    EXPECT_EQ(totals.back_yards, "300");
    EXPECT_EQ(totals.back_par, "8");
}

TEST(CourseChecks, EachBoundaryOfEveryRange) {
    // The change is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        const char* what;
        void (*change)(CourseForm&);
        // Compared as a whole list, so order matters as well as content. A range broken on two
        // holes gives its message once, as the "par 2 twice" case shows.
        std::vector<std::string_view> messages;
    };
    const Case cases[] = {
        {"valid", [](CourseForm&) {}, {}},
        {"rating 60", [](CourseForm& f) { f.rating1 = "60"; }, {}},
        {"rating 80", [](CourseForm& f) { f.rating1 = "80"; }, {}},
        {"rating 59.9", [](CourseForm& f) { f.rating1 = "59.9"; }, {kRatingRange}},
        {"rating 80.5", [](CourseForm& f) { f.rating1 = "80.5"; }, {kRatingRange}},
        {"rating 2 of 120", [](CourseForm& f) { f.rating2 = "120"; }, {}},
        {"rating 2 of 55", [](CourseForm& f) { f.rating2 = "55"; }, {}},
        {"rating 2 of 155", [](CourseForm& f) { f.rating2 = "155"; }, {}},
        {"rating 2 of 54", [](CourseForm& f) { f.rating2 = "54"; }, {kSecondaryRatingRange}},
        {"rating 2 of 156", [](CourseForm& f) { f.rating2 = "156"; }, {kSecondaryRatingRange}},
        {"par 3 and 6", [](CourseForm& f) { f.pars[0] = "3", f.pars[17] = "6"; }, {}},
        {"par 7", [](CourseForm& f) { f.pars[12] = "7"; }, {kParRange}},
        {"par 2 twice", [](CourseForm& f) { f.pars[1] = "2", f.pars[2] = "2"; }, {kParRange}},
        {"yardage 50 and 1000", [](CourseForm& f) { f.yards[0] = "50", f.yards[17] = "1000"; }, {}},
        {"yardage 1001", [](CourseForm& f) { f.yards[17] = "1001"; }, {kYardageRange}},
        {"empty yardage", [](CourseForm& f) { f.yards[4] = ""; }, {kYardageRange}},
        {"no tees", [](CourseForm& f) { f.tees = ""; }, {kSelectTees}},
        {"blank form",
         [](CourseForm& f) { f = CourseForm{}; },
         {kSelectTees, kRatingRange, kSecondaryRatingRange, kYardageRange, kParRange}},
    };
    for (const auto& c : cases) {
        // A fresh valid form for each case keeps one case's change from reaching the next.
        CourseForm form = valid_form("1", "Pine Hills", "White");
        c.change(form);
        EXPECT_EQ(checkentries(form), c.messages) << c.what;
    }
}

TEST(CourseForm, RecordsCarryTheNumericValuesAndTheOptions) {
    CourseForm form = valid_form("6", "Pine Hills", "White");
    form.yards[0] = "412";
    form.rating1 = "71.3";
    form.carts_mandatory = false;
    form.tee_times_required.reset();
    // The record takes its number from the argument, 7, and not from the form's own "6".
    const TeeSetRecord tee_set = tee_set_of(form, 7);
    EXPECT_EQ(tee_set.number, 7);
    EXPECT_EQ(tee_set.yardage_of(1), 412);
    EXPECT_EQ(tee_set.rating1, 71.3);
    // The expected beginning of the line is 35 characters long, which is where the cut comes from.
    EXPECT_EQ(encode_tee_set(tee_set).substr(0, 35), "7,\"Pine Hills\",\"White\",71.3,113,412");

    const CourseContactRecord record = contact_of(form, 6);
    EXPECT_TRUE(record.carts_available);
    EXPECT_FALSE(record.carts_mandatory);
    EXPECT_FALSE(record.tee_times_required);  // neither option chosen stores "not 1"

    CourseForm shown;
    show_contact(shown, record);
    EXPECT_EQ(shown.number, "6");
    EXPECT_EQ(shown.carts_available, std::optional<bool>(true));
    // An unchosen option does not survive the round trip: it is stored as false and comes back as
    // a definite "no".
    EXPECT_EQ(shown.tee_times_required, std::optional<bool>(false));
    show_tee_set(shown, tee_set);
    EXPECT_EQ(shown.yards[0], "412");
    EXPECT_EQ(shown.rating1, "71.3");
}

TEST(CourseFormInMetres, ShowsWholeMetresAndWritesBackTheYardsOfEveryUntouchedHole) {
    TeeSetRecord read = test::tee_set(4, "Pine Hills", "White");
    // 216 and 217 yards are both 198 m: only the yards read can tell them apart again.
    read.yardage[0] = 216;
    read.yardage[1] = 217;
    read.yardage[2] = 437.4;
    CourseForm form = valid_form("4", "Pine Hills", "White");
    // The unit has to be set before show_tee_set, which writes the box texts in that unit.
    form.distances = DistanceUnit::Metres;
    show_tee_set(form, read);
    // 216 yards are 197.5 m and 217 are 198.4 m, so both show as 198; 437.4 yards are 399.96 m and
    // show as 400.
    EXPECT_EQ(form.yards[0], "198");
    EXPECT_EQ(form.yards[1], "198");
    EXPECT_EQ(form.yards[2], "400");
    EXPECT_EQ(form.yards[17], "290");  // 317 yards

    const TeeSetRecord untouched = tee_set_of(form, 4);
    // Converting the shown 198 m back would give 217 yards for both holes, and 437.4 would lose
    // its fraction, so this equality needs the yards originally read.
    EXPECT_EQ(untouched.yardage, read.yardage);

    // A changed box is its metres in yards; one typed back to what it showed keeps its yards.
    form.yards[0] = "201";
    form.yards[1] = "199";
    // What counts is the text at the time of saving, not whether the box was ever touched.
    form.yards[1] = "198";
    const TeeSetRecord changed = tee_set_of(form, 4);
    EXPECT_EQ(changed.yardage_of(1), 220);  // 201 m is 219.82 yards
    EXPECT_EQ(changed.yardage_of(2), 217);
    EXPECT_EQ(changed.yardage_of(3), 437.4);
    EXPECT_TRUE(checkentries(form).empty());
}

// This holds because a stored yardage is off by at most half a yard, about 0.46 m, which is less
// than the half metre that would tip the rounding. For example, 201 m is stored as 220 yards,
// which is 201.17 m and shows as 201.
TEST(CourseFormInMetres, EveryTypedWholeMetreFromFiftyToSevenHundredIsShownAgainAsTyped) {
    for (int metres = 50; metres <= 700; ++metres) {
        CourseForm typed = valid_form("1", "Pine Hills", "White");
        typed.distances = DistanceUnit::Metres;
        typed.yards.fill(std::to_string(metres));
        const TeeSetRecord stored = tee_set_of(typed, 1);
        // A new form carries no yards remembered from the typed one, so the text must come from
        // the stored record alone.
        CourseForm shown;
        shown.distances = DistanceUnit::Metres;
        show_tee_set(shown, stored);
        EXPECT_EQ(shown.yards[0], std::to_string(metres)) << "stored as " << stored.yardage_of(1) << " yards";
    }
}

TEST(CourseFormInMetres, TheYardageRangeHoldsForTheYardsStored) {
    // 46 and 915 are the telling cases: taken as plain numbers against 50 to 1000, 46 would be
    // refused and 915 accepted.
    const struct {
        const char* metres;
        bool accepted;
    } cases[] = {
        {"45", false},   // 49.2 yards
        {"46", true},    // 50.3
        {"914", true},   // 999.6
        {"915", false},  // 1000.7
        {"abc", false},
    };
    for (const auto& c : cases) {
        CourseForm form = valid_form("1", "Pine Hills", "White");
        form.distances = DistanceUnit::Metres;
        form.yards[5] = c.metres;
        const auto messages = checkentries(form);
        EXPECT_EQ(messages.empty(), c.accepted) << c.metres;
        if (!c.accepted) {
            EXPECT_EQ(messages, std::vector<std::string_view>{kYardageRange}) << c.metres;
        }
    }
}

TEST(CourseBrowsing, FirstLastAndGaps) {
    using test::contact;
    // Number 0 is passed over when the first number is sought, so first is 2. The missing 3 serves
    // the lookup and browsing checks below.
    const std::vector<CourseContactRecord> contacts = {contact(0, "A"), contact(2, "B"), contact(4, "C"),
                                                       contact(5, "D")};
    const ContactNumbers numbers = getlast(contacts);
    EXPECT_EQ(numbers.first, 2);
    EXPECT_EQ(numbers.last, 5);
    // A last number of 0 for an empty list makes "last + 1" give 1 for the very first course.
    EXPECT_EQ(getlast({}).last, 0);

    EXPECT_EQ(seecourse(contacts, 4)->name, "C");
    EXPECT_EQ(seecourse(contacts, 3)->name, "D");  // no record 3: the file's last record
    EXPECT_EQ(seecourse({}, 1), nullptr);

    struct Step {
        int shown;
        bool next;
        int expected;
    };
    // Going back from 1 is held at the first number, 2, and going on from 5 at the last. Going on
    // from 2 gives 3 although no such record exists: browsing counts numbers, and seecourse
    // settles what a gap shows.
    const Step steps[] = {{1, false, 2}, {3, false, 2}, {5, true, 5}, {4, true, 5}, {2, true, 3}};
    for (const auto& s : steps) {
        EXPECT_EQ(s.next ? browse_next(s.shown, numbers) : browse_previous(s.shown, numbers), s.expected);
    }
}

}  // namespace
}  // namespace hw
