#pragma once

#include <filesystem>
#include <string_view>

namespace hw {

// The directory that holds every data file. Passed explicitly to every file operation so that
// nothing depends on the process's current directory.
struct DataDir {
    std::filesystem::path root;

    std::filesystem::path file(std::string_view name) const { return root / std::filesystem::path(name); }
};

}  // namespace hw
