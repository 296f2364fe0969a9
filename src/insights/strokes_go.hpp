#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/round_statistics.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/marked_text.hpp"
#include "insights/hole_by_hole.hpp"
#include "insights/player_history.hpp"

namespace hw {

// Where a hole's strokes above par go. Every hole gives its putts beyond two to putting, and its
// strokes before the first putt beyond regulation (par less two) to the situation of the hole.
enum class StrokePart : std::size_t { Par3, FairwayHit, FairwayMissed, Bunker, Putting, Other };
inline constexpr std::size_t kStrokePartCount = 6;

// A part as the JSON names it and as the window says it, in part order.
struct StrokePartName {
    StrokePart part;
    std::string_view key;
    std::string_view words;
};
inline constexpr std::array<StrokePartName, kStrokePartCount> kStrokeParts = {{
    {StrokePart::Par3, "par3", HW_TR("Holtwinder", "Par 3 tee shots")},
    {StrokePart::FairwayHit, "fairway_hit", HW_TR("Holtwinder", "After fairways hit")},
    {StrokePart::FairwayMissed, "fairway_missed", HW_TR("Holtwinder", "After fairways missed")},
    {StrokePart::Bunker, "bunker", HW_TR("Holtwinder", "From bunkers")},
    {StrokePart::Putting, "putting", HW_TR("Holtwinder", "Putting")},
    {StrokePart::Other, "other", HW_TR("Holtwinder", "Other holes")},
}};

constexpr const StrokePartName& stroke_part_name(StrokePart part) {
    return kStrokeParts[static_cast<std::size_t>(part)];
}

// The part that takes a hole's strokes to the green, the first that applies: a bunker on a par 3,
// 4 or 5 (whatever the fairway), a par 3's tee shot, a par 4 or 5 after the fairway was hit or
// missed, and any other par (a par 6, a hand-edited 4.5).
StrokePart green_part_of(double par, int fairway, int sand);

// One hole's strokes above par, parted: `to_the_green` = (s - t) - (p - 2), to `green_part`, and
// `putting` = t - 2. The two add up to s - p.
struct HoleStrokes {
    StrokePart green_part = StrokePart::Other;
    double to_the_green = 0;
    double putting = 0;
};
HoleStrokes hole_strokes(const PlayedHole& hole);

// A part over the holes of a group: the holes whose strokes went there (every hole for putting)
// and their sum.
struct PartTally {
    int holes = 0;
    double strokes = 0;
};

inline constexpr std::string_view kAllRoundsGroup = "all";
inline constexpr std::string_view kBestThirdGroup = "best";
inline constexpr std::string_view kWorstThirdGroup = "worst";

// Some rounds of the period, their holes pooled.
struct StrokeGroup {
    std::string name;  // "all", "best" or "worst"
    int rounds = 0;
    int holes = 0;      // hole plays H
    double to_par = 0;  // the sum of s - p
    std::array<PartTally, kStrokePartCount> parts{};

    const PartTally& part(StrokePart of) const { return parts[static_cast<std::size_t>(of)]; }
    // Sum(s - p) / H x 18; nothing without a hole.
    std::optional<double> to_par_per_18() const;
    // The part's strokes per 18 holes of the group (sum / H x 18), and per hole it took (sum / its
    // holes); nothing where they divide by 0.
    std::optional<double> per_18(StrokePart of) const;
    std::optional<double> per_hole(StrokePart of) const;
};

struct StrokesGo {
    std::string player;
    Period period;
    int rounds_without_tee_set = 0;  // over the whole history
    // "all", then "best" and "worst" when the period has 3 rounds or more.
    std::vector<StrokeGroup> groups;
    // Per part, all's per 18 less best's; nothing without a best third.
    std::array<std::optional<double>, kStrokePartCount> to_gain{};
    // The parts with something to gain, most first, ties in part order.
    std::vector<StrokePart> priorities;

    const StrokeGroup& all() const { return groups.front(); }
    const StrokeGroup* best() const { return groups.size() > 1 ? &groups[1] : nullptr; }
    const StrokeGroup* worst() const { return groups.size() > 2 ? &groups[2] : nullptr; }
    std::optional<double> gain(StrokePart of) const { return to_gain[static_cast<std::size_t>(of)]; }
};

// The rounds of a history whose tee set is on file, in file order: those the analysis takes.
std::vector<const HistoryRound*> rounds_with_tee_set(const PlayerHistory& history,
                                                     const TeeSetIndex& tee_sets);

// The player's strokes above par over the period's rounds among those with a tee set, parted;
// the best and worst thirds by to par per hole played; what each part has to gain. Seasons are
// read against `current_year`.
StrokesGo strokes_go(std::string_view display_name, const PlayerHistory& history, const TeeSetIndex& tee_sets,
                     const Period& period, int current_year);

}  // namespace hw
