// Every holtwinder-cli command for one player of a 1,000-player directory, run in-process: what
// each window computes when it opens on that player.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "command_runs.hpp"
#include "datafiles/player_record.hpp"
#include "synthetic_data.hpp"

namespace {

// Built on the first call and kept for the whole process; run_command makes that call before its
// timed loop, which keeps the generation out of the figures.
const hw::DataDir& big_data() {
    static const hw::DataDir dir = hw::bench::synthetic_data_dir({});
    return dir;
}

// Takes the command by value because the placeholder is overwritten in place, and run_cli_command
// keeps pointers into these strings while it loops. Only an argument that is exactly NAME is
// replaced, so the players and courses commands pass through unchanged.
void run_command(benchmark::State& state, std::vector<std::string> command) {
    const auto players = hw::read_players(big_data()).records;
    // With 1,000 records this picks index 500; the list must not be empty.
    const std::string name = players[players.size() / 2].display_name();
    for (auto& argument : command) {
        if (argument == "NAME") {
            argument = name;
        }
    }
    hw::bench::run_cli_command(state, big_data(), command);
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
