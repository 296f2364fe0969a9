#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backup/season_archive.hpp"
#include "backup/snapshots.hpp"
#include "datafiles/data_dir.hpp"

namespace hw {

// A restore is all or nothing. Every file of the backup is first unpacked into restore.new/
// beside the season, synced, read back by the program's own readers and checked against the
// manifest; then the season as it stands goes into a "before restore" snapshot. Only then is the
// note restore.note written, which lists every file to swap in and every season file the backup
// does not hold (to be removed). From the note on the restore is decided: the files are moved in
// one by one, and a start after a crash finishes the moves from the note. Before the note, a
// crash leaves the season untouched and the next start clears restore.new/.
inline constexpr std::string_view kRestoreFolder = "restore.new";
inline constexpr std::string_view kRestoreNote = "restore.note";

struct RestoreOutcome {
    enum class State {
        Refused,   // nothing changed; `message` says why
        Restored,  // the season is the backup's, byte for byte
        Pending,   // decided but not finished (a file could not be moved); the next start finishes it
    };
    State state = State::Refused;
    std::string message;
    BackupManifest manifest;           // the backup's
    std::vector<std::string> removed;  // season files the backup does not hold
    std::filesystem::path snapshot;    // the "before restore" snapshot
};

// What a restore of this backup would do, changing nothing (`restore --dry-run`). The message is
// worded by `wording` (a window's language; the CLI keeps the English), as for restore_season.
RestoreOutcome check_restore(const DataDir& dir, const std::filesystem::path& backup,
                             const TextWording& wording = as_written);

// Restores the season from a backup file. The caller holds the data directory.
RestoreOutcome restore_season(const DataDir& dir, const std::filesystem::path& backup, const BackupTime& now,
                              const TextWording& wording = as_written);

// What the program does once it holds the data directory: finishes a restore decided before a
// crash, or clears the unpacked files of one that never got so far. False when a restore note is
// left that could not be carried out.
[[nodiscard]] bool finish_pending_restore(const DataDir& dir);

}  // namespace hw
