// How long a golfer waits for the ratings: one player ranked against 1,000 players of 100 rounds
// each, the API of one player, and the world stats preparation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/player_record.hpp"
#include "ratings/api_index.hpp"
#include "ratings/player_rating.hpp"
#include "raw_reading.hpp"
#include "synthetic_data.hpp"

namespace {

using hw::bench::median;
using hw::bench::read_raw;

const hw::DataDir& big_data() {
    static const hw::DataDir dir = hw::bench::synthetic_data_dir({});
    return dir;
}

std::string middle_player() {
    const auto players = hw::read_players(big_data()).records;
    return players[players.size() / 2].display_name();
}

// Picking a player in "Player Ratings": his career averages, then every player's category values.
void BM_RatePlayerAgainstThousand(benchmark::State& state) {
    const std::string name = middle_player();
    for (auto _ : state) {
        const hw::RatingsView view = hw::rate_player(big_data(), name);
        benchmark::DoNotOptimize(view.standing.ranks);
    }
}
BENCHMARK(BM_RatePlayerAgainstThousand)->Unit(benchmark::kMillisecond);

// Every player's category values on one thread, and on one per core: the parsing speed of the
// round files, and what the threads add to it.
void BM_CategoryValuesOfEveryone(benchmark::State& state) {
    const hw::TeeSetIndex tee_sets = hw::TeeSetIndex::load(big_data());
    const auto players = hw::read_players(big_data()).records;
    const auto threads = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        const auto values = hw::category_values_of(big_data(), players, tee_sets, threads);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_CategoryValuesOfEveryone)
    ->Arg(1)
    ->Arg(static_cast<int64_t>(hw::reading_threads()))
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Every player's category values computed the plain way: each round file parsed into whole
// records on one thread and totalled from them.
std::vector<hw::CareerAverages> values_from_records(const hw::DataDir& dir,
                                                    const std::vector<hw::PlayerRecord>& players,
                                                    const hw::TeeSetIndex& tee_sets) {
    std::vector<hw::CareerAverages> values;
    for (const hw::PlayerRecord& player : players) {
        values.push_back(hw::category_values(
            hw::career_totals(hw::read_round_file(dir, player.number).records, tee_sets)));
    }
    return values;
}

// The ratings against the physical limit: each iteration reads every file raw, then ranks the
// middle player, and the ratio of the two is taken pair by pair, so that the machine's drift
// between pairs does not move it. Before timing, every player's values are checked against the
// plain computation and against a reading on one thread.
void BM_RatingsAgainstReadingTheFiles(benchmark::State& state) {
    const std::string name = middle_player();
    const hw::RatingsView view = hw::rate_player(big_data(), name);
    const hw::TeeSetIndex tee_sets = hw::TeeSetIndex::load(big_data());
    const auto players = hw::read_players(big_data()).records;
    const auto everyone = hw::category_values_of(big_data(), players, tee_sets);
    if (everyone != values_from_records(big_data(), players, tee_sets) ||
        everyone != hw::category_values_of(big_data(), players, tee_sets, 1) ||
        view.standing.ranks != hw::rank_player(view.picked.career, everyone)) {
        state.SkipWithError("the ranking differs from the plain one-thread computation");
        return;
    }

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(big_data().root)) {
        files.push_back(entry.path());
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> read_seconds;
    std::vector<double> rating_seconds;
    std::vector<double> ratios;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bytes = read_raw(files);
        const auto read_done = Clock::now();
        const hw::RatingsView rated = hw::rate_player(big_data(), name);
        const auto rated_done = Clock::now();
        benchmark::DoNotOptimize(rated.standing.ranks);
        read_seconds.push_back(std::chrono::duration<double>(read_done - start).count());
        rating_seconds.push_back(std::chrono::duration<double>(rated_done - read_done).count());
        ratios.push_back(rating_seconds.back() / read_seconds.back());
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["read_ms"] = median(read_seconds) * 1e3;
    state.counters["ratings_ms"] = median(rating_seconds) * 1e3;
    state.counters["ratio"] = median(ratios);
}
BENCHMARK(BM_RatingsAgainstReadingTheFiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Picking a player in "Stroke Adjustment Calculations", without touching the history file.
void BM_ApiOfOnePlayer(benchmark::State& state) {
    const std::string name = middle_player();
    for (auto _ : state) {
        const hw::ApiPick pick = hw::pick_api_player(big_data(), name, hw::ApiHistory::ReadOnly);
        benchmark::DoNotOptimize(pick.api);
    }
}
BENCHMARK(BM_ApiOfOnePlayer)->Unit(benchmark::kMillisecond);

}  // namespace
