// holtwinder-cli backup, backups and restore on copies of the fixture: a season moved as one
// file, a restore undone from its snapshot, a hostile file refused, and the refusals while the
// desktop program holds the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "backup/backup_fixture.hpp"
#include "backup/season_files.hpp"
#include "backup/season_restore.hpp"
#include "courses/course_fixture.hpp"
#include "datafiles/data_dir_hold.hpp"
#include "datafiles/player_record.hpp"
#include "support/cli_run.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::kCliFixture;
using test::run_cli;
using test::season_of;
using test::TempDataDir;

// Drives the command line program through run_cli and judges it by exit status, output and the
// season left on disk. Successful commands answer in JSON, and the tests feed values from one
// answer into the next command, such as the snapshot a restore names or the file that backups
// lists. Refusals end with status 1 and a message on the error stream, and the data has to be the
// same afterwards. Seasons are captured before the command that changes them, because undoing is
// proved by comparing with that copy.
TEST(BackupCli, ASeasonMovesAsOneFileAndTheRestoreIsUndoneFromItsSnapshot) {
    TempDataDir home;
    home.copy_from(kCliFixture);
    TempDataDir elsewhere;
    // Kept outside both data directories, so the backup file is never counted as part of a season.
    const std::string file = elsewhere.path("season.zip").string();
    const CliRun backup = run_cli(home, {"backup", "--out", file});
    ASSERT_EQ(backup.status, 0) << backup.err;
    const auto written = nlohmann::json::parse(backup.out);
    EXPECT_EQ(written["file"], file);
    EXPECT_EQ(written["reason"], "season backup");
    EXPECT_EQ(written["files"], season_of(home).size());
    EXPECT_EQ(written["players"], count_season(season_of(home)).players);

    // Another computer: a season of its own, with a player the backup does not know.
    TempDataDir away;
    away.write("players.txt", encode_player({"1", "Al", "Old", "", "", "", "", "m"}));
    away.write("pl1r.txt", test::round_lines({test::round_on(1, "Al Old", "Pine", "Red")}));
    away.write("pl1ra.txt", test::round_lines({test::round_on(1, "Al Old", "Pine", "Red")}));
    const SeasonFiles away_before = season_of(away);

    const CliRun dry = run_cli(away, {"restore", file, "--dry-run"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    // The away season has pl1ra.txt and the backup does not, so this file has to be removed; files
    // present in both are replaced and not listed here.
    EXPECT_EQ(nlohmann::json::parse(dry.out)["removed"], nlohmann::json({"pl1ra.txt"}));
    EXPECT_EQ(nlohmann::json::parse(dry.out)["dry_run"], true);
    EXPECT_EQ(season_of(away), away_before) << "a dry run changed the season";

    const CliRun restored = run_cli(away, {"restore", file});
    ASSERT_EQ(restored.status, 0) << restored.err;
    // Equality shows that the restore replaces the season instead of merging the two: Al Old and
    // his rounds are gone.
    EXPECT_EQ(season_of(away), season_of(home));
    const auto said = nlohmann::json::parse(restored.out);
    EXPECT_EQ(said["removed"], nlohmann::json({"pl1ra.txt"}));

    const CliRun listed = run_cli(away, {"backups"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto backups = nlohmann::json::parse(listed.out)["backups"];
    ASSERT_EQ(backups.size(), 1u);
    // The restore and the listing must name the snapshot alike, since that name is what the user
    // passes back to undo.
    EXPECT_EQ(backups[0]["file"], said["snapshot"]);
    EXPECT_EQ(backups[0]["reason"], "before restore");
    EXPECT_EQ(backups[0]["players"], 1);
    // One round is in pl1r.txt and one in pl1ra.txt; the count takes in both files.
    EXPECT_EQ(backups[0]["rounds"], 2);

    // The snapshot by its name, without ".zip": the season as it was before the restore.
    std::string snapshot = said["snapshot"];
    // Cuts the four characters of ".zip", so "... before restore.zip" is asked for as "... before
    // restore".
    snapshot.resize(snapshot.size() - 4);
    const CliRun undone = run_cli(away, {"restore", snapshot});
    ASSERT_EQ(undone.status, 0) << undone.err;
    // Includes pl1ra.txt, which the first restore had removed, so the undo brings back deleted
    // files too.
    EXPECT_EQ(season_of(away), away_before);
}

TEST(BackupCli, AHostileFileOrAMissingOneChangesNothing) {
    TempDataDir data;
    data.copy_from(kCliFixture);
    const SeasonFiles before = season_of(data);
    TempDataDir elsewhere;
    // Plain CSV text under a .zip name: the content has to decide, not the extension.
    elsewhere.write("rounds.zip", "player,course\nPat Doe,Oak Valley\n");
    const CliRun hostile = run_cli(data, {"restore", elsewhere.path("rounds.zip").string()});
    EXPECT_EQ(hostile.status, 1);
    EXPECT_EQ(hostile.out, "");
    EXPECT_EQ(hostile.err, "rounds.zip cannot be restored: it is not a zip file. Nothing was changed.\n");
    const CliRun missing = run_cli(data, {"restore", "no such snapshot"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "No backup file or snapshot named no such snapshot\n");
    EXPECT_EQ(season_of(data), before);
    // The refusal comes before any preparation, so neither the restore's folder nor a snapshot
    // folder may have been created.
    EXPECT_FALSE(data.exists(kRestoreFolder));
    EXPECT_FALSE(data.exists("backups"));
}

TEST(BackupCli, WhileTheProgramHoldsTheFolderNothingIsReadOrWrittenBesideIt) {
    TempDataDir data;
    data.copy_from(kCliFixture);
    TempDataDir elsewhere;
    // Made before the folder is held, so the restore below has a good file and can be refused only
    // because of the hold.
    ASSERT_EQ(run_cli(data, {"backup", "--out", elsewhere.path("good.zip").string()}).status, 0);
    const auto before = data.files();
    // The messages print the canonical path, which can differ from the path of the temporary
    // directory where symbolic links are involved.
    const std::string folder = fs::canonical(data.dir().root).string();
    {
        // A program that holds the folder but opens no door (it could not be asked).
        const DataDirHold program(data.dir());
        const CliRun backup = run_cli(data, {"backup", "--out", elsewhere.path("new.zip").string()});
        EXPECT_EQ(backup.status, 1);
        EXPECT_EQ(backup.err,
                  "Holtwinder is open on " + folder +
                      " and could not be asked for the backup: use File > Back Up All Data... in it, "
                      "or close it and try again\n");
        // The status alone would not show a file begun before the refusal, so its absence is
        // checked too.
        EXPECT_FALSE(elsewhere.exists("new.zip"));
        const CliRun restore = run_cli(data, {"restore", elsewhere.path("good.zip").string()});
        EXPECT_EQ(restore.status, 1);
        EXPECT_EQ(restore.err, held_elsewhere_message(folder) + "\n");
    }
    // Compared with the state from before the hold, after the hold has been given up at the end of
    // the block.
    EXPECT_EQ(data.files(), before);
    EXPECT_FALSE(data.exists("backups"));
}

TEST(BackupCli, AnImportKeepsTheSeasonBeforeIt) {
    TempDataDir data;
    data.copy_from(kCliFixture);
    const SeasonFiles before = season_of(data);
    const CliRun exported = run_cli(data, {"export"});
    ASSERT_EQ(exported.status, 0);
    // Pat's rounds once more, as a wrong spreadsheet would bring them, into a season without them.
    for (const auto& [name, content] : before) {
        // Matches the round files such as pl1r.txt, but neither players.txt nor an archive like
        // pl1ra.txt, so the players stay on file for the import.
        if (name.starts_with("pl") && name.ends_with("r.txt")) {
            data.write(name, "");
        }
    }
    // This emptied season, not the one at the start, is what the import's snapshot must hold.
    const SeasonFiles emptied = season_of(data);
    TempDataDir elsewhere;
    elsewhere.write("wrong sheet.csv", exported.out);
    const CliRun imported = run_cli(data, {"import", elsewhere.path("wrong sheet.csv").string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const CliRun listed = run_cli(data, {"backups"});
    const auto backups = nlohmann::json::parse(listed.out)["backups"];
    ASSERT_EQ(backups.size(), 1u);
    // Only the file name of the sheet appears in the reason, not the folder it came from.
    EXPECT_EQ(backups[0]["reason"], "before importing wrong sheet.csv");
    ASSERT_EQ(run_cli(data, {"restore", backups[0]["file"].get<std::string>()}).status, 0);
    EXPECT_EQ(season_of(data), emptied) << "the import is not undone";
}

}  // namespace
}  // namespace hw
