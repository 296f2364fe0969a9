/*
 * Turns spreadsheet rows of rounds into a plan of records, and in a separate step writes that
 * plan. The header is resolved to column positions first, because the cell reads of the rows go
 * through them. A row is then matched to a player and a tee set, its holes pass through
 * check_hole, and the finished record is compared with the rounds already kept before it joins the
 * plan. One State object carries columns, caches and the growing plan between calls, so header,
 * rows and finish come in that order. The first refusal ends the planning, and store_import writes
 * nothing for a refused plan.
 */
#include "roundentry/round_import.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/season.hpp"
#include "datafiles/value_text.hpp"
#include "roundentry/round_entry.hpp"
#include "ui/prompter.hpp"

namespace hw {

// Gathers the distinct tees of the course in the order of the records. When there are none, the
// text says so instead of ending in an empty list.
std::string unknown_tee_set_text(const std::vector<TeeSetRecord>& tee_sets, std::string_view course,
                                 std::string_view tees) {
    std::vector<std::string> of_course;
    for (const auto& tee_set : tee_sets) {
        if (tee_set.course == course &&
            std::find(of_course.begin(), of_course.end(), tee_set.tees) == of_course.end()) {
            of_course.push_back(tee_set.tees);
        }
    }
    std::string text = "No tee set " + std::string(tees) + " at " + std::string(course);
    if (of_course.empty()) {
        return text + "; no tee set of that course is on file";
    }
    text += "; its tee sets: ";
    for (std::size_t i = 0; i < of_course.size(); ++i) {
        text += (i == 0 ? "" : ", ") + of_course[i];
    }
    return text;
}

namespace texts = round_entry_texts;

// The columns an import needs; `round`, `holes_played`, `strokes`, `putts` and `archived` are
// worked out again from the stored record, so a sheet may leave them out.
struct ImportColumns {
    // -1 stands for a column not found. find_columns replaces it or reports a missing name, so
    // rows read after an accepted header see real positions.
    int player = -1;
    int date = -1;
    int course = -1;
    int tees = -1;
    int comments = -1;
    struct Hole {
        int strokes = -1;
        int putts = -1;
        int fairway = -1;
        int sand = -1;
    };
    std::array<Hole, kHoles> holes{};
};

namespace {

// The columns by header name, or the name of the first one missing.
std::optional<std::string> find_columns(const std::vector<std::string>& header, ImportColumns& columns) {
    std::unordered_map<std::string, int> positions;
    for (std::size_t i = 0; i < header.size(); ++i) {
        // try_emplace keeps the position already there, so when a header names a column twice the
        // leftmost one is read.
        positions.try_emplace(trim_blanks(header[i]), static_cast<int>(i));
    }
    std::optional<std::string> missing;
    const auto take = [&](const std::string& name, int& position) {
        const auto found = positions.find(name);
        if (found == positions.end()) {
            // Only the first miss is kept, in the order of the take calls below and not of the
            // sheet: a header lacking both tees and date reports date.
            if (!missing) {
                missing = name;
            }
            return;
        }
        position = found->second;
    };
    take("player", columns.player);
    take("date", columns.date);
    take("course", columns.course);
    take("tees", columns.tees);
    take("comments", columns.comments);
    for (int h = 1; h <= kHoles; ++h) {
        ImportColumns::Hole& hole = columns.holes[static_cast<std::size_t>(h - 1)];
        const std::string k = std::to_string(h);
        take("strokes_" + k, hole.strokes);
        take("putts_" + k, hole.putts);
        take("fairway_" + k, hole.fairway);
        take("sand_" + k, hole.sand);
    }
    return missing;
}

// Answers every question Yes, as a golfer who asked for the import would, and keeps the first
// notice: the reason a hole is refused.
class HoleCheckPrompter : public Prompter {
  public:
    void notice(std::string_view text, std::string_view) override { keep(text); }
    bool ask(std::string_view, std::string_view) override { return true; }
    void stop_notice(std::string_view text, std::string_view) override { keep(text); }

    std::string reason() const {
        // When no notice came with the refusal, kCheckEntry serves as the reason.
        return first_notice_.empty() ? std::string(texts::kCheckEntry) : first_notice_;
    }

  private:
    void keep(std::string_view text) {
        if (first_notice_.empty()) {
            first_notice_ = text;
        }
    }
    std::string first_notice_;
};

// A count of putts or strokes as a golfer types it: digits, at most one period.
bool is_count(std::string_view text) {
    // "4" and "4." pass. An empty cell and a lone "." fail because no digit was seen, "-1" fails
    // on its sign and "1.2.3" on its second period.
    bool digit = false;
    bool period = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !period) {
            period = true;
        } else {
            return false;
        }
    }
    return digit;
}

// A check box: 1 ticked, 0 or empty not.
std::optional<bool> check_mark(std::string_view text) {
    if (text.empty() || text == "0") {
        return false;
    }
    if (text == "1") {
        return true;
    }
    return std::nullopt;
}

// Two rounds are the same round when everything but the number and the name on the record match,
// compared as they are (or would be) stored.
std::string round_key(RoundRecord round) {
    // The parameter is a copy, so clearing these two fields leaves the caller's record intact.
    round.number = 0;
    round.player.clear();
    return encode_round(round);
}

// Reads the cells of one row by column position. It holds references only, so the columns and the
// row must outlive it; round_of builds one for the row it is given.
class RowReader {
  public:
    RowReader(const ImportColumns& columns, const std::vector<std::string>& cells)
        : columns_(columns), cells_(cells) {}

    std::string_view cell(int column) const {
        const auto index = static_cast<std::size_t>(column);
        // A row may have fewer cells than the header; whatever lies past its end reads as empty.
        return index < cells_.size() ? std::string_view(cells_[index]) : std::string_view();
    }
    std::string trimmed(int column) const { return trim_blanks(cell(column)); }
    bool hole_entered(int hole) const {
        const ImportColumns::Hole& cells = columns_.holes[static_cast<std::size_t>(hole - 1)];
        // One filled cell of the four is enough, and a "0" under fairway or sand counts as filled.
        // Whether the hole is complete is left to round_of.
        return !trimmed(cells.strokes).empty() || !trimmed(cells.putts).empty() ||
               !trimmed(cells.fairway).empty() || !trimmed(cells.sand).empty();
    }

  private:
    const ImportColumns& columns_;
    const std::vector<std::string>& cells_;
};

// The holes a row covers: all 18, the front nine or the back nine; anything else is no round the
// round entry could take.
std::optional<HolesPlayed> row_holes(const RowReader& row) {
    // Tracks for each nine whether some hole is entered and whether all are. With holes 1 to 9
    // filled and a lone putts cell on hole 12, whole_front and back are true and whole_back is
    // false, so no case below fits and the row is refused.
    bool front = false;
    bool back = false;
    bool whole_front = true;
    bool whole_back = true;
    for (int h = 1; h <= kHoles; ++h) {
        const bool entered = row.hole_entered(h);
        (h <= 9 ? front : back) |= entered;
        (h <= 9 ? whole_front : whole_back) &= entered;
    }
    if (whole_front && whole_back) {
        return HolesPlayed{1, 18, 18};
    }
    if (whole_front && !back) {
        return HolesPlayed{1, 9, 9};
    }
    if (whole_back && !front) {
        return HolesPlayed{10, 18, 9};
    }
    return std::nullopt;
}

// One player's rounds as stored, for telling a new round from one already kept.
using KeptRounds = std::unordered_set<std::string>;

}  // namespace

// What the planner remembers between calls. Players and tee sets are read once, at construction; a
// player's kept rounds are read when a row of that player first needs them.
struct ImportPlanner::State {
    explicit State(const DataDir& data)
        : dir(data), players(read_players(data).records), tee_sets(TeeSetIndex::load(data)) {}

    const std::optional<std::string>& number_of(const std::string& name);
    // The record of a row, or the reason the round entry would refuse it.
    std::variant<RoundRecord, std::string> round_of(const std::vector<std::string>& cells,
                                                    std::string& player_number);
    // True when the round is new for the player (and remembers it, so a second copy is skipped).
    bool is_new(const std::string& player_number, const RoundRecord& round);

    DataDir dir;
    std::vector<PlayerRecord> players;
    TeeSetIndex tee_sets;
    ImportColumns columns;
    // Keyed by the name in the sheet. An empty optional records a name that was looked up and not
    // found.
    std::unordered_map<std::string, std::optional<std::string>> numbers;
    // Keyed by player number: the rounds on file and in the archive, plus those this import has
    // planned.
    std::unordered_map<std::string, KeptRounds> kept_rounds;
    // Index into plan.players, which stays right when that vector grows and moves its elements.
    std::unordered_map<std::string, std::size_t> player_positions;
    ImportPlan plan;
};

// Looks a name up once and answers later rows from the map. The returned reference survives
// further insertions, since an unordered_map keeps its elements in place when it rehashes.
const std::optional<std::string>& ImportPlanner::State::number_of(const std::string& name) {
    auto found = numbers.find(name);
    if (found == numbers.end()) {
        found = numbers.emplace(name, player_number_by_name(players, name, Match::Last)).first;
    }
    return found->second;
}

// The first check to fail gives the reason, so a row with an unknown player and a bad hole reports
// the player. player_number is written as soon as the player is known, also when a later check
// refuses the row, so it means something only together with a record.
std::variant<RoundRecord, std::string> ImportPlanner::State::round_of(const std::vector<std::string>& row,
                                                                      std::string& player_number) {
    const RowReader cells(columns, row);
    RoundHeading heading{std::string(cells.cell(columns.player)), std::string(cells.cell(columns.course)),
                         std::string(cells.cell(columns.tees)), std::string(cells.cell(columns.date)),
                         std::string(cells.cell(columns.comments))};
    const auto& number = number_of(heading.player);
    if (!number) {
        return std::string(texts::kSelectPlayer);
    }
    player_number = *number;
    const TeeSetRecord* tee_set = tee_sets.find(heading.course, heading.tees, Match::First);
    if (tee_set == nullptr) {
        return unknown_tee_set_text(tee_sets.records(), heading.course, heading.tees);
    }
    if (text_box_length(heading.comments) > kCommentLength) {
        return std::string(texts::kCheckEntry);
    }
    const auto played = row_holes(cells);
    if (!played) {
        return std::string(texts::kCheckEntry);
    }
    ScoreCard card;
    // Only holes in the played range are visited; for a back nine, columns 1 to 9 of the card stay
    // as constructed.
    for (int h = played->first_hole; h <= played->last_hole; ++h) {
        const ImportColumns::Hole& hole = columns.holes[static_cast<std::size_t>(h - 1)];
        HolePanel panel;
        // Par comes from the tee set on file; the sheet is not asked for it.
        panel.par = number_text(tee_set->par_of(h));
        panel.putts = cells.trimmed(hole.putts);
        panel.score = cells.trimmed(hole.strokes);
        const auto fairway = check_mark(cells.trimmed(hole.fairway));
        const auto sand = check_mark(cells.trimmed(hole.sand));
        // Must come before the two marks are dereferenced, as check_mark gives an empty optional
        // for anything but blank, 0 or 1. It also refuses a half-filled hole, such as strokes
        // without putts.
        if (!is_count(panel.putts) || !is_count(panel.score) || !fairway || !sand) {
            return std::string(texts::kCheckEntry);
        }
        panel.fairway = *fairway;
        panel.sand = *sand;
        // A fresh prompter for each hole keeps the reason tied to the hole being checked.
        HoleCheckPrompter prompter;
        if (!check_hole(panel, prompter)) {
            return prompter.reason();
        }
        CardColumn& column = card.column(h);
        column.par = panel.par;
        enter_hole(column, panel);
    }
    return card_record(card, heading);
}

bool ImportPlanner::State::is_new(const std::string& player_number, const RoundRecord& round) {
    // The first row of a player loads the keys from both files; later rows use the set in memory.
    auto found = kept_rounds.find(player_number);
    if (found == kept_rounds.end()) {
        KeptRounds keys;
        for (const auto& kept : read_archive_file(dir, player_number).records) {
            keys.insert(round_key(kept));
        }
        for (const auto& kept : read_round_file(dir, player_number).records) {
            keys.insert(round_key(kept));
        }
        found = kept_rounds.emplace(player_number, std::move(keys)).first;
    }
    // insert tells whether the key was absent, so one call both tests and remembers. Of two equal
    // new rows, the first gives true and the second false.
    return found->second.insert(round_key(round)).second;
}

ImportPlanner::ImportPlanner(const DataDir& dir) : state_(std::make_unique<State>(dir)) {}

ImportPlanner::~ImportPlanner() = default;

bool ImportPlanner::take_header(const std::vector<std::string>& header) {
    if (const auto missing = find_columns(header, state_->columns)) {
        state_->plan.refusal = ImportRefusal{1, "no column named " + *missing};
        return false;
    }
    return true;
}

// Once a refusal is set, further rows are turned away unread, so the refusal of the earliest bad
// row is the one kept. A skipped duplicate is no failure and returns true.
bool ImportPlanner::take_row(int line, const std::vector<std::string>& cells) {
    ImportPlan& plan = state_->plan;
    if (plan.refusal) {
        return false;
    }
    std::string player_number;
    auto round = state_->round_of(cells, player_number);
    if (auto* reason = std::get_if<std::string>(&round)) {
        plan.refusal = ImportRefusal{line, std::move(*reason)};
        return false;
    }
    auto& record = std::get<RoundRecord>(round);
    if (!state_->is_new(player_number, record)) {
        ++plan.skipped;
        return true;
    }
    // size() is taken before the push below, so it is the index the new entry will get: with two
    // players planned, the third gets 2. For a player already planned, try_emplace leaves the old
    // index alone.
    const auto [position, first] = state_->player_positions.try_emplace(player_number, plan.players.size());
    if (first) {
        plan.players.push_back({player_number, {}});
    }
    // Stored as the sheet has it; the summary tells how many will count in no season.
    plan.undated += has_season(record.date) ? 0 : 1;
    // The move gives the record away, so the duplicate test and the season test have to come
    // before it.
    plan.players[position->second].rounds.push_back(std::move(record));
    ++plan.stored;
    return true;
}

// Moves the plan out of the state, which makes this the last call on a planner.
ImportPlan ImportPlanner::finish() {
    ImportPlan plan = std::move(state_->plan);
    if (plan.refusal) {
        // Copied out first, because the assignment below wipes the plan that holds it, along with
        // the rounds and counts of the rows before the refusal.
        const ImportRefusal refusal = *plan.refusal;
        plan = ImportPlan{};
        plan.refusal = refusal;
    }
    return plan;
}

ImportPlan plan_import(const DataDir& dir, const RoundTable& table) {
    ImportPlanner planner(dir);
    if (planner.take_header(table.header)) {
        for (const auto& row : table.rows) {
            if (!planner.take_row(row.line, row.cells)) {
                break;
            }
        }
    }
    return planner.finish();
}

bool store_import(const DataDir& dir, const ImportPlan& plan, Prompter& prompter) {
    if (plan.refusal) {
        return false;
    }
    // Shared by the store_rounds calls and finished after the last player, so true is returned
    // only when finish succeeds as well.
    DeferredSync sync;
    for (const auto& player : plan.players) {
        const auto stored = store_rounds(dir, player.player_number, player.rounds, &sync);
        if (!stored) {
            return false;
        }
        tell_rounds_trimmed(*stored, prompter);
    }
    return sync.finish();
}

}  // namespace hw
