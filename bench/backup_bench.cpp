// A snapshot of 1,000 players x 100 rounds against `tar czf` of the same files, timed side by side
// in each iteration so that the ratio comes out of one run on one machine: the snapshot must stay
// within 1.5 times the tar. Also the day's first round stored, snapshot included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "backup/season_files.hpp"
#include "backup/snapshots.hpp"
#include "synthetic_data.hpp"

namespace {

const hw::DataDir& big_data() {
    static const hw::DataDir dir = hw::bench::synthetic_data_dir({});
    return dir;
}

double seconds_of(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

void BM_SnapshotAgainstTarCzf(benchmark::State& state) {
    const hw::DataDir& dir = big_data();
    // tar is given the very files a snapshot holds, and writes its archive out of the folder.
    const auto list = std::filesystem::temp_directory_path() / "holtwinder-bench-files.txt";
    const auto tarball = std::filesystem::temp_directory_path() / "holtwinder-bench.tar.gz";
    {
        std::string names;
        for (const auto& name : hw::season_file_names(dir)) {
            names += name + "\n";
        }
        std::FILE* out = std::fopen(list.c_str(), "w");
        std::fwrite(names.data(), 1, names.size(), out);
        std::fclose(out);
    }
    const std::string tar = "tar czf " + quoted(tarball.string()) + " -C " + quoted(dir.root.string()) +
                            " -T " + quoted(list.string());
    double snapshot_total = 0;
    double tar_total = 0;
    for (auto _ : state) {
        tar_total += seconds_of([&] {
            if (std::system(tar.c_str()) != 0) {
                state.SkipWithError("tar czf failed");
            }
        });
        snapshot_total += seconds_of([&] {
            if (!hw::take_snapshot(dir, "benchmark", hw::backup_time_now()).written()) {
                state.SkipWithError("the snapshot could not be written");
            }
        });
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["snapshot_s"] = snapshot_total / runs;
    state.counters["tar_czf_s"] = tar_total / runs;
    state.counters["ratio"] = snapshot_total / tar_total;
    const auto newest = hw::list_snapshots(dir);
    if (!newest.empty()) {
        state.counters["snapshot_MB"] =
            static_cast<double>(std::filesystem::file_size(newest.front().file)) / 1e6;
    }
    state.counters["tar_czf_MB"] = static_cast<double>(std::filesystem::file_size(tarball)) / 1e6;
    std::filesystem::remove(tarball);
    std::filesystem::remove(list);
    std::filesystem::remove_all(hw::backups_folder(dir));
}
BENCHMARK(BM_SnapshotAgainstTarCzf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
