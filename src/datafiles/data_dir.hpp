#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hw {

// The directory that holds every data file. Passed explicitly to every file operation so that
// nothing depends on the process's current directory.
struct DataDir {
    std::filesystem::path root;

    std::filesystem::path file(std::string_view name) const { return root / std::filesystem::path(name); }
};

// "No data directory at DIR" when a directory named by the golfer (`--data DIR`) does not exist
// or is no directory; an empty directory is a valid, empty season.
std::optional<std::string> data_dir_problem(const std::filesystem::path& directory);

}  // namespace hw
