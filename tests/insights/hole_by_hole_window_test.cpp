// The Hole by Hole window driven as a golfer would, on the generated history of the golden files:
// it shows and says the figures the analysis computes, sorts, and keeps them as picture and table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QSplitter>
#include <QTableView>
#include <QTest>

#include "datafiles/clock.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/value_text.hpp"
#include "insights/hole_by_hole_window.hpp"
#include "insights/hole_chart_drawing.hpp"
#include "insights/hole_table.hpp"
#include "support/accessible_tree.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::shown_table;
using test::TempDataDir;

// Test cases work on a copy of this directory, so those that remove or write files, such as the
// current player's, leave the source as it was for the next.
const std::filesystem::path kHistoryFixture =
    std::filesystem::path(HOLTWINDER_TESTS_DIR) / "cli" / "history_fixture";
// Given to the fixed clock and to the direct analysis alike; if the two differed, a two-digit year
// could be read as one season by the window and as another by the expected figures.
constexpr int kThisYear = 2026;

// GoogleTest builds a new object for each test case, so the data copy, the recorded messages and
// the suggestions start empty of what an earlier case did. The dialog hooks are global, and are
// put back by hand.
class HoleByHoleWindowTest : public ::testing::Test {
  protected:
    // Puts canned answers in place of the file and printer dialogs, which would otherwise wait for
    // a user and block the run. The hooks capture this object and read its fields when called, so
    // a test may set `answer` at any time before it triggers the menu.
    void SetUp() override {
        data.copy_from(kHistoryFixture);
        saved = picture_dialogs();
        picture_dialogs().picture_file = [this](QWidget*, const QString&) { return answer; };
        picture_dialogs().table_file = [this](QWidget*, const QString& suggested) {
            // Kept for the table export alone; the picture hook above ignores the name it is
            // offered, so saving a picture adds nothing to this list.
            suggestions.push_back(suggested);
            return answer;
        };
        // Returning true stands for the golfer accepting the dialog. The printer is turned to a
        // PDF file first, so the print run needs no device and leaves something to check.
        picture_dialogs().choose_printer = [this](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(out.path("printed.pdf").string()));
            return true;
        };
    }
    // The hooks hold a pointer to this fixture, so they must be gone before it is destroyed; left
    // in place, a later call would reach a dead object.
    void TearDown() override { picture_dialogs() = saved; }

    // The window gets pointers to the prompter and the clock of the fixture. Held in a local of
    // the test body, it is destroyed before them. Waiting for exposure lets the platform put it on
    // the screen before a test clicks or measures.
    std::unique_ptr<HoleByHoleWindow> open(DistanceUnit distances = DistanceUnit::Yards) {
        auto window = std::make_unique<HoleByHoleWindow>(
            WindowContext{data.dir(), &prompter, &clock, {1280, 1024}, distances});
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // What the analysis gives for these choices, computed without the window.
    HoleByHole expected(const std::string& player, const std::string& course, const std::string& tees,
                        const Period& period) {
        // A failed analysis is reported with its message and replaced by empty figures, so the
        // caller goes on to a failed comparison and not to a read of an empty optional. ASSERT
        // cannot be used here, because it needs a function returning void.
        HoleByHoleResult result = hole_by_hole(data.dir(), player, course, tees, period, kThisYear);
        EXPECT_TRUE(result.figures) << result.message;
        return result.figures.value_or(HoleByHole{});
    }

    TempDataDir data;
    TempDataDir out;
    RecordingPrompter prompter;
    // The date is fixed so that the seasons offered and the reading of two-digit years do not
    // depend on the day the tests run.
    FixedClock clock{"12/16/26", kThisYear};
    PictureDialogs saved;
    QString answer;
    std::vector<QString> suggestions;
};

// Reduces the computed table to bare cell texts, the shape in which `shown_table` gives the
// widget's contents, so that the two compare with one equality. Marks such as `hardest` are
// dropped and need their own checks.
std::vector<std::vector<std::string>> texts_of(const HoleTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (const HoleTableRow& row : table.rows) {
        auto& cells = rows.emplace_back();
        for (const HoleTableCell& cell : row.cells) {
            cells.push_back(cell.text);
        }
    }
    return rows;
}

// Keeps the order of the list, so a comparison also fails when the right entries stand in the
// wrong places.
std::vector<std::string> list_texts(const QComboBox* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.push_back(std_text(list->itemText(i)));
    }
    return texts;
}

TEST_F(HoleByHoleWindowTest, OpensOnTheCurrentPlayerAtTheMostPlayedTeesOverTheWholeHistory) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "Hole by Hole");
    EXPECT_EQ(list_texts(window->player_list()), (std::vector<std::string>{"Pat Doe", "Jo Li", "Sam Ito"}));

    // Must be an ASSERT, as the history is dereferenced just below. The tee sets expected are then
    // built from the same files without the window.
    const auto history = PlayerHistory::read(data.dir(), "Pat Doe");
    ASSERT_TRUE(history);
    std::vector<std::string> tee_sets;
    for (const TeeSetChoice& choice : tee_set_choices(*history, TeeSetIndex::load(data.dir()))) {
        tee_sets.push_back(tee_set_choice_text(choice));
    }
    EXPECT_EQ(list_texts(window->tee_set_list()), tee_sets);
    EXPECT_TRUE(tee_sets.front().starts_with("Oak Valley, White tees")) << tee_sets.front();
    EXPECT_EQ(tee_sets.size(), 3u) << "Cedar Ridge's Gold tees are gone from the course files";

    const std::vector<std::string> periods = list_texts(window->period_list());
    // The slice below takes five entries and `back()` must be a season beyond them, hence at least
    // six: four fixed periods, the current season and an older one.
    ASSERT_GE(periods.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(periods.begin(), periods.begin() + 5),
              (std::vector<std::string>{"All rounds", "Last 5", "Last 10", "Last 20", "2026"}));
    EXPECT_EQ(periods.back(), "1996");

    // Player, course and tees are spelled out here and not read back from the window, so this also
    // proves which choices it opened on.
    const HoleByHole all = expected("Pat Doe", "Oak Valley", "White", Period::all());
    ASSERT_TRUE(window->figures());
    EXPECT_EQ(window->figures()->rounds, all.rounds);
    EXPECT_EQ(window->title_line()->text().toStdString(), hole_by_hole_title(all));
    EXPECT_EQ(shown_table(*window->table()), texts_of(hole_table(all)));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(HoleByHoleWindowTest, ThePeriodAndTheTeesChangeWhatIsShown) {
    auto window = open();
    // Index 2 is "Last 10", after "All rounds" and "Last 5". Qt emits the change signal inside
    // this call, so the figures can be checked on the next line without waiting.
    window->period_list()->setCurrentIndex(2);
    const HoleByHole last_ten = expected("Pat Doe", "Oak Valley", "White", Period::last(10));
    EXPECT_EQ(window->figures()->period, Period::last(10));
    EXPECT_EQ(shown_table(*window->table()), texts_of(hole_table(last_ten)));
    EXPECT_EQ(window->title_line()->text().toStdString(), hole_by_hole_title(last_ten));

    // Other tees keep the period chosen.
    window->tee_set_list()->setCurrentIndex(1);
    EXPECT_EQ(window->period_list()->currentText(), "Last 10");
    // Course and tees are taken from the window, since the test does not fix which set stands
    // second; what is checked is that the table agrees with them and with the last ten rounds.
    const HoleByHole other =
        expected("Pat Doe", window->figures()->course, window->figures()->tees, Period::last(10));
    EXPECT_EQ(shown_table(*window->table()), texts_of(hole_table(other)));

    // A season: the two-digit year of this very season reads as 2026.
    window->tee_set_list()->setCurrentIndex(0);
    // Looked up by its text, so the check does not lean on where the season stands in the list. A
    // missing entry would give -1, which clears the choice and fails the next check.
    window->period_list()->setCurrentIndex(window->period_list()->findText("2026"));
    EXPECT_EQ(window->figures()->period, Period::season(2026));
    EXPECT_EQ(shown_table(*window->table()),
              texts_of(hole_table(expected("Pat Doe", "Oak Valley", "White", Period::season(2026)))));

    // A player without a round: nothing shown, and the line says why.
    window->player_list()->setCurrentIndex(2);
    EXPECT_FALSE(window->figures());
    EXPECT_EQ(window->title_line()->text(), "No rounds for Sam Ito found");
    EXPECT_EQ(window->table()->model()->rowCount(), 0);
    EXPECT_EQ(window->tee_set_list()->count(), 0);
    EXPECT_TRUE(test::described_lines(*window).empty()) << "the chart is gone too";
}

TEST_F(HoleByHoleWindowTest, SortingByAColumnKeepsOutInAndTotalBelowTheHoles) {
    auto window = open();
    QTableView* table = window->table();
    QHeaderView* header = table->horizontalHeader();
    // Clicks as the mouse would, through the header's viewport. `sectionViewportPosition` allows
    // for scrolling, and the 4 pixels keep off the very border between two headings, where a press
    // can resize a column.
    const auto click_heading = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
    };
    const HoleByHole& figures = *window->figures();
    // Asks the model the view shows, so `row` counts rows in their sorted order and not in the
    // order of the course.
    const auto hole_in_row = [&](int row) {
        return std_text(table->model()->index(row, kHoleColumn).data().toString());
    };

    click_heading(kRankColumn);
    ASSERT_EQ(header->sortIndicatorSection(), static_cast<int>(kRankColumn));
    const Qt::SortOrder first = header->sortIndicatorOrder();
    // The first click on a column may sort either way, so a second click turns it when needed.
    // From here the order is known to be ascending.
    if (first != Qt::AscendingOrder) {
        click_heading(kRankColumn);
    }
    // `hardest` holds hole numbers by rank: entry 0 is rank 1 and must be in row 0, entry 1 in row
    // 1, and so on.
    for (std::size_t i = 0; i < figures.hardest.size(); ++i) {
        EXPECT_EQ(hole_in_row(static_cast<int>(i)), std::to_string(figures.hardest[i])) << "rank " << i + 1;
    }
    // Descending reverses the holes alone: rank 1 goes to row 17, the last of the rows 0 to 17. A
    // plain sort of all 21 rows could move the three sums in among them.
    click_heading(kRankColumn);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(hole_in_row(17), std::to_string(figures.hardest[0])) << "the hardest hole last of the holes";
    for (int row = 18; row < 21; ++row) {
        EXPECT_EQ(hole_in_row(row),
                  (std::vector<std::string>{"OUT", "IN", "TOTAL"})[static_cast<std::size_t>(row - 18)]);
    }
    click_heading(kHoleColumn);
    if (header->sortIndicatorOrder() != Qt::AscendingOrder) {
        click_heading(kHoleColumn);
    }
    // Compares all cells, not just the hole numbers, so a sort that moved some columns of a row
    // without the others would show here.
    EXPECT_EQ(shown_table(*table), texts_of(hole_table(figures))) << "back in the order of the course";
}

TEST_F(HoleByHoleWindowTest, EveryCellIsHeardWithItsHoleAndColumnAndTheChartBarByBar) {
    auto window = open();
    const HoleByHole& figures = *window->figures();
    const HoleTable table = hole_table(figures);

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->table());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Table);
    EXPECT_EQ(view->text(QAccessible::Name), qt_text(kHoleTableName));
    QAccessibleTableInterface* grid = view->tableInterface();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 21);
    ASSERT_EQ(grid->columnCount(), static_cast<int>(kHoleTableColumnCount));
    // A sample of the kinds of row: the first hole, one in the middle, the last hole, and TOTAL at
    // row 20.
    for (const int row : {0, 6, 17, 20}) {
        for (const std::size_t column : {kHoleColumn, kToParColumn, kGirColumn, kRankColumn}) {
            QAccessibleInterface* cell = grid->cellAt(row, static_cast<int>(column));
            ASSERT_NE(cell, nullptr);
            const HoleTableRow& shown = table.rows[static_cast<std::size_t>(row)];
            EXPECT_EQ(cell->text(QAccessible::Name), qt_text(hole_cell_name(shown, column)));
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), static_cast<int>(column));
            ASSERT_EQ(place->columnHeaderCells().size(), 1);
            EXPECT_EQ(place->columnHeaderCells().front()->text(QAccessible::Name),
                      qt_text(kHoleTableColumns[column]));
            // In Qt a null string equals an empty one, so the other rows pass with either; what
            // matters is that they carry no description to be read out.
            EXPECT_EQ(cell->text(QAccessible::Description),
                      shown.hardest ? QString("one of the three hardest holes") : QString());
        }
    }
    // Hole n is in row n - 1 as long as the table is in course order, which it is on opening; this
    // would not hold after a sort.
    const int hardest_row = figures.hardest.front() - 1;
    EXPECT_TRUE(grid->cellAt(hardest_row, kHoleColumn)->text(QAccessible::Name).endsWith(", hardest"));
    EXPECT_TRUE(grid->cellAt(hardest_row, kRankColumn)->text(QAccessible::Name).endsWith("1 (hardest)"));

    // The order is the order of speech: title, key to the colours, the holes from 1 to 18, then
    // the line of the hardest. The whole list is compared, so an extra or missing line fails too.
    std::vector<std::string> chart = {std::string(kHoleChartTitle), std::string(kHoleBarLegend)};
    for (const HoleFigures& hole : figures.holes) {
        chart.push_back(hole_bar_description(hole));
    }
    chart.push_back(hardest_line(figures));
    EXPECT_EQ(test::described_lines(*window), chart);
    // Title and key take places 0 and 1, so hole n is at 1 + n: hole 1 at 2, hole 7 at 8.
    EXPECT_TRUE(chart[1 + static_cast<std::size_t>(figures.hardest.front())].ends_with(", hardest"));

    // What the red rows mean is said as well as shown, beside the line that says what is shown.
    QAccessibleInterface* legend = QAccessible::queryAccessibleInterface(window->table_legend());
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->text(QAccessible::Name), "Rows on a red ground: the three hardest holes");
    EXPECT_TRUE(window->table_legend()->isVisible());
}

// How much of the table is in sight, through what a screen reader finds: the place of each cell
// on the screen against the place of the table's viewport.
struct InSight {
    // Judged on the cells of the first row; one column cut off at the edge is enough to make it
    // false.
    bool every_column = true;
    int rows = 0;  // from the top, every one whole
};
// Accessible rectangles are in screen coordinates, so the viewport is mapped to the screen before
// comparing. `contains` asks for the whole rectangle, and a cell cut in half counts as out of
// sight.
InSight cells_in_sight(QTableView* table) {
    const QRect viewport(table->viewport()->mapToGlobal(QPoint(0, 0)), table->viewport()->size());
    QAccessibleTableInterface* grid = QAccessible::queryAccessibleInterface(table)->tableInterface();
    InSight sight;
    for (int column = 0; column < grid->columnCount(); ++column) {
        sight.every_column = sight.every_column && viewport.contains(grid->cellAt(0, column)->rect());
    }
    // The count is tested first, so that no cell past the last row is asked for when the whole
    // table fits. Counting stops at the first row that is not whole.
    while (sight.rows < grid->rowCount() && viewport.contains(grid->cellAt(sight.rows, 0)->rect())) {
        ++sight.rows;
    }
    return sight;
}

// The golfer drags the handle between table and chart by `down` pixels.
void move_split(QSplitter* split, int down) {
    QSplitterHandle* handle = split->handle(1);
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    const QPoint to = grip + QPoint(0, down);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // Built by hand to say that the left button is held during the move: the splitter handle
    // ignores a move without it. The button that caused the event is none, as for any mouse move.
    QMouseEvent drag(QEvent::MouseMove, QPointF(to), handle->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &drag);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
}

TEST_F(HoleByHoleWindowTest, TheTableIsInSightAndSharesTheRoomWithTheChartThroughASplitter) {
    // The window as large as it is maximised in the main window on a screen of 1280 x 1024, under
    // the menus and the toolbar and above the status bar. At the usual size of text every column
    // and every row is in sight; at half as large again the 18 holes, and the golfer who moves the
    // split down sees OUT, IN and TOTAL too. The chart keeps room for its bars in either.
    const QFont usual = QApplication::font();
    struct Case {
        double text_size;
        bool every_column;
        int rows;
    };
    for (const Case& c : {Case{1.0, true, 21}, Case{1.5, false, kHoles}}) {
        SCOPED_TRACE(c.text_size);
        QFont larger = usual;
        larger.setPointSizeF(usual.pointSizeF() * c.text_size);
        // Set before the window is opened, so that it is built and laid out with this size of text
        // from the start.
        QApplication::setFont(larger);
        auto window = open();
        window->showNormal();
        window->resize(1280, 880);
        QTest::qWait(50);
        const InSight sight = cells_in_sight(window->table());
        EXPECT_EQ(sight.every_column, c.every_column);
        EXPECT_GE(sight.rows, c.rows);
        EXPECT_GE(window->chart()->height(), 8 * window->chart()->fontMetrics().height());
        // Runs where not all 21 rows were in sight, as the larger text allows: dragging the handle
        // 100 pixels down must then bring the last rows into view.
        if (sight.rows < 21) {
            move_split(window->splitter(), 100);
            EXPECT_EQ(cells_in_sight(window->table()).rows, 21);
        }
        // The checks above are EXPECTs, which let a failed case come this far. An ASSERT among
        // them would return early and leave the large font behind.
        QApplication::setFont(usual);
    }

    // Table above, chart below, the handle between them named for a screen reader. Moved by the
    // golfer, the split stays where it was put when the window changes size.
    auto window = open();
    window->showNormal();
    window->resize(1280, 880);
    QTest::qWait(50);
    QSplitter* split = window->splitter();
    ASSERT_EQ(split->indexOf(window->table()), 0);
    ASSERT_EQ(split->indexOf(window->chart()), 1);
    EXPECT_FALSE(split->handle(1)->accessibleName().isEmpty());
    const int table_before = window->table()->height();
    move_split(split, -120);
    EXPECT_EQ(window->table()->height(), table_before - 120);
    // The window gains 40 pixels in height. The table must keep what the drag gave it, so none of
    // the gain may go to it.
    window->resize(1280, 920);
    QTest::qWait(50);
    EXPECT_EQ(window->table()->height(), table_before - 120) << "the window grown, the chart takes the room";
}

TEST_F(HoleByHoleWindowTest, TheFileMenuSavesPrintsAndExports) {
    auto window = open();
    // Finds a menu entry by its exact text, mnemonic ampersand included, and gives false when
    // there is none, which the ASSERTs turn into a stop. `trigger` runs the connected slots before
    // it returns, so the file can be read straight after.
    const auto trigger = [&](const QString& text) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == text) {
                action->trigger();
                return true;
            }
        }
        return false;
    };
    const HoleByHole& figures = *window->figures();

    answer = QString::fromStdString(out.path("holes.svg").string());
    ASSERT_TRUE(trigger("&Save Picture..."));
    // A file that was not written reads as empty text, so the searches below fail plainly in place
    // of reading an empty optional.
    const std::string svg = read_file(out.path("holes.svg")).value_or("");
    EXPECT_NE(svg.find(hardest_line(figures)), std::string::npos);
    EXPECT_NE(svg.find("Hole by Hole: " + hole_by_hole_title(figures)), std::string::npos);
    // The ampersand of the column heading is escaped in SVG, which is XML, so the escaped form is
    // what must be searched for.
    EXPECT_NE(svg.find("Up &amp; down %"), std::string::npos) << "the table is in the picture";

    ASSERT_TRUE(trigger("&Print..."));
    EXPECT_TRUE(read_file(out.path("printed.pdf")).value_or("").starts_with("%PDF"));

    answer = QString::fromStdString(out.path("holes.csv").string());
    ASSERT_TRUE(trigger("&Export Table..."));
    EXPECT_EQ(suggestions, (std::vector<QString>{"Hole by Hole.csv"}));
    EXPECT_EQ(read_file(out.path("holes.csv")), hole_table_csv(hole_table(figures)));

    // The folder was never made, so the write fails. The prompter has had no message before this,
    // so the one expected text also shows that the three earlier commands ran without complaint.
    answer = QString::fromStdString(out.path("no folder/holes.csv").string());
    ASSERT_TRUE(trigger("&Export Table..."));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{answer.toStdString() + " cannot be written ... check the folder"}));

    // Closing hides the window but the pointer of this test still owns it, so it can be asked
    // whether it is visible.
    ASSERT_TRUE(trigger("E&xit"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HoleByHoleWindowTest, InMetresTheTableItsExportAndItsPictureShowMetres) {
    auto window = open(DistanceUnit::Metres);
    const HoleByHole& figures = *window->figures();
    EXPECT_EQ(figures.distances, DistanceUnit::Metres);
    const auto column = static_cast<int>(kYardsColumn);
    EXPECT_EQ(window->table()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Metres");
    // The figures stay in yards even when metres are chosen; the conversion is made for showing.
    // Index 6 is hole 7.
    const std::string seventh = number_text(metres_of_yards(figures.holes[6].yards));
    QAccessibleTableInterface* grid =
        QAccessible::queryAccessibleInterface(window->table())->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cellAt(6, column)->text(QAccessible::Name), qt_text("Hole 7, Metres: " + seventh));

    const auto trigger = [&](const QString& text) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == text) {
                action->trigger();
                return true;
            }
        }
        return false;
    };
    answer = QString::fromStdString(out.path("holes.csv").string());
    ASSERT_TRUE(trigger("&Export Table..."));
    const std::string csv = read_file(out.path("holes.csv")).value_or("");
    EXPECT_TRUE(csv.starts_with("\"Hole\",\"Par\",\"Metres\",")) << csv;
    // Searches for the three neighbouring cells together, hole, par and distance, because the
    // distance alone might match a number in some other row.
    EXPECT_NE(csv.find("\"7\",\"" + number_text(figures.holes[6].par) + "\",\"" + seventh + "\","),
              std::string::npos)
        << csv;
    answer = QString::fromStdString(out.path("holes.svg").string());
    ASSERT_TRUE(trigger("&Save Picture..."));
    const std::string svg = read_file(out.path("holes.svg")).value_or("");
    EXPECT_NE(svg.find("Metres"), std::string::npos);
    // The unit must change throughout the picture: one heading or note still in yards is enough to
    // fail this.
    EXPECT_EQ(svg.find("Yards"), std::string::npos);
}

TEST_F(HoleByHoleWindowTest, WithoutACurrentPlayerItSaysSoAndOpensOnTheFirstPlayer) {
    // Done before the window is opened, as the current player is looked up on opening.
    std::filesystem::remove(data.path("current.plr"));
    auto window = open();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player from Main Window"});
    EXPECT_EQ(window->player_list()->currentText(), "Pat Doe");
    EXPECT_TRUE(window->figures());

    // A current player without a round is told so, as the other analyses do.
    prompter.clear();
    // The first window stays open; the new current player is for the second one. Clearing the
    // prompter first leaves just the second window's message to compare.
    ASSERT_TRUE(write_current_player(data.dir(), "Sam Ito"));
    auto second = open();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"No rounds for Sam Ito found"});
    EXPECT_EQ(second->player_list()->currentText(), "Sam Ito");
}

}  // namespace
}  // namespace hw
