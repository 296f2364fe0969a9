/*
 * Decides which folder holds the data files, preferring the program's own folder only when it is
 * writable and not part of an install.
 */
#include "shell/data_location.hpp"

#include <unistd.h>

#include <cstdlib>

namespace hw {

bool directory_is_writable(const std::filesystem::path& directory) {
    // Creating a file in a directory takes search permission as well as write permission.
    return !directory.empty() && ::access(directory.c_str(), W_OK | X_OK) == 0;
}

bool program_is_installed(const std::filesystem::path& program_directory) {
    std::error_code ignored;
    return std::filesystem::exists(program_directory / ".." / "share" / "applications" / "holtwinder.desktop",
                                   ignored);
}

DataDir choose_data_dir(const std::filesystem::path& program_directory,
                        const std::filesystem::path& user_data_directory) {
    if (!program_is_installed(program_directory) && directory_is_writable(program_directory)) {
        return DataDir{program_directory};
    }
    std::error_code ignored;
    // A failure here is not reported; the path is returned either way.
    std::filesystem::create_directories(user_data_directory, ignored);
    return DataDir{user_data_directory};
}

std::filesystem::path user_data_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over, and the choice falls through to HOME.
    if (data_home != nullptr && data_home[0] == '/') {
        return std::filesystem::path(data_home) / "Holtwinder";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/tmp") / ".local" / "share" / "Holtwinder";
}

}  // namespace hw
