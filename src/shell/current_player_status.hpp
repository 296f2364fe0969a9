#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

inline constexpr std::string_view kNoCurrentPlayer = HW_TR("Holtwinder", "No current player");

// The player the analyses open on: the name current.plr holds. An empty file holds no name, and
// a missing or unreadable one none at all.
std::optional<std::string> current_player(const DataDir& dir);

// What the main window's status bar says of who is playing: "Current player: NAME" or "No current
// player". The name is the one in current.plr as it stands: a player removed or renamed since
// stays current until another is picked, and the status bar says so rather than guess.
// Worded by `wording` (the window's language; as written elsewhere).
std::string current_player_status(const DataDir& dir, const TextWording& wording = as_written);

}  // namespace hw
