#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datafiles/data_dir.hpp"

namespace hw {

// Flag files hold exactly one record of one field, always only the newest value.
inline constexpr std::string_view kWindowModeFile = "io.tmp";
inline constexpr std::string_view kCurrentPlayerFile = "current.plr";

// The mode the main window hands to the editor it opens.
enum class WindowMode { NewRecord = 1, EditRecords = 2, RemovePlayer = 3 };

[[nodiscard]] bool write_window_mode(const DataDir& dir, WindowMode mode);
// Read once by the editor it was written for, which deletes it. A missing or unreadable file
// gives nothing.
std::optional<int> take_window_mode(const DataDir& dir);

[[nodiscard]] bool write_current_player(const DataDir& dir, std::string_view display_name);
// The current player's display name; nothing when current.plr cannot be read.
std::optional<std::string> read_current_player(const DataDir& dir);

}  // namespace hw
