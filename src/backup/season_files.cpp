/*
 * Decides by exact name which files of a data directory make up a season, and lists, reads, counts
 * and hashes them. The same name test serves both directions: saving picks files from the
 * directory with it, and opening a backup or reading a restore note refuses names it does not
 * accept. No state is kept between calls; names and bytes travel in the map that read_season_files
 * fills.
 */
#include "backup/season_files.hpp"

#include <nettle/sha2.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

namespace {

// The per-player files: "pl" + number + one of these. Player numbers have a few digits; the bound
// only keeps a hostile name from passing as one.
constexpr std::array<std::string_view, 5> kPlayerFileSuffixes = {kRoundFileSuffix, kArchiveSuffix, "hc.txt",
                                                                 "api.txt", kTrimNoteSuffix};
constexpr std::size_t kMaxNumberDigits = 9;

// The digits are measured first, and the rest must equal a suffix completely: "pl12hc.txt" leaves
// "hc.txt" and passes, "pl12hc.txt.bak" does not. No digits, or ten of them, are refused.
bool is_player_file_name(std::string_view name) {
    if (!name.starts_with("pl")) {
        return false;
    }
    name.remove_prefix(2);
    const auto digits = static_cast<std::size_t>(
        std::find_if(name.begin(), name.end(), [](char c) { return c < '0' || c > '9'; }) - name.begin());
    if (digits == 0 || digits > kMaxNumberDigits) {
        return false;
    }
    const std::string_view suffix = name.substr(digits);
    return std::find(kPlayerFileSuffixes.begin(), kPlayerFileSuffixes.end(), suffix) !=
           kPlayerFileSuffixes.end();
}

bool is_round_file(std::string_view name) {
    return name.starts_with("pl") && (name.ends_with(kRoundFileSuffix) || name.ends_with(kArchiveSuffix));
}

// Records of a round file are one line each.
int record_lines(std::string_view content) {
    // Blank lines do not count, but a last line without a line break does: "a", a blank line and
    // an unfinished "b" give 2.
    int lines = 0;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = content.substr(0, end);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            ++lines;
        }
        if (end == std::string_view::npos) {
            break;
        }
        content.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

bool is_season_file_name(std::string_view name) {
    return name == kPlayersFile || name == kTeeSetsFile || name == kContactsFile ||
           name == kCurrentPlayerFile || is_player_file_name(name);
}

std::vector<std::string> season_file_names(const DataDir& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dir.root, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A separate code, so that a file whose kind cannot be told is passed over without ending
        // the loop.
        std::error_code kind_error;
        if (is_season_file_name(name) && it->is_regular_file(kind_error)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// After false, files holds only what was read before the failure and must not be taken for a
// season.
bool read_season_files(const DataDir& dir, SeasonFiles& files) {
    files.clear();
    for (const auto& name : season_file_names(dir)) {
        std::string content;
        if (!read_file_into(dir.file(name), content)) {
            return false;
        }
        files.emplace(name, std::move(content));
    }
    return true;
}

SeasonCounts count_season(const SeasonFiles& files) {
    SeasonCounts counts;
    if (const auto players = files.find(std::string(kPlayersFile)); players != files.end()) {
        counts.players = record_lines(players->second);
    }
    for (const auto& [name, content] : files) {
        if (is_round_file(name)) {
            counts.rounds += record_lines(content);
        }
    }
    return counts;
}

std::string sha256_hex(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    // The high four bits come first: the byte 0xaf becomes "af". Digests are compared as text, so
    // the lower case is part of the format.
    for (const std::uint8_t byte : digest) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0f];
    }
    return text;
}

}  // namespace hw
