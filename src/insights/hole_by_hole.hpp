#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/distance_units.hpp"
#include "datafiles/marked_text.hpp"
#include "insights/hole_tally.hpp"
#include "insights/player_history.hpp"

namespace hw {

// The rounds a hole-by-hole view takes from those at its tee set: all of them, the last 5, 10 or
// 20, or those of one season.
struct Period {
    enum class Kind { All, Last, Season };
    Kind kind = Kind::All;
    int value = 0;  // the number of rounds of Last, the year of Season

    static Period all() { return {}; }
    static Period last(int rounds) { return {Kind::Last, rounds}; }
    static Period season(int year) { return {Kind::Season, year}; }
    // "all", "last 10", "2026".
    std::string text() const;
    bool operator==(const Period&) const = default;
};

// The periods a golfer picks from, after the seasons: the last 5, 10 and 20 rounds.
inline constexpr std::array<int, 3> kLastRoundCounts = {5, 10, 20};

// One hole over the rounds of the period that played it.
struct HoleFigures {
    int hole = 1;
    double par = 0;
    double yards = 0;
    HoleTally tally;
    std::optional<double> best;  // the fewest strokes
    std::optional<int> rank;     // 1 for the hardest; nothing for a hole never played

    int played() const { return tally.holes; }
    std::optional<double> average_strokes() const { return tally.strokes_per(1); }
    // The average strokes less the par.
    std::optional<double> average_to_par() const;
    std::optional<double> average_putts() const { return tally.putts_per(1); }
};

// OUT (holes 1 to 9), IN (10 to 18) or TOTAL (1 to 18): the pooled plays of its holes, a nine's
// averages per nine holes and the total's per 18.
struct NineFigures {
    std::string_view name;
    int per = 9;
    double par = 0;  // sums over its holes, from the tee set
    double yards = 0;
    HoleTally tally;

    std::optional<double> average_strokes() const { return tally.strokes_per(per); }
    std::optional<double> average_to_par() const { return tally.to_par_per(per); }
    std::optional<double> average_putts() const { return tally.putts_per(per); }
};

struct HoleByHole {
    std::string player;
    std::string course;
    std::string tees;
    Period period;
    int rounds = 0;  // rounds taken
    std::array<HoleFigures, kHoles> holes;
    NineFigures out;
    NineFigures in;
    NineFigures total;
    std::vector<int> hardest;  // the holes ranked 1, 2 and 3, as many as were played
    // The unit the table and the picture show the lengths in; the figures above keep yards.
    DistanceUnit distances = DistanceUnit::Yards;
};

// The rounds of a history at this tee set (course and tees equal to the tee set's), in file order.
std::vector<const HistoryRound*> rounds_at(const PlayerHistory& history, std::string_view course,
                                           std::string_view tees);

// What the window offers to choose from.
// A tee set the player has rounds at, with their count. Tee sets no longer in courses.txt have no
// pars and are not offered.
struct TeeSetChoice {
    std::string course;
    std::string tees;
    int rounds = 0;
    bool operator==(const TeeSetChoice&) const = default;
};
// Most rounds first, then by course and tees in byte order: a golfer's home tees come first.
std::vector<TeeSetChoice> tee_set_choices(const PlayerHistory& history, const TeeSetIndex& tee_sets);
// "Oak Valley, White tees (12 rounds)".
std::string tee_set_choice_text(const TeeSetChoice& choice, const TextWording& wording = as_written);

// All rounds, the last 5, 10 and 20, then each season with rounds among `rounds`, the newest first.
std::vector<Period> period_choices(const std::vector<const HistoryRound*>& rounds, int current_year);
// "All rounds", "Last 10", "1997".
std::string period_choice_text(const Period& period, const TextWording& wording = as_written);

// "1 round", "12 rounds".
std::string rounds_text(int rounds, const TextWording& wording = as_written);
// A title followed, when rounds were left out, by "; 1 round left out, its tee set no longer on
// file" ("; 3 rounds left out, their tee sets no longer on file").
std::string with_rounds_left_out(const std::string& title, int left_out,
                                 const TextWording& wording = as_written);

// The player's figures over the rounds of the period among `rounds` (those at the tee set, in file
// order), with the tee set's pars and yards. Seasons are read against `current_year`.
HoleByHole hole_by_hole(std::string_view display_name, const std::vector<const HistoryRound*>& rounds,
                        const TeeSetRecord& tee_set, const Period& period, int current_year);

// Sets OUT, IN and TOTAL from the holes.
void total_nines(HoleByHole& figures);

// Ranks the played holes by their average to par, highest first, compared as exact fractions
// sum(strokes - par) / plays; ties go to the lower hole. Sets `rank` and `hardest`.
void rank_holes(HoleByHole& figures);

// The analysis of a player named by display name at a tee set named by course and tees, or the
// message that says why there is none: the analyses' "No rounds for NAME found" for a player not
// on file, the round entry's words for a tee set not on file (the last record of courses.txt with
// that course and tees is the tee set), "No rounds for NAME at C from the T tees" without a round
// there, and the same followed by " in 1997" for a season without one.
struct HoleByHoleResult {
    std::optional<HoleByHole> figures;
    std::string message;
};
HoleByHoleResult hole_by_hole(const DataDir& dir, std::string_view display_name, std::string_view course,
                              std::string_view tees, const Period& period, int current_year);

std::string no_rounds_at_message(std::string_view display_name, std::string_view course,
                                 std::string_view tees);

}  // namespace hw
