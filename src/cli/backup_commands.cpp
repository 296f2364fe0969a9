// backup, backups, restore: all data as one file, the snapshots, and a restore from either.
#include <CLI/CLI.hpp>
#include <memory>

#include "backup/program_backup.hpp"
#include "backup/season_restore.hpp"
#include "backup/snapshots.hpp"
#include "cli/cli_support.hpp"

namespace hw::cli {

namespace {

// Any key other than "players" gives the rounds. Without counts the result is JSON null, not 0, so
// a snapshot whose manifest could not be read is told apart from an empty season.
Json counts_json(const std::optional<SeasonCounts>& counts, const char* key) {
    if (!counts) {
        return nullptr;
    }
    return std::string_view(key) == "players" ? counts->players : counts->rounds;
}

// Shared by backup and restore, which merge it into their own output with update(): a key added
// here replaces one of the same name set before the merge. "files" is the number of files, not
// their names.
Json manifest_json(const BackupManifest& manifest) {
    return {{"time", manifest.time},
            {"reason", manifest.reason},
            {"version", manifest.version},
            {"players", manifest.counts.players},
            {"rounds", manifest.counts.rounds},
            {"files", manifest.files.size()}};
}

// While the desktop program holds the folder, the files are read by the program itself, between
// two of its steps: a backup of the CLI's own reading could catch a course deletion half done.
void back_up(const CliContext& context, const std::string& out) {
    // Held until the function returns, so the write and the reading back both happen under it.
    DataDirHold hold(context.data);
    std::optional<std::string> problem;
    if (hold.state() == HoldState::Busy) {
        problem = backup_through_running_program(context.data, out);
    } else {
        // An unfinished restore leaves the season part old and part new, so it is finished before
        // the files are read. A state that is neither busy nor held skips this and still writes
        // the backup.
        if (hold.held() && !finish_pending_restore(context.data)) {
            throw CliFailure(pending_restore_message(context.data));
        }
        problem = write_season_backup(context.data, out, kSeasonBackupReason, backup_time_now());
    }
    if (problem) {
        throw CliFailure(*problem);
    }
    // Both ways of writing end here: the figures printed come from the finished file itself, and
    // one that cannot be read back fails the command although the write reported no problem.
    const auto manifest = read_backup_manifest(out);
    if (!manifest) {
        throw CliFailure("The backup " + out + " cannot be read back");
    }
    Json output = {{"file", out}};
    output.update(manifest_json(*manifest));
    print_json(output);
}

// Takes no hold, as it only reads. The order, newest first, is the one list_snapshots gives.
void list_backups(const CliContext& context) {
    Json backups = Json::array();
    for (const auto& snapshot : list_snapshots(context.data)) {
        backups.push_back({{"file", snapshot.file.filename().string()},
                           {"time", snapshot.time},
                           {"reason", snapshot.reason},
                           {"players", counts_json(snapshot.counts, "players")},
                           {"rounds", counts_json(snapshot.counts, "rounds")}});
    }
    print_json({{"folder", backups_folder(context.data).string()}, {"backups", backups}});
}

// A file named as given, else a snapshot of backups/ by its name (".zip" may be left off).
std::filesystem::path backup_named(const CliContext& context, const std::string& name) {
    std::error_code error;
    // A path as given wins over a snapshot of the same name. The error_code form does not throw,
    // so a path that cannot be examined counts as not found.
    if (std::filesystem::is_regular_file(name, error)) {
        return name;
    }
    // Only a name without a slash is looked up among the snapshots: "x" tries backups/x, then
    // backups/x.zip.
    if (name.find('/') == std::string::npos) {
        for (const std::string& candidate : {name, name + ".zip"}) {
            const auto snapshot = backups_folder(context.data) / candidate;
            if (std::filesystem::is_regular_file(snapshot, error)) {
                return snapshot;
            }
        }
    }
    throw CliFailure("No backup file or snapshot named " + name);
}

void restore(const CliContext& context, const std::string& name, bool dry_run) {
    // Declared outside the if so that the hold lasts through the restore, as restore_season
    // requires of its caller. A dry run changes nothing and goes without, so it also works while
    // the desktop program holds the folder.
    std::optional<DataDirHold> hold;
    if (!dry_run) {
        hold.emplace(hold_for_writing(context));
    }
    const auto backup = backup_named(context, name);
    const RestoreOutcome outcome = dry_run ? check_restore(context.data, backup)
                                           : restore_season(context.data, backup, backup_time_now());
    // Pending fails the command too, although that restore is already decided and the next start
    // finishes it. A dry run passes only when check_restore answers Restored.
    if (outcome.state != RestoreOutcome::State::Restored) {
        throw CliFailure(outcome.message);
    }
    Json output = {{"restored", backup.string()}};
    output.update(manifest_json(outcome.manifest));
    output["removed"] = outcome.removed;
    // An empty path becomes null, so the key is there whether or not a snapshot was taken.
    output["snapshot"] =
        outcome.snapshot.empty() ? Json(nullptr) : Json(outcome.snapshot.filename().string());
    output["dry_run"] = dry_run;
    print_json(output);
}

}  // namespace

void add_backup_commands(CLI::App& app, Commands& commands) {
    auto* backup = app.add_subcommand("backup", "write all data into one zip file");
    // Parsing fills the string after this function has returned and the command reads it later
    // still, so the lambda shares ownership; a local variable would be gone by then.
    auto out = std::make_shared<std::string>();
    backup->add_option("--out", *out, "the backup file to write")->required();
    commands.push_back({backup, [out](const CliContext& context) { back_up(context, *out); }});

    auto* backups = app.add_subcommand("backups", "list the snapshots taken before changes, newest first");
    commands.push_back({backups, [](const CliContext& context) { list_backups(context); }});

    auto* restore_command =
        app.add_subcommand("restore", "put all data back as a backup or snapshot holds it");
    auto name = std::make_shared<std::string>();
    auto dry_run = std::make_shared<bool>(false);
    restore_command->add_option("FILE|SNAPSHOT", *name, "a backup file, or a snapshot's name from backups")
        ->required();
    restore_command->add_flag("--dry-run", *dry_run, "check the backup, change nothing");
    commands.push_back(
        {restore_command, [name, dry_run](const CliContext& context) { restore(context, *name, *dry_run); }});
}

}  // namespace hw::cli
