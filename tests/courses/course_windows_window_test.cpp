/*
 * Drives the course editor and the course deletion window with simulated keys, clicks and
 * accessible-text edits, then checks the widgets, the recorded prompts and the data files. The
 * fixture owns what a window is given through context(): the temporary data directory, the
 * prompter, the fixed clock and the distance unit. A test seeds the text files first and opens the
 * window afterwards; for an editor the mode is written to the data directory just before, since
 * the constructor isn't passed it. Records are mostly read back from disk, so the checks cover
 * storage as well as display.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "courses/course_deletion_window.hpp"
#include "courses/course_editor_window.hpp"
#include "courses/course_fixture.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "support/accessible_controls.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::captioned;
using test::contact;
using test::contact_lines;
using test::named;
using test::pick;
using test::round_lines;
using test::round_on;
using test::settle;
using test::tee_set;
using test::tee_set_lines;
using test::TempDataDir;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Each test gets a fresh instance, so files, recorded messages and answers don't carry over.
// Windows are given pointers to the prompter and clock below, so a window has to be gone before
// the fixture is.
class CourseWindows : public ::testing::Test {
  protected:
    // Reads distances at the moment of the call, so a test that wants metres has to set it before
    // opening a window. The screen size is an argument, which lets placement be checked for sizes
    // the test machine doesn't have.
    WindowContext context(ScreenSize screen = {1024, 768}) {
        return {data.dir(), &prompter, &clock, screen, distances};
    }

    // Courses 1 to 5, one White tee set each.
    void five_courses() {
        // Course n has number n in both files, so contact and tee set numbers agree and the next
        // new record should get 6.
        std::vector<CourseContactRecord> contacts;
        std::vector<TeeSetRecord> tee_sets;
        for (int n = 1; n <= 5; ++n) {
            contacts.push_back(contact(n, "Course " + std::to_string(n)));
            tee_sets.push_back(tee_set(n, "Course " + std::to_string(n), "White"));
        }
        data.write("bcourse.txt", contact_lines(contacts));
        data.write("courses.txt", tee_set_lines(tee_sets));
    }

    // The mode goes to disk before the window is constructed. EXPECT_TRUE is used because a fatal
    // gtest assertion can't stand in a function that returns a value. The window has no parent:
    // the caller deletes it, unless it went by itself after a NewRecord save whose question was
    // answered no.
    CourseEditorWindow* open_editor(WindowMode mode, ScreenSize screen = {1024, 768}) {
        EXPECT_TRUE(write_window_mode(data.dir(), mode));
        auto* window = new CourseEditorWindow(context(screen));
        window->show();
        return window;
    }

    // Gives null when there is no such box; the metres test relies on this to show that "Yards 1"
    // is absent.
    static QLineEdit* box(QWidget* window, const std::string& name) {
        return named<QLineEdit>(window, q(name));
    }
    static QComboBox* tees(QWidget* window) { return named<QComboBox>(window, "Tees"); }

    // Uses key events instead of setText, so read-only state and the window's reaction to typing
    // apply as they do for a user. Without the select-all and Delete the new text would join the
    // old. On a missing box the ASSERT leaves only this helper, not the calling test.
    static void type_into(QWidget* window, const std::string& name, const std::string& text) {
        QLineEdit* found = box(window, name);
        ASSERT_NE(found, nullptr) << name;
        found->selectAll();
        QTest::keyClick(found, Qt::Key_Delete);
        QTest::keyClicks(found, q(text));
    }

    // Types a whole tee set: the tees name, both ratings, and every hole.
    static void type_tee_set(QWidget* window, const std::string& tees_name, int base_yards) {
        QComboBox* list = tees(window);
        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), q(tees_name));
        // 71.3 and 113 lie inside the accepted ranges of 60 to 80 and 100 to 140, so the ratings
        // typed here aren't refused unless a test changes them afterwards.
        type_into(window, "Rating 1", "71.3");
        type_into(window, "Rating 2", "113");
        // Hole h gets base_yards + h, so no two holes share a yardage and a mix-up would show:
        // base 300 gives 301 to 318. Hole 3 is the only par 3, which makes 35 for the front nine
        // and 36 for the back.
        for (int h = 1; h <= 18; ++h) {
            type_into(window, "Yards " + std::to_string(h), std::to_string(base_yards + h));
            type_into(window, "Par " + std::to_string(h), h == 3 ? "3" : "4");
        }
    }

    TempDataDir data;
    // Answers questions in place of a user and keeps the messages for the checks. Scripted answers
    // are used in order; default_answer serves where none is scripted.
    RecordingPrompter prompter;
    FixedClock clock{"12/21/97"};
    DistanceUnit distances = DistanceUnit::Yards;
};

TEST_F(CourseWindows, EveryControlIsNamedAndShowsDoubleQuotesAsStored) {
    // A QPointer turns null when its window is destroyed, so a test can check that the window
    // closed, and a final delete does nothing if it is already gone.
    QPointer<CourseEditorWindow> window = open_editor(WindowMode::NewRecord);
    // The number is the longest text the box accepts. One hole from each nine stands for the rest.
    const std::pair<std::string, int> boxes[] = {
        {"Course Number", 5}, {"Course Name", 30}, {"Town", 30},     {"State", 20},   {"Phone Number", 30},
        {"Club Pro", 30},     {"Greens Fees", 30}, {"Cart Fee", 20}, {"Rating 1", 5}, {"Rating 2", 5},
        {"Yards 7", 4},       {"Par 7", 1},        {"Yards 18", 4},  {"Par 18", 1},
    };
    for (const auto& [name, longest] : boxes) {
        ASSERT_NE(box(window, name), nullptr) << name;
        EXPECT_EQ(box(window, name)->maxLength(), longest) << name;
    }
    // The totals are worked out from the hole boxes, so typing in them must not be possible.
    for (const char* total : {"Front nine yards", "Front nine par", "Back nine yards", "Back nine par"}) {
        ASSERT_NE(box(window, total), nullptr) << total;
        EXPECT_TRUE(box(window, total)->isReadOnly()) << total;
    }
    ASSERT_NE(tees(window), nullptr);
    EXPECT_NE(named<QToolButton>(window, "Previous"), nullptr);
    EXPECT_NE(named<QToolButton>(window, "Next"), nullptr);

    // Double quotes enclose the fields of a data file, as players.txt in the deletion test shows,
    // so a typed one becomes a single quote. The editable tees list has a line edit of its own and
    // must do the same.
    QTest::keyClicks(box(window, "Course Name"), "The \"Links\"");
    EXPECT_EQ(box(window, "Course Name")->text(), "The 'Links'");
    QTest::keyClicks(tees(window)->lineEdit(), "\"Blue\"");
    EXPECT_EQ(tees(window)->currentText(), "'Blue'");
    delete window;
}

// One course takes two saves, one for each tee set: the first writes contact 6 and tee set 6, the
// second adds only tee set 7.
TEST_F(CourseWindows, NewCourseWithWhiteThenBlueTees) {
    five_courses();
    QPointer<CourseEditorWindow> window = open_editor(WindowMode::NewRecord);
    EXPECT_FALSE(data.exists("io.tmp"));
    EXPECT_EQ(window->windowTitle(), "Add New Course");
    EXPECT_FALSE(named<QToolButton>(window, "Previous")->isVisible());
    QPushButton* save = captioned<QPushButton>(window, "Save Course");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(box(window, "Course Number")->text(), "6");
    EXPECT_EQ(box(window, "Rating 1")->text(), "0");
    EXPECT_EQ(box(window, "Front nine yards")->text(), "0");
    EXPECT_EQ(tees(window)->count(), 6);
    EXPECT_EQ(tees(window)->itemText(5), "Championship");

    type_into(window, "Course Name", "Pine Hills");
    type_into(window, "Town", "Ashford");
    type_into(window, "State", "OR");
    QTest::mouseClick(captioned<QRadioButton>(window, "Yes"), Qt::LeftButton);  // carts available

    // Every typed change updates the totals at once.
    type_into(window, "Yards 1", "412");
    // The other eight holes are still blank and count as zero.
    EXPECT_EQ(box(window, "Front nine yards")->text(), "412");
    QTest::keyClicks(box(window, "Par 10"), "5");
    EXPECT_EQ(box(window, "Back nine par")->text(), "5");

    // Each save asks whether more tees follow: yes keeps the window open for Blue, no closes it
    // after the second save.
    prompter.script_answers({true, false});
    type_tee_set(window, "White", 300);
    EXPECT_EQ(box(window, "Front nine yards")->text(), "2745");  // 301 .. 309
    // Nine pars of 4; the 5 typed into Par 10 earlier has been overwritten.
    EXPECT_EQ(box(window, "Back nine par")->text(), "36");
    QTest::mouseClick(save, Qt::LeftButton);
    // After the yes, the number moves on to 7 and the tee set boxes are reset, while the course
    // name stays for the next tee set.
    EXPECT_TRUE(window->contact_written());
    EXPECT_EQ(box(window, "Course Number")->text(), "7");
    EXPECT_EQ(tees(window)->currentText(), "");
    EXPECT_EQ(box(window, "Rating 1")->text(), "0");
    EXPECT_EQ(box(window, "Yards 1")->text(), "");
    EXPECT_EQ(box(window, "Front nine yards")->text(), "0");
    EXPECT_EQ(box(window, "Course Name")->text(), "Pine Hills");

    type_tee_set(window, "Blue", 320);
    QTest::mouseClick(save, Qt::LeftButton);
    // The window needn't be gone when the click returns; the pointer is checked only after
    // settle().
    settle();
    EXPECT_TRUE(window.isNull());

    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{
                  "Course information archived", "Enter another set of tees for this course ?",
                  "Course information archived", "Enter another set of tees for this course ?"}));
    EXPECT_EQ(prompter.messages()[1].title, "More Tee Settings ? ");
    const auto contacts = read_contacts(data.dir()).records;
    ASSERT_EQ(contacts.size(), 6u);
    EXPECT_EQ(contacts.back().number, 6);
    EXPECT_EQ(contacts.back().name, "Pine Hills");
    EXPECT_TRUE(contacts.back().carts_available);
    EXPECT_FALSE(contacts.back().carts_mandatory);
    const auto tee_sets = read_tee_sets(data.dir()).records;
    // Five seeded tee sets and two new ones. Index 5 is White on base 300, so hole 1 is 301; index
    // 6 is Blue on base 320, so hole 18 is 338.
    ASSERT_EQ(tee_sets.size(), 7u);
    EXPECT_EQ(tee_sets[5].number, 6);
    EXPECT_EQ(tee_sets[5].tees, "White");
    EXPECT_EQ(tee_sets[5].yardage_of(1), 301);
    EXPECT_EQ(tee_sets[5].par_of(3), 3);
    EXPECT_EQ(tee_sets[5].rating1, 71.3);
    EXPECT_EQ(tee_sets[6].number, 7);
    EXPECT_EQ(tee_sets[6].tees, "Blue");
    EXPECT_EQ(tee_sets[6].yardage_of(18), 338);
}

TEST_F(CourseWindows, FiveRefusalsInOrderAndNothingStored) {
    five_courses();
    // The raw text is kept, so even a rewrite with equal records in another format would be
    // noticed.
    const std::string contacts = data.read("bcourse.txt");
    const std::string tee_sets = data.read("courses.txt");
    QPointer<CourseEditorWindow> window = open_editor(WindowMode::NewRecord);
    type_into(window, "Course Name", "Pine Hills");
    type_into(window, "Par 4", "7");
    // One click reports all five problems instead of stopping at the first: the tees name is
    // empty, both ratings are still 0, the yardages are blank and par 7 is above 6. Eighteen blank
    // yardages give a single message.
    QTest::mouseClick(captioned(window, "Save Course"), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Select Tees", "Course Rating between 60 and 80 required",
                                        "Course Secondary Rating between 100 and 140 required",
                                        "Yardage Value out of range", "Par Value out of range (3-6)"}));
    EXPECT_EQ(data.read("bcourse.txt"), contacts);
    EXPECT_EQ(data.read("courses.txt"), tee_sets);
    EXPECT_FALSE(window.isNull());

    struct Case {
        const char* rating;
        std::vector<std::string> messages;
    };
    // The limits themselves count as valid: 60 and 80 are saved, while 59.9 and 80.5 bring up the
    // rating message alone, as the rest of the tee set is acceptable.
    const Case cases[] = {
        {"59.9", {"Course Rating between 60 and 80 required"}},
        {"80.5", {"Course Rating between 60 and 80 required"}},
        {"60", {"Course information archived", "Enter another set of tees for this course ?"}},
        {"80", {"Course information archived", "Enter another set of tees for this course ?"}}};
    // The yes after an accepted save keeps the window open; a no would close it while the loop
    // still needs it.
    prompter.default_answer = true;
    for (const auto& c : cases) {
        // Fills in valid values first, replacing the par of 7 from above, and only then sets the
        // rating under test. The other way round, 71.3 would overwrite it.
        type_tee_set(window, "Red", 400);
        type_into(window, "Rating 1", c.rating);
        prompter.clear();
        QTest::mouseClick(captioned(window, "Save Course"), Qt::LeftButton);
        EXPECT_EQ(prompter.texts(), c.messages) << c.rating;
    }
    // Adding doesn't replace: the two accepted saves leave two Red tee sets under the course name,
    // which was typed only once.
    EXPECT_EQ(tees_of_course(data.dir(), "Pine Hills"), (std::vector<std::string>{"Red", "Red"}));
    delete window;
}

// A save in this mode moves the course to the end of the file under a new number, so the later
// steps depend on the exact clicks and saves before them.
TEST_F(CourseWindows, ViewEditBrowsesPicksTeesAndSavesChangesTwice) {
    five_courses();
    QPointer<CourseEditorWindow> window = open_editor(WindowMode::EditRecords);
    EXPECT_FALSE(data.exists("io.tmp"));
    EXPECT_EQ(window->windowTitle(), "View/Edit Course");
    QPushButton* save = captioned<QPushButton>(window, "Save Changes");
    ASSERT_NE(save, nullptr);
    QToolButton* previous = named<QToolButton>(window, "Previous");
    QToolButton* next = named<QToolButton>(window, "Next");
    EXPECT_TRUE(previous->isVisible());
    EXPECT_TRUE(box(window, "Course Name")->isReadOnly());
    EXPECT_FALSE(box(window, "Phone Number")->isReadOnly());
    EXPECT_EQ(box(window, "Course Number")->text(), "5");
    EXPECT_EQ(box(window, "Course Name")->text(), "Course 5");
    EXPECT_EQ(box(window, "Town")->text(), "Ashford");

    // The editor opens on the last course, so Next has nowhere to go.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(box(window, "Course Name")->text(), "Course 5");
    // Four clicks reach course 1; the fifth must stay there.
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(previous, Qt::LeftButton);
    }
    EXPECT_EQ(box(window, "Course Number")->text(), "1");
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(box(window, "Course Name")->text(), "Course 3");
    // Browsing fills in the contact data only; the hole boxes stay blank until tees are picked.
    EXPECT_EQ(box(window, "Yards 1")->text(), "");

    ASSERT_TRUE(pick(tees(window), "Blue"));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Blue tees not found for this course"});
    EXPECT_EQ(box(window, "Yards 1")->text(), "");
    ASSERT_TRUE(pick(tees(window), "White"));
    EXPECT_EQ(box(window, "Rating 1")->text(), "70.5");
    EXPECT_EQ(box(window, "Rating 2")->text(), "120");
    // Hole h of a seeded tee set has 299 + h yards, so hole 18 has 317 and the front nine, 300 to
    // 308, adds up to 2736.
    EXPECT_EQ(box(window, "Yards 18")->text(), "317");
    EXPECT_EQ(box(window, "Par 1")->text(), "3");
    EXPECT_EQ(box(window, "Front nine yards")->text(), "2736");

    prompter.clear();
    type_into(window, "Phone Number", "555-0170");
    type_into(window, "Yards 2", "455");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Course changes archived"});
    EXPECT_EQ(box(window, "Course Number")->text(), "6");
    std::vector<int> numbers;
    for (const auto& record : read_contacts(data.dir()).records) {
        numbers.push_back(record.number);
    }
    // Course 3 is taken out and put back at the end as 6, one above the highest number. The gap at
    // 3 isn't closed.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(read_contacts(data.dir()).records.back().phone, "555-0170");
    EXPECT_EQ(read_tee_sets(data.dir()).records.back().number, 6);
    EXPECT_EQ(read_tee_sets(data.dir()).records.back().yardage_of(2), 455);

    // Saving again replaces the course's record: one contact record stays.
    QTest::mouseClick(save, Qt::LeftButton);
    numbers.clear();
    for (const auto& record : read_contacts(data.dir()).records) {
        numbers.push_back(record.number);
    }
    // The old record still counts when the new number is chosen, so 6 leads to 7 rather than to 6
    // again.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 4, 5, 7}));
    EXPECT_EQ(tees_of_course(data.dir(), "Course 3"), std::vector<std::string>{"White"});
    EXPECT_FALSE(window.isNull());

    // Number 3 has no record any more: the file's last record is shown with its own number.
    QTest::mouseClick(previous, Qt::LeftButton);  // 7 -> 6: none, so the last record
    EXPECT_EQ(box(window, "Course Number")->text(), "7");
    // The browsing position is separate from the number shown: it moves on to 5, 4 and 3 although
    // the box read 7 at the start. At 3 the last record appears again, and one more click reaches
    // course 2. If the position followed the box, Previous would keep going from 7 to the missing
    // 6 and back.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(previous, Qt::LeftButton);  // 5, 4, 3
    }
    EXPECT_EQ(box(window, "Course Number")->text(), "7");
    EXPECT_EQ(box(window, "Course Name")->text(), "Course 3");
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(box(window, "Course Name")->text(), "Course 2");
    delete window;
}

// The file stores yards even when metres are shown. Holes left alone must keep their stored yards,
// because rounding loses some: 310 yards shows as 283 m, and 283 m converts back to about 309.49,
// which would be saved as 309.
TEST_F(CourseWindows, InMetresTheEditorShowsWholeMetresAndKeepsTheYardsOfUntouchedHoles) {
    five_courses();
    distances = DistanceUnit::Metres;
    QPointer<CourseEditorWindow> window = open_editor(WindowMode::EditRecords);
    EXPECT_EQ(box(window, "Yards 1"), nullptr);
    EXPECT_NE(captioned<QLabel>(window, "METRES"), nullptr);
    ASSERT_TRUE(pick(tees(window), "White"));
    // Holes 10 and 11 are 309 and 310 yards, both 283 m; hole 18 is 317 yards.
    EXPECT_EQ(box(window, "Metres 10")->text(), "283");
    EXPECT_EQ(box(window, "Metres 11")->text(), "283");
    EXPECT_EQ(box(window, "Metres 18")->text(), "290");
    // The totals add the metres shown.
    int front = 0;
    // The front nine shows 274 to 282 m, which adds up to 2502.
    for (int h = 1; h <= 9; ++h) {
        front += box(window, "Metres " + std::to_string(h))->text().toInt();
    }
    EXPECT_EQ(box(window, "Front nine metres")->text().toInt(), front);

    type_into(window, "Phone Number", "555-0170");
    type_into(window, "Metres 2", "416");  // 454.94 yards
    QTest::mouseClick(captioned<QPushButton>(window, "Save Changes"), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Course changes archived"});
    const TeeSetRecord saved = read_tee_sets(data.dir()).records.back();
    for (int h = 1; h <= 18; ++h) {
        // Only hole 2 changes, from 301 yards to 455, the whole yard nearest to 454.94.
        EXPECT_EQ(saved.yardage_of(h), h == 2 ? 455 : 299 + h) << "hole " << h;
    }
    delete window;
}

// Texts a tool puts in through the accessible editable text (dictation, an on-screen keyboard, a
// paste) show in the boxes as the files store them, and the contact and tee set records hold them so.
TEST_F(CourseWindows, TextsSetThroughTheAccessibleInterfaceAreStoredAsTheBoxesShowThem) {
    five_courses();
    QPointer<CourseEditorWindow> window = open_editor(WindowMode::NewRecord);
    type_tee_set(window, "White", 300);
    // Each control character becomes one space, so a carriage return with a line feed gives two,
    // and double quotes become single ones.
    const struct {
        const char* name;
        // A std::string with an explicit length, since the course name contains a NUL that would
        // end a plain C string after 9 of its 16 characters.
        std::string set;
        std::string shown;
    } boxes[] = {
        {"Course Name", std::string("The \"Oak\"\0Valley", 16), "The 'Oak' Valley"},
        {"Town", "Ash\tford", "Ash ford"},
        {"State", "O\x7fR", "O R"},
        {"Phone Number", "555\r\n0199", "555  0199"},
        {"Club Pro", "Sam\x1bIto", "Sam Ito"},
        {"Greens Fees", "$18\n$25", "$18 $25"},
    };
    for (const auto& b : boxes) {
        QAccessibleInterface* control = test::accessible_named(*window, b.name);
        ASSERT_NE(control, nullptr) << b.name;
        test::replace_text(control, QString::fromUtf8(b.set.data(), static_cast<qsizetype>(b.set.size())));
        EXPECT_EQ(test::heard_value(control), q(b.shown)) << b.name;
    }
    // The tees list is found by its box: on Linux a list that shows a text is named by it.
    QAccessibleInterface* tees_box = QAccessible::queryAccessibleInterface(tees(window)->lineEdit());
    ASSERT_NE(tees_box->editableTextInterface(), nullptr);
    test::replace_text(tees_box, QString::fromLatin1("Blue\x01Tips"));
    EXPECT_EQ(test::heard_value(tees_box), "Blue Tips");

    // The no closes the window after this save, which leaves the delete at the end with a null
    // pointer and nothing to do.
    prompter.script_answers({false});
    QTest::mouseClick(captioned<QPushButton>(window, "Save Course"), Qt::LeftButton);
    settle();
    const auto contacts = read_contacts(data.dir()).records;
    ASSERT_EQ(contacts.size(), 6u);
    const CourseContactRecord& stored = contacts.back();
    EXPECT_EQ(
        (std::vector<std::string>{stored.name, stored.town, stored.state, stored.phone, stored.pro,
                                  stored.fees}),
        (std::vector<std::string>{"The 'Oak' Valley", "Ash ford", "O R", "555  0199", "Sam Ito", "$18 $25"}));
    const auto tee_sets = read_tee_sets(data.dir()).records;
    ASSERT_EQ(tee_sets.size(), 6u);
    EXPECT_EQ(tee_sets.back().course, "The 'Oak' Valley");
    EXPECT_EQ(tee_sets.back().tees, "Blue Tips");
    delete window;
}

// Through the accessibility interface a read-only box takes any text; the course's number, its
// name (what rounds find it by) and the totals stay the program's, editable boxes take the text.
TEST_F(CourseWindows, ReadOnlyBoxesStayTheProgramsWhateverSetsThem) {
    five_courses();
    QPointer<CourseEditorWindow> window = open_editor(WindowMode::EditRecords);
    ASSERT_TRUE(pick(tees(window), "White"));
    // The first four boxes must return to what the program put there, 2736 being the front nine of
    // the White tees. The phone number is editable and keeps the new text.
    const struct {
        const char* name;
        const char* set;
        const char* shown;
    } boxes[] = {
        {"Course Number", "9", "5"},
        {"Course Name", "Elsewhere", "Course 5"},
        {"Town", "Nowhere", "Ashford"},
        {"Front nine yards", "1", "2736"},
        {"Phone Number", "555-0199", "555-0199"},
    };
    for (const auto& b : boxes) {
        test::replace_text(test::accessible_named(*window, b.name), b.set);
        EXPECT_EQ(box(window, b.name)->text(), b.shown) << b.name;
    }
    // The save shows that the rejected name doesn't reach the file either, while the new phone
    // number does.
    QTest::mouseClick(captioned<QPushButton>(window, "Save Changes"), Qt::LeftButton);
    const auto contacts = read_contacts(data.dir()).records;
    EXPECT_EQ(contacts.back().name, "Course 5");
    EXPECT_EQ(contacts.back().phone, "555-0199");
    delete window;
}

TEST_F(CourseWindows, EditorPlacementByResolutionClass) {
    struct Case {
        ScreenSize screen;
        bool maximised;
    };
    // On the two larger screens the window is centred across with a quarter of the spare height
    // above it: one 568 high on the 768 screen would sit at y = 50. The windows are never shown,
    // so the constructor alone has to place them.
    for (const Case& c : {Case{{1024, 768}, false}, Case{{800, 600}, false}, Case{{640, 480}, true}}) {
        ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::NewRecord));
        CourseEditorWindow window(context(c.screen));
        EXPECT_EQ(window.windowState().testFlag(Qt::WindowMaximized), c.maximised) << c.screen.width;
        if (c.maximised) {
            EXPECT_EQ(window.pos(), QPoint(0, 0));
        } else {
            EXPECT_EQ(window.x(), (c.screen.width - window.width()) / 2);
            EXPECT_EQ(window.y(), (c.screen.height - window.height()) / 4);
        }
    }
}

TEST_F(CourseWindows, DeletionWarnsAsksAndRunsTheCascade) {
    // Oak Valley is contact 4, not 3, so the numbers have a gap before the removal as well.
    data.write("bcourse.txt",
               contact_lines({contact(1, "Lakeside"), contact(2, "Pine Hills"), contact(4, "Oak Valley")}));
    data.write("courses.txt",
               tee_set_lines({tee_set(1, "Lakeside", "White"), tee_set(2, "Pine Hills", "White"),
                              tee_set(3, "Pine Hills", "Blue"), tee_set(4, "Oak Valley", "Red")}));
    data.write("players.txt", "\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\r\n");
    data.write("pl1r.txt", round_lines({round_on(1, "Pat Doe", "Pine Hills", "Blue"),
                                        round_on(2, "Pat Doe", "Lakeside", "White")}));

    auto window = std::make_unique<CourseDeletionWindow>(context());
    window->show();
    EXPECT_EQ(window->windowTitle(), "Delete Course");
    EXPECT_EQ(window->x(), 1024 / 2 - window->width() / 2);
    // Here the window's middle, not its top edge, lies at a quarter of the screen height, 192 on
    // this screen.
    EXPECT_EQ(window->y(), 768 / 4 - window->height() / 2);
    EXPECT_FALSE(window->status_line()->isVisible());
    QComboBox* list = named<QComboBox>(window.get(), "Select Course to Delete");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);

    // Picking a name starts a removal, which shows a warning and then a question. Only the
    // question takes an answer, so the first pick gets the no and the second the yes.
    prompter.script_answers({false, true});
    ASSERT_TRUE(pick(list, "Pine Hills"));
    EXPECT_FALSE(window->status_line()->isVisible());
    EXPECT_EQ(read_contacts(data.dir()).records.size(), 3u);
    ASSERT_TRUE(pick(list, "Pine Hills"));

    // Two messages from each pick; entries 2 and 3 belong to the second.
    ASSERT_EQ(prompter.messages().size(), 4u);
    EXPECT_EQ(prompter.messages()[2].kind, RecordingPrompter::Kind::Stop);
    EXPECT_EQ(prompter.messages()[2].title, "Permanent Record Deletion");
    EXPECT_EQ(prompter.messages()[3].text, "Really remove Pine Hills?");
    EXPECT_TRUE(window->status_line()->isVisible());
    EXPECT_EQ(window->status_line()->text(), "Removal complete");
    EXPECT_EQ(course_names(data.dir()), (std::vector<std::string>{"Lakeside", "Oak Valley"}));
    // The remaining contacts are numbered from 1 again, so Oak Valley goes from 4 to 2. Its tee
    // set does the same.
    EXPECT_EQ(read_contacts(data.dir()).records.back().number, 2);
    std::vector<std::string> tee_sets;
    for (const auto& record : read_tee_sets(data.dir()).records) {
        tee_sets.push_back(std::to_string(record.number) + " " + record.course);
    }
    EXPECT_EQ(tee_sets, (std::vector<std::string>{"1 Lakeside", "2 Oak Valley"}));
    // Only the Pine Hills round is gone. The other keeps its 2, so rounds aren't renumbered.
    EXPECT_EQ(data.read("pl1r.txt"), round_lines({round_on(2, "Pat Doe", "Lakeside", "White")}));
    EXPECT_EQ(list->count(), 3);  // the list is not read again
}

}  // namespace
}  // namespace hw
