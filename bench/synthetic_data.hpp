#pragma once

#include <cstddef>
#include <filesystem>

#include "datafiles/data_dir.hpp"

namespace hw::bench {

struct DataShape {
    int players = 1000;
    int rounds_per_player = 100;
    int tee_sets = 2000;
};

// Writes a realistic data directory of the given shape: players.txt, bcourse.txt, courses.txt and
// one round file per player, with front and back nines among the rounds. Deterministic.
void write_synthetic_data(const DataDir& dir, const DataShape& shape);

// A data directory of the given shape under the system's temporary directory, written on first
// use and reused by later runs of the same shape.
DataDir synthetic_data_dir(const DataShape& shape);

// Gives player 1 a history of `rounds` rounds over the first nine tee sets of courses.txt (seven
// rounds running at each) and 25 seasons from 2000 on: the last 100 in the round file, the older
// ones in the archive, as the 100-round trim leaves them; every tenth round a front nine, the
// next a back nine.
inline constexpr std::size_t kLongHistoryTeeSets = 9;
inline constexpr int kLongHistorySeasons = 25;
void write_long_history(const DataDir& dir, int rounds);

// A golfer's own data folder under the system's temporary directory: 8 players, 20 tee sets, and
// player 1's long history of `rounds` rounds; written on first use and reused by later runs.
DataDir long_history_data_dir(int rounds);

}  // namespace hw::bench
