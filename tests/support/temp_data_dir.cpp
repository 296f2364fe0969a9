/*
 * Gives a test its own folder under the system's temporary directory, whose files are written and
 * read as unaltered bytes, and removes it with the object.
 */
#include "support/temp_data_dir.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace hw::test {

TempDataDir::TempDataDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, the counter the objects
    // within one: process 812 gets 812-0, then 812-1.
    dir_.root = std::filesystem::temp_directory_path() /
                ("holtwinder-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left this folder behind; its files must not
    // show up here.
    std::filesystem::remove_all(dir_.root);
    std::filesystem::create_directories(dir_.root);
}

TempDataDir::~TempDataDir() {
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dir_.root, ignored);
}

void TempDataDir::write(std::string_view name, std::string_view content) const {
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out << content;
}

std::string TempDataDir::read(std::string_view name) const {
    std::ifstream in(path(name), std::ios::binary);
    // An empty file reads as an empty string, so the marker tells the two apart.
    if (!in) {
        return "<absent>";
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempDataDir::exists(std::string_view name) const {
    return std::filesystem::exists(path(name));
}

void TempDataDir::copy_from(const std::filesystem::path& source) const {
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        if (entry.is_regular_file()) {
            std::filesystem::copy_file(entry.path(), dir_.root / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

std::map<std::string, std::string> TempDataDir::files() const {
    std::map<std::string, std::string> files;
    // The snapshots' folder (backups/) is no file of the season; tests look into it themselves.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.root)) {
        if (entry.is_regular_file()) {
            const std::string name = entry.path().filename().string();
            files[name] = read(name);
        }
    }
    return files;
}

}  // namespace hw::test
