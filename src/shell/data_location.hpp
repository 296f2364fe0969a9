#pragma once

#include <filesystem>

#include "datafiles/data_dir.hpp"

namespace hw {

// Where a golfer's data files live. A portable copy keeps them beside the program; a program
// installed where it cannot write (a system-wide install) keeps them in the user's data location
// instead, so that nothing entered is ever silently lost.
DataDir choose_data_dir(const std::filesystem::path& program_directory,
                        const std::filesystem::path& user_data_directory);

// True when a file can be created in the directory.
bool directory_is_writable(const std::filesystem::path& directory);

// The user's data location for Holtwinder: $XDG_DATA_HOME/Holtwinder, or
// ~/.local/share/Holtwinder (the same place Qt gives the desktop program).
std::filesystem::path user_data_directory();

}  // namespace hw
