#pragma once

#include <string>
#include <vector>

namespace hw::test {

class TempDataDir;

// What one run of holtwinder-cli gave back.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A text as one word for the shell, whatever it holds.
std::string shell_quote(const std::string& text);

// holtwinder-cli, as HOLTWINDER_CLI names it, with these arguments; its output is caught in a
// scratch folder of its own.
CliRun run_cli(const std::vector<std::string>& arguments);

// The same on the data folder `data` (--data).
CliRun run_cli(const TempDataDir& data, std::vector<std::string> arguments);

}  // namespace hw::test
