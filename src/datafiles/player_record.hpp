#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/read_result.hpp"

namespace hw {

inline constexpr std::string_view kPlayersFile = "players.txt";

// One line of players.txt: eight texts.
struct PlayerRecord {
    std::string number;
    std::string first_name;
    std::string last_name;
    std::string nickname;
    std::string home_course;
    std::string phone;
    std::string strengths;
    std::string sex;  // "m" or "f"

    // First name, one blank, last name; nothing trimmed. How every window names a player.
    std::string display_name() const { return first_name + " " + last_name; }
};

// The display names of the players, in their order: the lists the windows choose a player from.
std::vector<std::string> display_names(const std::vector<PlayerRecord>& players);
// The display names with the current player's first and each name once: the lists of the
// analyses that open on the current player.
std::vector<std::string> names_current_first(const std::vector<PlayerRecord>& players,
                                             std::string_view current);

FileRecords<PlayerRecord> read_players(const DataDir& dir);
std::string encode_player(const PlayerRecord& player);

[[nodiscard]] bool append_player(const DataDir& dir, const PlayerRecord& player);
// Replaces players.txt with these records, through the given temporary file.
[[nodiscard]] bool rewrite_players(const DataDir& dir, const std::vector<PlayerRecord>& players,
                                   std::string_view temporary_name);

// The number text of the player with this display name; where several share it, the first or
// the last record in the file, as the caller needs.
std::optional<std::string> player_number_by_name(const DataDir& dir, std::string_view display_name,
                                                 Match match = Match::Last);
std::optional<std::string> player_number_by_name(const std::vector<PlayerRecord>& players,
                                                 std::string_view display_name, Match match = Match::Last);

// Per-player files: "pl" + number + suffix ("r.txt", "ra.txt", "hc.txt", "api.txt", "r.tmp", "r.bak").
// A number that is not all digits (a hand-edited file) names no file, so that no path can
// lead outside the data directory.
std::optional<std::filesystem::path> player_file(const DataDir& dir, std::string_view player_number,
                                                 std::string_view suffix);

// Deletes every file a player keeps ("r.txt" and its archive, "hc.txt", "api.txt", an unfinished
// trim's note), the note first so that nothing can bring the round file back. Returns the names
// of the files that could not be deleted.
std::vector<std::string> delete_player_files(const DataDir& dir, std::string_view player_number);

}  // namespace hw
