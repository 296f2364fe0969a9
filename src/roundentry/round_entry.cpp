/*
 * Runs the entry of one round of golf, from choosing the player, course and tees to storing the
 * finished card. getcourse fills the card from the tee set and puts hole_counter_ on the first
 * hole; next_hole then checks the panel, copies it to the card and moves on, while back_up steps
 * back and empties a hole. The counter is the state they share: it names the hole in the panel
 * and, once past the last hole, tells saveround that the round is complete. The controls_ flags
 * record which parts of the form are open to the user at each stage.
 */
#include "roundentry/round_entry.hpp"

#include <algorithm>

#include "backup/snapshots.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/season.hpp"
#include "datafiles/value_text.hpp"
#include "ui/prompter.hpp"

namespace hw {

namespace texts = round_entry_texts;

namespace {

// Characters, not bytes: a name with an accented letter counts each letter once.
std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of an
        // accented letter count once.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

}  // namespace

// Length in UTF-16 units, worked out from the UTF-8 lead bytes: an accented letter gives 1, an
// emoji of four bytes gives 2.
std::size_t text_box_length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0U) != 0x80U) {
            // A character beyond the 16-bit range takes two units, as in every Qt text box.
            length += byte >= 0xF0U ? 2 : 1;
        }
    }
    return length;
}

// Asks and tells as it goes, and may change the panel as well as judge it. Several messages can
// follow from one entry, since a failed check does not end the function.
bool check_hole(HolePanel& panel, Prompter& prompter) {
    const double p = numeric_value(panel.putts);
    const double s = numeric_value(panel.score);
    const double par = numeric_value(panel.par);
    const double sand = panel.sand ? 1 : 0;
    bool accepted = true;
    if (s > 15) {
        prompter.notice(texts::kMaxScore);
        accepted = false;
    }
    if (s <= p) {
        prompter.notice(texts::kScoreBelowPutts);
        accepted = false;
    }
    // A golfer's Yes to one of these questions vouches for the whole entry.
    if (p == 0) {
        accepted = prompter.ask(texts::kChipIn, texts::kChipInTitle);
    }
    // Unlike the other questions, this one is skipped once the entry has been refused.
    if (accepted && p > 4) {
        accepted = prompter.ask(texts::kManyPutts, texts::kManyPuttsTitle);
    }
    // Strokes left after putts and a sand shot are those taken to reach the green. Score 3 with 2
    // putts leaves 1, and so does score 4 with 2 putts and sand; both raise the question.
    if (par == 4 && s - (p + sand) == 1) {
        accepted = prompter.ask(texts::kParFourInOne, texts::kParFourInOneTitle);
    }
    // The same sum on a par 5: score 4 with 2 putts leaves 2.
    if (par == 5 && s - (p + sand) == 2) {
        accepted = prompter.ask(texts::kParFiveInTwo, texts::kParFiveInTwoTitle);
    }
    if (par == 3) {
        panel.fairway = false;  // a par 3 has no fairway to hit from the tee
    }
    return accepted;
}

// The numbers are parsed and written out again, not copied as typed. The strokes shade is measured
// against the card's own par, so the column must have been filled by getcourse first.
void enter_hole(CardColumn& column, const HolePanel& panel) {
    column.fairway = panel.fairway;
    column.sand = panel.sand;
    const double putts = numeric_value(panel.putts);
    column.putts_shade = putts_shade(putts);
    column.putts = number_text(putts);
    const double strokes = numeric_value(panel.score);
    column.strokes_shade = strokes_shade(strokes, numeric_value(column.par));
    column.strokes = number_text(strokes);
}

RoundRecord card_record(const ScoreCard& card, const RoundHeading& heading) {
    RoundRecord round;
    round.player = heading.player;
    round.course = heading.course;
    round.tees = heading.tees;
    for (int hole = 1; hole <= kHoles; ++hole) {
        const CardColumn& column = card.column(hole);
        // Holes count from 1 on the card and from 0 in the record: hole 18 goes to index 17.
        round.holes[static_cast<std::size_t>(hole - 1)] = {column.fairway ? 1 : 0, column.sand ? 1 : 0,
                                                           column.putts, column.strokes};
    }
    round.date = heading.date;
    round.comments = heading.comments;
    return round;
}

bool is_calendar_day(std::string_view date) {
    // The year as the season rule reads it: 19YY and 20YY have the same leap days but for 00,
    // which is 2000 whenever a round is entered.
    const auto year = season_of(date, 2000);
    // A date without a season counts as a calendar day here, because saveround has already asked
    // about it and should not ask twice.
    if (!year) {
        return true;
    }
    const std::size_t first_slash = date.find('/');
    const std::size_t second_slash = date.find('/', first_slash + 1);
    const auto number_at = [date](std::size_t from, std::size_t to) {
        return static_cast<int>(numeric_value(date.substr(from, to - from)));
    };
    // The month stands first, before the day. The table lookup below needs it to be 1 to 12.
    const int month = number_at(0, first_slash);
    const int day = number_at(first_slash + 1, second_slash);
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2/29/24 allows 28 + 1 days and passes; 2/29/25 allows 28 and does not.
    return day <= kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Keeps the first 8 characters, or 7 when the month is below 10 and takes one digit: "12/05/25" is
// 8 long, "9/05/25" is 7.
std::string today_text(std::string_view short_date) {
    const std::size_t length = numeric_value(short_date.substr(0, 2)) < 10 ? 7 : 8;
    return std::string(short_date.substr(0, length));
}

RoundEntry::RoundEntry(DataDir dir, Prompter& prompter, std::string today, DistanceUnit distances)
    : dir_(std::move(dir)), prompter_(prompter), distances_(distances), date_(std::move(today)) {
    // The full list of tee names stands until choose_course replaces it with those of the chosen
    // course.
    tees_list_.assign(kTeeNames.begin(), kTeeNames.end());
}

void RoundEntry::load_lists() {
    // Emptied first, so that loading again does not list the players twice.
    player_list_.clear();
    for (const auto& player : read_players(dir_).records) {
        player_list_.push_back(player.display_name());
    }
    course_list_ = course_names(dir_);
}

// Once the card shows a tee set's pars, the record must name that tee set.
void RoundEntry::set_course(std::string text) {
    if (controls_.course_and_tees) {
        course_ = std::move(text);
    }
}

void RoundEntry::set_tees(std::string text) {
    if (!controls_.course_and_tees) {
        return;
    }
    tees_ = std::move(text);
    // Dictation and voice control put a tee name into the box whole, without the Enter of a
    // keyboard choice: a name of the list standing there counts as chosen once a player is named.
    if (character_count(player_) > 2 &&
        std::find(tees_list_.begin(), tees_list_.end(), tees_) != tees_list_.end()) {
        controls_.holes_options = true;
    }
}

void RoundEntry::set_putts(std::string text) {
    panel_.putts = std::move(text);
    panel_.putts_shade = putts_shade(numeric_value(panel_.putts));
}

void RoundEntry::set_score(std::string text) {
    panel_.score = std::move(text);
    // The shade depends on the par in the panel, so the par has to be shown before a score is set.
    panel_.score_shade = strokes_shade(numeric_value(panel_.score), numeric_value(panel_.par));
}

void RoundEntry::choose_player() {
    if (character_count(player_) < 3) {
        prompter_.notice(texts::kSelectPlayer);
    }
}

void RoundEntry::choose_course() {
    if (!controls_.course_and_tees) {
        return;
    }
    tees_list_ = tees_of_course(dir_, course_);
}

void RoundEntry::choose_tees() {
    if (character_count(player_) > 2) {
        controls_.holes_options = true;
    } else {
        prompter_.notice(texts::kSelectPlayer);
    }
}

// Eighteen loads the card at once. Nine merely opens the choice of nines, and the card is loaded
// when one of them is clicked.
void RoundEntry::click_holes(HolesChoice choice) {
    holes_ = choice;
    if (holes_ == HolesChoice::Nine) {
        controls_.nines = true;
    }
    if (holes_ == HolesChoice::Eighteen) {
        getcourse();
    }
}

void RoundEntry::click_front9(bool checked) {
    front9_ = checked;
    getcourse();
}

void RoundEntry::click_back9(bool checked) {
    back9_ = checked;
    getcourse();
}

// The last hole this round covers, or 0 when that is not yet decided; with 0, hole_to_enter
// refuses whatever the counter says. The back nine is looked at first because it ends at 18.
int RoundEntry::last_hole() const {
    switch (holes_) {
        case HolesChoice::Eighteen:
            return 18;
        case HolesChoice::Nine:
            if (back9_) {
                return 18;
            }
            return front9_ ? 9 : 0;
        case HolesChoice::None:
            break;
    }
    return 0;
}

bool RoundEntry::hole_to_enter() const {
    return card_loaded_ && hole_counter_ >= 1 && hole_counter_ <= last_hole();
}

// The counter stands one past the last hole when a round is done: 19 after eighteen holes or the
// back nine, 10 after the front nine.
bool RoundEntry::round_complete() const {
    switch (holes_) {
        case HolesChoice::Eighteen:
            return hole_counter_ == 19;
        case HolesChoice::Nine:
            // With neither nine named there is no round to store.
            if (!front9_ && !back9_) {
                return false;
            }
            return !(front9_ && hole_counter_ != 10) && !(back9_ && hole_counter_ != 19);
        case HolesChoice::None:
            break;
    }
    return false;
}

void RoundEntry::getcourse() {
    // Clicking a choice of holes before course and tees are named is no error: nothing is loaded
    // and no notice is given.
    if (course_.empty() || tees_.empty()) {
        return;
    }
    const auto tee_set = find_tee_set(dir_, course_, tees_, Match::First);
    if (!tee_set) {
        prompter_.notice(texts::kNoTeeSet);
        return;
    }
    controls_.boxes = true;
    double par = 0;
    for (int hole = 1; hole <= kHoles; ++hole) {
        CardColumn& column = card_.column(hole);
        column.hole = number_text(hole);
        column.yards = number_text(shown_distance(tee_set->yardage_of(hole), distances_));
        column.par = number_text(tee_set->par_of(hole));
        // All columns are enabled first and the unused nine is disabled below, so a second load
        // after a change of nine does not keep the earlier one's disabled cells.
        column.cells_enabled = true;
        par += tee_set->par_of(hole);
    }
    card_.totals.par = number_text(par);
    if (holes_ == HolesChoice::Nine) {
        for (int hole = 1; hole <= kHoles; ++hole) {
            if ((front9_ && hole >= 10) || (back9_ && hole <= 9)) {
                card_.column(hole).cells_enabled = false;
            }
        }
    }
    if (front9_ || back9_) {
        // The par of the holes this round covers.
        const int last = holes_ == HolesChoice::Nine && front9_ && !back9_ ? 9 : 18;
        card_.totals.par = number_text(par_of_holes(card_, first_hole(), last));
    }
    card_loaded_ = true;
    // From here on set_course, set_tees and choose_course leave the choice alone, so the card and
    // the names stored with it belong together.
    controls_.course_and_tees = false;
    hole_counter_ = first_hole();
    show_hole_to_enter();
}

void RoundEntry::show_hole_of_counter() {
    const CardColumn& column = card_.column(hole_counter_);
    panel_.number = number_text(hole_counter_);
    panel_.yardage = column.yards;
    panel_.par = column.par;
}

// Offers the usual result as a starting point: two putts and a score equal to par. On a par 4 the
// panel opens with 2 and 4, so a golfer changes just what differed.
void RoundEntry::show_hole_to_enter() {
    show_hole_of_counter();
    panel_.putts = "2";
    panel_.score = panel_.par;
    panel_.putts_shade = Shade::Cyan;
    panel_.score_shade = Shade::Cyan;
}

// Empties what the golfer enters; the hole's number, yardage and par are left for
// empty_panel_numbers or the next hole to replace.
void RoundEntry::clearentries() {
    panel_.fairway = false;
    panel_.sand = false;
    panel_.putts.clear();
    panel_.score.clear();
    panel_.putts_shade = Shade::Cyan;
    panel_.score_shade = Shade::Cyan;
}

void RoundEntry::empty_panel_numbers() {
    panel_.number.clear();
    panel_.yardage.clear();
    panel_.par.clear();
}

bool RoundEntry::checkinput() {
    accepted_ = check_hole(panel_, prompter_);
    return accepted_;
}

void RoundEntry::assigntocard() {
    enter_hole(card_.column(hole_counter_), panel_);
    gettotals();
}

void RoundEntry::gettotals() {
    // The qualifier is needed: the member function hides the free function of the same name.
    hw::gettotals(card_, hole_counter_);
}

void RoundEntry::putts_plus() {
    set_putts(number_text(numeric_value(panel_.putts) + 1));
}

void RoundEntry::putts_minus() {
    const double putts = numeric_value(panel_.putts) - 1;
    // Counting down stops at 0, and an empty or zero box gives "0" rather than a negative number.
    set_putts(putts <= 0 ? "0" : number_text(putts));
}

void RoundEntry::score_plus() {
    set_score(number_text(numeric_value(panel_.score) + 1));
}

void RoundEntry::score_minus() {
    const double score = numeric_value(panel_.score) - 1;
    set_score(score <= 0 ? "0" : number_text(score));
}

void RoundEntry::next_hole() {
    // Before a card is loaded, and once its last hole is entered, there is no hole to put on it.
    if (!hole_to_enter()) {
        return;
    }
    checkinput();
    if (!accepted_) {
        prompter_.notice(texts::kCheckEntry);
    }
    // Going back is opened even after a refused entry; back_up itself does nothing while the
    // counter is on the first hole.
    controls_.back_up = true;
    if (!accepted_) {
        return;
    }
    // The order matters: the panel is copied to the column of the current counter before it is
    // emptied, and the counter moves last.
    assigntocard();
    clearentries();
    ++hole_counter_;
    // `end` is one past the last hole. On the front nine, entering hole 8 moves the counter to 9,
    // which is below 10, so hole 9 is shown; entering hole 9 gives 10, which empties the panel and
    // opens the storing of the round.
    const auto go_on_below = [this](int end) {
        if (hole_counter_ < end) {
            show_hole_to_enter();
        } else {
            empty_panel_numbers();
            controls_.enter_round = true;
        }
    };
    if (holes_ == HolesChoice::Eighteen) {
        go_on_below(19);
    }
    if (holes_ == HolesChoice::Nine) {
        if (front9_) {
            go_on_below(10);
        }
        if (back9_) {
            go_on_below(19);
        }
    }
}

// Takes back the previous hole: its putts and strokes are wiped from the card and have to be
// entered again. The panel gets the hole's number, yardage and par, but no suggested putts or
// score.
void RoundEntry::back_up() {
    if (!card_loaded_ || hole_counter_ <= first_hole()) {
        return;
    }
    clearentries();
    --hole_counter_;
    CardColumn& column = card_.column(hole_counter_);
    column.putts.clear();
    column.strokes.clear();
    column.putts_shade = Shade::Normal;
    column.strokes_shade = Shade::Normal;
    show_hole_of_counter();
    // Comes after the column is emptied and the counter lowered, so the totals are worked out
    // without the hole taken back.
    gettotals();
}

RoundRecord RoundEntry::round_record() const {
    return card_record(card_, {player_, course_, tees_, date_, comments_});
}

void tell_rounds_trimmed(const StoredRounds& stored, Prompter& prompter) {
    // One notice for each round trimmed, so none at all when the count is 0.
    for (int k = 0; k < stored.trimmed; ++k) {
        prompter.notice(kRoundsTrimmedNotice);
    }
}

// Goes through its checks and questions before it touches the disk, and returns true only once the
// round is stored. After a refusal the card is kept, so the golfer can correct the entry and try
// again.
bool RoundEntry::saveround() {
    // Cleared at each attempt, so it is set only when this attempt stopped at one of the date
    // questions.
    back_to_date_ = false;
    if (character_count(player_) <= 1) {
        prompter_.notice(texts::kSelectPlayer);
        return false;
    }
    if (!round_complete()) {
        clearentries();
        return false;
    }
    prompter_.notice(texts::kReview);
    if (!prompter_.ask(texts::kEntriesOk, texts::kEntriesOkTitle)) {
        return false;
    }
    // The list is editable, so the text may name nobody; such a round would have no file to go to.
    const auto number = player_number_by_name(dir_, player_, Match::Last);
    if (!number) {
        prompter_.notice(texts::kSelectPlayer);
        return false;
    }
    // The date stays free text, but a golfer who typed 31/02/25 should know the round will be in
    // no season before it is stored for good.
    if (!has_season(date_) && !prompter_.ask(texts::kNoSeason, texts::kNoSeasonTitle)) {
        back_to_date_ = true;
        return false;
    }
    if (!is_calendar_day(date_) && !prompter_.ask(texts::kNotOnCalendar, texts::kNoSeasonTitle)) {
        back_to_date_ = true;
        return false;
    }
    // Comes directly before the first write: a reported problem with the snapshot ends the attempt
    // with the player's rounds unchanged.
    if (const auto problem = first_change_snapshot_problem(dir_, wording_of(prompter_))) {
        prompter_.notice(*problem);
        prompter_.stop_notice(texts::kNotStored);
        return false;
    }
    const auto stored = append_round(dir_, *number, round_record());
    if (!stored) {
        prompter_.stop_notice(texts::kNotStored);
        return false;
    }
    tell_rounds_trimmed(*stored, prompter_);
    prompter_.notice(texts::kStored);
    clearentries();
    // Makes holes_on_card answer false from now on, so the window closes without asking about
    // holes that are already stored.
    stored_ = true;
    return true;
}

// A hole counts as entered once its strokes are filled in; one that back_up has emptied no longer
// does.
bool RoundEntry::holes_on_card() const {
    return !stored_ && std::any_of(card_.columns.begin(), card_.columns.end(),
                                   [](const CardColumn& column) { return !column.strokes.empty(); });
}

bool RoundEntry::may_close() {
    // The question is put only when entered holes would be lost; otherwise closing is allowed at
    // once.
    return !holes_on_card() || prompter_.ask(texts::kDiscardHoles);
}

}  // namespace hw
