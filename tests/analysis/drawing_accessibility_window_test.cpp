// What the drawn windows show, read back the way a screen reader reads it: through Qt's
// accessibility interfaces, walking the window's tree without knowing the drawing's classes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include "analysis/line_graph_window.hpp"
#include "analysis/pie_window.hpp"
#include "analysis/report_drawing.hpp"
#include "analysis/report_window.hpp"
#include "analysis/round_statistics_fixture.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/value_text.hpp"
#include "support/accessible_tree.hpp"
#include "support/screen_reader.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::described_lines;
using test::described_nodes;
using test::TempDataDir;

using Lines = std::vector<std::string>;

// Fills a data folder from the CLI fixture before each test. The prompter and the clock are
// members because the windows get their addresses: a window local to a test body is gone before
// the fixture is.
class DrawingAccessibilityTest : public ::testing::Test {
  protected:
    void SetUp() override { data.copy_from(test::kCliFixture); }

    // The folder is a parameter so that a test can show other data than the fixture's while
    // keeping the same prompter, clock and screen size.
    WindowContext context(const TempDataDir& dir) { return {dir.dir(), &prompter, &clock, {1024, 768}}; }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
};

// Finds the table by its role alone. The result is null when there is none, so callers check it; a
// second table fails the test without stopping it, and the last one found is returned.
QAccessibleInterface* only_table(QWidget& window) {
    QAccessibleInterface* table = nullptr;
    for (QAccessibleInterface* node : described_nodes(window)) {
        if (node->role() == QAccessible::Table) {
            EXPECT_EQ(table, nullptr) << "one table only";
            table = node;
        }
    }
    return table;
}

// 25 rounds that get better by a stroke a round, from 100 down to 76: the recent columns are
// filled and coloured.
void write_improving_rounds(const TempDataDir& dir) {
    test::write_players(dir, {{"1", "Pat Doe"}});
    test::write_tee_sets(dir, {test::make_tee_set("Oak Valley", "White", test::kOakValleyPars)});
    // The "1" is the one in Pat Doe's player entry above and ties these rounds to that player.
    test::write_rounds(dir, "1", test::improving_rounds());
    // A failed assertion returns from this helper only: the test is marked as failed, but its body
    // goes on.
    ASSERT_TRUE(write_current_player(dir.dir(), "Pat Doe"));
}

TEST_F(DrawingAccessibilityTest, TheReportTableIsReadCellByCellWithRowColumnAndColourMeaning) {
    // A folder of its own, so the exact figures below depend on the 25 generated rounds and not on
    // the fixture's.
    TempDataDir improving;
    write_improving_rounds(improving);
    ReportWindow window(context(improving));
    window.show();
    // The report need not be there as soon as the window is shown, so events are processed until
    // it is. The cell texts below are compared with it.
    QTRY_VERIFY(window.report().has_value());

    QAccessibleInterface* table = only_table(window);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Performance report table");
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 6);
    ASSERT_EQ(grid->columnCount(), 8);
    // Header cells are not among the children: 6 rows of 8 columns give 48.
    ASSERT_EQ(table->childCount(), 48);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            // Children lie row by row: row 2, column 3 is child 2 * 8 + 3 = 19. Both ways must
            // lead to the same interface, not to two that merely read alike.
            EXPECT_EQ(table->child(row * 8 + column), cell);
            const QString row_name = qt_text(kReportRows[static_cast<std::size_t>(row)]);
            const QString column_name = qt_text(kReportColumns[static_cast<std::size_t>(column)]);
            EXPECT_EQ(grid->rowDescription(row), row_name);
            EXPECT_EQ(grid->columnDescription(column), column_name);
            QAccessibleTableCellInterface* position = cell->tableCellInterface();
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->rowIndex(), row);
            EXPECT_EQ(position->columnIndex(), column);
            // Asserted, because front() needs a list that is not empty.
            ASSERT_EQ(position->rowHeaderCells().size(), 1);
            EXPECT_EQ(position->rowHeaderCells().front()->text(QAccessible::Name), row_name);
            EXPECT_EQ(position->columnHeaderCells().front()->text(QAccessible::Name), column_name);
            // Only the start is compared here, since the value and the colour meaning differ from
            // cell to cell; whole sentences are pinned further down.
            EXPECT_TRUE(cell->text(QAccessible::Name).startsWith(row_name + ", " + column_name + ": "))
                << cell->text(QAccessible::Name).toStdString();
            // What the cell shows is its text as well, as the window draws it.
            const ReportCell& shown =
                window.report()->cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            ASSERT_NE(cell->textInterface(), nullptr);
            // The report's text may carry padding that the accessible text leaves out, hence the
            // trimming.
            EXPECT_EQ(cell->textInterface()->text(0, cell->textInterface()->characterCount()),
                      qt_text(shown.text).trimmed());
        }
    }

    struct Expected {
        int row;
        int column;
        const char* sentence;
    };
    // The scores fall evenly from 100 to 76, so their average is (100 + 76) / 2 = 88, and the last
    // five, 80 to 76, average 78; the lower score is the better one. Cells reading n/a end without
    // a colour meaning, and equal values are still put into words.
    const Expected expected[] = {
        {kScoreRow, kFirst, "Score, FIRST: 100"},
        {kDateRow, kLast, "Date, LAST: day 25"},
        {kDateRow, kAverage, "Date, AVERAGE: n/a"},
        {kScoreRow, kAverage, "Score, AVERAGE: 88"},
        {kScoreRow, kLast5, "Score, LAST 5: 78, better than the average"},
        {kDateRow, kLast5, "Date, LAST 5: n/a"},
        {kSandRow, kLast10, "Sand %, LAST 10: 0, the same as the average"},
    };
    for (const auto& [row, column, sentence] : expected) {
        EXPECT_EQ(grid->cellAt(row, column)->text(QAccessible::Name), sentence);
    }
    // The colour meaning stands in the description by itself, besides closing the cell's name.
    EXPECT_EQ(grid->cellAt(kScoreRow, kLast5)->text(QAccessible::Description), "better than the average");

    // After the table, the key to its colours and the score graph in words.
    std::string in_order = "Scores in round order:";
    // Counts down because the oldest round is the worst: the list starts with the 100 that the
    // FIRST column shows.
    for (int score = 100; score >= 76; --score) {
        in_order += " " + std::to_string(score);
    }
    EXPECT_EQ(described_lines(window), (Lines{std::string(kReportColourKey), "PLAYER SCORING PROGRESSION",
                                              "Score scale from 76.00 to 100.00", in_order}));
}

TEST_F(DrawingAccessibilityTest, APieIsReadAsItsTitleColourKeyAndLegends) {
    PieWindow window(context(data));
    window.show();
    // Without a position the click would go to the middle of the widget; (5, 5) is near its top
    // left corner.
    QTest::mouseClick(window.graph_option(0), Qt::LeftButton, {}, QPoint(5, 5));
    Lines lines = described_lines(window);
    // One title, one colour key and six legends; asserted because the lines are indexed up to 7
    // below.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Overall Scoring Graph for Pat Doe");
    EXPECT_EQ(lines[1],
              "Colours: Eagles cyan, Birdies green, Pars blue, Bogies magenta, Doubles yellow, Others red");
    const char* labels[] = {"EAGLES ", "BIRDIES ", "PARS ", "BOGIES ", "DOUBLES ", "OTHERS "};
    for (std::size_t i = 0; i < 6; ++i) {
        // The percentage itself is left open, and i + 2 skips the title and the colour key.
        EXPECT_TRUE(lines[i + 2].starts_with(labels[i]) && lines[i + 2].ends_with(" %")) << lines[i + 2];
    }

    // A hit-or-miss graph: the success legend stands above the miss legend and is read first.
    QTest::mouseClick(window.graph_option(2), Qt::LeftButton, {}, QPoint(5, 5));
    // Read again, because the earlier list is a copy that does not follow the redraw. This graph
    // has no line for a colour key, so the legends come straight after the title.
    lines = described_lines(window);
    ASSERT_EQ(lines.size(), 3u) << "the overall graph's words are gone";
    EXPECT_EQ(lines[0], "Fairways Graph for Pat Doe");
    EXPECT_TRUE(lines[1].starts_with("HIT ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("Missed ")) << lines[2];
}

TEST_F(DrawingAccessibilityTest, TheLineGraphsAreReadAsTitleAndOneSummaryPerCurveShown) {
    LineGraphWindow window(context(data));
    window.show();
    EXPECT_TRUE(described_lines(window).empty()) << "nothing drawn yet";

    // One curve gives three lines: the title, the curve's summary and the range of dates.
    window.curve_box(4)->click();
    EXPECT_EQ(described_lines(window),
              (Lines{"Scoring details for Pat Doe,  4 rounds found",
                     "Scoring: first 76, last 86, lowest 74, highest 86", "Rounds from 5/3/97 to 6/8/97"}));

    // One click on this box brings all five curves: title, five summaries and dates make 1 + 5 + 1
    // = 7 lines.
    window.curve_box(5)->click();
    const Lines lines = described_lines(window);
    ASSERT_EQ(lines.size(), 7u);
    const char* captions[] = {"Fairways %: first ", "Greens %: first ", "Sand %: first ", "Putting: first ",
                              "Scoring: first "};
    // The summaries keep a fixed order: Scoring comes last although its curve was shown first.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(lines[i + 1].starts_with(captions[i])) << lines[i + 1];
    }
}

// Screen readers keep their own copy of the tree; a redraw must tell them what went and came.
std::vector<std::pair<QAccessible::Event, std::string>> announced;

// Notes creations and removals in the order they are heard. The list is outside the function
// because a plain function cannot keep it for the test.
void hear(QAccessibleEvent* event) {
    const auto kind = event->type();
    QAccessibleInterface* node = event->accessibleInterface();
    // Nodes that stand for a QObject, such as widgets, are passed over; the drawn words have none.
    // The name is copied at once, since a node being destroyed cannot be asked later.
    if ((kind == QAccessible::ObjectCreated || kind == QAccessible::ObjectDestroyed) && node != nullptr &&
        node->object() == nullptr) {
        announced.emplace_back(kind, node->text(QAccessible::Name).toStdString());
    }
}

TEST_F(DrawingAccessibilityTest, ARedrawAnnouncesTheWordsThatWentAndCame) {
    LineGraphWindow window(context(data));
    window.show();
    window.curve_box(4)->click();
    ASSERT_EQ(described_lines(window).size(), 3u);

    // The list outlives a single test, so it is emptied before listening starts.
    announced.clear();
    {
        // Lives only in this block, so that reading the tree afterwards happens without it.
        const test::ScreenReader reader(hear);
        // Three old lines go and four new ones come, which makes the 7 events waited for, for up
        // to two seconds. Any surplus heard by then fails the exact comparison at the end.
        window.curve_box(3)->click();
        // Heard once the window is done drawing, without the reader asking first.
        EXPECT_TRUE(QTest::qWaitFor([] { return announced.size() >= 7; }, 2000)) << announced.size();
    }
    const Lines lines = described_lines(window);

    // A second curve adds one summary to the three lines from before.
    ASSERT_EQ(lines.size(), 4u);
    // The order matters: all old lines are announced as gone, top to bottom, before the first new
    // one is announced, because a redraw replaces the whole set of words.
    std::vector<std::pair<QAccessible::Event, std::string>> expected;
    expected.emplace_back(QAccessible::ObjectDestroyed, "Scoring details for Pat Doe,  4 rounds found");
    expected.emplace_back(QAccessible::ObjectDestroyed, "Scoring: first 76, last 86, lowest 74, highest 86");
    expected.emplace_back(QAccessible::ObjectDestroyed, "Rounds from 5/3/97 to 6/8/97");
    for (const std::string& line : lines) {
        expected.emplace_back(QAccessible::ObjectCreated, line);
    }
    EXPECT_EQ(announced, expected);
}

}  // namespace
}  // namespace hw
