// Hole by Hole on a small history whose figures are worked out by hand below: an archive and a
// round file, a front nine, a par 3 with a fairway mark on file, holes a season never played, an
// undated round, a tee set gone from courses.txt and a tie in rank.
#include <gtest/gtest.h>

#include "analysis/round_statistics_fixture.hpp"
#include "datafiles/season.hpp"
#include "insights/hole_by_hole.hpp"
#include "insights/hole_table.hpp"
#include "roundentry/round_entry.hpp"

namespace hw {
namespace {

using test::hole_of;
using test::kOakValleyPars;
using test::TempDataDir;

constexpr int kThisYear = 2026;

// A hole of a round set to these strokes and putts (and marks).
void set_hole(RoundRecord& round, int h, int strokes, int putts, int fairway = -1, int sand = 0) {
    HoleEntry& hole = hole_of(round, h);
    hole.strokes = std::to_string(strokes);
    hole.putts = std::to_string(putts);
    if (fairway >= 0) {
        hole.fairway = fairway;
    }
    hole.sand = sand;
}

// Oak Valley White (par 36 out, 36 in; par 3s on 3, 7, 11, 16, par 5s on 4, 9, 13, 17), hole h
// 300 + 10h yards. Every round is par with two putts and the fairway hit on the par 4s and 5s,
// except:
//   archive  A1 "5/3/97"   18 holes: 3 fairway mark on the par 3; 5 bunker, 4 in 1 putt, fairway
//                                    missed; 7 5 in 3 putts; 12 6; 15 5
//            A2 "6/1/97"   Cedar Ridge Gold, a tee set no longer in courses.txt
//   rounds   R1 "4/12/98"  front nine: 1 3 in 1 putt; 4 3 in 1 putt; 7 4
//            R2 "June 5th" 18 holes: 5 bunker, 5, fairway missed; 7 4; 12 5; 13 fairway missed; 15 5
//            R3 "7/4/1999" 18 holes: 7 3; 12 5; 15 5
class HoleByHoleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_players(data, {{"1", "Pat Doe"}, {"2", "Jo Li"}});
        TeeSetRecord white = test::make_tee_set("Oak Valley", "White", kOakValleyPars);
        for (int h = 1; h <= kHoles; ++h) {
            white.yardage[static_cast<std::size_t>(h - 1)] = 300 + 10 * h;
        }
        TeeSetRecord blue = test::make_tee_set("Oak Valley", "Blue", kOakValleyPars);
        test::write_tee_sets(data, {blue, white});

        RoundRecord a1 = test::par_round(kOakValleyPars, "Pat Doe", "5/3/97");
        hole_of(a1, 3).fairway = 1;
        set_hole(a1, 5, 4, 1, 0, 1);
        set_hole(a1, 7, 5, 3);
        set_hole(a1, 12, 6, 2);
        set_hole(a1, 15, 5, 2);
        RoundRecord a2 = test::par_round(kOakValleyPars, "Pat Doe", "6/1/97");
        a2.course = "Cedar Ridge";
        a2.tees = "Gold";
        std::string archive;
        int number = 0;
        for (RoundRecord round : {a1, a2}) {
            round.number = ++number;
            archive += encode_round(round);
        }
        data.write("pl1ra.txt", archive);

        RoundRecord r1 = test::par_round(kOakValleyPars, "Pat Doe", "4/12/98");
        test::leave_out_holes(r1, 10, 18);
        set_hole(r1, 1, 3, 1);
        set_hole(r1, 4, 3, 1);
        set_hole(r1, 7, 4, 2);
        RoundRecord r2 = test::par_round(kOakValleyPars, "Pat Doe", "June 5th");
        set_hole(r2, 5, 5, 2, 0, 1);
        set_hole(r2, 7, 4, 2);
        set_hole(r2, 12, 5, 2);
        hole_of(r2, 13).fairway = 0;
        set_hole(r2, 15, 5, 2);
        RoundRecord r3 = test::par_round(kOakValleyPars, "Pat Doe", "7/4/1999");
        set_hole(r3, 7, 3, 2);
        set_hole(r3, 12, 5, 2);
        set_hole(r3, 15, 5, 2);
        test::write_rounds(data, "1", {r1, r2, r3});
    }

    HoleByHole figures(const Period& period, std::string_view tees = "White") {
        HoleByHoleResult result = hole_by_hole(data.dir(), "Pat Doe", "Oak Valley", tees, period, kThisYear);
        EXPECT_TRUE(result.figures) << result.message;
        return result.figures.value_or(HoleByHole{});
    }

    TempDataDir data;
};

const HoleFigures& hole(const HoleByHole& figures, int h) {
    return figures.holes[static_cast<std::size_t>(h - 1)];
}

TEST_F(HoleByHoleTest, EveryHoleOfTheWholeHistoryAtTheTeeSet) {
    const HoleByHole all = figures(Period::all());
    EXPECT_EQ(all.player, "Pat Doe");
    EXPECT_EQ(all.course, "Oak Valley");
    EXPECT_EQ(all.tees, "White");
    EXPECT_EQ(all.rounds, 4) << "A1, R1, R2, R3; A2's tee set is gone";

    // Hole 7, par 3: 5, 4, 4, 3 strokes with 3, 2, 2, 2 putts; only R3's 3 in 2 reached the green.
    const HoleFigures& seventh = hole(all, 7);
    EXPECT_EQ(seventh.par, 3);
    EXPECT_EQ(seventh.yards, 370);
    EXPECT_EQ(seventh.played(), 4);
    EXPECT_EQ(seventh.average_strokes(), 4.0);
    EXPECT_EQ(seventh.average_to_par(), 1.0);
    EXPECT_EQ(seventh.average_putts(), 2.25);
    EXPECT_EQ(seventh.best, 3);
    EXPECT_EQ(seventh.tally.gir_pct(), 25.0);
    EXPECT_EQ(seventh.tally.fairways_pct(), std::nullopt) << "a par 3 has no fairway";
    EXPECT_EQ(seventh.tally.three_putts, 1);
    EXPECT_EQ(seventh.tally.classes, (std::array<int, kScoreClasses>{0, 0, 1, 2, 1}));

    // Hole 3, par 3, with A1's fairway mark on file: still no fairway hole; 3 in 2 is a green hit.
    EXPECT_EQ(hole(all, 3).tally.fairway_holes, 0);
    EXPECT_EQ(hole(all, 3).tally.fairways_pct(), std::nullopt);
    EXPECT_EQ(hole(all, 3).tally.gir_pct(), 100.0);

    // Hole 5, par 4: 4 (bunker, 1 putt), 4, 5 (bunker), 4: two bunkers, one saved; two greens
    // missed, one of them got up and down; fairways hit in R1 and R3 only.
    const HoleFigures& fifth = hole(all, 5);
    EXPECT_EQ(fifth.average_strokes(), 4.25);
    EXPECT_EQ(fifth.average_putts(), 1.75);
    EXPECT_EQ(fifth.tally.fairways_pct(), 50.0);
    EXPECT_EQ(fifth.tally.gir_pct(), 50.0);
    EXPECT_EQ(fifth.tally.sand_holes, 2);
    EXPECT_EQ(fifth.tally.sand_saves, 1);
    EXPECT_EQ(fifth.tally.up_and_down_pct(), 50.0);

    // The back nine: R1 is a front nine, so three plays.
    const HoleFigures& twelfth = hole(all, 12);
    EXPECT_EQ(twelfth.played(), 3);
    EXPECT_DOUBLE_EQ(*twelfth.average_strokes(), 16.0 / 3);
    EXPECT_EQ(twelfth.best, 5);
    EXPECT_EQ(twelfth.tally.gir_pct(), 0.0);
    EXPECT_DOUBLE_EQ(*hole(all, 13).tally.fairways_pct(), 200.0 / 3);
    EXPECT_EQ(hole(all, 4).tally.count(ScoreClass::EagleOrBetter), 1);
    EXPECT_EQ(hole(all, 1).average_to_par(), -0.25);
}

TEST_F(HoleByHoleTest, NinesPoolTheirHolePlays) {
    const HoleByHole all = figures(Period::all());
    // OUT: 4 rounds x 9 holes; strokes 144 + 2 - 2 + 2 + 0 = 146, putts 72 - 2 = 70.
    EXPECT_EQ(all.out.par, 36);
    EXPECT_EQ(all.out.yards, 9 * 300 + 10 * 45);
    EXPECT_EQ(all.out.tally.holes, 36);
    EXPECT_EQ(all.out.average_strokes(), 36.5);
    EXPECT_EQ(all.out.average_to_par(), 0.5);
    EXPECT_EQ(all.out.average_putts(), 17.5);
    // 28 fairway holes, A1's and R2's 5th missed; 5 greens missed, A1's 5th up and down; the two
    // bunkers of the 5th.
    EXPECT_DOUBLE_EQ(*all.out.tally.fairways_pct(), 2600.0 / 28);
    EXPECT_DOUBLE_EQ(*all.out.tally.gir_pct(), 3100.0 / 36);
    EXPECT_EQ(all.out.tally.up_and_down_pct(), 20.0);
    EXPECT_EQ(all.out.tally.sand_save_pct(), 50.0);
    // IN: 3 rounds x 9 holes, 108 par and 7 over: a nine's figure is per nine holes.
    EXPECT_EQ(all.in.tally.holes, 27);
    EXPECT_DOUBLE_EQ(*all.in.average_strokes(), 115.0 / 27 * 9);
    EXPECT_DOUBLE_EQ(*all.in.average_to_par(), 7.0 / 27 * 9);
    EXPECT_EQ(all.in.tally.sand_save_pct(), std::nullopt) << "no bunker on the back nine";
    // TOTAL: 63 plays, 261 strokes, 9 over, per 18 holes.
    EXPECT_EQ(all.total.par, 72);
    EXPECT_EQ(all.total.tally.holes, 63);
    EXPECT_DOUBLE_EQ(*all.total.average_strokes(), 261.0 / 63 * 18);
    EXPECT_DOUBLE_EQ(*all.total.average_to_par(), 9.0 / 63 * 18);
}

TEST_F(HoleByHoleTest, RanksByExactAveragesWithTiesToTheLowerHole) {
    const HoleByHole all = figures(Period::all());
    // 12: 4 over in 3 plays; 7: 4 over in 4; 15: 3 over in 3, the same 1.0 as 7 but a higher
    // number; 5: 1 over in 4; then the holes at par in hole order; 1 and 4 under par come last.
    EXPECT_EQ(all.hardest, (std::vector<int>{12, 7, 15}));
    EXPECT_EQ(hole(all, 12).rank, 1);
    EXPECT_EQ(hole(all, 7).rank, 2);
    EXPECT_EQ(hole(all, 15).rank, 3);
    EXPECT_EQ(hole(all, 5).rank, 4);
    EXPECT_EQ(hole(all, 2).rank, 5);
    EXPECT_EQ(hole(all, 18).rank, 16);
    EXPECT_EQ(hole(all, 1).rank, 17);
    EXPECT_EQ(hole(all, 4).rank, 18);
}

TEST_F(HoleByHoleTest, ASeasonTakesOnlyItsDatedRoundsAndLeavesHolesUnplayed) {
    // 1998: R1, a front nine; R2's "June 5th" is in no season.
    const HoleByHole season = figures(Period::season(1998));
    EXPECT_EQ(season.period.text(), "1998");
    EXPECT_EQ(season.rounds, 1);
    EXPECT_EQ(hole(season, 7).average_strokes(), 4.0);
    for (int h = 10; h <= kHoles; ++h) {
        const HoleFigures& unplayed = hole(season, h);
        EXPECT_EQ(unplayed.played(), 0) << h;
        EXPECT_EQ(unplayed.rank, std::nullopt) << h;
        EXPECT_EQ(unplayed.average_strokes(), std::nullopt) << h;
        EXPECT_EQ(unplayed.best, std::nullopt) << h;
        EXPECT_EQ(unplayed.tally.gir_pct(), std::nullopt) << h;
        EXPECT_EQ(unplayed.par, kOakValleyPars[static_cast<std::size_t>(h - 1)]) << "the tee set's par stays";
    }
    EXPECT_EQ(season.in.tally.holes, 0);
    EXPECT_EQ(season.in.average_strokes(), std::nullopt);
    EXPECT_EQ(season.in.tally.fairways_pct(), std::nullopt);
    // 7 a bogey; the pars in hole order; 1 and 4 under.
    EXPECT_EQ(season.hardest, (std::vector<int>{7, 2, 3}));
    EXPECT_EQ(hole(season, 4).rank, 9);

    // A two-digit year before the current one is of the last century: A1 is 1997's only round.
    EXPECT_EQ(figures(Period::season(1997)).rounds, 1);
    EXPECT_EQ(figures(Period::season(1999)).rounds, 1);
}

TEST_F(HoleByHoleTest, TheLastRoundsComeFromTheEndOfTheRoundFileAfterTheArchive) {
    const HoleByHole last_two = figures(Period::last(2));
    EXPECT_EQ(last_two.period.text(), "last 2");
    EXPECT_EQ(last_two.rounds, 2);
    EXPECT_EQ(hole(last_two, 7).average_strokes(), 3.5) << "R2's 4 and R3's 3";
    const HoleByHole last_five = figures(Period::last(5));
    EXPECT_EQ(last_five.rounds, 4) << "fewer rounds than asked: all of them";
    EXPECT_EQ(figures(Period::last(3)).out.tally.holes, 27) << "R1, R2, R3 without the archived A1";
}

TEST_F(HoleByHoleTest, TheWindowOffersTheTeeSetsOnFileAndTheSeasonsPlayedThere) {
    const auto history = PlayerHistory::read(data.dir(), "Pat Doe");
    ASSERT_TRUE(history);
    ASSERT_EQ(history->rounds().size(), 5u);
    EXPECT_TRUE(history->rounds()[1].archived);
    EXPECT_FALSE(history->rounds()[2].archived);
    EXPECT_EQ(history->rounds()[1].numbers.course, "Cedar Ridge");
    const auto choices = tee_set_choices(*history, TeeSetIndex::load(data.dir()));
    EXPECT_EQ(choices, (std::vector<TeeSetChoice>{{"Oak Valley", "White", 4}})) << "Cedar Ridge is gone";
    EXPECT_EQ(tee_set_choice_text(choices.front()), "Oak Valley, White tees (4 rounds)");

    const auto periods = period_choices(rounds_at(*history, "Oak Valley", "White"), kThisYear);
    std::vector<std::string> texts;
    for (const Period& period : periods) {
        texts.push_back(period_choice_text(period));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"All rounds", "Last 5", "Last 10", "Last 20", "1999", "1998",
                                               "1997"}));
    EXPECT_EQ(periods[2], Period::last(10));
    EXPECT_EQ(periods[5], Period::season(1998));
}

TEST_F(HoleByHoleTest, MessagesWhenThereIsNothingToShow) {
    struct Case {
        const char* player;
        const char* course;
        const char* tees;
        Period period;
        std::string message;
    };
    const Case cases[] = {
        {"Kim Park", "Oak Valley", "White", Period::all(), "No rounds for Kim Park found"},
        {"Pat Doe", "Cedar Ridge", "Gold", Period::all(), std::string(round_entry_texts::kNoTeeSet)},
        {"Pat Doe", "Oak Valley", "Red", Period::all(), std::string(round_entry_texts::kNoTeeSet)},
        {"Pat Doe", "Oak Valley", "Blue", Period::all(),
         "No rounds for Pat Doe at Oak Valley from the Blue tees"},
        {"Jo Li", "Oak Valley", "White", Period::all(),
         "No rounds for Jo Li at Oak Valley from the White tees"},
        {"Pat Doe", "Oak Valley", "White", Period::season(2001),
         "No rounds for Pat Doe at Oak Valley from the White tees in 2001"},
    };
    for (const auto& c : cases) {
        const HoleByHoleResult result =
            hole_by_hole(data.dir(), c.player, c.course, c.tees, c.period, kThisYear);
        EXPECT_FALSE(result.figures) << c.message;
        EXPECT_EQ(result.message, c.message);
    }
}

// What a hand-edited round counts as on each hole: a mark other than 1 marks nothing, counts of
// two and three digits and a decimal count as they read, and a record with LF line ends or
// blanks around a field counts as the same round.
TEST(HoleByHoleReading, HandEditedPlaysCountAsTheyRead) {
    RoundRecord round = test::par_round(kOakValleyPars, "Pat Doe", "5/3/97");
    set_hole(round, 4, 12, 3);    // par 5: three-putt, green in regulation (12 - 3 > 3: no)
    set_hole(round, 6, 103, 10);  // par 4
    set_hole(round, 8, 9, 8);     // par 4: 1 stroke to the green, then 8 putts
    hole_of(round, 10).fairway = 2;
    hole_of(round, 11).sand = 2;  // par 3
    hole_of(round, 13).sand = 1;  // par 5, at par: a sand save
    std::string line = encode_round(round);
    line.replace(line.find("\"10\",\"103\""), 10, "\"10\",\"4.5\"");  // hole 6 now 4.5 in 10 putts
    std::string edited = line;
    edited.replace(edited.find("\r\n"), 2, "\n");
    edited.replace(edited.find(",\"Oak Valley\""), 13, ", \"Oak Valley\" ");

    TempDataDir data;
    test::write_players(data, {{"1", "Pat Doe"}});
    test::write_tee_sets(data, {test::make_tee_set("Oak Valley", "White", kOakValleyPars)});
    data.write("pl1r.txt", line + edited);
    const HoleByHoleResult result =
        hole_by_hole(data.dir(), "Pat Doe", "Oak Valley", "White", Period::all(), kThisYear);
    ASSERT_TRUE(result.figures) << result.message;
    const auto& holes = result.figures->holes;
    EXPECT_EQ(result.figures->rounds, 2);

    const HoleTally& fourth = holes[3].tally;
    EXPECT_EQ(fourth.strokes, 24);
    EXPECT_EQ(fourth.three_putts, 2);
    EXPECT_EQ(fourth.greens, 0);
    EXPECT_EQ(fourth.count(ScoreClass::DoubleOrWorse), 2);

    const HoleTally& sixth = holes[5].tally;
    EXPECT_EQ(sixth.strokes, 9);
    EXPECT_EQ(sixth.putts, 20);
    EXPECT_EQ(holes[5].average_to_par(), 0.5);
    EXPECT_EQ(sixth.count(ScoreClass::Par), 2) << "half a stroke over par falls in the better class";
    EXPECT_EQ(sixth.greens, 2) << "4.5 strokes in 10 putts reach the green before regulation";

    const HoleTally& eighth = holes[7].tally;
    EXPECT_EQ(eighth.greens, 2);
    EXPECT_EQ(eighth.up_and_downs, 0);
    EXPECT_EQ(eighth.three_putts, 2);
    EXPECT_EQ(holes[7].best, 9);

    EXPECT_EQ(holes[9].tally.fairway_holes, 2);
    EXPECT_EQ(holes[9].tally.fairways_hit, 0) << "a fairway mark of 2 hits nothing";
    EXPECT_EQ(holes[10].tally.sand_holes, 0) << "a sand mark of 2 is no bunker";
    EXPECT_EQ(holes[12].tally.sand_holes, 2);
    EXPECT_EQ(holes[12].tally.sand_saves, 2);
}

TEST_F(HoleByHoleTest, TheTableShowsFiguresAsGolfersReadThem) {
    const HoleByHole all = figures(Period::all());
    const HoleTable table = hole_table(all);
    ASSERT_EQ(table.rows.size(), 21u);
    const HoleTableRow& seventh = table.rows[6];
    EXPECT_EQ(seventh.name, "Hole 7");
    EXPECT_TRUE(seventh.hardest);
    const std::vector<std::pair<HoleColumn, std::string>> shown = {
        {kHoleColumn, "7"},
        {kParColumn, "3"},
        {kYardsColumn, "370"},
        {kPlayedColumn, "4"},
        {kAverageColumn, "4.00"},
        {kToParColumn, "+1.00"},
        {kBestColumn, "3"},
        {kPuttsColumn, "2.25"},
        {kFairwaysColumn, "-"},
        {kGirColumn, "25.0"},
        {kUpAndDownColumn, "0.0"},
        {kSandSavesColumn, "0 of 0"},
        {kSandSavePercentColumn, "-"},
        {kThreePuttsColumn, "1"},
        {kDoublesColumn, "1"},
        {kRankColumn, "2 (hardest)"},
    };
    for (const auto& [column, text] : shown) {
        EXPECT_EQ(seventh.cells[column].text, text) << kHoleTableColumns[column];
    }
    EXPECT_EQ(seventh.cells[kRankColumn].value, 2) << "sorted by the rank, not its text";
    EXPECT_EQ(table.rows[0].cells[kToParColumn].text, "-0.25");
    EXPECT_EQ(table.rows[1].cells[kToParColumn].text, "0.00");
    EXPECT_EQ(table.rows[12].cells[kFairwaysColumn].text, "66.7");
    EXPECT_FALSE(table.rows[4].hardest);

    const HoleTableRow& out = table.rows[18];
    EXPECT_EQ(out.name, "OUT");
    EXPECT_TRUE(out.total);
    EXPECT_EQ(out.cells[kPlayedColumn].text, "36");
    EXPECT_EQ(out.cells[kAverageColumn].text, "36.50");
    EXPECT_EQ(out.cells[kToParColumn].text, "+0.50");
    EXPECT_EQ(out.cells[kFairwaysColumn].text, "92.9");
    EXPECT_EQ(out.cells[kGirColumn].text, "86.1");
    EXPECT_EQ(out.cells[kBestColumn].text, "") << "a nine has no best hole score";
    EXPECT_EQ(out.cells[kRankColumn].text, "");
    EXPECT_EQ(table.rows[20].cells[kAverageColumn].text, "74.57");

    EXPECT_EQ(hole_cell_name(seventh, kToParColumn), "Hole 7, To par: +1.00");
    EXPECT_EQ(hole_cell_name(seventh, kHoleColumn), "Hole 7, Hole: 7, hardest");
    EXPECT_EQ(hole_cell_name(out, kGirColumn), "OUT, GIR %: 86.1");

    EXPECT_EQ(hardest_line(all), "Hardest: 12 (+1.33), 7 (+1.00), 15 (+1.00)");
    EXPECT_EQ(hole_by_hole_title(all), "Pat Doe at Oak Valley from the White tees, all 4 rounds");
    EXPECT_EQ(hole_bar_description(hole(all, 7)), "Hole 7, par 3: average 4.00, 1.00 over par, hardest");
    EXPECT_EQ(hole_bar_description(hole(all, 1)), "Hole 1, par 4: average 3.75, 0.25 under par");
    EXPECT_EQ(hole_bar_description(hole(all, 2)), "Hole 2, par 4: average 4.00, level par");
    const HoleByHole season = figures(Period::season(1998));
    EXPECT_EQ(hole_bar_description(hole(season, 12)), "Hole 12, par 4: not played");
    EXPECT_EQ(hole_by_hole_title(season), "Pat Doe at Oak Valley from the White tees, 1998 season, 1 round");
    EXPECT_EQ(hole_table(season).rows[11].cells[kAverageColumn].text, "-");
}

// Every field in double quotes, as the CSV writer writes it; lines end in CR LF.
std::string quoted_line(const std::vector<std::string>& fields) {
    std::string line;
    for (const auto& field : fields) {
        line += (line.empty() ? "\"" : ",\"") + field + "\"";
    }
    return line + "\r\n";
}

TEST_F(HoleByHoleTest, TheExportedTableIsCsvOfTheShownTexts) {
    const std::string csv = hole_table_csv(hole_table(figures(Period::all())));
    EXPECT_TRUE(csv.starts_with(
        quoted_line({"Hole",    "Par",    "Yards",      "Played", "Average",     "To par",     "Rank",
                     "Best",    "Putts",  "Fairways %", "GIR %",  "Up & down %", "Sand saves", "Sand save %",
                     "3-putts", "Eagles", "Birdies",    "Pars",   "Bogeys",      "Doubles"})))
        << csv;
    EXPECT_NE(csv.find(quoted_line({"7", "3",    "370", "4",    "4.00", "+1.00",  "2 (hardest)",
                                    "3", "2.25", "-",   "25.0", "0.0",  "0 of 0", "-",
                                    "1", "0",    "0",   "1",    "2",    "1"})),
              std::string::npos)
        << csv;
    // 63 plays: 261 strokes and 124 putts per 18; 46 of 49 fairways, 52 of 63 greens, 1 of the 11
    // missed got up and down; an eagle, a birdie, 8 bogeys and 2 doubles.
    EXPECT_TRUE(csv.ends_with(
        quoted_line({"TOTAL", "72",  "7110",   "63",   "74.57", "+2.57", "",  "",   "35.43", "93.9",
                     "82.5",  "9.1", "1 of 2", "50.0", "1",     "1",     "1", "51", "8",     "2"})))
        << csv;
}

TEST_F(HoleByHoleTest, InMetresTheLengthsAreWholeMetresAndEachNineAddsItsHolesAsShown) {
    const HoleByHole in_yards = figures(Period::all());
    HoleByHole in_metres = in_yards;
    in_metres.distances = DistanceUnit::Metres;
    const HoleTable yards_table = hole_table(in_yards);
    const HoleTable metres_table = hole_table(in_metres);
    ASSERT_EQ(metres_table.rows.size(), 21u);
    EXPECT_EQ(metres_table.rows[6].cells[kYardsColumn].text, "338");  // 370 yards
    double nines[2] = {0, 0};
    for (int h = 0; h < 18; ++h) {
        const HoleTableCell& cell = metres_table.rows[static_cast<std::size_t>(h)].cells[kYardsColumn];
        EXPECT_EQ(cell.value, metres_of_yards(in_yards.holes[static_cast<std::size_t>(h)].yards)) << h + 1;
        nines[h < 9 ? 0 : 1] += *cell.value;
    }
    EXPECT_EQ(metres_table.rows[18].cells[kYardsColumn].value, nines[0]);
    EXPECT_EQ(metres_table.rows[19].cells[kYardsColumn].value, nines[1]);
    EXPECT_EQ(metres_table.rows[20].cells[kYardsColumn].value, nines[0] + nines[1]);
    // Every other cell is the same in either unit.
    for (std::size_t r = 0; r < 21; ++r) {
        for (std::size_t c = 0; c < kHoleTableColumnCount; ++c) {
            if (c != kYardsColumn) {
                EXPECT_EQ(metres_table.rows[r].cells[c], yards_table.rows[r].cells[c]) << r << ", " << c;
            }
        }
    }
    // The figures keep yards for the command line.
    EXPECT_EQ(in_metres.holes[6].yards, 370);

    EXPECT_EQ(hole_column_head(kYardsColumn, DistanceUnit::Metres), "Metres");
    EXPECT_EQ(hole_column_head(kYardsColumn, DistanceUnit::Yards), "Yards");
    EXPECT_EQ(hole_column_head(kParColumn, DistanceUnit::Metres), "Par");
    EXPECT_EQ(hole_cell_name(metres_table.rows[6], kYardsColumn, DistanceUnit::Metres),
              "Hole 7, Metres: 338");
    const std::string csv = hole_table_csv(metres_table);
    EXPECT_TRUE(csv.starts_with("\"Hole\",\"Par\",\"Metres\",\"Played\"")) << csv;
    EXPECT_NE(csv.find(quoted_line({"7", "3",    "338", "4",    "4.00", "+1.00",  "2 (hardest)",
                                    "3", "2.25", "-",   "25.0", "0.0",  "0 of 0", "-",
                                    "1", "0",    "0",   "1",    "2",    "1"})),
              std::string::npos)
        << csv;
}

}  // namespace
}  // namespace hw
