#include "backup/snapshots.hpp"

#include <algorithm>
#include <ctime>
#include <tuple>

#include "datafiles/file_io.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

namespace {

constexpr std::size_t kMaxReasonBytes = 90;
constexpr std::string_view kArchiveExtension = ".zip";

std::string two_digits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

std::string date_text(const BackupTime& time) {
    return std::to_string(time.year) + "-" + two_digits(time.month) + "-" + two_digits(time.day);
}

// "2026-12-16T17.40.05": a file name holds no colon on every system the season may move to.
std::string file_time_text(const BackupTime& time) {
    return date_text(time) + "T" + two_digits(time.hour) + "." + two_digits(time.minute) + "." +
           two_digits(time.second);
}

constexpr std::size_t kFileTimeLength = 19;

// A snapshot's name starts with its time: YYYY-MM-DDTHH.MM.SS, then a blank or "-N".
bool is_snapshot_name(std::string_view name) {
    if (name.size() < kFileTimeLength + kArchiveExtension.size() || !name.ends_with(kArchiveExtension)) {
        return false;
    }
    constexpr std::string_view pattern = "dddd-dd-ddTdd.dd.dd";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = name[i];
        const bool fits = pattern[i] == 'd' ? (c >= '0' && c <= '9') : c == pattern[i];
        if (!fits) {
            return false;
        }
    }
    return name.size() == kFileTimeLength + kArchiveExtension.size() || name[kFileTimeLength] == ' ' ||
           name[kFileTimeLength] == '-';
}

// The reason as part of a file name: no path separators or control characters, and not so long
// that the name passes the file system's limit (cut between whole UTF-8 characters).
std::string reason_for_file_name(std::string_view reason) {
    std::string text;
    for (const char c : reason) {
        const auto byte = static_cast<unsigned char>(c);
        text += (byte < 0x20 || c == '/' || c == '\\' || c == ':' || byte == 0x7f) ? '-' : c;
    }
    if (text.size() > kMaxReasonBytes) {
        std::size_t cut = kMaxReasonBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        text.resize(cut);
    }
    return text;
}

// The number a later snapshot within the same second carries after its time ("-2", "-3", ...);
// 1 for the first. "-10" was written after "-9", though its name sorts before it.
int same_second_number(std::string_view name) {
    if (name.size() <= kFileTimeLength || name[kFileTimeLength] != '-') {
        return 1;
    }
    constexpr int kLargest = 1000000;
    int number = 0;
    for (const char c : name.substr(kFileTimeLength + 1)) {
        if (c < '0' || c > '9' || number >= kLargest) {
            break;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

// By time, then by the number within one second.
bool named_earlier(std::string_view a, std::string_view b) {
    const auto order = [](std::string_view name) {
        return std::tuple(name.substr(0, kFileTimeLength), same_second_number(name), name);
    };
    return order(a) < order(b);
}

std::vector<std::string> snapshot_names(const DataDir& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(backups_folder(dir), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (is_snapshot_name(name)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), named_earlier);
    return names;
}

// A name not yet taken. A later snapshot within the same second, whatever its reason, gets "-2",
// "-3", ..., so that the names keep the order the snapshots were written in.
std::filesystem::path free_snapshot_path(const DataDir& dir, const BackupTime& now, std::string_view reason) {
    const std::string time = file_time_text(now);
    int number = 0;
    for (const auto& name : snapshot_names(dir)) {
        if (name.starts_with(time)) {
            number = std::max(number, same_second_number(name));
        }
    }
    const std::string tail = " " + reason_for_file_name(reason) + std::string(kArchiveExtension);
    std::filesystem::path path;
    do {
        ++number;
        path = backups_folder(dir) / (number == 1 ? time + tail : time + "-" + std::to_string(number) + tail);
    } while (std::filesystem::exists(path));
    return path;
}

// A snapshot cut short by a crash leaves its temporary file; it holds nothing the golfer can
// restore from, and goes with the next snapshot written.
void remove_snapshots_cut_short(const DataDir& dir) {
    constexpr std::string_view kTemporary = ".tmp";
    std::vector<std::filesystem::path> left;
    std::error_code error;
    for (std::filesystem::directory_iterator it(backups_folder(dir), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(kTemporary) && is_snapshot_name(name.substr(0, name.size() - kTemporary.size()))) {
            left.push_back(it->path());
        }
    }
    for (const auto& path : left) {
        (void)remove_file(path);
    }
}

// Only the program's own snapshots are counted and removed, oldest first; any other file in
// backups/ stays. A snapshot named later than now was written before the clock was set back (a
// flat clock battery, a wrong date put right), so it is older than all the others: taken by name
// alone, the snapshot just written would be the oldest, and go at once.
void rotate_snapshots(const DataDir& dir, const BackupTime& now) {
    remove_snapshots_cut_short(dir);
    auto names = snapshot_names(dir);
    const std::string now_text = file_time_text(now);
    std::stable_partition(names.begin(), names.end(), [&now_text](const std::string& name) {
        return name.compare(0, kFileTimeLength, now_text) > 0;
    });
    if (names.size() <= kSnapshotsKept) {
        return;
    }
    for (std::size_t i = 0; i + kSnapshotsKept < names.size(); ++i) {
        // One that cannot go now goes with a later snapshot.
        (void)remove_file(backups_folder(dir) / names[i]);
    }
}

// Why the archive was not written, as a marked fragment of the golfer's message.
std::optional<std::string_view> write_archive(const DataDir& dir, const std::filesystem::path& file,
                                              std::string_view reason, const BackupTime& now) {
    SeasonFiles files;
    if (!read_season_files(dir, files)) {
        return HW_TR("Holtwinder", "the data files could not be read");
    }
    const auto archive = season_archive(files, backup_time_text(now), reason);
    if (!archive) {
        return HW_TR("Holtwinder", "the backup could not be put together");
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (!replace_file(file, temporary, *archive)) {
        return HW_TR("Holtwinder", "it could not be written");
    }
    return std::nullopt;
}

// The reasons the program writes with the name they were taken for, %1 at the end.
constexpr std::string_view kNamedReasons[] = {
    HW_TR("Holtwinder", "before removing player %1"),
    HW_TR("Holtwinder", "before deleting course %1"),
    HW_TR("Holtwinder", "before importing %1"),
};
// The reasons without a name.
constexpr std::string_view kFixedReasons[] = {kRestoreReason, kFirstChangeReason, kSeasonBackupReason};

std::optional<BackupTime> fixed_time;

}  // namespace

void fix_backup_time(std::optional<BackupTime> time) {
    fixed_time = time;
}

BackupTime backup_time_now() {
    if (fixed_time) {
        return *fixed_time;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string backup_time_text(const BackupTime& time) {
    return date_text(time) + "T" + two_digits(time.hour) + ":" + two_digits(time.minute) + ":" +
           two_digits(time.second);
}

std::filesystem::path backups_folder(const DataDir& dir) {
    return dir.file(kBackupsFolder);
}

std::string removing_player_reason(std::string_view name) {
    return fill_in(kNamedReasons[0], {name});
}

std::string deleting_course_reason(std::string_view name) {
    return fill_in(kNamedReasons[1], {name});
}

std::string importing_reason(std::string_view file_name) {
    return fill_in(kNamedReasons[2], {file_name});
}

std::string shown_reason(std::string_view stored, const TextWording& wording) {
    for (const std::string_view pattern : kNamedReasons) {
        // Stored in English: the pattern's words before the name.
        const std::string_view start = pattern.substr(0, pattern.find("%1"));
        if (stored.starts_with(start)) {
            return fill_in(wording(pattern), {stored.substr(start.size())});
        }
    }
    for (const std::string_view fixed : kFixedReasons) {
        if (stored == fixed) {
            return wording(fixed);
        }
    }
    return std::string(stored);
}

Snapshot take_snapshot(const DataDir& dir, std::string_view reason, const BackupTime& now,
                       const TextWording& wording) {
    Snapshot snapshot;
    const std::filesystem::path folder = backups_folder(dir);
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    std::optional<std::string_view> problem;
    if (error || !std::filesystem::is_directory(folder, error)) {
        problem = HW_TR("Holtwinder", "the folder could not be made");
    } else {
        snapshot.file = free_snapshot_path(dir, now, reason);
        problem = write_archive(dir, snapshot.file, reason, now);
    }
    if (problem) {
        snapshot.file.clear();
        snapshot.problem = fill_in(wording(HW_TR("Holtwinder",
                                                 "A snapshot of all data could not be written to "
                                                 "%1 (%2), so nothing was changed")),
                                   {folder.string(), wording(*problem)});
        return snapshot;
    }
    rotate_snapshots(dir, now);
    return snapshot;
}

Snapshot snapshot_before_first_change(const DataDir& dir, const BackupTime& now, const TextWording& wording) {
    const std::string today = date_text(now);
    for (const auto& name : snapshot_names(dir)) {
        if (name.starts_with(today)) {
            return {};
        }
    }
    return take_snapshot(dir, kFirstChangeReason, now, wording);
}

std::optional<std::string> first_change_snapshot_problem(const DataDir& dir, const TextWording& wording) {
    Snapshot snapshot = snapshot_before_first_change(dir, backup_time_now(), wording);
    if (snapshot.written()) {
        return std::nullopt;
    }
    return std::move(snapshot.problem);
}

std::optional<std::string> write_season_backup(const DataDir& dir, const std::filesystem::path& file,
                                               std::string_view reason, const BackupTime& now,
                                               const TextWording& wording) {
    if (const auto problem = write_archive(dir, file, reason, now)) {
        return fill_in(wording(HW_TR("Holtwinder", "All data could not be backed up to %1: %2")),
                       {file.string(), wording(*problem)});
    }
    return std::nullopt;
}

std::vector<SnapshotEntry> list_snapshots(const DataDir& dir) {
    auto names = snapshot_names(dir);
    std::reverse(names.begin(), names.end());
    std::vector<SnapshotEntry> entries;
    for (const auto& name : names) {
        SnapshotEntry entry;
        entry.file = backups_folder(dir) / name;
        if (const auto manifest = read_backup_manifest(entry.file)) {
            entry.time = manifest->time;
            entry.reason = manifest->reason;
            entry.counts = manifest->counts;
        } else {
            std::string time = name.substr(0, kFileTimeLength);
            time[13] = ':';
            time[16] = ':';
            entry.time = time;
            const std::size_t blank = name.find(' ');
            entry.reason = blank == std::string::npos
                               ? std::string()
                               : name.substr(blank + 1, name.size() - blank - 1 - kArchiveExtension.size());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace hw
