// The Seasons and Courses table as shown, said and exported, and the line of strokes per 18 by
// season, on the history of seasons_fixture.hpp (recording canvas: text 12 pixels high, 7 wide per
// character).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "insights/seasons_drawing.hpp"
#include "insights/seasons_table.hpp"
#include "seasons_fixture.hpp"
#include "ui/recording_canvas.hpp"

namespace hw {
namespace {

// Gives each test the fixture history worked out twice, once grouped by season and once by course,
// from files written to a temporary directory. GoogleTest builds a new object for each test, so a
// test may copy and alter the figures without touching the next one.
class SeasonsDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_seasons_fixture(data);
        // The year is passed in, so two-digit dates such as 26 resolve the same whenever the tests
        // run. The files have to be written before this, as both calls read them.
        seasons = *seasons_and_courses(data.dir(), "Pat Doe", GroupBy::Season, test::kSeasonsYear).figures;
        courses = *seasons_and_courses(data.dir(), "Pat Doe", GroupBy::Course, test::kSeasonsYear).figures;
    }

    test::TempDataDir data;
    SeasonsAndCourses seasons;
    SeasonsAndCourses courses;
};

// Finds a row by its caption, so the cases below do not depend on the order of the rows. A caption
// that is not there is recorded as a failure, and the result is then rows.size(), one past the
// last row.
std::size_t row_of(const SeasonsTable& table, std::string_view caption) {
    const auto found = std::find_if(table.rows.begin(), table.rows.end(),
                                    [&](const SeasonsTableRow& row) { return row.caption == caption; });
    EXPECT_NE(found, table.rows.end()) << caption;
    return static_cast<std::size_t>(found - table.rows.begin());
}

// Pins the table on figures that can be checked by hand from the fixture, then the spoken form of
// its cells, and last what changes when the groups are courses.
TEST_F(SeasonsDrawingTest, TheTableHasARowPerFigureAndAColumnPerGroup) {
    const SeasonsTable table = seasons_table(seasons);
    // June 5th has no year and 31/02/25 is no day of the calendar, so both rounds fall under
    // Undated. The dated seasons come first in order of time, and All closes the row.
    EXPECT_EQ(table.columns, (std::vector<std::string>{"1997", "2005", "2026", "Undated", "All"}));
    // A column is compared only with the dated season before it. 1997 has none before it, and
    // Undated and All have no place in time, so these three stay empty.
    EXPECT_EQ(table.marked_against, (std::vector<std::string>{"", "1997", "2005", "", ""}));
    EXPECT_EQ(table.rows.size(), kGroupFigures.size() + 1) << "the best round's date after Best 18";
    EXPECT_TRUE(table.has_marks);

    struct Case {
        std::string_view caption;
        std::size_t column;
        std::string_view text;
        Mark mark;
        std::string_view said;
    };
    // Totals are scaled to 18 holes, not averaged by round. In 2005 the front nine took 17 putts
    // and the full round 36, so 53 putts over 27 holes give 35.33. Over all rounds 434 strokes on
    // 108 holes give 72.33. Fairways in 2005 are 24 of 25, 96.0, a higher-is-better figure that
    // fell from 100. Two rounds of 73 tie for the best of 1997 and two of 72 for the best of all;
    // the date shown is that of the round first in the history.
    const Case cases[] = {
        {"Putts per 18", 1, "35.33", Mark::Better, "2005, Putts per 18: 35.33, better than 1997"},
        {"Putts per 18", 0, "35.50", Mark::None, "1997, Putts per 18: 35.50"},
        {"Strokes per 18", 2, "72.00", Mark::Same, "2026, Strokes per 18: 72.00, the same as 2005"},
        {"Fairways %", 1, "96.0", Mark::Worse, "2005, Fairways %: 96.0, worse than 1997"},
        {"To par per 18", 0, "+0.50", Mark::None, "1997, To par per 18: +0.50"},
        {"Sand save %", 0, "-", Mark::None, "1997, Sand save %: -"},
        {"9-hole rounds", 3, "1", Mark::None, "Undated, 9-hole rounds: 1"},
        {"Best 18", 4, "72", Mark::None, "All, Best 18: 72"},
        {"Best 18 date", 4, "June 5th", Mark::None, "All, Best 18 date: June 5th"},
        {"Best 18 date", 0, "5/3/97", Mark::None, "1997, Best 18 date: 5/3/97"},
        {"Strokes per 18", 4, "72.33", Mark::None, "All, Strokes per 18: 72.33"},
    };
    for (const Case& c : cases) {
        const std::size_t row = row_of(table, c.caption);
        const SeasonsTableCell& cell = table.rows[row].cells[c.column];
        EXPECT_EQ(cell.text, c.text) << c.said;
        EXPECT_EQ(cell.mark, c.mark) << c.said;
        // The spoken name puts the group first, then the figure and its value, and adds the
        // comparison only when the cell has a mark.
        EXPECT_EQ(seasons_cell_name(table, row, c.column), c.said);
    }

    // Works on a copy so that the table stays as built. An empty text is said as "no value",
    // unlike the "-" of a figure that could not be worked out, which is said as it stands.
    SeasonsTable dateless = table;
    dateless.rows[row_of(table, "Best 18 date")].cells[3].text.clear();
    EXPECT_EQ(seasons_cell_name(dateless, row_of(table, "Best 18 date"), 3),
              "Undated, Best 18 date: no value");

    const SeasonsTable by_course = seasons_table(courses);
    // Both tee sets of Oak Valley share one column, as the grouping is by course and not by tees.
    // Cedar Ridge has no column because its only round was left out.
    EXPECT_EQ(by_course.columns, (std::vector<std::string>{"Oak Valley", "Pine Hills", "All"}));
    EXPECT_FALSE(by_course.has_marks) << "courses are not marked against each other";
}

// The export is made from the finished table, so it has the same texts in the same order as the
// screen. Every field is quoted, numbers too, and every line ends in a carriage return and line
// feed, the last one included.
TEST_F(SeasonsDrawingTest, TheTableIsExportedAsShown) {
    const std::string csv = seasons_table_csv(seasons_table(courses));
    EXPECT_TRUE(
        csv.starts_with("\"Figure\",\"Oak Valley\",\"Pine Hills\",\"All\"\r\n"
                        "\"Rounds\",\"5\",\"2\",\"7\"\r\n"))
        << csv;
    // Oak Valley has 289 strokes over 72 holes, 72.25 per 18, and Pine Hills 145 over 36, 72.50.
    // All is taken from the sums, 434 over 108, and not from the mean of the two columns, which
    // would be 72.38.
    EXPECT_NE(csv.find("\r\n\"Strokes per 18\",\"72.25\",\"72.50\",\"72.33\"\r\n"), std::string::npos) << csv;
    EXPECT_TRUE(csv.ends_with("\r\n\"Best 18 date\",\"June 5th\",\"12/16/26\",\"June 5th\"\r\n")) << csv;
}

TEST_F(SeasonsDrawingTest, TheTitleSaysWhatWasLeftOut) {
    EXPECT_EQ(seasons_title(seasons),
              "Pat Doe by season, 7 rounds; 1 round left out, its tee set no longer on file");
    // Only the count of left-out rounds is changed on the copy. At zero the whole clause after the
    // semicolon goes, while the 7 rounds stay, since that number never included the one left out.
    SeasonsAndCourses whole = courses;
    whole.rounds_without_tee_set = 0;
    EXPECT_EQ(seasons_title(whole), "Pat Doe by course, 7 rounds");
}

TEST_F(SeasonsDrawingTest, TheLineJoinsTheSeasonsInTheColoursOfTheirMarks) {
    // To par per 18: 1997 +0.50, 2005 0.00, 2026 0.00: whole strokes from -1 to +2, a grid line
    // every stroke.
    const SeasonLineScale scale = season_line_scale(seasons);
    // The values reach only from 0.00 to 0.50, so the scale leaves at least one whole stroke free
    // above and below them.
    EXPECT_EQ(scale.low, -1);
    EXPECT_EQ(scale.high, 2);
    EXPECT_EQ(scale.step, 1);

    // Labels 2 characters wide ("+2", "-1"): the plot from x 20 to 440, 140 pixels a season; from y
    // 30 (under the title) to 282, 84 pixels a stroke.
    RecordingCanvas canvas;
    draw_season_line(canvas, seasons, {0, 0, 440, 300});
    // Each disc sits in the middle of its season's 140 pixels: 20 + 70 = 90, then 230 and 370. Its
    // height is counted down from +2 at y 30, so +0.50 lies at 30 + 1.5 * 84 = 156 and 0.00 at
    // 198. Blue stands for no mark, green for better and grey for the same. Undated and All get no
    // disc.
    EXPECT_EQ(canvas.calls_of("disc"), (std::vector<std::string>{
                                           "disc 90 156 3 0,0,255 0,0,255",
                                           "disc 230 198 3 0,128,0 0,128,0",
                                           "disc 370 198 3 110,110,110 110,110,110",
                                       }));
    EXPECT_EQ(canvas.calls_of("line").size(), 4u + 2u) << "four grid lines and two joins";
    const auto texts = canvas.calls_of("text");
    // Labels end at x 17, three pixels short of the plot, and are centred on their grid lines.
    // "-1" is 14 pixels wide and starts at 3, and its line at y 282 less half the text height
    // gives 276.
    for (const char* label : {"text 3 276 0,0,0 [-1]", "text 10 192 0,0,0 [0]", "text 3 24 0,0,0 [+2]"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    }
    EXPECT_EQ(canvas.description().spoken_lines(), (std::vector<std::string>{
                                                       "To par per 18 by season",
                                                       "1997: +0.50 to par per 18",
                                                       "2005: 0.00 to par per 18, better than 1997",
                                                       "2026: 0.00 to par per 18, the same as 2005",
                                                   }));
}

// Two seasons of one round each: 2001 80 strokes on a par 70, 2002 82 from longer tees, par 74.
SeasonsAndCourses season_from_longer_tees() {
    // Filled in by hand instead of read from files, so that par and strokes can be set apart from
    // each other. There is no All group here, and the line must be drawn without one.
    SeasonsAndCourses two;
    two.player = "Pat Doe";
    for (const auto& [year, par, strokes] : {std::tuple{2001, 70.0, 80.0}, std::tuple{2002, 74.0, 82.0}}) {
        // The reference is good only until the next emplace_back, which may move the groups, so
        // each season is filled completely before the following one is added.
        RoundGroup& season = two.groups.emplace_back();
        season.name = std::to_string(year);
        season.season = year;
        season.rounds = 1;
        season.rounds_18 = 1;
        season.tally.holes = 18;
        season.tally.par = par;
        season.tally.strokes = strokes;
        season.tally.putts = 36;
    }
    return two;
}

TEST(SeasonsDrawing, ASeasonFromLongerTeesIsDrawnByItsScoreAgainstPar) {
    // Two strokes more, but two under the 10 over par of the season before: better, and lower.
    RecordingCanvas canvas;
    draw_season_line(canvas, season_from_longer_tees(), {0, 0, 440, 300});
    const auto discs = canvas.calls_of("disc");
    ASSERT_EQ(discs.size(), 2u);
    // Only the two colours at the end of the call are compared, which leaves the position to the
    // check below.
    EXPECT_TRUE(discs[1].ends_with(" 0,128,0 0,128,0")) << discs[1] << ": green, better";
    // A recorded call is its kind followed by numbers, separated by spaces, so the third word of a
    // disc is its y.
    const auto y_of = [](const std::string& disc) {
        std::istringstream words(disc);
        std::string kind;
        double x = 0;
        double y = 0;
        words >> kind >> x >> y;
        return y;
    };
    // The y of the canvas grows downwards, so the greater y is the lower point: +8.00 must lie
    // under +10.00.
    EXPECT_GT(y_of(discs[1]), y_of(discs[0])) << "fewer strokes over par lie lower";
    EXPECT_EQ(canvas.description().spoken_lines().back(), "2002: +8.00 to par per 18, better than 2001");
}

TEST_F(SeasonsDrawingTest, ByCourseEachCourseIsABarOfItsScoreAgainstPar) {
    // Oak Valley 0.00 and Pine Hills +0.50 to par per 18, All left out: a scale from 0 to +1, the
    // plot from x 20 to 440 (210 pixels a course) and from y 30 to 270 (240 pixels a stroke).
    RecordingCanvas canvas;
    draw_course_bars(canvas, courses, {0, 0, 440, 300});
    // A bar takes 126 of its course's 210 pixels, centred, so 125 and 335 are the middles. Pine
    // Hills rises from the zero line at 270 by 0.5 * 240 = 120 pixels to 150. At exactly par the
    // height would be nothing, so a mark three pixels thick keeps the course visible.
    EXPECT_EQ(canvas.calls_of("rect"), (std::vector<std::string>{
                                           "rect 62 268.5 188 271.5 0,0,255 filled",
                                           "rect 272 270 398 150 0,0,255 filled",
                                       }))
        << "Oak Valley at par a mark across the zero line, Pine Hills a bar half a stroke high";
    const auto texts = canvas.calls_of("text");
    // Names and values are centred on their bars: "Pine Hills" is 70 pixels wide, so it starts at
    // 335 - 35 = 300, and "+0.50" is 35 wide and starts at 317.5. The value stands just above the
    // top of its bar, the name three pixels below the plot.
    for (const char* text : {"text 0 0 0,0,0 [To par per 18 by course]", "text 90 273 0,0,0 [Oak Valley]",
                             "text 300 273 0,0,0 [Pine Hills]", "text 317.5 136.8 0,0,0 [+0.50]"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_EQ(canvas.description().spoken_lines(), (std::vector<std::string>{
                                                       "To par per 18 by course",
                                                       "Oak Valley: 0.00 to par per 18, 5 rounds",
                                                       "Pine Hills: +0.50 to par per 18, 2 rounds",
                                                   }));

    // Many courses with long names: every bar fits across, each name cut short to the room it has,
    // and said whole.
    SeasonsAndCourses many = courses;
    // The copies are taken from courses, which still has its groups after these are cleared.
    many.groups.clear();
    for (int course = 0; course < 30; ++course) {
        RoundGroup& group = many.groups.emplace_back(courses.groups[1]);
        group.name = "Championship Course of the Royal Links " + std::to_string(course);
    }
    // All goes back in at the end, its usual place. It gets no bar, which is why 31 groups give 30
    // rectangles below.
    many.groups.push_back(courses.groups.back());
    RecordingCanvas crowded;
    draw_course_bars(crowded, many, {0, 0, 800, 300});
    const auto bars = crowded.calls_of("rect");
    ASSERT_EQ(bars.size(), 30u);
    // A full name needs at least 280 pixels and a course has fewer than 27, so no drawn text may
    // hold the whole phrase. Of the position only the left end of each text is checked.
    for (const std::string& call : crowded.calls_of("text")) {
        std::istringstream words(call);
        std::string kind;
        double x = 0;
        words >> kind >> x;
        EXPECT_GE(x, 0) << call;
        EXPECT_LE(x, 800) << call;
        EXPECT_EQ(call.find("Championship Course of the Royal Links"), std::string::npos) << call;
    }
    const auto said = crowded.description().spoken_lines();
    // The title comes first and then one line per course, so index 30 is the course numbered 29.
    ASSERT_EQ(said.size(), 31u);
    EXPECT_EQ(said[30], "Championship Course of the Royal Links 29: +0.50 to par per 18, 2 rounds");
}

// The same picture function serves both groupings, and the first figures passed decide which chart
// stands under the table. Pointers are used so that the last check can tell by address which case
// is running; discs belong to the line alone.
TEST_F(SeasonsDrawingTest, ThePictureDrawsBarsByCourseAndTheLineBySeason) {
    for (const auto& [figures, title] :
         {std::pair{&courses, kCourseBarsTitle}, std::pair{&seasons, kSeasonLineTitle}}) {
        RecordingCanvas canvas;
        draw_seasons_picture(canvas, *figures, seasons, {1280, 1024});
        const auto said = canvas.description().spoken_lines();
        EXPECT_NE(std::find(said.begin(), said.end(), title), said.end()) << title;
        EXPECT_NE(std::find(said.begin(), said.end(), kGirRuleNote), said.end());
        EXPECT_EQ(canvas.calls_of("disc").empty(), figures == &courses);
    }
}

// The group has a round and strokes but no season, so there is nowhere along the line to put it. A
// sentence takes the place of the line, and the title is still said.
TEST(SeasonsDrawing, WithoutADatedRoundThereIsNoLine) {
    SeasonsAndCourses undated;
    RoundGroup& group = undated.groups.emplace_back();
    group.name = kUndatedGroup;
    group.rounds = 1;
    group.tally.holes = 18;
    group.tally.strokes = 80;
    RecordingCanvas canvas;
    draw_season_line(canvas, undated, {0, 0, 440, 300});
    EXPECT_TRUE(canvas.calls_of("disc").empty());
    EXPECT_EQ(canvas.description().spoken_lines(),
              (std::vector<std::string>{std::string(kSeasonLineTitle), std::string(kNoSeasonLine)}));
}

TEST_F(SeasonsDrawingTest, ThePictureContinuesTheColumnsBelowWhenTheyDoNotFit) {
    // Across 1280 pixels every column fits beside the captions; across 400 they go in blocks, each
    // under the captions again.
    for (const auto& [width, blocks] : {std::pair{1280, 1u}, std::pair{400, 3u}}) {
        RecordingCanvas canvas;
        draw_seasons_picture(canvas, seasons, seasons, {width, 1024});
        const auto texts = canvas.calls_of("text");
        // Counts the texts that are exactly the given words. The space and bracket in front keep a
        // longer text that merely ends the same way from being counted.
        const auto drawn = [&](std::string_view what) {
            return std::count_if(texts.begin(), texts.end(), [&](const std::string& call) {
                return call.ends_with(" [" + std::string(what) + "]");
            });
        };
        // This caption is written once in each block, so its count is the number of blocks.
        EXPECT_EQ(drawn("Doubles or worse per 18"), blocks) << width;
        for (const char* column : {"1997", "2005", "2026", "Undated", "All"}) {
            EXPECT_GE(drawn(column), 1) << column << " at " << width;
        }
        // The legend is not repeated with the blocks: it explains the whole table once.
        EXPECT_EQ(drawn(mark_legend()), 1);
        const auto said = canvas.description().spoken_lines();
        EXPECT_EQ(said.front(), "Seasons and Courses: " + seasons_title(seasons));
        // Within the picture a cell is said with its figure first and its season second, the
        // reverse of seasons_cell_name.
        EXPECT_NE(std::find(said.begin(), said.end(), "Putts per 18, 2005: 35.33, better than 1997"),
                  said.end());
        EXPECT_EQ(said.back(), "2026: 0.00 to par per 18, the same as 2005");
    }
}

// A golfer of forty seasons: the table goes in four blocks across 1280 pixels, taller than a page of
// 1024 with the line below it. The picture is made taller, and the line begins below the table's
// last text; a page with room to spare keeps its height.
TEST_F(SeasonsDrawingTest, APictureOfManySeasonsIsMadeTallEnoughForTheLineBelowTheTable) {
    // Every season has a single round with strokes from 80 to 86, enough to make forty columns and
    // forty points on the line. 1980 leaves 6 when divided by 7 and so gets 86.
    SeasonsAndCourses many;
    many.player = "Pat Doe";
    for (int year = 1980; year < 2020; ++year) {
        RoundGroup& season = many.groups.emplace_back();
        season.name = std::to_string(year);
        season.season = year;
        season.rounds = 1;
        season.rounds_18 = 1;
        season.tally.holes = 18;
        season.tally.par = 72;
        season.tally.strokes = 80 + year % 7;
        season.tally.putts = 32;
    }
    const ScreenSize page{1280, 1024};
    RecordingCanvas canvas;
    // The height depends on how the columns break into blocks, so it is worked out with the canvas
    // that will measure the text. These two calls must leave no discs behind, or the count at the
    // end would exceed forty.
    const int height = seasons_picture_height(canvas, many, page);
    EXPECT_GT(height, page.height);
    EXPECT_EQ(seasons_picture_height(canvas, seasons, page), page.height);

    // The page is passed as it was, not with the new height: drawing has to arrive at the taller
    // picture by itself, and the checks below hold it to the height returned above.
    draw_seasons_picture(canvas, many, many, page);
    const auto y_of = [](const std::string& call) {
        std::istringstream words(call);
        std::string kind;
        double x = 0;
        double y = 0;
        words >> kind >> x >> y;
        return y;
    };
    double table_bottom = 0;
    // Minus one means that the title of the line has not been met yet. Texts before it belong to
    // the table and its surroundings, and those after it are passed over. Should the title never
    // be drawn, the value stays negative and the comparison after the loop fails.
    double line_top = -1;
    for (const std::string& call : canvas.calls_of("text")) {
        if (call.ends_with(" [" + std::string(kSeasonLineTitle) + "]")) {
            line_top = y_of(call);
        } else if (line_top < 0) {
            // The recorded y is the top of a text, so its height is added to get the lower edge.
            table_bottom = std::max(table_bottom, y_of(call) + canvas.text_height());
        }
    }
    EXPECT_GT(line_top, table_bottom);
    for (const std::string& disc : canvas.calls_of("disc")) {
        EXPECT_LT(y_of(disc), 0.97 * height) << disc;
    }
    EXPECT_EQ(canvas.calls_of("disc").size(), 40u);
}

}  // namespace
}  // namespace hw
