// A snapshot of the season is written before every step that could lose a round and before the
// first change of each day; the newest 20 are kept; a step whose snapshot cannot be written does
// not run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "backup/backup_fixture.hpp"
#include "backup/season_restore.hpp"
#include "backup/snapshots.hpp"
#include "courses/course_deletion.hpp"
#include "courses/course_store.hpp"
#include "datafiles/clock.hpp"
#include "players/player_editor.hpp"
#include "players/player_removal.hpp"
#include "ratings/api_index.hpp"
#include "roundentry/round_entry.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::kNoon;
using test::season_of;
using test::TempDataDir;

// Runs real season-changing steps on temporary data directories and compares the whole season, as
// season_of reads it, with what the written snapshots hold. The steps that can lose data sit in
// one table, which is run once with a usable backups folder and once with that folder blocked by a
// plain file. Other tests call take_snapshot with chosen times to pin down naming, order and
// pruning, or store rounds and edit records to reach the snapshot of the day. The season has to be
// captured before a step runs, because that copy is what its snapshot is measured against.
void no_status(std::string_view) {}

// A whole round of pars for the player, stored from the card.
bool store_round(const DataDir& dir, RecordingPrompter& prompter) {
    RoundEntry entry(dir, prompter, "5/3/97");
    entry.load_lists();
    entry.set_player("Golfer1 Doe");
    entry.choose_player();
    entry.set_course("Course 1");
    entry.choose_course();
    entry.set_tees("White");
    entry.choose_tees();
    entry.click_holes(HolesChoice::Eighteen);
    // Ends when the entry has no hole left to ask for. Each hole gets two putts and its own par,
    // read from the panel, so the round suits whatever course the season holds.
    while (entry.hole_to_enter()) {
        entry.set_putts("2");
        entry.set_score(entry.panel().par);
        entry.next_hole();
    }
    // The result matters to both kinds of caller: true when the day's snapshot could be taken,
    // false when the backups folder is blocked.
    return entry.saveround();
}

// One row of the table shared by the two tests below. A step has to change the generated season
// when it succeeds and report failure when no snapshot can be written.
struct DestructiveStep {
    const char* name;
    // The exact text expected in the listing, in the manifest and in the file name, where it
    // stands between a space and ".zip".
    std::string reason;
    // Returns true only if the step was carried out; the blocked-folder test relies on false for a
    // step that was refused.
    std::function<bool(const TempDataDir&, RecordingPrompter&)> run;
};

std::vector<DestructiveStep> destructive_steps() {
    return {
        {"removing a player", removing_player_reason("Golfer2 Doe"),
         [](const TempDataDir& data, RecordingPrompter& prompter) {
             return remove_player(data.dir(), prompter, "Golfer2 Doe");
         }},
        {"deleting a course", deleting_course_reason("Course 3"),
         [](const TempDataDir& data, RecordingPrompter& prompter) {
             return delete_course(data.dir(), prompter, "Course 3", no_status);
         }},
        {"restoring a backup", std::string(kRestoreReason),
         [](const TempDataDir& data, RecordingPrompter&) {
             // The backup comes from a different season than the generated one, so restoring it
             // really changes the data; the caller checks that it did.
             TempDataDir other;
             other.copy_from(test::kSampleSeason);
             // The zip lies in a directory of its own, so it is part of neither season.
             TempDataDir elsewhere;
             // A value that tests true here means the backup was not written, so the step counts
             // as failed.
             if (write_season_backup(other.dir(), elsewhere.path("b.zip"), "x", backup_time_now())) {
                 return false;
             }
             return restore_season(data.dir(), elsewhere.path("b.zip"), backup_time_now()).state ==
                    RestoreOutcome::State::Restored;
         }},
    };
}

// Follows each snapshot through the listing, the file name, the content and the manifest, and
// finally restores it, which proves that it is complete enough to undo the step.
TEST(Snapshots, EveryDestructiveStepKeepsTheSeasonAsItWasFirst) {
    for (const auto& step : destructive_steps()) {
        SCOPED_TRACE(step.name);
        TempDataDir data;
        test::generated_season(data, 4);
        const SeasonFiles before = season_of(data);
        RecordingPrompter prompter;
        ASSERT_TRUE(step.run(data, prompter));
        // Guards the comparison below: if the step had changed nothing, a snapshot taken too late
        // would look just like one taken in time.
        EXPECT_NE(season_of(data), before);

        const auto snapshots = list_snapshots(data.dir());
        // Exactly one, so front() is certainly the snapshot of this step.
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_EQ(snapshots.front().reason, step.reason);
        EXPECT_NE(snapshots.front().file.filename().string().find(" " + step.reason + ".zip"),
                  std::string::npos);
        // Opening yields either a refusal or the files with their manifest, so the refusal is
        // ruled out before the content is compared.
        const OpenedBackup snapshot = open_backup_file(snapshots.front().file);
        ASSERT_FALSE(snapshot.refusal) << *snapshot.refusal;
        EXPECT_EQ(snapshot.files, before) << "the snapshot is not the season as it was";
        EXPECT_EQ(snapshot.manifest.reason, step.reason);

        // ... and the step is undone from it in one go.
        ASSERT_EQ(restore_season(data.dir(), snapshots.front().file, backup_time_now()).state,
                  RestoreOutcome::State::Restored);
        EXPECT_EQ(season_of(data), before);
    }
}

// Compares all files of the directory and not just the season, so a half-made snapshot left behind
// would show as well.
TEST(Snapshots, AStepWhoseSnapshotCannotBeWrittenDoesNotRun) {
    for (const auto& step : destructive_steps()) {
        SCOPED_TRACE(step.name);
        TempDataDir data;
        test::generated_season(data, 4);
        // A file where the snapshots' folder belongs: no snapshot can be written.
        data.write("backups", "in the way");
        // Taken after the blocking file is written, so that this file belongs to the expected
        // state.
        const auto before = data.files();
        RecordingPrompter prompter;
        EXPECT_FALSE(step.run(data, prompter));
        EXPECT_EQ(data.files(), before);
        // The restore is called without a prompter and answers only through its outcome, so there
        // is a message to check for the other two steps alone.
        if (step.reason != kRestoreReason) {
            ASSERT_FALSE(prompter.texts().empty());
            EXPECT_NE(prompter.texts().back().find("A snapshot of all data could not be written"),
                      std::string::npos)
                << prompter.texts().back();
        }
    }
}

// Writes 27 snapshots, 26 on successive days and one more in the same second as the last, so the
// seven oldest have to go: "step 0" to "step 6".
TEST(Snapshots, TheNewest20AreKeptAndOtherFilesInTheFolderStay) {
    TempDataDir data;
    data.copy_from(test::kSampleSeason);
    std::filesystem::create_directory(data.path("backups"));
    data.write("backups/my own copy.zip", "mine");
    data.write("backups/my own copy.zip.tmp", "mine too");
    // What a crash while writing a snapshot leaves behind.
    data.write("backups/2026-11-30T09.30.00 step.zip.tmp", "cut short");
    // File names in the order of writing; the check of the listing below counts back from its end.
    std::vector<std::string> written;
    for (int n = 0; n < 26; ++n) {
        // The day runs from 1 to 26 December with n, so the names also sort in the order of
        // writing.
        const Snapshot snapshot =
            take_snapshot(data.dir(), "step " + std::to_string(n), {2026, 12, 1 + n, 9, 30, 0});
        ASSERT_TRUE(snapshot.written()) << snapshot.problem;
        written.push_back(snapshot.file.filename().string());
    }
    // Two within one second keep apart.
    const Snapshot same_second = take_snapshot(data.dir(), "step 25", {2026, 12, 26, 9, 30, 0});
    ASSERT_TRUE(same_second.written());
    // Time and reason both equal those of the last snapshot, so a name built from these two alone
    // would overwrite it.
    EXPECT_NE(same_second.file.filename().string(), written.back());
    written.push_back(same_second.file.filename().string());

    const auto snapshots = list_snapshots(data.dir());
    ASSERT_EQ(snapshots.size(), kSnapshotsKept);
    for (std::size_t i = 0; i < kSnapshotsKept; ++i) {
        // With 27 names, i = 0 is written[26], the second one of the same second, and i = 19 is
        // written[7].
        EXPECT_EQ(snapshots[i].file.filename().string(), written[written.size() - 1 - i]) << "newest first";
    }
    // The entry gives the time with colons, while the file names carry dots in their place.
    EXPECT_EQ(snapshots.front().time, "2026-12-26T09:30:00");
    // 27 written less 20 kept leaves index 7 as the oldest.
    EXPECT_EQ(snapshots.back().reason, "step 7");
    ASSERT_TRUE(snapshots.back().counts.has_value());
    EXPECT_EQ(snapshots.back().counts->players, 8);
    // Pruning may touch only files named like snapshots: the user's own zip and .tmp stay, while
    // the .tmp that begins with a snapshot's time is cleared away.
    EXPECT_EQ(data.read("backups/my own copy.zip"), "mine");
    EXPECT_EQ(data.read("backups/my own copy.zip.tmp"), "mine too");
    EXPECT_FALSE(data.exists("backups/2026-11-30T09.30.00 step.zip.tmp"));
}

// All 25 share one time, so neither the time nor the reason can give the order: as text, "step 9"
// would sort after "step 25".
TEST(Snapshots, ManyWithinOneSecondKeepTheOrderTheyWereWrittenIn) {
    TempDataDir data;
    test::generated_season(data, 1);
    // A script importing one small sheet after another.
    for (int n = 1; n <= 25; ++n) {
        ASSERT_TRUE(take_snapshot(data.dir(), "step " + std::to_string(n), kNoon).written());
    }
    const auto snapshots = list_snapshots(data.dir());
    ASSERT_EQ(snapshots.size(), kSnapshotsKept);
    for (std::size_t i = 0; i < kSnapshotsKept; ++i) {
        // i = 0 expects "step 25" and i = 19 expects "step 6"; steps 1 to 5 have been pruned.
        EXPECT_EQ(snapshots[i].reason, "step " + std::to_string(25 - i)) << "newest first";
    }
}

// Here the order of the names and the order of writing disagree. Pruning by name alone would
// delete the snapshot just taken, and the step would then run with nothing to go back to.
TEST(Snapshots, AfterTheClockIsSetBackTheStepsOfNowAreKeptAndTheOldOnesGo) {
    TempDataDir data;
    test::generated_season(data, 3);
    // Fills the folder exactly to the limit, 1 to 20 May 2031, so each later snapshot pushes one
    // out.
    for (int day = 1; day <= static_cast<int>(kSnapshotsKept); ++day) {
        ASSERT_TRUE(take_snapshot(data.dir(), "step", {2031, 5, day, 9, 0, 0}).written());
    }
    // The clock lost its battery: every name from now on sorts before the ones above.
    fix_backup_time(BackupTime{2000, 1, 1, 0, 0, 0});
    const SeasonFiles before_removal = season_of(data);
    RecordingPrompter prompter;
    // The results are kept in variables and asserted only after the time is released: a failing
    // ASSERT leaves the test at once and would leave the fixed time in force for the tests that
    // follow.
    const bool removed = remove_player(data.dir(), prompter, "Golfer2 Doe");
    fix_backup_time(BackupTime{2000, 1, 1, 0, 0, 5});
    // The player is gone by now, so this state differs from before_removal and the two snapshots
    // cannot stand in for each other.
    const SeasonFiles before_deletion = season_of(data);
    const bool deleted = delete_course(data.dir(), prompter, "Course 3", no_status);
    fix_backup_time(std::nullopt);
    ASSERT_TRUE(removed && deleted);

    const auto snapshots = list_snapshots(data.dir());
    ASSERT_EQ(snapshots.size(), kSnapshotsKept);
    for (const auto& [reason, season] : {std::pair{removing_player_reason("Golfer2 Doe"), before_removal},
                                         std::pair{deleting_course_reason("Course 3"), before_deletion}}) {
        // Looked up by reason, not by position, since this test makes no claim about where the
        // listing puts snapshots from before the clock change.
        const auto taken = std::find_if(snapshots.begin(), snapshots.end(),
                                        [&](const SnapshotEntry& entry) { return entry.reason == reason; });
        ASSERT_NE(taken, snapshots.end()) << reason << ": the step ran without its snapshot";
        EXPECT_EQ(open_backup_file(taken->file).files, season) << reason;
    }
    for (const char* oldest : {"2031-05-01T09.00.00 step.zip", "2031-05-02T09.00.00 step.zip"}) {
        // 20 old and 2 new make 22, so two have to go, and they are the two earliest of the old
        // ones.
        EXPECT_FALSE(std::filesystem::exists(backups_folder(data.dir()) / oldest)) << oldest;
    }
    EXPECT_TRUE(std::filesystem::exists(backups_folder(data.dir()) / "2031-05-03T09.00.00 step.zip"));
}

// The reason contains a course name, which is free text. Slashes and the line break must not reach
// the file name as they are, and its length must stay bounded.
TEST(Snapshots, AReasonNeverLeadsTheNameOutOfTheFolder) {
    TempDataDir data;
    data.copy_from(test::kSampleSeason);
    const Snapshot snapshot =
        take_snapshot(data.dir(), deleting_course_reason("../../Oak/Valley\n" + std::string(300, 'x')),
                      {2026, 12, 16, 17, 40, 5});
    ASSERT_TRUE(snapshot.written()) << snapshot.problem;
    // With the slashes kept, the file would have another parent folder; here each slash and the
    // line break has become a "-".
    EXPECT_EQ(snapshot.file.parent_path(), backups_folder(data.dir()));
    EXPECT_TRUE(snapshot.file.filename().string().starts_with(
        "2026-12-16T17.40.05 before deleting course ..-..-Oak-Valley-"));
    // The 300 letters x alone would exceed this, so passing means that the reason was cut.
    EXPECT_LT(snapshot.file.filename().string().size(), 128u);
}

// The day is the calendar day and not a span of 24 hours: 8:00 and 23:59:59 share one snapshot,
// and one second past midnight calls for the next.
TEST(Snapshots, TheFirstChangeOfEachDayIsPrecededByOne) {
    TempDataDir data;
    test::generated_season(data, 2);
    EXPECT_TRUE(snapshot_before_first_change(data.dir(), {2026, 12, 16, 8, 0, 0}).written());
    const Snapshot later_that_day = snapshot_before_first_change(data.dir(), {2026, 12, 16, 23, 59, 59});
    // written() is also true when no snapshot was due, so a caller can take it as leave to go on;
    // only the empty file name tells the two cases apart.
    EXPECT_TRUE(later_that_day.written());
    EXPECT_TRUE(later_that_day.file.empty());
    EXPECT_EQ(list_snapshots(data.dir()).size(), 1u);
    EXPECT_FALSE(snapshot_before_first_change(data.dir(), {2026, 12, 17, 0, 0, 1}).file.empty());
    const auto snapshots = list_snapshots(data.dir());
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots.front().reason, kFirstChangeReason);

    // A round stored today: today's snapshot comes first, once.
    TempDataDir today;
    test::generated_season(today, 2);
    const SeasonFiles before = season_of(today);
    RecordingPrompter prompter;
    ASSERT_TRUE(store_round(today.dir(), prompter));
    ASSERT_TRUE(store_round(today.dir(), prompter));
    const auto taken = list_snapshots(today.dir());
    // Two rounds were stored but only the first was preceded by a snapshot, which therefore holds
    // the season without either of them.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken.front().reason, kFirstChangeReason);
    EXPECT_EQ(open_backup_file(taken.front().file).files, before);
}

// Covers three ordinary changes, a round, a new player and an edited course, since each has to
// stop when the day's first snapshot cannot be written.
TEST(Snapshots, NoChangeOfTheDayRunsWithoutItsSnapshot) {
    TempDataDir data;
    test::generated_season(data, 2);
    data.write("backups", "in the way");
    const auto before = data.files();
    RecordingPrompter prompter;
    EXPECT_FALSE(store_round(data.dir(), prompter));
    const FixedClock clock("5/4/97");
    EXPECT_FALSE(saveplayer(data.dir(), prompter, clock, PlayerEditorMode::NewPlayer,
                            {"3", "Bo", "Kim", "", "", "", "", "f"})
                     .stored);
    EXPECT_FALSE(save_course_changes(data.dir(), prompter, test::valid_form("1", "Course 1", "White")));
    EXPECT_EQ(data.files(), before);
    // All three attempts share the prompter and the round came first, so its message is searched
    // for among all texts and not expected last.
    EXPECT_NE(std::find(prompter.texts().begin(), prompter.texts().end(), round_entry_texts::kNotStored),
              prompter.texts().end());
}

// A snapshot says what it is before: a step that will change no file writes none. A list kept
// open offers a player or a course removed already; an editor saves what is on file; the API on
// file is the one computed.
TEST(Snapshots, AStepThatChangesNoFileWritesNone) {
    const struct {
        const char* name;
        // Returns nothing because ASSERT macros can only be used in functions returning void; each
        // case therefore checks its own results inside.
        std::function<void(const TempDataDir&, RecordingPrompter&)> run;
        std::vector<std::string> reasons;  // of the snapshots written, newest first
    } cases[] = {
        {"removing a player twice",
         [](const TempDataDir& data, RecordingPrompter& prompter) {
             EXPECT_TRUE(remove_player(data.dir(), prompter, "Golfer2 Doe"));
             // Removing a player who is already gone still counts as success, but it must not add
             // a second snapshot to the one expected.
             EXPECT_TRUE(remove_player(data.dir(), prompter, "Golfer2 Doe"));
         },
         {removing_player_reason("Golfer2 Doe")}},
        {"removing a name nobody carries",
         [](const TempDataDir& data, RecordingPrompter& prompter) {
             EXPECT_TRUE(remove_player(data.dir(), prompter, "Nobody Here"));
         },
         {}},
        {"deleting a course twice",
         [](const TempDataDir& data, RecordingPrompter& prompter) {
             EXPECT_TRUE(delete_course(data.dir(), prompter, "Course 3", no_status));
             EXPECT_TRUE(delete_course(data.dir(), prompter, "Course 3", no_status));
         },
         {deleting_course_reason("Course 3")}},
        {"saving a player unchanged",
         [](const TempDataDir& data, RecordingPrompter& prompter) {
             const FixedClock clock("5/4/97");
             EXPECT_TRUE(saveplayer(data.dir(), prompter, clock, PlayerEditorMode::EditPlayers,
                                    read_players(data.dir()).records.front())
                             .stored);
         },
         {}},
        {"recording the API on file",
         [](const TempDataDir& data, RecordingPrompter&) {
             // Computes the value without recording it, so that the file can be given exactly this
             // value, in quotes and with CRLF, before the recording call is made.
             const ApiPick computed = pick_api_player(data.dir(), "Golfer1 Doe", ApiHistory::ReadOnly);
             // An empty value would make the comparisons below say nothing about recording.
             ASSERT_FALSE(computed.api.empty());
             data.write("pl1api.txt", "\"" + computed.api + "\"\r\n");
             const ApiPick recorded = pick_api_player(data.dir(), "Golfer1 Doe", ApiHistory::Record);
             EXPECT_EQ(recorded.message, "");
             EXPECT_EQ(data.read("pl1api.txt"), "\"" + computed.api + "\"\r\n");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDir data;
        test::generated_season(data, 4);
        const SeasonFiles before = season_of(data);
        RecordingPrompter prompter;
        c.run(data, prompter);
        const auto snapshots = list_snapshots(data.dir());
        std::vector<std::string> reasons;
        for (const auto& snapshot : snapshots) {
            reasons.push_back(snapshot.reason);
        }
        // Compares the whole list, so a superfluous snapshot fails the case just as a missing one
        // does.
        EXPECT_EQ(reasons, c.reasons);
        if (!snapshots.empty()) {
            // The one written holds the data as it was before the step that changed it.
            EXPECT_TRUE(open_backup_file(snapshots.front().file).files == before);
        }
    }
}

}  // namespace
}  // namespace hw
