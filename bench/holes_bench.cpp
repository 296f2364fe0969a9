// Hole by Hole on a player with 1,000 rounds at one tee set (900 of them in the archive), against
// reading that player's files raw: how long a golfer waits for `holes` and for the window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "insights/hole_by_hole.hpp"
#include "raw_reading.hpp"
#include "synthetic_data.hpp"

namespace {

using hw::bench::median;
using hw::bench::read_raw;

constexpr int kRounds = 1000;

// A golfer's own data folder: 8 players, 20 tee sets, and the first player's long history.
const hw::DataDir& history_data() {
    static const hw::DataDir dir = hw::bench::long_history_data_dir(kRounds);
    return dir;
}

struct Subject {
    std::string player;
    std::string course;
    std::string tees;
};

Subject subject() {
    const hw::TeeSetRecord tee_set = hw::read_tee_sets(history_data()).records.front();
    return {hw::read_players(history_data()).records.front().display_name(), tee_set.course, tee_set.tees};
}

// The same figures the plain way: every round parsed into whole records and tallied one by one.
bool agrees_with_plain_reading(const hw::HoleByHole& figures, const Subject& s) {
    const auto number = hw::player_number_by_name(history_data(), s.player);
    std::vector<hw::RoundRecord> rounds = hw::read_archive_file(history_data(), *number).records;
    for (auto& round : hw::read_round_file(history_data(), *number).records) {
        rounds.push_back(std::move(round));
    }
    const auto tee_set = hw::find_tee_set(history_data(), s.course, s.tees, hw::Match::Last);
    std::array<hw::HoleTally, hw::kHoles> holes{};
    int taken = 0;
    for (const hw::RoundRecord& round : rounds) {
        if (round.course != s.course || round.tees != s.tees) {
            continue;
        }
        ++taken;
        for (const hw::PlayedHole& hole : hw::played_holes(round, *tee_set)) {
            holes[static_cast<std::size_t>(hole.number - 1)].add(hole);
        }
    }
    bool same = taken == figures.rounds && taken == kRounds;
    for (std::size_t h = 0; h < holes.size(); ++h) {
        same = same && holes[h] == figures.holes[h].tally;
    }
    return same;
}

// Each iteration reads the files raw, then computes Hole by Hole, then runs the whole `holes`
// command in-process (arguments, computation, JSON on a silenced stdout); the ratios are taken
// pair by pair so that the machine's drift between pairs does not move them.
void BM_HolesAgainstReadingTheFiles(benchmark::State& state) {
    const Subject s = subject();
    const int year = hw::SystemClock().current_year();
    const hw::HoleByHoleResult first =
        hw::hole_by_hole(history_data(), s.player, s.course, s.tees, hw::Period::all(), year);
    if (!first.figures || !agrees_with_plain_reading(*first.figures, s)) {
        state.SkipWithError("Hole by Hole differs from the plain reading of every record");
        return;
    }
    const auto number = hw::player_number_by_name(history_data(), s.player);
    const std::vector<std::filesystem::path> files = {
        history_data().file("players.txt"), history_data().file("courses.txt"),
        history_data().file("pl" + *number + "ra.txt"), history_data().file("pl" + *number + "r.txt")};
    std::vector<const char*> argv = {"holtwinder-cli", "--data",         history_data().root.c_str(),
                                     "holes",          s.player.c_str(), "--course",
                                     s.course.c_str(), "--tees",         s.tees.c_str()};

    using Clock = std::chrono::steady_clock;
    std::vector<double> read_seconds;
    std::vector<double> holes_seconds;
    std::vector<double> command_seconds;
    std::vector<double> ratios;
    std::vector<double> command_ratios;
    std::size_t bytes = 0;
    std::ostringstream sink;
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    for (auto _ : state) {
        const auto start = Clock::now();
        bytes = read_raw(files);
        const auto read_done = Clock::now();
        const hw::HoleByHoleResult result =
            hw::hole_by_hole(history_data(), s.player, s.course, s.tees, hw::Period::all(), year);
        benchmark::DoNotOptimize(result.figures->total.tally.strokes);
        const auto holes_done = Clock::now();
        sink.str({});
        benchmark::DoNotOptimize(
            hw::cli::run_cli(static_cast<int>(argv.size()), argv.data(), history_data().root));
        const auto command_done = Clock::now();
        read_seconds.push_back(std::chrono::duration<double>(read_done - start).count());
        holes_seconds.push_back(std::chrono::duration<double>(holes_done - read_done).count());
        command_seconds.push_back(std::chrono::duration<double>(command_done - holes_done).count());
        ratios.push_back(holes_seconds.back() / read_seconds.back());
        command_ratios.push_back(command_seconds.back() / read_seconds.back());
    }
    std::cout.rdbuf(out);
    state.counters["KB"] = static_cast<double>(bytes) / 1e3;
    state.counters["read_us"] = median(read_seconds) * 1e6;
    state.counters["holes_us"] = median(holes_seconds) * 1e6;
    state.counters["command_us"] = median(command_seconds) * 1e6;
    state.counters["ratio"] = median(ratios);
    state.counters["command_ratio"] = median(command_ratios);
}
BENCHMARK(BM_HolesAgainstReadingTheFiles)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
