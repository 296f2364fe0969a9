// The detail views of one round: tallies, statistics with their cuts, caption lines, bar values
// and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/round_analysis.hpp"
#include "datafiles/value_text.hpp"

namespace hw {
namespace {

// Checks the calculation behind the detail views without a window. Rounds are built from short
// hole lists, turned into a record and its pars, and passed to detail_views or tally_round; the
// results are compared as caption text, bar value, bar kind and colour. The expected figures show
// two rules that run through the views: long decimals are cut and not rounded, and a group without
// holes gives a zero or an empty average. The colour functions and the printed form of single
// values are checked on their own at the end.
struct HolePlay {
    int par;
    int fairway;
    int sand;
    int putts;
    int strokes;
};

// detail_views and tally_round take the record and the pars as separate arguments, so both are
// kept here, indexed by hole number less one.
struct TestRound {
    RoundRecord record;
    std::array<double, kHoles> pars{};
};

// A round whose played holes start at `first_hole`; the holes of the other nine are stored as not
// played (par 4 on the course).
TestRound round_of(int first_hole, const std::vector<HolePlay>& holes) {
    TestRound round;
    // Unlisted holes keep par 4, so a tally that took them in would show up as extra par 4 holes.
    round.pars.fill(4);
    for (auto& hole : round.record.holes) {
        hole = {0, 0, "", ""};
    }
    // Hole numbers count from 1 and the arrays from 0. The list must fit behind first_hole: nine
    // holes from 10 end at 18, the last one there is.
    int h = first_hole;
    for (const auto& play : holes) {
        const auto i = static_cast<std::size_t>(h - 1);
        round.pars[i] = play.par;
        // Putts and strokes are stored as text, fairway and sand as numbers. The par goes into the
        // course array, not into this hole entry.
        round.record.holes[i] = {play.fairway, play.sand, number_text(play.putts), number_text(play.strokes)};
        ++h;
    }
    return round;
}

// 18 holes on Oak Valley White: 8 of 14 fairways, 10 greens in regulation, 31 putts, two sand holes.
TestRound sample_round() {
    // Each row is par, fairway, sand, putts, strokes. A green is hit in regulation when strokes
    // less putts are at most par - 2: hole 1 gives 4 - 2 = 2 and counts, hole 2 gives 5 - 2 = 3
    // and does not.
    return round_of(1, {{4, 1, 0, 2, 4},
                        {4, 1, 0, 2, 5},
                        {3, 0, 0, 2, 3},
                        {5, 1, 0, 2, 6},
                        {4, 1, 0, 1, 4},
                        {4, 0, 0, 2, 4},
                        {3, 0, 1, 1, 3},
                        {4, 1, 0, 2, 5},
                        {5, 1, 0, 2, 5},
                        {4, 0, 0, 1, 3},
                        {3, 0, 0, 2, 3},
                        {4, 1, 0, 2, 5},
                        {5, 0, 1, 2, 6},
                        {4, 1, 0, 1, 4},
                        {4, 0, 0, 1, 3},
                        {3, 0, 0, 2, 3},
                        {5, 0, 0, 2, 5},
                        {4, 0, 0, 2, 4}});
}

// The index of a view is that of its button in kDetailButtons: 0 fairways, 1 greens, 2 sand, 3
// putting, 4 scoring, 5 a mix of these.
std::array<DetailView, 6> views_of(const TestRound& round) {
    return detail_views(round.record, round.pars);
}

std::vector<std::string> captions(const DetailView& view) {
    std::vector<std::string> lines;
    for (const auto& row : view) {
        lines.push_back(row.caption);
    }
    return lines;
}

TEST(DetailViews, SampleRoundPrintsEveryLineAsShown) {
    const auto views = views_of(sample_round());
    // Fractions are cut: 10 / 18 = 0.5555 prints 55.55 where rounding would give 55.56, and 31 /
    // 18 = 1.7222 prints 1.722. The average for missed fairways takes in the four par 3 holes, so
    // it is -1 over 10 holes, or -0.1. The blanks are part of the expected text.
    const std::array<std::vector<std::string>, 6> expected = {{
        {"All Fairways %:  57.1  8 of 14 ", "Par 4 Fairway %: 60 6 of 10 ", "Par 5 Fairway %: 50 2 of 4 ",
         "Average to Par Hitting Fairways: +0.5", "Average to Par Missing Fairways: -0.1"},
        {"Overall GIR %: 55.55  10 of 18 ", "Par 3 GIR %: 75  3 of 4 ", "Par 4 GIR %: 50  5 of 10 ",
         "Par 5 GIR %: 50  2 of 4 ", "Average to Par Hitting Greens: -0.2",
         "Average to Par Missing Greens: +0.625"},
        {"Sand Save %: 50 1 of 2 ", "Sand Scoring Avg from par:  .5 ", "Sand Putting Avg:  1.5 "},
        {"Overall Putting Avg: 1.722", "Par 3 Putting: 1.75", "Par 4 Putting: 1.6", "Par 5 Putting: 2"},
        {"Par 3 Scoring Avg: 3", "Par 4 Scoring Avg: 4.1", "Par 5 Scoring Avg: 5.5"},
        {"Fairway %:  57.1  8 of 14 ", "Overall GIR %: 55.55  10 of 18 ", "Up & Down %: 37.5 3 of 8 ",
         "Sand Save %: 50 1 of 2 ", "Overall Putting Avg: 1.722"},
    }};
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(captions(views[i]), expected[i]) << kDetailButtons[i];
    }
}

// One bar to look up, by view and row counted from 0, with what it should hold. The table below is
// a selection and does not list every row.
struct RowExpectation {
    std::size_t view;
    std::size_t row;
    double value;
    BarKind bar;
    Rgb colour;
};

TEST(DetailViews, SampleRoundBarValuesKindsAndColours) {
    const auto views = views_of(sample_round());
    // The value behind a bar is not always on the scale of its caption: All Fairways prints 57.1
    // but holds 0.571, while Overall GIR holds 55.55. Nor does the kind settle the colour: 0.5 to
    // par is green for fairways hit (view 0, row 3) and blue for sand scoring (view 2, row 1). The
    // putting average is a Putting bar in view 3 but a ToPar bar in view 5.
    const RowExpectation rows[] = {
        {0, 0, 0.571, BarKind::Ratio, colors::kBlue},     {0, 1, 0.6, BarKind::Ratio, colors::kBlue},
        {0, 2, 0.5, BarKind::Ratio, colors::kBlue},       {0, 3, 0.5, BarKind::ToPar, colors::kGreen},
        {0, 4, -0.1, BarKind::ToPar, colors::kGreen},     {1, 0, 55.55, BarKind::Percentage, colors::kGreen},
        {1, 1, 75, BarKind::Percentage, colors::kGreen},  {1, 2, 50, BarKind::Percentage, colors::kBlue},
        {1, 4, -0.2, BarKind::ToPar, colors::kGreen},     {1, 5, 0.625, BarKind::ToPar, colors::kGreen},
        {2, 0, 50, BarKind::Percentage, colors::kBlue},   {2, 1, 0.5, BarKind::ToPar, colors::kBlue},
        {2, 2, 1.5, BarKind::ToPar, colors::kBlue},       {3, 0, 1.722, BarKind::Putting, colors::kGreen},
        {3, 3, 2, BarKind::Putting, colors::kBlue},       {4, 0, 3, BarKind::Scoring, colors::kBlue},
        {4, 2, 5.5, BarKind::Scoring, colors::kBlue},     {5, 0, 0.571, BarKind::Ratio, colors::kBlue},
        {5, 2, 37.5, BarKind::Percentage, colors::kBlue}, {5, 4, 1.722, BarKind::ToPar, colors::kGreen},
    };
    for (const auto& expected : rows) {
        const DetailRow& row = views[expected.view][expected.row];
        SCOPED_TRACE(row.caption);
        EXPECT_DOUBLE_EQ(row.value, expected.value);
        EXPECT_EQ(row.bar, expected.bar);
        EXPECT_EQ(row.colour, expected.colour);
    }
    // Scoring bars carry the par they are measured against, as the average alone does not tell it.
    EXPECT_EQ(views[4][0].par, 3);
    EXPECT_EQ(views[4][1].par, 4);
    EXPECT_EQ(views[4][2].par, 5);
}

TEST(DetailStatistics, KindsFollowWhatIsShown) {
    const DetailStatistics s = detail_statistics(tally_round(sample_round().record, sample_round().pars));
    using Kind = DetailValue::Kind;
    // The kind decides how a value prints: text comes out as it is, a number gets blanks around
    // it. The pointers refer to s, which lives until the test ends.
    const std::pair<const DetailValue*, Kind> kinds[] = {
        {&s.fairway_ratio, Kind::Text},         {&s.par4_fairway_ratio, Kind::Number},
        {&s.to_par_hit_fairways, Kind::Number}, {&s.gir_percent, Kind::Text},
        {&s.par3_gir_percent, Kind::Text},      {&s.to_par_missed_greens, Kind::Number},
        {&s.up_and_down_percent, Kind::Text},   {&s.sand_save_percent, Kind::Text},
        {&s.sand_to_par, Kind::Number},         {&s.sand_putting, Kind::Number},
        {&s.putting_average, Kind::Text},       {&s.par4_putting, Kind::Text},
        {&s.par5_scoring, Kind::Text},
    };
    for (const auto& [value, kind] : kinds) {
        EXPECT_EQ(value->kind, kind) << value->printed();
    }
    // The ratio 8 / 14 = 0.57142 and the percentage 10 / 18 = 55.555 are both cut to five
    // characters, the point included.
    EXPECT_EQ(s.fairway_ratio.text, "0.571");
    EXPECT_EQ(s.gir_percent.text, "55.55");
}

struct EdgeCase {
    const char* name;
    TestRound round;
    std::size_t view;
    std::size_t row;
    std::string caption;
    double value;
};

TEST(DetailViews, EdgeCases) {
    // A front nine of Pine Hills Red: pars 4 5 3 4 4 3 4 5 4.
    const TestRound front_nine = round_of(1, {{4, 1, 0, 2, 4},
                                              {5, 0, 0, 2, 6},
                                              {3, 0, 0, 2, 3},
                                              {4, 1, 0, 2, 4},
                                              {4, 0, 0, 2, 5},
                                              {3, 0, 0, 2, 4},
                                              {4, 1, 0, 1, 3},
                                              {5, 1, 0, 2, 5},
                                              {4, 0, 0, 2, 4}});
    // Every par-3 hole is a missed fairway: holes 3 (par) and 6 (bogey) go into the missing average.
    // Missed: 2 (+1), 3 (0), 5 (+1), 6 (+1), 9 (0) = 3 / 5.
    const TestRound greens = round_of(10, {{4, 1, 0, 2, 4},    // strokes - putts = par - 2: a green
                                           {4, 1, 0, 1, 5},    // missed green, one putt: up and down
                                           {4, 0, 0, 0, 4},    // chip-in after a missed green
                                           {4, 1, 0, 2, 3},    // on in one, two putts: sooner than regulation
                                           {4, 0, 0, 3, 6},    // missed green, three putts
                                           {5, 1, 0, 2, 5},    // par 5 in regulation
                                           {5, 0, 0, 1, 5},    // par 5, up and down
                                           {4, 0, 0, 2, 4},    // green
                                           {4, 1, 0, 2, 5}});  // missed green, two putts
    // The first hole is a par 6 with sand, played in par without a fairway. It is left out of the
    // sand count (1 of 1), joins the par 3 group and misses its green there, though 6 - 2 = 4
    // strokes would be regulation for a par 6.
    const TestRound par_six_sand = round_of(1, {{6, 0, 1, 2, 6},
                                                {4, 1, 1, 2, 4},
                                                {4, 1, 0, 2, 4},
                                                {4, 1, 0, 2, 4},
                                                {4, 1, 0, 2, 4},
                                                {4, 1, 0, 2, 4},
                                                {4, 1, 0, 2, 4},
                                                {4, 1, 0, 2, 4},
                                                {4, 1, 0, 2, 4}});
    // Nine greens and nine fairways without a par 3 or a sand hole, so the groups for missed
    // greens, missed fairways and par 3 holes are all empty.
    const TestRound all_greens = round_of(10, {{4, 1, 0, 2, 4},
                                               {4, 1, 0, 2, 4},
                                               {4, 1, 0, 2, 4},
                                               {5, 1, 0, 2, 5},
                                               {5, 1, 0, 2, 5},
                                               {4, 1, 0, 2, 4},
                                               {4, 1, 0, 2, 4},
                                               {4, 1, 0, 2, 4},
                                               {4, 1, 0, 2, 4}});

    // Up and down asks for a missed green and at most one putt, not for par: in greens the
    // one-putt bogey on hole 11, the chip-in on 12 and the one-putt par on 16 make 3 of 5. An
    // average over no holes prints nothing behind its plus sign, while a real average of zero
    // prints +0; both give the bar value 0.
    const EdgeCase cases[] = {
        {"par 3 never a fairway hole", front_nine, 0, 0, "All Fairways %:  57.1  4 of 7 ", 0.571},
        {"par 3 always a missed fairway", front_nine, 0, 4, "Average to Par Missing Fairways: +0.6", 0.6},
        {"hit fairways under par", front_nine, 0, 3, "Average to Par Hitting Fairways: -0.25", -0.25},
        {"front nine counts nine holes", front_nine, 1, 0, "Overall GIR %: 66.66  6 of 9 ", 66.66},
        {"front nine par 3 greens", front_nine, 1, 1, "Par 3 GIR %: 50  1 of 2 ", 50},
        {"front nine putting", front_nine, 3, 0, "Overall Putting Avg: 1.888", 1.888},
        {"par 5 fairway ratio", front_nine, 0, 2, "Par 5 Fairway %: 50 1 of 2 ", 0.5},
        {"par 4 fairway ratio", front_nine, 0, 1, "Par 4 Fairway %: 60 3 of 5 ", 0.6},
        {"par 4 fairway ratio cut to four", greens, 0, 1, "Par 4 Fairway %: 57.1 4 of 7 ", 0.571},
        {"greens with less or equal", greens, 1, 0, "Overall GIR %: 44.44  4 of 9 ", 44.44},
        {"up and down after a chip-in", greens, 5, 2, "Up & Down %: 60 3 of 5 ", 60},
        {"greens hit to par", greens, 1, 4, "Average to Par Hitting Greens: -0.25", -0.25},
        {"greens missed to par", greens, 1, 5, "Average to Par Missing Greens: +0.8", 0.8},
        {"a nine without par 3 greens", greens, 1, 1, "Par 3 GIR %: 0  0 of 0 ", 0},
        {"a nine without par 3 putting", greens, 3, 1, "Par 3 Putting: ", 0},
        {"a nine without par 3 scoring", greens, 4, 0, "Par 3 Scoring Avg: ", 0},
        {"par 6 sand is no sand hole", par_six_sand, 2, 0, "Sand Save %: 100 1 of 1 ", 100},
        {"par 6 counts with the par 3 holes", par_six_sand, 1, 1, "Par 3 GIR %: 0  0 of 1 ", 0},
        {"par 6 is missed fairway", par_six_sand, 0, 4, "Average to Par Missing Fairways: +0", 0},
        {"no sand holes: save line", front_nine, 2, 0, "Sand Save %:  0  0 of 0 ", 0},
        {"no sand holes: scoring line", front_nine, 2, 1, "Sand Scoring Avg from par: ", 0},
        {"no sand holes: putting line", front_nine, 2, 2, "Sand Putting Avg: ", 0},
        {"no missed greens", all_greens, 5, 2, "Up & Down %:  0  0 of 0 ", 0},
        {"no missed greens: empty average", all_greens, 1, 5, "Average to Par Missing Greens: +", 0},
        {"all greens print 100", all_greens, 1, 0, "Overall GIR %: 100  9 of 9 ", 100},
        {"all fairways print 100", all_greens, 0, 0, "All Fairways %:  100  9 of 9 ", 1},
        {"par 4 fairways of 100", all_greens, 0, 1, "Par 4 Fairway %: 100 7 of 7 ", 1},
        {"no missed fairways: empty average", all_greens, 0, 4, "Average to Par Missing Fairways: +", 0},
        {"no par 5 fairway", par_six_sand, 0, 2, "Par 5 Fairway %: 0 0 of 0 ", 0},
    };
    for (const auto& c : cases) {
        const auto views = views_of(c.round);
        const DetailRow& row = views[c.view][c.row];
        // The name goes into the failure message, since a caption alone does not tell which round
        // it came from.
        EXPECT_EQ(row.caption, c.caption) << c.name;
        EXPECT_DOUBLE_EQ(row.value, c.value) << c.name;
    }
}

TEST(DetailViews, NineWithoutParThreeDrawsTheScoringBarThreeUnder) {
    const TestRound nine = round_of(10, {{4, 1, 0, 2, 4},
                                         {4, 1, 0, 2, 4},
                                         {4, 1, 0, 2, 4},
                                         {5, 1, 0, 2, 5},
                                         {5, 1, 0, 2, 5},
                                         {4, 1, 0, 2, 4},
                                         {4, 1, 0, 2, 4},
                                         {4, 1, 0, 2, 4},
                                         {4, 1, 0, 2, 4}});
    const auto views = views_of(nine);
    // Without a par 3 hole the row is still there, with value 0 and par 3. The scoring rule gives
    // green below par - 0.5, and 0 is under 2.5.
    const DetailRow& par3 = views[4][0];
    EXPECT_EQ(par3.value, 0);
    EXPECT_EQ(par3.par, 3);
    EXPECT_EQ(par3.colour, colors::kGreen);  // an empty average reads as far under par
}

TEST(DetailTallies, CountOnlyTheHolesPlayed) {
    // A back nine: hole 1 holds no strokes. Holes 1 to 9 of a stray record must not count.
    TestRound back = round_of(10, {{4, 1, 1, 2, 4},
                                   {3, 0, 0, 2, 3},
                                   {5, 1, 0, 3, 6},
                                   {4, 0, 1, 1, 4},
                                   {4, 1, 0, 2, 5},
                                   {3, 0, 0, 1, 2},
                                   {4, 0, 0, 2, 4},
                                   {5, 1, 0, 2, 5},
                                   {4, 1, 0, 2, 4}});
    // If the stray hole counted, its nine putts would raise out_putts from 0 to 9, and its fairway
    // would make par4_fairways 4, since hole 2 has par 4 here.
    back.record.holes[1] = {1, 1, "9", "9"};  // hole 2 holds data though hole 1 is empty
    const DetailTallies t = tally_round(back.record, back.pars);
    EXPECT_EQ(t.holes, 9);
    EXPECT_EQ(t.out_putts, 0);
    EXPECT_EQ(t.in_putts, 17);
    EXPECT_EQ(t.par4_holes, 5);
    EXPECT_EQ(t.par5_holes, 2);
    EXPECT_EQ(t.par3_holes(), 2);
    EXPECT_EQ(t.par4_fairways, 3);
    EXPECT_EQ(t.par5_fairways, 2);
    EXPECT_EQ(t.sand_holes, 2);
    // Both sand holes, 10 and 13, were played in 4 on a par 4, so both are saves and add 0 to par.
    EXPECT_EQ(t.sand_saves, 2);
    EXPECT_EQ(t.sand_to_par, 0);
    EXPECT_EQ(t.sand_putts, 3);
    EXPECT_EQ(t.par3_strokes, 5);
    EXPECT_EQ(t.par3_putts, 3);
    EXPECT_EQ(t.par3_gir, 2);
}

// The function pointer takes one double so that all rules fit one table. scoring_colour needs a
// par as well and comes in through the two wrappers below.
struct ColourCase {
    const char* rule;
    Rgb (*colour)(double);
    double v;
    Rgb expected;
};

Rgb scoring3(double v) {
    return scoring_colour(v, 3);
}
Rgb scoring5(double v) {
    return scoring_colour(v, 5);
}

TEST(DetailColours, EachRuleAtItsEdges) {
    // Values next to a limit show which side owns it. A ratio of 0.33 is still red and 0.66 still
    // blue, but 1.5 to par is already red. Sand scoring is blue at 0, while to_par_colour is green
    // from 0.99 down. Scoring is measured from par: for a par 3, 2.5 to 3.5 is blue, less is green
    // and more is red.
    const ColourCase cases[] = {
        {"C1", ratio_colour, 0.33, colors::kRed},      {"C1", ratio_colour, 0.331, colors::kBlue},
        {"C1", ratio_colour, 0.66, colors::kBlue},     {"C1", ratio_colour, 0.661, colors::kGreen},
        {"C2", percentage_colour, 25, colors::kRed},   {"C2", percentage_colour, 25.01, colors::kBlue},
        {"C2", percentage_colour, 50, colors::kBlue},  {"C2", percentage_colour, 50.01, colors::kGreen},
        {"C3", to_par_colour, 1.5, colors::kRed},      {"C3", to_par_colour, 1.49, colors::kBlue},
        {"C3", to_par_colour, 1, colors::kBlue},       {"C3", to_par_colour, 0.99, colors::kGreen},
        {"C3", to_par_colour, -2, colors::kGreen},     {"C4", sand_scoring_colour, 1.5, colors::kRed},
        {"C4", sand_scoring_colour, 0, colors::kBlue}, {"C4", sand_scoring_colour, -0.5, colors::kGreen},
        {"C5", sand_putting_colour, 2, colors::kRed},  {"C5", sand_putting_colour, 1.99, colors::kBlue},
        {"C5", sand_putting_colour, 0, colors::kBlue}, {"C6", putting_colour, 2.5, colors::kRed},
        {"C6", putting_colour, 2, colors::kBlue},      {"C6", putting_colour, 1.99, colors::kGreen},
        {"C7 p3", scoring3, 2.5, colors::kBlue},       {"C7 p3", scoring3, 2.49, colors::kGreen},
        {"C7 p3", scoring3, 3.5, colors::kBlue},       {"C7 p3", scoring3, 3.51, colors::kRed},
        {"C7 p5", scoring5, 5.5, colors::kBlue},       {"C7 p5", scoring5, 4.4, colors::kGreen},
        {"C7 p5", scoring5, 5.6, colors::kRed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.colour(c.v), c.expected) << c.rule << " at " << c.v;
    }
}

TEST(DetailValue, PrintsTextUnchangedAndNumbersBetweenBlanks) {
    EXPECT_EQ(DetailValue::of_text("1.722").printed(), "1.722");
    // A number keeps a place for its sign in front, blank when it is not negative, and has no zero
    // before the point and one blank behind. So -0.25 starts with the minus where 0.5 starts with
    // a blank.
    EXPECT_EQ(DetailValue::of_number(0.5).printed(), " .5 ");
    EXPECT_EQ(DetailValue::of_number(-0.25).printed(), "-.25 ");
    EXPECT_EQ(DetailValue::of_number(0).printed(), " 0 ");
    EXPECT_EQ(DetailValue::empty_number().printed(), "");
    // An empty number still reads as 0, which is the bar value expected above for averages over no
    // holes.
    EXPECT_EQ(DetailValue::empty_number().value(), 0);
    EXPECT_EQ(DetailValue::of_text("").value(), 0);
    EXPECT_EQ(DetailValue::of_text("57.1").value(), 57.1);
}

}  // namespace
}  // namespace hw
