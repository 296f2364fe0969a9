#pragma once

#include <filesystem>

#include "datafiles/data_dir.hpp"

namespace hw {

// Where a golfer's data files live. A portable copy keeps them beside the program; an installed
// program, or one where it cannot write, keeps them in the user's data location instead, so that
// nothing entered is ever silently lost and a package never holds anyone's rounds.
DataDir choose_data_dir(const std::filesystem::path& program_directory,
                        const std::filesystem::path& user_data_directory);

// True when the program sits in the bin directory of an install (the package, `cmake --install`):
// its menu entry lies in the share directory beside it. Root may write to /usr/bin, so being
// able to write there says nothing about whose data belongs there.
bool program_is_installed(const std::filesystem::path& program_directory);

// True when a file can be created in the directory.
bool directory_is_writable(const std::filesystem::path& directory);

// The user's data location for Holtwinder: $XDG_DATA_HOME/Holtwinder, or
// ~/.local/share/Holtwinder (the same place Qt gives the desktop program).
std::filesystem::path user_data_directory();

}  // namespace hw
