// The Where the Strokes Go window driven as a golfer would, on the hand-worked history of
// strokes_fixture.hpp: it shows and says each part's figures and what to practise first, changes
// period from the keyboard, and keeps its picture and table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QTableView>
#include <QTest>

#include "datafiles/file_io.hpp"
#include "datafiles/flag_files.hpp"
#include "insights/strokes_drawing.hpp"
#include "insights/strokes_go_window.hpp"
#include "insights/strokes_table.hpp"
#include "strokes_fixture.hpp"
#include "support/accessible_tree.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::shown_table;

// Runs the real window on files in a temporary folder. The dialogs for pictures, tables and
// printers are reached through hooks shared by the whole program, so SetUp puts functions in their
// place that answer at once, and TearDown puts the old ones back for the tests that follow.
class StrokesGoWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_strokes_fixture(data);
        ASSERT_TRUE(write_current_player(data.dir(), "Pat Doe"));
        // The copy has to be taken before the first hook is replaced, or TearDown would restore
        // the test's own functions, which hold a pointer to a fixture that is gone by then.
        saved = picture_dialogs();
        // The hook reads answer when it is called, not when it is set up, so a test chooses the
        // file by assigning answer just before it triggers the menu entry.
        picture_dialogs().picture_file = [this](QWidget*, const QString&) { return answer; };
        picture_dialogs().table_file = [this](QWidget*, const QString& suggested) {
            suggestions.push_back(suggested);
            return answer;
        };
        // Sends the print to a PDF file in the output folder, and returns true as if the user had
        // accepted the dialog, so no printer is needed.
        picture_dialogs().choose_printer = [this](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(out.path("printed.pdf").string()));
            return true;
        };
    }
    void TearDown() override { picture_dialogs() = saved; }

    // Shows the window and waits until it is active, because keyboard focus and shortcuts work
    // only in an active window. A failed wait is reported with EXPECT, since ASSERT cannot be used
    // in a function that returns a value. The window is given pointers to the prompter and the
    // clock; the tests keep it in a local variable, so it is destroyed before those fixture
    // members.
    std::unique_ptr<StrokesGoWindow> open() {
        auto window =
            std::make_unique<StrokesGoWindow>(WindowContext{data.dir(), &prompter, &clock, {1280, 1024}});
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Works the figures out again from the same files without the window, so that a test compares
    // what is shown with what the calculation gives.
    StrokesGo expected(const Period& period) {
        const auto history = PlayerHistory::read(data.dir(), "Pat Doe");
        return strokes_go("Pat Doe", *history, TeeSetIndex::load(data.dir()), period, test::kStrokesYear);
    }

    test::TempDataDir data;
    test::TempDataDir out;
    RecordingPrompter prompter;
    // Set to the same year that expected() hands to strokes_go, so that the window and the
    // expected figures have one year to work from.
    FixedClock clock{"12/16/26", test::kStrokesYear};
    PictureDialogs saved;
    QString answer;
    std::vector<QString> suggestions;
};

// Keeps only the cell texts, row by row, in the shape that shown_table is compared with. Captions
// are left out because the window shows them as row headers.
std::vector<std::vector<std::string>> texts_of(const StrokesTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (const StrokesTableRow& row : table.rows) {
        // The reference is used only within this pass; the next emplace_back may move the rows and
        // leave it dangling.
        auto& cells = rows.emplace_back();
        for (const StrokesTableCell& cell : row.cells) {
            cells.push_back(cell.text);
        }
    }
    return rows;
}

// The lines the chart should say about itself: its title, the two colours, then one line for each
// part in the order of kStrokeParts. They are compared as whole vectors, so an extra line or
// another order fails too.
std::vector<std::string> chart_description(const StrokesGo& figures) {
    std::vector<std::string> lines = {std::string(kStrokesChartTitle),
                                      "All rounds (blue), best third (green)"};
    for (const StrokePartName& name : kStrokeParts) {
        lines.push_back(part_bars_description(figures, name.part));
    }
    return lines;
}

std::vector<std::string> periods_offered(const QComboBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.push_back(std_text(list.itemText(i)));
    }
    return texts;
}

// The fixture has made Pat Doe the current player, so the window should open on him without a
// message. The last 5, 10 and 20 are offered although he has only three rounds that count.
TEST_F(StrokesGoWindowTest, OpensOnTheCurrentPlayerOverAllRounds) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "Where the Strokes Go");
    EXPECT_EQ(window->player_list()->currentText(), "Pat Doe");
    // Seasons only of rounds with a tee set: A1's 1997 is not offered, June 5th is in none.
    EXPECT_EQ(periods_offered(*window->period_list()),
              (std::vector<std::string>{"All rounds", "Last 5", "Last 10", "Last 20", "2025"}));
    EXPECT_EQ(window->period_list()->currentText(), "All rounds");

    const StrokesGo figures = expected(Period::all());
    ASSERT_TRUE(window->figures());
    EXPECT_EQ(window->title_line()->text().toStdString(), strokes_title(figures));
    // The cells are compared as text with a table made from the expected figures. The headers are
    // not part of that, so one row header and one column header are checked on their own below.
    EXPECT_EQ(shown_table(*window->table()), texts_of(strokes_table(figures)));
    EXPECT_EQ(std_text(window->table()->model()->headerData(2, Qt::Vertical).toString()),
              "After fairways missed");
    EXPECT_EQ(std_text(window->table()->model()->headerData(3, Qt::Horizontal).toString()), "To gain");
    EXPECT_EQ(
        window->practise_line()->text().toStdString(),
        "Practise first: After fairways missed (1.20 strokes per 18), then From bunkers (0.80), then Par "
        "3 tee shots (0.40).");
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(test::described_lines(*window), chart_description(figures));
}

// Asks Qt's accessibility interfaces what a screen reader would be told. The grid has 7 rows, six
// parts and to par, and 4 columns, because the captions are headers and not cells.
TEST_F(StrokesGoWindowTest, EveryPartIsHeardWithItsFiguresAndThePractiseLineIsRead) {
    auto window = open();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->table());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Table);
    EXPECT_EQ(view->text(QAccessible::Name), qt_text(kStrokesTableName));
    QAccessibleTableInterface* grid = view->tableInterface();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 7);
    ASSERT_EQ(grid->columnCount(), 4);

    struct Case {
        int row;
        int column;
        const char* name;
        const char* description;
    };
    // A name carries the part, the group and the figure, so a cell can be understood without its
    // neighbours. The description adds what lies behind it: putting in the worst third is 1 stroke
    // over 9 holes, so +2.00 per 18 and 1 / 9 = +0.11 per hole. A cell of the last column says
    // what it is measured against.
    const Case cases[] = {
        {2, 0, "After fairways missed, All rounds: +1.20 strokes per 18", "2 holes, +1.50 per hole"},
        {3, 1, "From bunkers, Best third: 0.00 strokes per 18", "0 holes"},
        {4, 2, "Putting, Worst third: +2.00 strokes per 18", "9 holes, +0.11 per hole"},
        {5, 3, "Other holes, To gain: +0.40 strokes per 18", "beyond the best third"},
        {6, 0, "To par, All rounds: +2.00 strokes per 18", "45 holes in 3 rounds"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* cell = grid->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_EQ(cell->text(QAccessible::Name), QString(c.name));
        EXPECT_EQ(cell->text(QAccessible::Description), QString(c.description));
        // The cell has to know its own place and have exactly one header in each direction, for a
        // reader to announce the headings while moving through the table.
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.column);
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->columnHeaderCells().front()->text(QAccessible::Name),
                  qt_text(kStrokesTableColumns[static_cast<std::size_t>(c.column)]));
        ASSERT_EQ(place->rowHeaderCells().size(), 1);
    }

    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(window->practise_line());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), practise_line(*window->figures()));
    EXPECT_TRUE(line->text(QAccessible::Name).startsWith("Practise first: After fairways missed"));
}

// Focus is put on the player list first, so that finding it on the period list afterwards can only
// come from the shortcut.
TEST_F(StrokesGoWindowTest, TheKeyboardChoosesThePeriod) {
    auto window = open();
    // Alt+O moves to the period; the arrow keys choose one and the figures follow.
    window->player_list()->setFocus();
    QTest::keyClick(window.get(), 'o', Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), window->period_list());
    // The entry is looked up by its text, so the test does not depend on where the season stands
    // in the list. Setting the index stands in for the arrow keys.
    window->period_list()->setCurrentIndex(window->period_list()->findText("2025"));
    ASSERT_TRUE(window->figures());
    EXPECT_EQ(window->figures()->period, Period::season(2025));
    const StrokesGo season = expected(Period::season(2025));
    EXPECT_EQ(shown_table(*window->table()), texts_of(strokes_table(season)));
    EXPECT_EQ(window->practise_line()->text(), "Play at least 3 rounds to compare with your best third.");
    // The 2025 season has two rounds and so no thirds. The best third's column stays in the table,
    // with a dash where a figure would be.
    EXPECT_EQ(window->table()->model()->index(0, 1).data().toString(), "-") << "no best third";

    // Tab walks player, period, the title line, the table, the Practise first line and the chart.
    window->player_list()->setFocus();
    // Focus is noted before each press, so the first entry is the player list itself. Seven
    // entries leave room for one stop besides the six controls. Only their presence is checked,
    // not their order.
    std::vector<QWidget*> reached;
    for (int presses = 0; presses < 7; ++presses) {
        reached.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{window->player_list(), window->period_list(), window->title_line(),
                                         window->table(), window->practise_line(), window->chart()}) {
        EXPECT_NE(std::find(reached.begin(), reached.end(), control), reached.end())
            << control->objectName().toStdString();
    }
}

TEST_F(StrokesGoWindowTest, TheFileMenuSavesPrintsAndExports) {
    auto window = open();
    // Finds a menu entry by its full text, with the ampersand of its shortcut. It returns false
    // when there is no such entry, so the ASSERT around each call tells a lost or renamed entry
    // from one that does nothing.
    const auto trigger = [&](const QString& text) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == text) {
                action->trigger();
                return true;
            }
        }
        return false;
    };
    const StrokesGo& figures = *window->figures();

    answer = QString::fromStdString(out.path("strokes.svg").string());
    ASSERT_TRUE(trigger("&Save Picture..."));
    // A file that was not written reads as an empty text here, so the searches below fail instead
    // of the test stopping on an empty optional.
    const std::string svg = read_file(out.path("strokes.svg")).value_or("");
    EXPECT_NE(svg.find("Where the Strokes Go: " + strokes_title(figures)), std::string::npos);
    EXPECT_NE(svg.find(kStrokesChartTitle), std::string::npos) << "the chart is in the picture";
    EXPECT_NE(svg.find("After fairways missed"), std::string::npos) << "the table is in the picture";
    EXPECT_NE(svg.find("Practise first: After fairways missed"), std::string::npos) << "and the line";

    ASSERT_TRUE(trigger("&Print..."));
    EXPECT_TRUE(read_file(out.path("printed.pdf")).value_or("").starts_with("%PDF"));

    answer = QString::fromStdString(out.path("strokes.csv").string());
    ASSERT_TRUE(trigger("&Export Table..."));
    // Only the table hook records suggestions, so saving the picture before has added nothing and
    // the one entry is the export's.
    EXPECT_EQ(suggestions, (std::vector<QString>{"Where the Strokes Go.csv"}));
    EXPECT_EQ(read_file(out.path("strokes.csv")), strokes_table_csv(strokes_table(figures)));

    // The test still owns the window after it has closed, so it can be asked whether it is
    // visible.
    ASSERT_TRUE(trigger("E&xit"));
    EXPECT_FALSE(window->isVisible());
}

// SetUp has named a current player, so that file has to go before the window is opened. The window
// then gives its message once and falls back to the first player in the list, with his figures
// shown.
TEST_F(StrokesGoWindowTest, WithoutACurrentPlayerItSaysSoAndOpensOnTheFirstPlayer) {
    std::filesystem::remove(data.path("current.plr"));
    auto window = open();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player from Main Window"});
    EXPECT_EQ(window->player_list()->currentText(), "Pat Doe");
    EXPECT_TRUE(window->figures());

    // A player without a round: nothing shown, and the title line says why.
    window->player_list()->setCurrentIndex(1);
    // Choosing a player without rounds has to clear the figures, the table, the periods and the
    // chart together, or those of the player before him would stay under the new name.
    EXPECT_FALSE(window->figures());
    EXPECT_EQ(window->title_line()->text(), "No rounds for Jo Li found");
    EXPECT_EQ(window->table()->model()->rowCount(), 0);
    EXPECT_EQ(window->period_list()->count(), 0);
    EXPECT_TRUE(test::described_lines(*window).empty()) << "the chart is gone too";

    // A current player without a round is told so, as the other analyses do.
    prompter.clear();
    ASSERT_TRUE(write_current_player(data.dir(), "Jo Li"));
    auto second = open();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"No rounds for Jo Li found"});
    EXPECT_EQ(second->player_list()->currentText(), "Jo Li");
}

}  // namespace
}  // namespace hw
