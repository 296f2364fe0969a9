// The API: differentials, the trimming by number of rounds, the text and its cuts, the change
// and the frame colour, and the history file.
#include <gtest/gtest.h>

#include "datafiles/file_io.hpp"
#include "datafiles/value_text.hpp"
#include "ratings/api_index.hpp"
#include "ratings_fixture.hpp"

namespace hw {
namespace {

using test::even_round;
using test::even_tee_set;
using test::Nine;
using test::TempDataDir;

// A nine-hole round is rated on the same scale as a full one: 45 strokes on nine holes of par 36
// and 90 on par 72 both come to 21.
TEST(Differential, EighteenAndNineHolesOnTheSameCourse) {
    const TeeSetRecord course = even_tee_set("Oak Valley", "White");  // 6480 yards, par 72
    struct Case {
        const char* what;
        RoundRecord round;
        const char* expected;
    };
    // The number passed to even_round is the strokes on each hole: 5 gives 90 over eighteen holes
    // or 45 over nine, and 4 equals par on each hole.
    const Case cases[] = {
        {"90 on par 72", even_round("Pat Doe", "Oak Valley", "White", 5), "21"},
        {"front nine of 45", even_round("Pat Doe", "Oak Valley", "White", 5, Nine::Front), "21"},
        {"back nine of 45", even_round("Pat Doe", "Oak Valley", "White", 5, Nine::Back), "21"},
        {"level par", even_round("Pat Doe", "Oak Valley", "White", 4), "0"},
    };
    for (const auto& c : cases) {
        const RoundSums sums = round_sums(c.round, course);
        EXPECT_EQ(number_text(differential(sums)), c.expected) << c.what;
    }
    // Only the nine holes played are summed, for the course as well as the strokes: 3240 is half
    // of the 6480 yards.
    const RoundSums front = round_sums(cases[1].round, course);
    EXPECT_EQ(front.holes, 9);
    EXPECT_EQ(front.yardage, 3240);
    EXPECT_EQ(front.par, 36);
    EXPECT_EQ(front.strokes, 45);
    // Exact equality is fine here, since both nines have the same sums and so go through the same
    // arithmetic.
    EXPECT_EQ(differential(front), differential(round_sums(cases[2].round, course)));
}

TEST(DropCounts, ByNumberOfRounds) {
    // Each pair is the number of highest and then of lowest differentials to drop. The table takes
    // both sides of each step: nothing up to 3 rounds, one high at 4, one at each end from 5, then
    // a further high at 11, 16 and 21. The entry for 100 shows that the counts stop growing there.
    const std::pair<std::size_t, DropCounts> table[] = {
        {1, {0, 0}},  {3, {0, 0}},  {4, {1, 0}},  {5, {1, 1}},  {10, {1, 1}}, {11, {2, 1}},
        {15, {2, 1}}, {16, {3, 1}}, {20, {3, 1}}, {21, {4, 1}}, {25, {4, 1}}, {100, {4, 1}},
    };
    for (const auto& [n, expected] : table) {
        EXPECT_EQ(drop_counts(n), expected) << n;
    }
}

TEST(ApiValue, TrimmedMeanTimesFactor) {
    // Unsorted on purpose, so the trimming has to find the extremes itself. What remains is 2 to
    // 10, with a sum of 54 over 9 values.
    std::vector<double> twelve = {5, 12, 3, 9, 1, 11, 7, 2, 10, 4, 8, 6};  // drop 12, 11 and 1: mean 6
    std::vector<double> thirty;
    for (int d :
         {13, 2, 25, 7, 19, 1, 22, 8, 16, 11, 24, 3, 14, 20, 5, 9, 23, 17, 4, 12, 21, 6, 18, 10, 15}) {
        thirty.push_back(d);  // 1 to 25: drop 25, 24, 23, 22 and 1, so 2 to 21 remain, mean 11.5
    }
    // Extreme values on both sides: if one of them entered the trimming or the mean, the expected
    // 11.5 would be missed.
    for (double late : {900.0, -900.0, 0.0, 950.0, -950.0}) {
        thirty.push_back(late);  // rounds 26 to 30 only raise n
    }
    struct Case {
        const char* what;
        std::vector<double> differentials;
        double mean;
        const char* text;
    };
    // The texts fit a factor of 0.92. Four rounds of 30, 10, 12 and 14 lose the 30; the rest
    // average 12, giving 11.04 and the text "11.0". The single 10.5 gives 9.66, which is cut to
    // "9.6" and not rounded to 9.7.
    const Case cases[] = {
        {"one round", {21}, 21, "19.3"},
        {"two rounds", {10, 12}, 11, "10.1"},
        {"one of 10.5", {10.5}, 10.5, "9.6"},
        {"four rounds drop the highest only", {30, 10, 12, 14}, 12, "11.0"},
        {"five rounds drop one at each end", {8, 9, 10, 11, 40}, 10, "9.2"},
        {"twelve rounds", twelve, 6, "5.5"},
        {"thirty rounds", thirty, 11.5, "10.5"},
    };
    for (const auto& c : cases) {
        const auto value = api_value(c.differentials);
        // The value is optional, so this has to stop the test before it is dereferenced.
        ASSERT_TRUE(value) << c.what;
        EXPECT_DOUBLE_EQ(*value, kApiFactor * c.mean) << c.what;
        EXPECT_EQ(api_text(*value), c.text) << c.what;
    }
    // Without rounds there is no mean, and the result is empty rather than zero.
    EXPECT_FALSE(api_value({}));
}

TEST(ApiValue, OnlyTheFirstTwentyFiveRoundsAreConsidered) {
    // 25 equal values followed by five of 99. Had the late ones counted, the highest dropped would
    // be among them and the mean would rise above 10.
    std::vector<double> thirty(25, 10.0);
    thirty.insert(thirty.end(), {99, 99, 99, 99, 99});
    const std::vector<bool> dropped = dropped_differentials(thirty);
    // One flag for each round considered, so 25 and not 30. Four highs and one low make the five
    // flags set.
    ASSERT_EQ(dropped.size(), 25u);
    EXPECT_EQ(std::count(dropped.begin(), dropped.end(), true), 5);
    EXPECT_DOUBLE_EQ(*api_value(thirty), kApiFactor * 10);
}

// The flags are in round order, so index 0 is round 1. With four rounds only a high one goes; with
// five or six, one high and one low. In the six fours the high drop takes round 6, and the low
// drop then takes round 5, because a round cannot be dropped twice.
TEST(ApiValue, OfEqualValuesTheLatestIsDroppedFirst) {
    struct Case {
        std::vector<double> differentials;
        std::vector<bool> dropped;
    };
    const Case cases[] = {
        {{10, 10, 5, 10}, {false, false, false, true}},                  // one high: the last 10
        {{7, 3, 9, 3, 9}, {false, false, false, true, true}},            // high: round 5; low: round 4
        {{4, 4, 4, 4, 4, 4}, {false, false, false, false, true, true}},  // high first, then the latest left
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dropped_differentials(c.differentials), c.dropped);
    }
}

TEST(ApiText, CutsNeverRound) {
    // The cases fit a cut to four characters from 10 up and three below, with sign and point
    // counted: 101.2 ends as "101." and -1.84 as "-1.". The number becomes text before the cut, so
    // 16.099999999999998 gives "16.1" and not "16.0".
    const std::pair<double, const char*> cases[] = {
        {19.32, "19.3"}, {9.66, "9.6"},   {16.099999999999998, "16.1"},
        {10, "10"},      {101.2, "101."}, {9.2, "9.2"},
        {0.5, "0.5"},    {-1.84, "-1."},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(api_text(value), text) << value;
    }
}

TEST(ApiChange, TextAndFrameColour) {
    // The inputs are the texts of the boxes, not numbers. "n/a" counts as zero, so the change is
    // then the whole new value, and "101." is read as 101. A rise is red, a fall green and no
    // change blue.
    struct Case {
        const char* now;
        const char* last;
        const char* change;
        Rgb frame;
    };
    // The difference is taken to the decimals of the two texts: in binary floating point
    // 10.2 - 9.8 is 0.39999999999999858 and 17.3 - 16.7 is 0.60000000000000142.
    const Case cases[] = {
        {"19.3", "18.1", "1.2", colors::kRed},     {"10.2", "9.8", "0.4", colors::kRed},
        {"9.8", "10.2", "-0.4", colors::kGreen},   {"17.3", "16.7", "0.6", colors::kRed},
        {"5.7", "10.25", "-4.55", colors::kGreen}, {"16.1", "16.1", "0", colors::kBlue},
        {"19.3", "n/a", "19.3", colors::kRed},     {"101.", "101", "0", colors::kBlue},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(change_text(c.now, c.last), c.change) << c.now << " after " << c.last;
        EXPECT_EQ(frame_colour(c.now, c.last), c.frame) << c.now << " after " << c.last;
    }
}

// The player's number names the files: Pat has one round, Jo three and Sam an empty round file.
// The number 3 is left unused, so numbers and list positions differ.
class ApiData : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_players(data, {test::player("1", "Pat", "Doe"), test::player("2", "Jo", "Li"),
                                   test::player("4", "Sam", "Ito")});
        test::write_tee_sets(data, {even_tee_set("Oak Valley", "White")});
        test::write_rounds(data, "1", {even_round("Pat Doe", "Oak Valley", "White", 5)});
        // Jo's second round was played on tees no longer on file.
        test::write_rounds(
            data, "2",
            {even_round("Jo Li", "Oak Valley", "White", 5), even_round("Jo Li", "Gone", "Red", 4),
             even_round("Jo Li", "Oak Valley", "White", 5, Nine::Back)});
        test::write_rounds(data, "4", {});
    }
    TempDataDir data;
};

// The first pick finds no history and stores its result; the second reads that as the last value.
// Recording therefore changes what the next pick shows, even when no round was added.
TEST_F(ApiData, PickingTwiceShowsTheSameValueWithChangeZero) {
    const ApiPick first = pick_api_player(data.dir(), "Pat Doe", ApiHistory::Record);
    EXPECT_EQ(first.outcome, ApiPick::Outcome::Computed);
    EXPECT_EQ(first.last, "n/a");
    EXPECT_EQ(first.api, "19.3");
    EXPECT_EQ(first.change, "19.3");
    EXPECT_EQ(first.frame, colors::kRed);
    EXPECT_EQ(first.message, "");
    EXPECT_EQ(data.read("pl1api.txt"), "\"19.3\"\r\n");

    const ApiPick second = pick_api_player(data.dir(), "Pat Doe", ApiHistory::Record);
    EXPECT_EQ(second.last, "19.3");
    EXPECT_EQ(second.api, "19.3");
    EXPECT_EQ(second.change, "0");
    EXPECT_EQ(second.frame, colors::kBlue);
    // The history is replaced by way of this temporary file, which must not stay behind.
    EXPECT_FALSE(data.exists("pl1api.tmp"));
}

TEST_F(ApiData, ReadOnlyLeavesTheHistoryFileAlone) {
    // Only the first line is read as the last value. The second is there to show that the file was
    // not rewritten, since recording would leave a single line.
    data.write("pl1api.txt", "\"18.1\"\r\n\"ignored\"\r\n");
    const ApiPick pick = pick_api_player(data.dir(), "Pat Doe", ApiHistory::ReadOnly);
    EXPECT_EQ(pick.last, "18.1");
    EXPECT_EQ(pick.change, "1.2");
    EXPECT_EQ(data.read("pl1api.txt"), "\"18.1\"\r\n\"ignored\"\r\n");
}

TEST_F(ApiData, RoundsWithoutTeeSetAreLeftOut) {
    const ApiPick pick = pick_api_player(data.dir(), "Jo Li", ApiHistory::Record);
    // The list keeps a slot for each round, empty where the tee set is missing, so its positions
    // still match the rounds.
    ASSERT_EQ(pick.differentials.size(), 3u);
    EXPECT_TRUE(pick.differentials[0]);
    EXPECT_FALSE(pick.differentials[1]);
    EXPECT_EQ(pick.differentials[0], pick.differentials[2]);
    EXPECT_EQ(pick.api, "19.3");  // two differentials of 21, nothing dropped
}

TEST_F(ApiData, NoApiWithoutRoundsAndNothingWritten) {
    // An empty round file and a name not on the player list end in the same outcome and message.
    for (const char* name : {"Sam Ito", "Nobody Here"}) {
        const ApiPick pick = pick_api_player(data.dir(), name, ApiHistory::Record);
        EXPECT_EQ(pick.outcome, ApiPick::Outcome::NoRounds) << name;
        EXPECT_EQ(pick.message, std::string("No rounds for ") + name + " found");
        EXPECT_EQ(pick.last, "n/a");
        EXPECT_EQ(pick.api, "");
        // The frame colour is optional and stays unset, as there is no change to show.
        EXPECT_FALSE(pick.frame);
    }
    EXPECT_FALSE(data.exists("pl4api.txt"));
}

TEST_F(ApiData, ShortListTextPicksNobody) {
    // An empty text, two letters and a single character that takes two bytes in UTF-8: all too
    // short to count as a pick.
    for (const char* text : {"", "Pa", "é"}) {
        const ApiPick pick = pick_api_player(data.dir(), text, ApiHistory::Record);
        EXPECT_EQ(pick.outcome, ApiPick::Outcome::NoPlayerPicked);
        EXPECT_EQ(pick.message, "Select Player from List");
    }
}

// Fails the rename of the history file's replacement (and of nothing else: the day's snapshot
// before the first change is written as usual).
class FailRename : public FileFaultInjector {
  public:
    // The path given for a rename is its target, so the file is matched by its final name and not
    // as pl1api.tmp.
    bool should_fail(FileStep step, const std::filesystem::path& path) override {
        return step == FileStep::Rename && path.filename() == "pl1api.txt";
    }
};

TEST_F(ApiData, AFailedWriteIsToldAndKeepsTheLastValue) {
    data.write("pl1api.txt", "\"18.1\"\r\n");
    FailRename fail;
    // The injector is set for the whole program and points to a local object, so it must be reset
    // before the test ends.
    set_file_fault_injector(&fail);
    const ApiPick pick = pick_api_player(data.dir(), "Pat Doe", ApiHistory::Record);
    set_file_fault_injector(nullptr);
    // The value is still computed and returned; the failure shows only in the message and in the
    // history keeping 18.1.
    EXPECT_EQ(pick.api, "19.3");
    EXPECT_NE(pick.message.find("pl1api.txt"), std::string::npos) << pick.message;
    EXPECT_EQ(data.read("pl1api.txt"), "\"18.1\"\r\n");
    EXPECT_FALSE(data.exists("pl1api.tmp"));
}

TEST_F(ApiData, UnreadableOrEmptyHistoryReadsNotAvailable) {
    data.write("pl1api.txt", "");
    // An empty file, a player without a file and a text that is no plain number all read as "n/a",
    // with no error reported.
    EXPECT_EQ(read_last_api(data.dir(), "1"), "n/a");
    EXPECT_EQ(read_last_api(data.dir(), "9"), "n/a");
    EXPECT_EQ(read_last_api(data.dir(), "../1"), "n/a");
}

}  // namespace
}  // namespace hw
