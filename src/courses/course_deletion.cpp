#include "courses/course_deletion.hpp"

#include <filesystem>
#include <optional>

#include "backup/snapshots.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "ui/prompter.hpp"

namespace hw {

namespace {

// The content of a file for a rewrite: empty when it does not exist, nothing when it exists but
// cannot be read (such a file is never rewritten from an empty reading).
std::optional<std::string> content_for_rewrite(const std::filesystem::path& path) {
    if (auto content = read_file(path)) {
        return content;
    }
    if (std::filesystem::exists(path)) {
        return std::nullopt;
    }
    return std::string();
}

enum class Step { Done, Unreadable, Unwritable };

// The file's records without those of the course, numbered 1, 2, 3, ... in their order; nothing
// when the file cannot be read.
template <class Record, class Parse, class Encode>
std::optional<std::string> renumbered_without(const DataDir& dir, std::string_view file,
                                              std::string_view name, std::string_view status_text,
                                              const StatusLine& status, Parse parse, Encode encode,
                                              std::string (*course_of)(const Record&)) {
    const auto content = content_for_rewrite(dir.file(file));
    if (!content) {
        return std::nullopt;
    }
    std::string rewritten;
    int counter = 0;
    for (auto& record : parse(*content)) {
        status(status_text);
        if (course_of(record) == name) {
            continue;
        }
        record.number = ++counter;
        rewritten += encode(record);
    }
    return rewritten;
}

std::string course_of_contact(const CourseContactRecord& contact) {
    return contact.name;
}
std::string course_of_tee_set(const TeeSetRecord& tee_set) {
    return tee_set.course;
}

// Drops the rounds played on the course from one of a player's round files (the round file or
// its archive); a player without that file has nothing to drop. The file is replaced only when a
// round goes, so that the files of players who never played the course stay exactly as they were.
// The round file's rounds keep their numbers, as the archive's rounds do.
Step drop_rounds_from(const DataDir& dir, std::string_view number, std::string_view name,
                      const StatusLine& status, std::string_view suffix, std::string_view temporary_suffix) {
    const auto path = player_file(dir, number, suffix);
    const auto backup = player_file(dir, number, temporary_suffix);
    if (!path || !backup || !std::filesystem::exists(*path)) {
        return Step::Done;
    }
    const auto content = read_file(*path);
    if (!content) {
        return Step::Unreadable;
    }
    // A file that does not even mention the course holds no round played on it.
    if (content->find(name) == std::string::npos) {
        status(kRemovingRounds);
        return Step::Done;
    }
    std::string rewritten;
    bool dropped = false;
    for (const auto& round : parse_rounds(*content)) {
        status(kRemovingRounds);
        if (round.course == name) {
            dropped = true;
        } else {
            rewritten += encode_round(round);
        }
    }
    if (dropped && !replace_file(*path, *backup, rewritten)) {
        return Step::Unwritable;
    }
    return Step::Done;
}

// Whether deleting the course changes a record: one of the course's own, the number of a record
// the renumbering moves, a round played on it, or a trim that is finished first. A file that
// cannot be read counts as changing, so that the deletion is never run without its snapshot.
bool deletion_changes_records(const DataDir& dir, std::string_view name) {
    const auto contacts = content_for_rewrite(dir.file(kContactsFile));
    const auto tee_sets = content_for_rewrite(dir.file(kTeeSetsFile));
    const auto players = read_players(dir);
    if (!contacts || !tee_sets || (!players.found && std::filesystem::exists(dir.file(kPlayersFile)))) {
        return true;
    }
    const auto changes = [name](const auto& records, auto course_of) {
        int counter = 0;
        for (const auto& record : records) {
            if (course_of(record) == name || record.number != ++counter) {
                return true;
            }
        }
        return false;
    };
    if (changes(parse_contacts(*contacts), course_of_contact) ||
        changes(parse_tee_sets(*tee_sets), course_of_tee_set)) {
        return true;
    }
    for (const auto& player : players.records) {
        const auto trim_note = player_file(dir, player.number, kTrimNoteSuffix);
        if (trim_note && std::filesystem::exists(*trim_note)) {
            return true;
        }
        for (const std::string_view suffix : {kRoundFileSuffix, kArchiveSuffix}) {
            const auto path = player_file(dir, player.number, suffix);
            if (!path || !std::filesystem::exists(*path)) {
                continue;
            }
            const auto content = read_file(*path);
            if (!content) {
                return true;
            }
            if (content->find(name) == std::string::npos) {
                continue;
            }
            for (const auto& round : parse_rounds(*content)) {
                if (round.course == name) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool failed(Step step, std::string file, CourseDeletion& deletion) {
    if (step == Step::Done) {
        return false;
    }
    deletion.failed_file = std::move(file);
    deletion.unreadable = step == Step::Unreadable;
    return true;
}

}  // namespace

std::vector<std::string> deletion_list(const DataDir& dir) {
    return course_names(dir);
}

CourseDeletion delcourse(const DataDir& dir, std::string_view name, const StatusLine& status) {
    CourseDeletion deletion;
    status(kDeletingCourse);
    const auto contacts =
        renumbered_without<CourseContactRecord>(dir, kContactsFile, name, kAdjustingContacts, status,
                                                parse_contacts, encode_contact, course_of_contact);
    if (!contacts) {
        failed(Step::Unreadable, std::string(kContactsFile), deletion);
        return deletion;
    }
    const auto tee_sets = renumbered_without<TeeSetRecord>(dir, kTeeSetsFile, name, kAdjustingTeeSets, status,
                                                           parse_tee_sets, encode_tee_set, course_of_tee_set);
    if (!tee_sets) {
        failed(Step::Unreadable, std::string(kTeeSetsFile), deletion);
        return deletion;
    }
    const auto players = read_players(dir);
    if (!players.found && std::filesystem::exists(dir.file(kPlayersFile))) {
        failed(Step::Unreadable, std::string(kPlayersFile), deletion);
        return deletion;
    }
    // The rounds go first and the contact record, which puts the course on the deletion list,
    // goes last: a cascade stopped part-way leaves the course listed with its tee sets, so the
    // golfer can pick it again (also after reopening the window) and the rest is finished.
    for (const auto& player : players.records) {
        // A trim cut short is finished first: its note fixes the archive's and the round file's
        // contents, which would bring the dropped rounds back.
        if (!finish_round_trim(dir, player.number)) {
            failed(Step::Unwritable, "pl" + player.number + std::string(kTrimNoteSuffix), deletion);
            return deletion;
        }
        if (failed(drop_rounds_from(dir, player.number, name, status, kRoundFileSuffix, "r.bak"),
                   "pl" + player.number + "r.txt", deletion) ||
            failed(drop_rounds_from(dir, player.number, name, status, kArchiveSuffix, "ra.bak"),
                   "pl" + player.number + "ra.txt", deletion)) {
            return deletion;
        }
    }
    if (!replace_file(dir.file(kTeeSetsFile), dir.file("c.tmp"), *tee_sets)) {
        failed(Step::Unwritable, std::string(kTeeSetsFile), deletion);
        return deletion;
    }
    if (!replace_file(dir.file(kContactsFile), dir.file("bc.tmp"), *contacts)) {
        failed(Step::Unwritable, std::string(kContactsFile), deletion);
        return deletion;
    }
    status(kRemovalComplete);
    deletion.complete = true;
    return deletion;
}

bool delete_course(const DataDir& dir, Prompter& prompter, std::string_view name, const StatusLine& status) {
    if (name.size() < 2) {
        return false;
    }
    const std::string course(name);
    const TextWording wording = wording_of(prompter);
    prompter.stop_notice(fill_in(wording(HW_TR("Holtwinder",
                                               "%1 will be permanently deleted, player rounds at %1 "
                                               "will also be deleted, click OK to continue")),
                                 {course}),
                         kDeletionWarningTitle);
    if (!prompter.ask(fill_in(wording(HW_TR("Holtwinder", "Really remove %1?")), {course}),
                      kDeleteCourseTitle)) {
        return false;
    }
    // No round goes before the season is in a snapshot the golfer can restore. A course picked
    // again from a list kept open changes no record: no snapshot then claims to be the data
    // before a deletion.
    if (deletion_changes_records(dir, name)) {
        if (const Snapshot snapshot =
                take_snapshot(dir, deleting_course_reason(course), backup_time_now(), wording);
            !snapshot.written()) {
            prompter.notice(
                fill_in(wording(HW_TR("Holtwinder", "%1 was not deleted: %2")), {course, snapshot.problem}));
            return false;
        }
    }
    const CourseDeletion deletion = delcourse(dir, name, status);
    if (!deletion.complete) {
        const std::string failure =
            fill_in(wording(deletion.unreadable ? HW_TR("Holtwinder", "%1 could not be read")
                                                : HW_TR("Holtwinder", "%1 could not be written")),
                    {deletion.failed_file});
        prompter.notice(fill_in(wording(HW_TR("Holtwinder",
                                              "Deleting %1 stopped: %2. The files rewritten before it "
                                              "hold the change; delete %1 again to finish.")),
                                {course, failure}));
    }
    return deletion.complete;
}

}  // namespace hw
