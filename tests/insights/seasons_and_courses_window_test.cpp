// The Seasons and Courses window driven as a golfer would, on the hand-worked history of
// seasons_fixture.hpp: it shows and says the figures with their marks, switches between seasons
// and courses from the keyboard, and keeps its picture and table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "datafiles/file_io.hpp"
#include "datafiles/flag_files.hpp"
#include "insights/seasons_and_courses_window.hpp"
#include "insights/seasons_drawing.hpp"
#include "insights/seasons_table.hpp"
#include "seasons_fixture.hpp"
#include "support/accessible_tree.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::shown_table;

// Each test gets its own copy of the history and a window whose file and printer dialogs answer
// without being shown. The dialogs live in one object outside the fixture, reached through
// picture_dialogs(), so they are put back after each test.
class SeasonsAndCoursesWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_seasons_fixture(data);
        ASSERT_TRUE(write_current_player(data.dir(), "Pat Doe"));
        // The copy is taken before the first replacement. Taken later, it would hold lambdas that
        // capture this fixture, and TearDown would leave them behind for tests that run after it
        // is destroyed.
        saved = picture_dialogs();
        // The lambdas read answer when the dialog is asked for, not now, so a test sets answer
        // just before it triggers the menu entry.
        picture_dialogs().picture_file = [this](QWidget*, const QString&) { return answer; };
        picture_dialogs().table_file = [this](QWidget*, const QString& suggested) {
            suggestions.push_back(suggested);
            return answer;
        };
        // Printing goes to a PDF file in the out directory, so no printer is needed and the result
        // can be read back. Returning true stands for a dialog that was accepted.
        picture_dialogs().choose_printer = [this](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(out.path("printed.pdf").string()));
            return true;
        };
    }
    void TearDown() override { picture_dialogs() = saved; }

    // Shows the window and waits until it is active, because the keyboard tests send keys to the
    // focused widget and there is none without an active window. The window is given pointers to
    // the fixture's prompter and clock, which outlive it as it belongs to the test body.
    std::unique_ptr<SeasonsAndCoursesWindow> open() {
        auto window = std::make_unique<SeasonsAndCoursesWindow>(
            WindowContext{data.dir(), &prompter, &clock, {1280, 1024}});
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Works the figures out from the same data directory without going through the window. Without
    // figures it gives an empty value, so that a comparison fails instead of reading an empty
    // optional.
    SeasonsAndCourses expected(GroupBy by) {
        return seasons_and_courses(data.dir(), "Pat Doe", by, test::kSeasonsYear)
            .figures.value_or(SeasonsAndCourses{});
    }

    test::TempDataDir data;
    // What the window writes goes to a directory apart from the players' data.
    test::TempDataDir out;
    RecordingPrompter prompter;
    // The clock has the same year as expected() passes, so the window and the expected figures
    // place two-digit years in the same century.
    FixedClock clock{"12/16/26", test::kSeasonsYear};
    PictureDialogs saved;
    QString answer;
    // File names proposed for exported tables, in the order of the exports; the picture dialog
    // records none.
    std::vector<QString> suggestions;
};

// Keeps only the text of each cell, row by row, to be compared with what the view shows; captions
// and column heads are checked separately.
std::vector<std::vector<std::string>> texts_of(const SeasonsTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (const SeasonsTableRow& row : table.rows) {
        auto& cells = rows.emplace_back();
        for (const SeasonsTableCell& cell : row.cells) {
            cells.push_back(cell.text);
        }
    }
    return rows;
}

// Asks the view's model rather than the SeasonsTable, so the heads are those the window really
// offers.
std::vector<std::string> column_heads(const QTableView& table) {
    std::vector<std::string> heads;
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        heads.push_back(std_text(table.model()->headerData(column, Qt::Horizontal).toString()));
    }
    return heads;
}

// The lines expected of the season chart: its title, then one for each group that has a season.
// Undated and All have none and are left out, so the fixture's five groups give four lines: the
// title, 1997, 2005 and 2026.
std::vector<std::string> line_description(const SeasonsAndCourses& seasons) {
    std::vector<std::string> lines = {std::string(kSeasonLineTitle)};
    for (std::size_t g = 0; g < seasons.groups.size(); ++g) {
        if (seasons.groups[g].season) {
            lines.push_back(season_point_description(seasons, g));
        }
    }
    return lines;
}

// Sends the key to whichever widget has the focus at that moment, so repeated Tab presses walk on
// from control to control.
void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
}

TEST_F(SeasonsAndCoursesWindowTest, OpensOnTheCurrentPlayerSeasonBySeason) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "Seasons and Courses");
    EXPECT_EQ(window->player_list()->currentText(), "Pat Doe");
    // Jo Li is listed as well, although that player has no rounds.
    EXPECT_EQ(window->player_list()->count(), 2);
    EXPECT_TRUE(window->by_season()->isChecked());

    const SeasonsAndCourses seasons = expected(GroupBy::Season);
    ASSERT_TRUE(window->figures());
    EXPECT_EQ(window->title_line()->text().toStdString(), seasons_title(seasons));
    // The groups themselves are named "undated" and "all"; the column heads carry capitals.
    EXPECT_EQ(column_heads(*window->table()),
              (std::vector<std::string>{"1997", "2005", "2026", "Undated", "All"}));
    EXPECT_EQ(shown_table(*window->table()), texts_of(seasons_table(seasons)));
    EXPECT_EQ(std_text(window->table()->model()->headerData(10, Qt::Vertical).toString()), "Strokes per 18");
    EXPECT_TRUE(window->findChild<QLabel*>("legend")->isVisible());
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(test::described_lines(*window), line_description(seasons));
}

TEST_F(SeasonsAndCoursesWindowTest, EveryFigureIsHeardWithItsGroupAndItsMark) {
    auto window = open();
    const SeasonsTable table = seasons_table(*window->figures());

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->table());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Table);
    EXPECT_EQ(view->text(QAccessible::Name), qt_text(kSeasonsTableName));
    QAccessibleTableInterface* grid = view->tableInterface();
    ASSERT_NE(grid, nullptr);
    // One row more than the numeric figures, for the date of the best 18, which is text; the cases
    // below reach it as row 16.
    ASSERT_EQ(grid->rowCount(), static_cast<int>(kGroupFigures.size() + 1));
    ASSERT_EQ(grid->columnCount(), 5);

    struct Case {
        int row;
        int column;
        const char* name;
        const char* description;
    };
    // In 2005, 53 putts over 27 holes make 35.33 per 18, fewer than the 35.50 of 1997 and so
    // better, while 96.0 % of fairways after 100.0 % is worse. The description holds the mark
    // alone and is empty where there is none: 1997 has no season before it, and Undated and All
    // are never compared.
    const Case cases[] = {
        {9, 1, "2005, Putts per 18: 35.33, better than 1997", "better than 1997"},
        {4, 1, "2005, Fairways %: 96.0, worse than 1997", "worse than 1997"},
        {10, 2, "2026, Strokes per 18: 72.00, the same as 2005", "the same as 2005"},
        {10, 0, "1997, Strokes per 18: 73.00", ""},
        {0, 4, "All, Rounds: 7", ""},
        {16, 3, "Undated, Best 18 date: June 5th", ""},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* cell = grid->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_EQ(cell->text(QAccessible::Name), QString(c.name));
        EXPECT_EQ(cell->text(QAccessible::Description), QString(c.description));
        // Row and column count the figures only, without the header cells, so they must equal the
        // numbers the cell was asked for by.
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.column);
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->columnHeaderCells().front()->text(QAccessible::Name),
                  qt_text(table.columns[c.column]));
        ASSERT_EQ(place->rowHeaderCells().size(), 1);
        EXPECT_EQ(place->rowHeaderCells().front()->text(QAccessible::Name),
                  qt_text(table.rows[static_cast<std::size_t>(c.row)].caption));
    }
    // A marked cell shows its arrow; an unmarked one none.
    const QAbstractItemModel* model = window->table()->model();
    EXPECT_FALSE(model->index(9, 1).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(model->index(9, 0).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(model->index(9, 4).data(Qt::DecorationRole).isNull());
}

TEST_F(SeasonsAndCoursesWindowTest, TheKeyboardReachesEveryControlAndSwitchesToCourses) {
    auto window = open();
    // Alt+O chooses "By course", as a click that shows itself for a moment. (Alt+C and Alt+S open
    // the main window's Course and Statistics menus.)
    window->player_list()->setFocus();
    QTest::keyClick(window.get(), 'o', Qt::AltModifier);
    // The button is not yet checked when keyClick returns, so the test waits for it before reading
    // anything that depends on the grouping.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->by_course()->isChecked(); }));
    const SeasonsAndCourses courses = expected(GroupBy::Course);
    EXPECT_EQ(window->figures()->by, GroupBy::Course);
    EXPECT_EQ(column_heads(*window->table()), (std::vector<std::string>{"Oak Valley", "Pine Hills", "All"}));
    EXPECT_EQ(shown_table(*window->table()), texts_of(seasons_table(courses)));
    EXPECT_EQ(window->title_line()->text().toStdString(), seasons_title(courses));
    EXPECT_FALSE(window->findChild<QLabel*>("legend")->isVisible()) << "courses carry no marks";
    std::vector<std::string> bars = {std::string(kCourseBarsTitle)};
    // The last group is All, which gets no bar. Writing g + 1 on the left also keeps the loop from
    // running when there are no groups, where size() - 1 would wrap round to a huge unsigned
    // number.
    for (std::size_t g = 0; g + 1 < courses.groups.size(); ++g) {
        bars.push_back(course_bar_description(courses.groups[g]));
    }
    EXPECT_EQ(test::described_lines(*window), bars) << "a bar for each course rather than the season line";
    EXPECT_EQ(window->chart()->accessibleName(), "Course bars");

    // Tab walks player, grouping, the title line, the table and the line; the arrows switch back.
    window->player_list()->setFocus();
    std::vector<QWidget*> reached;
    // Each turn notes the focused widget before pressing Tab, so the player list comes first. Six
    // turns for five controls leave room for one other stop; the check below asks that each
    // control is reached, not in which order.
    for (int presses = 0; presses < 6; ++presses) {
        reached.push_back(QApplication::focusWidget());
        key(Qt::Key_Tab);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{window->player_list(), window->by_course(), window->title_line(),
                                         window->table(), window->chart()}) {
        EXPECT_NE(std::find(reached.begin(), reached.end(), control), reached.end())
            << control->objectName().toStdString();
    }
    // An arrow key within a group of radio buttons moves the focus and the choice together, so
    // Left from "By course" selects "By season" and the figures, legend and chart must follow.
    window->by_course()->setFocus();
    key(Qt::Key_Left);
    EXPECT_TRUE(window->by_season()->isChecked());
    EXPECT_EQ(window->figures()->by, GroupBy::Season);
    EXPECT_TRUE(window->findChild<QLabel*>("legend")->isVisible());
    EXPECT_EQ(test::described_lines(*window), line_description(expected(GroupBy::Season)));
    EXPECT_EQ(window->chart()->accessibleName(), "Season line");
}

TEST_F(SeasonsAndCoursesWindowTest, AMarkStandsRightAfterItsOwnFigureAndTheGreensRuleIsSaid) {
    auto window = open();
    QTableView* table = window->table();
    QAccessibleTableInterface* grid = QAccessible::queryAccessibleInterface(table)->tableInterface();
    // The picture starts at the viewport's corner while accessible rectangles are in screen
    // coordinates. Taking away the viewport's origin brings them together: a cell at (500, 300)
    // with the viewport at (400, 250) lies at (100, 50) in the picture.
    const QImage shown = table->viewport()->grab().toImage();
    const QPoint viewport_origin = table->viewport()->mapToGlobal(QPoint(0, 0));
    // Putts per 18 of 2005 is better than 1997 (a green arrow), its Fairways % worse (a red one):
    // each arrow in the right half of its own cell, after its figure, none in the left half where
    // it would stand next to the figure of the season before.
    struct Case {
        int row;
        int column;
        Mark mark;
    };
    for (const Case& c : {Case{9, 1, Mark::Better}, Case{4, 1, Mark::Worse}}) {
        const QRect cell = grid->cellAt(c.row, c.column)->rect().translated(-viewport_origin);
        const Rgb colour = mark_colour(c.mark);
        int left_half = 0;
        int right_half = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                // Only pixels of exactly the mark's colour count, so blended edges of the arrow
                // are passed over; more than ten on the right are asked for below, so that a stray
                // pixel is no arrow.
                if (shown.pixelColor(x, y) == QColor(colour.r, colour.g, colour.b)) {
                    ++(x < cell.center().x() ? left_half : right_half);
                }
            }
        }
        EXPECT_GT(right_half, 10) << c.row << "," << c.column;
        EXPECT_EQ(left_half, 0) << c.row << "," << c.column;
    }

    // Under the table, why its greens differ from the report's, in words a screen reader says.
    QAccessibleInterface* note = QAccessible::queryAccessibleInterface(window->gir_note());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(QAccessible::Name), qt_text(kGirRuleNote));
    EXPECT_TRUE(window->gir_note()->isVisible());
}

TEST_F(SeasonsAndCoursesWindowTest, TheFileMenuSavesPrintsAndExports) {
    auto window = open();
    // Finds a menu entry by its exact text, with the ampersand and the dots, and runs it. The
    // result says only that the entry exists; whether it did its work is checked from the files
    // and messages afterwards.
    const auto trigger = [&](const QString& text) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == text) {
                action->trigger();
                return true;
            }
        }
        return false;
    };
    const SeasonsAndCourses& figures = *window->figures();

    answer = QString::fromStdString(out.path("seasons.svg").string());
    ASSERT_TRUE(trigger("&Save Picture..."));
    // A file that was not written reads as empty text, so the searches below fail rather than the
    // test crashing.
    const std::string svg = read_file(out.path("seasons.svg")).value_or("");
    EXPECT_NE(svg.find("Seasons and Courses: " + seasons_title(figures)), std::string::npos);
    EXPECT_NE(svg.find(kSeasonLineTitle), std::string::npos) << "the line is in the picture";
    EXPECT_NE(svg.find("Doubles or worse per 18"), std::string::npos) << "the table is in the picture";

    ASSERT_TRUE(trigger("&Print..."));
    EXPECT_TRUE(read_file(out.path("printed.pdf")).value_or("").starts_with("%PDF"));

    answer = QString::fromStdString(out.path("seasons.csv").string());
    ASSERT_TRUE(trigger("&Export Table..."));
    // Checked before the second export, which would add another suggestion.
    EXPECT_EQ(suggestions, (std::vector<QString>{"Seasons and Courses.csv"}));
    EXPECT_EQ(read_file(out.path("seasons.csv")), seasons_table_csv(seasons_table(figures)));

    // The folder does not exist, so the file cannot be opened. The message must be the only one so
    // far, which also shows that the saving, printing and exporting before it raised none.
    answer = QString::fromStdString(out.path("no folder/seasons.csv").string());
    ASSERT_TRUE(trigger("&Export Table..."));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{answer.toStdString() + " cannot be written ... check the folder"}));

    // Exit comes last because it closes the window; the test still owns the object, so its
    // visibility can be asked.
    ASSERT_TRUE(trigger("E&xit"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SeasonsAndCoursesWindowTest, WithoutACurrentPlayerItSaysSoAndOpensOnTheFirstPlayer) {
    // SetUp has written this file, so it is taken away before the window opens and looks for the
    // current player.
    std::filesystem::remove(data.path("current.plr"));
    auto window = open();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player from Main Window"});
    EXPECT_EQ(window->player_list()->currentText(), "Pat Doe");
    EXPECT_TRUE(window->figures());

    // A player without a round: nothing shown, and the title line says why.
    window->player_list()->setCurrentIndex(1);
    // Choosing Jo Li must clear the figures of Pat Doe, not leave them standing under the new
    // name.
    EXPECT_FALSE(window->figures());
    EXPECT_EQ(window->title_line()->text(), "No rounds for Jo Li found");
    EXPECT_EQ(window->table()->model()->rowCount(), 0);
    EXPECT_TRUE(test::described_lines(*window).empty()) << "the line is gone too";

    // A current player without a round is told so, as the other analyses do.
    prompter.clear();
    ASSERT_TRUE(write_current_player(data.dir(), "Jo Li"));
    auto second = open();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"No rounds for Jo Li found"});
    EXPECT_EQ(second->player_list()->currentText(), "Jo Li");
}

}  // namespace
}  // namespace hw
