// Every holtwinder-cli command for one player of a 1,000-player directory, run in-process: what
// each window computes when it opens on that player.
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "datafiles/player_record.hpp"
#include "synthetic_data.hpp"

namespace {

const hw::DataDir& big_data() {
    static const hw::DataDir dir = hw::bench::synthetic_data_dir({});
    return dir;
}

void run_command(benchmark::State& state, std::vector<std::string> command) {
    const auto players = hw::read_players(big_data()).records;
    const std::string name = players[players.size() / 2].display_name();
    for (auto& argument : command) {
        if (argument == "NAME") {
            argument = name;
        }
    }
    std::vector<const char*> argv = {"holtwinder-cli", "--data", big_data().root.c_str()};
    for (const auto& argument : command) {
        argv.push_back(argument.c_str());
    }
    std::ostringstream sink;
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    for (auto _ : state) {
        sink.str({});
        benchmark::DoNotOptimize(
            hw::cli::run_cli(static_cast<int>(argv.size()), argv.data(), big_data().root));
    }
    std::cout.rdbuf(out);
}

BENCHMARK_CAPTURE(run_command, rounds, {"rounds", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, card, {"card", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, report, {"report", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, trends, {"trends", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, pie, {"pie", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, api, {"api", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, ratings, {"ratings", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, players, {"players"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, courses, {"courses"})->Unit(benchmark::kMillisecond);

}  // namespace
