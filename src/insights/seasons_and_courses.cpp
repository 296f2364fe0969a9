#include "insights/seasons_and_courses.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/round_statistics.hpp"
#include "datafiles/season.hpp"
#include "datafiles/value_text.hpp"
#include "insights/hole_table.hpp"
#include "insights/play_kinds.hpp"

namespace hw {

std::string_view group_by_text(GroupBy by) {
    return by == GroupBy::Course ? "course" : "season";
}

const std::array<GroupFigure, 16> kGroupFigures = {{
    {"rounds", "Rounds", FigureForm::Count, Better::Neither,
     [](const RoundGroup& g) -> std::optional<double> { return g.rounds; }},
    {"rounds_18", "18-hole rounds", FigureForm::Count, Better::Neither,
     [](const RoundGroup& g) -> std::optional<double> { return g.rounds_18; }},
    {"rounds_9", "9-hole rounds", FigureForm::Count, Better::Neither,
     [](const RoundGroup& g) -> std::optional<double> { return g.rounds_9; }},
    {"holes", "Holes", FigureForm::Count, Better::Neither,
     [](const RoundGroup& g) -> std::optional<double> { return g.holes(); }},
    {"fairways_pct", "Fairways %", FigureForm::Percent, Better::Higher,
     [](const RoundGroup& g) { return g.tally.fairways_pct(); }},
    {"gir_pct", "GIR %", FigureForm::Percent, Better::Higher,
     [](const RoundGroup& g) { return g.tally.gir_pct(); }},
    {"up_and_down_pct", "Up & down %", FigureForm::Percent, Better::Higher,
     [](const RoundGroup& g) { return g.tally.up_and_down_pct(); }},
    {"sand_save_pct", "Sand save %", FigureForm::Percent, Better::Higher,
     [](const RoundGroup& g) { return g.tally.sand_save_pct(); }},
    {"putts_per_hole", "Putts per hole", FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.putts_per(1); }},
    {"putts_per_18", "Putts per 18", FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.putts_per(18); }},
    {"strokes_per_18", "Strokes per 18", FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.strokes_per(18); }},
    {"to_par_per_18", "To par per 18", FigureForm::ToPar, Better::Lower,
     [](const RoundGroup& g) { return g.tally.to_par_per(18); }},
    {"three_putts_per_18", "3-putts per 18", FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.three_putts_per(18); }},
    {"birdies_or_better_per_18", "Birdies or better per 18", FigureForm::Average, Better::Higher,
     [](const RoundGroup& g) { return g.tally.birdies_or_better_per(18); }},
    {"doubles_or_worse_per_18", "Doubles or worse per 18", FigureForm::Average, Better::Lower,
     [](const RoundGroup& g) { return g.tally.doubles_or_worse_per(18); }},
    {"best_18", "Best 18", FigureForm::Count, Better::Lower, [](const RoundGroup& g) { return g.best_18; }},
}};

const GroupFigure& group_figure(std::string_view key) {
    const auto found = std::find_if(kGroupFigures.begin(), kGroupFigures.end(),
                                    [&](const GroupFigure& figure) { return figure.key == key; });
    return found != kGroupFigures.end() ? *found : kGroupFigures.front();
}

namespace {

// Of equal best rounds the first in file order keeps its date.
void keep_best(RoundGroup& group, double strokes, std::string_view date) {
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
    for (int h = played.first_hole; h <= played.last_hole; ++h) {
        const HoleNumbers& hole = round.hole(h);
        group.tally.add(PlayedHole{h, hole.fairway, hole.sand, hole.putts, hole.strokes, tee_set.par_of(h)});
        strokes += hole.strokes;
    }
    ++group.rounds;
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
// No two groups are alike in the order, and a history kept in the order it was played mostly
// comes in it already: sorted only when it is not.
void order_groups(std::vector<RoundGroup>& groups, GroupBy by) {
    const auto in_order = [&groups](auto before) {
        if (!std::is_sorted(groups.begin(), groups.end(), before)) {
            std::sort(groups.begin(), groups.end(), before);
        }
    };
    if (by == GroupBy::Season) {
        in_order([](const RoundGroup& a, const RoundGroup& b) {
            if (a.season && b.season) {
                return *a.season < *b.season;
            }
            return a.season.has_value() && !b.season.has_value();
        });
        return;
    }
    in_order([](const RoundGroup& a, const RoundGroup& b) {
        if (a.rounds != b.rounds) {
            return a.rounds > b.rounds;
        }
        return a.name < b.name;
    });
}

double shown_value(const GroupFigure& figure, double value) {
    return numeric_value_of_text(figure_text(figure, value));
}

// The last digit a figure is shown to: 1 for a count, 0.1 for a percentage, 0.01 for an average.
double last_digit(const GroupFigure& figure) {
    switch (figure.form) {
        case FigureForm::Count:
            return 1;
        case FigureForm::Percent:
            return 0.1;
        case FigureForm::Average:
        case FigureForm::ToPar:
            break;
    }
    return 0.01;
}

// The rounds of a history taken one by one, in file order, into their groups.
class GroupCount {
  public:
    GroupCount(SeasonsAndCourses& figures, const TeeSetIndex& tee_sets, int current_year)
        : figures_(figures), tee_sets_(tee_sets), current_year_(current_year) {
        all_.name = kAllGroup;
    }

    void add(const RoundNumbers& round) {
        if (!take_round(round.course, round.tees, round.date)) {
            return;
        }
        if (const auto strokes = add_round(figures_.groups[group_], round, *tee_set_)) {
            keep_best(all_, *strokes, round.date);
        }
    }

    // A round whose plays all have a kind, as the history is read.
    void add(const WrittenRound::RoundTexts& head, std::string_view date, const RoundPlays& plays) {
        if (!take_round(head.course, head.tees, date)) {
            return;
        }
        if (group_ != run_group_ || !run_.has_room_for_a_round()) {
            pool_run();
            run_group_ = group_;
        }
        if (tee_set_ != lanes_tee_set_) {
            lanes_ = HoleLanes::of(*tee_set_);
            lanes_tee_set_ = tee_set_;
        }
        if (const auto strokes = count_round(figures_.groups[group_], plays)) {
            keep_best(figures_.groups[group_], *strokes, date);
            keep_best(all_, *strokes, date);
        }
    }

    std::size_t taken() const { return taken_; }

    // All is the sum of its groups, whatever their order; then the groups take their order.
    void finish() {
        pool_run();
        for (const RoundGroup& part : figures_.groups) {
            all_.rounds += part.rounds;
            all_.rounds_18 += part.rounds_18;
            all_.rounds_9 += part.rounds_9;
            all_.tally.add(part.tally);
        }
        order_groups(figures_.groups, figures_.by);
        figures_.groups.push_back(std::move(all_));
    }

  private:
    // Counts a round in its group, its plays at pars 3, 4 and 5 in the group's run and any other
    // at once, and tells its strokes when it is an 18-hole round. The round is at tee_set_.
    std::optional<double> count_round(RoundGroup& group, const RoundPlays& plays) {
        const HolesPlayed played = holes_played_by(plays);
        // Added up apart from the run kept, where nothing else can write.
        KindLanes run = run_;
        int strokes = -run.strokes();  // and those of the plays at other pars
        const auto first = static_cast<std::size_t>(played.first_hole - 1);
        const auto last = static_cast<std::size_t>(played.last_hole - 1);
        // Most tee sets have every hole at par 3, 4 or 5: their plays are added without a test, and
        // the run's words stay in registers (one loop for both took 9% more instructions).
        if (lanes_.every_hole_counted) {
            for (std::size_t at = first; at <= last; ++at) {
                run.add(lanes_.of_hole[at], plays.kind(at));
            }
        } else {
            for (std::size_t at = first; at <= last; ++at) {
                const std::size_t kind = plays.kind(at);
                if (lanes_.of_hole[at] != nullptr) {
                    run.add(lanes_.of_hole[at], kind);
                } else {
                    const HoleNumbers play = play_of_kind(kind);
                    const int h = static_cast<int>(at) + 1;
                    group.tally.add(PlayedHole{h, play.fairway, play.sand, play.putts, play.strokes,
                                               tee_set_->par_of(h)});
                    strokes += strokes_of_kind(kind);
                }
            }
        }
        strokes += run.strokes();
        run_ = run;
        ++group.rounds;
        if (played.count != kHoles) {
            ++group.rounds_9;
            return std::nullopt;
        }
        ++group.rounds_18;
        return strokes;
    }

    // The round's tee set is known (or is gone) and its group made current. False for a round
    // whose tee set is no longer on file, counted apart. A golfer plays the same tees, the same
    // course and the same season many rounds running: the tee set and the group of the round
    // before are tried first.
    bool take_round(std::string_view course, std::string_view tees, std::string_view date) {
        const bool same_course = taken_ > 0 && same_text_as(course, last_course_);
        const bool same_tees = same_course && same_text_as(tees, last_tees_);
        ++taken_;
        last_course_ = course;
        last_tees_ = tees;
        if (!same_tees) {
            tee_set_ = tee_sets_.find(course, tees, Match::Last);
        }
        if (tee_set_ == nullptr) {
            ++figures_.rounds_without_tee_set;
            return false;
        }
        std::vector<RoundGroup>& groups = figures_.groups;
        if (figures_.by == GroupBy::Season) {
            const std::optional<int> season = season_of(date, current_year_);
            if (group_ >= groups.size() || groups[group_].season != season ||
                (!season && groups[group_].name != kUndatedGroup)) {
                group_ = season_group(groups, season);
            }
        } else if (!same_course || group_ >= groups.size()) {
            group_ = group_named(groups, course);
        }
        return true;
    }

    // Rounds whose shared head was passed over have the very characters of the round before as
    // their texts: told without comparing them.
    static bool same_text_as(std::string_view text, std::string_view before) {
        return (text.data() == before.data() && text.size() == before.size()) || text == before;
    }

    void pool_run() {
        if (run_group_ < figures_.groups.size()) {
            run_.pool_into(figures_.groups[run_group_].tally);
        }
    }

    SeasonsAndCourses& figures_;
    const TeeSetIndex& tee_sets_;
    int current_year_;
    RoundGroup all_;
    std::size_t taken_ = 0;
    std::string_view last_course_;
    std::string_view last_tees_;
    const TeeSetRecord* tee_set_ = nullptr;
    std::size_t group_ = 0;
    KindLanes run_;    // the plays of the rounds running in run_group_
    HoleLanes lanes_;  // of lanes_tee_set_'s holes
    const TeeSetRecord* lanes_tee_set_ = nullptr;
    std::size_t run_group_ = std::numeric_limits<std::size_t>::max();  // none yet
};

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
    GroupCount count(figures, tee_sets, current_year);
    for (const HistoryRound& round : history.rounds()) {
        count.add(round.numbers);
    }
    count.finish();
    return figures;
}

SeasonsAndCoursesResult seasons_and_courses(const DataDir& dir, std::string_view display_name, GroupBy by,
                                            int current_year) {
    const auto files = read_history_files(dir, display_name);
    if (!files) {
        return {std::nullopt, no_rounds_message(display_name)};
    }
    // Counted as the files are read, without keeping the rounds.
    SeasonsAndCourses figures = no_groups(display_name, by);
    const TeeSetIndex tee_sets = TeeSetIndex::load(dir);
    GroupCount count(figures, tee_sets, current_year);
    for_each_round_by_kinds(
        *files,
        [&count](const WrittenRound::RoundTexts& head, bool, std::string_view date, const RoundPlays& plays,
                 std::string_view) { count.add(head, date, plays); },
        [&count](const RoundNumbers& round, std::string_view) { count.add(round); });
    if (count.taken() == 0) {
        return {std::nullopt, no_rounds_message(display_name)};
    }
    count.finish();
    return {std::move(figures), {}};
}

std::string figure_text(const GroupFigure& figure, const std::optional<double>& value) {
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
            return "better";
        case Mark::Worse:
            return "worse";
        case Mark::Same:
            return "the same";
        case Mark::None:
            break;
    }
    return {};
}

std::string mark_against_text(Mark mark, std::string_view season_before) {
    if (mark == Mark::None) {
        return {};
    }
    return std::string(mark_text(mark)) + (mark == Mark::Same ? " as " : " than ") +
           std::string(season_before);
}

const RoundGroup* season_before(const SeasonsAndCourses& figures, std::size_t group) {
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
    // Compared as shown, so that two seasons that read the same are marked the same. Figures more
    // than a shown digit apart never read the same, and rounding keeps their order: only close ones
    // are written out.
    bool lower = *now < *then;
    if (std::fabs(*now - *then) < 1.5 * last_digit(figure)) {
        const double shown_now = shown_value(figure, *now);
        const double shown_then = shown_value(figure, *then);
        if (shown_now == shown_then) {
            return Mark::Same;
        }
        lower = shown_now < shown_then;
    }
    return lower == (figure.better == Better::Lower) ? Mark::Better : Mark::Worse;
}

}  // namespace hw
