// holtwinder-cli: the headless front end over the same data files and computations as the
// desktop program. One JSON object on stdout; a failure is the window's message on stderr.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "cli/cli_support.hpp"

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
    CLI::App app{"Holtwinder golf statistics, headless", "holtwinder-cli"};
    std::string data_directory;
    app.add_option("--data", data_directory, "the data directory (default: the executable's directory)");
    app.require_subcommand(1);

    hw::cli::Commands commands;
    hw::cli::add_data_commands(app, commands);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << '\n' << app.help();
        return 2;
    }

    hw::cli::CliContext context;
    context.data.root = data_directory.empty() ? executable_directory(argv[0]) : std::filesystem::path(data_directory);
    try {
        for (const auto& command : commands) {
            if (command.subcommand->parsed()) {
                command.run(context);
            }
        }
    } catch (const hw::cli::CliFailure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
