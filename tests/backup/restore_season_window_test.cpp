// File > "Restore All Data...": the snapshots listed newest first with their time, reason, players
// and rounds; a player removal undone from the list in one step; a "no" or a window that will not
// close changes nothing; a backup from a file restored as well.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "backup/backup_fixture.hpp"
#include "backup/backup_prompts.hpp"
#include "backup/restore_season_window.hpp"
#include "backup/season_restore.hpp"
#include "datafiles/clock.hpp"
#include "players/player_removal.hpp"
#include "players/player_removal_window.hpp"
#include "support/widget_lookup.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::season_of;
using test::TempDataDir;

// Runs the restore window and the actions around it (backing up, removing a player, taking
// snapshots) on a season in a temporary folder. A recording prompter stands in for the message
// boxes, and a closer callback stands in for closing the program's other windows. The tests
// compare the folder before and after, and use the recorded prompts and the number of closer calls
// to tell how far a restore got.
struct RestoreWindowTest : ::testing::Test {
    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    int closes_asked = 0;
    bool windows_close = true;

    WindowContext context() { return {data.dir(), &prompter, &clock, {1280, 1024}}; }
    // The callback holds a pointer to the fixture and reads windows_close when it is called, so a
    // test can change the answer after the window has been built.
    std::function<bool()> closer() {
        return [this] {
            ++closes_asked;
            return windows_close;
        };
    }
};

TEST_F(RestoreWindowTest, ListsTheSnapshotsNewestFirst) {
    test::generated_season(data, 3);
    // The older snapshot is taken first, so a list in order of creation would fail the row checks
    // below.
    ASSERT_TRUE(
        take_snapshot(data.dir(), "before removing player Golfer1 Doe", {2026, 12, 15, 9, 5, 0}).written());
    ASSERT_TRUE(
        take_snapshot(data.dir(), "before deleting course Course 2", {2026, 12, 16, 17, 40, 5}).written());
    RestoreSeasonWindow window(context(), closer());
    const QTableWidget* table = window.snapshot_table();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Reason");
    EXPECT_EQ(table->item(0, 0)->text(), "2026-12-16 17:40:05");
    EXPECT_EQ(table->item(0, 1)->text(), "before deleting course Course 2");
    EXPECT_EQ(table->item(0, 2)->text(), "3");
    // Archived rounds count too: 3 players with 100 rounds each, plus archives of 3, 6 and 9
    // rounds, make 318.
    EXPECT_EQ(table->item(0, 3)->text(), QString::number(3 * 100 + 3 + 6 + 9));
    EXPECT_EQ(table->item(1, 1)->text(), "before removing player Golfer1 Doe");
    // The newest snapshot is already selected when the window opens.
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(window.windowTitle(), "Restore All Data");
}

// The removal window keeps its list: a player picked again there is "deleted" again, and the
// restore list, as a screen reader hears it, still offers the one snapshot that holds the player.
TEST_F(RestoreWindowTest, APlayerPickedAgainInTheRemovalWindowAddsNoSnapshot) {
    test::generated_season(data, 3);
    const SeasonFiles before = season_of(data);
    {
        PlayerRemovalWindow removal(context());
        removal.show();
        // Both picks go to the same open window. By the second one the player has already left the
        // files, so a snapshot taken then would lack the player and would sit above the useful
        // one.
        for (int pick = 0; pick < 2; ++pick) {
            EXPECT_TRUE(test::pick(removal.player_list(), QStringLiteral("Golfer2 Doe")));
        }
    }
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Really remove Golfer2 Doe?", "Golfer2 Doe deleted",
                                        "Really remove Golfer2 Doe?", "Golfer2 Doe deleted"}));
    RestoreSeasonWindow window(context(), closer());
    // Reads the table through Qt's accessibility interface, because a cell's accessible name is
    // what assistive software gets and could differ from the item's text.
    QAccessibleTableInterface* heard =
        QAccessible::queryAccessibleInterface(window.snapshot_table())->tableInterface();
    ASSERT_NE(heard, nullptr);
    ASSERT_EQ(heard->rowCount(), 1);
    EXPECT_EQ(heard->cellAt(0, 1)->text(QAccessible::Name), "before removing player Golfer2 Doe");
    EXPECT_EQ(window.snapshot_table()->currentRow(), 0);
    // Comparing the whole season also shows that the snapshot was taken before the removal touched
    // any file.
    EXPECT_TRUE(open_backup_file(list_snapshots(data.dir()).front().file).files == before)
        << "the snapshot offered first holds the player";
}

// "From a file..." opens where the golfer keeps the backups: the folder the last one was written to.
TEST_F(RestoreWindowTest, FromAFileOpensInTheFolderOfTheLastBackup) {
    // The settings of this test stay out of the user's own.
    TempDataDir away;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(away.path("config").string()));
    test::generated_season(data, 2);
    const QString folder = QString::fromStdString(away.path("stick").string());
    ASSERT_TRUE(QDir().mkpath(folder));
    // The successful backup is what records its folder, so it has to come before the check of
    // backup_folder() and before the window is opened.
    ASSERT_TRUE(back_up_to_file(context(), folder + QStringLiteral("/first.zip")));
    EXPECT_EQ(backup_folder(), folder);
    // A backup that could not be written leaves the folder as it was.
    EXPECT_FALSE(back_up_to_file(context(), QStringLiteral("/no such folder/second.zip")));
    EXPECT_EQ(backup_folder(), folder);

    RestoreSeasonWindow window(context(), closer());
    window.show();
    QString opened_in;
    // Queued before the click because the file dialog is modal: the click does not return until
    // the dialog is closed. The callback runs inside that wait, notes the folder and rejects the
    // dialog; without it the test would hang.
    QTimer::singleShot(0, [&opened_in] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        opened_in = dialog->directory().absolutePath();
        dialog->reject();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("FromFile"), Qt::LeftButton);
    EXPECT_EQ(opened_in, folder);
}

TEST_F(RestoreWindowTest, APlayerRemovalIsUndoneInOneStep) {
    test::generated_season(data, 3);
    const SeasonFiles before = season_of(data);
    // No answer is scripted, so the prompter's default reply lets the removal go ahead.
    ASSERT_TRUE(remove_player(data.dir(), prompter, "Golfer2 Doe"));
    // Guards the later comparison: if the removal had changed nothing, the restored season would
    // equal the old one without any restore.
    ASSERT_NE(season_of(data), before);
    // Drops the removal's own prompts, so that messages 0 and 1 below are the restore's question
    // and its closing report.
    prompter.clear();

    RestoreSeasonWindow window(context(), closer());
    ASSERT_EQ(window.snapshot_table()->rowCount(), 1);
    window.snapshot_table()->selectRow(0);
    QTest::mouseClick(window.findChild<QPushButton*>("Restore"), Qt::LeftButton);
    EXPECT_EQ(season_of(data), before);
    EXPECT_EQ(closes_asked, 1);
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[0].kind, RecordingPrompter::Kind::Question);
    EXPECT_NE(prompter.messages()[0].text.find("(before removing player Golfer2 Doe)"), std::string::npos)
        << prompter.messages()[0].text;
    EXPECT_NE(prompter.messages()[1].text.find("All data is back"), std::string::npos);
    // The list now holds the "before restore" snapshot too, on top.
    ASSERT_EQ(window.snapshot_table()->rowCount(), 2);
    EXPECT_EQ(window.snapshot_table()->item(0, 1)->text(), "before restore");
}

TEST_F(RestoreWindowTest, ANoOrAWindowThatStaysOpenChangesNothing) {
    test::generated_season(data, 3);
    ASSERT_TRUE(take_snapshot(data.dir(), "x", {2026, 12, 15, 9, 5, 0}).written());
    // Added after the snapshot so that folder and snapshot differ. Otherwise a restore that went
    // ahead by mistake would put back the same season and the comparison could miss it.
    data.write("pl9r.txt", "");
    const auto before = data.files();
    RestoreSeasonWindow window(context(), closer());

    // Only one answer is scripted. The first attempt stops at the question, before the closer is
    // asked; the second gets the default yes and stops at the closer.
    prompter.script_answers({false});
    EXPECT_FALSE(window.restore_row(0));
    EXPECT_EQ(closes_asked, 0);
    windows_close = false;
    EXPECT_FALSE(window.restore_row(0));
    EXPECT_EQ(closes_asked, 1);
    EXPECT_NE(prompter.texts().back().find("Close the open windows first"), std::string::npos);
    EXPECT_EQ(data.files(), before);
    // Still one snapshot: the "before restore" one must not be taken until the question is
    // answered and the windows are closed.
    EXPECT_EQ(list_snapshots(data.dir()).size(), 1u);
}

TEST_F(RestoreWindowTest, ABackupFromAFileIsRestoredAndAHostileOneRefused) {
    test::generated_season(data, 2);
    TempDataDir sample;
    sample.copy_from(test::kSampleSeason);
    TempDataDir elsewhere;
    ASSERT_TRUE(back_up_season(sample.dir(), prompter, elsewhere.path("sample.zip")));
    EXPECT_NE(prompter.texts().back().find("8 players, 161 rounds"), std::string::npos)
        << prompter.texts().back();

    elsewhere.write("hostile.zip", test::crafted_zip({{"../players.txt", "x"}}));
    // Taken after the sample backup and the crafted zip are written, both of which live outside
    // the data folder.
    const auto before = data.files();
    RestoreSeasonWindow window(context(), closer());
    EXPECT_FALSE(window.restore_file(QString::fromStdString(elsewhere.path("hostile.zip").string())));
    EXPECT_EQ(prompter.messages().back().kind, RecordingPrompter::Kind::Stop);
    EXPECT_NE(prompter.texts().back().find("Nothing was changed"), std::string::npos);
    EXPECT_EQ(data.files(), before);

    // The same window is used again, so a refused file must not keep it from restoring a good one.
    EXPECT_TRUE(window.restore_file(QString::fromStdString(elsewhere.path("sample.zip").string())));
    EXPECT_EQ(season_of(data), season_of(sample));
}

}  // namespace
}  // namespace hw
