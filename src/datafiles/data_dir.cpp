/*
 * Answers questions about the data directory with error codes instead of exceptions, so a failing
 * file system query becomes a message or a fallback path.
 */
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
    // canonical() fails for a path that does not exist; the fallback only makes the path absolute,
    // and links or ".." may stay in it.
    const auto canonical = std::filesystem::canonical(dir.root, error);
    return error ? std::filesystem::absolute(dir.root, error) : canonical;
}

std::string not_written_in_data_dir_message(const DataDir& dir, std::string_view file,
                                            const TextWording& wording) {
    return fill_in(
        wording(HW_TR("Holtwinder", "%1 cannot be written in the data directory %2 ... check installation")),
        {file, dir.root.string()});
}

}  // namespace hw
