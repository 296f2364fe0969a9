/*
 * Reads and writes the players file, looks players up by display name and works out the names of
 * the files that belong to one player. Reading and encoding share one fixed order of eight fields,
 * and both the append and the full rewrite go through the same encoder. The player number ties a
 * record to its own files, whose names are built from it.
 */
#include "datafiles/player_record.hpp"

#include <algorithm>

#include "datafiles/file_io.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

std::vector<std::string> display_names(const std::vector<PlayerRecord>& players) {
    std::vector<std::string> names;
    names.reserve(players.size());
    for (const auto& player : players) {
        names.push_back(player.display_name());
    }
    return names;
}

// The current name leads even when no player has it, and repeated names are listed once: with
// "Ann" current, the players Bob, Ann, Bob give Ann, Bob.
std::vector<std::string> names_current_first(const std::vector<PlayerRecord>& players,
                                             std::string_view current) {
    std::vector<std::string> names;
    if (!current.empty()) {
        names.emplace_back(current);
    }
    for (const auto& player : players) {
        std::string name = player.display_name();
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// An unreadable file leaves `found` as it was, while a file that could be read sets it even if it
// holds no players.
FileRecords<PlayerRecord> read_players(const DataDir& dir) {
    FileRecords<PlayerRecord> result;
    const auto content = read_file(dir.file(kPlayersFile));
    if (!content) {
        return result;
    }
    result.found = true;
    RecordReader reader(*content);
    while (!reader.at_end()) {
        PlayerRecord player;
        // Fields are told apart by position alone, so this order must stay the same as in
        // encode_player().
        for (std::string* field : {&player.number, &player.first_name, &player.last_name, &player.nickname,
                                   &player.home_course, &player.phone, &player.strengths, &player.sex}) {
            *field = reader.next().text();
        }
        result.records.push_back(std::move(player));
    }
    return result;
}

std::string encode_player(const PlayerRecord& player) {
    return RecordWriter()
        .text(player.number)
        .text(player.first_name)
        .text(player.last_name)
        .text(player.nickname)
        .text(player.home_course)
        .text(player.phone)
        .text(player.strengths)
        .text(player.sex)
        .finish();
}

// No DeferredSync is passed, so success means that the record has also been synced.
bool append_player(const DataDir& dir, const PlayerRecord& player) {
    return append_to_file(dir.file(kPlayersFile), encode_player(player));
}

// The file takes the order of `players`, and an empty list leaves an empty file. The content is
// complete before the replacement starts, and the temporary file lies in the same directory as the
// rename needs.
bool rewrite_players(const DataDir& dir, const std::vector<PlayerRecord>& players,
                     std::string_view temporary_name) {
    std::string content;
    for (const auto& player : players) {
        content += encode_player(player);
    }
    return replace_file(dir.file(kPlayersFile), dir.file(temporary_name), content);
}

// Display names may repeat. If numbers 3 and 7 share one, Match::First stops at 3; otherwise the
// loop runs on and the later 7 wins.
std::optional<std::string> player_number_by_name(const std::vector<PlayerRecord>& players,
                                                 std::string_view display_name, Match match) {
    std::optional<std::string> number;
    for (const auto& player : players) {
        if (player.display_name() == display_name) {
            number = player.number;
            if (match == Match::First) {
                break;
            }
        }
    }
    return number;
}

std::optional<std::string> player_number_by_name(const DataDir& dir, std::string_view display_name,
                                                 Match match) {
    return player_number_by_name(read_players(dir).records, display_name, match);
}

// "7" with the suffix "r.txt" gives pl7r.txt. Requiring digits keeps path separators and dots from
// the number out of the file name.
std::optional<std::filesystem::path> player_file(const DataDir& dir, std::string_view player_number,
                                                 std::string_view suffix) {
    const std::string number = trim_blanks(player_number);
    if (!is_all_digits(number)) {
        return std::nullopt;
    }
    return dir.file("pl" + number + std::string(suffix));
}

// Returns the names of the files that could not be removed. One failure does not stop the rest,
// and a file that was never there counts as removed. A number that gives no path removes nothing
// and also returns an empty list.
std::vector<std::string> delete_player_files(const DataDir& dir, std::string_view player_number) {
    static constexpr std::string_view kSuffixes[] = {"ra.trim", "r.txt", "ra.txt", "hc.txt", "api.txt"};
    std::vector<std::string> left;
    for (const auto suffix : kSuffixes) {
        const auto path = player_file(dir, player_number, suffix);
        if (path && !remove_file(*path)) {
            left.push_back(path->filename().string());
        }
    }
    return left;
}

}  // namespace hw
