/*
 * Replaces a season's files with those of a backup, in stages that share two things on disk: the
 * unpack folder and the note. restore_season gets its plan from planned(), fills the folder with
 * unpack(), rereads it with unpacked_problem(), takes a snapshot and writes the note. Failures up
 * to there go through clear_unpacked() and come back as Refused. After the note, carry_out() does
 * the work, and finish_pending_restore runs the same function from the parsed note, so an
 * interrupted restore ends the same way as an undisturbed one.
 */
#include "backup/season_restore.hpp"

#include <algorithm>

#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

namespace {

// The trailing blank belongs to the prefix, so what follows it is exactly the file name, blanks
// included.
constexpr std::string_view kPut = "put ";
constexpr std::string_view kRemove = "remove ";
constexpr std::string_view kEnd = "end";

// As restore_season builds them the two lists share no name: `put` holds the backup's files,
// `remove` the season files missing from it.
struct RestoreNote {
    std::vector<std::string> put;
    std::vector<std::string> remove;
};

std::filesystem::path restore_folder(const DataDir& dir) {
    return dir.file(kRestoreFolder);
}

// One line per file, closed by an end line. Putting A and removing B gives "put A\nremove
// B\nend\n".
std::string note_text(const RestoreNote& note) {
    std::string text;
    for (const auto& name : note.put) {
        text += std::string(kPut) + name + "\n";
    }
    for (const auto& name : note.remove) {
        text += std::string(kRemove) + name + "\n";
    }
    return text + std::string(kEnd) + "\n";
}

// The note as written, or nothing when it is not a whole note of season file names.
std::optional<RestoreNote> parse_note(std::string_view text) {
    RestoreNote note;
    bool ended = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A last line without its newline, or anything after the end line, voids the whole note.
        // Half a list must not be acted on, as it would leave a mixture of two seasons.
        if (end == std::string_view::npos || ended) {
            return std::nullopt;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line == kEnd) {
            ended = true;
        } else if (line.starts_with(kPut) && is_season_file_name(line.substr(kPut.size()))) {
            note.put.emplace_back(line.substr(kPut.size()));
        } else if (line.starts_with(kRemove) && is_season_file_name(line.substr(kRemove.size()))) {
            note.remove.emplace_back(line.substr(kRemove.size()));
        } else {
            return std::nullopt;
        }
    }
    // An empty text, or one cut off cleanly after a full line, gets here without the end line and
    // counts as no note.
    return ended ? std::optional(note) : std::nullopt;
}

// Moves the unpacked files in and removes the others. Every step can run again: a file already
// moved is no longer in restore.new/. The note goes last, once every move is on the disk.
std::optional<std::string> carry_out(const DataDir& dir, const RestoreNote& note,
                                     const TextWording& wording = as_written) {
    const auto folder = restore_folder(dir);
    for (const auto& name : note.put) {
        const auto unpacked = folder / name;
        std::error_code error;
        // On a second run this skips what the first one moved; without it, move_file would be
        // asked for a file that is gone.
        if (!std::filesystem::exists(unpacked, error)) {
            continue;
        }
        if (!move_file(unpacked, dir.file(name))) {
            return fill_in(wording(HW_TR("Holtwinder", "%1 could not be moved into place")), {name});
        }
    }
    for (const auto& name : note.remove) {
        if (!remove_file(dir.file(name))) {
            return fill_in(wording(HW_TR("Holtwinder", "%1 could not be removed")), {name});
        }
    }
    // The moves and removals have to reach the disk before the note goes. Were the note's removal
    // to survive a crash that the moves did not, nothing would be left to say what remains to be
    // done.
    sync_folder(dir.root);
    if (!remove_file(dir.file(kRestoreNote))) {
        return fill_in(wording(HW_TR("Holtwinder", "%1 could not be removed")), {kRestoreNote});
    }
    std::error_code ignored;
    // A failure here does no harm: with the note gone, the next start takes the folder for a
    // leftover and clears it.
    std::filesystem::remove_all(folder, ignored);
    return std::nullopt;
}

// Undoes the stages before the note. It leaves the note itself alone, since a note in place means
// the restore is decided.
void clear_unpacked(const DataDir& dir) {
    std::error_code ignored;
    std::filesystem::remove_all(restore_folder(dir), ignored);
    std::filesystem::remove(dir.file(std::string(kRestoreNote) + ".tmp"), ignored);
}

// Each file once more from the disk: its bytes as the manifest says, and readable by the readers
// the program uses on the season.
std::optional<std::string> unpacked_problem(const DataDir& unpacked, const BackupManifest& manifest,
                                            const TextWording& wording) {
    const auto cannot_be_read = [&wording](std::string_view name) {
        return fill_in(wording(HW_TR("Holtwinder", "%1 cannot be read")), {name});
    };
    for (const auto& entry : manifest.files) {
        const auto content = read_file(unpacked.file(entry.name));
        if (!content || content->size() != entry.size || sha256_hex(*content) != entry.sha256) {
            return fill_in(wording(HW_TR("Holtwinder", "%1 was not unpacked whole")), {entry.name});
        }
    }
    const auto holds = [&manifest](std::string_view name) {
        return std::any_of(manifest.files.begin(), manifest.files.end(),
                           [name](const ManifestEntry& entry) { return entry.name == name; });
    };
    // A backup may lack any of these files, so a reader's "not found" counts against it only when
    // the manifest lists the file.
    if (holds(kPlayersFile) && !read_players(unpacked).found) {
        return cannot_be_read(kPlayersFile);
    }
    if (holds(kContactsFile) && !read_contacts(unpacked).found) {
        return cannot_be_read(kContactsFile);
    }
    if (holds(kTeeSetsFile) && !read_tee_sets(unpacked).found) {
        return cannot_be_read(kTeeSetsFile);
    }
    for (const auto& entry : manifest.files) {
        const std::string_view name = entry.name;
        if (!name.starts_with("pl")) {
            continue;
        }
        // For "pl12" followed by a suffix, the first non-digit is at 4, so the number is 4 - 2 = 2
        // characters, "12", and the suffix starts at 4. With no digit after "pl" the number is
        // empty and the rest is compared as the suffix, which lets other names pass by.
        const std::string number(name.substr(2, name.find_first_not_of("0123456789", 2) - 2));
        const std::string_view suffix = name.substr(2 + number.size());
        if ((suffix == kRoundFileSuffix && !read_round_file(unpacked, number).found) ||
            (suffix == kArchiveSuffix && !read_archive_file(unpacked, number).found)) {
            return cannot_be_read(entry.name);
        }
    }
    return std::nullopt;
}

// Writes every file of the backup into restore.new/, synced together at the end.
std::optional<std::string> unpack(const DataDir& dir, const SeasonFiles& files, const TextWording& wording) {
    const auto folder = restore_folder(dir);
    std::error_code error;
    // An existing folder is no error here. Since the files are appended to, the caller clears old
    // ones first, or new bytes would land behind the old.
    std::filesystem::create_directory(folder, error);
    if (error) {
        return fill_in(wording(HW_TR("Holtwinder", "the folder %1 could not be made")), {folder.string()});
    }
    DeferredSync sync;
    for (const auto& [name, content] : files) {
        if (!append_to_file(folder / name, content, &sync)) {
            (void)sync.finish();
            return fill_in(wording(HW_TR("Holtwinder", "%1 could not be unpacked")), {name});
        }
    }
    // The appends share one deferred sync, so their success is known only once finish() has
    // reported it.
    if (!sync.finish()) {
        return wording(HW_TR("Holtwinder", "the unpacked files could not be written to the disk"));
    }
    return std::nullopt;
}

// `reason` is worded already.
RestoreOutcome refusal(const std::filesystem::path& backup, const std::string& reason,
                       const TextWording& wording) {
    // The state is Refused by default. The message promises that nothing was changed, so this may
    // be used only before the note is written.
    RestoreOutcome outcome;
    outcome.message = fill_in(wording(HW_TR("Holtwinder", "%1 cannot be restored: %2. Nothing was changed.")),
                              {backup.filename().string(), reason});
    return outcome;
}

// The outcome of restoring an opened backup, before anything is written.
RestoreOutcome planned(const DataDir& dir, const std::filesystem::path& backup, const OpenedBackup& opened,
                       const TextWording& wording) {
    if (opened.refusal) {
        return refusal(backup, *opened.refusal, wording);
    }
    RestoreOutcome outcome;
    // Set in advance: restore_season lowers it to Refused or Pending if a later stage fails. From
    // check_restore it means that the backup would be accepted.
    outcome.state = RestoreOutcome::State::Restored;
    // With A, B and C in the season and A, C and D in the backup, `removed` is B alone.
    for (const auto& name : season_file_names(dir)) {
        if (!opened.files.contains(name)) {
            outcome.removed.push_back(name);
        }
    }
    outcome.manifest = opened.manifest;
    return outcome;
}

}  // namespace

// Goes no further than opening the backup and planning. The unpacking and the trial with the
// program's readers are left out, so restore_season can still refuse a backup accepted here.
RestoreOutcome check_restore(const DataDir& dir, const std::filesystem::path& backup,
                             const TextWording& wording) {
    return planned(dir, backup, open_backup_file(backup, wording), wording);
}

RestoreOutcome restore_season(const DataDir& dir, const std::filesystem::path& backup, const BackupTime& now,
                              const TextWording& wording) {
    // The backup is read whole before anything is written: a snapshot restored from backups/ may
    // be rotated away by the "before restore" snapshot.
    const OpenedBackup opened = open_backup_file(backup, wording);
    RestoreOutcome outcome = planned(dir, backup, opened, wording);
    if (outcome.state == RestoreOutcome::State::Refused) {
        return outcome;
    }
    clear_unpacked(dir);
    if (const auto problem = unpack(dir, opened.files, wording)) {
        clear_unpacked(dir);
        return refusal(backup, *problem, wording);
    }
    // Wrapping the unpack folder as a data directory lets the ordinary readers work on it as if it
    // were the season.
    if (const auto problem = unpacked_problem(DataDir{restore_folder(dir)}, opened.manifest, wording)) {
        clear_unpacked(dir);
        return refusal(backup, *problem, wording);
    }
    // Taken only after the unpacked files have passed, so that a bad backup does not cost an older
    // snapshot its place in the rotation.
    const Snapshot snapshot = take_snapshot(dir, kRestoreReason, now, wording);
    if (!snapshot.written()) {
        clear_unpacked(dir);
        outcome.state = RestoreOutcome::State::Refused;
        // The snapshot's problem is already a whole, worded sentence, so it does not go through
        // refusal().
        outcome.message = snapshot.problem;
        return outcome;
    }
    outcome.snapshot = snapshot.file;

    RestoreNote note;
    for (const auto& [name, content] : opened.files) {
        note.put.push_back(name);
    }
    note.remove = outcome.removed;
    if (!replace_file(dir.file(kRestoreNote), dir.file(std::string(kRestoreNote) + ".tmp"),
                      note_text(note))) {
        clear_unpacked(dir);
        outcome =
            refusal(backup, fill_in(wording(HW_TR("Holtwinder", "%1 could not be written")), {kRestoreNote}),
                    wording);
        // refusal() returned a fresh outcome, so the path is set again: the snapshot exists
        // although the restore was refused.
        outcome.snapshot = snapshot.file;
        return outcome;
    }
    // From here on the restore is decided. A step that fails is tried once more at once.
    auto problem = carry_out(dir, note, wording);
    if (problem) {
        // The same note is run from the top; what was already moved is skipped.
        problem = carry_out(dir, note, wording);
    }
    // carry_out returns a problem only while the note is still in place, and that note is what the
    // next start works from.
    if (problem) {
        outcome.state = RestoreOutcome::State::Pending;
        outcome.message = fill_in(wording(HW_TR("Holtwinder",
                                                "The restore stopped part-way (%1). It is finished "
                                                "the next time Holtwinder starts on this folder.")),
                                  {*problem});
    }
    return outcome;
}

bool finish_pending_restore(const DataDir& dir) {
    std::error_code error;
    if (!std::filesystem::exists(dir.file(kRestoreNote), error)) {
        // A folder without a note comes from a restore that was never decided, or from one whose
        // final clearing failed. Either way the season does not need it.
        if (std::filesystem::exists(restore_folder(dir), error)) {
            clear_unpacked(dir);
        }
        return true;
    }
    const auto text = read_file(dir.file(kRestoreNote));
    const auto note = text ? parse_note(*text) : std::nullopt;
    // An unreadable or incomplete note changes nothing: note and unpacked files both stay where
    // they are.
    if (!note) {
        return false;
    }
    return !carry_out(dir, *note).has_value();
}

}  // namespace hw
