// The analyses of a player's whole history on a long one: 1,000 rounds, 900 of them in the
// archive, over 9 tee sets and 25 seasons. Each is timed as its window asks for it (the files read,
// the figures computed) and as its command runs in-process (arguments, figures, JSON); a golfer
// notices neither below a few milliseconds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "command_runs.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "insights/hole_by_hole.hpp"
#include "insights/seasons_and_courses.hpp"
#include "insights/strokes_go.hpp"
#include "synthetic_data.hpp"

namespace {

constexpr int kRounds = 1000;

// A golfer's own data folder: 8 players, 20 tee sets, and the first player's long history.
const hw::DataDir& history_data() {
    static const hw::DataDir dir = hw::bench::long_history_data_dir(kRounds);
    return dir;
}

std::string player() {
    return hw::read_players(history_data()).records.front().display_name();
}

const hw::TeeSetRecord& first_tee_set() {
    static const hw::TeeSetRecord tee_set = hw::read_tee_sets(history_data()).records.front();
    return tee_set;
}

int current_year() {
    return hw::SystemClock().current_year();
}

void BM_HoleByHole(benchmark::State& state) {
    const std::string name = player();
    for (auto _ : state) {
        const hw::HoleByHoleResult result =
            hw::hole_by_hole(history_data(), name, first_tee_set().course, first_tee_set().tees,
                             hw::Period::all(), current_year());
        if (!result.figures) {
            state.SkipWithError(result.message.c_str());
            return;
        }
        benchmark::DoNotOptimize(result.figures->total.tally.strokes);
    }
}
BENCHMARK(BM_HoleByHole)->Unit(benchmark::kMillisecond);

void BM_SeasonsAndCourses(benchmark::State& state) {
    const std::string name = player();
    const auto by = state.range(0) == 0 ? hw::GroupBy::Season : hw::GroupBy::Course;
    for (auto _ : state) {
        const hw::SeasonsAndCoursesResult result =
            hw::seasons_and_courses(history_data(), name, by, current_year());
        if (!result.figures || result.figures->groups.back().rounds != kRounds) {
            state.SkipWithError("not every round of the history was counted");
            return;
        }
        benchmark::DoNotOptimize(result.figures->groups.back().tally.strokes);
    }
}
BENCHMARK(BM_SeasonsAndCourses)->Arg(0)->Arg(1)->ArgName("by_course")->Unit(benchmark::kMillisecond);

// As the window does when it opens on the player: the history and the tee sets read, the figures
// computed.
void BM_StrokesGo(benchmark::State& state) {
    const std::string name = player();
    for (auto _ : state) {
        const auto history = hw::PlayerHistory::read(history_data(), name);
        const hw::StrokesGo figures = hw::strokes_go(name, *history, hw::TeeSetIndex::load(history_data()),
                                                     hw::Period::all(), current_year());
        if (figures.all().rounds != kRounds || figures.best() == nullptr) {
            state.SkipWithError("not every round of the history was counted");
            return;
        }
        benchmark::DoNotOptimize(figures.all().to_par);
    }
}
BENCHMARK(BM_StrokesGo)->Unit(benchmark::kMillisecond);

void run_command(benchmark::State& state, std::vector<std::string> command) {
    for (auto& argument : command) {
        if (argument == "NAME") {
            argument = player();
        } else if (argument == "COURSE") {
            argument = first_tee_set().course;
        } else if (argument == "TEES") {
            argument = first_tee_set().tees;
        }
    }
    hw::bench::run_cli_command(state, history_data(), command);
}

BENCHMARK_CAPTURE(run_command, holes, {"holes", "NAME", "--course", "COURSE", "--tees", "TEES"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, seasons, {"seasons", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, strokes, {"strokes", "NAME"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_command, seasons_by_course, {"seasons", "NAME", "--by", "course"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
