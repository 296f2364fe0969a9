#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"

namespace hw {

// The files that make up a season: the players, the two course files, the current player, and
// each player's round file, archive, starting index line, API history and an unfinished trim's
// note. Nothing else in the data directory belongs to it (the lock file, temporary files, the
// world stats files prepared for sending, the snapshots).
bool is_season_file_name(std::string_view name);

// The names of the season files present in the data directory, sorted.
std::vector<std::string> season_file_names(const DataDir& dir);

// A season's files by name with their bytes, as read from the data directory or from a backup.
using SeasonFiles = std::map<std::string, std::string>;

// Every season file of the data directory with its bytes; false when one could not be read.
[[nodiscard]] bool read_season_files(const DataDir& dir, SeasonFiles& files);

// What a list of backups shows of a season: how many players and rounds (the round files and
// the archives) it holds.
struct SeasonCounts {
    int players = 0;
    int rounds = 0;
};
SeasonCounts count_season(const SeasonFiles& files);

// The SHA-256 of the bytes as 64 lower-case hexadecimal digits.
std::string sha256_hex(std::string_view bytes);

}  // namespace hw
