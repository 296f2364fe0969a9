// A snapshot of 1,000 players x 100 rounds against `tar czf` of the same files, timed side by side
// in each iteration so that the ratio comes out of one run on one machine: the snapshot must stay
// within 1.5 times the tar. Also the day's first round stored, snapshot included, against a later
// round of the same day: the snapshot delays it by no more than that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "backup/season_files.hpp"
#include "backup/snapshots.hpp"
#include "datafiles/player_record.hpp"
#include "roundentry/round_entry.hpp"
#include "synthetic_data.hpp"
#include "ui/recording_prompter.hpp"

namespace {

namespace fs = std::filesystem;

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

// `tar czf` of the very files a snapshot holds, writing its archive out of the folder.
class TarCzf {
  public:
    explicit TarCzf(const hw::DataDir& dir) {
        std::string names;
        for (const auto& name : hw::season_file_names(dir)) {
            names += name + "\n";
        }
        std::FILE* out = std::fopen(list_.c_str(), "w");
        std::fwrite(names.data(), 1, names.size(), out);
        std::fclose(out);
        command_ = "tar czf " + quoted(tarball_.string()) + " -C " + quoted(dir.root.string()) + " -T " +
                   quoted(list_.string());
    }
    ~TarCzf() {
        fs::remove(tarball_);
        fs::remove(list_);
    }
    TarCzf(const TarCzf&) = delete;
    TarCzf& operator=(const TarCzf&) = delete;

    bool run() const { return std::system(command_.c_str()) == 0; }
    double megabytes() const { return static_cast<double>(fs::file_size(tarball_)) / 1e6; }

  private:
    fs::path list_ = fs::temp_directory_path() / "holtwinder-bench-files.txt";
    fs::path tarball_ = fs::temp_directory_path() / "holtwinder-bench.tar.gz";
    std::string command_;
};

void BM_SnapshotAgainstTarCzf(benchmark::State& state) {
    const hw::DataDir& dir = big_data();
    const TarCzf tar(dir);
    double snapshot_total = 0;
    double tar_total = 0;
    for (auto _ : state) {
        tar_total += seconds_of([&] {
            if (!tar.run()) {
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
        state.counters["snapshot_MB"] = static_cast<double>(fs::file_size(newest.front().file)) / 1e6;
    }
    state.counters["tar_czf_MB"] = tar.megabytes();
    fs::remove_all(hw::backups_folder(dir));
}
BENCHMARK(BM_SnapshotAgainstTarCzf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A round of pars, entered on the card as the golfer does, ready to be stored.
struct EnteredRound {
    hw::RecordingPrompter prompter;
    hw::RoundEntry entry;

    EnteredRound(const hw::DataDir& dir, const std::string& player) : entry(dir, prompter, "5/3/97") {
        entry.load_lists();
        entry.set_player(player);
        entry.choose_player();
        entry.set_course("Course 1");
        entry.choose_course();
        entry.set_tees("White");
        entry.choose_tees();
        entry.click_holes(hw::HolesChoice::Eighteen);
        while (entry.hole_to_enter()) {
            entry.set_putts("2");
            entry.set_score(entry.panel().par);
            entry.next_hole();
        }
    }
};

void BM_FirstRoundOfTheDayAgainstTarCzf(benchmark::State& state) {
    // The rounds go into a copy: the big season stays as the other benchmarks read it.
    const hw::DataDir dir{fs::temp_directory_path() / "holtwinder-bench-first-round"};
    fs::remove_all(dir.root);
    fs::copy(big_data().root, dir.root);
    const std::string player = hw::read_players(dir).records.front().display_name();
    const TarCzf tar(dir);
    double first_total = 0;
    double later_total = 0;
    double tar_total = 0;
    for (auto _ : state) {
        fs::remove_all(hw::backups_folder(dir));
        EnteredRound first(dir, player);
        first_total += seconds_of([&] {
            if (!first.entry.saveround()) {
                state.SkipWithError("the day's first round was not stored");
            }
        });
        EnteredRound later(dir, player);
        later_total += seconds_of([&] {
            if (!later.entry.saveround()) {
                state.SkipWithError("a later round was not stored");
            }
        });
        tar_total += seconds_of([&] {
            if (!tar.run()) {
                state.SkipWithError("tar czf failed");
            }
        });
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_round_s"] = first_total / runs;
    state.counters["later_round_s"] = later_total / runs;
    state.counters["tar_czf_s"] = tar_total / runs;
    state.counters["delay_ratio"] = (first_total - later_total) / tar_total;
    fs::remove_all(dir.root);
}
BENCHMARK(BM_FirstRoundOfTheDayAgainstTarCzf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
