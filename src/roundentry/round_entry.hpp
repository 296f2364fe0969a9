#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/distance_units.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/round_record.hpp"
#include "roundentry/score_card.hpp"

namespace hw {

class Prompter;

namespace round_entry_texts {
inline constexpr std::string_view kSelectPlayer = HW_TR("Holtwinder", "Select Player from List");
inline constexpr std::string_view kNoTeeSet = HW_TR(
    "Holtwinder",
    "No match for Course/Tee Combination .... RE-select name & tees or cancel & goto NEW Course to set ");
inline constexpr std::string_view kMaxScore = HW_TR("Holtwinder", "Max. score exceeded");
inline constexpr std::string_view kScoreBelowPutts = HW_TR("Holtwinder", "Score cannot be less than putts");
inline constexpr std::string_view kChipIn = HW_TR("Holtwinder", "Chip in or hole it out from the fairway ?");
inline constexpr std::string_view kChipInTitle = HW_TR("Holtwinder", "Chip In ?");
inline constexpr std::string_view kManyPutts = HW_TR("Holtwinder", "Really that many putts?");
inline constexpr std::string_view kManyPuttsTitle = HW_TR("Holtwinder", "Bad Putting ?");
inline constexpr std::string_view kParFourInOne = HW_TR("Holtwinder", "Did you reach this par 4 in 1 ?");
inline constexpr std::string_view kParFourInOneTitle = HW_TR("Holtwinder", "Big Drive ?");
inline constexpr std::string_view kParFiveInTwo = HW_TR("Holtwinder", "Did you reach this par 5 in 2 ?");
inline constexpr std::string_view kParFiveInTwoTitle = HW_TR("Holtwinder", "Big Hitter? ");
inline constexpr std::string_view kCheckEntry = HW_TR("Holtwinder", "Check entry");
inline constexpr std::string_view kReview =
    HW_TR("Holtwinder", "Review entries ... rounds are NOT removable, check totals");
inline constexpr std::string_view kEntriesOk = HW_TR("Holtwinder", "Entries OK ?");
inline constexpr std::string_view kEntriesOkTitle = HW_TR("Holtwinder", "Check Entries");
inline constexpr std::string_view kNoSeason = HW_TR(
    "Holtwinder", "This date is not month/day/year: the round will count in no season. Store it anyway?");
inline constexpr std::string_view kNoSeasonTitle = HW_TR("Holtwinder", "Check Date");
// Asked, with the same title and answers, of a month/day/year date that is on no calendar: the
// round still counts in the season of its year.
inline constexpr std::string_view kNotOnCalendar =
    HW_TR("Holtwinder", "This day is not on the calendar: the month has no such day. Store it anyway?");
inline constexpr std::string_view kStored = HW_TR("Holtwinder", "Round Stored");
inline constexpr std::string_view kNotStored =
    HW_TR("Holtwinder", "Error writing round file ... round NOT stored");
// Shown in the window, in one line, while no course is on file to pick from.
inline constexpr std::string_view kNoCourseOnFile =
    HW_TR("Holtwinder", "No course on file yet: add one with Course > New");
inline constexpr std::string_view kDiscardHoles = HW_TR("Holtwinder", "Discard the holes entered so far?");
}  // namespace round_entry_texts

// Told once for every round the 100-round trim moved to the archive, by the round entry and the
// import alike.
inline constexpr std::string_view kRoundsTrimmedNotice =
    HW_TR("Holtwinder", "100 rounds on file .. deleting first");
void tell_rounds_trimmed(const StoredRounds& stored, Prompter& prompter);

// The longest comment the comments box takes, in the characters a text box counts (UTF-16 units).
inline constexpr std::size_t kCommentLength = 50;
std::size_t text_box_length(std::string_view text);

// The date box's start: the short date cut to 7 characters when the month has one digit and to 8
// when it has two, so that "5/3/97" and "12/25/99" come out whole.
std::string today_text(std::string_view short_date);

// False for a month/day/year date whose day its month does not have in that year ("2/31/25",
// "2/29/23"); true for every other date, also one that is no month/day/year at all.
bool is_calendar_day(std::string_view date);

enum class HolesChoice { None, Nine, Eighteen };

// The hole being entered, as the panel above the card shows it.
struct HolePanel {
    std::string number;
    std::string yardage;
    std::string par;
    bool fairway = false;
    bool sand = false;
    std::string putts;
    std::string score;
    Shade putts_shade = Shade::Normal;  // until the first hole is shown
    Shade score_shade = Shade::Normal;
    bool operator==(const HolePanel&) const = default;
};

// `checkinput` on one hole: the checks of the putts and score against each other and the par,
// with their notices and questions. Drops the fairway mark of a par 3. True when accepted.
bool check_hole(HolePanel& panel, Prompter& prompter);

// An accepted hole put on its card column: the marks, and the putts and strokes as stored.
void enter_hole(CardColumn& column, const HolePanel& panel);

// The texts the round entry window asks for besides the card.
struct RoundHeading {
    std::string player;
    std::string course;
    std::string tees;
    std::string date;
    std::string comments;
};

// The record a filled card is stored as (its number is given on storing). Holes not played keep
// the empty cells they had on the card.
RoundRecord card_record(const ScoreCard& card, const RoundHeading& heading);

// Which controls answer at the moment.
struct EntryControls {
    bool holes_options = false;  // "9 Holes" and "18 Holes"
    bool nines = false;          // "Front 9" and "Back 9"
    bool boxes = false;          // the putts and score boxes and their steps
    bool back_up = false;
    bool enter_round = false;
    bool course_and_tees = true;  // locked once a card is loaded
};

// A round being entered hole by hole: the choices, the current hole, the score card and its
// totals. Every window event is one member function; questions and notices go through the
// Prompter, and the data files are read and written only where the golfer asked for it.
class RoundEntry {
  public:
    // The card's and the panel's hole lengths are shown in `distances`.
    RoundEntry(DataDir dir, Prompter& prompter, std::string today,
               DistanceUnit distances = DistanceUnit::Yards);

    // What the window shows when it opens: the players, the courses and the usual tee names.
    void load_lists();

    // Texts and marks as the golfer edits them.
    void set_player(std::string text) { player_ = std::move(text); }
    void set_course(std::string text);
    void set_tees(std::string text);
    void set_date(std::string text) { date_ = std::move(text); }
    void set_comments(std::string text) { comments_ = std::move(text); }
    void set_fairway(bool checked) { panel_.fairway = checked; }
    void set_sand(bool checked) { panel_.sand = checked; }
    // A typed number of putts or strokes takes the colour its value earns.
    void set_putts(std::string text);
    void set_score(std::string text);

    // Events.
    void choose_player();
    void choose_course();
    void choose_tees();
    void click_holes(HolesChoice choice);
    void click_front9(bool checked);
    void click_back9(bool checked);
    void putts_plus();
    void putts_minus();
    void score_plus();
    void score_minus();
    // "NEXT HOLE"
    void next_hole();
    // "OOPS - Back Up"
    void back_up();
    // "OK  ENTER ROUND": true when the round was stored and the window should close.
    bool saveround();
    // True after saveround when the golfer chose to change a date that has no season rather than
    // store the round with it: the date box is where to go on.
    bool back_to_date() const { return back_to_date_; }
    // The window closed otherwise than by "CANCEL" (Escape, its close box): true when it may go,
    // which it does at once while no hole is on the card (or the round is stored) and otherwise
    // only once the golfer agrees to discard the holes entered.
    bool may_close();

    // The checks of the hole on the panel (`checkinput`): true when it may go on the card.
    bool checkinput();

    // The record the card would be stored as (its number is given on storing).
    RoundRecord round_record() const;

    const std::vector<std::string>& player_list() const { return player_list_; }
    const std::vector<std::string>& course_list() const { return course_list_; }
    const std::vector<std::string>& tees_list() const { return tees_list_; }
    const std::string& player() const { return player_; }
    const std::string& course() const { return course_; }
    const std::string& tees() const { return tees_; }
    const std::string& date() const { return date_; }
    const std::string& comments() const { return comments_; }
    HolesChoice holes() const { return holes_; }
    bool front9() const { return front9_; }
    bool back9() const { return back9_; }
    int hole_counter() const { return hole_counter_; }
    bool accepted() const { return accepted_; }
    bool card_loaded() const { return card_loaded_; }
    const HolePanel& panel() const { return panel_; }
    const ScoreCard& card() const { return card_; }
    const EntryControls& controls() const { return controls_; }
    // True while there is a hole left to enter on the loaded card.
    bool hole_to_enter() const;
    bool round_complete() const;
    // True while the card holds a hole entered and not stored.
    bool holes_on_card() const;

  private:
    // The steps the events are built of.
    void getcourse();
    // Shows the hole of the counter with the entries a golfer starts from: two putts and its par
    // (the original nexthole).
    void show_hole_to_enter();
    void clearentries();
    void assigntocard();
    void gettotals();

    int first_hole() const { return back9_ ? 10 : 1; }
    // The last hole of the round chosen, or 0 when "9 Holes" names neither nine.
    int last_hole() const;
    void empty_panel_numbers();
    void show_hole_of_counter();

    DataDir dir_;
    Prompter& prompter_;
    DistanceUnit distances_ = DistanceUnit::Yards;

    std::vector<std::string> player_list_;
    std::vector<std::string> course_list_;
    std::vector<std::string> tees_list_;
    std::string player_;
    std::string course_;
    std::string tees_;
    std::string date_;
    std::string comments_;
    HolesChoice holes_ = HolesChoice::None;
    bool front9_ = false;
    bool back9_ = false;

    int hole_counter_ = 1;
    bool accepted_ = false;
    bool stored_ = false;
    bool card_loaded_ = false;
    bool back_to_date_ = false;
    HolePanel panel_;
    ScoreCard card_;
    EntryControls controls_;
};

}  // namespace hw
