// Seasons and Courses on a player with 1,000 rounds over 36 seasons (900 of them in the archive),
// against reading that player's files raw: how long a golfer waits for `seasons` and the window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/round_statistics.hpp"
#include "cli/cli_app.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "insights/seasons_and_courses.hpp"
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

std::string player() {
    return hw::read_players(history_data()).records.front().display_name();
}

// The whole history the plain way: every round parsed into a whole record, its holes tallied one
// by one with the pars of its tee set.
bool agrees_with_plain_reading(const hw::SeasonsAndCourses& figures, const std::string& name) {
    const auto number = hw::player_number_by_name(history_data(), name);
    std::vector<hw::RoundRecord> rounds = hw::read_archive_file(history_data(), *number).records;
    for (auto& round : hw::read_round_file(history_data(), *number).records) {
        rounds.push_back(std::move(round));
    }
    const hw::TeeSetIndex tee_sets = hw::TeeSetIndex::load(history_data());
    hw::HoleTally all;
    int taken = 0;
    for (const hw::RoundRecord& round : rounds) {
        const hw::TeeSetRecord* tee_set = hw::tee_set_of(round, tee_sets);
        if (tee_set == nullptr) {
            continue;
        }
        ++taken;
        for (const hw::PlayedHole& hole : hw::played_holes(round, *tee_set)) {
            all.add(hole);
        }
    }
    const hw::RoundGroup& whole = figures.groups.back();
    return taken == kRounds && whole.rounds == kRounds && whole.tally == all && figures.groups.size() > 30;
}

// Each iteration reads the files raw, then computes Seasons and Courses by season, then runs the
// whole `seasons` command in-process (arguments, computation, JSON on a silenced stdout); the
// ratios are taken pair by pair so that the machine's drift between pairs does not move them.
void BM_SeasonsAgainstReadingTheFiles(benchmark::State& state) {
    const std::string name = player();
    const auto by = state.range(0) == 0 ? hw::GroupBy::Season : hw::GroupBy::Course;
    const int year = hw::SystemClock().current_year();
    const hw::SeasonsAndCoursesResult first =
        hw::seasons_and_courses(history_data(), name, hw::GroupBy::Season, year);
    if (!first.figures || !agrees_with_plain_reading(*first.figures, name)) {
        state.SkipWithError("Seasons and Courses differs from the plain reading of every record");
        return;
    }
    const auto number = hw::player_number_by_name(history_data(), name);
    const std::vector<std::filesystem::path> files = {
        history_data().file("players.txt"), history_data().file("courses.txt"),
        history_data().file("pl" + *number + "ra.txt"), history_data().file("pl" + *number + "r.txt")};
    const std::string by_text(hw::group_by_text(by));
    std::vector<const char*> argv = {"holtwinder-cli", "--data",     history_data().root.c_str(),
                                     "seasons",        name.c_str(), "--by",
                                     by_text.c_str()};

    using Clock = std::chrono::steady_clock;
    std::vector<double> read_seconds;
    std::vector<double> seasons_seconds;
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
        const hw::SeasonsAndCoursesResult result = hw::seasons_and_courses(history_data(), name, by, year);
        benchmark::DoNotOptimize(result.figures->groups.back().tally.strokes);
        const auto seasons_done = Clock::now();
        sink.str({});
        benchmark::DoNotOptimize(
            hw::cli::run_cli(static_cast<int>(argv.size()), argv.data(), history_data().root));
        const auto command_done = Clock::now();
        read_seconds.push_back(std::chrono::duration<double>(read_done - start).count());
        seasons_seconds.push_back(std::chrono::duration<double>(seasons_done - read_done).count());
        command_seconds.push_back(std::chrono::duration<double>(command_done - seasons_done).count());
        ratios.push_back(seasons_seconds.back() / read_seconds.back());
        command_ratios.push_back(command_seconds.back() / read_seconds.back());
    }
    std::cout.rdbuf(out);
    state.counters["KB"] = static_cast<double>(bytes) / 1e3;
    state.counters["read_us"] = median(read_seconds) * 1e6;
    state.counters["seasons_us"] = median(seasons_seconds) * 1e6;
    state.counters["command_us"] = median(command_seconds) * 1e6;
    state.counters["ratio"] = median(ratios);
    state.counters["command_ratio"] = median(command_ratios);
}
BENCHMARK(BM_SeasonsAgainstReadingTheFiles)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("by_course")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
