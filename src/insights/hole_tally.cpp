/*
 * Pools counts and works averages and percentages out of them. Nothing is divided until a figure
 * is asked for, so each play weighs the same: 1 of 2 fairways pooled with 9 of 10 is 10 of 12,
 * 83.3 percent, not the 70 of averaging 50 and 90.
 */
#include "insights/hole_tally.hpp"

namespace hw {

namespace {

std::optional<double> percent(int count, int of) {
    if (of == 0) {
        return std::nullopt;
    }
    // The cast keeps the fraction: 3 of 8 gives 37.5, where whole-number division would give 0.
    return static_cast<double>(count) / of * 100;
}

std::optional<double> per_holes(double sum, int holes, int per) {
    if (holes == 0) {
        return std::nullopt;
    }
    return sum / holes * per;
}

}  // namespace

void HoleTally::add(const HoleTally& other) {
    // Every field of the struct is summed here, so a new count needs its line too.
    holes += other.holes;
    strokes += other.strokes;
    putts += other.putts;
    par += other.par;
    fairway_holes += other.fairway_holes;
    fairways_hit += other.fairways_hit;
    greens += other.greens;
    up_and_downs += other.up_and_downs;
    sand_holes += other.sand_holes;
    sand_saves += other.sand_saves;
    three_putts += other.three_putts;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        classes[i] += other.classes[i];
    }
}

std::optional<double> HoleTally::fairways_pct() const {
    return percent(fairways_hit, fairway_holes);
}

std::optional<double> HoleTally::gir_pct() const {
    return percent(greens, holes);
}

std::optional<double> HoleTally::up_and_down_pct() const {
    // Only missed greens count: 18 holes with 10 greens leave 8, so 4 up and downs give 50.
    return percent(up_and_downs, missed_greens());
}

std::optional<double> HoleTally::sand_save_pct() const {
    return percent(sand_saves, sand_holes);
}

std::optional<double> HoleTally::strokes_per(int per) const {
    return per_holes(strokes, holes, per);
}

std::optional<double> HoleTally::to_par_per(int per) const {
    return per_holes(strokes - par, holes, per);
}

std::optional<double> HoleTally::putts_per(int per) const {
    return per_holes(putts, holes, per);
}

std::optional<double> HoleTally::three_putts_per(int per) const {
    return per_holes(three_putts, holes, per);
}

std::optional<double> HoleTally::birdies_or_better_per(int per) const {
    // A play is counted in one class, so adding the two counts no play twice.
    return per_holes(count(ScoreClass::EagleOrBetter) + count(ScoreClass::Birdie), holes, per);
}

std::optional<double> HoleTally::doubles_or_worse_per(int per) const {
    return per_holes(count(ScoreClass::DoubleOrWorse), holes, per);
}

}  // namespace hw
