// The current player selector: what it lists, what a pick stores, and that it closes itself.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "shell/current_player_window.hpp"
#include "shell/main_window.hpp"
#include "support/screen_reader.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// Each record is eight quoted fields ending in CR LF, and the list shows the second and third
// joined by a space. The numbers skip 2, so position and player number differ: Jo Li is number 3
// but sits at index 1. The comma in "Green, Jr." lies inside quotes and must not split the field.
constexpr std::string_view kThreePlayers =
    "\"1\",\"Pat\",\"Doe\",\"\",\"Oak Valley\",\"\",\"\",\"m\"\r\n"
    "\"3\",\"Jo\",\"Li\",\"JJ\",\"\",\"\",\"long irons\",\"f\"\r\n"
    "\"4\",\"Sam\",\"Green, Jr.\",\"\",\"\",\"\",\"\",\"m\"\r\n";

class CurrentPlayerTest : public ::testing::Test {
  protected:
    // The context points at the fixture's own prompter and clock. Filling it in the constructor
    // body, after the members exist, keeps those pointers valid for each window a test opens.
    CurrentPlayerTest() { context = WindowContext{data.dir(), &prompter, &clock, ScreenSize{1280, 1024}}; }

    // Tests write their data files before calling this. The exposure check is an EXPECT because a
    // fatal assertion needs a function returning void, so a window that fails to appear is
    // reported and the test goes on.
    std::unique_ptr<CurrentPlayerWindow> open() {
        auto window = std::make_unique<CurrentPlayerWindow>(context);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Reads the entries in list order, blanks included, so a comparison covers the order and the
    // number of entries as well as their text.
    QStringList listed(const CurrentPlayerWindow& window) {
        QStringList names;
        for (int i = 0; i < window.player_list()->count(); ++i) {
            names << window.player_list()->itemText(i);
        }
        return names;
    }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    WindowContext context;
};

TEST_F(CurrentPlayerTest, OpensAsABandAcrossTheScreenListingEveryPlayer) {
    data.write("players.txt", kThreePlayers);
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Current Player"));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    QComboBox* list = window->player_list();
    EXPECT_TRUE(list->isEditable());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->font().pointSize(), 12);
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Player"));
    EXPECT_EQ(listed(*window), (QStringList{"Pat Doe", "Jo Li", "Sam Green, Jr."}));
    // No entry is current at the start although three are listed. That is why the first Down in
    // the later tests picks index 0 and not index 1.
    EXPECT_TRUE(list->currentText().isEmpty());
    EXPECT_FALSE(window->close_timer().isActive());
    // The other waits rest on this interval of 100 ms: a pause of 150 ms outlasts one tick, and
    // the 1000 ms limits leave ample room for it.
    EXPECT_EQ(window->close_timer().interval(), 100);
    EXPECT_TRUE(prompter.texts().empty());
    // Opening the selector must not create the file; a pick does that.
    EXPECT_FALSE(data.exists("current.plr"));

    // A second window is measured without being shown, so a window manager has no chance to move
    // it. On the 1280 by 1024 screen the left edge is 1280 / 5 = 256, the width is three fifths,
    // 768, and the top and height are 1024 / 5 = 204.8, rounded to 205. The margins match: 256 +
    // 768 + 256 = 1280.
    CurrentPlayerWindow placed(context);
    EXPECT_EQ(placed.geometry(), QRect(256, 205, 768, 205));
}

// A missing file and an empty one are different cases. The missing file gives one message, the
// empty one in the next test gives none, and both leave the list without entries.
TEST_F(CurrentPlayerTest, WithoutAPlayersFileItSaysSoAndListsNobody) {
    auto window = open();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Players file not found .... create players first"});
    EXPECT_EQ(window->player_list()->count(), 0);
    EXPECT_TRUE(window->player_list()->isEnabled());
}

TEST_F(CurrentPlayerTest, AnEmptyPlayersFileListsNobodyWithoutComplaint) {
    data.write("players.txt", "");
    auto window = open();
    EXPECT_EQ(window->player_list()->count(), 0);
    EXPECT_TRUE(prompter.texts().empty());
    // With no entries Down has nothing to land on. The wait is longer than the closing interval,
    // so a store that came late would be noticed too.
    QTest::keyClick(window->player_list(), Qt::Key_Down);
    QTest::qWait(150);
    EXPECT_FALSE(data.exists("current.plr"));
}

TEST_F(CurrentPlayerTest, PickingStoresTheNameAndClosesAMomentLater) {
    data.write("players.txt", kThreePlayers);
    // An older name is in place first, so the whole-file comparison below shows that a pick
    // replaces the content and does not append to it.
    data.write("current.plr", "\"Somebody Else\"\r\n");
    auto window = open();

    QTest::keyClick(window->player_list(), Qt::Key_Down);  // the arrow keys pick
    EXPECT_EQ(data.read("current.plr"), "\"Pat Doe\"\r\n");
    EXPECT_TRUE(window->close_timer().isActive());
    EXPECT_TRUE(window->isVisible()) << "it closes on the timer's tick, not at once";

    // A second pick before the tick stores again; only the last name stays.
    QTest::keyClick(window->player_list(), Qt::Key_Down);
    // The first pick left index 0 current, so these two presses go to 1 and then 2. Jo Li is
    // passed on the way, and the file ends with Sam Green, Jr., the comma kept inside the quotes.
    QTest::keyClick(window->player_list(), Qt::Key_Down);
    EXPECT_EQ(data.read("current.plr"), "\"Sam Green, Jr.\"\r\n");

    // Polls until the window is hidden and returns as soon as it is; the 1000 ms are only the
    // limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 1000));
    // The timer has to stop once it has closed the window, or it would go on ticking for a hidden
    // one.
    EXPECT_FALSE(window->close_timer().isActive());
    EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(CurrentPlayerTest, TypingStoresNothingOnlyChoosingAnEntryDoes) {
    data.write("players.txt", kThreePlayers);
    auto window = open();
    QComboBox* list = window->player_list();
    // The first text equals an entry exactly and the second equals none. Even a full match must
    // not count as a pick when it was typed.
    for (const char* typed : {"Jo Li", "Nobody Known"}) {
        // The line is cleared for each round, otherwise the second name would be typed onto the
        // end of the first.
        list->setEditText(QString());
        QTest::keyClicks(list->lineEdit(), typed);
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        // The signal is raised by hand, so the end of editing is tried without moving the focus to
        // another control.
        emit list->lineEdit()->editingFinished();  // leaving the text line
        QTest::qWait(150);
        EXPECT_FALSE(data.exists("current.plr")) << typed;
        EXPECT_FALSE(window->close_timer().isActive()) << typed;
        EXPECT_EQ(list->count(), 3) << "typed names never become entries";
    }
    list->setEditText(QString());
    list->setCurrentIndex(0);
    // Index 0 was made current from code, so Down moves to index 1, Jo Li. It also shows that
    // picking still works after the typing.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(data.read("current.plr"), "\"Jo Li\"\r\n");
}

// The two records sit on either side of the shortest name that is accepted. Two empty parts joined
// by a space give " ", one character, which is refused; "A" with an empty last name gives "A ",
// two characters, which is stored.
TEST_F(CurrentPlayerTest, AShortPickSaysSelectPlayerStoresNothingAndStillCloses) {
    data.write("players.txt",
               "\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"m\"\r\n\"2\",\"A\",\"\",\"\",\"\",\"\",\"\",\"m\"\r\n");
    auto window = open();
    EXPECT_EQ(listed(*window), (QStringList{" ", "A "}));
    QTest::keyClick(window->player_list(), Qt::Key_Down);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Player"});
    EXPECT_FALSE(data.exists("current.plr"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 1000));

    // Two characters are enough.
    prompter.clear();
    // The first window has closed itself, so the second half needs a new one, again with no entry
    // current.
    auto again = open();
    QTest::keyClick(again->player_list(), Qt::Key_Down);
    // The press before this one lands on the one-character entry and is refused; this one reaches
    // "A ". The file keeps the trailing space, so the name is stored as listed, without trimming.
    QTest::keyClick(again->player_list(), Qt::Key_Down);
    EXPECT_EQ(data.read("current.plr"), "\"A \"\r\n");
}

// A double quote delimits the fields of these files, so one inside a name would break the record.
// The line swaps it while the name is being typed.
TEST_F(CurrentPlayerTest, ATypedDoubleQuoteShowsAsTheApostropheAFileWouldHold) {
    data.write("players.txt", kThreePlayers);
    auto window = open();
    QTest::keyClicks(window->player_list()->lineEdit(), "Pat \"Doe\"");
    EXPECT_EQ(window->player_list()->currentText(), QStringLiteral("Pat 'Doe'"));
}

TEST_F(CurrentPlayerTest, InTheMainWindowAPickOpensTheAnalysesAndTheSelectorGoes) {
    data.write("players.txt", kThreePlayers);
    WindowRegistry registry;
    registry.add(TaskWindow::CurrentPlayer,
                 [](const WindowContext& c) { return new CurrentPlayerWindow(c); });
    int analyses = 0;
    registry.add(TaskWindow::RoundAnalysis, [&analyses](const WindowContext&) {
        ++analyses;
        return new QWidget;
    });
    MainWindow main(context, registry);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    // There is no current.plr yet, so the request ends in a message and the factory is not run.
    main.open_task(TaskWindow::RoundAnalysis, std::nullopt, true, true);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player"});
    EXPECT_EQ(analyses, 0);

    main.open_task(TaskWindow::CurrentPlayer, std::nullopt, false, false);
    QMdiSubWindow* selector = main.open_window(TaskWindow::CurrentPlayer);
    ASSERT_NE(selector, nullptr);
    // The same rectangle as for the window on its own, now measured inside the main window's
    // workspace.
    EXPECT_EQ(selector->geometry(), QRect(256, 205, 768, 205));
    EXPECT_FALSE(selector->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The subwindow hands out a plain QWidget, so the list is found by its object name, which has
    // to stay "player_list".
    auto* list = selector->widget()->findChild<QComboBox*>(QStringLiteral("player_list"));
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(data.read("current.plr"), "\"Jo Li\"\r\n");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return main.open_window(TaskWindow::CurrentPlayer) == nullptr; }, 1000));
    // The selector has to leave the workspace altogether; a subwindow that was merely hidden would
    // still be in this list.
    EXPECT_TRUE(main.workspace()->subWindowList().isEmpty());

    prompter.clear();
    // The same request as before the pick. Now that current.plr holds a name it opens the analysis
    // without a message, and the count goes from 0 to 1.
    main.open_task(TaskWindow::RoundAnalysis, std::nullopt, true, true);
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_EQ(analyses, 1);
}

// What a screen reader was told changed name, with the name it now has.
std::vector<std::string> renamed;

// The handler is a plain function and can capture nothing, so it collects into the variable above,
// which a test empties first. The name is read while the event is being handled, so each entry is
// the name at that moment.
void hear_renames(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged && event->accessibleInterface() != nullptr) {
        renamed.push_back(event->accessibleInterface()->text(QAccessible::Name).toStdString());
    }
}

// The status line of the main window, as a screen reader finds it: the text inside its status bar.
QString heard_status(MainWindow& main) {
    // Goes through the accessibility tree instead of asking the label for its text, so a line that
    // is visible but not exposed to a screen reader fails the test.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&main);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->role() == QAccessible::StatusBar) {
            for (int j = 0; j < child->childCount(); ++j) {
                if (child->child(j)->object() == main.current_player_line()) {
                    return child->child(j)->text(QAccessible::Name);
                }
            }
        }
    }
    // Equals none of the expected texts, so a missing line shows up as a readable mismatch.
    return QStringLiteral("(no status bar line)");
}

// A golfer who picks a player sees the selector go at once: the main window's status bar says who
// is playing, follows every change of current.plr, whatever wrote it, and tells a screen reader.
// Editing or removing the player leaves current.plr as it is, and the status bar with it.
TEST_F(CurrentPlayerTest, TheMainWindowsStatusBarSaysWhoIsPlaying) {
    data.write("players.txt", kThreePlayers);
    WindowRegistry registry;
    registry.add(TaskWindow::CurrentPlayer,
                 [](const WindowContext& c) { return new CurrentPlayerWindow(c); });
    MainWindow main(context, registry);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_EQ(heard_status(main), "No current player");

    renamed.clear();
    {
        // The reader's scope ends with this block, before the file is changed in other ways below.
        const test::ScreenReader reader(hear_renames);
        main.open_task(TaskWindow::CurrentPlayer, std::nullopt, false, false);
        auto* list =
            main.open_window(TaskWindow::CurrentPlayer)->widget()->findChild<QComboBox*>("player_list");
        ASSERT_NE(list, nullptr);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard_status(main) == "Current player: Pat Doe"; }, 2000))
            << heard_status(main).toStdString();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return main.open_window(TaskWindow::CurrentPlayer) == nullptr; }, 1000));
    }
    // Searches the list instead of comparing all of it, because other controls may change their
    // names while the selector opens and closes.
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), "Current player: Pat Doe"), renamed.end());

    // Whatever changes current.plr: a pick written as the selector writes it, the file taken away,
    // written over in place, emptied.
    const struct {
        const char* picked;
        const char* content;
        const char* status;
    } changes[] = {
        {"Sam Green, Jr.", nullptr, "Current player: Sam Green, Jr."},
        {nullptr, nullptr, "No current player"},
        {nullptr, "\"Jo Li\"\r\n", "Current player: Jo Li"},
        {nullptr, "", "No current player"},
        {"Pat Doe", nullptr, "Current player: Pat Doe"},
    };
    // The rows build on each other. Each expects a status unlike the one before it, so a line that
    // failed to update cannot pass, and the last row puts Pat Doe back for the checks after the
    // loop.
    for (const auto& change : changes) {
        // A name goes through the same writer as a pick, a content is written straight to the
        // file, and a row with neither removes it. An empty content is not null, so it leaves an
        // empty file.
        if (change.picked != nullptr) {
            ASSERT_TRUE(write_current_player(data.dir(), change.picked));
        } else if (change.content != nullptr) {
            data.write("current.plr", change.content);
        } else {
            std::filesystem::remove(data.path("current.plr"));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard_status(main) == change.status; }, 2000))
            << change.status << " but " << heard_status(main).toStdString();
    }

    // Pat Doe renamed, then removed: current.plr keeps the name, and so does the status bar.
    auto players = read_players(data.dir()).records;
    players[0].last_name = "Doe-Ray";
    ASSERT_TRUE(rewrite_players(data.dir(), players, "players.tmp"));
    players.erase(players.begin());
    ASSERT_TRUE(rewrite_players(data.dir(), players, "players.tmp"));
    // A fixed wait, since the status is expected to stay the same: polling for it would succeed at
    // once and miss a change that came late.
    QTest::qWait(200);
    EXPECT_EQ(heard_status(main), "Current player: Pat Doe");
    EXPECT_EQ(data.read("current.plr"), "\"Pat Doe\"\r\n");
}

}  // namespace
}  // namespace hw
