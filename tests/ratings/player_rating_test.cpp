// Career totals and averages, the category values of every player, the ranks and TOTAL RATING.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "ratings/career_totals.hpp"
#include "ratings/player_rating.hpp"
#include "ratings_fixture.hpp"

namespace hw {

// Checks the rating arithmetic step by step, first on records built in memory and then through
// files in a temporary directory. Rounds become career totals with the help of a tee set index,
// totals become averages for show or category values for comparison, and a rank counts the values
// that beat the picked player's. Both fixtures write their tee sets and round files in SetUp,
// because loading the index and rating a player read them from disk. The small fixture expects
// exact ranks, while the large one compares two routes to the same result. The closing tests pin
// the 15-digit rounding that ranking rests on and the reference rows.
void PrintTo(const AverageTexts& t, std::ostream* out) {
    *out << "{" << t.driving_accuracy << ", " << t.greens << ", " << t.sand << ", " << t.putting << ", "
         << t.scoring << "}";
}
// GoogleTest finds PrintTo through the namespace of the printed type, so both overloads stand in
// hw and not in the unnamed namespace below, where that lookup would miss them.
void PrintTo(const Ranks& r, std::ostream* out) {
    *out << "{" << r.driving_accuracy << ", " << r.greens << ", " << r.sand << ", " << r.putting << ", "
         << r.scoring << "}";
}

namespace {

using test::even_round;
using test::even_tee_set;
using test::Hole;
using test::Nine;
using test::TempDataDir;

// Pars 4 4 3 5 4 4 3 4 5 | 4 4 3 5 4 4 3 4 5: four par 3s, so 14 fairway holes, par 72.
TeeSetRecord mixed_tee_set() {
    // Only the pars are replaced. Course, tees and yardage stay as even_tee_set made them, and
    // mixed_round has to name the same course and tees for its holes to be counted.
    TeeSetRecord tee_set = even_tee_set("Pine Hills", "Red");
    const double pars[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
    std::copy(std::begin(pars), std::end(pars), tee_set.par.begin());
    return tee_set;
}

// Par on every hole; 8 of the 14 fairways hit; 31 putts (five one-putts, so 13 greens in
// regulation); sand on holes 3 (par, a save), 4 (par 5 in 5, a save) and 5 (a five on a par 4,
// no save), so 73 strokes.
RoundRecord mixed_round(const TeeSetRecord& tee_set) {
    std::array<Hole, 18> holes{};
    int fairways = 0;
    for (std::size_t h = 0; h < 18; ++h) {
        const int par = static_cast<int>(tee_set.par[h]);
        // Par with one putt reaches the green a stroke late (on a par 4, 4 - 1 = 3 strokes instead
        // of 2), so the first five holes are no greens. Par 3s take no fairway flag, which puts
        // the eighth hit on hole 10.
        holes[h] = {par, h < 5 ? 1 : 2, par != 3 && fairways < 8 ? 1 : 0, 0};
        fairways += holes[h].fairway;
    }
    holes[2].sand = 1;
    // This and the next line replace whole holes that the loop has already counted, so they repeat
    // its one putt and its fairway hit. Other values would upset the 31 putts and 8 fairways that
    // the tests expect.
    holes[3] = {5, 1, 1, 1};
    holes[4] = {5, 1, 1, 1};
    return test::round_of("Pat Doe", "Pine Hills", "Red", holes);
}

TEST(CareerTotals, CountsUnderTheReportRules) {
    const TeeSetRecord tee_set = mixed_tee_set();
    // The index knows two tee sets. The third round names neither, so its 18 holes must stay out
    // of every total checked below, the round count included.
    const TeeSetIndex index({tee_set, even_tee_set("Oak Valley", "White")});
    const CareerTotals totals =
        career_totals({mixed_round(tee_set), even_round("Pat Doe", "Oak Valley", "White", 5, Nine::Front),
                       even_round("Pat Doe", "Nowhere", "Gold", 3)},  // no tee set: left out
                      index);
    EXPECT_EQ(totals.rounds, 2);
    // 18 holes of the full round and 9 of the front nine. The empty back nine adds no holes,
    // although its tee set has pars for them.
    EXPECT_EQ(totals.holes, 27);
    // A missed fairway is still a chance: all nine front holes at Oak Valley are par 4s and count
    // here, though none was hit.
    EXPECT_EQ(totals.fairway_holes, 14 + 9);
    EXPECT_EQ(totals.fairways_hit, 8);
    EXPECT_EQ(totals.sand_holes, 3);
    EXPECT_EQ(totals.sand_saves, 2);
    EXPECT_EQ(totals.putts, 31 + 18);
    EXPECT_EQ(totals.strokes, 73 + 45);
}

// The texts are cut, not rounded: 2 of 3 is 66.666... and shows 66.66, where rounding would give
// 66.67. The decimal point takes one of the five places, and whole numbers show no point at all.
TEST(CareerAverages, ShownCutToFiveCharacters) {
    const TeeSetRecord tee_set = mixed_tee_set();
    const TeeSetIndex index({tee_set, even_tee_set("Oak Valley", "White")});
    struct Case {
        const char* what;
        std::vector<RoundRecord> rounds;
        AverageTexts texts;
    };
    std::array<Hole, 18> par_round{};
    for (std::size_t h = 0; h < 18; ++h) {
        // Seven of the first nine holes are not par 3s, which gives 7 of 14 fairways, or 50. Two
        // putts at par make every hole a green in regulation.
        par_round[h] = {static_cast<int>(tee_set.par[h]), 2, tee_set.par[h] != 3 && h < 9 ? 1 : 0, 0};
    }
    // In the case of two different nines, a 4 with two putts reaches the green in 2 and a 5 in 3,
    // so 9 of 18 greens are hit. The strokes are 36 + 45 = 81 over 18 holes.
    const Case cases[] = {
        // 8 of 14 fairways, 13 of 18 greens, 2 of 3 sand saves, 31 putts, 73 strokes
        {"one full round", {mixed_round(tee_set)}, {"57.14", "72.22", "66.66", "1.722", "73"}},
        // every nine hole is one stroke over: no green; SCORING counts strokes per 18 holes
        {"two front nines of 45",
         {even_round("Pat Doe", "Oak Valley", "White", 5, Nine::Front),
          even_round("Pat Doe", "Oak Valley", "White", 5, Nine::Front)},
         {"0", "0", "0", "2", "90"}},
        {"a front and a back nine",
         {even_round("Pat Doe", "Oak Valley", "White", 4, Nine::Front),
          even_round("Pat Doe", "Oak Valley", "White", 5, Nine::Back)},
         {"0", "50", "0", "2", "81"}},
        {"all par",
         {test::round_of("Pat Doe", "Pine Hills", "Red", par_round)},
         {"50", "100", "0", "2", "72"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(average_texts(career_averages(career_totals(c.rounds, index))), c.texts) << c.what;
    }
}

// More is better for fairways, greens and sand, so a player without data gets 0 there. Less is
// better for putting and scoring, so there he gets a figure no real player would reach; a 0 would
// put him first.
TEST(CategoryValues, MissingDataNeverRanksAhead) {
    const CareerAverages none = category_values(CareerTotals{});
    EXPECT_EQ(none.fhtot, 0);
    EXPECT_EQ(none.ghtot, 0);
    EXPECT_EQ(none.stot, 0);
    EXPECT_EQ(none.ptot, 100 + kPuttingMargin);
    EXPECT_EQ(none.sctot, 500);

    // Holes were played, but none offers a fairway or a sand save, so those two divisions have a
    // zero divisor and must give 0. Scoring is 27 / 9 * 18 = 54.
    CareerTotals par_threes;  // nine par 3s: no fairway hole, no sand hole
    par_threes.rounds = 1;
    par_threes.holes = 9;
    par_threes.greens = 9;
    par_threes.putts = 18;
    par_threes.strokes = 27;
    const CareerAverages values = category_values(par_threes);
    EXPECT_EQ(values.fhtot, 0);
    EXPECT_EQ(values.stot, 0);
    EXPECT_EQ(values.ghtot, 100);
    EXPECT_EQ(values.ptot, 2 + kPuttingMargin);
    EXPECT_EQ(values.sctot, 54);
}

// Putting goes in as given. The table below adds kPuttingMargin to the entries of everyone and
// leaves it off the picked player, which is the form rank_player compares.
CareerAverages with(double fairways, double greens, double sand, double putting, double scoring) {
    return {fairways, greens, sand, putting, scoring};
}

// A rank is one plus the number of players who are strictly better, so equals share a place and
// the next place is skipped: the two 60s are both first and the 55 is third.
TEST(Ranks, StrictlyBetterAtFifteenDigits) {
    const std::vector<CareerAverages> three = {with(60, 50, 40, 1.8 + kPuttingMargin, 85),
                                               with(55, 60, 40, 1.7 + kPuttingMargin, 80),
                                               with(60, 50, 45, 1.9 + kPuttingMargin, 90)};
    struct Case {
        const char* what;
        CareerAverages picked;
        std::vector<CareerAverages> everyone;
        Ranks expected;
    };
    // The added entry has 0 in the three percentages, and 100 plus the margin and 500 in the other
    // two, so it beats none of the three players and no count may move.
    std::vector<CareerAverages> with_absent = three;
    with_absent.push_back(category_values(CareerTotals{}));
    // This value and 57.14285714285714 are different doubles, but both read 57.1428571428571 at 15
    // digits. Comparing the raw doubles would cost the second one a place.
    const double seventh = 400.0 / 7;  // 57.142857142857146
    const Case cases[] = {
        {"first of the tied 60s", with(60, 50, 40, 1.8, 85), three, {1, 2, 2, 2, 2}},
        {"the 55", with(55, 60, 40, 1.7, 80), three, {3, 1, 2, 1, 1}},
        {"the last", with(60, 50, 45, 1.9, 90), three, {1, 2, 1, 3, 3}},
        {"a player without rounds changes nothing", with(60, 50, 40, 1.8, 85), with_absent, {1, 2, 2, 2, 2}},
        {"alone", with(60, 50, 40, 1.8, 85), {with(60, 50, 40, 1.8 + kPuttingMargin, 85)}, {1, 1, 1, 1, 1}},
        {"equal beyond the 15th digit",
         with(seventh, 0, 0, 2, 72),
         {with(seventh, 0, 0, 2 + kPuttingMargin, 72), with(57.14285714285714, 0, 0, 2 + kPuttingMargin, 72)},
         {1, 1, 1, 1, 1}},
        {"putting better by less than the margin does not count",
         with(0, 0, 0, 1.7, 72),
         {with(0, 0, 0, 1.7 - 5e-13 + kPuttingMargin, 72)},
         {1, 1, 1, 1, 1}},
        {"putting better by more than the margin counts",
         with(0, 0, 0, 1.7, 72),
         {with(0, 0, 0, 1.7 - 2e-12 + kPuttingMargin, 72)},
         {1, 1, 1, 2, 1}},
        {"no rounds: averages of 0 against everyone", with(0, 0, 0, 0, 0), with_absent, {4, 4, 4, 1, 1}},
    };
    for (const auto& c : cases) {
        const Ranks ranks = rank_player(c.picked, c.everyone);
        EXPECT_EQ(ranks, c.expected) << c.what;
    }
    // The ranks of the 55 are 3, 1, 2, 1 and 1, and the total is their plain sum.
    EXPECT_EQ(rank_player(with(55, 60, 40, 1.7, 80), three).total(), 8);
}

// SetUp leaves the player list to the tests, so the same round files can be rated against
// different lists. A player's number selects his file, as 1 does pl1r.txt, and the gap at 3 keeps
// number and list position apart.
class RatingData : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_tee_sets(data, {mixed_tee_set(), even_tee_set("Oak Valley", "White")});
        test::write_rounds(data, "1", {mixed_round(mixed_tee_set())});
        test::write_rounds(data, "2", {even_round("Jo Li", "Oak Valley", "White", 5)});
        // This writes a file with no records, so Sam has a round file but no rounds, which is a
        // different case from a missing file.
        test::write_rounds(data, "4", {});
    }
    void players(std::vector<PlayerRecord> records) { test::write_players(data, records); }
    TempDataDir data;
};

TEST_F(RatingData, RanksAgainstEveryPlayerOnFile) {
    players(
        {test::player("1", "Pat", "Doe"), test::player("2", "Jo", "Li"), test::player("4", "Sam", "Ito")});
    const RatingsView pat = rate_player(data.dir(), "Pat Doe");
    EXPECT_TRUE(!pat.picked.noname);
    EXPECT_EQ(pat.picked.message, "");
    EXPECT_EQ(pat.standing.players, "3");
    EXPECT_EQ(pat.picked.texts, (AverageTexts{"57.14", "72.22", "66.66", "1.722", "73"}));
    // Jo: 0 % fairways hit, 0 greens, no sand, 2 putts per hole, 90
    EXPECT_EQ(pat.standing.ranks, (Ranks{1, 1, 1, 1, 1}));
    EXPECT_EQ(pat.standing.total_rating, "5");
    EXPECT_EQ(pat.standing.rank_texts, (AverageTexts{"1", "1", "1", "1", "1"}));

    const RatingsView jo = rate_player(data.dir(), "Jo Li");
    EXPECT_EQ(jo.picked.texts, (AverageTexts{"0", "0", "0", "2", "90"}));
    // Sam without rounds ties Jo's zeros and is never better.
    EXPECT_EQ(jo.standing.ranks, (Ranks{2, 2, 2, 2, 2}));
    EXPECT_EQ(jo.standing.total_rating, "10");

    // Sam leaves the list but his file stays on disk. The count must fall to 2, because the list
    // decides who is counted, and Jo's ranks must hold, because Sam beat him nowhere.
    players({test::player("1", "Pat", "Doe"), test::player("2", "Jo", "Li")});
    const RatingsView without_sam = rate_player(data.dir(), "Jo Li");
    EXPECT_EQ(without_sam.standing.players, "2");
    EXPECT_EQ(without_sam.standing.ranks, jo.standing.ranks);
}

TEST_F(RatingData, APlayerWithoutRoundsIsStillRanked) {
    players(
        {test::player("1", "Pat", "Doe"), test::player("2", "Jo", "Li"), test::player("4", "Sam", "Ito")});
    const RatingsView sam = rate_player(data.dir(), "Sam Ito");
    // noname tells whether the name was found in the list, not whether there are rounds. Sam is
    // found, so he gets a message and a standing as well.
    EXPECT_TRUE(!sam.picked.noname);
    EXPECT_EQ(sam.picked.message, "No rounds for Sam Ito found");
    EXPECT_EQ(sam.picked.texts, AverageTexts{});
    // Behind Pat's positive fairways, greens and sand; first in Putting and SCORING with 0.
    EXPECT_EQ(sam.standing.ranks, (Ranks{2, 2, 2, 1, 1}));
}

// Files 2 and 4 still exist but their players are not listed. Pat is compared only with his own
// entry, which ties or, in putting, lies above his average by the margin, so he is first
// throughout.
TEST_F(RatingData, TheOnlyPlayer) {
    players({test::player("1", "Pat", "Doe")});
    const RatingsView pat = rate_player(data.dir(), "Pat Doe");
    EXPECT_EQ(pat.standing.players, "1");
    EXPECT_EQ(pat.standing.ranks, (Ranks{1, 1, 1, 1, 1}));
    EXPECT_EQ(pat.standing.total_rating, "5");
}

// A name has to match in full: "Pa" begins Pat Doe and still picks nobody. The player count then
// stays an empty text, not 0 or 1.
TEST_F(RatingData, ShortListTextComputesNothing) {
    players({test::player("1", "Pat", "Doe")});
    const RatingsView view = rate_player(data.dir(), "Pa");
    EXPECT_TRUE(view.picked.noname);
    EXPECT_EQ(view.picked.message, "Select Player from List");
    EXPECT_EQ(view.standing.players, "");
}

// Twenty-nine players with rounds of every kind: full rounds and nines on two tee sets, rounds on
// a course that has no tee set, a player without a round file, one whose round file cannot be read
// (a directory stands in its place), one whose number names no file, and files written by hand
// (LF line ends, blanks, a short last record).
class ManyPlayers : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_tee_sets(data, {mixed_tee_set(), even_tee_set("Oak Valley", "White")});
        // The seed is fixed and mt19937 gives the same sequence on every platform. The values in
        // the braces below are drawn from left to right, so a failing data set can be made again.
        std::mt19937 random(7);
        for (int p = 1; p <= 25; ++p) {
            const std::string number = std::to_string(p);
            players.push_back(test::player(number, "Player", "No" + number));
            std::vector<RoundRecord> rounds;
            // p % 9 gives 0 to 8 rounds, so players 9 and 18 get a file without records.
            for (int r = 0; r < p % 9; ++r) {
                std::array<Hole, 18> holes{};
                for (auto& hole : holes) {
                    // Strokes run from 3 to 7 and putts from 0 to 3. Strokes must not come out as
                    // 0 here, since that marks a hole as not played.
                    hole = {static_cast<int>(3 + random() % 5), static_cast<int>(random() % 4),
                            static_cast<int>(random() % 2), static_cast<int>(random() % 3 == 0)};
                }
                if (r % 4 == 1) {
                    std::fill(holes.begin() + 9, holes.end(), Hole{0, 0, 0, 0});  // a front nine
                }
                // Even rounds pair Pine Hills with Red and odd ones Oak Valley with White, as the
                // tee sets do. Since r stays below 8, only r = 3 goes to Nowhere, so a player
                // needs four rounds to have one left out.
                const char* course = r % 5 == 3 ? "Nowhere" : (r % 2 == 0 ? "Pine Hills" : "Oak Valley");
                rounds.push_back(
                    test::round_of("Player No" + number, course, r % 2 == 0 ? "Red" : "White", holes));
            }
            test::write_rounds(data, number, rounds);
        }
        // Replaces the five rounds just written for player 5 with a single record that has only
        // blanks after the tees.
        data.write("pl5r.txt", "1,\"Player No5\",\"Oak Valley\",\"White\"" + std::string(18 * 8, ' ') + "\n");
        // Player 6 keeps his six rounds without any CR. A blank goes before the first number, and
        // the added record stops after the four values of one hole, with no line end.
        std::string by_hand = data.read("pl6r.txt");
        std::erase(by_hand, '\r');
        data.write("pl6r.txt", " " + by_hand + "2,\"Player No6\",\"Oak Valley\",\"White\",1,0,\"2\",\"4\"");
        players.push_back(test::player("26", "No", "File"));
        players.push_back(test::player("27", "Cannot", "Read"));
        std::filesystem::create_directory(data.path("pl27r.txt"));
        players.push_back(test::player("x28", "Not", "Digits"));
        // Number 3 is now used by two players, who share pl3r.txt. Both must get its totals, each
        // at his own place in the list.
        players.push_back(test::player("3", "Again", "Three"));
        test::write_players(data, players);
    }

    TempDataDir data;
    std::vector<PlayerRecord> players;
};

// The expected totals are built one file at a time in list order. Results are compared by
// position, so they must follow the list however the threads divide the work.
TEST_F(ManyPlayers, EveryThreadCountTotalsAsTheRecordsDo) {
    const TeeSetIndex tee_sets = TeeSetIndex::load(data.dir());
    std::vector<RoundFileTotals> from_records;
    for (const PlayerRecord& player : players) {
        const auto file = read_round_file(data.dir(), player.number);
        from_records.push_back(
            {file.found, static_cast<int>(file.records.size()), career_totals(file.records, tee_sets)});
    }
    // Position 7 is player 8, with seven rounds that count and one on Nowhere. If the tee sets had
    // failed to load, all totals would be zero and would agree for nothing.
    ASSERT_GT(from_records[7].totals.rounds, 0);  // the fixture has rounds to compare
    // 29 players do not divide evenly by 2, 3 or 8, so the uneven shares are covered too.
    for (const std::size_t threads : {1, 2, 3, 8}) {
        EXPECT_EQ(round_file_totals(data.dir(), players, tee_sets, threads), from_records) << threads;
        EXPECT_EQ(category_values_of(data.dir(), players, tee_sets, threads),
                  category_values_of(data.dir(), players, tee_sets, 1))
            << threads;
    }
}

TEST_F(ManyPlayers, RatingAPlayerIsPickingHimThenRankingHim) {
    // A second record of Player No7's name, with another number: the last record of a name counts.
    players.push_back(test::player("8", "Player", "No7"));
    test::write_players(data, players);
    const TeeSetIndex tee_sets = TeeSetIndex::load(data.dir());
    // The first two names pick nobody, so the route without a standing is compared as well.
    std::vector<std::string> names = {"Nobody Here", "Pa"};
    for (const PlayerRecord& player : players) {
        names.push_back(player.display_name());
    }
    for (const std::string& name : names) {
        const RatingsView view = rate_player(data.dir(), name);
        const PickedCareer picked = picked_career(data.dir(), name, tee_sets);
        EXPECT_EQ(view.picked.noname, picked.noname) << name;
        EXPECT_EQ(view.picked.message, picked.message) << name;
        EXPECT_EQ(view.picked.career, picked.career) << name;
        EXPECT_EQ(view.picked.texts, picked.texts) << name;
        if (!picked.noname) {
            const Standing standing = standing_of(data.dir(), picked.career, tee_sets);
            EXPECT_EQ(view.standing.players, standing.players) << name;
            EXPECT_EQ(view.standing.ranks, standing.ranks) << name;
            EXPECT_EQ(view.standing.total_rating, standing.total_rating) << name;
            EXPECT_EQ(view.standing.rank_texts, standing.rank_texts) << name;
        }
    }
    // The later record leads to file 8, so the career shown must differ from the averages of file
    // 7. They would be equal if the first record of the name counted.
    EXPECT_NE(rate_player(data.dir(), "Player No7").picked.career,
              career_averages(round_file_totals(data.dir(), "7", tee_sets).totals));
}

TEST_F(ManyPlayers, AFileThatCannotBeReadHoldsNoRounds) {
    const TeeSetIndex tee_sets = TeeSetIndex::load(data.dir());
    const auto totals = round_file_totals(data.dir(), players, tee_sets, 3);
    // Positions start at 0, so these are the players numbered 26, 27 and x28.
    for (const std::size_t unread : {25, 26, 27}) {  // no file, a directory, no number
        EXPECT_EQ(totals[unread], RoundFileTotals{}) << players[unread].number;
        EXPECT_EQ(category_values_of(data.dir(), players, tee_sets, 3)[unread],
                  category_values(CareerTotals{}));
    }
    const RatingsView cannot_read = rate_player(data.dir(), "Cannot Read");
    EXPECT_EQ(cannot_read.picked.message, "No rounds for Cannot Read found");
    EXPECT_EQ(cannot_read.standing.players, "29");
    // He is ranked with averages of 0, while his own entry among everyone holds the values for no
    // rounds. He still counts as one of the 29.
    EXPECT_EQ(cannot_read.standing.ranks,
              rank_player(CareerAverages{}, category_values_of(data.dir(), players, tee_sets)));
}

TEST(AtFifteenDigits, RoundsAsTheFifteenDigitTextReadsBack) {
    const struct {
        double value;
        double expected;
    } cases[] = {
        {0.1 + 0.2, 0.3},
        {400.0 / 7, 57.1428571428571},
        {1.0000000000000002, 1},
        {123456789012345.67, 123456789012346},
        {1000000000000005, 1e15},  // an exact tie goes to the even digit
        {1000000000000015, 1000000000000020},
        {2.5e-13, 2.5e-13},
        {-1.7 - 1e-12, -1.700000000001},
        {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(at_15_digits(c.value), c.expected) << c.value;
    }
    // The C library's own reading of the same text, over values of every size.
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        // Shifting by 11 leaves 53 bits, which a double holds exactly, and ldexp only moves the
        // exponent, so no rounding happens before the call under test. The values lie between 0
        // and 2 to the power 72.
        const double value =
            std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 80) - 60);
        char text[64];
        // One digit before the point and 14 after it make 15 significant digits at any size.
        std::snprintf(text, sizeof text, "%.14e", value);
        ASSERT_EQ(at_15_digits(value), std::strtod(text, nullptr)) << text;
    }
    EXPECT_TRUE(std::isinf(at_15_digits(HUGE_VAL)));
}

TEST(Ranks, ValuesCloseToEachOtherRankAsTheirFifteenDigitTexts) {
    // Values a few units of the 15th digit apart and further, around values of several sizes,
    // ranked against the plain rule: count whose 15-digit value is better.
    std::vector<double> values;
    for (const double base : {400.0 / 7, 1.7 + kPuttingMargin, 83.5, 0.001234, 100.0, 0.0}) {
        for (int step = -40; step <= 40; ++step) {
            // Near 57.14 the 15th digit is worth 1e-13 and one step here is about 1.4e-13, so
            // neighbours fall on both sides of a tie. A base of 0 does not move here, only by the
            // fixed step in the next line.
            values.push_back(base * (1 + step * 2.5e-15));
            values.push_back(base + step * 1e-13);
        }
        // The next double above 83.5 is about 1.4e-14 away, less than its 15th digit can show, so
        // it has to tie with 83.5.
        values.push_back(std::nextafter(base, 1e9));
        values.push_back(-base);
    }
    std::vector<CareerAverages> everyone;
    std::vector<double> printed;
    for (const double value : values) {
        // One value in all five fields tests both directions at once: higher wins in the first
        // three and lower in the last two. No margin is added per entry, so putting follows the
        // same plain rule.
        everyone.push_back(with(value, value, value, value, value));
        printed.push_back(at_15_digits(value));
    }
    for (std::size_t p = 0; p < values.size(); ++p) {
        const double picked = values[p];
        Ranks expected{1, 1, 1, 1, 1};
        // The picked value is in this list too and ties with itself, so it adds nothing to the
        // starting rank of 1.
        for (const double other : printed) {
            const bool higher = other > printed[p];
            const bool lower = other < printed[p];
            expected.driving_accuracy += higher;
            expected.greens += higher;
            expected.sand += higher;
            expected.putting += lower;
            expected.scoring += lower;
        }
        ASSERT_EQ(rank_player(with(picked, picked, picked, picked, picked), everyone), expected) << picked;
    }
}

// The rows are texts, so 81.0 keeps its zero, unlike a player's averages, where a whole number
// shows no decimals. The size is asserted first because the indexes below rely on it.
TEST(ReferenceRows, ShowTheirValuesAsGiven) {
    const auto rows = reference_rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].driving_accuracy, "80.8");
    EXPECT_EQ(rows[1].driving_accuracy, "81.0");
    EXPECT_EQ(rows[2].driving_accuracy, "79.9");
    EXPECT_EQ(rows[0].scoring, "68.98");
    EXPECT_EQ(rows[1].putting, "1.734");
    EXPECT_EQ(rows[2].scoring, "70.01");
}

}  // namespace
}  // namespace hw
