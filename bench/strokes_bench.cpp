// Where the Strokes Go on a player with 1,000 rounds (900 of them in the archive): the computation
// on the history read once, as the window does when the period changes, and the whole `strokes`
// command in-process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "insights/strokes_go.hpp"
#include "raw_reading.hpp"
#include "synthetic_data.hpp"

namespace {

using hw::bench::median;

constexpr int kRounds = 1000;

// The function-local static makes the folder on the first call and hands out the same object
// afterwards, so file generation stays out of the timed loop and pointers into its path stay valid
// until the program ends.
const hw::DataDir& history_data() {
    static const hw::DataDir dir = hw::bench::long_history_data_dir(kRounds);
    return dir;
}

// Takes the first record of the players file, the same one whose rounds the long history replaces,
// so there must be at least one player.
std::string player() {
    return hw::read_players(history_data()).records.front().display_name();
}

void BM_StrokesGo(benchmark::State& state) {
    const std::string name = player();
    const int year = hw::SystemClock().current_year();
    const auto history = hw::PlayerHistory::read(history_data(), name);
    const hw::TeeSetIndex tee_sets = hw::TeeSetIndex::load(history_data());
    const hw::StrokesGo first = hw::strokes_go(name, *history, tee_sets, hw::Period::all(), year);
    // Every round has a tee set; the parts add up to the strokes above par.
    double parts = 0;
    for (const hw::StrokePartName& part : hw::kStrokeParts) {
        parts += first.all().part(part.part).strokes;
    }
    // Runs before timing so that a computation that drops rounds ends in an error instead of a
    // fast figure. The 1e-6 leaves room for rounding when the parts are summed as doubles.
    if (first.all().rounds != kRounds || first.best() == nullptr ||
        std::abs(parts - first.all().to_par) > 1e-6) {
        state.SkipWithError("Where the Strokes Go does not take every round or its parts do not add up");
        return;
    }
    // Holds bare pointers into `name` and the folder's path, so both must outlive the loop.
    std::vector<const char*> argv = {"holtwinder-cli", "--data", history_data().root.c_str(), "strokes",
                                     name.c_str()};

    using Clock = std::chrono::steady_clock;
    std::vector<double> compute_seconds;
    std::vector<double> command_seconds;
    std::ostringstream sink;
    // The command prints to std::cout, which is caught here in memory. The old buffer has to be
    // put back before `sink` goes out of scope, or std::cout would keep a pointer to a destroyed
    // buffer.
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    for (auto _ : state) {
        const auto start = Clock::now();
        const hw::StrokesGo figures = hw::strokes_go(name, *history, tee_sets, hw::Period::all(), year);
        benchmark::DoNotOptimize(figures.all().to_par);
        const auto computed = Clock::now();
        // Without this the output of every iteration would pile up in memory. It falls after
        // `computed`, so its small cost counts towards the command.
        sink.str({});
        benchmark::DoNotOptimize(
            hw::cli::run_cli(static_cast<int>(argv.size()), argv.data(), history_data().root));
        const auto command_done = Clock::now();
        compute_seconds.push_back(std::chrono::duration<double>(computed - start).count());
        command_seconds.push_back(std::chrono::duration<double>(command_done - computed).count());
    }
    std::cout.rdbuf(out);
    // The benchmark's own time covers both halves of an iteration; these counters split them.
    // Seconds times 1e6 give microseconds: 0.002 becomes 2000.
    state.counters["strokes_us"] = median(compute_seconds) * 1e6;
    state.counters["command_us"] = median(command_seconds) * 1e6;
}
BENCHMARK(BM_StrokesGo)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
