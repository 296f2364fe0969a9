/*
 * Carries a backup or a restore through as a conversation with the golfer, leaving the file work
 * to write_season_backup, check_restore and restore_season. Failures are reported here through the
 * prompter, so a caller that gets false need not say more. A restore passes a check, a question
 * and the closing of the task windows, in that order, before restore_season is called.
 */
#include "backup/backup_prompts.hpp"

#include "backup/season_restore.hpp"
#include "ui/prompter.hpp"

namespace hw {

namespace {

std::string season_text(const SeasonCounts& counts) {
    return std::to_string(counts.players) + (counts.players == 1 ? " player, " : " players, ") +
           std::to_string(counts.rounds) + (counts.rounds == 1 ? " round" : " rounds");
}

}  // namespace

// Changes only a T at index 10, right behind a ten-character date, so "2026-12-16T17:40:05" gets a
// space there; shorter or different text comes back unchanged.
std::string shown_time(std::string_view manifest_time) {
    std::string text(manifest_time);
    if (text.size() > 10 && text[10] == 'T') {
        text[10] = ' ';
    }
    return text;
}

std::string snapshot_description(const SnapshotEntry& snapshot) {
    return "the snapshot of " + shown_time(snapshot.time) + " (" + snapshot.reason + ")";
}

bool back_up_season(const DataDir& dir, Prompter& prompter, const std::filesystem::path& file) {
    if (const auto problem = write_season_backup(dir, file, kSeasonBackupReason, backup_time_now())) {
        prompter.stop_notice(*problem, kBackUpTitle);
        return false;
    }
    // The counts are read back from the file just written. If that fails the notice leaves them
    // out, and the backup still counts as done.
    const auto manifest = read_backup_manifest(file);
    prompter.notice("All data is backed up to " + file.string() +
                        (manifest ? ": " + season_text(manifest->counts) : std::string()),
                    kBackUpTitle);
    return true;
}

bool restore_from(const DataDir& dir, Prompter& prompter, const std::filesystem::path& backup,
                  std::string_view description, const std::function<bool()>& close_task_windows) {
    // Checking first means a refused backup costs neither a question nor the open windows, and it
    // supplies the counts and removals the question mentions.
    const RestoreOutcome check = check_restore(dir, backup);
    if (check.state == RestoreOutcome::State::Refused) {
        prompter.stop_notice(check.message, kRestoreTitle);
        return false;
    }
    std::string question = "Put all data back as " + std::string(description) + " holds it (" +
                           season_text(check.manifest.counts) + ")?";
    if (!check.removed.empty()) {
        question += " Files it does not hold go: " + std::to_string(check.removed.size()) + ".";
    }
    question += " All data as it is now is kept as a snapshot first, so this can be undone.";
    if (!prompter.ask(question, kRestoreTitle)) {
        return false;
    }
    if (!close_task_windows()) {
        prompter.notice("Close the open windows first, then restore.", kRestoreTitle);
        return false;
    }
    // The earlier check does not settle the result: the restore can still be refused, or stay
    // pending until main calls finish_pending_restore at the next start.
    const RestoreOutcome outcome = restore_season(dir, backup, backup_time_now());
    switch (outcome.state) {
        case RestoreOutcome::State::Refused:
            prompter.stop_notice(outcome.message, kRestoreTitle);
            return false;
        case RestoreOutcome::State::Pending:
            prompter.stop_notice(outcome.message + " Close Holtwinder and start it again.", kRestoreTitle);
            return false;
        case RestoreOutcome::State::Restored:
            break;
    }
    prompter.notice("All data is back as " + std::string(description) + " holds it: " +
                        season_text(outcome.manifest.counts) + ". The data as it was is in the snapshot \"" +
                        outcome.snapshot.filename().string() + "\".",
                    kRestoreTitle);
    return true;
}

}  // namespace hw
