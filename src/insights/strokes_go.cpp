#include "insights/strokes_go.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "analysis/hole_outcome.hpp"
#include "datafiles/season.hpp"

namespace hw {

StrokePart green_part_of(double par, int fairway, int sand) {
    // The bunkers and fairways of a hole are those every history figure counts.
    const HoleOutcome outcome = hole_outcome(PlayedHole{1, fairway, sand, 0, 0, par});
    if (outcome.sand_hole) {
        return StrokePart::Bunker;
    }
    if (par == 3) {
        return StrokePart::Par3;
    }
    if (outcome.fairway_hole) {
        return outcome.fairway_hit ? StrokePart::FairwayHit : StrokePart::FairwayMissed;
    }
    return StrokePart::Other;
}

HoleStrokes hole_strokes(const PlayedHole& hole) {
    // A green in regulation leaves two putts for par: the strokes before the first putt beyond
    // par - 2 went to reaching the green, the putts beyond two to putting. A chip-in has no putt and
    // gives putting -2.
    return {green_part_of(hole.par, hole.fairway, hole.sand), (hole.strokes - hole.putts) - (hole.par - 2),
            hole.putts - 2};
}

namespace {

std::optional<double> per(double sum, int holes, int times) {
    if (holes == 0) {
        return std::nullopt;
    }
    return sum / holes * times;
}

}  // namespace

std::optional<double> StrokeGroup::to_par_per_18() const {
    return per(to_par, holes, 18);
}

std::optional<double> StrokeGroup::per_18(StrokePart of) const {
    return per(part(of).strokes, holes, 18);
}

std::optional<double> StrokeGroup::per_hole(StrokePart of) const {
    return per(part(of).strokes, part(of).holes, 1);
}

namespace {

// A round with its tee set.
struct RoundAtTeeSet {
    const HistoryRound* round = nullptr;
    const TeeSetRecord* tee_set = nullptr;
};

std::vector<RoundAtTeeSet> rounds_at_tee_sets(const PlayerHistory& history, const TeeSetIndex& tee_sets,
                                              int& without_tee_set) {
    std::vector<RoundAtTeeSet> rounds;
    rounds.reserve(history.rounds().size());
    for (const HistoryRound& round : history.rounds()) {
        const TeeSetRecord* tee_set = tee_sets.find(round.numbers.course, round.numbers.tees, Match::Last);
        if (tee_set == nullptr) {
            ++without_tee_set;
        } else {
            rounds.push_back({&round, tee_set});
        }
    }
    return rounds;
}

std::vector<RoundAtTeeSet> rounds_of_period(std::vector<RoundAtTeeSet> rounds, const Period& period,
                                            int current_year) {
    switch (period.kind) {
        case Period::Kind::All:
            break;
        case Period::Kind::Last: {
            const auto keep = std::min(rounds.size(), static_cast<std::size_t>(std::max(period.value, 0)));
            rounds.erase(rounds.begin(), rounds.end() - static_cast<std::ptrdiff_t>(keep));
            break;
        }
        case Period::Kind::Season:
            std::erase_if(rounds, [&](const RoundAtTeeSet& taken) {
                return season_of(taken.round->numbers.date, current_year) != period.value;
            });
            break;
    }
    return rounds;
}

// One round's holes, parted: a group of its own, pooled into the groups it belongs to.
StrokeGroup round_strokes(const RoundAtTeeSet& taken) {
    StrokeGroup round;
    round.rounds = 1;
    const RoundNumbers& numbers = taken.round->numbers;
    const HolesPlayed played = holes_played(numbers);
    for (int h = played.first_hole; h <= played.last_hole; ++h) {
        const HoleNumbers& hole = numbers.hole(h);
        const PlayedHole play{h, hole.fairway, hole.sand, hole.putts, hole.strokes, taken.tee_set->par_of(h)};
        const HoleStrokes parted = hole_strokes(play);
        ++round.holes;
        round.to_par += play.strokes - play.par;
        PartTally& green = round.parts[static_cast<std::size_t>(parted.green_part)];
        ++green.holes;
        green.strokes += parted.to_the_green;
        PartTally& putting = round.parts[static_cast<std::size_t>(StrokePart::Putting)];
        ++putting.holes;
        putting.strokes += parted.putting;
    }
    return round;
}

void pool(StrokeGroup& group, const StrokeGroup& round) {
    group.rounds += round.rounds;
    group.holes += round.holes;
    group.to_par += round.to_par;
    for (std::size_t p = 0; p < kStrokePartCount; ++p) {
        group.parts[p].holes += round.parts[p].holes;
        group.parts[p].strokes += round.parts[p].strokes;
    }
}

// True when round a has the lower to par per hole played: to_a / holes_a < to_b / holes_b, compared
// as to_a * holes_b < to_b * holes_a. The sums are whole strokes (or halves of a hand-edited par),
// so the products are exact and no rounding orders two rounds.
bool lower_to_par(const StrokeGroup& a, const StrokeGroup& b) {
    return static_cast<long double>(a.to_par) * b.holes < static_cast<long double>(b.to_par) * a.holes;
}

StrokeGroup group_of(std::string_view name, std::span<const StrokeGroup* const> rounds) {
    StrokeGroup group;
    group.name = name;
    for (const StrokeGroup* round : rounds) {
        pool(group, *round);
    }
    return group;
}

// What each part has to gain, all's per 18 less best's: sum_all / H_all x 18 - sum_best / H_best x
// 18. Over the common denominator H_all x H_best the parts' gains compare by their numerators
// sum_all x H_best - sum_best x H_all, exactly: which part is above 0, and which gains more, is
// never decided by a rounding.
void weigh_gains(StrokesGo& figures) {
    const StrokeGroup* best = figures.best();
    if (best == nullptr) {
        return;
    }
    const StrokeGroup& all = figures.all();
    std::array<long double, kStrokePartCount> numerators{};
    for (const StrokePartName& name : kStrokeParts) {
        const auto p = static_cast<std::size_t>(name.part);
        const auto all_per_18 = all.per_18(name.part);
        const auto best_per_18 = best->per_18(name.part);
        if (all_per_18 && best_per_18) {
            figures.to_gain[p] = *all_per_18 - *best_per_18;
            numerators[p] = static_cast<long double>(all.parts[p].strokes) * best->holes -
                            static_cast<long double>(best->parts[p].strokes) * all.holes;
            if (numerators[p] > 0) {
                figures.priorities.push_back(name.part);
            }
        }
    }
    std::stable_sort(figures.priorities.begin(), figures.priorities.end(), [&](StrokePart a, StrokePart b) {
        return numerators[static_cast<std::size_t>(a)] > numerators[static_cast<std::size_t>(b)];
    });
}

}  // namespace

std::vector<const HistoryRound*> rounds_with_tee_set(const PlayerHistory& history,
                                                     const TeeSetIndex& tee_sets) {
    int without_tee_set = 0;
    std::vector<const HistoryRound*> rounds;
    for (const RoundAtTeeSet& taken : rounds_at_tee_sets(history, tee_sets, without_tee_set)) {
        rounds.push_back(taken.round);
    }
    return rounds;
}

StrokesGo strokes_go(std::string_view display_name, const PlayerHistory& history, const TeeSetIndex& tee_sets,
                     const Period& period, int current_year) {
    StrokesGo figures;
    figures.player = display_name;
    figures.period = period;
    const std::vector<RoundAtTeeSet> taken = rounds_of_period(
        rounds_at_tee_sets(history, tee_sets, figures.rounds_without_tee_set), period, current_year);

    std::vector<StrokeGroup> rounds;
    rounds.reserve(taken.size());
    for (const RoundAtTeeSet& round : taken) {
        rounds.push_back(round_strokes(round));
    }
    std::vector<const StrokeGroup*> in_order;
    for (const StrokeGroup& round : rounds) {
        in_order.push_back(&round);
    }
    figures.groups.push_back(group_of(kAllRoundsGroup, in_order));

    // Lower to par per hole first; of rounds alike the earlier in the file stays first.
    std::stable_sort(in_order.begin(), in_order.end(),
                     [](const StrokeGroup* a, const StrokeGroup* b) { return lower_to_par(*a, *b); });
    const std::size_t third = in_order.size() / 3;
    if (third > 0) {
        const std::span<const StrokeGroup* const> ordered(in_order);
        figures.groups.push_back(group_of(kBestThirdGroup, ordered.first(third)));
        figures.groups.push_back(group_of(kWorstThirdGroup, ordered.last(third)));
    }
    weigh_gains(figures);
    return figures;
}

}  // namespace hw
