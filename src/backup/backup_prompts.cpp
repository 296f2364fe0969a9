/*
 * Carries a season backup or restore from the golfer's choice to the closing message. A backup is
 * written, read back for its counts and reported. A restore keeps a fixed order of check,
 * question, closing of the task windows, restore and outcome, and a stop on the way returns false.
 * The wording is taken once from the prompter and handed down, so the parts of a message match.
 */
#include "backup/backup_prompts.hpp"

#include "backup/season_restore.hpp"
#include "ui/prompter.hpp"

namespace hw {

namespace {

// "3 players, 41 rounds", each count with its own singular or plural.
std::string season_text(const SeasonCounts& counts, const TextWording& wording) {
    return count_text(counts.players, HW_TR("Holtwinder", "%1 player"), HW_TR("Holtwinder", "%1 players"),
                      wording) +
           ", " +
           count_text(counts.rounds, HW_TR("Holtwinder", "%1 round"), HW_TR("Holtwinder", "%1 rounds"),
                      wording);
}

}  // namespace

std::string shown_time(std::string_view manifest_time) {
    std::string text(manifest_time);
    // An ISO time has its T at index 10, right after the ten characters of the date:
    // 2026-12-16T17:40:05 becomes 2026-12-16 17:40:05. Text that is shorter, or has another
    // character there, is returned as it came.
    if (text.size() > 10 && text[10] == 'T') {
        text[10] = ' ';
    }
    return text;
}

std::string snapshot_description(const SnapshotEntry& snapshot, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "the snapshot of %1 (%2)")),
                   {shown_time(snapshot.time), shown_reason(snapshot.reason, wording)});
}

std::string backup_file_description(const std::filesystem::path& file, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "the backup %1")), {file.filename().string()});
}

bool back_up_season(const DataDir& dir, Prompter& prompter, const std::filesystem::path& file) {
    const TextWording wording = wording_of(prompter);
    if (const auto problem =
            write_season_backup(dir, file, kSeasonBackupReason, backup_time_now(), wording)) {
        prompter.stop_notice(*problem, kBackUpTitle);
        return false;
    }
    // The counts are read back from the file just written. If its manifest cannot be read, the
    // message leaves them out, but the result is still true because the write reported no problem.
    const auto manifest = read_backup_manifest(file);
    const std::string message =
        manifest ? fill_in(wording(HW_TR("Holtwinder", "All data is backed up to %1: %2")),
                           {file.string(), season_text(manifest->counts, wording)})
                 : fill_in(wording(HW_TR("Holtwinder", "All data is backed up to %1")), {file.string()});
    prompter.notice(message, kBackUpTitle);
    return true;
}

bool restore_from(const DataDir& dir, Prompter& prompter, const std::filesystem::path& backup,
                  std::string_view description, const std::function<bool()>& close_task_windows) {
    const TextWording wording = wording_of(prompter);
    // Checked before the question, so the golfer is not asked about a backup that is refused here,
    // and the question can give the counts and the number of files that would go.
    const RestoreOutcome check = check_restore(dir, backup, wording);
    if (check.state == RestoreOutcome::State::Refused) {
        prompter.stop_notice(check.message, kRestoreTitle);
        return false;
    }
    const std::string season = season_text(check.manifest.counts, wording);
    const std::string question =
        check.removed.empty()
            ? fill_in(wording(HW_TR("Holtwinder",
                                    "Put all data back as %1 holds it (%2)? All data as it is now is "
                                    "kept as a snapshot first, so this can be undone.")),
                      {description, season})
            : fill_in(wording(HW_TR("Holtwinder",
                                    "Put all data back as %1 holds it (%2)? Files it does not hold "
                                    "go: %3. All data as it is now is kept as a snapshot first, so "
                                    "this can be undone.")),
                      {description, season, std::to_string(check.removed.size())});
    if (!prompter.ask(question, kRestoreTitle)) {
        return false;
    }
    // Done only after the yes, so a golfer who declines keeps the windows. A false here returns
    // before restore_season is called.
    if (!close_task_windows()) {
        prompter.notice(HW_TR("Holtwinder", "Close the open windows first, then restore."), kRestoreTitle);
        return false;
    }
    // The restore has its own outcome and can still refuse after the check has passed, so its
    // state is looked at afresh.
    const RestoreOutcome outcome = restore_season(dir, backup, backup_time_now(), wording);
    switch (outcome.state) {
        case RestoreOutcome::State::Refused:
            prompter.stop_notice(outcome.message, kRestoreTitle);
            return false;
        // Pending returns false as well: the season is not yet the backup's until the program has
        // been started again.
        case RestoreOutcome::State::Pending:
            prompter.stop_notice(
                fill_in(wording(HW_TR("Holtwinder", "%1 Close Holtwinder and start it again.")),
                        {outcome.message}),
                kRestoreTitle);
            return false;
        case RestoreOutcome::State::Restored:
            break;
    }
    prompter.notice(fill_in(wording(HW_TR("Holtwinder",
                                          "All data is back as %1 holds it: %2. The data as it was "
                                          "is in the snapshot \"%3\".")),
                            {description, season_text(outcome.manifest.counts, wording),
                             outcome.snapshot.filename().string()}),
                    kRestoreTitle);
    return true;
}

}  // namespace hw
