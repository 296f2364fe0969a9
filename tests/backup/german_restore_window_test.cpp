// On a German desktop the backup and restore messages are German sentences put together from
// their patterns: the counts with their singular and plural, the snapshot's reason as the list
// shows it (the manifest keeps it in English), and why a backup cannot be restored.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "backup/backup_fixture.hpp"
#include "backup/backup_prompts.hpp"
#include "backup/restore_season_window.hpp"
#include "backup/snapshots.hpp"
#include "datafiles/clock.hpp"
#include "shell/qt_translations.hpp"
#include "ui/qt_text.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// Runs the backup and restore code on a generated season of one player in a temporary directory
// and compares each message with its full German sentence. The constructor gives the prompter
// qt_wording, so patterns are translated before names and counts go in. Reasons take a longer way:
// they are stored in English with the snapshot and translated by shown_reason() only for display.
// A window gets the addresses of the fixture's prompter and clock through context(), so it must
// not outlive the test.
struct GermanRestore : ::testing::Test {
    GermanRestore() { prompter.language = qt_wording; }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    const ProgramTranslations german{QLocale(QLocale::German, QLocale::Germany)};

    WindowContext context() { return {data.dir(), &prompter, &clock, {1280, 1024}}; }
    static std::function<bool()> closer() {
        return [] { return true; };
    }
};

TEST_F(GermanRestore, TheReasonsTheProgramWritesAreShownInGermanAndOthersAsStored) {
    ASSERT_EQ(german.language(), QStringLiteral("de"));
    const struct {
        std::string stored;
        std::string german;
    } cases[] = {
        {removing_player_reason("Ann Lee"), "vor dem Entfernen des Spielers Ann Lee"},
        {deleting_course_reason("Oak Valley"), "vor dem Löschen des Platzes Oak Valley"},
        {importing_reason("rounds 2026.csv"), "vor dem Import von rounds 2026.csv"},
        {std::string(kRestoreReason), "vor dem Wiederherstellen"},
        {std::string(kFirstChangeReason), "vor der ersten Änderung des Tages"},
        {std::string(kSeasonBackupReason), "Sicherung der Saison"},
        // A file from elsewhere, and a name that only looks like a reason's start.
        {"moved from the old laptop", "moved from the old laptop"},
        {"before removing players", "before removing players"},
    };
    // A reason is recognised by its fixed words and the name is carried over. "before removing
    // players" lacks the blank after "player" that a name would follow, so it stays as stored.
    for (const auto& c : cases) {
        EXPECT_EQ(shown_reason(c.stored, qt_wording), c.german) << c.stored;
        EXPECT_EQ(shown_reason(c.stored), c.stored) << "English is the stored reason itself";
    }
    EXPECT_EQ(removing_player_reason("Ann Lee"), "before removing player Ann Lee");
}

TEST_F(GermanRestore, TheListAndTheQuestionSayTheSnapshotInGerman) {
    // One player has 100 current and 3 archived rounds, the 103 that the question below counts.
    test::generated_season(data, 1);
    // The fixed time makes the question predictable; hour 9 and minute 5 are shown padded as
    // 09:05:00.
    ASSERT_TRUE(
        take_snapshot(data.dir(), removing_player_reason("Golfer1 Doe"), {2026, 12, 15, 9, 5, 0}).written());
    // The manifest and the file name keep the English reason.
    EXPECT_EQ(list_snapshots(data.dir()).front().reason, "before removing player Golfer1 Doe");

    RestoreSeasonWindow window(context(), closer());
    EXPECT_EQ(window.snapshot_table()->item(0, 1)->text(), "vor dem Entfernen des Spielers Golfer1 Doe");
    // The prompter answers yes by default, so without this no the season would be restored.
    prompter.script_answers({false});
    EXPECT_FALSE(window.restore_row(0));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(
        prompter.messages()[0].text,
        "Alle Daten so wiederherstellen, wie der Schnappschuss vom 2026-12-15 09:05:00 (vor dem Entfernen "
        "des Spielers Golfer1 Doe) sie enthält (1 Spieler, 103 Runden)? Die Daten, wie sie jetzt sind, "
        "werden zuerst als Schnappschuss aufbewahrt; das lässt sich also rückgängig machen.");
}

TEST_F(GermanRestore, ARefusedBackupSaysWhyInGerman) {
    test::generated_season(data, 1);
    // The bad archives lie outside the season's directory, so the comparison of its files at the
    // end sees only what a restore did.
    TempDataDir elsewhere;
    elsewhere.write("notes.zip", "no zip at all");
    // libzip does not add a second entry under a name already present, so the twin goes in as
    // players.txx and is renamed in the finished bytes. The names are equally long, which keeps
    // the archive's offsets valid.
    elsewhere.write("twice.zip",
                    test::patched(test::crafted_zip({{"players.txt", "x"}, {"players.txx", "y"}}),
                                  "players.txx", "players.txt"));
    const auto before = data.files();
    RestoreSeasonWindow window(context(), closer());
    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {"notes.zip",
         "notes.zip kann nicht wiederhergestellt werden: die Datei ist keine ZIP-Datei. Es wurde "
         "nichts geändert."},
        {"twice.zip",
         "twice.zip kann nicht wiederhergestellt werden: die Datei enthält players.txt zweimal. Es "
         "wurde nichts geändert."},
    };
    for (const auto& c : cases) {
        // Drops the previous case's message, so that exactly one is expected each time.
        prompter.clear();
        EXPECT_FALSE(window.restore_file(qt_text(elsewhere.path(c.file).string())));
        ASSERT_EQ(prompter.messages().size(), 1u) << c.file;
        EXPECT_EQ(prompter.messages()[0].kind, RecordingPrompter::Kind::Stop);
        EXPECT_EQ(prompter.messages()[0].text, c.said);
    }
    EXPECT_EQ(data.files(), before);
}

TEST_F(GermanRestore, ABackupThatCannotBeWrittenSaysWhereAndWhyInGerman) {
    test::generated_season(data, 1);
    // The folder does not exist, so the file cannot be created; the message repeats the path as
    // given.
    EXPECT_FALSE(back_up_season(data.dir(), prompter, "/no such folder/b.zip"));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              "Die Daten konnten nicht in /no such folder/b.zip gesichert werden: die Datei konnte nicht "
              "geschrieben werden");
}

}  // namespace
}  // namespace hw
