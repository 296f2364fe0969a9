// The Round Entry window used the way a screen reader, dictation or voice control tool uses it:
// controls found by their accessible names, values read through the text interface, set through
// the editable text interface and the Toggle and Press actions.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "datafiles/clock.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "round_entry_fixture.hpp"
#include "roundentry/round_entry_window.hpp"
#include "support/accessible_controls.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

namespace texts = round_entry_texts;
using test::accessible_named;
using test::heard_value;
using Messages = std::vector<std::string>;
using test::kPars;
using test::white_tees;

// One hole as set through the accessible interfaces, and the question it must raise.
struct AccessibleHole {
    bool fairway;
    bool sand;
    const char* putts;
    const char* score;
    std::string_view question = {};
};

// The front nine: on hole 1 the putts and the sand mark are what turn a par-4-in-1 into an
// ordinary par, so a stale value would ask the question.
const AccessibleHole kAccessibleFrontNine[9] = {
    {true, true, "1", "4"},
    {false, false, "1", "2", texts::kParFourInOne},
    {true, true, "2", "5", texts::kParFiveInTwo},
    {false, false, "3", "4"},
    {true, false, "2", "5"},
    {false, true, "2", "5"},
    {false, false, "1", "3"},
    {true, false, "3", "6"},
    {false, false, "2", "4"},
};

class RoundEntryAccessibilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(append_player(data.dir(), {"1", "Pat", "Doe", "", "", "", "", "m"}));
        ASSERT_TRUE(
            append_contact(data.dir(), {1, "Oak Valley", "", "", "", "", "", false, false, "", false}));
        ASSERT_TRUE(append_tee_set(data.dir(), white_tees()));
        window = std::make_unique<RoundEntryWindow>(
            WindowContext{data.dir(), &prompter, &clock, ScreenSize{1024, 768}});
    }

    QAccessibleInterface* control(const char* name) const {
        QAccessibleInterface* found = accessible_named(*window, QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString heard(const char* name) const { return heard_value(control(name)); }
    bool checked(const char* name) const { return control(name)->state().checked; }
    void set_text(const char* name, const char* text) {
        test::replace_text(control(name), QString::fromUtf8(text));
    }
    void toggle(const char* name) {
        EXPECT_TRUE(test::run_action(control(name), QAccessibleActionInterface::toggleAction())) << name;
    }
    // A press plays the button's click out over a tenth of a second, as on screen.
    void press(const char* name) {
        QAccessibleInterface* button = control(name);
        ASSERT_TRUE(test::run_action(button, QAccessibleActionInterface::pressAction())) << name;
        auto* widget = static_cast<QAbstractButton*>(button->object());
        ASSERT_TRUE(QTest::qWaitFor([widget] { return !widget->isDown(); }));
    }

    // The lists' boxes filled as dictation fills them: no list is opened, no Enter pressed.
    void choose_round(const char* holes) {
        for (const auto& [list, text] :
             {std::pair{"Player", "Pat Doe"}, {"Course", "Oak Valley"}, {"Tees", "White"}}) {
            test::replace_text(test::editable_part(control(list)), text);
        }
        toggle(holes);
    }

    void enter_hole(const AccessibleHole& hole) {
        if (checked("Fairway Hit ") != hole.fairway) {
            toggle("Fairway Hit ");
        }
        if (checked("Sand") != hole.sand) {
            toggle("Sand");
        }
        set_text("PUTTS", hole.putts);
        set_text("SCORE", hole.score);
        press("NEXT HOLE");
    }

    test::TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    std::unique_ptr<RoundEntryWindow> window;
};

TEST_F(RoundEntryAccessibilityTest, AFrontNineSetThroughTheAccessibleInterfacesIsStoredAsShown) {
    choose_round("9 Holes");
    toggle("Front 9");
    EXPECT_EQ(heard("Number:"), "1");
    EXPECT_EQ(heard("PAR total"), "36");

    Messages expected_questions;
    for (int hole = 1; hole <= 9; ++hole) {
        const AccessibleHole& keys = kAccessibleFrontNine[hole - 1];
        prompter.clear();
        enter_hole(keys);
        const std::string number = std::to_string(hole);
        EXPECT_EQ(prompter.texts(), keys.question.empty() ? Messages{} : Messages{std::string(keys.question)})
            << hole;
        // What the card holds for the hole is what the panel showed.
        EXPECT_EQ(heard(("Putts " + number).c_str()), keys.putts) << hole;
        EXPECT_EQ(heard(("Strokes " + number).c_str()), keys.score) << hole;
        EXPECT_EQ(checked(("Sand " + number).c_str()), keys.sand) << hole;
        EXPECT_EQ(checked(("Fairway " + number).c_str()), keys.fairway && kPars[hole - 1] != 3) << hole;
    }
    EXPECT_EQ(heard("OUT putts"), "17");
    EXPECT_EQ(heard("OUT strokes"), "38");
    EXPECT_EQ(heard("SCORE to par"), "+2");

    prompter.clear();
    press("OK  ENTER ROUND");
    EXPECT_EQ(prompter.texts(), (Messages{std::string(texts::kReview), std::string(texts::kEntriesOk),
                                          std::string(texts::kStored)}));
    EXPECT_EQ(data.read("pl1r.txt"),
              "1,\"Pat Doe\",\"Oak Valley\",\"White\","
              "1,1,\"1\",\"4\",0,0,\"1\",\"2\",1,1,\"2\",\"5\",0,0,\"3\",\"4\",1,0,\"2\",\"5\","
              "0,1,\"2\",\"5\",0,0,\"1\",\"3\",1,0,\"3\",\"6\",0,0,\"2\",\"4\","
              "0,0,\"\",\"\",0,0,\"\",\"\",0,0,\"\",\"\",0,0,\"\",\"\",0,0,\"\",\"\","
              "0,0,\"\",\"\",0,0,\"\",\"\",0,0,\"\",\"\",0,0,\"\",\"\","
              "\"5/3/97\",\"\"\r\n");
}

// Dictation and on-screen keyboards can send what no key types: a tab, a line end, a NUL. The boxes
// show such a text as the round file will store it, and the stored line holds exactly that.
TEST_F(RoundEntryAccessibilityTest, TextsSetThroughTheAccessibleInterfaceAreStoredAsTheBoxesShowThem) {
    // The date list is found by its box: on Linux a list that shows a text is named by it.
    QAccessibleInterface* date_box =
        QAccessible::queryAccessibleInterface(window->findChild<QComboBox*>("date")->lineEdit());
    const struct {
        const char* list;
        QAccessibleInterface* box;
        std::string set;
        const char* shown;
    } lists[] = {
        {"Player", test::editable_part(control("Player")), "Pat\tDoe", "Pat Doe"},
        {"Course", test::editable_part(control("Course")), "Oak Valley", "Oak Valley"},
        {"Tees", test::editable_part(control("Tees")), "White", "White"},
        {"Date", date_box, std::string("5/3/97\0", 7), "5/3/97 "},
    };
    for (const auto& l : lists) {
        QAccessibleInterface* box = l.box;
        ASSERT_NE(box, nullptr) << l.list;
        ASSERT_NE(box->editableTextInterface(), nullptr) << l.list;
        test::replace_text(box, QString::fromUtf8(l.set.data(), static_cast<qsizetype>(l.set.size())));
        EXPECT_EQ(heard_value(box), l.shown) << l.list;
    }
    set_text("Comments", "cold \"wet\"\r\nwindy\x7f\x1b");
    EXPECT_EQ(heard("Comments"), "cold 'wet'  windy  ");
    toggle("9 Holes");
    toggle("Front 9");
    for (const AccessibleHole& hole : kAccessibleFrontNine) {
        enter_hole(hole);
    }
    prompter.clear();
    press("OK  ENTER ROUND");
    EXPECT_EQ(prompter.texts().back(), texts::kStored);
    const std::string line = data.read("pl1r.txt");
    EXPECT_TRUE(line.starts_with("1,\"Pat Doe\",\"Oak Valley\",\"White\",")) << line;
    EXPECT_TRUE(line.ends_with(",\"5/3/97 \",\"cold 'wet'  windy  \"\r\n")) << line;
}

// A date its month does not have is asked about as a date with no season is, in its own words:
// No leads back to the date box with nothing stored, Yes stores the date as typed.
TEST_F(RoundEntryAccessibilityTest, ADayNotOnTheCalendarIsAskedAboutBeforeTheRoundIsStored) {
    const struct {
        const char* date;
        bool answer;
        bool asked;
    } cases[] = {
        {"2/31/25", false, true},   {"2/31/25", true, true},   {"4/31/2026", false, true},
        {"2/29/23", false, true},   {"2/29/24", false, false}, {"2/29/00", false, false},
        {"12/31/25", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + (c.answer ? ", Yes" : ", No"));
        std::filesystem::remove(data.dir().file("pl1r.txt"));
        window = std::make_unique<RoundEntryWindow>(
            WindowContext{data.dir(), &prompter, &clock, ScreenSize{1024, 768}});
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QAccessibleInterface* date_box =
            QAccessible::queryAccessibleInterface(window->findChild<QComboBox*>("date")->lineEdit());
        choose_round("9 Holes");
        toggle("Front 9");
        for (const AccessibleHole& hole : kAccessibleFrontNine) {
            enter_hole(hole);
        }
        test::replace_text(date_box, QString::fromUtf8(c.date));
        prompter.clear();
        prompter.script_answers({true});  // the entries are OK
        if (c.asked) {
            prompter.script_answers({c.answer});
        }
        press("OK  ENTER ROUND");
        Messages expected{std::string(texts::kReview), std::string(texts::kEntriesOk)};
        if (c.asked) {
            expected.emplace_back(texts::kNotOnCalendar);
        }
        const bool stored = !c.asked || c.answer;
        if (stored) {
            expected.emplace_back(texts::kStored);
        }
        EXPECT_EQ(prompter.texts(), expected);
        if (c.asked) {
            EXPECT_EQ(prompter.messages()[2].title, texts::kNoSeasonTitle);
        }
        if (stored) {
            EXPECT_TRUE(data.read("pl1r.txt").ends_with(",\"" + std::string(c.date) + "\",\"\"\r\n"));
        } else {
            EXPECT_FALSE(data.exists("pl1r.txt"));
            EXPECT_EQ(heard_value(date_box), c.date);
            EXPECT_EQ(QApplication::focusWidget(), window->findChild<QComboBox*>("date"));
        }
    }
}

// In a new folder there is no course to pick: the window says in one line where one comes from,
// and a screen reader hears it with the course list. Once a course is on file the line is gone.
TEST(RoundEntryWithoutCourses, TheWindowSaysHowToAddACourse) {
    const QString hint = QString::fromUtf8(texts::kNoCourseOnFile.data(),
                                           static_cast<qsizetype>(texts::kNoCourseOnFile.size()));
    for (const bool course_on_file : {false, true}) {
        test::TempDataDir data;
        RecordingPrompter prompter;
        FixedClock clock{"5/3/97"};
        ASSERT_TRUE(append_player(data.dir(), {"1", "Pat", "Doe", "", "", "", "", "m"}));
        if (course_on_file) {
            ASSERT_TRUE(
                append_contact(data.dir(), {1, "Oak Valley", "", "", "", "", "", false, false, "", false}));
        }
        RoundEntryWindow window(WindowContext{data.dir(), &prompter, &clock, ScreenSize{1024, 768}});
        window.show();
        QAccessibleInterface* line = accessible_named(window, hint);
        QAccessibleInterface* courses = accessible_named(window, QStringLiteral("Course"));
        ASSERT_NE(courses, nullptr);
        if (course_on_file) {
            EXPECT_EQ(line, nullptr);
            EXPECT_EQ(courses->text(QAccessible::Description), QString());
        } else {
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->role(), QAccessible::StaticText);
            EXPECT_FALSE(line->state().invisible);
            EXPECT_EQ(courses->text(QAccessible::Description), hint);
            EXPECT_TRUE(prompter.texts().empty()) << "said in the window, not in a message box";
        }
    }
}

TEST_F(RoundEntryAccessibilityTest, TheCardIsHeardAsShownAfterAFewHoles) {
    choose_round("18 Holes");
    for (int hole = 1; hole <= 3; ++hole) {
        enter_hole(kAccessibleFrontNine[hole - 1]);
    }
    const struct {
        const char* name;
        const char* shown;
    } cells[] = {
        {"Hole 1", "1"},    {"Yards 1", "310"},    {"Par 1", "4"},      {"Putts 1", "1"},
        {"Strokes 1", "4"}, {"Hole 12", "12"},     {"Yards 12", "420"}, {"Par 12", "3"},
        {"Putts 3", "2"},   {"Strokes 3", "5"},    {"Putts 4", ""},     {"Strokes 4", ""},
        {"OUT putts", "4"}, {"OUT strokes", "11"}, {"IN putts", "0"},   {"IN strokes", "0"},
        {"ALL putts", "4"}, {"ALL strokes", "11"}, {"PAR total", "72"}, {"SCORE to par", "-2"},
        {"Number:", "4"},   {"Yardage:", "340"},   {"Par:", "3"},       {"PUTTS", "2"},
        {"SCORE", "3"},
    };
    for (const auto& cell : cells) {
        QAccessibleInterface* found = control(cell.name);
        ASSERT_NE(found, nullptr) << cell.name;
        EXPECT_EQ(heard_value(found), cell.shown) << cell.name;
        // The name says what the cell is, not what it shows.
        EXPECT_EQ(found->text(QAccessible::Name), cell.name);
        EXPECT_EQ(found->text(QAccessible::Value), cell.shown) << cell.name;
    }
    EXPECT_TRUE(checked("Sand 1"));
    EXPECT_FALSE(checked("Sand 2"));
    EXPECT_TRUE(checked("Fairway 3"));
}

TEST_F(RoundEntryAccessibilityTest, InMetresTheCardAndThePanelAreHeardInMetres) {
    window = std::make_unique<RoundEntryWindow>(
        WindowContext{data.dir(), &prompter, &clock, ScreenSize{1024, 768}, DistanceUnit::Metres});
    choose_round("18 Holes");
    // 310 and 420 yards.
    EXPECT_EQ(heard("Metres 1"), "283");
    EXPECT_EQ(heard("Metres 12"), "384");
    EXPECT_EQ(heard("Metres:"), "283");
    EXPECT_EQ(accessible_named(*window, QStringLiteral("Yards 1")), nullptr);
    EXPECT_EQ(accessible_named(*window, QStringLiteral("Yardage:")), nullptr);
}

// The program showing the state is no edit of the golfer's: a value it puts in a box runs no
// handler of the box, and a handler that shows a value does not run again.
TEST_F(RoundEntryAccessibilityTest, TheWindowSettingABoxDoesNotCountAsAnEdit) {
    choose_round("18 Holes");
    int putts_changes = 0;
    QObject::connect(window->findChild<QLineEdit*>("putts"), &QLineEdit::textChanged,
                     [&putts_changes] { ++putts_changes; });
    set_text("SCORE", "6");
    set_text("PUTTS", "3");
    EXPECT_EQ(putts_changes, 1);
    window->findChild<QPushButton*>("putts_plus")->click();
    EXPECT_EQ(heard("PUTTS"), "4");
    EXPECT_EQ(putts_changes, 1);  // the step button's value is shown, not edited
    EXPECT_EQ(window->entry().panel().putts, "4");
    press("NEXT HOLE");
    EXPECT_EQ(heard("Putts 1"), "4");
    EXPECT_EQ(heard("PUTTS"), "2");
    EXPECT_EQ(putts_changes, 1);
}

// Clicking "18 Holes" again reloads the card; selecting it through the Toggle action counts once.
TEST_F(RoundEntryAccessibilityTest, AHolesOptionCountsOnceHoweverItIsChosen) {
    test::choose_entry(window->findChild<QComboBox*>("player"), "Pat Doe");
    test::choose_entry(window->findChild<QComboBox*>("course"), "Oak Valley");
    auto* tees = window->findChild<QComboBox*>("tees");
    tees->setEditText("Unknown");
    emit tees->activated(-1);
    prompter.clear();
    toggle("18 Holes");
    EXPECT_EQ(prompter.texts(), Messages{std::string(texts::kNoTeeSet)});
    prompter.clear();
    window->findChild<QRadioButton*>("nine_holes")->click();
    window->findChild<QRadioButton*>("eighteen_holes")->click();
    EXPECT_EQ(prompter.texts(), Messages{std::string(texts::kNoTeeSet)});
    prompter.clear();
    window->findChild<QRadioButton*>("eighteen_holes")->click();
    EXPECT_EQ(prompter.texts(), Messages{std::string(texts::kNoTeeSet)});
}

TEST_F(RoundEntryAccessibilityTest, ReadOnlyBoxesKeepWhatTheProgramShows) {
    choose_round("18 Holes");
    for (const char* name : {"Number:", "Yardage:", "Par:"}) {
        const QString before = heard(name);
        set_text(name, "9");
        EXPECT_EQ(heard(name), before) << name;
    }
}

}  // namespace
}  // namespace hw
