#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "backup/snapshots.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

class Prompter;

// What File > "Back Up All Data..." and "Restore All Data..." say and do once the golfer has picked
// a file or a snapshot; the dialogs only pick.

inline constexpr std::string_view kBackUpTitle = HW_TR("Holtwinder", "Back Up All Data");
inline constexpr std::string_view kRestoreTitle = HW_TR("Holtwinder", "Restore All Data");

// A snapshot's time as the list shows it: "2026-12-16 17:40:05".
std::string shown_time(std::string_view manifest_time);
// "the snapshot of 2026-12-16 17:40:05 (before deleting course Oak Valley)", with its reason
// worded as the restore list shows it.
std::string snapshot_description(const SnapshotEntry& snapshot, const TextWording& wording = as_written);
// "the backup Holtwinder backup 2026-12-16.zip": a backup file the golfer picked.
std::string backup_file_description(const std::filesystem::path& file,
                                    const TextWording& wording = as_written);

// Writes the backup and tells the golfer where it went and what it holds. True when written.
bool back_up_season(const DataDir& dir, Prompter& prompter, const std::filesystem::path& file);

// Asks, closes the task windows (a window left open would show, and could write back, the season
// being replaced), restores and tells the outcome. True when the season is the backup's.
bool restore_from(const DataDir& dir, Prompter& prompter, const std::filesystem::path& backup,
                  std::string_view description, const std::function<bool()>& close_task_windows);

}  // namespace hw
