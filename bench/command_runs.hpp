#pragma once

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "datafiles/data_dir.hpp"

namespace hw::bench {

// Runs one holtwinder-cli command in-process on the folder for every iteration, what it prints
// silenced: the arguments parsed, the figures computed and the JSON written.
inline void run_cli_command(benchmark::State& state, const DataDir& dir,
                            const std::vector<std::string>& command) {
    std::vector<const char*> argv = {"holtwinder-cli", "--data", dir.root.c_str()};
    for (const auto& argument : command) {
        argv.push_back(argument.c_str());
    }
    std::ostringstream sink;
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    for (auto _ : state) {
        sink.str({});
        benchmark::DoNotOptimize(cli::run_cli(static_cast<int>(argv.size()), argv.data(), dir.root));
    }
    std::cout.rdbuf(out);
}

}  // namespace hw::bench
