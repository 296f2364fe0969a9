#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

class Prompter;

inline constexpr std::string_view kPlayersFileUnreadable =
    HW_TR("Holtwinder", "Error reading players.txt file ... check installation");
inline constexpr std::string_view kRemovePlayerTitle = HW_TR("Holtwinder", "OK to delete?");

// The removal window's list: the display name of every player, in file order. Tells the user
// when players.txt cannot be read.
std::vector<std::string> removal_list(const DataDir& dir, Prompter& prompter);

// Takes every player of this display name off players.txt and deletes their round file,
// starting index line and API history, so that a new player who later receives a freed number
// starts clean. players.txt is rewritten first: should that fail nothing has changed, and a file
// that cannot be deleted afterwards never takes a player's record with it.
struct PlayerRemoval {
    bool players_read = false;
    bool players_rewritten = false;
    std::vector<std::string> removed_numbers;
    std::vector<std::string> files_left;  // per-player files that could not be deleted
};
PlayerRemoval slideplayers(const DataDir& dir, std::string_view name);

// A pick from the removal list: asks, removes and tells the outcome. Names of two characters or
// fewer are ignored. True when the player is gone from players.txt.
bool remove_player(const DataDir& dir, Prompter& prompter, std::string_view name);

}  // namespace hw
