#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/round_statistics.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/parallel_map.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

// A player's counts over all rounds together (not averaged per round), under the per-hole rules
// of the performance report. Rounds whose course and tees match no tee set are left out.
struct CareerTotals {
    int rounds = 0;  // rounds counted
    int fairway_holes = 0;
    int fairways_hit = 0;
    int holes = 0;
    int greens = 0;
    int sand_holes = 0;
    int sand_saves = 0;
    double putts = 0;
    double strokes = 0;

    void add(const RoundStatistics& round);
    bool operator==(const CareerTotals&) const = default;
};

CareerTotals career_totals(const std::vector<RoundRecord>& rounds, const TeeSetIndex& tee_sets);

// A player's round file totalled as it is read, without keeping its records. `rounds_on_file`
// counts every record of the file, `totals` the rounds with pars; a file that is absent or cannot
// be read holds no rounds.
struct RoundFileTotals {
    bool found = false;
    int rounds_on_file = 0;
    CareerTotals totals;
    bool operator==(const RoundFileTotals&) const = default;
};
RoundFileTotals round_file_totals(const DataDir& dir, std::string_view player_number,
                                  const TeeSetIndex& tee_sets);

// The round files of all these players, read and totalled on `threads` threads at once; the
// totals come back in the order of `players`.
std::vector<RoundFileTotals> round_file_totals(const DataDir& dir, const std::vector<PlayerRecord>& players,
                                               const TeeSetIndex& tee_sets,
                                               std::size_t threads = reading_threads());

// The five career averages: `fhtot`, `ghtot`, `stot`, `ptot`, `sctot`.
struct CareerAverages {
    double fhtot = 0;  // Driving Accuracy: fairways hit per fairway hole, in %
    double ghtot = 0;  // Greens: greens in regulation per hole, in %
    double stot = 0;   // Sand %: sand saves per sand hole, in %
    double ptot = 0;   // Putting: putts per hole
    double sctot = 0;  // SCORING: strokes per 18 holes
    bool operator==(const CareerAverages&) const = default;
};

// The averages of a player with at least one hole: a divisor of 0 (no fairway hole, no sand hole)
// gives 0.
CareerAverages career_averages(const CareerTotals& totals);

// The values by which every player on file is ranked. A player without holes gets values that
// are never better than anyone's: 0 %, 100 putts per hole, 500 strokes. Putting carries an added
// 1e-12, so that another player counts as a better putter only when he is better by more than
// that: the picked player never ranks behind his own putting.
inline constexpr double kPuttingMargin = 1e-12;
CareerAverages category_values(const CareerTotals& totals);

// The five boxes under PLAYER AVERAGES: each average's text cut to 5 characters.
struct AverageTexts {
    std::string driving_accuracy;
    std::string greens;
    std::string sand;
    std::string putting;
    std::string scoring;
    bool operator==(const AverageTexts&) const = default;
};
AverageTexts average_texts(const CareerAverages& averages);

// A player's rounds read by display name (the last record of that name in players.txt) and
// totalled. `rounds_on_file` counts every record of the round file, `totals` the rounds with pars.
struct PlayerCareer {
    std::optional<std::string> player_number;
    int rounds_on_file = 0;
    CareerTotals totals;
};
PlayerCareer player_career(const DataDir& dir, std::string_view display_name, const TeeSetIndex& tee_sets);

}  // namespace hw
