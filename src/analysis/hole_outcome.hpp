#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "analysis/round_statistics.hpp"

namespace hw {

// A hole's score against its par, in the five classes golfers count.
enum class ScoreClass : std::size_t { EagleOrBetter, Birdie, Par, Bogey, DoubleOrWorse };
inline constexpr std::size_t kScoreClasses = 5;
// The names of the classes as the figures carry them, in class order.
inline constexpr std::array<std::string_view, kScoreClasses> kScoreClassKeys = {
    "eagle_or_better", "birdie", "par", "bogey", "double_or_worse"};

// What one played hole was, by the rules the hole-by-hole figures and the round analysis's detail
// views share, with p the par, s the strokes and t the putts:
// - a green in regulation when s - t <= p - 2 (a green reached sooner counts too);
// - a fairway hole when p is 4 or 5, a fairway hit when such a hole has its fairway mark (a mark
//   on a par 3 hits nothing);
// - a sand hole when p is 3, 4 or 5 and the ball was in a bunker, a sand save when such a hole
//   ends at par or better;
// - an up and down when the green was missed and t <= 1 (a chip-in counts);
// - a three-putt when t >= 3.
struct HoleOutcome {
    double to_par = 0;
    bool green_in_regulation = false;
    bool fairway_hole = false;
    bool fairway_hit = false;
    bool sand_hole = false;
    bool sand_save = false;
    bool up_and_down = false;
    bool three_putt = false;
    ScoreClass score_class = ScoreClass::Par;
};

// -2 or less an eagle or better, -1 a birdie, 0 a par, 1 a bogey, 2 or more a double bogey or
// worse; a to-par between two classes (a hand-edited half stroke) falls in the better one: the
// class is the number of thresholds reached.
constexpr ScoreClass score_class_of(double to_par) {
    const int reached = static_cast<int>(to_par >= -1) + static_cast<int>(to_par >= 0) +
                        static_cast<int>(to_par >= 1) + static_cast<int>(to_par >= 2);
    return static_cast<ScoreClass>(reached);
}

constexpr HoleOutcome hole_outcome(const PlayedHole& hole) {
    HoleOutcome outcome;
    const double p = hole.par;
    outcome.to_par = hole.strokes - p;
    outcome.green_in_regulation = hole.strokes - hole.putts <= p - 2;
    outcome.fairway_hole = p == 4 || p == 5;
    outcome.fairway_hit = outcome.fairway_hole && hole.fairway == 1;
    outcome.sand_hole = (p == 3 || p == 4 || p == 5) && hole.sand == 1;
    outcome.sand_save = outcome.sand_hole && hole.strokes <= p;
    outcome.up_and_down = !outcome.green_in_regulation && hole.putts <= 1;
    outcome.three_putt = hole.putts >= 3;
    outcome.score_class = score_class_of(outcome.to_par);
    return outcome;
}

}  // namespace hw
