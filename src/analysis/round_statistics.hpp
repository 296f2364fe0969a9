#pragma once

#include <optional>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

// One hole a round covers, with the numeric values every statistic works on and the par of the
// round's tee set.
struct PlayedHole {
    int number = 1;  // 1 to 18
    int fairway = 0;
    int sand = 0;
    double putts = 0;
    double strokes = 0;
    double par = 0;
};

// The holes of a round as the nine detection gives them (all 18, the front or the back nine), in
// hole order, each with its par from this tee set. Every analysis walks a round this way and then
// applies its own counting rules.
std::vector<PlayedHole> played_holes(const RoundRecord& round, const TeeSetRecord& tee_set);

// The tee set that supplies a round's pars: of several records with the round's course and tees
// the last one in courses.txt wins. Nothing when no record matches.
const TeeSetRecord* tee_set_of(const RoundRecord& round, const TeeSetIndex& tee_sets);
const TeeSetRecord* tee_set_of(const RoundNumbers& round, const TeeSetIndex& tee_sets);

// The counts of one round under the rules of the performance report, the line graphs, the player
// ratings and the world stats file:
// - a fairway hole is every hole whose par is not 3;
// - a green in regulation needs strokes - putts to equal par - 2 exactly (a green reached sooner
//   does not count);
// - a sand save is a sand hole finished at par or better.
struct RoundStatistics {
    int holes = 0;  // 18, or 9 for a nine-hole round
    int fairway_holes = 0;
    int fairways_hit = 0;
    int greens = 0;
    int sand_holes = 0;
    int sand_saves = 0;
    double putts = 0;
    double strokes = 0;
    double par = 0;

    // The report's figures for the round. A percentage whose divisor is 0 (no fairway hole, no
    // sand hole) is 0.
    double fairways_percent() const;
    double greens_percent() const;
    double sand_percent() const;
    // Putts and strokes scaled to 18 holes: a nine of 44 strokes scores 88.
    double putts18() const;
    double score() const;

    bool operator==(const RoundStatistics&) const = default;
};

RoundStatistics round_statistics(const RoundRecord& round, const TeeSetRecord& tee_set);
RoundStatistics round_statistics(const RoundNumbers& round, const TeeSetRecord& tee_set);

// Nothing when no tee set matches the round's course and tees: such a round has no pars, so it
// takes no part in any statistic (it is never computed with another round's pars).
std::optional<RoundStatistics> round_statistics(const RoundRecord& round, const TeeSetIndex& tee_sets);
std::optional<RoundStatistics> round_statistics(const RoundNumbers& round, const TeeSetIndex& tee_sets);

}  // namespace hw
