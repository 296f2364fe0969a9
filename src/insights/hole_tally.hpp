#pragma once

#include <array>
#include <optional>

#include "analysis/hole_outcome.hpp"
#include "analysis/round_statistics.hpp"

namespace hw {

// The pooled counts of any number of hole plays: one hole over many rounds, a nine, a season, a
// course. Every figure over several rounds comes from these counts together, never from an average
// of per-round figures.
struct HoleTally {
    int holes = 0;  // hole plays H
    double strokes = 0;
    double putts = 0;
    double par = 0;
    int fairway_holes = 0;
    int fairways_hit = 0;
    int greens = 0;
    int up_and_downs = 0;
    int sand_holes = 0;
    int sand_saves = 0;
    int three_putts = 0;
    std::array<int, kScoreClasses> classes{};

    // A hole played `times` times alike, under the rules of hole_outcome.
    void add(const PlayedHole& hole, int times = 1) {
        const HoleOutcome outcome = hole_outcome(hole);
        const auto times_if = [times](bool yes) { return yes ? times : 0; };
        holes += times;
        strokes += hole.strokes * times;
        putts += hole.putts * times;
        par += hole.par * times;
        fairway_holes += times_if(outcome.fairway_hole);
        fairways_hit += times_if(outcome.fairway_hit);
        greens += times_if(outcome.green_in_regulation);
        up_and_downs += times_if(outcome.up_and_down);
        sand_holes += times_if(outcome.sand_hole);
        sand_saves += times_if(outcome.sand_save);
        three_putts += times_if(outcome.three_putt);
        classes[static_cast<std::size_t>(outcome.score_class)] += times;
    }
    void add(const HoleTally& other);

    int missed_greens() const { return holes - greens; }
    int count(ScoreClass score_class) const { return classes[static_cast<std::size_t>(score_class)]; }

    // The pooled figures; nothing where the count they divide by is 0.
    std::optional<double> fairways_pct() const;     // fairway hits / fairway holes x 100
    std::optional<double> gir_pct() const;          // greens in regulation / H x 100
    std::optional<double> up_and_down_pct() const;  // up and downs / missed greens x 100
    std::optional<double> sand_save_pct() const;    // sand saves / sand holes x 100
    // Strokes, strokes against par and putts per `per` holes: per 1 the average of a hole, per 9
    // of a nine, per 18 of a round.
    std::optional<double> strokes_per(int per) const;
    std::optional<double> to_par_per(int per) const;
    std::optional<double> putts_per(int per) const;
    std::optional<double> three_putts_per(int per) const;
    std::optional<double> birdies_or_better_per(int per) const;
    std::optional<double> doubles_or_worse_per(int per) const;

    bool operator==(const HoleTally&) const = default;
};

}  // namespace hw
