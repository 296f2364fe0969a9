#include "insights/hole_by_hole.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <tuple>

#include "datafiles/season.hpp"
#include "datafiles/written_round.hpp"
#include "roundentry/round_entry.hpp"

namespace hw {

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
        if (round.numbers.course == course && round.numbers.tees == tees) {
            rounds.push_back(&round);
        }
    }
    return rounds;
}

std::vector<TeeSetChoice> tee_set_choices(const PlayerHistory& history, const TeeSetIndex& tee_sets) {
    std::vector<TeeSetChoice> choices;
    for (const HistoryRound& round : history.rounds()) {
        if (tee_sets.find(round.numbers.course, round.numbers.tees, Match::Last) == nullptr) {
            continue;
        }
        const auto known = std::find_if(choices.begin(), choices.end(), [&](const TeeSetChoice& choice) {
            return choice.course == round.numbers.course && choice.tees == round.numbers.tees;
        });
        if (known != choices.end()) {
            ++known->rounds;
        } else {
            choices.push_back({std::string(round.numbers.course), std::string(round.numbers.tees), 1});
        }
    }
    std::sort(choices.begin(), choices.end(), [](const TeeSetChoice& a, const TeeSetChoice& b) {
        if (a.rounds != b.rounds) {
            return a.rounds > b.rounds;
        }
        return std::tie(a.course, a.tees) < std::tie(b.course, b.tees);
    });
    return choices;
}

std::string tee_set_choice_text(const TeeSetChoice& choice) {
    return choice.course + ", " + choice.tees + " tees (" + std::to_string(choice.rounds) +
           (choice.rounds == 1 ? " round)" : " rounds)");
}

std::vector<Period> period_choices(const std::vector<const HistoryRound*>& rounds, int current_year) {
    std::vector<Period> choices{Period::all()};
    for (const int count : kLastRoundCounts) {
        choices.push_back(Period::last(count));
    }
    std::vector<int> seasons;
    for (const HistoryRound* round : rounds) {
        if (const auto season = season_of(round->numbers.date, current_year)) {
            seasons.push_back(*season);
        }
    }
    std::sort(seasons.begin(), seasons.end(), std::greater<>());
    seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
    for (const int season : seasons) {
        choices.push_back(Period::season(season));
    }
    return choices;
}

std::string period_choice_text(const Period& period) {
    switch (period.kind) {
        case Period::Kind::All:
            return "All rounds";
        case Period::Kind::Last:
            return "Last " + std::to_string(period.value);
        case Period::Kind::Season:
            return std::to_string(period.value);
    }
    return "All rounds";
}

namespace {

NineFigures nine_of(const HoleByHole& figures, std::string_view name, int first_hole, int last_hole) {
    NineFigures nine;
    nine.name = name;
    nine.per = last_hole - first_hole + 1 == kHoles ? 18 : 9;
    for (int h = first_hole; h <= last_hole; ++h) {
        const HoleFigures& hole = figures.holes[static_cast<std::size_t>(h - 1)];
        nine.par += hole.par;
        nine.yards += hole.yards;
        nine.tally.add(hole.tally);
    }
    return nine;
}

// True when hole a has the higher average to par: sum_a / n_a > sum_b / n_b, compared as
// sum_a * n_b > sum_b * n_a. The sums are whole numbers of strokes, so the products are exact.
bool harder(const HoleFigures& a, const HoleFigures& b) {
    const long double sum_a = a.tally.strokes - a.tally.par;
    const long double sum_b = b.tally.strokes - b.tally.par;
    return sum_a * b.played() > sum_b * a.played();
}

}  // namespace

void total_nines(HoleByHole& figures) {
    figures.out = nine_of(figures, "OUT", 1, 9);
    figures.in = nine_of(figures, "IN", 10, 18);
    figures.total = nine_of(figures, "TOTAL", 1, 18);
}

void rank_holes(HoleByHole& figures) {
    std::vector<HoleFigures*> played;
    for (HoleFigures& hole : figures.holes) {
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
        played[i]->rank = static_cast<int>(i + 1);
        if (i < 3) {
            figures.hardest.push_back(played[i]->hole);
        }
    }
}

namespace {

// A play of a hole counted by its kind: the fairway and sand marks, whole putts below 8 and whole
// strokes below 16. Every play of every round passes here, and a play is far quicker counted than
// classified: each kind is classified once, when the counting is done.
constexpr int kPuttKinds = 8;
constexpr int kStrokeKinds = 16;
constexpr std::size_t kPlayKinds = 2 * 2 * kPuttKinds * kStrokeKinds;

// The kind of a play whose values are within those bounds.
std::size_t kind_of(int fairway, int sand, int putts, int strokes) {
    return static_cast<std::size_t>(((strokes * kPuttKinds + putts) * 2 + fairway) * 2 + sand);
}

// Whether a play's values are within those bounds: 0 or 1 marks, putts below 8, strokes below 16,
// none below 0. Told without a branch, as the digits are random to the processor.
bool has_kind(int fairway, int sand, int putts, int strokes) {
    static_assert(kPuttKinds == 1 << 3 && kStrokeKinds == 1 << 4);
    return ((fairway | sand) >> 1 | putts >> 3 | strokes >> 4) == 0;
}

// The kind of a play, or nothing for one outside those bounds (a hand-edited file).
std::optional<std::size_t> play_kind(const HoleNumbers& entry) {
    if (!(entry.putts >= 0 && entry.putts < kPuttKinds && entry.strokes >= 0 &&
          entry.strokes < kStrokeKinds)) {
        return std::nullopt;
    }
    const int putts = static_cast<int>(entry.putts);
    const int strokes = static_cast<int>(entry.strokes);
    if (putts != entry.putts || strokes != entry.strokes ||
        !has_kind(entry.fairway, entry.sand, putts, strokes)) {
        return std::nullopt;
    }
    return kind_of(entry.fairway, entry.sand, putts, strokes);
}

HoleNumbers play_of_kind(std::size_t kind) {
    const int k = static_cast<int>(kind);
    return {k / 2 % 2, k % 2, static_cast<double>(k / 4 % kPuttKinds),
            static_cast<double>(k / 4 / kPuttKinds)};
}

// A round's plays by kind, taken hole by hole as its record is read. A round with a play of no
// kind is read again the plain way.
class RoundPlays {
  public:
    // The values of a record's holes are never below 0: the bits of all of them together tell
    // whether every play has a kind.
    void operator()(std::size_t hole, int fairway, int sand, int putts, int strokes) {
        marks_ |= fairway | sand;
        putts_ |= putts;
        strokes_ |= strokes;
        kinds_[hole] = static_cast<std::uint16_t>(kind_of(fairway, sand, putts, strokes));
    }

    // A hole written one digit each, taken from its characters: most holes of every record pass
    // here. Where the processor keeps the first character of a word in its lowest byte, the low
    // four bits of each digit character are its value, and the kind is told a word at a time.
    void one_digit_hole(std::size_t hole, const char* text) {
        if constexpr (std::endian::native == std::endian::little) {
            // fairway, sand and putts at bytes 0, 2 and 5, strokes at byte 1 of the last four
            const auto head = characters_as_word<std::uint64_t>(text);
            const auto tail = characters_as_word<std::uint32_t>(text + 8);
            const std::uint64_t values = head & 0x0000'0f00'000f'000fULL;
            // 2 fairway + sand + 4 putts gathered in the top byte, the products below it apart
            constexpr std::uint64_t kGather = (1ULL << 57) | (1ULL << 40) | (1ULL << 18);
            const auto strokes = static_cast<std::uint32_t>(tail >> 8 & 0xf);
            one_digit_values_ |= values;
            kinds_[hole] =
                static_cast<std::uint16_t>((values * kGather >> 56) + strokes * 2 * 2 * kPuttKinds);
        } else {
            (*this)(hole, text[0] - '0', text[2] - '0', text[5] - '0', text[9] - '0');
        }
    }

    bool of_kinds() const {
        // no mark above 1 or putts above 7 in the holes written one digit each
        return (one_digit_values_ & 0x0000'0800'000e'000eULL) == 0 &&
               has_kind(marks_, marks_, putts_, strokes_);
    }
    std::size_t kind(std::size_t hole) const { return kinds_[hole]; }
    HoleNumbers hole(int h) const { return play_of_kind(kinds_[static_cast<std::size_t>(h - 1)]); }

  private:
    std::array<std::uint16_t, kHoles> kinds_;  // each written before the round is counted
    int marks_ = 0;
    int putts_ = 0;
    int strokes_ = 0;
    std::uint64_t one_digit_values_ = 0;  // the bits of all their values at their places
};

void add_plays(HoleFigures& hole, const HoleNumbers& entry, int times) {
    hole.tally.add(PlayedHole{hole.hole, entry.fairway, entry.sand, entry.putts, entry.strokes, hole.par},
                   times);
    hole.best = std::min(hole.best.value_or(entry.strokes), entry.strokes);
}

// The holes of the rounds taken, counted into the figures.
class PlayCount {
  public:
    explicit PlayCount(HoleByHole& figures) : figures_(figures) {}

    void add(const RoundNumbers& round) {
        ++figures_.rounds;
        const HolesPlayed played = holes_played(round);
        for (int h = played.first_hole; h <= played.last_hole; ++h) {
            const auto at = static_cast<std::size_t>(h - 1);
            const HoleNumbers& entry = round.holes[at];
            if (const auto kind = play_kind(entry)) {
                ++kinds_[at][*kind];
            } else {
                add_plays(figures_.holes[at], entry, 1);
            }
        }
    }

    void add(const RoundPlays& round) {
        ++figures_.rounds;
        const HolesPlayed played = holes_played_by(round);
        for (auto at = static_cast<std::size_t>(played.first_hole - 1);
             at < static_cast<std::size_t>(played.last_hole); ++at) {
            ++kinds_[at][round.kind(at)];
        }
    }

    // Classifies the kinds counted, totals the nines and ranks the holes.
    void finish() {
        // Of a hole's kinds few are ever played: they are looked for a run of them at a time.
        constexpr std::size_t kRun = 8;
        static_assert(kPlayKinds % kRun == 0);
        for (std::size_t at = 0; at < kinds_.size(); ++at) {
            const auto& counts = kinds_[at];
            for (std::size_t run = 0; run < kPlayKinds; run += kRun) {
                std::uint32_t any = 0;
                for (std::size_t kind = run; kind < run + kRun; ++kind) {
                    any |= counts[kind];
                }
                for (std::size_t kind = run; any != 0 && kind < run + kRun; ++kind) {
                    if (counts[kind] != 0) {
                        add_plays(figures_.holes[at], play_of_kind(kind), static_cast<int>(counts[kind]));
                    }
                }
            }
        }
        total_nines(figures_);
        rank_holes(figures_);
    }

  private:
    HoleByHole& figures_;
    std::array<std::array<std::uint32_t, kPlayKinds>, kHoles> kinds_{};
};

// Takes the rounds of a period from the rounds at a tee set as they are read, in file order: at
// once, or for the last rounds once all have come, their records read again then.
class PeriodRounds {
  public:
    PeriodRounds(const Period& period, int current_year) : period_(period), current_year_(current_year) {
        if (period_.kind == Period::Kind::Last) {
            last_.resize(static_cast<std::size_t>(std::max(period_.value, 0)));
        }
    }

    template <class Round>
    void offer(std::string_view record, std::string_view date, const Round& round, PlayCount& count) {
        ++offered_;
        switch (period_.kind) {
            case Period::Kind::All:
                count.add(round);
                break;
            case Period::Kind::Season:
                if (season_of(date, current_year_) == period_.value) {
                    count.add(round);
                }
                break;
            case Period::Kind::Last:
                // The newest rounds take the places of the oldest.
                if (!last_.empty()) {
                    last_[(offered_ - 1) % last_.size()] = record;
                }
                break;
        }
    }

    void finish(PlayCount& count) {
        RoundNumbers round;
        for (std::size_t i = 0; i < std::min(offered_, last_.size()); ++i) {
            RecordReader reader(last_[i]);
            next_round_numbers(reader, round);
            count.add(round);
        }
    }

    std::size_t offered() const { return offered_; }

  private:
    Period period_;
    int current_year_;
    std::vector<std::string_view> last_;  // records
    std::size_t offered_ = 0;
};

// The head a round record shares with the one before it, most often all of them in a file: the
// same player's number and name, course and tees. Whether a round is at the tee set is then known
// without looking at its texts again.
class SharedHead {
  public:
    SharedHead(std::string_view course, std::string_view tees) : course_(course), tees_(tees) {}

    // The record's head read, or passed over when it is the one seen before: its length, or 0
    // when it is in another form.
    std::size_t read(std::string_view record, WrittenRound& reader) {
        if (!head_.empty() && record.size() >= head_.size() && same_text(record.data(), head_)) {
            reader.skip_head(head_.size());
            return head_.size();
        }
        WrittenRound::RoundTexts texts;
        const std::size_t length = reader.read_head(texts);
        head_ = record.substr(0, length);
        at_tee_set_ = texts.course == course_ && texts.tees == tees_;
        return length;
    }

    bool at_tee_set() const { return at_tee_set_; }

  private:
    std::string_view course_;
    std::string_view tees_;
    std::string_view head_;
    bool at_tee_set_ = false;
};

// Every round of the history at a tee set offered, as it is read.
void offer_rounds_at(const HistoryFiles& files, std::string_view course, std::string_view tees,
                     PeriodRounds& taken, PlayCount& count) {
    RoundNumbers numbers;
    SharedHead head(course, tees);
    for (const FileContent* content : {&files.archive, &files.round_file}) {
        RecordReader reader(content->text());
        while (!reader.at_end()) {
            const std::string_view rest = reader.rest();
            WrittenRound record(rest);
            WrittenRound::RoundTexts texts;
            RoundPlays plays;
            const std::size_t length =
                head.read(rest, record) != 0 ? record.read_after_head(texts, plays) : 0;
            if (length != 0 && plays.of_kinds()) {
                reader.skip(length);
                if (head.at_tee_set()) {
                    taken.offer(rest.substr(0, length), texts.date, plays, count);
                }
                continue;
            }
            next_round_numbers(reader, numbers);
            if (numbers.course == course && numbers.tees == tees) {
                taken.offer(rest.substr(0, rest.size() - reader.rest().size()), numbers.date, numbers, count);
            }
        }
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
    PlayCount count(figures);
    // The last rounds are those at the end of the list.
    const std::size_t first =
        period.kind == Period::Kind::Last
            ? rounds.size() - std::min(rounds.size(), static_cast<std::size_t>(std::max(period.value, 0)))
            : 0;
    for (std::size_t i = first; i < rounds.size(); ++i) {
        const RoundNumbers& round = rounds[i]->numbers;
        if (period.kind != Period::Kind::Season || season_of(round.date, current_year) == period.value) {
            count.add(round);
        }
    }
    count.finish();
    return figures;
}

std::string no_rounds_at_message(std::string_view display_name, std::string_view course,
                                 std::string_view tees) {
    return "No rounds for " + std::string(display_name) + " at " + std::string(course) + " from the " +
           std::string(tees) + " tees";
}

HoleByHoleResult hole_by_hole(const DataDir& dir, std::string_view display_name, std::string_view course,
                              std::string_view tees, const Period& period, int current_year) {
    const auto files = read_history_files(dir, display_name);
    if (!files) {
        return {std::nullopt, no_rounds_message(display_name)};
    }
    const auto tee_set = find_tee_set(dir, course, tees, Match::Last);
    if (!tee_set) {
        return {std::nullopt, std::string(round_entry_texts::kNoTeeSet)};
    }
    // Counted as the files are read, without keeping the rounds.
    HoleByHole figures = empty_figures(display_name, *tee_set, period);
    PlayCount count(figures);
    PeriodRounds taken(period, current_year);
    offer_rounds_at(*files, course, tees, taken, count);
    if (taken.offered() == 0) {
        return {std::nullopt, no_rounds_at_message(display_name, course, tees)};
    }
    taken.finish(count);
    count.finish();
    if (figures.rounds == 0) {
        return {std::nullopt, no_rounds_at_message(display_name, course, tees) + " in " + period.text()};
    }
    return {std::move(figures), {}};
}

}  // namespace hw
