#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/data_dir.hpp"
#include "insights/hole_tally.hpp"
#include "insights/player_history.hpp"

namespace hw {

// How a player's rounds are put side by side: one group per season, or one per course.
enum class GroupBy { Season, Course };

// "season" or "course", as the command line and the JSON name them.
std::string_view group_by_text(GroupBy by);

inline constexpr std::string_view kUndatedGroup = "undated";
inline constexpr std::string_view kAllGroup = "all";

// One group of rounds: a season ("1997"), the rounds without one ("undated"), a course (all its
// tee sets, each round with its own pars) or every round ("all").
struct RoundGroup {
    std::string name;
    std::optional<int> season;  // the year of a season's group
    int rounds = 0;
    int rounds_18 = 0;
    int rounds_9 = 0;
    HoleTally tally;  // every hole the group's rounds played
    // The fewest strokes of an 18-hole round, and the date text of the first round with them.
    std::optional<double> best_18;
    std::string best_18_date;

    int holes() const { return tally.holes; }
};

// The groups side by side: by season the seasons oldest first, then "undated" when a round has no
// season, then "all"; by course the courses with most rounds first (ties by name, byte by byte),
// then "all". Rounds whose tee set is no longer on file take no part in any group.
struct SeasonsAndCourses {
    std::string player;
    GroupBy by = GroupBy::Season;
    std::vector<RoundGroup> groups;
    int rounds_without_tee_set = 0;
};

SeasonsAndCourses seasons_and_courses(std::string_view display_name, const PlayerHistory& history,
                                      const TeeSetIndex& tee_sets, GroupBy by, int current_year);

// The analysis of a player named by display name, or the analyses' "No rounds for NAME found" for
// a player not on file or without a round.
struct SeasonsAndCoursesResult {
    std::optional<SeasonsAndCourses> figures;
    std::string message;
};
SeasonsAndCoursesResult seasons_and_courses(const DataDir& dir, std::string_view display_name, GroupBy by,
                                            int current_year);

// Which way a figure is better: fewer strokes, putts, three-putts and doubles; more fairways,
// greens, up and downs, sand saves and birdies. Counts of rounds and holes have no better side.
enum class Better { Neither, Lower, Higher };

// How a figure is shown: counts whole, percentages with 1 decimal, per-hole and per-18 averages
// with 2, an average to par with 2 and its sign.
enum class FigureForm { Count, Percent, Average, ToPar };

// One figure of a group, by the name the JSON gives it and the caption the window gives it.
struct GroupFigure {
    std::string_view key;
    std::string_view caption;
    FigureForm form;
    Better better;
    std::optional<double> (*of)(const RoundGroup& group);
};

// Every numeric figure of a group, in the order the JSON and the table give them; the best
// round's date follows `best_18`.
extern const std::array<GroupFigure, 16> kGroupFigures;
// The figure of this key ("strokes_per_18"); the key must be one of them.
const GroupFigure& group_figure(std::string_view key);

// A figure as shown: "31.20", "52.5", "+5.20", "81", "-" when it divides by nothing.
std::string figure_text(const GroupFigure& figure, const std::optional<double>& value);

// A season's figure against the season before it.
enum class Mark { None, Better, Worse, Same };
// "better", "worse", "the same"; empty for None.
std::string_view mark_text(Mark mark);
// A mark against a season in words: "better than 1998", "the same as 1998"; empty for None.
std::string mark_against_text(Mark mark, std::string_view season_before,
                              const TextWording& wording = as_written);

// The group a season's marks are read against: the season just before it among the groups, or
// nothing for the first season and for "undated", "all" and the courses.
const RoundGroup* season_before(const SeasonsAndCourses& figures, std::size_t group);

// The mark of one figure of a season against the season before: by the figure's better side,
// "the same" when the two show the same text. None when the figure has no better side or either
// season has no such figure.
Mark season_mark(const GroupFigure& figure, const RoundGroup& season, const RoundGroup& before);

}  // namespace hw
