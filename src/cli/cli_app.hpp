#pragma once

#include <filesystem>

namespace hw::cli {

// Parses the command line, runs the command and gives the exit status: 0 done, 1 the window's
// failure message on stderr, 2 a bad command line.
int run_cli(int argc, const char* const* argv, const std::filesystem::path& default_data_directory);

}  // namespace hw::cli
