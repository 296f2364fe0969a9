// The score card as a golfer fills it in: hole checks with their questions, running totals,
// stepping back, the nines, and storing the round.
#include <gtest/gtest.h>

#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"
#include "roundentry/round_entry.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

namespace texts = round_entry_texts;
using test::TempDataDir;
using Kind = RecordingPrompter::Kind;
using Messages = std::vector<std::string>;

// "White" is a real card; "Three", "Four" and "Five" give every hole the same par so that a check
// can be tried on any par at hole 1.
constexpr int kWhitePars[kHoles] = {4, 4, 5, 3, 4, 4, 3, 5, 4, 4, 5, 3, 4, 4, 4, 3, 5, 4};

// A non-null `pars` supplies the eighteen pars and `same_par` is then ignored; a null one gives
// all holes `same_par`. The array must hold at least kHoles values, because the loop reads that
// many without a length to check.
TeeSetRecord tee_set(int number, std::string tees, const int* pars, int same_par = 0) {
    TeeSetRecord record{number, "Oak Valley", std::move(tees), 70.1, 120, {}, {}};
    for (int hole = 1; hole <= kHoles; ++hole) {
        const auto i = static_cast<std::size_t>(hole - 1);
        // The yardage differs from hole to hole (301 at hole 1, 318 at hole 18), so a value shown
        // for the wrong hole fails a comparison.
        record.yardage[i] = 300 + hole;
        record.par[i] = pars != nullptr ? pars[i] : same_par;
    }
    return record;
}

// A score card entry over its own temporary data directory, with two players, two courses and four
// tee sets on file. `entry` is built from `data` and `prompter`, and members are constructed in
// declaration order, so it has to stay declared after both of them.
struct Fixture {
    TempDataDir data;
    RecordingPrompter prompter;
    RoundEntry entry;

    explicit Fixture(DistanceUnit distances = DistanceUnit::Yards)
        : entry(data.dir(), prompter, "5/3/97", distances) {
        // The player number ends up in the name of the round file: Pat Doe is number 1, and
        // `round_file()` reads pl1r.txt.
        EXPECT_TRUE(append_player(data.dir(), {"1", "Pat", "Doe", "", "", "", "", "m"}));
        EXPECT_TRUE(append_player(data.dir(), {"2", "Jo", "Li", "", "", "", "", "f"}));
        EXPECT_TRUE(
            append_contact(data.dir(), {1, "Oak Valley", "", "", "", "", "", false, false, "", false}));
        // Pine Hills gets no tee sets below, which gives the tests a course whose tees list comes
        // out empty.
        EXPECT_TRUE(
            append_contact(data.dir(), {2, "Pine Hills", "", "", "", "", "", false, false, "", false}));
        EXPECT_TRUE(append_tee_set(data.dir(), tee_set(1, "White", kWhitePars)));
        // The three uniform tee sets pass a null par array, so the last argument becomes the par
        // of all eighteen holes.
        EXPECT_TRUE(append_tee_set(data.dir(), tee_set(2, "Three", nullptr, 3)));
        EXPECT_TRUE(append_tee_set(data.dir(), tee_set(3, "Four", nullptr, 4)));
        EXPECT_TRUE(append_tee_set(data.dir(), tee_set(4, "Five", nullptr, 5)));
        // Loading comes after the records are written, since the tests expect the lists to show
        // them. A test that rewrites a data file later does so with the lists already loaded.
        entry.load_lists();
    }

    // Player, course and tees chosen, the options enabled.
    void choose(const std::string& tees = "White", const std::string& player = "Pat Doe") {
        // Setting a text and choosing it are separate steps, as in the window: the setter fills
        // the box and the choose call reacts to it. The player comes first because choosing the
        // tees enables the holes options only if the player name is acceptable.
        entry.set_player(player);
        entry.choose_player();
        entry.set_course("Oak Valley");
        entry.choose_course();
        entry.set_tees(tees);
        entry.choose_tees();
    }
    // Clicking the number of holes is what loads the tee set onto the card, so player, course and
    // tees must be chosen before it.
    void start_eighteen(const std::string& tees = "White") {
        choose(tees);
        entry.click_holes(HolesChoice::Eighteen);
    }
    // "9 Holes" is clicked before the check boxes, which it enables. With both flags set, Front 9
    // is checked first and Back 9 last, and the round then begins at hole 10.
    void start_nine(bool front, bool back, const std::string& tees = "White") {
        choose(tees);
        entry.click_holes(HolesChoice::Nine);
        if (front) {
            entry.click_front9(true);
        }
        if (back) {
            entry.click_back9(true);
        }
    }
    // Enters the hole shown with these putts and strokes and presses "NEXT HOLE".
    void play(int putts, int strokes, bool fairway = false, bool sand = false) {
        // All four entries are set for each hole, because a refused hole leaves its entries in the
        // panel and they would otherwise carry over into the next attempt.
        entry.set_fairway(fairway);
        entry.set_sand(sand);
        entry.set_putts(number_text(putts));
        entry.set_score(number_text(strokes));
        entry.next_hole();
    }
    // Pars every hole shown with two putts, until the round is complete.
    void par_out() {
        // The loop ends only if each hole is accepted. Par with two putts raises no question on
        // the pars used here (a par 4 leaves 4 - 2 = 2 strokes before putting), so no answers need
        // to be scripted.
        while (entry.hole_to_enter()) {
            play(2, static_cast<int>(numeric_value(entry.panel().par)));
        }
    }
    // Reads the file of player number 1. When nothing has been stored the text is "<absent>",
    // which the tests compare against to prove that no file was created.
    std::string round_file() const { return data.read("pl1r.txt"); }
};

// "12/25/99" and "1/1/2024" are both eight characters long, yet only the second is shortened, so
// the cut can't be described as one fixed length for all dates.
TEST(TodayText, KeepsTheWholeShortDate) {
    const struct {
        const char* system;
        const char* shown;
    } cases[] = {
        {"5/3/97", "5/3/97"},   {"5/13/97", "5/13/97"},  {"12/25/99", "12/25/99"},
        {"10/1/05", "10/1/05"}, {"1/1/2024", "1/1/202"},  // the cut assumes a two-digit year
    };
    for (const auto& c : cases) {
        EXPECT_EQ(today_text(c.system), c.shown) << c.system;
    }
}

// Until a course is chosen the tees list holds six usual names. Choosing a course replaces them
// with the tees on file for it, in file order, and a course without tee sets leaves the list
// empty.
TEST(RoundEntryStart, ListsPlayersCoursesAndTheUsualTees) {
    Fixture f;
    EXPECT_EQ(f.entry.player_list(), (Messages{"Pat Doe", "Jo Li"}));
    EXPECT_EQ(f.entry.course_list(), (Messages{"Oak Valley", "Pine Hills"}));
    EXPECT_EQ(f.entry.tees_list(), (Messages{"Gold", "Red", "White", "Blue", "Black", "Championship"}));
    EXPECT_EQ(f.entry.date(), "5/3/97");
    EXPECT_EQ(f.entry.card().totals, CardTotals{});
    const EntryControls& controls = f.entry.controls();
    EXPECT_FALSE(controls.holes_options || controls.nines || controls.boxes || controls.back_up ||
                 controls.enter_round);

    // Setting the course text is followed by `choose_course()`, the step after which the tees list
    // is expected to change.
    f.entry.set_course("Oak Valley");
    f.entry.choose_course();
    EXPECT_EQ(f.entry.tees_list(), (Messages{"White", "Three", "Four", "Five"}));
    f.entry.set_course("Pine Hills");
    f.entry.choose_course();
    EXPECT_TRUE(f.entry.tees_list().empty());
}

// The name is checked twice, when the player is chosen and again when the tees are chosen. Only
// its length counts here: "A B" has three characters and passes although no such player is on
// file. Whether the player exists comes up when the round is stored.
TEST(RoundEntryStart, APlayerNameOfTwoCharactersOrFewerIsRefused) {
    const struct {
        const char* player;
        bool on_choosing;  // "Select Player from List" when the player is chosen
        bool options;      // "9 Holes" and "18 Holes" enabled when the tees are chosen
    } cases[] = {{"", true, false}, {"AB", true, false}, {"A B", false, true}, {"Pat Doe", false, true}};
    for (const auto& c : cases) {
        Fixture f;
        f.entry.set_player(c.player);
        f.entry.choose_player();
        EXPECT_EQ(f.prompter.texts(),
                  c.on_choosing ? Messages{std::string(texts::kSelectPlayer)} : Messages{})
            << c.player;
        // The first check may already have left the same notice, so the record is emptied to see
        // what choosing the tees adds by itself.
        f.prompter.clear();
        f.entry.set_tees("White");
        f.entry.choose_tees();
        EXPECT_EQ(f.entry.controls().holes_options, c.options) << c.player;
        EXPECT_EQ(f.prompter.texts(), c.options ? Messages{} : Messages{std::string(texts::kSelectPlayer)})
            << c.player;
    }
}

// After loading, the panel offers hole 1 with two putts and par already filled in, both in cyan,
// so an ordinary par can be accepted as it stands. The pars add up to 36 for each nine, hence 72.
TEST(Getcourse, LoadsTheTeeSetAndShowsTheFirstHole) {
    Fixture f;
    f.start_eighteen();
    EXPECT_TRUE(f.prompter.texts().empty());
    const ScoreCard& card = f.entry.card();
    for (int hole = 1; hole <= kHoles; ++hole) {
        EXPECT_EQ(card.column(hole).hole, std::to_string(hole));
        EXPECT_EQ(card.column(hole).yards, std::to_string(300 + hole));
        EXPECT_EQ(card.column(hole).par, std::to_string(kWhitePars[hole - 1]));
        EXPECT_TRUE(card.column(hole).cells_enabled);
    }
    EXPECT_EQ(card.totals.par, "72");
    EXPECT_EQ(f.entry.hole_counter(), 1);
    EXPECT_EQ(f.entry.panel(),
              (HolePanel{"1", "301", "4", false, false, "2", "4", Shade::Cyan, Shade::Cyan}));
    EXPECT_TRUE(f.entry.controls().boxes);
    // The card now shows this tee set's pars: the record must name it.
    EXPECT_FALSE(f.entry.controls().course_and_tees);
    // Once a card is loaded, course and tees are locked: the setters are still called, but the
    // texts stay as they were.
    f.entry.set_course("Pine Hills");
    f.entry.set_tees("Blue");
    EXPECT_EQ(f.entry.course(), "Oak Valley");
    EXPECT_EQ(f.entry.tees(), "White");
}

// The tee set holds yards and the conversion happens for display, rounded to the nearest metre:
// 318 yards is 290.8 metres and shows as 291, while 301 yards is 275.2 and shows as 275.
TEST(Getcourse, InMetresTheCardAndThePanelShowWholeMetres) {
    Fixture f(DistanceUnit::Metres);
    f.start_eighteen();
    for (int hole = 1; hole <= kHoles; ++hole) {
        EXPECT_EQ(f.entry.card().column(hole).yards, number_text(metres_of_yards(300 + hole))) << hole;
    }
    EXPECT_EQ(f.entry.card().column(18).yards, "291");  // 318 yards
    EXPECT_EQ(f.entry.panel().yardage, "275");          // 301 yards
    f.play(2, 4);
    EXPECT_EQ(f.entry.panel().yardage, "276");  // 302 yards
}

// Tees that are not on file bring a notice, and empty tees are passed over silently. In both cases
// nothing is loaded, and after the notice course and tees stay open for another choice.
TEST(Getcourse, NoTeeSetLeavesTheCardAsItWas) {
    Fixture f;
    f.choose("Blue");
    f.entry.click_holes(HolesChoice::Eighteen);
    EXPECT_EQ(f.prompter.texts(), Messages{std::string(texts::kNoTeeSet)});
    EXPECT_FALSE(f.entry.card_loaded());
    EXPECT_EQ(f.entry.card().column(1), CardColumn{});
    EXPECT_FALSE(f.entry.controls().boxes);
    EXPECT_TRUE(f.entry.controls().course_and_tees);  // the golfer may choose again

    Fixture empty_tees;
    empty_tees.choose("");
    empty_tees.entry.click_holes(HolesChoice::Eighteen);
    EXPECT_TRUE(empty_tees.prompter.texts().empty());
    EXPECT_FALSE(empty_tees.entry.card_loaded());
}

TEST(Getcourse, TheNinesStartWhereTheyShouldAndShowTheirPar) {
    // The starting hole and par follow the check boxes even when 18 holes are chosen: Back 9 left
    // checked still starts at hole 10 with par 36. The greying follows the holes option instead,
    // so no cells are grey for 18 holes.
    const struct {
        const char* name;
        HolesChoice holes;
        bool front, back;
        int first_hole;
        const char* par;
        int greyed_first, greyed_last;  // hole, yards and par cells greyed out
    } cases[] = {
        {"front nine", HolesChoice::Nine, true, false, 1, "36", 10, 18},
        {"back nine", HolesChoice::Nine, false, true, 10, "36", 1, 9},
        {"both nines", HolesChoice::Nine, true, true, 10, "36", 1, 18},
        {"18 holes with Back 9 left checked", HolesChoice::Eighteen, false, true, 10, "36", 0, -1},
        {"18 holes with Front 9 left checked", HolesChoice::Eighteen, true, false, 1, "72", 0, -1},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.choose("White");
        // "9 Holes" is clicked in the 18-hole cases too, since the check boxes are set under it.
        // Switching to 18 afterwards leaves them checked, which is the state those cases need.
        f.entry.click_holes(HolesChoice::Nine);
        EXPECT_TRUE(f.entry.controls().nines);
        if (c.front) {
            f.entry.click_front9(true);
        }
        if (c.back) {
            f.entry.click_back9(true);
        }
        if (c.holes == HolesChoice::Eighteen) {
            f.entry.click_holes(HolesChoice::Eighteen);
        }
        EXPECT_EQ(f.entry.hole_counter(), c.first_hole) << c.name;
        EXPECT_EQ(f.entry.panel().number, std::to_string(c.first_hole)) << c.name;
        EXPECT_EQ(f.entry.card().totals.par, c.par) << c.name;
        for (int hole = 1; hole <= kHoles; ++hole) {
            // The range 0 to -1 is empty, so the rows that use it expect no hole to be greyed.
            const bool greyed = hole >= c.greyed_first && hole <= c.greyed_last;
            EXPECT_EQ(f.entry.card().column(hole).cells_enabled, !greyed) << c.name << " hole " << hole;
        }
    }
}

// Every question and notice of the hole check, with the golfer's answers and the outcome.
TEST(Checkinput, AsksItsQuestionsInOrderAndTheAnswerDecides) {
    // The in-one and in-two questions depend on strokes minus putts, with one more taken off for
    // sand. On a par 4, 3 strokes and 2 putts leave 1, which asks; on a par 5, 4 and 2 leave 2,
    // which asks. With sand, 3 strokes and 1 putt again leave 1 on a par 4. Strokes equal to putts
    // already count as too few, as 2 and 2 show.
    const struct {
        const char* tees;  // every hole par 3, 4 or 5
        int putts, strokes;
        bool sand;
        std::vector<bool> answers;
        Messages messages;
        bool accepted;
    } cases[] = {
        {"Three", 2, 3, false, {}, {}, true},
        {"Three", 0, 1, false, {true}, {std::string(texts::kChipIn)}, true},
        {"Three", 0, 1, false, {false}, {std::string(texts::kChipIn)}, false},
        {"Four", 2, 2, false, {}, {std::string(texts::kScoreBelowPutts)}, false},
        {"Four", 3, 2, false, {}, {std::string(texts::kScoreBelowPutts)}, false},
        {"Four", 1, 16, false, {}, {std::string(texts::kMaxScore)}, false},
        {"Four", 0, 16, false, {true}, {std::string(texts::kMaxScore), std::string(texts::kChipIn)}, true},
        {"Four",
         0,
         0,
         false,
         {true},
         {std::string(texts::kScoreBelowPutts), std::string(texts::kChipIn)},
         true},
        {"Four", 2, 3, false, {true}, {std::string(texts::kParFourInOne)}, true},
        {"Four", 2, 3, false, {false}, {std::string(texts::kParFourInOne)}, false},
        {"Four", 2, 3, true, {}, {}, true},  // out of the sand: 3 - (2 + 1) = 0
        {"Four", 1, 3, true, {true}, {std::string(texts::kParFourInOne)}, true},
        {"Five", 2, 4, false, {true}, {std::string(texts::kParFiveInTwo)}, true},
        {"Five", 2, 4, false, {false}, {std::string(texts::kParFiveInTwo)}, false},
        {"Four", 5, 7, false, {true}, {std::string(texts::kManyPutts)}, true},
        {"Four", 5, 7, false, {false}, {std::string(texts::kManyPutts)}, false},
        // Refused already: the putting question is not asked.
        {"Four", 5, 5, false, {}, {std::string(texts::kScoreBelowPutts)}, false},
        // A chip-in to a par 4 in one: the later question overrules the earlier Yes.
        {"Four",
         0,
         1,
         false,
         {true, false},
         {std::string(texts::kChipIn), std::string(texts::kParFourInOne)},
         false},
        {"Four",
         0,
         1,
         false,
         {false, true},
         {std::string(texts::kChipIn), std::string(texts::kParFourInOne)},
         true},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.start_eighteen(c.tees);
        // The answers are scripted in the order in which the questions are expected, so a row with
        // two answers also pins down which question comes first.
        for (const bool answer : c.answers) {
            f.prompter.script_answers({answer});
        }
        f.entry.set_sand(c.sand);
        f.entry.set_putts(number_text(c.putts));
        f.entry.set_score(number_text(c.strokes));
        const std::string label = std::string(c.tees) + " putts " + std::to_string(c.putts) + " strokes " +
                                  std::to_string(c.strokes);
        // The check is called directly rather than through `next_hole()`, so the "check entry"
        // notice that a refused hole brings there does not appear among the messages.
        EXPECT_EQ(f.entry.checkinput(), c.accepted) << label;
        EXPECT_EQ(f.prompter.texts(), c.messages) << label;
        // A question carries its own title; a notice the program's name.
        for (const auto& message : f.prompter.messages()) {
            // The expected title is worked out from the message text. Texts other than the four
            // questions fall through to the program name, and that in turn decides below whether a
            // notice or a question is expected. A new question in the check needs its own branch
            // here.
            const std::string_view title = message.text == texts::kChipIn         ? texts::kChipInTitle
                                           : message.text == texts::kManyPutts    ? texts::kManyPuttsTitle
                                           : message.text == texts::kParFourInOne ? texts::kParFourInOneTitle
                                           : message.text == texts::kParFiveInTwo ? texts::kParFiveInTwoTitle
                                                                                  : kProgramName;
            EXPECT_EQ(message.title, title) << label;
            EXPECT_EQ(message.kind, title == kProgramName ? Kind::Notice : Kind::Question) << label;
        }
    }
}

// A refusal shows the reason first and then the general notice. The counter stays, the card cells
// remain empty and the panel keeps what was typed. An accepted hole is copied to the card, the
// totals are brought up to date and the panel moves on with fresh defaults.
TEST(NextHole, ARefusedHoleStaysAndAnAcceptedOneGoesOnTheCard) {
    Fixture f;
    f.start_eighteen();
    f.play(2, 2, true, true);
    EXPECT_EQ(f.prompter.texts(),
              (Messages{std::string(texts::kScoreBelowPutts), std::string(texts::kCheckEntry)}));
    EXPECT_EQ(f.entry.hole_counter(), 1);
    EXPECT_EQ(f.entry.card().column(1).strokes, "");
    EXPECT_EQ(f.entry.panel().score, "2");  // left for the golfer to correct
    // Pressing "NEXT HOLE" on a loaded card enables stepping back even though the hole was refused
    // and the counter is still at hole 1.
    EXPECT_TRUE(f.entry.controls().back_up);

    f.prompter.clear();
    // The sand stroke and the putt leave 4 - (1 + 1) = 2, so the par-four question is not asked.
    f.play(1, 4, true, true);  // par 4: up and down from the sand
    EXPECT_TRUE(f.prompter.texts().empty());
    const CardColumn& first = f.entry.card().column(1);
    EXPECT_TRUE(first.fairway);
    EXPECT_TRUE(first.sand);
    EXPECT_EQ(first.putts, "1");
    EXPECT_EQ(first.strokes, "4");
    EXPECT_EQ(first.putts_shade, Shade::Green);
    EXPECT_EQ(first.strokes_shade, Shade::Cyan);
    EXPECT_EQ(f.entry.hole_counter(), 2);
    EXPECT_EQ(f.entry.panel(),
              (HolePanel{"2", "302", "4", false, false, "2", "4", Shade::Cyan, Shade::Cyan}));
    EXPECT_EQ(f.entry.card().totals.out_putts, "1");
    EXPECT_EQ(f.entry.card().totals.all_strokes, "4");
    EXPECT_EQ(f.entry.card().totals.score, "E");
}

// The fairway box is ticked on purpose: the entry is accepted, but on a par 3 the mark is dropped
// on its way to the card.
TEST(NextHole, APar3NeverRecordsAFairway) {
    Fixture f;
    f.start_eighteen("Three");
    f.play(2, 3, true);
    EXPECT_FALSE(f.entry.card().column(1).fairway);
}

TEST(NextHole, TheCardCellsShowPuttsAndStrokesByColour) {
    // Putts are coloured against two and strokes against par: below is green, equal is cyan, above
    // is red. The row with 0 putts raises the chip-in question with no answer scripted, so the
    // test relies on the prompter saying Yes by default.
    const struct {
        int putts, strokes;  // on a par 4
        Shade putts_shade, strokes_shade;
    } cases[] = {{1, 3, Shade::Green, Shade::Green},
                 {2, 4, Shade::Cyan, Shade::Cyan},
                 {3, 5, Shade::Red, Shade::Red},
                 {0, 2, Shade::Green, Shade::Green},
                 {4, 8, Shade::Red, Shade::Red}};
    for (const auto& c : cases) {
        Fixture f;
        f.start_eighteen("Four");
        f.play(c.putts, c.strokes);
        EXPECT_EQ(f.entry.card().column(1).putts_shade, c.putts_shade) << c.putts;
        EXPECT_EQ(f.entry.card().column(1).strokes_shade, c.strokes_shade) << c.strokes;
    }
}

TEST(StepOperations, CountUpAndDownAndColourTheBox) {
    enum Box { Putts, Score };
    // A count doesn't go below zero: "0" minus stays 0 and "-3" minus becomes 0. An empty box
    // counts as zero, so plus gives 1. Plus does not stop at 15; a score of 16 is left for the
    // hole check to question. The colour is worked out from the new count.
    const struct {
        Box box;
        const char* start;
        bool plus;
        const char* result;
        Shade shade;
    } cases[] = {
        {Putts, "2", true, "3", Shade::Red},    {Putts, "2", false, "1", Shade::Green},
        {Putts, "1", true, "2", Shade::Cyan},   {Putts, "0", false, "0", Shade::Green},
        {Putts, "", true, "1", Shade::Green},   {Putts, "-3", false, "0", Shade::Green},
        {Score, "4", true, "5", Shade::Red},    {Score, "4", false, "3", Shade::Green},
        {Score, "3", true, "4", Shade::Cyan},   {Score, "0", false, "0", Shade::Green},
        {Score, "1", false, "0", Shade::Green}, {Score, "15", true, "16", Shade::Red},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.start_eighteen("Four");
        if (c.box == Putts) {
            f.entry.set_putts(c.start);
            c.plus ? f.entry.putts_plus() : f.entry.putts_minus();
            EXPECT_EQ(f.entry.panel().putts, c.result) << c.start;
            EXPECT_EQ(f.entry.panel().putts_shade, c.shade) << c.start;
        } else {
            f.entry.set_score(c.start);
            c.plus ? f.entry.score_plus() : f.entry.score_minus();
            EXPECT_EQ(f.entry.panel().score, c.result) << c.start;
            EXPECT_EQ(f.entry.panel().score_shade, c.shade) << c.start;
        }
    }
}

// The colours are set by the text setters as well, without a press of plus or minus: 3 putts is
// above two, and 3 strokes is below the par of 4.
TEST(StepOperations, ATypedCountTakesItsColourToo) {
    Fixture f;
    f.start_eighteen("Four");
    f.entry.set_putts("3");
    f.entry.set_score("3");
    EXPECT_EQ(f.entry.panel().putts_shade, Shade::Red);
    EXPECT_EQ(f.entry.panel().score_shade, Shade::Green);
}

TEST(Gettotals, ScoreToParRunsEvenOverEvenUnderEven) {
    Fixture f;
    f.start_eighteen("Four");
    // The score compares the strokes so far with the par of the holes entered so far, not with the
    // par of the whole card: 5, 4 and 3 strokes make 12 against 12, which shows as "E". The
    // 3-stroke rows raise the par-four question and rely on the default Yes.
    const struct {
        int strokes;
        const char* score;
    } holes[] = {{5, "+1"}, {4, "+1"}, {3, "E"}, {5, "+1"}, {3, "E"}, {3, "-1"}, {3, "-2"}};
    for (const auto& hole : holes) {
        f.play(2, hole.strokes);
        // The counter has already moved on after an accepted hole, so the hole just played is one
        // less.
        EXPECT_EQ(f.entry.card().totals.score, hole.score) << "hole " << f.entry.hole_counter() - 1;
    }
}

TEST(Gettotals, AddsTheNinesApart) {
    Fixture f;
    f.start_eighteen();
    // One over par with two putts on the front nine gives 36 + 9 = 45 strokes and 18 putts; par
    // with one putt on the back nine gives 36 and 9. The different figures show up any mixing of
    // the two halves.
    for (int hole = 1; hole <= kHoles; ++hole) {
        f.play(hole <= 9 ? 2 : 1, kWhitePars[hole - 1] + (hole <= 9 ? 1 : 0));
    }
    const CardTotals& totals = f.entry.card().totals;
    EXPECT_EQ(totals.out_putts, "18");
    EXPECT_EQ(totals.out_strokes, "45");
    EXPECT_EQ(totals.in_putts, "9");
    EXPECT_EQ(totals.in_strokes, "36");
    EXPECT_EQ(totals.all_putts, "27");
    EXPECT_EQ(totals.all_strokes, "81");
    EXPECT_EQ(totals.par, "72");
    EXPECT_EQ(totals.score, "+9");
}

// Stepping back clears the putts, strokes and colours of the hole it returns to and recalculates
// the totals without it. The panel entries come up empty instead of with the usual two putts and
// par, though their boxes stay cyan.
TEST(BackUp, StepsBackOneHoleAndEmptiesItsCells) {
    Fixture f;
    f.start_eighteen();
    f.play(2, 5, true);
    f.play(3, 6, true, true);
    f.entry.back_up();
    EXPECT_EQ(f.entry.hole_counter(), 2);
    const CardColumn& second = f.entry.card().column(2);
    EXPECT_EQ(second.putts, "");
    EXPECT_EQ(second.strokes, "");
    EXPECT_EQ(second.putts_shade, Shade::Normal);
    EXPECT_EQ(second.strokes_shade, Shade::Normal);
    EXPECT_TRUE(second.fairway);  // until the hole is entered again
    EXPECT_TRUE(second.sand);
    EXPECT_EQ(f.entry.panel(), (HolePanel{"2", "302", "4", false, false, "", "", Shade::Cyan, Shade::Cyan}));
    EXPECT_EQ(f.entry.card().totals.all_strokes, "5");
    // Hole 2 no longer counts on either side: 5 strokes against the par of 4 at hole 1.
    EXPECT_EQ(f.entry.card().totals.score, "+1");

    // Entering the hole again overwrites the fairway and sand marks that stepping back had left on
    // the card.
    f.play(2, 4);
    EXPECT_FALSE(f.entry.card().column(2).fairway);
    EXPECT_FALSE(f.entry.card().column(2).sand);
    EXPECT_EQ(f.entry.card().totals.score, "+1");
}

// The lower limit is the first hole of the chosen round, 10 for the back nine. One hole is played
// and taken back first, so that "BACK UP" is tried at the limit after it has worked once.
TEST(BackUp, DoesNothingAtTheFirstHoleOfTheRound) {
    for (const bool back_nine : {false, true}) {
        Fixture f;
        f.start_nine(!back_nine, back_nine);
        const int first = back_nine ? 10 : 1;
        f.play(2, 5);
        f.entry.back_up();
        EXPECT_EQ(f.entry.hole_counter(), first);
        // Stepping back empties the entries, so they are filled again here; otherwise a second
        // step that wrongly cleared them would go unnoticed.
        f.entry.set_putts("2");
        f.entry.set_score("5");
        const HolePanel before = f.entry.panel();
        f.entry.back_up();
        EXPECT_EQ(f.entry.hole_counter(), first);
        EXPECT_EQ(f.entry.panel(), before);
    }
}

TEST(Nines, TheRoundIsCompleteAfterTheLastHoleOfItsNine) {
    // `complete_at` is the counter one past the last hole, 10 for the front nine and 19 for the
    // back nine. At that point the panel has no number, yardage or par, and storing is enabled.
    const struct {
        const char* name;
        bool front, back;
        int first, complete_at, holes_entered;
    } cases[] = {{"front nine", true, false, 1, 10, 9}, {"back nine", false, true, 10, 19, 9}};
    for (const auto& c : cases) {
        Fixture f;
        f.start_nine(c.front, c.back);
        EXPECT_EQ(f.entry.panel().number, std::to_string(c.first));
        int entered = 0;
        while (f.entry.hole_to_enter()) {
            EXPECT_FALSE(f.entry.controls().enter_round) << c.name;
            f.play(2, static_cast<int>(numeric_value(f.entry.panel().par)));
            ++entered;
        }
        EXPECT_EQ(entered, c.holes_entered) << c.name;
        EXPECT_EQ(f.entry.hole_counter(), c.complete_at) << c.name;
        EXPECT_EQ(f.entry.panel().number, "") << c.name;
        EXPECT_EQ(f.entry.panel().yardage, "") << c.name;
        EXPECT_EQ(f.entry.panel().par, "") << c.name;
        EXPECT_TRUE(f.entry.controls().enter_round) << c.name;
        EXPECT_TRUE(f.entry.round_complete()) << c.name;

        // Nothing more goes onto the card once the round is complete.
        const ScoreCard before = f.entry.card();
        // Both columns and counter must survive a further press of "NEXT HOLE", and the press must
        // not ask or report anything.
        f.play(2, 4);
        EXPECT_EQ(f.entry.hole_counter(), c.complete_at) << c.name;
        EXPECT_EQ(f.entry.card().columns, before.columns) << c.name;
        EXPECT_TRUE(f.prompter.texts().empty()) << c.name;
    }
}

// With both boxes checked the holes run from 10 to 18, and the enter button is already enabled
// after one hole. The button alone therefore does not mean a complete round: `saveround()` tests
// for completeness itself and returns false without a message.
TEST(Nines, BothNinesCheckedIsNeverStorable) {
    Fixture f;
    f.start_nine(true, true);
    EXPECT_EQ(f.entry.panel().number, "10");
    f.play(2, 4);
    EXPECT_TRUE(f.entry.controls().enter_round);
    EXPECT_EQ(f.entry.panel().number, "11");
    f.par_out();
    EXPECT_EQ(f.entry.hole_counter(), 19);
    EXPECT_FALSE(f.entry.round_complete());
    EXPECT_FALSE(f.entry.saveround());
    EXPECT_TRUE(f.prompter.texts().empty());
    EXPECT_EQ(f.round_file(), "<absent>");
}

TEST(Nines, NineHolesWithNeitherNineHasNoHoleToEnter) {
    Fixture f;
    f.start_nine(true, false);
    // Front 9 is checked and then unchecked, which leaves a loaded card but neither nine selected.
    // "NEXT HOLE" then changes nothing.
    f.entry.click_front9(false);
    f.play(2, 4);
    EXPECT_EQ(f.entry.hole_counter(), 1);
    EXPECT_EQ(f.entry.card().column(1).strokes, "");
    EXPECT_FALSE(f.entry.round_complete());
}

TEST(NextHole, DoesNothingBeforeACardIsLoaded) {
    Fixture f;
    f.entry.next_hole();
    EXPECT_TRUE(f.prompter.texts().empty());
    EXPECT_EQ(f.entry.card().column(1), CardColumn{});
    EXPECT_FALSE(f.entry.controls().back_up);
}

// Clicking the option again moves the counter back to hole 1 but keeps the cells and totals, here
// 5 + 5 = 10 strokes. Old values stay on the card until their holes are entered again.
TEST(Reload, ChoosingTheHolesAgainRestartsWithoutClearingTheCard) {
    Fixture f;
    f.start_eighteen();
    f.play(2, 5);
    f.play(2, 5);
    f.entry.click_holes(HolesChoice::Eighteen);
    EXPECT_EQ(f.entry.hole_counter(), 1);
    EXPECT_EQ(f.entry.card().column(2).strokes, "5");
    EXPECT_EQ(f.entry.card().totals.all_strokes, "10");
}

// Storing: every question and notice in order, and what reaches the round file.
TEST(Saveround, AsksInOrderAndStoresOnlyOnYes) {
    enum Setup { NoPlayer, Incomplete, Complete, UnknownPlayer, HundredOnFile, BadPlayerNumber };
    const std::string review(texts::kReview);
    const std::string entries_ok(texts::kEntriesOk);
    // `messages` lists all that the golfer sees, in order. A short player name or an incomplete
    // round stops before the review; an unknown player or an unusable number comes to light only
    // after the Yes.
    const struct {
        const char* name;
        Setup setup;
        bool answer;
        Messages messages;
        bool stored;
    } cases[] = {
        {"no player", NoPlayer, true, {std::string(texts::kSelectPlayer)}, false},
        {"incomplete", Incomplete, true, {}, false},
        {"answered No", Complete, false, {review, entries_ok}, false},
        {"answered Yes", Complete, true, {review, entries_ok, std::string(texts::kStored)}, true},
        {"nobody of that name",
         UnknownPlayer,
         true,
         {review, entries_ok, std::string(texts::kSelectPlayer)},
         false},
        {"100 on file",
         HundredOnFile,
         true,
         {review, entries_ok, std::string(kRoundsTrimmedNotice), std::string(texts::kStored)},
         true},
        {"unusable player number",
         BadPlayerNumber,
         true,
         {review, entries_ok, std::string(texts::kNotStored)},
         false},
    };
    for (const auto& c : cases) {
        Fixture f;
        // The number is part of the round file's name, and "../1" is refused for that, with
        // nothing written. The file is replaced after the fixture has loaded its lists, so this
        // case also depends on the player being read from the file again.
        if (c.setup == BadPlayerNumber) {
            f.data.write("players.txt", "\"../1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\r\n");
        }
        std::string before;
        // One hundred rounds on file make the next one trigger the trimming notice. The text is
        // kept in `before`, the expected content of the file if nothing were stored.
        if (c.setup == HundredOnFile) {
            for (int number = 1; number <= 100; ++number) {
                RoundRecord old;
                old.number = number;
                old.player = "Pat Doe";
                before += encode_round(old);
            }
            f.data.write("pl1r.txt", before);
        }
        f.start_eighteen();
        f.par_out();
        // Stepping back reopens the last hole. Putts are then typed in so that the reset of the
        // entries at the end has something to clear.
        if (c.setup == Incomplete) {
            f.entry.back_up();
            f.entry.set_putts("2");
        }
        // The name is changed only now, because a name this short would have kept the holes
        // options disabled and no card could have been filled in.
        if (c.setup == NoPlayer) {
            f.entry.set_player("P");
        }
        if (c.setup == UnknownPlayer) {
            f.entry.set_player("Pat Smith");
        }
        // The card is copied after the setup steps, since some of them change it; a round that
        // isn't stored must leave the columns exactly like this.
        const ScoreCard card = f.entry.card();
        f.prompter.clear();
        f.prompter.script_answers({c.answer});
        EXPECT_EQ(f.entry.saveround(), c.stored) << c.name;
        EXPECT_EQ(f.prompter.texts(), c.messages) << c.name;
        if (c.setup == BadPlayerNumber) {
            EXPECT_EQ(f.prompter.messages().back().kind, Kind::Stop);
        }
        if (c.stored) {
            const auto rounds = parse_rounds(f.round_file());
            ASSERT_FALSE(rounds.empty()) << c.name;
            // The last number equals the count, so the numbering still fits the file after older
            // rounds were trimmed.
            EXPECT_EQ(rounds.back().number, rounds.size()) << c.name;
            // Storing assigns the round number, so it is taken from the file before the
            // comparison. The other fields must match the entry, which shows that the card is
            // still in place after storing.
            RoundRecord expected = f.entry.round_record();
            expected.number = rounds.back().number;
            EXPECT_EQ(rounds.back(), expected) << c.name;
            EXPECT_EQ(f.entry.panel().putts, "") << c.name;
        } else {
            EXPECT_EQ(f.round_file(), c.setup == HundredOnFile ? before : "<absent>") << c.name;
            EXPECT_EQ(f.entry.card().columns, card.columns) << c.name;
        }
        if (c.setup == Incomplete) {
            EXPECT_EQ(f.entry.panel().putts, "");  // the entries are reset
        }
    }
}

// A date that has no season is stored only when the golfer says so, asked once, last.
TEST(Saveround, ADateWithoutASeasonIsStoredOnlyOnYes) {
    const std::string review(texts::kReview);
    const std::string entries_ok(texts::kEntriesOk);
    const std::string no_season(texts::kNoSeason);
    const std::string stored(texts::kStored);
    // The season question comes after the Yes to the entries and before anything is written. Where
    // it isn't due, its scripted answer is left unused: "5/3/97" is stored although that answer is
    // No.
    const struct {
        const char* date;
        bool entries_ok_answer;
        bool no_season_answer;
        Messages messages;
        bool stored;
    } cases[] = {
        {"31/02/25", true, true, {review, entries_ok, no_season, stored}, true},
        {"June 5th", true, false, {review, entries_ok, no_season}, false},
        {"", true, false, {review, entries_ok, no_season}, false},
        {"12/16/2026", true, false, {review, entries_ok, stored}, true},
        {"5/3/97", true, false, {review, entries_ok, stored}, true},
        {"June 5th", false, true, {review, entries_ok}, false},  // No to the entries: nothing more asked
    };
    for (const auto& c : cases) {
        Fixture f;
        f.start_eighteen();
        f.par_out();
        f.entry.set_date(c.date);
        f.prompter.clear();
        f.prompter.script_answers({c.entries_ok_answer, c.no_season_answer});
        EXPECT_EQ(f.entry.saveround(), c.stored) << c.date;
        EXPECT_EQ(f.prompter.texts(), c.messages) << c.date;
        if (c.messages.size() > 2 && c.messages[2] == no_season) {
            EXPECT_EQ(f.prompter.messages()[2].kind, Kind::Question);
            EXPECT_EQ(f.prompter.messages()[2].title, texts::kNoSeasonTitle);
        }
        // Three messages arise both when a dated round is stored and when the season question is
        // answered No, so the stored flag separates them. Only the second case sends the golfer
        // back to the date; a No to the entries ends after two messages.
        EXPECT_EQ(f.entry.back_to_date(), c.messages.size() == 3 && !c.stored) << c.date;
        if (c.stored) {
            const auto rounds = parse_rounds(f.round_file());
            ASSERT_EQ(rounds.size(), 1u) << c.date;
            EXPECT_EQ(rounds[0].date, c.date);
        } else {
            EXPECT_EQ(f.round_file(), "<absent>") << c.date;
            EXPECT_EQ(f.entry.date(), c.date) << "the date waits to be changed";
        }
    }
}

// Only a month/day/year date can miss the calendar; the leap day follows the year the season
// rule reads (00 is 2000, a leap year).
TEST(Saveround, ADayIsOnTheCalendarWhenItsMonthHasIt) {
    // True means that the calendar raises no objection, not that the text is a proper date:
    // "31/02/25" has no month 31 and passes, as do "June 5th" and the empty text. For 29 February
    // the century rule applies, so 1900 fails and 2000 passes.
    const struct {
        const char* date;
        bool on_calendar;
    } cases[] = {
        {"2/31/25", false},   {"02/30/2025", false}, {"4/31/97", false},  {"6/31/26", false},
        {"9/31/2026", false}, {"11/31/25", false},   {"2/29/23", false},  {"2/29/1900", false},
        {"2/29/24", true},    {"2/29/00", true},     {"2/29/2000", true}, {"2/28/25", true},
        {"1/31/25", true},    {"12/31/99", true},    {"31/02/25", true},  {"June 5th", true},
        {"", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_calendar_day(c.date), c.on_calendar) << c.date;
    }
}

// The expected line is built by hand instead of through `encode_round()`, so a change in the file
// format fails here. The comma in the comments must stay inside the quotes.
TEST(Saveround, TheRecordHoldsTheCardAsShown) {
    Fixture f;
    f.start_nine(true, false);
    f.entry.set_date("5/4/97");
    f.entry.set_comments("windy, wet");
    for (int hole = 1; hole <= 9; ++hole) {
        // The entries vary by hole so that swapped fields show: one putt on holes 3, 6 and 9, sand
        // at hole 4, the fairway ticked on odd holes. Hole 1 becomes 1,0,"2","5".
        f.play(hole % 3 == 0 ? 1 : 2, kWhitePars[hole - 1] + 1, hole % 2 == 1, hole == 4);
    }
    ASSERT_TRUE(f.entry.saveround());
    std::string expected = "1,\"Pat Doe\",\"Oak Valley\",\"White\"";
    for (int hole = 1; hole <= kHoles; ++hole) {
        if (hole > 9) {
            // Holes outside the nine are still written, with both marks 0 and putts and strokes as
            // empty quoted texts, so a record has the same number of fields for nine holes as for
            // eighteen.
            expected += ",0,0,\"\",\"\"";
            continue;
        }
        // Hole 7 is odd but a par 3, so its ticked fairway is expected as 0.
        const bool fairway = hole % 2 == 1 && kWhitePars[hole - 1] != 3;
        expected += "," + std::string(fairway ? "1" : "0") + "," + (hole == 4 ? "1" : "0") + ",\"" +
                    (hole % 3 == 0 ? "1" : "2") + "\",\"" + std::to_string(kWhitePars[hole - 1] + 1) + "\"";
    }
    expected += ",\"5/4/97\",\"windy, wet\"\r\n";
    EXPECT_EQ(f.round_file(), expected);
}

// Back 9 stays checked when 18 holes are chosen, so play runs from hole 10 to 18 and that is
// accepted as a complete round. The stored record reads back as first hole 10, last hole 18, nine
// holes played.
TEST(Saveround, EighteenHolesWithBackNineCheckedStoresTheBackNine) {
    Fixture f;
    f.choose();
    f.entry.click_holes(HolesChoice::Nine);
    f.entry.click_back9(true);
    f.entry.click_holes(HolesChoice::Eighteen);
    f.par_out();
    EXPECT_EQ(f.entry.hole_counter(), 19);
    ASSERT_TRUE(f.entry.saveround());
    const auto rounds = parse_rounds(f.round_file());
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(holes_played(rounds[0]), (HolesPlayed{10, 18, 9}));
}

}  // namespace
}  // namespace hw
