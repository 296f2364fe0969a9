/*
 * Turns a player's stored rounds at one tee set into figures per hole, per nine and in total, and
 * supplies the choices and wordings from which a window picks what to count. The overload that
 * takes a data directory reads history and tee set, narrows the rounds with rounds_at() and hands
 * them to the overload that counts; where one of these steps finds nothing, it returns a message
 * in place of figures. Counting starts from empty_figures(), since the pars must be set before the
 * first play is added, and ends with total_nines() and rank_holes(), which read the finished
 * tallies.
 */
#include "insights/hole_by_hole.hpp"

#include <algorithm>
#include <functional>
#include <tuple>

#include "datafiles/marked_text.hpp"
#include "datafiles/season.hpp"
#include "roundentry/round_entry.hpp"

namespace hw {

// Fixed wording that takes no TextWording, unlike period_choice_text(); hole_by_hole() puts it
// after " in " in its message.
std::string Period::text() const {
    switch (kind) {
        case Kind::All:
            return "all";
        case Kind::Last:
            return "last " + std::to_string(value);
        case Kind::Season:
            return std::to_string(value);
    }
    return "all";
}

std::optional<double> HoleFigures::average_to_par() const {
    // Sum(s - p) / n: the same fraction the ranks compare, the average strokes less the par.
    return tally.to_par_per(1);
}

std::vector<const HistoryRound*> rounds_at(const PlayerHistory& history, std::string_view course,
                                           std::string_view tees) {
    std::vector<const HistoryRound*> rounds;
    for (const HistoryRound& round : history.rounds()) {
        // Compared character by character, as tee_set_choices() does, so the count shown with a
        // choice is the number of rounds found here.
        if (round.numbers.course == course && round.numbers.tees == tees) {
            // A pointer into the history, not a copy: the result can be used as long as the
            // history's rounds stay where they are.
            rounds.push_back(&round);
        }
    }
    return rounds;
}

std::vector<TeeSetChoice> tee_set_choices(const PlayerHistory& history, const TeeSetIndex& tee_sets) {
    std::vector<TeeSetChoice> choices;
    for (const HistoryRound& round : history.rounds()) {
        // Match::Last is also what the later lookups use, so a tee set that is offered here has a
        // record to take pars from.
        if (tee_sets.find(round.numbers.course, round.numbers.tees, Match::Last) == nullptr) {
            continue;
        }
        // One entry per pair of course and tees: rounds from White, Blue and White tees of one
        // course give two entries, with the counts 2 and 1.
        const auto known = std::find_if(choices.begin(), choices.end(), [&](const TeeSetChoice& choice) {
            return choice.course == round.numbers.course && choice.tees == round.numbers.tees;
        });
        if (known != choices.end()) {
            ++known->rounds;
        } else {
            // The names are copied into strings, so a choice stays usable after the history it
            // came from is replaced.
            choices.push_back({std::string(round.numbers.course), std::string(round.numbers.tees), 1});
        }
    }
    std::sort(choices.begin(), choices.end(), [](const TeeSetChoice& a, const TeeSetChoice& b) {
        if (a.rounds != b.rounds) {
            return a.rounds > b.rounds;
        }
        // No two choices share both course and tees, so this settles every tie and the order does
        // not depend on how std::sort treats equals.
        return std::tie(a.course, a.tees) < std::tie(b.course, b.tees);
    });
    return choices;
}

std::string tee_set_choice_text(const TeeSetChoice& choice, const TextWording& wording) {
    return fill_in(choice.rounds == 1 ? wording(HW_TR("Holtwinder", "%1, %2 tees (%3 round)"))
                                      : wording(HW_TR("Holtwinder", "%1, %2 tees (%3 rounds)")),
                   {choice.course, choice.tees, std::to_string(choice.rounds)});
}

std::vector<Period> period_choices(const std::vector<const HistoryRound*>& rounds, int current_year) {
    // All rounds stay at index 0, where the window falls back when the earlier period is not in
    // the new list.
    std::vector<Period> choices{Period::all()};
    for (const int count : kLastRoundCounts) {
        choices.push_back(Period::last(count));
    }
    std::vector<int> seasons;
    for (const HistoryRound* round : rounds) {
        // A date that gives no season adds no entry; the round still counts under all rounds and
        // the last rounds.
        if (const auto season = season_of(round->numbers.date, current_year)) {
            seasons.push_back(*season);
        }
    }
    std::sort(seasons.begin(), seasons.end(), std::greater<>());
    // std::unique drops equal neighbours only, so the sort must come first: 1996, 1997, 1996 is
    // sorted to 1997, 1996, 1996 and ends as 1997, 1996.
    seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
    for (const int season : seasons) {
        choices.push_back(Period::season(season));
    }
    return choices;
}

std::string period_choice_text(const Period& period, const TextWording& wording) {
    switch (period.kind) {
        case Period::Kind::All:
            return wording(HW_TR("Holtwinder", "All rounds"));
        case Period::Kind::Last:
            return fill_in(wording(HW_TR("Holtwinder", "Last %1")), {std::to_string(period.value)});
        case Period::Kind::Season:
            return std::to_string(period.value);
    }
    return wording(HW_TR("Holtwinder", "All rounds"));
}

std::string rounds_text(int rounds, const TextWording& wording) {
    return count_text(rounds, HW_TR("Holtwinder", "%1 round"), HW_TR("Holtwinder", "%1 rounds"), wording);
}

std::string with_rounds_left_out(const std::string& title, int left_out, const TextWording& wording) {
    if (left_out <= 0) {
        return title;
    }
    return fill_in(left_out == 1
                       ? wording(HW_TR("Holtwinder", "%1; %2 left out, its tee set no longer on file"))
                       : wording(HW_TR("Holtwinder", "%1; %2 left out, their tee sets no longer on file")),
                   {title, rounds_text(left_out, wording)});
}

namespace {

// Both hole numbers are included and count from 1. The name is kept as a view, so the text passed
// in must outlive the figures; the callers here pass literals.
NineFigures nine_of(const HoleByHole& figures, std::string_view name, int first_hole, int last_hole) {
    NineFigures nine;
    nine.name = name;
    // Holes 1 to 18 give 18 - 1 + 1 = 18 and averages per 18; holes 10 to 18 give 9 and averages
    // per nine.
    nine.per = last_hole - first_hole + 1 == kHoles ? 18 : 9;
    for (int h = first_hole; h <= last_hole; ++h) {
        const HoleFigures& hole = figures.holes[static_cast<std::size_t>(h - 1)];
        nine.par += hole.par;
        nine.yards += hole.yards;
        // Plays are pooled, so a hole played more often weighs more than one that fewer rounds
        // reached.
        nine.tally.add(hole.tally);
    }
    return nine;
}

// True when hole a has the higher average to par: sum_a / n_a > sum_b / n_b, compared as
// sum_a * n_b > sum_b * n_a. The sums are whole numbers of strokes, so the products are exact.
bool harder(const HoleFigures& a, const HoleFigures& b) {
    const long double sum_a = a.tally.strokes - a.tally.par;
    const long double sum_b = b.tally.strokes - b.tally.par;
    // With 3 over par in 2 plays against 4 over in 3, 3 * 3 = 9 is more than 4 * 2 = 8, so the
    // first is harder. Both holes need a play: one without any would make both products 0 and tie
    // with all others, which is no consistent order to sort by.
    return sum_a * b.played() > sum_b * a.played();
}

}  // namespace

void total_nines(HoleByHole& figures) {
    figures.out = nine_of(figures, "OUT", 1, 9);
    figures.in = nine_of(figures, "IN", 10, 18);
    figures.total = nine_of(figures, HW_TR("Holtwinder", "TOTAL"), 1, 18);
}

void rank_holes(HoleByHole& figures) {
    std::vector<HoleFigures*> played;
    for (HoleFigures& hole : figures.holes) {
        // Cleared first, so that ranking the same figures again leaves no old rank on a hole
        // without plays.
        hole.rank.reset();
        if (hole.played() > 0) {
            played.push_back(&hole);
        }
    }
    // Stable: of holes with the same average the lower hole number stays first.
    std::stable_sort(played.begin(), played.end(),
                     [](const HoleFigures* a, const HoleFigures* b) { return harder(*a, *b); });
    figures.hardest.clear();
    for (std::size_t i = 0; i < played.size(); ++i) {
        // Ranks run on without gaps or repeats: two holes tied after rank 3 get 4 and 5.
        played[i]->rank = static_cast<int>(i + 1);
        if (i < 3) {
            figures.hardest.push_back(played[i]->hole);
        }
    }
}

namespace {

// The holes each round played, counted into the figures.
void count_round(HoleByHole& figures, const RoundNumbers& round) {
    ++figures.rounds;
    const HolesPlayed played = holes_played(round);
    for (int h = played.first_hole; h <= played.last_hole; ++h) {
        HoleFigures& hole = figures.holes[static_cast<std::size_t>(h - 1)];
        const HoleNumbers& entry = round.hole(h);
        // The hole's par goes in with each play, so the tally's par grows in step with its strokes
        // and their difference is the sum to par.
        hole.tally.add(PlayedHole{h, entry.fairway, entry.sand, entry.putts, entry.strokes, hole.par});
        // On the first play value_or() yields the entry itself: 5 sets the best to 5, a later 4
        // lowers it and a 6 leaves it.
        hole.best = std::min(hole.best.value_or(entry.strokes), entry.strokes);
    }
}

HoleByHole empty_figures(std::string_view display_name, const TeeSetRecord& tee_set, const Period& period) {
    HoleByHole figures;
    figures.player = display_name;
    figures.course = tee_set.course;
    figures.tees = tee_set.tees;
    figures.period = period;
    for (int h = 1; h <= kHoles; ++h) {
        HoleFigures& hole = figures.holes[static_cast<std::size_t>(h - 1)];
        hole.hole = h;
        hole.par = tee_set.par_of(h);
        hole.yards = tee_set.yardage_of(h);
    }
    return figures;
}

}  // namespace

HoleByHole hole_by_hole(std::string_view display_name, const std::vector<const HistoryRound*>& rounds,
                        const TeeSetRecord& tee_set, const Period& period, int current_year) {
    HoleByHole figures = empty_figures(display_name, tee_set, period);
    // The last rounds are those at the end of the list.
    const std::size_t first =
        period.kind == Period::Kind::Last
            ? rounds.size() - std::min(rounds.size(), static_cast<std::size_t>(std::max(period.value, 0)))
            : 0;
    // Last 5 of 12 rounds starts at 12 - 5 = 7, and of 3 rounds at 3 - 3 = 0; without the inner
    // minimum the unsigned difference would wrap. A negative count is raised to 0 and takes no
    // round.
    for (std::size_t i = first; i < rounds.size(); ++i) {
        const RoundNumbers& round = rounds[i]->numbers;
        // A date without a season gives an empty optional, which equals no year, so the round is
        // passed over.
        if (period.kind != Period::Kind::Season || season_of(round.date, current_year) == period.value) {
            count_round(figures, round);
        }
    }
    total_nines(figures);
    rank_holes(figures);
    return figures;
}

std::string no_rounds_at_message(std::string_view display_name, std::string_view course,
                                 std::string_view tees) {
    return "No rounds for " + std::string(display_name) + " at " + std::string(course) + " from the " +
           std::string(tees) + " tees";
}

HoleByHoleResult hole_by_hole(const DataDir& dir, std::string_view display_name, std::string_view course,
                              std::string_view tees, const Period& period, int current_year) {
    const auto history = PlayerHistory::read(dir, display_name);
    if (!history) {
        return {std::nullopt, no_rounds_message(display_name)};
    }
    const auto tee_set = find_tee_set(dir, course, tees, Match::Last);
    if (!tee_set) {
        return {std::nullopt, std::string(round_entry_texts::kNoTeeSet)};
    }
    // These point into *history, which therefore has to live until the counting below is done.
    const std::vector<const HistoryRound*> rounds = rounds_at(*history, course, tees);
    if (rounds.empty()) {
        return {std::nullopt, no_rounds_at_message(display_name, course, tees)};
    }
    HoleByHole figures = hole_by_hole(display_name, rounds, *tee_set, period, current_year);
    // There are rounds at the tee set but none in the period, so the message names the period too,
    // as in "... from the White tees in 1997".
    if (figures.rounds == 0) {
        return {std::nullopt, no_rounds_at_message(display_name, course, tees) + " in " + period.text()};
    }
    return {std::move(figures), {}};
}

}  // namespace hw
