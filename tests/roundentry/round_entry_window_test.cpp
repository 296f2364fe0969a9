// The Round Entry window driven like a golfer would: from the keyboard alone, one hole after the
// other, until the round is in the player's round file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "datafiles/clock.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "round_entry_fixture.hpp"
#include "roundentry/round_entry_window.hpp"
#include "shell/main_window.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

namespace texts = round_entry_texts;
using test::TempDataDir;
using Messages = std::vector<std::string>;
using test::kPars;
using test::white_tees;

// How the golfer enters one hole. With `arrows` the counts are stepped from their defaults with
// Up and Down instead of typed; with `wrong_first` a score no higher than the putts is tried first.
struct HoleKeys {
    // A tick here is what the golfer marks, not what is stored: expected_line drops it again on a
    // par 3.
    bool fairway;
    bool sand;
    // The default in the putts box is 2, so with `arrows` a value of 3 means one Up, 1 means one
    // Down and 2 means no key at all.
    int putts;
    int strokes;
    bool arrows = false;
    // Meant for typed counts. The arrow steps count from par, which no longer holds once a refused
    // score has been typed, so kEighteen never sets both flags on one hole.
    bool wrong_first = false;
};

// The totals in the eighteen-hole test are worked out from this table. Putts are 17 on each nine,
// 34 in all, and strokes are 39 out and 37 in, 76 in all. Changing a hole here means changing
// those expected numbers too. Holes 10 and 11 use the arrows, and hole 12 first tries 2 strokes
// with 2 putts.
const HoleKeys kEighteen[kHoles] = {
    {true, false, 2, 4},        {false, true, 1, 4},       {true, false, 2, 6},
    {true, false, 3, 4},        {true, false, 1, 3},       {false, false, 2, 5},
    {false, true, 2, 4},        {true, false, 2, 5},       {true, false, 2, 4},
    {false, false, 3, 6, true}, {true, false, 1, 4, true}, {false, false, 2, 3, false, true},
    {true, false, 2, 4},        {false, true, 2, 5},       {true, false, 2, 4},
    {false, false, 1, 2},       {true, false, 2, 5},       {true, false, 2, 4},
};

// Used where a test needs a complete but shorter round. Two holes break the plain pattern: the
// fifth has both marks set and the seventh is a single putt from the sand.
const HoleKeys kFrontNine[9] = {
    {true, false, 2, 5},  {true, false, 2, 4}, {false, false, 2, 5}, {false, false, 2, 3}, {true, true, 2, 5},
    {false, false, 2, 5}, {false, true, 1, 3}, {true, false, 3, 6},  {false, false, 2, 4},
};

// The line a stored round must be, written out field by field.
std::string expected_line(int number, int first_hole, const HoleKeys* holes, int count,
                          const char* comments) {
    // The player, course and tees are constants, so this helper only describes rounds of the first
    // player on the course and tees that SetUp writes.
    std::string line = std::to_string(number) + ",\"Pat Doe\",\"Oak Valley\",\"White\"";
    for (int hole = 1; hole <= kHoles; ++hole) {
        // Turns the hole number into an index into `holes`. For a front nine hole 10 gives index
        // 9, which is not below a count of 9, so it is written as not played. With a first_hole of
        // 10, hole 1 would give -9 and be treated likewise.
        const int i = hole - first_hole;
        if (i < 0 || i >= count) {
            // A hole that was not played still takes its four fields, so each line covers 18 holes
            // whatever the length of the round.
            line += ",0,0,\"\",\"\"";
            continue;
        }
        const HoleKeys& keys = holes[i];
        // The golfer may tick the fairway box on a par 3, but the file must hold 0 there, as no
        // fairway is counted on such a hole.
        const bool fairway = keys.fairway && kPars[hole - 1] != 3;
        line += std::string(",") + (fairway ? "1" : "0") + "," + (keys.sand ? "1" : "0") + ",\"" +
                std::to_string(keys.putts) + "\",\"" + std::to_string(keys.strokes) + "\"";
    }
    // The date is the one FixedClock hands out below, so a test that stores a round under another
    // date cannot use this helper as it is. Each record ends in CR LF.
    return line + ",\"5/3/97\",\"" + comments + "\"\r\n";
}

// Writes a small season into a fresh temporary directory for each test and offers helpers that
// find controls by object name or accessible name and send keys to whatever has the focus. The
// window is not built in SetUp, because some tests need another screen size and others write round
// files first. A keyboard test calls open(), then show(), then choose_by_keyboard(), picks the
// number of holes and goes through enter_hole() once for each hole.
class RoundEntryWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Pat is written first, so one Down in the player list picks him and his rounds go to
        // pl1r.txt.
        ASSERT_TRUE(append_player(data.dir(), {"1", "Pat", "Doe", "", "", "", "", "m"}));
        ASSERT_TRUE(append_player(data.dir(), {"2", "Jo", "Li", "", "", "", "", "f"}));
        // The contact is the golf course itself, and the tee set below belongs to it. Both are
        // needed before a round can be chosen on the card.
        ASSERT_TRUE(
            append_contact(data.dir(), {1, "Oak Valley", "", "", "", "", "", false, false, "", false}));
        ASSERT_TRUE(append_tee_set(data.dir(), white_tees()));
    }

    // Builds the window without showing it, which is enough for tests that click buttons or send
    // keys to a named widget. Calling it again builds the new window before the old one is
    // destroyed.
    void open(ScreenSize screen = {1024, 768}) {
        window = std::make_unique<RoundEntryWindow>(WindowContext{data.dir(), &prompter, &clock, screen});
    }
    void show() {
        window->show();
        QApplication::setActiveWindow(window.get());
        // Key events go to the focus widget, and there is none until the window is active, so
        // every test that uses key() or type() has to get past this wait first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template <class Widget>
    Widget* find(const char* name) const {
        // The lookup matches type as well as name, so a control that exists under that name but is
        // of another class also gives null and is reported here.
        auto* widget = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Compares names exactly, case included, which keeps the entry box "PUTTS" apart from a card
    // cell such as "Putts 1". The first match wins, so a name has to be unique to be useful in a
    // test.
    QWidget* named(const QString& accessible_name) const {
        for (auto* widget : window->findChildren<QWidget*>()) {
            if (widget->accessibleName() == accessible_name) {
                return widget;
            }
        }
        // ASSERT macros cannot be used in a function that returns a value, so a missing name is
        // recorded as a failure and null is handed back.
        ADD_FAILURE() << accessible_name.toStdString();
        return nullptr;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Sends the key to the control that has the focus at that moment. Tests thus follow the real
    // focus order, and a control that fails to pass the focus on shows up in the next assertion.
    static void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), pressed, modifiers);
    }
    static void type(const std::string& text) { QTest::keyClicks(focused(), QString::fromStdString(text)); }
    // Tabs forward to a control and tells how many presses it took.
    int tab_to(QWidget* target) {
        // The bound stops the search when the target is disabled or outside the tab order, since
        // Tab would otherwise go round for good. Focus is checked before each press, so a target
        // that already has it gives 0.
        for (int presses = 0; presses < 40; ++presses) {
            if (focused() == target) {
                return presses;
            }
            key(Qt::Key_Tab);
        }
        ADD_FAILURE() << "Tab never reached " << target->objectName().toStdString();
        return -1;
    }

    // Player, course and tees picked with the arrow keys, a comment typed.
    void choose_by_keyboard(const char* comments) {
        ASSERT_EQ(tab_to(find<QComboBox>("player")), 0);  // the window opens at the player list
        // Nothing is selected at the start, so the first Down lands on the first entry, Pat Doe.
        key(Qt::Key_Down);
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), find<QComboBox>("course"));
        key(Qt::Key_Down);
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), find<QComboBox>("tees"));
        key(Qt::Key_Down);  // the course's first tee set
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), find<QComboBox>("date"));
        // The date is passed over untouched and keeps the clock's 5/3/97.
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), find<QLineEdit>("comments"));
        type(comments);
        key(Qt::Key_Tab);
        // The two radio buttons start disabled and Tab skips disabled controls, so arriving here
        // also shows that picking the tees has enabled them.
        ASSERT_EQ(focused(), find<QRadioButton>("nine_holes"));
    }

    // One hole from the fairway mark to Enter in the score box.
    void enter_hole(const HoleKeys& hole, int par) {
        // Asserted at the start of each hole, so from the second hole on it also checks that Enter
        // in the score box stored the hole before and brought the focus back here.
        ASSERT_EQ(focused(), find<QCheckBox>("fairway_hit"));
        if (hole.fairway) {
            key(Qt::Key_Space);
        }
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), find<QCheckBox>("sand"));
        if (hole.sand) {
            key(Qt::Key_Space);
        }
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), find<QLineEdit>("putts"));
        // The previous hole's putts must not linger: each hole starts again from two.
        EXPECT_EQ(find<QLineEdit>("putts")->text(), "2");
        const auto step = [](int from, int to) {
            // One key press per unit. From 2 to 3 sends one Up, from 4 to 2 sends two Downs, and
            // equal values send nothing and leave the default standing.
            for (int n = from; n != to; n += to > from ? 1 : -1) {
                key(to > from ? Qt::Key_Up : Qt::Key_Down);
            }
        };
        // Typed digits replace the default instead of being added to it, because a QLineEdit
        // selects its whole text when Tab gives it the focus.
        hole.arrows ? step(2, hole.putts) : type(std::to_string(hole.putts));
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), find<QLineEdit>("score"));
        EXPECT_EQ(find<QLineEdit>("score")->text(), QString::number(par));
        if (hole.wrong_first) {
            // Using the putts as the score gives the highest value that must still be refused. On
            // hole 12 that is 2 strokes with 2 putts.
            type(std::to_string(hole.putts));
            key(Qt::Key_Return);
            EXPECT_EQ(focused(), find<QLineEdit>("score"));  // refused: the golfer corrects the score
            // No Tab has selected the text this time, so the refused score is selected by hand.
            // Without this the 3 typed next would be added to the 2.
            key(Qt::Key_A, Qt::ControlModifier);
        }
        hole.arrows ? step(par, hole.strokes) : type(std::to_string(hole.strokes));
        key(Qt::Key_Return);
    }

    // Line edits paint their background with the Base role while the card's labels use Window,
    // hence two helpers for what looks like the same question.
    QColor box_colour(const char* name) const {
        return find<QLineEdit>(name)->palette().color(QPalette::Base);
    }
    QColor cell_colour(const QString& name) const { return named(name)->palette().color(QPalette::Window); }
    // Works only for names that belong to a QLabel, such as the card cells and totals. The entry
    // boxes are line edits and are read through find().
    QString cell_text(const QString& name) const { return qobject_cast<QLabel*>(named(name))->text(); }

    TempDataDir data;
    RecordingPrompter prompter;
    // Fixes the date the window opens with, so stored lines can be compared byte for byte.
    FixedClock clock{"5/3/97"};
    // Declared last so that it is destroyed first, while the prompter and the clock that its
    // context points to still exist.
    std::unique_ptr<RoundEntryWindow> window;
};

TEST_F(RoundEntryWindowTest, OpensWithTheLayoutsCaptionsAndStartStates) {
    open();
    EXPECT_EQ(window->windowTitle(), "Round Entry");
    // Before player, course and tees are chosen, only the two marks, "NEXT HOLE" and "CANCEL" can
    // be pressed. Captions are compared exactly, including the trailing space in "Fairway Hit "
    // and the double space in "OK  ENTER ROUND".
    const struct {
        const char* object;
        const char* caption;
        bool enabled;
    } buttons[] = {
        {"nine_holes", "9 Holes", false},
        {"eighteen_holes", "18 Holes", false},
        {"front9", "Front 9", false},
        {"back9", "Back 9", false},
        {"fairway_hit", "Fairway Hit ", true},
        {"sand", "Sand", true},
        {"next_hole", "NEXT HOLE", true},
        {"back_up", "OOPS - Back Up", false},
        {"enter_round", "OK  ENTER ROUND", false},
        {"cancel", "CANCEL", true},
        {"putts_minus", "-", false},
        {"putts_plus", "+", false},
        {"score_minus", "-", false},
        {"score_plus", "+", false},
    };
    for (const auto& b : buttons) {
        auto* control = find<QAbstractButton>(b.object);
        EXPECT_EQ(control->text().toStdString(), b.caption) << b.object;
        EXPECT_EQ(control->isEnabled(), b.enabled) << b.object;
        EXPECT_FALSE(control->isChecked()) << b.object;
    }
    for (const char* box : {"putts", "score"}) {
        EXPECT_FALSE(find<QLineEdit>(box)->isEnabled()) << box;
        EXPECT_TRUE(find<QLineEdit>(box)->isReadOnly()) << box;
        EXPECT_TRUE(find<QLineEdit>(box)->text().isEmpty()) << box;
    }
    for (const char* box : {"hole_number", "yardage", "par"}) {
        EXPECT_TRUE(find<QLineEdit>(box)->isReadOnly()) << box;
        EXPECT_TRUE(find<QLineEdit>(box)->text().isEmpty()) << box;
    }
    EXPECT_EQ(find<QComboBox>("player")->currentText(), "");
    // Index 1 is the second player written by SetUp, so the list keeps the order of the file and
    // does not sort by name.
    EXPECT_EQ(find<QComboBox>("player")->itemText(1), "Jo Li");
    EXPECT_EQ(find<QComboBox>("course")->currentText(), "");
    // With no course chosen the box offers a general list of six tee names. Choosing a course
    // replaces it with that course's own tee sets, as the typed-choice test shows.
    EXPECT_EQ(find<QComboBox>("tees")->count(), 6);
    EXPECT_EQ(find<QComboBox>("tees")->itemText(5), "Championship");
    EXPECT_EQ(find<QComboBox>("date")->currentText(), "5/3/97");
    // The date is only text in the edit field, and the drop-down list behind it is empty.
    EXPECT_EQ(find<QComboBox>("date")->count(), 0);
    EXPECT_EQ(find<QLineEdit>("comments")->maxLength(), 50);

    QStringList group_titles;
    for (auto* group : window->findChildren<QGroupBox*>()) {
        group_titles << group->title();
    }
    EXPECT_TRUE(group_titles.contains("Number of Holes "));
    EXPECT_TRUE(group_titles.contains("Current Hole"));
    EXPECT_TRUE(group_titles.contains("Round Summary"));

    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 64, 64));
    EXPECT_EQ(window->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The colour belongs to the group around the control, so it is read from the parent widget.
    EXPECT_EQ(find<QRadioButton>("nine_holes")->parentWidget()->palette().color(QPalette::Window),
              QColor(0, 192, 192));
    EXPECT_EQ(find<QLineEdit>("putts")->parentWidget()->palette().color(QPalette::Window),
              QColor(0, 192, 192));
    EXPECT_EQ(named("Putts 1")->parentWidget()->palette().color(QPalette::Window), QColor(0, 128, 128));
    // Every total reads "0" before a round begins. Once one is under way, a score level with par
    // reads "E" instead, as the colour test checks after backing up.
    for (const char* total : {"OUT putts", "OUT strokes", "IN putts", "IN strokes", "ALL putts",
                              "ALL strokes", "PAR total", "SCORE to par"}) {
        EXPECT_EQ(cell_text(total), "0") << total;
    }
}

TEST_F(RoundEntryWindowTest, EveryControlCarriesItsAccessibleName) {
    open();
    QStringList names = {"Player",   "Course",     "Tees",      "Date",        "Comments",  "Number:",
                         "Yardage:", "Par:",       "PUTTS",     "SCORE",       "OUT putts", "OUT strokes",
                         "IN putts", "IN strokes", "ALL putts", "ALL strokes", "PAR total", "SCORE to par"};
    // Seven rows for 18 holes make 126 cells, which with the 18 names above gives 144 lookups.
    for (int hole = 1; hole <= kHoles; ++hole) {
        for (const char* row : {"Hole", "Yards", "Par", "Fairway", "Sand", "Putts", "Strokes"}) {
            names << QString("%1 %2").arg(row).arg(hole);
        }
    }
    for (const auto& name : names) {
        EXPECT_NE(named(name), nullptr);
    }
    // These three tie a name to one particular control, which the loop cannot do because it only
    // asks that some widget has the name.
    EXPECT_EQ(named("Player"), find<QComboBox>("player"));
    EXPECT_EQ(named("PUTTS"), find<QLineEdit>("putts"));
    EXPECT_EQ(named("Number:"), find<QLineEdit>("hole_number"));
}

TEST_F(RoundEntryWindowTest, PlacesItselfByTheScreensResolutionClass) {
    // The window is centred across the screen but sits a quarter of the spare height from the top.
    // At 1024 by 768 that is (1024 - 640) / 2 = 192 and (768 - 480) / 4 = 72, and at 800 by 600 it
    // is 80 and 30. A 640 by 480 screen leaves no room to spare, so the window is maximised.
    const struct {
        ScreenSize screen;
        QRect geometry;
        bool maximised;
    } cases[] = {
        {{1024, 768}, {192, 72, 640, 480}, false},
        {{800, 600}, {80, 30, 640, 480}, false},
        {{640, 480}, {0, 0, 640, 480}, true},
    };
    for (const auto& c : cases) {
        open(c.screen);
        EXPECT_EQ(window->isMaximized(), c.maximised) << c.screen.width;
        // The geometry of a maximised window depends on the real display the test runs on, so only
        // the flag is checked there.
        if (!c.maximised) {
            EXPECT_EQ(window->geometry(), c.geometry) << c.screen.width;
        }
    }
}

TEST_F(RoundEntryWindowTest, EntersAnEighteenHoleRoundFromTheKeyboardAndStoresIt) {
    open();
    show();
    choose_by_keyboard("windy");
    EXPECT_TRUE(find<QRadioButton>("eighteen_holes")->isEnabled());
    // Down moves from "9 Holes" to its neighbour in the group, and the Space that follows makes
    // the choice.
    key(Qt::Key_Down);
    ASSERT_EQ(focused(), find<QRadioButton>("eighteen_holes"));
    key(Qt::Key_Space);
    EXPECT_TRUE(find<QRadioButton>("eighteen_holes")->isChecked());
    EXPECT_FALSE(find<QComboBox>("course")->isEnabled());  // the card shows this tee set now
    EXPECT_EQ(find<QLineEdit>("hole_number")->text(), "1");
    EXPECT_EQ(find<QLineEdit>("yardage")->text(), "310");
    EXPECT_EQ(cell_text("PAR total"), "72");
    tab_to(find<QCheckBox>("fairway_hit"));

    for (int hole = 1; hole <= kHoles; ++hole) {
        const HoleKeys& keys = kEighteen[hole - 1];
        const int par = kPars[hole - 1];
        // Checked before hole 10 is entered, so the totals cover the front nine alone: 39 strokes
        // against a par of 36 give +3.
        if (hole == 10) {
            EXPECT_EQ(find<QLineEdit>("hole_number")->text(), "10");
            EXPECT_EQ(cell_text("OUT strokes"), "39");
            EXPECT_EQ(cell_text("SCORE to par"), "+3");
        }
        enter_hole(keys, par);
        // The arrow holes have 3 putts on hole 10 and 1 putt on hole 11, so the colour for exactly
        // two putts does not come up here.
        if (keys.arrows) {
            EXPECT_EQ(cell_colour(QString("Putts %1").arg(hole)),
                      keys.putts < 2 ? QColor(0, 255, 0) : QColor(255, 0, 0));
        }
        // The same three colours as in the entry boxes: green below par, cyan level with par, red
        // above it.
        const QColor strokes_colour = keys.strokes < par    ? QColor(0, 255, 0)
                                      : keys.strokes == par ? QColor(0, 255, 255)
                                                            : QColor(255, 0, 0);
        EXPECT_EQ(cell_colour(QString("Strokes %1").arg(hole)), strokes_colour) << hole;
        EXPECT_EQ(cell_text(QString("Strokes %1").arg(hole)), QString::number(keys.strokes)) << hole;
    }
    // The first message is the refused score on hole 12. The second comes once the eighteenth hole
    // is in.
    EXPECT_EQ(prompter.texts(),
              (Messages{std::string(texts::kScoreBelowPutts), std::string(texts::kCheckEntry)}));
    EXPECT_EQ(find<QLineEdit>("hole_number")->text(), "");
    EXPECT_EQ(cell_text("ALL putts"), "34");
    EXPECT_EQ(cell_text("ALL strokes"), "76");
    // 76 strokes against the card's par of 72.
    EXPECT_EQ(cell_text("SCORE to par"), "+4");
    // The focus has moved to the button by itself, so Space alone can store the round.
    EXPECT_EQ(focused(), find<QPushButton>("enter_round"));

    prompter.clear();
    key(Qt::Key_Space);
    EXPECT_EQ(prompter.texts(), (Messages{std::string(texts::kReview), std::string(texts::kEntriesOk),
                                          std::string(texts::kStored)}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(data.read("pl1r.txt"), expected_line(1, 1, kEighteen, kHoles, "windy"));
}

TEST_F(RoundEntryWindowTest, EntersAFrontNineAndStoresItsEmptyBackNine) {
    // One round is on file already, so the new one must be added after it as number 2 with the old
    // line unchanged.
    data.write("pl1r.txt", expected_line(1, 1, kEighteen, kHoles, "windy"));
    open();
    show();
    choose_by_keyboard("");
    key(Qt::Key_Space);  // "9 Holes"
    EXPECT_TRUE(find<QCheckBox>("front9")->isEnabled());
    tab_to(find<QCheckBox>("front9"));
    key(Qt::Key_Space);
    EXPECT_EQ(cell_text("PAR total"), "36");
    // The back nine of the card is switched off for a front-nine round.
    EXPECT_FALSE(named("Par 10")->isEnabled());
    tab_to(find<QCheckBox>("fairway_hit"));
    for (int hole = 1; hole <= 9; ++hole) {
        enter_hole(kFrontNine[hole - 1], kPars[hole - 1]);
    }
    EXPECT_TRUE(find<QPushButton>("enter_round")->isEnabled());
    // The round is complete: "NEXT HOLE" leaves the card alone.
    find<QPushButton>("next_hole")->click();
    EXPECT_EQ(cell_text("Strokes 10"), "");
    find<QPushButton>("enter_round")->click();
    // The prompter has not been cleared in this test, so this also shows that a nine-hole round
    // ends without the kCheckEntry message that an eighteen-hole round brings up.
    EXPECT_EQ(prompter.texts(), (Messages{std::string(texts::kReview), std::string(texts::kEntriesOk),
                                          std::string(texts::kStored)}));
    EXPECT_EQ(data.read("pl1r.txt"),
              expected_line(1, 1, kEighteen, kHoles, "windy") + expected_line(2, 1, kFrontNine, 9, ""));
}

TEST_F(RoundEntryWindowTest, ADateWithoutASeasonSendsTheGolferBackToTheDateBox) {
    open();
    show();
    choose_by_keyboard("");
    key(Qt::Key_Space);  // "9 Holes"
    tab_to(find<QCheckBox>("front9"));
    key(Qt::Key_Space);
    tab_to(find<QCheckBox>("fairway_hit"));
    for (int hole = 1; hole <= 9; ++hole) {
        enter_hole(kFrontNine[hole - 1], kPars[hole - 1]);
    }
    auto* date = find<QComboBox>("date");
    // Set directly because only the check made when the round is stored matters here. The text
    // must be one for which no season can be worked out.
    date->setEditText(QStringLiteral("31/02/25"));
    prompter.clear();
    // The last answer is the No to kNoSeason. After it nothing is written, and the window stays
    // open with the holes still on the card.
    prompter.script_answers({true, false});
    find<QPushButton>("enter_round")->click();
    EXPECT_EQ(prompter.texts(), (Messages{std::string(texts::kReview), std::string(texts::kEntriesOk),
                                          std::string(texts::kNoSeason)}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(data.exists("pl1r.txt"));
    EXPECT_EQ(focused(), date) << "No returns to the date box";
    // The whole date is selected, so the typing that follows replaces it without any deleting.
    EXPECT_EQ(date->lineEdit()->selectedText(), "31/02/25");

    type("5/3/97");
    prompter.clear();
    find<QPushButton>("enter_round")->click();
    EXPECT_EQ(prompter.texts(), (Messages{std::string(texts::kReview), std::string(texts::kEntriesOk),
                                          std::string(texts::kStored)}));
    // The round gets number 1, so the attempt that was turned down has used up no number.
    EXPECT_EQ(data.read("pl1r.txt"), expected_line(1, 1, kFrontNine, 9, ""));
}

// A round file holds 100 rounds. Each comment carries the round's old number, so the check can
// tell a line that moved up from one that was merely renumbered.
TEST_F(RoundEntryWindowTest, TheHundredAndFirstRoundDropsTheOldestAndRenumbers) {
    std::string before;
    for (int number = 1; number <= 100; ++number) {
        before += expected_line(number, 1, kFrontNine, 9, ("round " + std::to_string(number)).c_str());
    }
    data.write("pl1r.txt", before);
    open();
    show();
    choose_by_keyboard("hundred and one");
    key(Qt::Key_Space);
    tab_to(find<QCheckBox>("front9"));
    key(Qt::Key_Space);
    tab_to(find<QCheckBox>("fairway_hit"));
    for (int hole = 1; hole <= 9; ++hole) {
        enter_hole(kFrontNine[hole - 1], kPars[hole - 1]);
    }
    key(Qt::Key_Space);
    // The golfer is told about the dropped round before the message that the new one is stored.
    EXPECT_EQ(prompter.texts(), (Messages{std::string(texts::kReview), std::string(texts::kEntriesOk),
                                          std::string(kRoundsTrimmedNotice), std::string(texts::kStored)}));
    std::string after;
    for (int number = 1; number <= 99; ++number) {
        // Old round 2 becomes number 1 and old round 100 becomes number 99, which leaves number
        // 100 for the new one.
        after += expected_line(number, 1, kFrontNine, 9, ("round " + std::to_string(number + 1)).c_str());
    }
    after += expected_line(100, 1, kFrontNine, 9, "hundred and one");
    EXPECT_EQ(data.read("pl1r.txt"), after);
}

TEST_F(RoundEntryWindowTest, TheBoxesTakeTheirColourAsTheyChange) {
    open();
    find<QComboBox>("player")->setEditText("Pat Doe");
    find<QComboBox>("course")->setEditText("Oak Valley");
    find<QComboBox>("tees")->setEditText("White");
    // setEditText does not emit activated, so the choice is signalled by hand. An index of -1
    // stands for no list entry, as with text that was typed.
    emit find<QComboBox>("tees")->activated(-1);
    find<QRadioButton>("eighteen_holes")->click();
    // Hole 1 opens with 2 putts and its par of 4, and both defaults already show the level colour.
    EXPECT_EQ(box_colour("putts"), QColor(0, 255, 255));
    EXPECT_EQ(box_colour("score"), QColor(0, 255, 255));
    find<QPushButton>("putts_plus")->click();
    EXPECT_EQ(find<QLineEdit>("putts")->text(), "3");
    EXPECT_EQ(box_colour("putts"), QColor(255, 0, 0));
    // Two clicks, because the box stands at 3: the first brings it back to 2 and the second to 1,
    // which is green.
    find<QPushButton>("putts_minus")->click();
    find<QPushButton>("putts_minus")->click();
    EXPECT_EQ(box_colour("putts"), QColor(0, 255, 0));
    find<QPushButton>("score_minus")->click();
    EXPECT_EQ(find<QLineEdit>("score")->text(), "3");
    EXPECT_EQ(box_colour("score"), QColor(0, 255, 0));
    // The window is never shown in this test, so keys go straight to the box and not through the
    // focus. Backspace takes the 3 away, so the box then reads 6 and not 36.
    QTest::keyClick(find<QLineEdit>("score"), Qt::Key_Backspace);
    QTest::keyClicks(find<QLineEdit>("score"), "6");
    EXPECT_EQ(box_colour("score"), QColor(255, 0, 0));
    find<QPushButton>("next_hole")->click();
    EXPECT_EQ(cell_colour("Putts 1"), QColor(0, 255, 0));
    EXPECT_EQ(cell_colour("Strokes 1"), QColor(255, 0, 0));
    // Six strokes on a par 4. The single putt affects only its own cell.
    EXPECT_EQ(cell_text("SCORE to par"), "+2");
    // Taking the hole back empties its cells, returns them to white and removes its strokes from
    // the totals.
    find<QPushButton>("back_up")->click();
    EXPECT_EQ(cell_text("Strokes 1"), "");
    EXPECT_EQ(cell_colour("Strokes 1"), QColor(Qt::white));
    EXPECT_EQ(cell_text("SCORE to par"), "E");
}

TEST_F(RoundEntryWindowTest, ATypedChoiceCountsAsChosenOnEnter) {
    open();
    show();
    auto* player = find<QComboBox>("player");
    player->setFocus();
    type("Jo Li");
    // Enter is what makes typed text count as a choice here, since no list entry is ever picked.
    key(Qt::Key_Return);
    key(Qt::Key_Tab);
    type("Oak Valley");
    key(Qt::Key_Return);
    EXPECT_EQ(find<QComboBox>("tees")->count(), 1);  // the course's own tee sets
    key(Qt::Key_Tab);
    type("White");
    key(Qt::Key_Return);
    EXPECT_TRUE(find<QRadioButton>("eighteen_holes")->isEnabled());
    // Enter in these boxes must not set off a message or an attempt to store the round.
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_EQ(window->entry().player(), "Jo Li");
    EXPECT_EQ(window->entry().tees(), "White");
}

// The text fields of a stored round stand between double quotes, so a quote typed into one would
// break up the line. It turns into an apostrophe as it is typed.
TEST_F(RoundEntryWindowTest, DoubleQuotesNeverGetIntoTheBoxes) {
    open();
    for (const char* list : {"player", "course", "tees", "date"}) {
        auto* box = find<QComboBox>(list)->lineEdit();
        // The date box already holds the clock's date, which would otherwise stay in front of the
        // typed text.
        box->clear();
        QTest::keyClicks(box, "Pat \"Ace\" Doe");
        EXPECT_EQ(box->text(), "Pat 'Ace' Doe") << list;
    }
    auto* comments = find<QLineEdit>("comments");
    QTest::keyClicks(comments, "said \"wow\"");
    EXPECT_EQ(comments->text(), "said 'wow'");
}

TEST_F(RoundEntryWindowTest, CancelClosesWithoutStoringOrAsking) {
    open();
    show();
    find<QPushButton>("cancel")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_FALSE(data.exists("pl1r.txt"));
}

// One key must not throw a card away. In the main window Escape and the sub-window's close box ask
// first while a hole is on the card, and the card stays unless the golfer agrees; "CANCEL" closes
// without a word as it always has, and so does everything on a card without holes.
TEST_F(RoundEntryWindowTest, EscapeAndTheCloseBoxAskBeforeTheHolesEnteredAreLost) {
    WindowRegistry registry;
    // The factory returns a plain pointer because the sub-window takes ownership of the widget
    // placed in it.
    registry.add(TaskWindow::RoundEntry, [](const WindowContext& c) { return new RoundEntryWindow(c); });
    MainWindow main(WindowContext{data.dir(), &prompter, &clock, ScreenSize{1024, 768}}, registry);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Opens a new entry window, starts an eighteen-hole round and enters the given number of
    // holes, each in par with two putts. The QPointer it returns turns null when the sub-window is
    // deleted, which is how the cases below can tell that it is really gone.
    const auto open_entry = [&](int holes) -> QPointer<QMdiSubWindow> {
        main.open_task(TaskWindow::RoundEntry, std::nullopt, false, true);
        QMdiSubWindow* sub = main.open_window(TaskWindow::RoundEntry);
        EXPECT_NE(sub, nullptr);
        auto* entry = sub->widget();
        entry->findChild<QComboBox*>("player")->lineEdit()->setText("Pat Doe");
        entry->findChild<QComboBox*>("course")->lineEdit()->setText("Oak Valley");
        entry->findChild<QComboBox*>("tees")->lineEdit()->setText("White");
        // click() does nothing on a disabled button, so the player, course and tees have to be
        // filled in before this.
        entry->findChild<QRadioButton*>("eighteen_holes")->click();
        for (int hole = 1; hole <= holes; ++hole) {
            entry->findChild<QLineEdit*>("putts")->setText("2");
            entry->findChild<QLineEdit*>("score")->setText(QString::number(kPars[hole - 1]));
            entry->findChild<QPushButton*>("next_hole")->click();
        }
        // A round that has been started but has no holes yet counts as empty, and the cases with 0
        // holes rest on that.
        EXPECT_EQ(static_cast<RoundEntryWindow*>(entry)->entry().holes_on_card(), holes > 0);
        entry->findChild<QLineEdit*>("comments")->setFocus();
        // Each case starts with an empty record and sees only the messages it causes itself.
        prompter.clear();
        return sub;
    };
    const auto escape = [](QMdiSubWindow* sub) {
        QTest::keyClick(sub->widget()->findChild<QLineEdit*>("comments"), Qt::Key_Escape);
    };
    const auto gone = [](const QPointer<QMdiSubWindow>& sub) {
        // A closed sub-window is deleted later from the event loop, so the check has to keep
        // events running for up to a second.
        return QTest::qWaitFor([&sub] { return sub.isNull(); }, 1000);
    };
    const Messages asked = {std::string(texts::kDiscardHoles)};

    // Two holes on the card: a no keeps the window, card and all; a yes lets it go.
    QPointer<QMdiSubWindow> sub = open_entry(2);
    prompter.script_answers({false});
    escape(sub);
    // Gives a close or deletion that was put off the time to happen, so the checks that the window
    // is still there mean something.
    QTest::qWait(50);
    EXPECT_EQ(prompter.texts(), asked);
    ASSERT_FALSE(sub.isNull());
    EXPECT_TRUE(sub->isVisible());
    // The second hole still has its four strokes, so refusing has kept the card as well as the
    // window.
    EXPECT_EQ(static_cast<RoundEntryWindow*>(sub->widget())->entry().card().column(2).strokes, "4");
    prompter.clear();
    prompter.script_answers({false});
    sub->close();  // what the close box does
    EXPECT_EQ(prompter.texts(), asked);
    EXPECT_TRUE(sub->isVisible());
    prompter.clear();
    prompter.script_answers({true});
    sub->close();
    EXPECT_EQ(prompter.texts(), asked);
    EXPECT_TRUE(gone(sub));

    sub = open_entry(1);
    prompter.script_answers({true});
    escape(sub);
    EXPECT_EQ(prompter.texts(), asked);
    EXPECT_TRUE(gone(sub));

    // CANCEL with holes on the card, Escape and the close box with none: closed unasked.
    sub = open_entry(3);
    sub->widget()->findChild<QPushButton*>("cancel")->click();
    EXPECT_TRUE(gone(sub));
    sub = open_entry(0);
    escape(sub);
    EXPECT_TRUE(gone(sub));
    sub = open_entry(0);
    sub->close();
    EXPECT_TRUE(gone(sub));
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_FALSE(data.exists("pl1r.txt"));
}

}  // namespace
}  // namespace hw
