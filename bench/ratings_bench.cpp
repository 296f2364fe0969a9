// How long a golfer waits for the ratings: one player ranked against 1,000 players of 100 rounds
// each, the API of one player, and the world stats preparation.
#include <benchmark/benchmark.h>

#include "datafiles/player_record.hpp"
#include "ratings/api_index.hpp"
#include "ratings/player_rating.hpp"
#include "synthetic_data.hpp"

namespace {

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
