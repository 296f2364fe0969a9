/*
 * Pools a player's rounds into groups by season or by course, and turns each group's totals into
 * shown figures and marks. Each round is matched to its tee set, added to its group, and the
 * groups are then summed into "all", sorted and closed with that sum. kGroupFigures describes how
 * to read, show and judge each figure; figure_text() and season_mark() work from those
 * descriptions. Marks compare the rounded text and not the raw value, so they agree with what is
 * on show.
 */
#include "insights/seasons_and_courses.hpp"

#include <algorithm>

#include "analysis/round_statistics.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/season.hpp"
#include "datafiles/value_text.hpp"
#include "insights/hole_table.hpp"

namespace hw {

std::string_view group_by_text(GroupBy by) {
    return by == GroupBy::Course ? "course" : "season";
}

// The count lambdas spell out their return type because they return an int, and a lambda converts
// to the function pointer in GroupFigure only when the return types match. The size is also
// declared in the header, so a new figure changes both places; with fewer entries than the size,
// the last would be zeroed and its function pointer null.
const std::array<GroupFigure, 16> kGroupFigures = {{
    {"rounds", HW_TR("Holtwinder", "Rounds"), FigureForm::Count, Better::Neither,
     [](const RoundGroup& g) -> std::optional<double> { return g.rounds; }},
    {"rounds_18", HW_TR("Holtwinder", "18-hole rounds"), FigureForm::Count, Better::Neither,
     [](const RoundGroup& g) -> std::optional<double> { return g.rounds_18; }},
    {"rounds_9", HW_TR("Holtwinder", "9-hole rounds"), FigureForm::Count, Better::Neither,
     [](const RoundGroup& g) -> std::optional<double> { return g.rounds_9; }},
    {"holes", HW_TR("Holtwinder", "Holes"), FigureForm::Count, Better::Neither,
     [](const RoundGroup& g) -> std::optional<double> { return g.holes(); }},
    {"fairways_pct", HW_TR("Holtwinder", "Fairways %"), FigureForm::Percent, Better::Higher,
     [](const RoundGroup& g) { return g.tally.fairways_pct(); }},
    {"gir_pct", HW_TR("Holtwinder", "GIR %"), FigureForm::Percent, Better::Higher,
     [](const RoundGroup& g) { return g.tally.gir_pct(); }},
    {"up_and_down_pct", HW_TR("Holtwinder", "Up & down %"), FigureForm::Percent, Better::Higher,
     [](const RoundGroup& g) { return g.tally.up_and_down_pct(); }},
    {"sand_save_pct", HW_TR("Holtwinder", "Sand save %"), FigureForm::Percent, Better::Higher,
     [](const RoundGroup& g) { return g.tally.sand_save_pct(); }},
    {"putts_per_hole", HW_TR("Holtwinder", "Putts per hole"), FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.putts_per(1); }},
    {"putts_per_18", HW_TR("Holtwinder", "Putts per 18"), FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.putts_per(18); }},
    {"strokes_per_18", HW_TR("Holtwinder", "Strokes per 18"), FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.strokes_per(18); }},
    {"to_par_per_18", HW_TR("Holtwinder", "To par per 18"), FigureForm::ToPar, Better::Lower,
     [](const RoundGroup& g) { return g.tally.to_par_per(18); }},
    {"three_putts_per_18", HW_TR("Holtwinder", "3-putts per 18"), FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.three_putts_per(18); }},
    {"birdies_or_better_per_18", HW_TR("Holtwinder", "Birdies or better per 18"), FigureForm::Average,
     Better::Higher, [](const RoundGroup& g) { return g.tally.birdies_or_better_per(18); }},
    {"doubles_or_worse_per_18", HW_TR("Holtwinder", "Doubles or worse per 18"), FigureForm::Average,
     Better::Lower, [](const RoundGroup& g) { return g.tally.doubles_or_worse_per(18); }},
    {"best_18", HW_TR("Holtwinder", "Best 18"), FigureForm::Count, Better::Lower,
     [](const RoundGroup& g) { return g.best_18; }},
}};

const GroupFigure& group_figure(std::string_view key) {
    const auto found = std::find_if(kGroupFigures.begin(), kGroupFigures.end(),
                                    [&](const GroupFigure& figure) { return figure.key == key; });
    // An unknown key does not fail: it gives the first entry, the count of rounds.
    return found != kGroupFigures.end() ? *found : kGroupFigures.front();
}

namespace {

// Of equal best rounds the first in file order keeps its date.
void keep_best(RoundGroup& group, double strokes, std::string_view date) {
    // The strict comparison is what keeps the earlier round: after an 81, a second 81 changes
    // nothing, and an 80 replaces both the strokes and the date.
    if (!group.best_18 || strokes < *group.best_18) {
        group.best_18 = strokes;
        group.best_18_date = date;
    }
}

// Counts a round in its group and pools its holes there, each with the par of the round's own tee
// set. Its strokes when it is an 18-hole round.
std::optional<double> add_round(RoundGroup& group, const RoundNumbers& round, const TeeSetRecord& tee_set) {
    const HolesPlayed played = holes_played(round);
    double strokes = 0;
    // The last hole is included. The round's strokes are added up here alongside the tally,
    // because the tally mixes all rounds of the group and could not give a single round's score.
    for (int h = played.first_hole; h <= played.last_hole; ++h) {
        const HoleNumbers& hole = round.hole(h);
        group.tally.add(PlayedHole{h, hole.fairway, hole.sand, hole.putts, hole.strokes, tee_set.par_of(h)});
        strokes += hole.strokes;
    }
    ++group.rounds;
    // Any round that does not cover all kHoles holes counts as a 9-hole round and can never be a
    // best 18.
    if (played.count != kHoles) {
        ++group.rounds_9;
        return std::nullopt;
    }
    ++group.rounds_18;
    keep_best(group, strokes, round.date);
    return strokes;
}

// Where the group of this name stands, made at the end when there is none yet.
std::size_t group_named(std::vector<RoundGroup>& groups, std::string_view name) {
    // An index is returned rather than a reference because a later emplace_back() may move the
    // groups.
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const RoundGroup& group) { return group.name == name; });
    if (found != groups.end()) {
        return static_cast<std::size_t>(found - groups.begin());
    }
    groups.emplace_back().name = name;
    return groups.size() - 1;
}

std::size_t season_group(std::vector<RoundGroup>& groups, std::optional<int> season) {
    if (!season) {
        return group_named(groups, kUndatedGroup);
    }
    // Seasons are looked up by year, not by name. Setting the year on a new group is also what
    // lets order_groups() and season_before() tell seasons from the other groups.
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const RoundGroup& group) { return group.season == season; });
    if (found != groups.end()) {
        return static_cast<std::size_t>(found - groups.begin());
    }
    RoundGroup& group = groups.emplace_back();
    group.name = std::to_string(*season);
    group.season = season;
    return groups.size() - 1;
}

// Seasons oldest first with "undated" after them; courses with most rounds first, ties by name.
void order_groups(std::vector<RoundGroup>& groups, GroupBy by) {
    if (by == GroupBy::Season) {
        std::sort(groups.begin(), groups.end(), [](const RoundGroup& a, const RoundGroup& b) {
            if (a.season && b.season) {
                return *a.season < *b.season;
            }
            // A season sorts before a group without one. Two groups without a season compare as
            // equal, which keeps this a valid ordering for std::sort.
            return a.season.has_value() && !b.season.has_value();
        });
        return;
    }
    std::sort(groups.begin(), groups.end(), [](const RoundGroup& a, const RoundGroup& b) {
        if (a.rounds != b.rounds) {
            return a.rounds > b.rounds;
        }
        return a.name < b.name;
    });
}

double shown_value(const GroupFigure& figure, double value) {
    // Goes through the shown text and back, so 31.204 and 31.196, both shown as "31.20" in an
    // average, become the same number.
    return numeric_value(figure_text(figure, value));
}

SeasonsAndCourses no_groups(std::string_view display_name, GroupBy by) {
    SeasonsAndCourses figures;
    figures.player = display_name;
    figures.by = by;
    return figures;
}

}  // namespace

SeasonsAndCourses seasons_and_courses(std::string_view display_name, const PlayerHistory& history,
                                      const TeeSetIndex& tee_sets, GroupBy by, int current_year) {
    SeasonsAndCourses figures = no_groups(display_name, by);
    RoundGroup all;
    all.name = kAllGroup;
    for (const HistoryRound& history_round : history.rounds()) {
        const RoundNumbers& round = history_round.numbers;
        const TeeSetRecord* tee_set = tee_sets.find(round.course, round.tees, Match::Last);
        // The round is dropped before its group is looked up, so a course or season whose rounds
        // all lack a tee set gets no group at all.
        if (tee_set == nullptr) {
            ++figures.rounds_without_tee_set;
            continue;
        }
        const std::size_t group = by == GroupBy::Season
                                      ? season_group(figures.groups, season_of(round.date, current_year))
                                      : group_named(figures.groups, round.course);
        if (const auto strokes = add_round(figures.groups[group], round, *tee_set)) {
            // The best round of all is tracked here, while the rounds still come in history order.
            // Taken from the groups afterwards, a tie between two of them would go to the earlier
            // group instead of the earlier round.
            keep_best(all, *strokes, round.date);
        }
    }
    // All is the sum of its groups, whatever their order.
    for (const RoundGroup& group : figures.groups) {
        all.rounds += group.rounds;
        all.rounds_18 += group.rounds_18;
        all.rounds_9 += group.rounds_9;
        all.tally.add(group.tally);
    }
    // The total is appended only after sorting. Sorted along with the courses it would rise to the
    // front, having the most rounds, and among the seasons it would tie with "undated".
    order_groups(figures.groups, by);
    figures.groups.push_back(std::move(all));
    return figures;
}

SeasonsAndCoursesResult seasons_and_courses(const DataDir& dir, std::string_view display_name, GroupBy by,
                                            int current_year) {
    const auto history = PlayerHistory::read(dir, display_name);
    // A player who cannot be read and one with no rounds get the same message. A player whose
    // rounds all lack a tee set still gets figures, with "all" as the only group.
    if (!history || history->rounds().empty()) {
        return {std::nullopt, no_rounds_message(display_name)};
    }
    return {seasons_and_courses(display_name, *history, TeeSetIndex::load(dir), by, current_year), {}};
}

std::string figure_text(const GroupFigure& figure, const std::optional<double>& value) {
    // An absent value is a figure that could not be worked out, which is different from zero.
    if (!value) {
        return "-";
    }
    switch (figure.form) {
        case FigureForm::Count:
            return number_text(*value);
        case FigureForm::Percent:
            return decimal_places(*value, 1);
        case FigureForm::Average:
            return decimal_places(*value, 2);
        case FigureForm::ToPar:
            return to_par_text(*value);
    }
    return number_text(*value);
}

std::string_view mark_text(Mark mark) {
    switch (mark) {
        case Mark::Better:
            return HW_TR("Holtwinder", "better");
        case Mark::Worse:
            return HW_TR("Holtwinder", "worse");
        case Mark::Same:
            return HW_TR("Holtwinder", "the same");
        case Mark::None:
            break;
    }
    return {};
}

std::string mark_against_text(Mark mark, std::string_view season_before, const TextWording& wording) {
    switch (mark) {
        case Mark::Better:
            // Each mark has a whole phrase with a place for the season, so that a wording can put
            // the season where its language needs it.
            return fill_in(wording(HW_TR("Holtwinder", "better than %1")), {season_before});
        case Mark::Worse:
            return fill_in(wording(HW_TR("Holtwinder", "worse than %1")), {season_before});
        case Mark::Same:
            return fill_in(wording(HW_TR("Holtwinder", "the same as %1")), {season_before});
        case Mark::None:
            break;
    }
    return {};
}

const RoundGroup* season_before(const SeasonsAndCourses& figures, std::size_t group) {
    // Group 0 is tested first because group - 1 would wrap round. The season before is the
    // previous group, not the previous year: with groups 1997 and 1999, the marks of 1999 are read
    // against 1997.
    if (group == 0 || group >= figures.groups.size() || !figures.groups[group].season ||
        !figures.groups[group - 1].season) {
        return nullptr;
    }
    return &figures.groups[group - 1];
}

Mark season_mark(const GroupFigure& figure, const RoundGroup& season, const RoundGroup& before) {
    const auto now = figure.of(season);
    const auto then = figure.of(before);
    if (figure.better == Better::Neither || !now || !then) {
        return Mark::None;
    }
    // Compared as shown, so that two seasons that read the same are marked the same.
    const double shown_now = shown_value(figure, *now);
    const double shown_then = shown_value(figure, *then);
    if (shown_now == shown_then) {
        return Mark::Same;
    }
    const bool lower = shown_now < shown_then;
    // Putts of 31.20 after 31.45 are lower, and lower is better, so the two sides agree and the
    // mark is Better. Fairways of 52.5 after 50.0 are not lower and lower is not better, so they
    // agree again.
    return lower == (figure.better == Better::Lower) ? Mark::Better : Mark::Worse;
}

}  // namespace hw
