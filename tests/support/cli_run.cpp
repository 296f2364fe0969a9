/*
 * Runs the command line program through the shell, waits for it to end, and returns its exit
 * status with what it wrote to each stream.
 */
#include "support/cli_run.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/temp_data_dir.hpp"

namespace hw::test {

std::string shell_quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        // A single quote cannot stand inside single quotes, so it closes them, adds an escaped
        // quote and reopens them: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

CliRun run_cli(const std::vector<std::string>& arguments) {
    const char* cli = std::getenv("HOLTWINDER_CLI");
    EXPECT_NE(cli, nullptr) << "HOLTWINDER_CLI names the holtwinder-cli to run";
    static TempDataDir scratch;
    // EXPECT_NE does not end the function, so a null name must still give a command: false, which
    // exits with 1.
    std::string line = "ASAN_OPTIONS=detect_leaks=0 " + shell_quote(cli == nullptr ? "false" : cli);
    for (const auto& argument : arguments) {
        line += " " + shell_quote(argument);
    }
    line +=
        " >" + shell_quote(scratch.path("out").string()) + " 2>" + shell_quote(scratch.path("err").string());
    const int status = std::system(line.c_str());
    CliRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = scratch.read("out");
    run.err = scratch.read("err");
    return run;
}

CliRun run_cli(const TempDataDir& data, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--data", data.dir().root.string()});
    return run_cli(arguments);
}

}  // namespace hw::test
