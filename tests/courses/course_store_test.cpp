/*
 * Checks how a course form reaches the contact and tee set files, both for new courses and for
 * changes to existing ones. A new tee set is appended, with the contact record written once per
 * course; a change drops the old records and adds the new ones at the end under a fresh number.
 * Tests write five courses, save through a RecordingPrompter, then read the files back. With
 * injected file faults, both files must keep their old bytes and the user must be told which one
 * failed.
 */
#include "courses/course_store.hpp"

#include <gtest/gtest.h>

#include "courses/course_fixture.hpp"
#include "datafiles/file_io.hpp"
#include "support/file_fault.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::contact;
using test::contact_lines;
using test::ScopedFileFault;
using test::tee_set;
using test::tee_set_lines;
using test::TempDataDir;
using test::valid_form;

// Courses 1 to 5, one tee set each.
void five_courses(const TempDataDir& data) {
    std::vector<CourseContactRecord> contacts;
    std::vector<TeeSetRecord> tee_sets;
    // Contact and tee set share a number in this starting data, so a change to either numbering is
    // easy to see.
    for (int n = 1; n <= 5; ++n) {
        contacts.push_back(contact(n, "Course " + std::to_string(n)));
        tee_sets.push_back(tee_set(n, "Course " + std::to_string(n), "White"));
    }
    data.write("bcourse.txt", contact_lines(contacts));
    data.write("courses.txt", tee_set_lines(tee_sets));
}

// Returns the numbers of all matching records, so comparing with a one-element list also proves
// there is no duplicate.
std::vector<int> contact_numbers_of(const TempDataDir& data, const std::string& name) {
    std::vector<int> numbers;
    for (const auto& record : read_contacts(data.dir()).records) {
        if (record.name == name) {
            numbers.push_back(record.number);
        }
    }
    return numbers;
}

TEST(NewCourse, TwoTeeSetsInOneOpeningAreNumberedNAndNPlusOne) {
    TempDataDir data;
    five_courses(data);
    RecordingPrompter prompter;
    // One answer for each save: yes to another set of tees after White, no after Blue.
    prompter.script_answers({true, false});

    // The caller works out a new course's number as one past the last contact, here 5 + 1.
    const int number = getlast(read_contacts(data.dir()).records).last + 1;
    ASSERT_EQ(number, 6);
    CourseForm form = valid_form(number_text(number), "Pine Hills", "White");
    // The last argument says whether this course's contact record is already written. It is false
    // for the first set and true for the second, which keeps Pine Hills at one contact.
    EXPECT_EQ(save_new_tee_set(data.dir(), prompter, form, false), NewTeeSetSave::AnotherSet);
    // The caller raises the number between the two saves. Blue is therefore tee set 7 while the
    // contact stays 6, so the two numberings drift apart from here.
    form.number = number_text(numeric_value(form.number) + 1);
    form.tees = "Blue";
    EXPECT_EQ(save_new_tee_set(data.dir(), prompter, form, true), NewTeeSetSave::Finished);

    EXPECT_EQ(contact_numbers_of(data, "Pine Hills"), std::vector<int>{6});
    const auto tee_sets = read_tee_sets(data.dir()).records;
    ASSERT_EQ(tee_sets.size(), 7u);
    EXPECT_EQ(tee_sets[5].number, 6);
    EXPECT_EQ(tee_sets[5].tees, "White");
    EXPECT_EQ(tee_sets[6].number, 7);
    EXPECT_EQ(tee_sets[6].tees, "Blue");
    EXPECT_EQ(find_tee_set(data.dir(), "Pine Hills", "Blue", Match::First)->number, 7);

    const auto& messages = prompter.messages();
    ASSERT_EQ(messages.size(), 4u);
    // Each save leaves a pair of messages, the archived notice and then the question, so the pairs
    // start at 0 and 2.
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(messages[i].text, kCourseArchived);
        EXPECT_EQ(messages[i + 1].kind, RecordingPrompter::Kind::Question);
        EXPECT_EQ(messages[i + 1].text, "Enter another set of tees for this course ?");
        EXPECT_EQ(messages[i + 1].title, "More Tee Settings ? ");
    }

    // The next new course follows the last contact record, and so does its first tee set.
    EXPECT_EQ(getlast(read_contacts(data.dir()).records).last + 1, 7);
}

TEST(NewCourse, EveryCheckFailingShowsFiveMessagesAndStoresNothing) {
    TempDataDir data;
    five_courses(data);
    const std::string contacts = data.read("bcourse.txt");
    const std::string tee_sets = data.read("courses.txt");
    RecordingPrompter prompter;
    CourseForm blank;
    // Number and name are filled in, which leaves the five checks as the cause of the refusal.
    blank.number = "6";
    blank.name = "Pine Hills";
    EXPECT_EQ(save_new_tee_set(data.dir(), prompter, blank, false), NewTeeSetSave::Refused);
    // Saving changes runs the same checks as saving a new set, so the five messages must appear a
    // second time in the same order.
    EXPECT_FALSE(save_course_changes(data.dir(), prompter, blank));
    const std::vector<std::string> five = {std::string(kSelectTees), std::string(kRatingRange),
                                           std::string(kSecondaryRatingRange), std::string(kYardageRange),
                                           std::string(kParRange)};
    std::vector<std::string> twice = five;
    twice.insert(twice.end(), five.begin(), five.end());
    EXPECT_EQ(prompter.texts(), twice);
    EXPECT_EQ(data.read("bcourse.txt"), contacts);
    EXPECT_EQ(data.read("courses.txt"), tee_sets);
}

TEST(NewCourse, FirstCourseOfEmptyFilesIsNumberOne) {
    TempDataDir data;
    // No course is written first, so the last contact number is 0 and the new course becomes 1.
    RecordingPrompter prompter;
    prompter.script_answers({false});
    const int number = getlast(read_contacts(data.dir()).records).last + 1;
    EXPECT_EQ(
        save_new_tee_set(data.dir(), prompter, valid_form(number_text(number), "Oak Valley", "Red"), false),
        NewTeeSetSave::Finished);
    EXPECT_EQ(contact_numbers_of(data, "Oak Valley"), std::vector<int>{1});
    // The checked access throws if nothing was stored, so the test fails cleanly instead of
    // reading past the end.
    EXPECT_EQ(read_tee_sets(data.dir()).records.at(0).number, 1);
}

TEST(NewCourse, AFailedAppendLeavesBothFilesAsTheyWereAndIsTold) {
    struct Case {
        FileStep step;
        const char* file;
        bool contact_written;
    };
    // With contact_written false both files are due for an append, so a fault on courses.txt must
    // also leave bcourse.txt without the new contact. The last case covers a later tee set, where
    // the contact is already there. A sync fault comes after the writing, so text already added
    // has to be taken out again.
    const Case cases[] = {
        {FileStep::Open, "bcourse.txt", false},  {FileStep::Sync, "bcourse.txt", false},
        {FileStep::Write, "courses.txt", false}, {FileStep::Sync, "courses.txt", false},
        {FileStep::Sync, "courses.txt", true},
    };
    for (const auto& c : cases) {
        TempDataDir data;
        five_courses(data);
        const std::string contacts = data.read("bcourse.txt");
        const std::string tee_sets = data.read("courses.txt");
        RecordingPrompter prompter;
        {
            // The fault lasts for this block, so the files are read back below with it gone.
            ScopedFileFault fault(c.step, c.file);
            EXPECT_EQ(save_new_tee_set(data.dir(), prompter, valid_form("6", "Pine Hills", "White"),
                                       c.contact_written),
                      NewTeeSetSave::NotStored);
        }
        EXPECT_EQ(data.read("bcourse.txt"), contacts) << c.file;
        EXPECT_EQ(data.read("courses.txt"), tee_sets) << c.file;
        // The single message also shows that neither the archived notice nor the question about
        // more tees follows a failed save.
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Course information was not archived: " +
                                                             std::string(c.file) + " could not be written"});
    }
}

TEST(CourseChanges, CourseThreeOfFiveMovesToTheEndAsSix) {
    TempDataDir data;
    five_courses(data);
    RecordingPrompter prompter;
    // The form's yardages start at 350 and the stored ones at 300, so the 350 checked below can
    // only have come from the form.
    CourseForm form = valid_form("3", "Course 3", "White");
    form.phone = "555-0170";
    const auto saved = save_course_changes(data.dir(), prompter, form);
    // The result is the record's new number, one past the last contact: 5 + 1 = 6.
    ASSERT_EQ(saved, std::optional<int>(6));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Course changes archived"});

    std::vector<std::pair<int, std::string>> contacts;
    for (const auto& record : read_contacts(data.dir()).records) {
        contacts.emplace_back(record.number, record.name);
    }
    std::vector<std::pair<int, std::string>> tee_sets;
    for (const auto& record : read_tee_sets(data.dir()).records) {
        tee_sets.emplace_back(record.number, record.course);
    }
    // The other courses keep their numbers and 3 stays unused; saving a change does not close gaps
    // the way deleting a course does.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Course 1"}, {2, "Course 2"}, {4, "Course 4"}, {5, "Course 5"}, {6, "Course 3"}};
    EXPECT_EQ(contacts, expected);
    EXPECT_EQ(tee_sets, expected);
    EXPECT_EQ(read_contacts(data.dir()).records.back().phone, "555-0170");
    EXPECT_EQ(read_tee_sets(data.dir()).records.back().yardage_of(1), 350);
    EXPECT_FALSE(data.exists("bc.tmp"));
    EXPECT_FALSE(data.exists("c.tmp"));
}

TEST(CourseChanges, SavingTwiceLeavesOneContactRecord) {
    TempDataDir data;
    five_courses(data);
    RecordingPrompter prompter;
    CourseForm form = valid_form("3", "Course 3", "White");
    // The first save moves the course from 3 to 6; 6 is then the last number, so the second save
    // gives 7.
    for (int expected : {6, 7}) {
        const auto saved = save_course_changes(data.dir(), prompter, form);
        ASSERT_EQ(saved, std::optional<int>(expected));
        // The next save finds the old record by the form's number, so the form has to follow the
        // move from 3 to 6.
        form.number = number_text(*saved);  // the window shows the record's new number
    }
    EXPECT_EQ(contact_numbers_of(data, "Course 3"), std::vector<int>{7});
    // Still five records: each save removes one contact and adds one.
    EXPECT_EQ(read_contacts(data.dir()).records.size(), 5u);
    EXPECT_EQ(tees_of_course(data.dir(), "Course 3"), std::vector<std::string>{"White"});
}

TEST(CourseChanges, ANewTeesNameKeepsTheLoadedTeeSetAndAddsOne) {
    TempDataDir data;
    five_courses(data);
    RecordingPrompter prompter;
    // Course 2 has just White on file. Saving under Blue matches no stored tee set, so none is
    // replaced and Blue is added after White.
    ASSERT_TRUE(save_course_changes(data.dir(), prompter, valid_form("2", "Course 2", "Blue")));
    EXPECT_EQ(tees_of_course(data.dir(), "Course 2"), (std::vector<std::string>{"White", "Blue"}));
}

TEST(CourseChanges, AFailedRewriteLeavesBothFilesOldAndIsTold) {
    struct Case {
        FileStep step;
        const char* file;
        std::string message;
    };
    // Faults on writing and opening name the temporary, and those on renaming name the data file,
    // but the message names the data file in each case.
    const Case cases[] = {
        {FileStep::Write, "bc.tmp", "Course changes were not saved: bcourse.txt could not be written"},
        {FileStep::Rename, "bcourse.txt", "Course changes were not saved: bcourse.txt could not be written"},
        {FileStep::Open, "c.tmp", "Course changes were not saved: courses.txt could not be written"},
        {FileStep::Rename, "courses.txt", "Course changes were not saved: courses.txt could not be written"},
    };
    for (const auto& c : cases) {
        TempDataDir data;
        five_courses(data);
        const std::string contacts = data.read("bcourse.txt");
        const std::string tee_sets = data.read("courses.txt");
        RecordingPrompter prompter;
        {
            ScopedFileFault fault(c.step, c.file);
            // A failed save returns an empty optional, which tests as false.
            EXPECT_FALSE(save_course_changes(data.dir(), prompter, valid_form("3", "Course 3", "White")));
        }
        // Both files are checked whichever one failed. Even when courses.txt fails at its rename,
        // bcourse.txt must hold its old text, a stricter rule than in course deletion, where files
        // already rewritten stay new.
        EXPECT_EQ(data.read("bcourse.txt"), contacts) << c.file;
        EXPECT_EQ(data.read("courses.txt"), tee_sets) << c.file;
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.message});
    }
}

}  // namespace
}  // namespace hw
