#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/season_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/version.hpp"

namespace hw {

// A season backup is one zip file: every season file under its own name, and a manifest that
// says which program wrote it, when and why, and each file's size and SHA-256.
//
// The zip is written and read through libzip. It knows zip alone, where libarchive would offer a
// hostile file some twenty formats and filters to pick from; it reads the central directory, so
// that every entry's name, size, kind and encryption is checked before a byte is unpacked; and it
// checks on opening that the archive is consistent throughout (ZIP_CHECKCONS).
inline constexpr std::string_view kManifestName = "manifest.json";
inline constexpr std::string_view kBackupProgramVersion = kProgramVersion;

struct ManifestEntry {
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
};

struct BackupManifest {
    std::string version;  // of the program that wrote it
    std::string time;     // local time, "2026-12-16T17:40:05"
    std::string reason;   // "before deleting course Oak Valley", "season backup", ...
    SeasonCounts counts;
    std::vector<ManifestEntry> files;
};

// The zip of these files with their manifest, built in memory. Nothing when the archive library
// fails (out of memory).
std::optional<std::string> season_archive(const SeasonFiles& files, std::string_view time,
                                          std::string_view reason);

// A backup from outside (a file the golfer picked, a snapshot) is taken apart only after every
// entry has passed: a plain season file name (no path, no "..", no link, no folder), each name
// once, nothing encrypted, sizes within bounds, every byte as the manifest says, and the
// manifest naming exactly the files held.
struct OpenedBackup {
    std::optional<std::string> refusal;  // why the file cannot be restored; nothing else is set then
    BackupManifest manifest;
    SeasonFiles files;
};
// The refusal is worded by `wording` (a window's language; the CLI keeps the English).
OpenedBackup open_backup(std::string_view archive, const TextWording& wording = as_written);
// The same from a file; a file larger than any season's backup is refused before it is read.
OpenedBackup open_backup_file(const std::filesystem::path& path, const TextWording& wording = as_written);

// The manifest alone, for a list of backups: nothing when the file is no backup of ours.
std::optional<BackupManifest> read_backup_manifest(const std::filesystem::path& path);

// Bounds on what a backup may unpack to. A season of 1,000 players with 100 rounds each is
// 27 MB and packs to about a sixth of that.
inline constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t{1} << 30;
inline constexpr std::uint64_t kMaxPackingRatio = 100;
inline constexpr std::uint64_t kMaxEntries = 100000;

}  // namespace hw
