// holtwinder-cli: the headless front end over the same data files and computations as the
// desktop program. One JSON object on stdout; a failure is the window's message on stderr.
// The commands themselves are listed in cli_app.cpp.
#include <filesystem>

#include "cli/cli_app.hpp"
#include "shell/data_location.hpp"

namespace {

std::filesystem::path executable_directory(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    return std::filesystem::absolute(argv0).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    // The same data directory the desktop program uses when no --data is given.
    const hw::DataDir data = hw::choose_data_dir(executable_directory(argv[0]), hw::user_data_directory());
    return hw::cli::run_cli(argc, argv, data.root);
}
