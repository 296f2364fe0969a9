// How fast the data files are read: the record reader's throughput and whole-directory reads.
#include <benchmark/benchmark.h>

#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "synthetic_data.hpp"

namespace {

const hw::DataDir& big_data() {
    static const hw::DataDir dir = hw::bench::synthetic_data_dir({});
    return dir;
}

// Every round file of the directory in one buffer: the reader's pure parsing speed.
void BM_ParseRounds(benchmark::State& state) {
    std::string content;
    for (int p = 1; p <= 50; ++p) {
        content += hw::read_file(big_data().file("pl" + std::to_string(p) + "r.txt")).value_or("");
    }
    for (auto _ : state) {
        auto rounds = hw::parse_rounds(content);
        benchmark::DoNotOptimize(rounds.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.size()));
}
BENCHMARK(BM_ParseRounds)->Unit(benchmark::kMillisecond);

void BM_ParseTeeSets(benchmark::State& state) {
    const std::string content = hw::read_file(big_data().file(hw::kTeeSetsFile)).value_or("");
    for (auto _ : state) {
        auto tee_sets = hw::parse_tee_sets(content);
        benchmark::DoNotOptimize(tee_sets.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.size()));
}
BENCHMARK(BM_ParseTeeSets)->Unit(benchmark::kMillisecond);

// One player's rounds, found by display name, as every analysis window starts.
void BM_GetroundsOnePlayer(benchmark::State& state) {
    const auto players = hw::read_players(big_data()).records;
    const std::string name = players[players.size() / 2].display_name();
    for (auto _ : state) {
        auto found = hw::getrounds(big_data(), name);
        benchmark::DoNotOptimize(found.rounds.data());
    }
}
BENCHMARK(BM_GetroundsOnePlayer)->Unit(benchmark::kMillisecond);

// Every round of every player, with the tee set index: what ranking all players costs at least.
void BM_ReadEverything(benchmark::State& state) {
    for (auto _ : state) {
        const auto index = hw::TeeSetIndex::load(big_data());
        std::size_t rounds = 0;
        for (const auto& player : hw::read_players(big_data()).records) {
            rounds += hw::read_round_file(big_data(), player.number).records.size();
        }
        benchmark::DoNotOptimize(rounds);
        benchmark::DoNotOptimize(index.records().data());
    }
}
BENCHMARK(BM_ReadEverything)->Unit(benchmark::kMillisecond);

}  // namespace
