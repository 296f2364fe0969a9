// The score card of a stored round, the round list and paging through a player's rounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/round_card.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/value_text.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// Both nines add up to 36. The par 3s are holes 3, 7, 11 and 16, the par 5s holes 4, 9, 13 and 17.
// The sums expected below rest on these values, so a changed par moves them too.
constexpr std::array<double, kHoles> kWhitePars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};

// Leaves the remaining fields of the record at their defaults. Course, tees and pars are what the
// card tests vary; the yardage is the same filler on all holes.
TeeSetRecord tee_set(std::string course, std::string tees, std::array<double, kHoles> pars) {
    TeeSetRecord set;
    set.course = std::move(course);
    set.tees = std::move(tees);
    set.par = pars;
    set.yardage.fill(400);
    return set;
}

// Strokes par + offset on every hole, putts from the list, fairway on odd holes, sand on hole 5.
RoundRecord round_with(int number, const std::array<int, kHoles>& offsets,
                       const std::array<int, kHoles>& putts) {
    // Holes are numbered from 1 while the arrays start at 0, hence the h - 1. An entry is filled
    // in the order fairway, sand, putts, strokes, the last two as text: with offset 2, hole 4 (par
    // 5) stores strokes "7".
    RoundRecord round;
    round.number = number;
    round.player = "Pat Doe";
    round.course = "Oak Valley";
    round.tees = "White";
    for (int h = 1; h <= kHoles; ++h) {
        const auto i = static_cast<std::size_t>(h - 1);
        round.holes[i] = {h % 2, h == 5 ? 1 : 0, number_text(putts[i]),
                          number_text(kWhitePars[i] + offsets[i])};
    }
    round.date = "5/3/97";
    round.comments = "windy";
    return round;
}

// Par golf with two putts a hole: 36 putts and 72 strokes on the white tees. The number also goes
// into the date, so round 4 is dated 5/4/97 and the rounds can be told apart in a list.
RoundRecord plain_round(int number) {
    // Value-initialised to zero, so strokes equal par on all holes.
    std::array<int, kHoles> offsets{};
    std::array<int, kHoles> putts{};
    putts.fill(2);
    RoundRecord round = round_with(number, offsets, putts);
    round.date = "5/" + std::to_string(number) + "/97";
    return round;
}

// Takes hole numbers from 1, with both ends included. A hole that was not played has empty text
// for putts and strokes, which is different from "0": zero putts is a played hole with a chip-in.
void leave_out(RoundRecord& round, int first, int last) {
    for (int h = first; h <= last; ++h) {
        round.holes[static_cast<std::size_t>(h - 1)] = {0, 0, "", ""};
    }
}

TEST(RoundCard, ShowsTheRoundWithColoursAndSums) {
    // The front offsets add up to 3 (1 - 1 + 2 + 1) and the back ones to 0 (-1 + 1). Both nines
    // hold a score under par and one over it, so a sum that dropped the sign would show.
    const std::array<int, kHoles> offsets = {0, 1, -1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1, 0, 1, 0, 0};
    const std::array<int, kHoles> putts = {2, 3, 1, 2, 0, 2, 2, 4, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2};
    const TeeSetIndex tee_sets({tee_set("Oak Valley", "White", kWhitePars)});
    const RoundCard card = round_card(load_round(round_with(12, offsets, putts), tee_sets));

    EXPECT_EQ(card.caption, "Pat Doe round number  12 at Oak Valley from the White tees on 5/3/97");
    EXPECT_EQ(card.comments, "windy");
    const CardHole& h2 = card.holes[1];
    EXPECT_EQ(h2.hole, "2");
    EXPECT_EQ(h2.par, "4");
    EXPECT_EQ(h2.putts, "3");
    EXPECT_EQ(h2.score, "5");
    EXPECT_EQ(h2.putts_colour, colors::kRed);
    EXPECT_EQ(h2.score_colour, colors::kRed);
    // The builder marks fairways on odd holes, so hole 2 has none and hole 1 below has one.
    EXPECT_FALSE(h2.fairway);
    EXPECT_TRUE(card.holes[0].fairway);
    EXPECT_TRUE(card.holes[4].sand);
    EXPECT_FALSE(card.holes[3].sand);
    EXPECT_EQ(card.holes[2].score_colour, colors::kGreen);  // birdie
    EXPECT_EQ(card.holes[2].putts_colour, colors::kGreen);
    EXPECT_EQ(card.holes[4].putts_colour, colors::kGreen);  // chip-in
    EXPECT_EQ(card.holes[0].score_colour, colors::kCyan);
    EXPECT_EQ(card.holes[0].putts_colour, colors::kCyan);
    EXPECT_EQ(card.holes[17].hole, "18");

    // OUT: pars 36 + 3 over, putts 18; IN: pars 36 + 0, putts 17.
    EXPECT_EQ(card.out_putts, "18");
    EXPECT_EQ(card.out_strokes, "39");
    EXPECT_EQ(card.in_putts, "17");
    EXPECT_EQ(card.in_strokes, "36");
    EXPECT_EQ(card.total_putts, "35");
    EXPECT_EQ(card.total_strokes, "75");
    EXPECT_EQ(card.out_par, "36");
    EXPECT_EQ(card.in_par, "36");
    EXPECT_EQ(card.total_par, "72");
}

// The blank cells and the par sums follow different rules. The back nine has no par cells, yet its
// par sum stays 36 and the total 72, while the strokes add up to the 36 of the front nine alone.
TEST(RoundCard, FrontNineLeavesTheBackBlankButKeepsTheCoursePar) {
    RoundRecord round = plain_round(4);
    leave_out(round, 10, 18);
    const TeeSetIndex tee_sets({tee_set("Oak Valley", "White", kWhitePars)});
    const RoundCard card = round_card(load_round(round, tee_sets));
    for (int h = 10; h <= 18; ++h) {
        const CardHole& cell = card.holes[static_cast<std::size_t>(h - 1)];
        EXPECT_EQ(cell.hole, "") << h;
        EXPECT_EQ(cell.par, "") << h;
        EXPECT_EQ(cell.putts, "") << h;
        EXPECT_EQ(cell.score, "") << h;
        // An unplayed hole must stay white. Reading its empty putts as 0 would colour it green
        // like a chip-in.
        EXPECT_EQ(cell.putts_colour, colors::kWhite) << h;
        EXPECT_EQ(cell.score_colour, colors::kWhite) << h;
    }
    EXPECT_EQ(card.holes[8].hole, "9");
    EXPECT_EQ(card.in_putts, "0");
    EXPECT_EQ(card.in_strokes, "0");
    EXPECT_EQ(card.in_par, "36");
    EXPECT_EQ(card.total_par, "72");
    EXPECT_EQ(card.total_strokes, "36");
}

// The mirror case: the holes keep their places, so hole 10 still sits at index 9 and nothing moves
// up into the blank front. Nine holes with two putts give the 18 on the back.
TEST(RoundCard, BackNineLeavesTheFrontBlank) {
    RoundRecord round = plain_round(5);
    leave_out(round, 1, 9);
    const TeeSetIndex tee_sets({tee_set("Oak Valley", "White", kWhitePars)});
    const RoundCard card = round_card(load_round(round, tee_sets));
    EXPECT_EQ(card.holes[0].hole, "");
    EXPECT_EQ(card.holes[0].putts_colour, colors::kWhite);
    EXPECT_EQ(card.holes[9].hole, "10");
    EXPECT_EQ(card.holes[9].putts_colour, colors::kCyan);
    EXPECT_EQ(card.out_putts, "0");
    EXPECT_EQ(card.in_putts, "18");
}

TEST(RoundCard, WithoutATeeSetTheCardHasNoPars) {
    // The course matches but the tees do not, and a tee set must match on both to supply pars.
    const TeeSetIndex tee_sets({tee_set("Oak Valley", "Blue", kWhitePars)});
    const LoadedRound loaded = load_round(plain_round(1), tee_sets);
    EXPECT_FALSE(loaded.pars.has_value());
    const RoundCard card = round_card(loaded);
    for (std::size_t i = 0; i < card.holes.size(); ++i) {
        const CardHole& cell = card.holes[i];
        EXPECT_EQ(cell.hole, "");
        EXPECT_EQ(cell.par, "");
        // The strokes are still shown without a tee set. A plain round is played at par, so the
        // expected scores can be taken from the par table, although the card itself knows no pars.
        // The score stays white because there is no par to compare it with.
        EXPECT_EQ(cell.score, number_text(kWhitePars[i]));
        EXPECT_EQ(cell.score_colour, colors::kWhite);
    }
    EXPECT_EQ(card.holes[0].putts_colour, colors::kCyan);  // putts need no par
    EXPECT_EQ(card.out_par, "0");
    EXPECT_EQ(card.in_par, "0");
    EXPECT_EQ(card.total_par, "0");
    EXPECT_EQ(no_pars_message(loaded.record),
              "No pars for Oak Valley from the White tees ... this round cannot be analyzed");
}

// The set listed last wins, even with another set between the two of the same name. Hole 1 goes up
// by one and hole 18 down by one, so the total stays 72 and proves nothing by itself; the nines,
// 37 and 35, show which set was used.
TEST(RoundCard, TwoTeeSetsOfTheSameNameTakeTheLastEverywhere) {
    std::array<double, kHoles> later = kWhitePars;
    later[0] = 5;   // hole 1 rebuilt as a par 5
    later[17] = 3;  // hole 18 shortened to a par 3
    const TeeSetIndex tee_sets({tee_set("Oak Valley", "White", kWhitePars),
                                tee_set("Oak Valley", "Blue", kWhitePars),
                                tee_set("Oak Valley", "White", later)});
    const LoadedRound loaded = load_round(plain_round(1), tee_sets);
    // Stops the test here if no pars were found, since the next check dereferences the optional.
    ASSERT_TRUE(loaded.pars.has_value());
    EXPECT_EQ(*loaded.pars, later);
    const RoundCard card = round_card(loaded);
    EXPECT_EQ(card.holes[0].par, "5");
    EXPECT_EQ(card.holes[0].score_colour, colors::kGreen);  // 4 on the par 5
    EXPECT_EQ(card.holes[17].par, "3");
    EXPECT_EQ(card.holes[17].score_colour, colors::kRed);
    EXPECT_EQ(card.out_par, "37");
    EXPECT_EQ(card.in_par, "35");
    EXPECT_EQ(card.total_par, "72");
}

// Two empty cards that must not be mixed up. The cleared card has blank cells and blank par sums
// but "0" for putts and strokes. The card for a player without rounds shows "0" in the putts and
// score cells and in the par sum, and keeps the caption's fixed words around empty names.
TEST(RoundCard, ClearedAndNoRoundsCards) {
    const RoundCard cleared = cleared_card();
    EXPECT_EQ(cleared.caption, "");
    EXPECT_EQ(cleared.holes[3].putts, "");
    EXPECT_EQ(cleared.out_putts, "0");
    EXPECT_EQ(cleared.total_strokes, "0");
    EXPECT_EQ(cleared.out_par, "");
    EXPECT_EQ(cleared.total_par, "");

    const RoundCard none = no_rounds_card();
    EXPECT_EQ(none.caption, " round number  0 at  from the  tees on ");
    for (const auto& cell : none.holes) {
        EXPECT_EQ(cell.putts, "0");
        EXPECT_EQ(cell.score, "0");
        EXPECT_EQ(cell.hole, "");
        EXPECT_EQ(cell.par, "");
        EXPECT_EQ(cell.putts_colour, colors::kWhite);
    }
    EXPECT_EQ(none.total_par, "0");
    EXPECT_EQ(none.total_putts, "0");
}

// Putts are measured against a fixed two: fewer is green, two is cyan, more is red. Scores use the
// same three colours against par, with the strokes as first argument and the par as second.
TEST(RoundCard, CellColourRules) {
    const struct {
        double putts;
        Rgb colour;
    } putts_cases[] = {
        {0, colors::kGreen}, {1, colors::kGreen}, {2, colors::kCyan}, {3, colors::kRed}, {5, colors::kRed}};
    for (const auto& c : putts_cases) {
        EXPECT_EQ(putts_colour(c.putts), c.colour) << c.putts;
    }
    EXPECT_EQ(score_colour(3, 4), colors::kGreen);
    EXPECT_EQ(score_colour(4, 4), colors::kCyan);
    EXPECT_EQ(score_colour(5, 4), colors::kRed);
}

// The item text is also the way back to the record: the round number is read from its start. The
// layout and the parser therefore have to change together.
TEST(RoundList, ItemsAndTheirNumbers) {
    RoundRecord round = plain_round(12);
    EXPECT_EQ(round_list_item(round), " 12  5/12/97 Oak Valley windy");
    EXPECT_EQ(round_number_of_item(round_list_item(round)), 12);
    round.number = 100;
    EXPECT_EQ(round_number_of_item(round_list_item(round)), 100);
    // The digits in the date and the comment must not disturb the number: the result is 7, not 3
    // or 18.
    EXPECT_EQ(round_number_of_item(" 7  5/7/97 Oak Valley 3 putts on 18"), 7);
}

TEST(RoundList, ListsOnlyRoundsStoredUnderThePlayersName) {
    TempDataDir data;
    // The number "3" given here leads to the file pl3r.txt written below, and first and last name
    // together make the "Pat Doe" that the rounds are matched against.
    ASSERT_TRUE(append_player(data.dir(), {"3", "Pat", "Doe", "", "", "", "", "m"}));
    std::string content;
    for (int n = 1; n <= 4; ++n) {
        RoundRecord round = plain_round(n);
        // This round lies in the same player's file but carries another name, so it is left out of
        // the list and three of the four remain.
        if (n == 2) {
            round.player = "Patricia Doe";  // stored before the name was changed
        }
        content += encode_round(round);
    }
    data.write("pl3r.txt", content);

    const RoundList list = list_rounds(data.dir(), "Pat Doe");
    EXPECT_TRUE(list.player_found);
    ASSERT_EQ(list.rounds.size(), 3u);
    EXPECT_EQ(list.items,
              (std::vector<std::string>{" 1  5/1/97 Oak Valley windy", " 3  5/3/97 Oak Valley windy",
                                        " 4  5/4/97 Oak Valley windy"}));
    // Three listed rounds: the count names round 3.
    ASSERT_NE(opening_round(list.rounds), nullptr);
    // The opening round is looked up by the number of listed rounds, not by position. With rounds
    // 1, 3 and 4 the count is 3, so round 3 opens although round 4 is later.
    EXPECT_EQ(opening_round(list.rounds)->number, 3);

    const RoundList nobody = list_rounds(data.dir(), "Nobody Here");
    EXPECT_FALSE(nobody.player_found);
    EXPECT_TRUE(nobody.rounds.empty());
    EXPECT_EQ(opening_round(nobody.rounds), nullptr);
    EXPECT_EQ(no_rounds_message("Nobody Here"), "No rounds for Nobody Here found");
}

// The rounds keep the order of the given numbers, and gaps in the numbers stay gaps.
std::vector<RoundRecord> numbered(std::initializer_list<int> numbers) {
    std::vector<RoundRecord> rounds;
    for (const int n : numbers) {
        rounds.push_back(plain_round(n));
    }
    return rounds;
}

TEST(RoundPaging, TwelveRoundsWithoutGaps) {
    const auto rounds = numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    int n = opening_round(rounds)->number;
    EXPECT_EQ(n, 12);
    EXPECT_EQ(next_round_number(rounds, n), 12);
    // Eleven steps lead from 12 down to 1. Paging past either end keeps the current number instead
    // of wrapping round, as the checks before and after the loop show.
    for (int i = 0; i < 11; ++i) {
        n = previous_round_number(rounds, n);
    }
    EXPECT_EQ(n, 1);
    EXPECT_EQ(previous_round_number(rounds, n), 1);
}

TEST(RoundPaging, SkipsNumbersWithoutARecord) {
    // Paging goes to the nearest stored number, so from 5 in {2, 5, 9} it reaches 2 and 9. With a
    // single round 7 the count 1 names no record, so round 7 opens and both directions stay on it.
    // In {3, 4, 5, 6} the count 4 names a record, so round 4 opens rather than 6.
    const struct {
        std::vector<RoundRecord> rounds;
        int opening;
        int from;
        int previous;
        int next;
    } cases[] = {
        {numbered({1, 2, 4, 5}), 4, 4, 2, 5},  // the count (4) names a record
        {numbered({1, 2, 4}), 4, 2, 1, 4},     // the count (3) names none: the most recent round
        {numbered({2, 5, 9}), 9, 5, 2, 9},    {numbered({7}), 7, 7, 7, 7},
        {numbered({3, 4, 5, 6}), 4, 3, 3, 4},
    };
    for (const auto& c : cases) {
        ASSERT_NE(opening_round(c.rounds), nullptr);
        EXPECT_EQ(opening_round(c.rounds)->number, c.opening);
        EXPECT_EQ(previous_round_number(c.rounds, c.from), c.previous) << c.from;
        EXPECT_EQ(next_round_number(c.rounds, c.from), c.next) << c.from;
        EXPECT_EQ(round_numbered(c.rounds, c.previous)->number, c.previous);
    }
    // The lookup by number is exact: a gap gives a null pointer, not a neighbouring round.
    EXPECT_EQ(round_numbered(numbered({1, 2, 4}), 3), nullptr);
}

}  // namespace
}  // namespace hw
