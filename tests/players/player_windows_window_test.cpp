/*
 * Drives the player editor and the removal window as a user or an assistive tool would, through
 * keys, clicks and the accessible interface, and checks the data files they leave. A window learns
 * its task from a mode file written before it is constructed; the editor deletes that file on
 * opening, the removal window keeps it. Messages go to a RecordingPrompter and the date comes from
 * a FixedClock, so results are repeatable. Editors are held in a QPointer because they delete
 * themselves on closing, and the pointer then turns null.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "datafiles/flag_files.hpp"
#include "players/player_editor_window.hpp"
#include "players/player_removal_window.hpp"
#include "support/accessible_controls.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::captioned;
using test::named;
using test::pick;
using test::settle;
using test::TempDataDir;

// Same record layout as the editor writes, with the sex as the last field so that an edit of it
// can be checked.
std::string player_line(int number, const std::string& first, const std::string& last,
                        const char* sex = "m") {
    return "\"" + std::to_string(number) + "\",\"" + first + "\",\"" + last + "\",\"\",\"\",\"\",\"\",\"" +
           sex + "\"\r\n";
}

// Windows receive pointers to the prompter and clock held here, so a window must not outlive its
// test. A test that leaves an editor open deletes it itself.
class PlayerWindows : public ::testing::Test {
  protected:
    WindowContext context(ScreenSize screen = {1024, 768}) { return {data.dir(), &prompter, &clock, screen}; }

    // The mode has to be on disk before the constructor runs, since the constructor reads it. The
    // caller gets a bare pointer: the window frees itself when it closes, otherwise the test must
    // delete it.
    PlayerEditorWindow* open_editor(WindowMode mode) {
        EXPECT_TRUE(write_window_mode(data.dir(), mode));
        auto* window = new PlayerEditorWindow(context());
        window->show();
        return window;
    }
    QLineEdit* box(QWidget* window, const char* name) {
        return named<QLineEdit>(window, QString::fromUtf8(name));
    }

    TempDataDir data;
    RecordingPrompter prompter;
    // This date shows up in the pl1hc.txt line of a newly created player.
    FixedClock clock{"12/21/97"};
};

TEST_F(PlayerWindows, EveryControlIsNamedAndTakesItsLongestText) {
    data.write("players.txt", "");
    QPointer<PlayerEditorWindow> window = open_editor(WindowMode::NewRecord);
    // The name of each text box with the greatest length it accepts.
    const std::pair<const char*, int> boxes[] = {{"Player Number", 3},
                                                 {"First Name", 25},
                                                 {"Last Name", 25},
                                                 {"Nickname", 30},
                                                 {"Home Course", 30},
                                                 {"Phone Number", 30},
                                                 {"Strengths / Weaknesses", 60}};
    for (const auto& [name, longest] : boxes) {
        QLineEdit* found = box(window, name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->maxLength(), longest) << name;
    }
    EXPECT_TRUE(box(window, "Player Number")->isReadOnly());
    EXPECT_NE(named<QRadioButton>(window, "Male"), nullptr);
    EXPECT_NE(named<QRadioButton>(window, "Female"), nullptr);
    EXPECT_NE(named<QToolButton>(window, "Previous"), nullptr);
    EXPECT_NE(named<QToolButton>(window, "Next"), nullptr);

    // Double quotes delimit the fields in players.txt, so a typed one turns into a single quote
    // and cannot end the field early.
    QTest::keyClicks(box(window, "Nickname"), "The \"Hammer\"");
    EXPECT_EQ(box(window, "Nickname")->text(), "The 'Hammer'");
    // Of 40 typed characters the first 25 are kept; the rest are ignored.
    QTest::keyClicks(box(window, "First Name"), QString(40, 'x'));
    EXPECT_EQ(box(window, "First Name")->text().size(), 25);
    // No button was pressed, so the window has not closed and freed itself.
    delete window;
}

TEST_F(PlayerWindows, FirstPlayerEverIsCreatedWithHisFiles) {
    data.write("players.txt", "");
    QPointer<PlayerEditorWindow> window = open_editor(WindowMode::NewRecord);
    // The mode file is used up by opening, so a later window does not act on an old mode.
    EXPECT_FALSE(data.exists("io.tmp"));
    EXPECT_EQ(window->windowTitle(), "Create New Player");
    // A new record has no neighbours to browse to, so the arrows exist but stay hidden.
    EXPECT_FALSE(named<QToolButton>(window, "Previous")->isVisible());
    EXPECT_FALSE(named<QToolButton>(window, "Next")->isVisible());
    EXPECT_TRUE(named<QRadioButton>(window, "Male")->isChecked());
    // With no players on file the numbering starts at 1.
    EXPECT_EQ(box(window, "Player Number")->text(), "1");

    // The spaces around the names are there to be trimmed: "  Ann " is stored as "Ann" and "Lee  "
    // as "Lee".
    QTest::keyClicks(box(window, "First Name"), "  Ann ");
    QTest::keyClicks(box(window, "Last Name"), "Lee  ");
    QTest::keyClicks(box(window, "Home Course"), "Pine Hills");
    QTest::mouseClick(named<QRadioButton>(window, "Female"), Qt::LeftButton);
    QTest::mouseClick(captioned(window, "Save Player"), Qt::LeftButton);
    // A Qt window that deletes itself on closing does so through the event loop, so the null check
    // has to wait for this.
    settle();

    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(data.read("players.txt"), "\"1\",\"Ann\",\"Lee\",\"\",\"Pine Hills\",\"\",\"\",\"f\"\r\n");
    EXPECT_EQ(data.read("pl1hc.txt"), "\"12/21/97\",40.4\r\n");
    // The round file is created empty along with the record, so it exists before any round is
    // entered.
    EXPECT_EQ(data.read("pl1r.txt"), "");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Player Ann Lee added to files"});
}

// Dictation, an on-screen keyboard or a pasted text brings characters no key types. Whatever a tool
// puts into a box through the accessible editable text, the box shows it as the record stores it,
// and the line in players.txt holds exactly that.
TEST_F(PlayerWindows, TextsSetThroughTheAccessibleInterfaceAreStoredAsTheBoxesShowThem) {
    data.write("players.txt", "");
    QPointer<PlayerEditorWindow> window = open_editor(WindowMode::NewRecord);
    // One text holds a NUL, so the texts are std::string and that one is built with its length of
    // 13. Each control character becomes one space, so CR LF gives two: "555\r\n0101" is shown as
    // "555  0101".
    const struct {
        const char* name;
        std::string set;
        const char* shown;
    } boxes[] = {
        {"First Name", "Ann", "Ann"},
        {"Last Name", "Lee", "Lee"},
        {"Nickname", std::string("The \"Ham\0mer\"", 13), "The 'Ham mer'"},
        {"Home Course", "Pine\tHills", "Pine Hills"},
        {"Phone Number", "555\r\n0101", "555  0101"},
        {"Strengths / Weaknesses", "steady\x7fputter\x1b!", "steady putter !"},
    };
    for (const auto& b : boxes) {
        QAccessibleInterface* control = test::accessible_named(*window, b.name);
        ASSERT_NE(control, nullptr) << b.name;
        // The size is passed on because a conversion from a plain C string would stop at the NUL
        // and lose "mer".
        test::replace_text(control, QString::fromUtf8(b.set.data(), static_cast<qsizetype>(b.set.size())));
        // Checked before saving: what a tool reads back must already be the cleaned text, not the
        // text it set.
        EXPECT_EQ(test::heard_value(control), b.shown) << b.name;
    }
    QTest::mouseClick(captioned(window, "Save Player"), Qt::LeftButton);
    settle();
    EXPECT_EQ(
        data.read("players.txt"),
        "\"1\",\"Ann\",\"Lee\",\"The 'Ham mer'\",\"Pine Hills\",\"555  0101\",\"steady putter !\",\"m\"\r\n");
}

// Read-only holds for the keyboard alone: a tool writing through the accessibility interface must
// not renumber the player either, since the number names the player's files.
TEST_F(PlayerWindows, TheNumberStaysTheProgramsWhateverSetsIt) {
    data.write("players.txt", "");
    QPointer<PlayerEditorWindow> window = open_editor(WindowMode::NewRecord);
    // Setting 7 must not stick; the box goes back to 1, the number given on opening.
    test::replace_text(test::accessible_named(*window, "Player Number"), "7");
    test::replace_text(test::accessible_named(*window, "First Name"), "Ann");
    test::replace_text(test::accessible_named(*window, "Last Name"), "Lee");
    test::replace_text(test::accessible_named(*window, "Nickname"), "The \"Hammer\"");
    // Lets corrections posted to the event loop run before the boxes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(box(window, "Player Number")->text(), "1");
    EXPECT_EQ(box(window, "Nickname")->text(), "The 'Hammer'");
    QTest::mouseClick(captioned(window, "Save Player"), Qt::LeftButton);
    settle();
    // The sex was never touched, so the preselected "Male" is stored.
    EXPECT_EQ(data.read("players.txt"), "\"1\",\"Ann\",\"Lee\",\"The 'Hammer'\",\"\",\"\",\"\",\"m\"\r\n");
}

TEST_F(PlayerWindows, MissingNameIsRefusedAndTheWindowCloses) {
    data.write("players.txt", player_line(1, "Pat", "Doe"));
    QPointer<PlayerEditorWindow> window = open_editor(WindowMode::NewRecord);
    // One above the highest number on file.
    EXPECT_EQ(box(window, "Player Number")->text(), "2");
    // A first name of spaces only is trimmed to nothing and counts as missing.
    QTest::keyClicks(box(window, "First Name"), "   ");
    QTest::keyClicks(box(window, "Last Name"), "Lee");
    QTest::mouseClick(captioned(window, "Save Player"), Qt::LeftButton);
    settle();
    // The refusal does not keep the window open: the message is shown, the entries are dropped and
    // nothing is written.
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"First Name, Last Name and Sex of player required"});
    EXPECT_EQ(data.read("players.txt"), player_line(1, "Pat", "Doe"));
    EXPECT_FALSE(data.exists("pl2r.txt"));
}

TEST_F(PlayerWindows, CancelStoresNothing) {
    data.write("players.txt", "");
    QPointer<PlayerEditorWindow> window = open_editor(WindowMode::NewRecord);
    // Both names are filled in, so Save would have succeeded here and only the button makes the
    // difference.
    QTest::keyClicks(box(window, "First Name"), "Ann");
    QTest::keyClicks(box(window, "Last Name"), "Lee");
    QTest::mouseClick(captioned(window, "CANCEL"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(data.read("players.txt"), "");
    EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(PlayerWindows, EditingBrowsesThroughGapsAndRewritesInPlace) {
    // Number 2 is left out to give browsing a gap between two real records.
    data.write("players.txt", player_line(1, "Pat", "Doe") + player_line(3, "Bo", "Kim"));
    QPointer<PlayerEditorWindow> window = open_editor(WindowMode::EditRecords);
    EXPECT_FALSE(data.exists("io.tmp"));
    EXPECT_EQ(window->windowTitle(), "Edit Player");
    QToolButton* previous = named<QToolButton>(window, "Previous");
    QToolButton* next = named<QToolButton>(window, "Next");
    EXPECT_TRUE(previous->isVisible());
    QPushButton* save = captioned<QPushButton>(window, "Save Changes");
    ASSERT_NE(save, nullptr);

    // What the window should show after one click. A null arrow means no click, which checks the
    // state on opening.
    struct Step {
        QToolButton* arrow;
        const char* number;
        const char* first_name;
        const char* strengths;
        bool save_enabled;
    };
    // Opens on the highest number, 3. Previous stops at the gap 2 and at 1, and another click
    // stays at 1; Next goes back up and stays at 3 in the same way. The last two steps return to
    // player 1, whose record is edited below.
    const Step steps[] = {
        {nullptr, "3", "Bo", "", true},
        {previous, "2", "Player Deleted", "Create new player under Player > New", false},
        {previous, "1", "Pat", "", true},
        {previous, "1", "Pat", "", true},
        {next, "2", "Player Deleted", "Create new player under Player > New", false},
        {next, "3", "Bo", "", true},
        {next, "3", "Bo", "", true},
        {previous, "2", "Player Deleted", "Create new player under Player > New", false},
        {previous, "1", "Pat", "", true},
    };
    for (const auto& step : steps) {
        if (step.arrow != nullptr) {
            QTest::mouseClick(step.arrow, Qt::LeftButton);
        }
        EXPECT_EQ(box(window, "Player Number")->text(), step.number);
        EXPECT_EQ(box(window, "First Name")->text(), step.first_name);
        // The phone box carries the placeholder too when the number has no record; the real
        // records here have no phone number.
        EXPECT_EQ(box(window, "Phone Number")->text(), step.save_enabled ? "" : "Player Deleted");
        EXPECT_EQ(box(window, "Strengths / Weaknesses")->text(), step.strengths);
        // Saving is off in the gap, so browsing there cannot create a record for a removed number.
        EXPECT_EQ(save->isEnabled(), step.save_enabled) << step.number;
    }

    // Typed keys add to the text, so without this the name would become "DoeDoe-Ray".
    box(window, "Last Name")->clear();
    QTest::keyClicks(box(window, "Last Name"), "Doe-Ray");
    QTest::mouseClick(named<QRadioButton>(window, "Female"), Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton);
    settle();
    EXPECT_TRUE(window.isNull());
    // The changed line keeps its place before player 3, whose line is untouched, and a successful
    // edit gives no message.
    EXPECT_EQ(data.read("players.txt"), player_line(1, "Pat", "Doe-Ray", "f") + player_line(3, "Bo", "Kim"));
    EXPECT_TRUE(prompter.texts().empty());
}

// A quarter of the height left over by the window lies above it, while it is centred across. A
// window 300 high on a screen of 768 would have its top at (768 - 300) / 4 = 117.
TEST_F(PlayerWindows, EditorAndRemovalSitAQuarterDownTheFreeHeight) {
    data.write("players.txt", "");
    for (const ScreenSize screen : {ScreenSize{1024, 768}, ScreenSize{640, 480}}) {
        // Written again for each screen size, because opening the editor deletes the mode file.
        ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::NewRecord));
        // These windows are never shown or closed, so unique_ptr frees them; the position is
        // already set by the constructor.
        std::unique_ptr<QWidget> windows[] = {std::make_unique<PlayerEditorWindow>(context(screen)),
                                              std::make_unique<PlayerRemovalWindow>(context(screen))};
        for (const auto& window : windows) {
            EXPECT_EQ(window->x(), (screen.width - window->width()) / 2);
            EXPECT_EQ(window->y(), (screen.height - window->height()) / 4);
        }
    }
}

TEST_F(PlayerWindows, RemovingTwoOfThreeThenAddingGivesFour) {
    data.write("players.txt",
               player_line(1, "Pat", "Doe") + player_line(2, "Ann", "Lee") + player_line(3, "Bo", "Kim"));
    // Only their existence matters here, so the contents are arbitrary.
    for (const char* file : {"pl2r.txt", "pl2hc.txt", "pl2api.txt"}) {
        data.write(file, "x");
    }
    ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::RemovePlayer));
    // Owned by the test, because this window stays open after a removal and is looked at again.
    auto removal = std::make_unique<PlayerRemovalWindow>(context());
    removal->show();
    EXPECT_EQ(removal->windowTitle(), "Remove Player");
    QComboBox* list = named<QComboBox>(removal.get(), "Select Player to Delete");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(1), "Ann Lee");
    EXPECT_TRUE(data.exists("io.tmp"));  // the removal window leaves the mode file alone

    // The same name is picked twice: the first answer declines and leaves everything in place, the
    // second confirms. Both picks must ask, although the selected entry does not change in
    // between.
    prompter.script_answers({false, true});
    EXPECT_TRUE(pick(list, "Ann Lee"));
    EXPECT_TRUE(pick(list, "Ann Lee"));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Really remove Ann Lee?", "Really remove Ann Lee?",
                                                          "Ann Lee deleted"}));
    EXPECT_EQ(data.read("players.txt"), player_line(1, "Pat", "Doe") + player_line(3, "Bo", "Kim"));
    EXPECT_FALSE(data.exists("pl2r.txt"));
    EXPECT_FALSE(data.exists("pl2hc.txt"));
    EXPECT_FALSE(data.exists("pl2api.txt"));
    EXPECT_TRUE(removal->isVisible());
    EXPECT_EQ(list->count(), 3);  // the list is not read again

    prompter.clear();
    // The removal window is still open. Player 3 remains the highest on file, so the new player
    // gets 4 and the freed 2 is not filled again.
    QPointer<PlayerEditorWindow> editor = open_editor(WindowMode::NewRecord);
    EXPECT_EQ(box(editor, "Player Number")->text(), "4");
    delete editor;
}

TEST_F(PlayerWindows, RemovalWithoutPlayersFileTellsOnOpening) {
    // The message comes from the constructor; the window is never shown. Its list stays empty.
    PlayerRemovalWindow window(context());
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"Error reading players.txt file ... check installation"});
    EXPECT_EQ(window.player_list()->count(), 0);
}

}  // namespace
}  // namespace hw
