/*
 * Packs a season into a zip held in memory and opens such a zip again, taking it only if it agrees
 * with its own manifest. Writing puts the manifest first, with the size and SHA-256 digest of each
 * file, and then the files. Opening goes through all names, kinds and sizes before it unpacks
 * anything, then compares the unpacked bytes with the manifest; the result carries either a
 * refusal or the files. The unique_ptr types own the libzip handles, and the buffers behind an
 * archive must live until it is closed or discarded, as libzip does not copy them.
 */
#include "backup/season_archive.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "datafiles/file_io.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

namespace {

using Json = nlohmann::ordered_json;

// The level gzip uses by default: a season packs to about a sixth at the speed of `tar czf`;
// the highest level would take three times as long for a few per cent.
constexpr zip_uint32_t kCompressionLevel = 6;
// The Unix mode of a plain file that its owner may write and others may read, in octal.
// is_link_or_special looks for the file type in the same bits when a backup is opened.
constexpr zip_uint32_t kRegularFileMode = 0100644;
constexpr std::string_view kManifestFormat = "holtwinder-season-backup";

// Discarding drops the archive without writing it, so an early return leaves no half-made output.
// After a successful zip_close the pointer must be released, or the archive would be freed twice.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

// Sources are counted by reference, and freeing gives up one reference. That is why
// zip_source_keep is called wherever an archive and a ZipSource share one.
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipSource = std::unique_ptr<zip_source_t, SourceFreer>;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, FileCloser>;

std::string manifest_text(const SeasonFiles& files, std::string_view time, std::string_view reason) {
    const SeasonCounts counts = count_season(files);
    Json entries = Json::array();
    // The digests are taken from the same bytes that are packed, and the manifest does not list
    // itself.
    for (const auto& [name, content] : files) {
        entries.push_back({{"name", name}, {"size", content.size()}, {"sha256", sha256_hex(content)}});
    }
    const Json manifest = {{"format", kManifestFormat},
                           {"program", "Holtwinder"},
                           {"version", kBackupProgramVersion},
                           {"time", time},
                           {"reason", reason},
                           {"players", counts.players},
                           {"rounds", counts.rounds},
                           {"files", entries}};
    // With the default handler, dump throws on text that is not valid UTF-8; here the bad bytes
    // are replaced instead.
    return manifest.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool add_entry(zip_t* archive, const std::string& name, const std::string& content, std::time_t now) {
    // The last argument 0 means that libzip neither copies nor frees the bytes. They are read only
    // at zip_close, so content must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (source == nullptr) {
        return false;
    }
    // A successful add hands the source to the archive. After a failed one it still belongs to
    // this function and has to be freed here.
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    // Each call returns 0 on success. If one fails, the entry is already in the archive, so the
    // caller must give up the whole archive. The mode is shifted by 16 because Unix attributes sit
    // in the upper half of the 32 bits.
    return zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, kCompressionLevel) == 0 &&
           zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, kRegularFileMode << 16) == 0 &&
           zip_file_set_mtime(archive, at, now, 0) == 0;
}

constexpr std::string_view kDamaged = HW_TR("Holtwinder", "it is damaged (cut short or corrupt)");

// What a name from outside looks like in a message: control characters would garble it.
std::string shown(std::string_view name) {
    std::string text;
    for (const char c : name.substr(0, 120)) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative,
        // count as less than 0x20 and turn into a question mark. A name with a line break in it,
        // a, newline, b, is shown as a?b.
        text += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return text;
}

// Why a backup cannot be restored: a marked reason, with the name of the entry it is about (%1).
struct Refusal {
    std::string_view reason;
    std::string name;
};

OpenedBackup refused(const Refusal& refusal, const TextWording& wording) {
    // Only the refusal is filled in, so a caller has to look at it before using the files or the
    // manifest.
    OpenedBackup opened;
    opened.refusal = fill_in(wording(refusal.reason), {refusal.name});
    return opened;
}

// Why an entry's name cannot be a season file, or nothing when it can.
std::optional<Refusal> name_problem(std::string_view name) {
    // Covers Unix roots, a leading backslash and drive letters: /etc/x, \x and C:/x are all
    // refused, on whichever system the backup is opened.
    if (name.starts_with('/') || name.starts_with('\\') || (name.size() > 1 && name[1] == ':')) {
        return Refusal{HW_TR("Holtwinder", "it holds an entry with an absolute path (%1)"), shown(name)};
    }
    // The tests take the two dots as a whole name, at the start, in the middle and at the end: ..,
    // ../x, a/../b and a/.. are refused. Two dots inside a name, as in a..b, pass here and are
    // left to the next test.
    if (name == ".." || name.starts_with("../") || name.find("/../") != std::string_view::npos ||
        name.ends_with("/..") || name.find("..\\") != std::string_view::npos) {
        return Refusal{HW_TR("Holtwinder", "it holds an entry that leads out of its folder (%1)"),
                       shown(name)};
    }
    // This is the test that decides what gets in: the manifest and season file names. The two
    // above it give a more exact reason for their cases.
    if (name != kManifestName && !is_season_file_name(name)) {
        return Refusal{HW_TR("Holtwinder", "it holds %1, which is no season file"), shown(name)};
    }
    return std::nullopt;
}

// An entry made on Unix carries its file type: only plain files are taken.
bool is_link_or_special(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as special, so the entry is refused.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return true;
    }
    // Other systems do not keep a Unix mode in the upper bits, so there is no file type to judge.
    if (system != ZIP_OPSYS_UNIX) {
        return false;
    }
    // A symbolic link with mode 0120777 leaves 0120000 after the mask and is refused; 0100644
    // leaves S_IFREG and passes. A type of 0 means that the mode names no type, and it is
    // accepted.
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG;
}

// The entry's bytes, no more than it declared; nothing when they cannot be read whole (damaged
// data, a checksum that does not match).
std::optional<std::string> entry_bytes(zip_t* archive, zip_uint64_t index, zip_uint64_t declared) {
    ZipFile file(zip_fopen_index(archive, index, 0));
    if (!file) {
        return std::nullopt;
    }
    // One byte more than declared, to notice an entry that is longer than it says. With 10 bytes
    // declared the buffer holds 11, and a filled eleventh byte means refusal. It also keeps the
    // length asked for above zero until the end is reached.
    std::string content(static_cast<std::size_t>(declared) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // Reading goes on until 0 is returned even when all declared bytes are in, since libzip
        // compares the checksum at the end of the data and reports a mismatch as a negative count.
        const zip_int64_t count = zip_fread(file.get(), content.data() + filled, content.size() - filled);
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
        if (filled == content.size()) {
            return std::nullopt;  // longer than it said
        }
    }
    // The data ended early: the entry is shorter than it declared.
    if (filled != declared) {
        return std::nullopt;
    }
    content.resize(filled);
    return content;
}

std::optional<BackupManifest> parse_manifest(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in nothing below.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object() || json.value("format", "") != kManifestFormat || !json.contains("files") ||
        !json["files"].is_array()) {
        return std::nullopt;
    }
    BackupManifest manifest;
    // A missing or wrongly typed version, time or reason becomes empty text, and a count becomes
    // 0. manifest_problem does not use them, so they do not make a manifest unreadable, unlike a
    // faulty file entry.
    const auto text_of = [&json](const char* key) {
        const auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto count_of = [&json](const char* key) {
        const auto it = json.find(key);
        return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    manifest.version = text_of("version");
    manifest.time = text_of("time");
    manifest.reason = text_of("reason");
    manifest.counts = {count_of("players"), count_of("rounds")};
    for (const auto& entry : json["files"]) {
        // One bad entry rejects the whole manifest. A size of -1 or 10.5 is not an unsigned number
        // and fails here.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("size") || !entry["size"].is_number_unsigned() || !entry.contains("sha256") ||
            !entry["sha256"].is_string()) {
            return std::nullopt;
        }
        manifest.files.push_back({entry["name"].get<std::string>(), entry["size"].get<std::uint64_t>(),
                                  entry["sha256"].get<std::string>()});
    }
    return manifest;
}

// Every file held is in the manifest with its size and digest, and the manifest names nothing else.
std::optional<Refusal> manifest_problem(const BackupManifest& manifest, const SeasonFiles& files) {
    // Compares in both directions: first each listed entry against the files, then each file
    // against the names collected on the way. The manifest is not among the files, so one that
    // lists itself is refused as naming something not held.
    std::set<std::string> listed;
    for (const auto& entry : manifest.files) {
        if (!listed.insert(entry.name).second) {
            return Refusal{HW_TR("Holtwinder", "its manifest lists %1 twice"), shown(entry.name)};
        }
        const auto file = files.find(entry.name);
        if (file == files.end()) {
            return Refusal{HW_TR("Holtwinder", "its manifest lists %1, which it does not hold"),
                           shown(entry.name)};
        }
        // The size is compared first, so a digest is worked out only when the lengths agree.
        if (file->second.size() != entry.size || sha256_hex(file->second) != entry.sha256) {
            return Refusal{HW_TR("Holtwinder", "%1 does not match its manifest"), shown(entry.name)};
        }
    }
    for (const auto& [name, content] : files) {
        if (!listed.contains(name)) {
            return Refusal{HW_TR("Holtwinder", "it holds %1, which its manifest does not list"), shown(name)};
        }
    }
    return std::nullopt;
}

// The keeper must be declared before the returned archive, so that it is destroyed after it, and
// the bytes of archive must outlive both because they are not copied. A null result comes with
// problem set; on success problem is left alone.
ZipArchive open_zip(std::string_view archive, ZipSource& keeper, std::string_view& problem,
                    int flags = ZIP_RDONLY | ZIP_CHECKCONS) {
    // Every zip starts with a signature (libzip takes an empty file for an empty archive).
    if (!archive.starts_with("PK")) {
        problem = HW_TR("Holtwinder", "it is not a zip file");
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    keeper.reset(zip_source_buffer_create(archive.data(), archive.size(), 0, &error));
    if (!keeper) {
        zip_error_fini(&error);
        problem = HW_TR("Holtwinder", "it could not be read");
        return nullptr;
    }
    // ZIP_CHECKCONS in the default flags makes libzip compare the directory with the entries' own
    // headers and fail on differences. A failed open does not take the source, so the keeper still
    // frees its single reference.
    ZipArchive zip(zip_open_from_source(keeper.get(), flags, &error));
    if (zip) {
        // The archive took the source's reference; this one keeps it until the archive is gone.
        zip_source_keep(keeper.get());
    } else {
        problem = kDamaged;
    }
    zip_error_fini(&error);
    return zip;
}

// The library takes a name held twice for a damaged archive; the golfer is told which name.
std::optional<std::string> name_held_twice(std::string_view archive) {
    ZipSource keeper;
    std::string_view problem;
    // Opened without the consistency check, which would fail again on the repeated name. If even
    // this open fails, there is no name to give and the caller falls back on the first problem.
    const ZipArchive zip = open_zip(archive, keeper, problem, ZIP_RDONLY);
    if (!zip) {
        return std::nullopt;
    }
    std::set<std::string> names;
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    // This runs before open_backup has checked the number of entries, so the loop sets its own
    // limit. A count of -1 skips it.
    for (zip_int64_t index = 0; index < entries && static_cast<std::uint64_t>(index) < kMaxEntries; ++index) {
        const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
        if (name != nullptr && !names.insert(name).second) {
            return std::string(name);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> season_archive(const SeasonFiles& files, std::string_view time,
                                          std::string_view reason) {
    zip_error_t error;
    zip_error_init(&error);
    // A source made from no data starts out empty, and libzip writes the finished archive into it.
    ZipSource buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer) {
        return std::nullopt;
    }
    ZipArchive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    if (!archive) {
        return std::nullopt;
    }
    // The buffer outlives the archive written into it.
    zip_source_keep(buffer.get());
    // The manifest has to stay a local of this function: add_entry passes on a pointer to its
    // bytes, which zip_close reads later. The same holds for the contents in files.
    const std::string manifest = manifest_text(files, time, reason);
    const std::time_t now = std::time(nullptr);
    if (!add_entry(archive.get(), std::string(kManifestName), manifest, now)) {
        return std::nullopt;
    }
    for (const auto& [name, content] : files) {
        if (!add_entry(archive.get(), name, content, now)) {
            return std::nullopt;
        }
    }
    // The compressing and writing happen here, so an unreadable source or a lack of memory shows
    // up only now. On failure the archive is still open and its deleter discards it; on success it
    // is already freed, so the pointer is released next.
    if (zip_close(archive.get()) != 0) {
        return std::nullopt;
    }
    (void)archive.release();

    zip_stat_t status;
    zip_stat_init(&status);
    // The size of the finished archive is known only after the close, so it is asked from the
    // buffer and not added up beforehand.
    if (zip_source_stat(buffer.get(), &status) != 0 || (status.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(buffer.get()) != 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(status.size), '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    // A short read counts as a failure, so a cut archive is not returned as a backup.
    if (read < 0 || static_cast<std::uint64_t>(read) != status.size) {
        return std::nullopt;
    }
    return bytes;
}

OpenedBackup open_backup(std::string_view archive, const TextWording& wording) {
    const auto refuse = [&wording](std::string_view reason, std::string_view name = {}) {
        return refused(Refusal{reason, std::string(name)}, wording);
    };
    constexpr std::string_view kHeldTwice = HW_TR("Holtwinder", "it holds %1 twice");
    ZipSource keeper;
    std::string_view problem;
    const ZipArchive zip = open_zip(archive, keeper, problem);
    if (!zip) {
        // The looser second open is tried only after the strict one has failed, to replace a
        // general message with the name that is held twice.
        if (const auto twice = name_held_twice(archive)) {
            return refuse(kHeldTwice, shown(*twice));
        }
        return refuse(problem);
    }
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    // A negative count is tested first, as the cast would turn -1 into a huge number.
    if (entries < 0 || static_cast<std::uint64_t>(entries) > kMaxEntries) {
        return refuse(HW_TR("Holtwinder", "it holds too many entries"));
    }

    // Every name, kind, size and encryption first: nothing is unpacked from a file that fails.
    std::set<std::string> names;
    std::vector<std::pair<std::string, zip_uint64_t>> sizes;
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(entries); ++index) {
        // The raw flag gives the name as stored, without conversion, so the bytes tested here are
        // the ones later compared with the manifest.
        const char* raw_name = zip_get_name(zip.get(), index, ZIP_FL_ENC_RAW);
        if (raw_name == nullptr) {
            return refuse(kDamaged);
        }
        const std::string name(raw_name);
        if (const auto problem_of_name = name_problem(name)) {
            return refused(*problem_of_name, wording);
        }
        if (is_link_or_special(zip.get(), index)) {
            return refuse(HW_TR("Holtwinder", "it holds %1 as a link or special file"), shown(name));
        }
        if (!names.insert(name).second) {
            return refuse(kHeldTwice, shown(name));
        }
        zip_stat_t status;
        zip_stat_init(&status);
        if (zip_stat_index(zip.get(), index, 0, &status) != 0 || (status.valid & ZIP_STAT_SIZE) == 0) {
            return refuse(kDamaged);
        }
        if ((status.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && status.encryption_method != ZIP_EM_NONE) {
            return refuse(HW_TR("Holtwinder", "it holds %1 encrypted"), shown(name));
        }
        total += status.size;
        // Two limits on the declared sizes: a fixed one, and one in proportion to the packed size.
        // The packed size counts as at least 16384 bytes, so a tiny backup of well-packing text is
        // not refused: a 2000-byte zip may declare up to 16384 times kMaxPackingRatio.
        if (total > kMaxUnpackedBytes ||
            total > kMaxPackingRatio * std::max<std::uint64_t>(archive.size(), 1 << 14)) {
            return refuse(HW_TR("Holtwinder", "it would unpack to far more than any season holds"));
        }
        // Added in index order with none skipped, so a position in sizes is also the entry's index
        // in the zip; the unpacking loop relies on that.
        sizes.emplace_back(name, status.size);
    }
    if (!names.contains(std::string(kManifestName))) {
        return refuse(HW_TR("Holtwinder", "it has no manifest"));
    }

    OpenedBackup opened;
    std::string manifest_text;
    for (zip_uint64_t index = 0; index < sizes.size(); ++index) {
        const auto& [name, size] = sizes[index];
        auto content = entry_bytes(zip.get(), index, size);
        if (!content) {
            return refuse(HW_TR("Holtwinder", "it is damaged: %1 cannot be unpacked"), shown(name));
        }
        // The manifest is kept apart from the files, because manifest_problem would otherwise
        // report it as an entry the manifest does not list.
        if (name == kManifestName) {
            manifest_text = std::move(*content);
        } else {
            opened.files.emplace(name, std::move(*content));
        }
    }
    auto manifest = parse_manifest(manifest_text);
    if (!manifest) {
        return refuse(HW_TR("Holtwinder", "its manifest cannot be read"));
    }
    if (const auto mismatch = manifest_problem(*manifest, opened.files)) {
        return refused(*mismatch, wording);
    }
    // Filled in only after the comparison has passed, so a manifest in the result matches the
    // files beside it.
    opened.manifest = std::move(*manifest);
    return opened;
}

OpenedBackup open_backup_file(const std::filesystem::path& path, const TextWording& wording) {
    std::error_code error;
    // Asked before the file is read, so an oversized one is not loaded into memory. If the size
    // cannot be found out, read_file decides whether the file is readable.
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxUnpackedBytes) {
        return refused(Refusal{HW_TR("Holtwinder", "it is larger than any season's backup"), {}}, wording);
    }
    const auto content = read_file(path);
    if (!content) {
        return refused(Refusal{HW_TR("Holtwinder", "it cannot be read"), {}}, wording);
    }
    return open_backup(*content, wording);
}

// Unpacks the manifest alone and compares nothing with it, so a result does not show that the
// other entries are whole; open_backup does that. Each failure gives nothing, without a reason.
std::optional<BackupManifest> read_backup_manifest(const std::filesystem::path& path) {
    const auto content = read_file(path);
    if (!content) {
        return std::nullopt;
    }
    ZipSource keeper;
    std::string_view problem;
    const ZipArchive zip = open_zip(*content, keeper, problem);
    if (!zip) {
        return std::nullopt;
    }
    // Copied into a std::string because a string_view need not end in the null character that the
    // C function expects.
    const zip_int64_t index = zip_name_locate(zip.get(), std::string(kManifestName).c_str(), ZIP_FL_ENC_RAW);
    zip_stat_t status;
    zip_stat_init(&status);
    // The manifest may declare at most 16777216 bytes (1 << 24), tested before entry_bytes sets
    // aside a buffer of that size.
    if (index < 0 || zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &status) != 0 ||
        (status.valid & ZIP_STAT_SIZE) == 0 || status.size > (1 << 24)) {
        return std::nullopt;
    }
    const auto text = entry_bytes(zip.get(), static_cast<zip_uint64_t>(index), status.size);
    return text ? parse_manifest(*text) : std::nullopt;
}

}  // namespace hw
