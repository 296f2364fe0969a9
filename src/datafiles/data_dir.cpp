#include "datafiles/data_dir.hpp"

namespace hw {

std::optional<std::string> data_dir_problem(const std::filesystem::path& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) {
        return std::nullopt;
    }
    return "No data directory at " + directory.string();
}

}  // namespace hw
