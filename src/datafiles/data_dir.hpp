#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/marked_text.hpp"

namespace hw {

// The directory that holds every data file. Passed explicitly to every file operation so that
// nothing depends on the process's current directory.
struct DataDir {
    std::filesystem::path root;

    std::filesystem::path file(std::string_view name) const { return root / std::filesystem::path(name); }
};

// "No data directory at DIR" when a directory named by the golfer (`--data DIR`) does not exist
// or is no directory; an empty directory is a valid, empty season.
// Worded by `wording` where a window says it.
std::optional<std::string> data_dir_problem(const std::filesystem::path& directory,
                                            const TextWording& wording = as_written);

// "io.tmp cannot be written in the data directory DIR ... check installation", for a file of the
// program's own beside the data; worded by `wording` where a window says it.
std::string not_written_in_data_dir_message(const DataDir& dir, std::string_view file,
                                            const TextWording& wording = as_written);

// The data directory as the golfer knows it: the absolute path without "." or ".." or links.
// Messages name the folder so, and a second program finds the first one by it.
std::filesystem::path canonical_data_dir(const DataDir& dir);

}  // namespace hw
