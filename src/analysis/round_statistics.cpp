/*
 * Reduces a round to counts and sums under one set of rules, for stored records and for
 * RoundNumbers alike. The public overloads forward to templates that share a single walk over the
 * covered holes, so both kinds of round are counted identically. Overloads given the tee set index
 * look up the pars first and return nothing when there is no match. Percentages and 18-hole
 * figures are computed on demand from the stored counts.
 */
#include "analysis/round_statistics.hpp"

namespace hw {

namespace {

// The one walk over the holes a round covers, for a stored record and for the numbers of one just
// read.
template <class Round, class Visit>
void for_each_played_hole(const Round& round, const TeeSetRecord& tee_set, Visit visit) {
    // Both bounds are inclusive: a back nine walks holes 10 to 18.
    const HolesPlayed played = holes_played(round);
    for (int h = played.first_hole; h <= played.last_hole; ++h) {
        const auto& entry = round.hole(h);
        visit(PlayedHole{h, entry.fairway, entry.sand, entry.putts_value(), entry.strokes_value(),
                         tee_set.par_of(h)});
    }
}

template <class Round>
RoundStatistics statistics_of(const Round& round, const TeeSetRecord& tee_set) {
    int holes = 0;
    int fairway_holes = 0;
    int fairways_hit = 0;
    int greens = 0;
    int sand_holes = 0;
    int sand_saves = 0;
    double putts = 0;
    double strokes = 0;
    double par = 0;
    for_each_played_hole(round, tee_set, [&](const PlayedHole& hole) {
        ++holes;
        // Used as a factor of 0 or 1, so a fairway flag set on a par 3 adds nothing. The flag
        // itself is added, so fairways_hit is a count only while flags are 0 or 1.
        const int fairway_hole = hole.par != 3 ? 1 : 0;
        fairway_holes += fairway_hole;
        fairways_hit += fairway_hole * hole.fairway;
        // On a par 4, 4 strokes with 2 putts leave 2 and count; 3 strokes with 2 putts leave 1 and
        // do not.
        greens += hole.strokes - hole.putts == hole.par - 2 ? 1 : 0;
        const int sand_hole = hole.sand == 1 ? 1 : 0;
        const int at_par_or_better = hole.strokes <= hole.par ? 1 : 0;
        sand_holes += sand_hole;
        sand_saves += sand_hole * at_par_or_better;
        putts += hole.putts;
        strokes += hole.strokes;
        par += hole.par;
    });
    // The values fill RoundStatistics by position, so they must follow its field order; swapping
    // two of the same type would still compile.
    return {holes, fairway_holes, fairways_hit, greens, sand_holes, sand_saves, putts, strokes, par};
}

template <class Round>
std::optional<RoundStatistics> statistics_with_pars_of(const Round& round, const TeeSetIndex& tee_sets) {
    const TeeSetRecord* tee_set = tee_set_of(round, tee_sets);
    if (tee_set == nullptr) {
        return std::nullopt;
    }
    return statistics_of(round, *tee_set);
}

}  // namespace

std::vector<PlayedHole> played_holes(const RoundRecord& round, const TeeSetRecord& tee_set) {
    std::vector<PlayedHole> holes;
    holes.reserve(kHoles);
    for_each_played_hole(round, tee_set, [&holes](const PlayedHole& hole) { holes.push_back(hole); });
    return holes;
}

const TeeSetRecord* tee_set_of(const RoundRecord& round, const TeeSetIndex& tee_sets) {
    // Match::Last is also what load_round uses, so the card and the statistics work with the same
    // pars.
    return tee_sets.find(round.course, round.tees, Match::Last);
}

const TeeSetRecord* tee_set_of(const RoundNumbers& round, const TeeSetIndex& tee_sets) {
    return tee_sets.find(round.course, round.tees, Match::Last);
}

double RoundStatistics::fairways_percent() const {
    // The cast avoids integer division, which would turn 7 of 14 into 0 instead of 50. The zero
    // test keeps a round without fairway holes from dividing by 0.
    return fairway_holes == 0 ? 0.0 : static_cast<double>(fairways_hit) / fairway_holes * 100;
}

double RoundStatistics::greens_percent() const {
    return holes == 0 ? 0.0 : static_cast<double>(greens) / holes * 100;
}

double RoundStatistics::sand_percent() const {
    return sand_holes == 0 ? 0.0 : static_cast<double>(sand_saves) / sand_holes * 100;
}

double RoundStatistics::putts18() const {
    // Scales by the holes covered: 16 putts over nine holes give 32, while a full round keeps its
    // own sum.
    return holes == 0 ? 0.0 : putts * 18 / holes;
}

double RoundStatistics::score() const {
    return holes == 0 ? 0.0 : strokes * 18 / holes;
}

RoundStatistics round_statistics(const RoundRecord& round, const TeeSetRecord& tee_set) {
    return statistics_of(round, tee_set);
}

RoundStatistics round_statistics(const RoundNumbers& round, const TeeSetRecord& tee_set) {
    return statistics_of(round, tee_set);
}

std::optional<RoundStatistics> round_statistics(const RoundRecord& round, const TeeSetIndex& tee_sets) {
    return statistics_with_pars_of(round, tee_sets);
}

std::optional<RoundStatistics> round_statistics(const RoundNumbers& round, const TeeSetIndex& tee_sets) {
    return statistics_with_pars_of(round, tee_sets);
}

}  // namespace hw
