#include "datafiles/data_dir.hpp"

namespace hw {

std::optional<std::string> data_dir_problem(const std::filesystem::path& directory,
                                            const TextWording& wording) {
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) {
        return std::nullopt;
    }
    return fill_in(wording(HW_TR("Holtwinder", "No data directory at %1")), {directory.string()});
}

std::filesystem::path canonical_data_dir(const DataDir& dir) {
    std::error_code error;
    const auto canonical = std::filesystem::canonical(dir.root, error);
    return error ? std::filesystem::absolute(dir.root, error) : canonical;
}

}  // namespace hw
