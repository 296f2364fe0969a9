#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/season_archive.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

// The local time a backup is named and stamped by.
struct BackupTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
BackupTime backup_time_now();
// Lets a test fix the time backup_time_now() gives, so that two runs of one step name the same
// snapshot files; nothing gives the clock back. Not used by the program itself.
void fix_backup_time(std::optional<BackupTime> time);
// "2026-12-16T17:40:05", as the manifest and the CLI give it.
std::string backup_time_text(const BackupTime& time);

// Before every step that could lose a round (a player removal, a course deletion, an import, a
// restore) and before the first change of each day, the season is written to a snapshot in
// backups/ inside the data directory, named by time and reason:
// "2026-12-16T17.40.05 before deleting course Oak Valley.zip". The newest 20 are kept.
inline constexpr std::string_view kBackupsFolder = "backups";
inline constexpr std::size_t kSnapshotsKept = 20;

std::filesystem::path backups_folder(const DataDir& dir);

std::string removing_player_reason(std::string_view name);
std::string deleting_course_reason(std::string_view name);
std::string importing_reason(std::string_view file_name);
inline constexpr std::string_view kRestoreReason = HW_TR("Holtwinder", "before restore");
inline constexpr std::string_view kFirstChangeReason =
    HW_TR("Holtwinder", "before the first change of the day");
inline constexpr std::string_view kSeasonBackupReason = HW_TR("Holtwinder", "season backup");

// A snapshot written, or why it was not: then the step it was taken for must not run.
struct Snapshot {
    std::filesystem::path file;  // empty when none was written
    std::string problem;         // the golfer's message when it could not be written
    bool written() const { return problem.empty(); }
};
// The problem is worded by `wording` (a window's language; the CLI keeps the English).
Snapshot take_snapshot(const DataDir& dir, std::string_view reason, const BackupTime& now,
                       const TextWording& wording = as_written);

// A snapshot before the first change of the day; nothing is written (and no problem given) when
// the day has one already.
Snapshot snapshot_before_first_change(const DataDir& dir, const BackupTime& now,
                                      const TextWording& wording = as_written);
// The same, with the problem as the golfer sees it; nothing when the change may go ahead.
std::optional<std::string> first_change_snapshot_problem(const DataDir& dir,
                                                         const TextWording& wording = as_written);

// The whole season into a file the golfer picked (File > Back Up All Data..., `backup --out`).
// Nothing when it is written; otherwise the golfer's message.
std::optional<std::string> write_season_backup(const DataDir& dir, const std::filesystem::path& file,
                                               std::string_view reason, const BackupTime& now,
                                               const TextWording& wording = as_written);

// A reason as the manifest stores it (always English, as the snapshot's file name has it) in the
// words of `wording`: "before removing player Ann Lee" is worded from its pattern with the name
// kept; a reason the program does not know (a file from elsewhere) stays as it is.
std::string shown_reason(std::string_view stored, const TextWording& wording = as_written);

// A snapshot as the restore list shows it, newest first. A snapshot whose manifest cannot be
// read is listed by its name alone.
struct SnapshotEntry {
    std::filesystem::path file;
    std::string time;    // "2026-12-16T17:40:05"
    std::string reason;  // "before deleting course Oak Valley"
    std::optional<SeasonCounts> counts;
};
std::vector<SnapshotEntry> list_snapshots(const DataDir& dir);

}  // namespace hw
