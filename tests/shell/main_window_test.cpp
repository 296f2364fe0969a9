// The main window driven as a user would: pointing at the toolbar, clicking icons, choosing menu
// items; stand-in task windows record how they were opened.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/version.hpp"
#include "insights/hole_by_hole_window.hpp"
#include "insights/seasons_and_courses_window.hpp"
#include "insights/strokes_go_window.hpp"
#include "shell/help_window.hpp"
#include "shell/main_window.hpp"
#include "shell/preferences_window.hpp"
#include "support/accessible_controls.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::accessible_named;
using test::TempDataDir;

// A task window that notes the io.tmp mode it found, as the editors do when they open.
struct OpenedWindows {
    // Looking up a window that was never opened yields 0, so a test can compare with 0 without
    // checking for the key first.
    std::map<TaskWindow, int> created;
    // Holds what the latest opening of an editor found. A window that is merely raised runs no
    // factory and leaves the entry as it was.
    std::map<TaskWindow, std::optional<int>> mode_read;
};

// The factories keep a reference to opened, so it has to outlive every use of the registry; in the
// fixture both are members.
void register_stand_ins(WindowRegistry& registry, OpenedWindows& opened,
                        std::initializer_list<TaskWindow> windows) {
    for (const TaskWindow window : windows) {
        // The window kind is captured by value because the factory runs long after this loop,
        // while opened is captured by reference so that all factories count into one record.
        registry.add(window, [&opened, window](const WindowContext& context) {
            ++opened.created[window];
            if (window == TaskWindow::PlayerEditor || window == TaskWindow::CourseEditor) {
                opened.mode_read[window] = take_window_mode(context.data);
            }
            auto* widget = new QWidget;
            widget->setWindowTitle(QStringLiteral("Stand-in %1").arg(static_cast<int>(window)));
            return widget;
        });
    }
}

// A list at namespace scope keeps its elements for the whole run, so each test's fixture can walk
// it again. A kind left out here would have no factory and its icon would open nothing.
const std::initializer_list<TaskWindow> kAllWindows = {
    TaskWindow::PlayerEditor,  TaskWindow::PlayerRemoval,     TaskWindow::CurrentPlayer,
    TaskWindow::CourseEditor,  TaskWindow::CourseDeletion,    TaskWindow::RoundEntry,
    TaskWindow::RoundAnalysis, TaskWindow::PerformanceReport, TaskWindow::LineGraphs,
    TaskWindow::PieGraphs,     TaskWindow::PlayerRatings,     TaskWindow::StrokeCalcs,
    TaskWindow::WorldStats,    TaskWindow::HoleByHole,        TaskWindow::SeasonsAndCourses,
    TaskWindow::StrokesGo};

// Each test gets its own data folder, registry and records, and the main window is built only when
// window() is first called. That leaves room to set a current player, swap a factory or replace
// the prompter beforehand.
class MainWindowTest : public ::testing::Test {
  protected:
    // The context stores the addresses of the prompter and clock members, so it belongs to this
    // one fixture object and must not be used after it.
    explicit MainWindowTest(ScreenSize screen = {1024, 768}) {
        register_stand_ins(registry, opened, kAllWindows);
        context = WindowContext{data.dir(), &prompter, &clock, screen};
    }

    // The first call creates and shows the window; later calls return the same one. Tests that
    // register their own factories or change the context do so before that first call.
    MainWindow& window() {
        if (!main_) {
            main_ = std::make_unique<MainWindow>(context, registry);
            main_->show();
            // A non-fatal check, as the fatal ASSERT macros return nothing and cannot stand in a
            // function that returns a value.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
        }
        return *main_;
    }

    // Matches the full captions, including the ampersand and any dots, so "&New" is found where
    // "New" is not. The menu's name is needed too, since Player and Course both have a "&New".
    QAction* menu_item(std::string_view menu, std::string_view item) {
        for (QAction* top : window().menuBar()->actions()) {
            if (top->text() == QString::fromUtf8(menu.data(), static_cast<qsizetype>(menu.size())) &&
                top->menu()) {
                for (QAction* action : top->menu()->actions()) {
                    if (action->text() ==
                        QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()))) {
                        return action;
                    }
                }
            }
        }
        // ADD_FAILURE marks the test as failed without returning, which FAIL could not do in a
        // function with a result.
        ADD_FAILURE() << "no menu item " << menu << " > " << item;
        return nullptr;
    }

    // Finds an icon by the name a screen reader is given; another test checks that these names
    // equal the tips, so the tip text serves as the key.
    ToolbarIconButton* icon(std::string_view tip) {
        for (auto* button : window().toolbar()->icons()) {
            if (button->accessibleName() ==
                QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size()))) {
                return button;
            }
        }
        ADD_FAILURE() << "no icon " << tip;
        return nullptr;
    }

    // Hands a hover event straight to one widget. The real pointer does not move and no other
    // widget hears of it; the handlers have run by the time this returns.
    void point_at(QWidget* widget, QPoint where) {
        // Both button arguments are NoButton, which makes this a hover and not a drag. The point
        // is in the widget's own coordinates and is mapped to the screen for the global position.
        QMouseEvent move(QEvent::MouseMove, QPointF(where), QPointF(widget->mapToGlobal(where)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // May be called before or after the main window is created: several tests write the player
    // with the window already up, and the next click must see it. A failed write ends only this
    // helper, but still fails the test.
    void make_current(std::string_view name) { ASSERT_TRUE(write_current_player(data.dir(), name)); }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    WindowRegistry registry;
    OpenedWindows opened;
    WindowContext context;

  private:
    // Declared last and so destroyed first, while the registry, context and prompter it was built
    // on are still there.
    std::unique_ptr<MainWindow> main_;
};

TEST_F(MainWindowTest, CaptionWorkspaceAndScreenFillingPlace) {
    MainWindow& main = window();
    EXPECT_EQ(main.windowTitle(), QString::fromLatin1(kProgramTitle));
    ASSERT_NE(main.workspace(), nullptr);
    EXPECT_EQ(main.toolbar()->palette().color(QPalette::Window), QColor(0, 128, 0));
    // The strip's top, in the main window's coordinates, is the menu bar's height, so it sits
    // directly below the menus.
    EXPECT_EQ(main.toolbar()->mapTo(&main, QPoint(0, 0)).y(), main.menuBar()->height());
    EXPECT_EQ(main.toolbar()->width(), main.centralWidget()->width());
    EXPECT_FALSE(main.tip_box()->isVisible());
    EXPECT_FALSE(main.tip_timer().isActive());
    // The waits in the tip tests rest on this number: 320 ms covers the tick at 250 ms and ends
    // before the next at 500 ms.
    EXPECT_EQ(main.tip_timer().interval(), 250);

    // This window is never shown, so the geometry is what the constructor chose from the context's
    // 1024 by 768 screen, before a window manager could change it.
    MainWindow unshown(context, registry);
    EXPECT_EQ(unshown.geometry(), QRect(0, 0, 1024, 768));
}

// Uses hand-made hover events, so the steps do not depend on where the real pointer is.
TEST_F(MainWindowTest, TipFollowsThePointerOverTheIcons) {
    MainWindow& main = window();
    ToolbarIconButton* stroke_calcs = icon("Stroke Calcs.");
    ToolbarIconButton* players = icon("Players");

    point_at(stroke_calcs, {10, 10});
    EXPECT_EQ(main.tip_kind(), 6);
    // The move starts the timer at once; the box itself appears only on the tick.
    EXPECT_TRUE(main.tip_timer().isActive());
    EXPECT_FALSE(main.tip_box()->isVisible()) << "the tip waits for the timer's tick";

    QTest::qWait(320);
    EXPECT_TRUE(main.tip_box()->isVisible());
    EXPECT_EQ(main.tip_box()->text(), QStringLiteral("Stroke Calcs."));
    EXPECT_EQ(main.tip_box()->pos(), stroke_calcs->pos());
    EXPECT_TRUE(main.tip_timer().isActive()) << "each tick places the tip again";

    // From one icon to the next: the next tick moves the tip over the new icon.
    point_at(players, {5, 20});
    // The timer was already running when the pointer changed icons, so the next tick may come
    // early, but a wait longer than one period holds at least one.
    QTest::qWait(320);
    EXPECT_EQ(main.tip_box()->text(), QStringLiteral("Players"));
    EXPECT_EQ(main.tip_box()->pos(), players->pos());

    // The bare strip between "Add Round" and "Line Graphs" hides it and stops the timer.
    const int s = main.toolbar()->geometry_plan().icon_size;
    // In units of the icon size s, the third icon spans 4 to 5 and the fourth starts at 6, so 5.5
    // falls in the gap between them. Half of s is well inside the strip's height.
    point_at(main.toolbar(), {static_cast<int>(5.5 * s), s / 2});
    EXPECT_FALSE(main.tip_box()->isVisible());
    EXPECT_FALSE(main.tip_timer().isActive());
    // Waits out another full period, because a tick still pending would show the tip again.
    QTest::qWait(320);
    EXPECT_FALSE(main.tip_box()->isVisible());
}

// Moves the pointer through QTest instead of sending one widget an event, so leaving an icon or
// the strip is covered as well as entering it.
TEST_F(MainWindowTest, RealPointerMovesDriveTheTipsToo) {
    MainWindow& main = window();
    ToolbarIconButton* report = icon("Report");
    QTest::mouseMove(report, QPoint(12, 12));
    QTest::qWait(320);
    EXPECT_TRUE(main.tip_box()->isVisible());
    EXPECT_EQ(main.tip_box()->text(), QStringLiteral("Report"));
    EXPECT_EQ(main.tip_box()->pos(), report->pos());
    QTest::mouseMove(main.toolbar(), QPoint(main.toolbar()->width() - 10, 5));
    // Shorter than the timer's period: the tip has to go because of the move, not at some later
    // tick.
    QTest::qWait(50);
    EXPECT_FALSE(main.tip_box()->isVisible());

    // Off the strip, into the workspace below: the tip goes with the pointer and stays gone.
    QTest::mouseMove(report, QPoint(12, 12));
    QTest::qWait(320);
    ASSERT_TRUE(main.tip_box()->isVisible());
    // Keeps the x of the icon and goes down into the workspace, so the pointer leaves the icon
    // without being sent to the bare strip first.
    QTest::mouseMove(main.workspace(), QPoint(report->x() + 12, 40));
    QTest::qWait(50);
    EXPECT_FALSE(main.tip_box()->isVisible());
    EXPECT_FALSE(main.tip_timer().isActive());
    QTest::qWait(320);
    EXPECT_FALSE(main.tip_box()->isVisible());
}

// Adds nothing to the fixture; the name of the class becomes the name of the test suite.
class NarrowAndWideScreens : public MainWindowTest {};

TEST_F(NarrowAndWideScreens, ToolbarIsTheSameInEveryResolutionClass) {
    std::vector<std::vector<QRect>> layouts;
    std::vector<int> strip_heights;
    // Builds a window of its own for each size and does not use window(). Positions are copied out
    // as plain rectangles, as the window is gone at the end of each round.
    for (const ScreenSize screen : {ScreenSize{640, 480}, ScreenSize{1024, 768}}) {
        WindowContext sized = context;
        sized.screen = screen;
        MainWindow main(sized, registry);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        std::vector<QRect> icons;
        for (auto* button : main.toolbar()->icons()) {
            icons.push_back(button->geometry());
        }
        layouts.push_back(icons);
        strip_heights.push_back(main.toolbar()->height());
    }
    ASSERT_EQ(layouts.size(), 2U);
    EXPECT_EQ(layouts[0], layouts[1]);
    EXPECT_EQ(strip_heights[0], strip_heights[1]);
    // The icon height is the unit for the rest of the layout: the strip is 1.1 of it high and the
    // icons are squares of that side.
    const int s = layouts[0][0].height();
    EXPECT_EQ(strip_heights[0], qRound(1.1 * s));
    // Left edges in icon sizes. Neighbours are half an icon apart, with a whole one after the
    // third and the fifth: 4 + 1 + 1 = 6. With s = 33 the second icon starts at 2.5 * 33 = 82.5,
    // rounded to 83.
    const double lefts[] = {1, 2.5, 4, 6, 7.5, 9.5, 11, 12.5, 14, 15.5, 17, 18.5, 20};
    // A fatal check that the table and the toolbar have equally many icons, because the loop
    // indexes both with i.
    ASSERT_EQ(layouts[0].size(), std::size(lefts));
    for (std::size_t i = 0; i < layouts[0].size(); ++i) {
        EXPECT_EQ(layouts[0][i], QRect(qRound(lefts[i] * s), 0, s, s)) << "icon " << i;
    }
}

// Nothing has written a current player, so each analysis must answer with the message and leave
// the workspace empty, whether it is asked for by icon or by menu.
TEST_F(MainWindowTest, AnalysesStayShutWithoutACurrentPlayer) {
    MainWindow& main = window();
    point_at(icon("Analysis"), {3, 3});
    QTest::qWait(320);
    ASSERT_TRUE(main.tip_box()->isVisible());

    QTest::mouseClick(icon("Analysis"), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player"});
    EXPECT_EQ(opened.created[TaskWindow::RoundAnalysis], 0);
    EXPECT_TRUE(main.workspace()->subWindowList().isEmpty());
    EXPECT_TRUE(main.tip_box()->isVisible()) << "a refused click leaves the tip as it was";

    // The remaining icons that need a player. "Players" and "Courses" are left out because they
    // open without one.
    for (const char* tip : {"Add Round", "Line Graphs", "Pie Graphs", "Stroke Calcs.", "Report", "Rankings",
                            "Worldstats", "Hole by Hole", "Seasons and Courses", "Where the Strokes Go"}) {
        // Cleared before each click, so the comparison proves one message per click and not a sum
        // of earlier ones.
        prompter.clear();
        QTest::mouseClick(icon(tip), Qt::LeftButton);
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player"}) << tip;
    }
    prompter.clear();
    // The menu items are checked on their own, as a menu path could miss the check that the icons
    // make.
    menu_item("&File", "Create &Worldstats File")->trigger();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player"});
    prompter.clear();
    menu_item("&Statistics", "&Hole by Hole")->trigger();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player"});
    prompter.clear();
    menu_item("&Statistics", "&Seasons and Courses")->trigger();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player"});
    prompter.clear();
    menu_item("&Statistics", "&Where the Strokes Go")->trigger();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player"});
    EXPECT_TRUE(main.workspace()->subWindowList().isEmpty());

    // An empty current.plr names nobody.
    data.write("current.plr", "");
    prompter.clear();
    QTest::mouseClick(icon("Analysis"), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Select Current Player"});
}

// The counterpart of the refusal test: the same eleven icons, now with a player on file.
TEST_F(MainWindowTest, WithACurrentPlayerTheIconsOpenTheirWindows) {
    make_current("Pat Doe");
    MainWindow& main = window();
    struct Case {
        const char* tip;
        TaskWindow window;
    };
    const Case cases[] = {{"Add Round", TaskWindow::RoundEntry},
                          {"Line Graphs", TaskWindow::LineGraphs},
                          {"Pie Graphs", TaskWindow::PieGraphs},
                          {"Stroke Calcs.", TaskWindow::StrokeCalcs},
                          {"Analysis", TaskWindow::RoundAnalysis},
                          {"Report", TaskWindow::PerformanceReport},
                          {"Rankings", TaskWindow::PlayerRatings},
                          {"Worldstats", TaskWindow::WorldStats},
                          {"Hole by Hole", TaskWindow::HoleByHole},
                          {"Seasons and Courses", TaskWindow::SeasonsAndCourses},
                          {"Where the Strokes Go", TaskWindow::StrokesGo}};
    for (const auto& c : cases) {
        // Hovering past one tick puts a tip on the screen first; without it, the checks that the
        // click hides the tip and stops the timer would prove nothing.
        point_at(icon(c.tip), {4, 4});
        QTest::qWait(300);
        QTest::mouseClick(icon(c.tip), Qt::LeftButton);
        // The windows of earlier rounds stay open, so a count of 1 and the active window together
        // show that this click opened its own window and brought it to the front.
        EXPECT_EQ(opened.created[c.window], 1) << c.tip;
        ASSERT_NE(main.open_window(c.window), nullptr) << c.tip;
        EXPECT_EQ(main.workspace()->activeSubWindow(), main.open_window(c.window)) << c.tip;
        EXPECT_FALSE(main.tip_box()->isVisible()) << c.tip;
        EXPECT_FALSE(main.tip_timer().isActive()) << c.tip;
    }
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_FALSE(data.exists("io.tmp")) << "only the editors and the removal window get a mode";
}

// The mode travels through a file: the main window writes io.tmp, then the window it opens takes
// the mode and the file is gone. New is 1, Edit is 2 and Remove is 3.
TEST_F(MainWindowTest, EditorsAndRemovalGetTheirModeThroughIoTmp) {
    window();
    struct Case {
        const char* menu;
        const char* item;
        TaskWindow window;
        int mode;
    };
    // Each editor appears twice with different modes, so the mode must come from the menu item and
    // not from the kind of window.
    const Case cases[] = {{"&Player", "&New", TaskWindow::PlayerEditor, 1},
                          {"&Player", "&Edit", TaskWindow::PlayerEditor, 2},
                          {"&Course", "&New", TaskWindow::CourseEditor, 1},
                          {"&Course", "&View / Edit", TaskWindow::CourseEditor, 2}};
    for (const auto& c : cases) {
        menu_item(c.menu, c.item)->trigger();
        ASSERT_NE(window().open_window(c.window), nullptr) << c.item;
        EXPECT_EQ(opened.mode_read[c.window], c.mode) << c.menu << " " << c.item;
        EXPECT_FALSE(data.exists("io.tmp")) << "the editor took its mode";
        // The editor has to be closed before the next case: one still open would be raised, its
        // factory would not run and the old mode would stay in the record.
        window().open_window(c.window)->close();
        // Gives the event loop a turn, in which objects marked for later deletion are removed,
        // before the window is looked up again.
        QTest::qWait(20);
        EXPECT_EQ(window().open_window(c.window), nullptr);
    }

    // The icons open the editors for a new entry. The last mode recorded for each editor was 2, so
    // reading 1 shows that a new window was created with a new mode.
    QTest::mouseClick(icon("Players"), Qt::LeftButton);
    EXPECT_EQ(opened.mode_read[TaskWindow::PlayerEditor], 1);
    QTest::mouseClick(icon("Courses"), Qt::LeftButton);
    EXPECT_EQ(opened.mode_read[TaskWindow::CourseEditor], 1);

    menu_item("&Player", "&Remove")->trigger();
    ASSERT_NE(window().open_window(TaskWindow::PlayerRemoval), nullptr);
    EXPECT_EQ(data.read("io.tmp"), "3\r\n") << "the removal window leaves the mode where it is";
    EXPECT_TRUE(prompter.texts().empty());
}

// Only one window of a kind exists at a time; asking again brings the first one forward in the
// state it is in.
TEST_F(MainWindowTest, AnOpenWindowIsRaisedNotCreatedAgain) {
    MainWindow& main = window();
    QTest::mouseClick(icon("Players"), Qt::LeftButton);
    QMdiSubWindow* editor = main.open_window(TaskWindow::PlayerEditor);
    ASSERT_NE(editor, nullptr);
    // A second window takes the front, so that raising the editor afterwards is a change the test
    // can see.
    menu_item("&Player", "&Current")->trigger();
    EXPECT_EQ(main.workspace()->activeSubWindow(), main.open_window(TaskWindow::CurrentPlayer));

    // The editor opened for a new player stays in that mode when Player > Edit is chosen.
    menu_item("&Player", "&Edit")->trigger();
    // Had the editor been opened again, the count would be 2 and the recorded mode 2 in place of
    // 1.
    EXPECT_EQ(opened.created[TaskWindow::PlayerEditor], 1);
    EXPECT_EQ(opened.mode_read[TaskWindow::PlayerEditor], 1);
    EXPECT_EQ(main.open_window(TaskWindow::PlayerEditor), editor);
    EXPECT_EQ(main.workspace()->activeSubWindow(), editor);
    EXPECT_FALSE(data.exists("io.tmp")) << "no mode is left lying for a window that will not read it";

    // Chosen twice more after the first time above: the count must still be 1, and the workspace
    // holds just this window and the editor.
    menu_item("&Player", "&Current")->trigger();
    menu_item("&Player", "&Current")->trigger();
    EXPECT_EQ(opened.created[TaskWindow::CurrentPlayer], 1);
    EXPECT_EQ(main.workspace()->subWindowList().size(), 2);

    // A minimised window comes back when asked for.
    editor->showMinimized();
    // The icon asks for a new player, yet the minimised editor is restored and no second one is
    // created.
    QTest::mouseClick(icon("Players"), Qt::LeftButton);
    EXPECT_FALSE(editor->isMinimized());
    EXPECT_EQ(opened.created[TaskWindow::PlayerEditor], 1);
}

// Closing the player editor shows the tip again if the pointer is still on the toolbar; the later
// steps cover another window and a pointer that has left.
TEST_F(MainWindowTest, ClosingThePlayerEditorBringsTheTipBack) {
    MainWindow& main = window();
    // A real pointer move, since the tip's return depends on where the pointer is when the editor
    // closes.
    QTest::mouseMove(icon("Players"), {4, 4});
    QTest::qWait(300);
    QTest::mouseClick(icon("Players"), Qt::LeftButton);
    EXPECT_FALSE(main.tip_box()->isVisible());
    EXPECT_FALSE(main.tip_timer().isActive());

    // Closes the inner widget and not its frame; the checks below require that the frame has gone
    // with it.
    main.open_window(TaskWindow::PlayerEditor)->widget()->close();  // the editor closes itself
    QTest::qWait(30);
    EXPECT_EQ(main.open_window(TaskWindow::PlayerEditor), nullptr);
    EXPECT_TRUE(main.workspace()->subWindowList().isEmpty());
    // Only 30 ms have passed, less than one tick, so the tip must be shown by the closing itself
    // and not by the timer.
    EXPECT_TRUE(main.tip_box()->isVisible());
    EXPECT_TRUE(main.tip_timer().isActive());

    // Other windows do not hand the tip back.
    point_at(main.toolbar(), {2, 2});
    // The move to the bare strip has hidden the tip, so a tip seen after this window closes could
    // only have been brought back by the closing.
    menu_item("&Course", "&Remove")->trigger();
    main.open_window(TaskWindow::CourseDeletion)->close();
    QTest::qWait(30);
    EXPECT_FALSE(main.tip_box()->isVisible());

    // Nor does the editor once the pointer has left the toolbar: no tip shows away from it.
    QTest::mouseClick(icon("Players"), Qt::LeftButton);
    // The pointer leaves while the editor is open; closing it must neither show the tip nor
    // restart the timer.
    QTest::mouseMove(main.workspace(), {40, 40});
    QTest::qWait(30);
    main.open_window(TaskWindow::PlayerEditor)->widget()->close();
    QTest::qWait(30);
    EXPECT_EQ(main.open_window(TaskWindow::PlayerEditor), nullptr);
    EXPECT_FALSE(main.tip_box()->isVisible());
    EXPECT_FALSE(main.tip_timer().isActive());
}

// Compares captions and order exactly. The ampersand stands before the access key, and the empty
// text in the File menu is the separator.
TEST_F(MainWindowTest, MenusAreThoseOfTheProgramWithTheirAccessKeys) {
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"&File",
         {"Create &Worldstats File", "&Back Up All Data...", "&Restore All Data...", "&Preferences...", "",
          "E&xit"}},
        {"&Player", {"&New", "&Edit", "&Remove", "&Current"}},
        {"&Course", {"&New", "&View / Edit", "&Remove"}},
        {"&Statistics", {"&Hole by Hole", "&Seasons and Courses", "&Where the Strokes Go"}},
        {"&Help", {"&Press <F1> for Help"}},
    };
    std::vector<std::pair<QString, QStringList>> actual;
    for (QAction* top : window().menuBar()->actions()) {
        QStringList items;
        for (QAction* action : top->menu()->actions()) {
            items << action->text();
        }
        actual.emplace_back(top->text(), items);
    }
    EXPECT_EQ(actual, expected);

    // The item only names the key: choosing it opens no task window and no help.
    menu_item("&Help", "&Press <F1> for Help")->trigger();
    EXPECT_TRUE(window().workspace()->subWindowList().isEmpty());
    EXPECT_EQ(window().help_window(), nullptr);
}

// Checks both places the unit lives: the running window's context and the stored settings.
TEST_F(MainWindowTest, PreferencesSetTheUnitOfTheWindowsOpenedAfterAndKeepIt) {
    // The program's settings go to the test's folder, not the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(data.path("").string()));
    // Created only after the settings path was changed, so whatever the window reads or saves is
    // in the test's folder.
    MainWindow& main = window();
    EXPECT_EQ(main.context().distances, DistanceUnit::Yards);
    // Metres comes first because the window starts in yards: each round then changes the unit, and
    // the last one leaves yards for the Cancel check.
    for (const DistanceUnit chosen : {DistanceUnit::Metres, DistanceUnit::Yards}) {
        menu_item("&File", "&Preferences...")->trigger();
        // The menu item returns while the dialog is still open, which is what lets the test work
        // its buttons; a dialog that blocked here would hang the test.
        auto* dialog = main.findChild<PreferencesDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        (chosen == DistanceUnit::Metres ? dialog->metres_option() : dialog->yards_option())->setChecked(true);
        dialog->accept();
        QTest::qWait(10);
        EXPECT_EQ(main.context().distances, chosen);
        // A separate settings object reads back what was stored. The locale is the same in both
        // rounds, so a different answer can only come from the saved value.
        const QSettings settings(QStringLiteral("Holtwinder"), QStringLiteral("Holtwinder"));
        EXPECT_EQ(saved_distance_unit(settings, QLocale(QLocale::German, QLocale::Germany)), chosen);
    }
    // Cancel keeps the unit.
    menu_item("&File", "&Preferences...")->trigger();
    auto* dialog = main.findChild<PreferencesDialog*>();
    ASSERT_NE(dialog, nullptr);
    // Choosing metres before rejecting gives Cancel something to discard; the unit must remain the
    // yards left by the loop.
    dialog->metres_option()->setChecked(true);
    dialog->reject();
    QTest::qWait(10);
    EXPECT_EQ(main.context().distances, DistanceUnit::Yards);
}

TEST_F(MainWindowTest, IconsAreButtonsAScreenReaderCanNameAndTheKeyboardCanReach) {
    MainWindow& main = window();
    // The toolbar's buttons and the icon table are matched by index, so this also fixes their
    // order.
    for (std::size_t i = 0; i < toolbar_icons().size(); ++i) {
        ToolbarIconButton* button = main.toolbar()->icons()[i];
        EXPECT_EQ(button->accessibleName().toStdString(), toolbar_icons()[i].tip);
        // Tests the one bit that lets Tab reach the button; policies that also accept clicks pass
        // too.
        EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0);
    }
    QTest::keyClick(icon("Courses"), Qt::Key_Space);
    EXPECT_EQ(opened.created[TaskWindow::CourseEditor], 1);
    // Space clicks the button as the key is released, but Return goes through an animated click
    // that ends a little later, so the count is read only after a wait.
    QTest::keyClick(icon("Players"), Qt::Key_Return);
    QTest::qWait(300);  // animateClick
    EXPECT_EQ(opened.created[TaskWindow::PlayerEditor], 1);
}

TEST_F(MainWindowTest, F1OpensTheHelpOnThePageOfTheWindowInUse) {
    MainWindow& main = window();
    // No task window is open yet, so the help starts at its index page.
    QTest::keyClick(&main, Qt::Key_F1);
    HelpWindow* help = main.help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->windowTitle().startsWith(QStringLiteral("Holtwinder Help")));
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/Hw12/index.html")));

    make_current("Pat Doe");
    QTest::mouseClick(icon("Stroke Calcs."), Qt::LeftButton);
    // The key goes to the widget inside the frame, as it would with the focus there, and the page
    // follows the task: Stroke Calcs. leads to a place within api.html.
    QWidget* task = main.open_window(TaskWindow::StrokeCalcs)->widget();
    QTest::keyClick(task, Qt::Key_F1);
    // The same object is reused: a second F1 changes the page and makes no second window.
    EXPECT_EQ(main.help_window(), help) << "one help window";
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/Hw12/api.html#basis")));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("API"))) << "the page itself is shown";

    menu_item("&Player", "&Current")->trigger();
    QTest::keyClick(main.open_window(TaskWindow::CurrentPlayer)->widget(), Qt::Key_F1);
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/Hw12/current-player.html")));
}

// Escape closes every task window and the help, from the keyboard alone; the program stays.
TEST_F(MainWindowTest, EscapeClosesTheWindowInUse) {
    make_current("Pat Doe");
    MainWindow& main = window();
    // Keyboard focus exists only in the active window, so the main window is activated before any
    // widget is given the focus.
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const std::pair<const char*, TaskWindow> cases[] = {{"Add Round", TaskWindow::RoundEntry},
                                                        {"Report", TaskWindow::PerformanceReport},
                                                        {"Stroke Calcs.", TaskWindow::StrokeCalcs}};
    for (const auto& [tip, task] : cases) {
        QTest::mouseClick(icon(tip), Qt::LeftButton);
        // A QPointer turns null when the frame is deleted, so the wait below can watch for the
        // deletion without touching a dead object.
        QPointer<QMdiSubWindow> sub = main.open_window(task);
        ASSERT_NE(sub, nullptr) << tip;
        sub->widget()->setFocusPolicy(Qt::StrongFocus);  // a stand-in has no control to take it
        sub->widget()->setFocus();
        QTest::keyClick(sub->widget(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&sub] { return sub.isNull(); }, 1000)) << tip;
    }
    QTest::keyClick(&main, Qt::Key_F1);
    HelpWindow* help = main.help_window();
    ASSERT_NE(help, nullptr);
    // The help is a window of its own and has to be active before its browser can take the focus.
    QApplication::setActiveWindow(help);
    help->browser()->setFocus();
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    // The key was sent to the browser inside, so Escape has to work from the focused child and
    // close the whole help window.
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(main.isVisible());
}

// A message box's own event loop runs while its question is open: what the program does behind
// it (timers, events queued before) happens before the answer comes.
class ModalLoopPrompter : public RecordingPrompter {
  public:
    // Runs an event loop for 30 ms before passing the question on, so the recording and the
    // scripted answer come only after pending events have been handled.
    bool ask(std::string_view text, std::string_view title) override {
        QEventLoop box_loop;
        QTimer::singleShot(30, &box_loop, &QEventLoop::quit);
        box_loop.exec();
        return RecordingPrompter::ask(text, title);
    }
};

// A task window that asks before it closes, as the round entry does with holes on its card.
class AskingWindow : public QWidget {
  public:
    // Keeps a reference to the prompter, which therefore has to live as long as the window.
    explicit AskingWindow(Prompter& prompter) : prompter_(prompter) {
        setWindowTitle(QStringLiteral("Asking window"));
        auto* done = new QPushButton(QStringLiteral("Done"), this);
        // Closes the widget itself and not the frame around it, one of the ways tried in the test
        // below.
        connect(done, &QPushButton::clicked, this, &QWidget::close);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        // Yes accepts the close event and lets the window go; No ignores it and the window stays
        // open.
        event->setAccepted(prompter_.ask("Discard the holes entered so far?"));
    }

  private:
    Prompter& prompter_;
};

// However a window that asks before it closes is closed (Escape, its frame's close box, a button
// of its own), the answer decides for the window and its frame together, and the golfer is asked
// once. A screen reader finds no empty frame left in the workspace, and the window opens again.
TEST_F(MainWindowTest, AWindowThatAsksTakesItsFrameAlongWhenTheAnswerClosesIt) {
    ModalLoopPrompter asking;
    context.prompter = &asking;
    registry.add(TaskWindow::RoundEntry,
                 [&asking](const WindowContext&) { return new AskingWindow(asking); });
    make_current("Pat Doe");
    MainWindow& main = window();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Each way starts at a different place: a key sent to the inner widget, the frame's own close,
    // and a button that closes the inner widget.
    const std::pair<const char*, std::function<void(QMdiSubWindow*)>> ways[] = {
        {"Escape", [](QMdiSubWindow* sub) { QTest::keyClick(sub->widget(), Qt::Key_Escape); }},
        {"close box", [](QMdiSubWindow* sub) { sub->close(); }},
        {"button", [](QMdiSubWindow* sub) { sub->widget()->findChild<QPushButton*>()->click(); }},
    };
    // Counts the windows a screen reader finds in the workspace. A workspace that cannot be found
    // gives -1, which no check could mistake for an empty one.
    const auto frames_heard = [&main] {
        QAccessibleInterface* workspace = accessible_named(main, QStringLiteral("Workspace"));
        return workspace == nullptr ? -1 : workspace->childCount();
    };
    for (const auto& [way, close] : ways) {
        // No is tried first and the window then closed with Yes, so each of the six rounds opens a
        // new one.
        for (const bool answer : {false, true}) {
            SCOPED_TRACE(std::string(way) + (answer ? ", Yes" : ", No"));
            QTest::mouseClick(icon("Add Round"), Qt::LeftButton);
            QPointer<QMdiSubWindow> sub = main.open_window(TaskWindow::RoundEntry);
            ASSERT_NE(sub, nullptr);
            sub->widget()->setFocusPolicy(Qt::StrongFocus);
            sub->widget()->setFocus();
            EXPECT_EQ(frames_heard(), 1);
            asking.clear();
            asking.script_answers({answer});
            close(sub);
            // Longer than the 30 ms loop inside the question, so a second question raised by
            // closing the frame after the widget would be in the list by now and fail the
            // comparison.
            QTest::qWait(80);
            EXPECT_EQ(asking.texts(), std::vector<std::string>{"Discard the holes entered so far?"});
            if (answer) {
                EXPECT_TRUE(QTest::qWaitFor([&sub] { return sub.isNull(); }, 1000));
                EXPECT_EQ(main.open_window(TaskWindow::RoundEntry), nullptr);
                EXPECT_EQ(frames_heard(), 0);
            } else {
                // Fatal, because the lines below read through the pointer; after No, both the
                // frame and its content must still be visible.
                ASSERT_FALSE(sub.isNull());
                EXPECT_TRUE(sub->isVisible());
                EXPECT_TRUE(sub->widget()->isVisible());
                EXPECT_EQ(frames_heard(), 1);
                // Left open: the next round of the table starts from a closed workspace.
                asking.script_answers({true});
                sub->close();
                EXPECT_TRUE(QTest::qWaitFor([&sub] { return sub.isNull(); }, 1000));
            }
        }
    }
}

// Inside the workspace, the access keys of an analysis window's captions lead to their controls:
// none of them is taken by a menu of the main window.
TEST_F(MainWindowTest, AccessKeysOfAnAnalysisReachItsControlsNotTheMenus) {
    data.copy_from(test::kCliFixture);
    registry.add(TaskWindow::HoleByHole, [](const WindowContext& c) { return new HoleByHoleWindow(c); });
    registry.add(TaskWindow::SeasonsAndCourses,
                 [](const WindowContext& c) { return new SeasonsAndCoursesWindow(c); });
    registry.add(TaskWindow::StrokesGo, [](const WindowContext& c) { return new StrokesGoWindow(c); });
    MainWindow& main = window();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // A key the main window's menus also had would be one ambiguous shortcut, which Qt gives to the
    // two in turn: each key is pressed twice, and both presses must reach the control.
    for (const TaskWindow task :
         {TaskWindow::HoleByHole, TaskWindow::SeasonsAndCourses, TaskWindow::StrokesGo}) {
        main.open_task(task, std::nullopt, true, true);
        QMdiSubWindow* sub = main.open_window(task);
        ASSERT_NE(sub, nullptr);
        int keys_tried = 0;
        for (QLabel* label : sub->widget()->findChildren<QLabel*>()) {
            // A label leads somewhere only if it has both an ampersand and a buddy control; the
            // rest are skipped. A caption such as "S&eason" would give position 1 and the key e.
            const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
            if (amp < 0 || label->buddy() == nullptr) {
                continue;
            }
            const char key = label->text().at(amp + 1).toLower().toLatin1();
            ++keys_tried;
            for (int press = 1; press <= 2; ++press) {
                // Puts the focus back on the window before each press; otherwise the second press
                // would find the control already focused and prove nothing.
                sub->widget()->setFocus();
                QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
                    << label->text().toStdString() << " opened a menu at press " << press;
                EXPECT_EQ(QApplication::focusWidget(), label->buddy())
                    << label->text().toStdString() << " at press " << press;
                // A menu that did open is closed again, so one failure does not swallow the keys
                // of the next label.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    popup->close();
                }
            }
        }
        // Without this, a window whose labels had no access keys would pass with nothing tried.
        EXPECT_GT(keys_tried, 0) << sub->windowTitle().toStdString();
    }
}

// Windows set their own place, size, state and title buttons before they are handed over, and the
// frame in the workspace has to take these on.
TEST_F(MainWindowTest, WindowsPlaceThemselvesInTheWorkspace) {
    registry.add(TaskWindow::CourseDeletion, [](const WindowContext&) {
        auto* widget = new QWidget;
        widget->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        widget->setGeometry(120, 60, 400, 200);
        return widget;
    });
    registry.add(TaskWindow::RoundEntry, [](const WindowContext&) {
        auto* widget = new QWidget;
        widget->setWindowState(Qt::WindowMaximized);
        return widget;
    });
    MainWindow& main = window();
    make_current("Pat Doe");
    // The maximised window is opened first on purpose: a Qt workspace by default passes the
    // maximised state on to the next window activated.
    QTest::mouseClick(icon("Add Round"), Qt::LeftButton);
    EXPECT_TRUE(main.open_window(TaskWindow::RoundEntry)->isMaximized());

    // A maximised window does not make the next one maximised.
    menu_item("&Course", "&Remove")->trigger();
    QMdiSubWindow* deletion = main.open_window(TaskWindow::CourseDeletion);
    ASSERT_NE(deletion, nullptr);
    EXPECT_FALSE(deletion->isMaximized());
    // This is the frame's geometry in the workspace, and it equals what the widget asked for.
    EXPECT_EQ(deletion->geometry(), QRect(120, 60, 400, 200));
    // The widget asked for a title and a close button only, so the frame must not add the other
    // two.
    EXPECT_FALSE(deletion->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(deletion->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// A window taller than the workspace, as the course editor is in a large font, is scrolled to:
// its lowest controls (the editor's save button) stay within reach.
TEST_F(MainWindowTest, AWindowTallerThanTheWorkspaceIsScrolledIntoView) {
    // At 1600 pixels the widget is far taller than the 768-pixel screen of the context, whatever
    // the menus and toolbar take away.
    registry.add(TaskWindow::CourseEditor, [](const WindowContext&) {
        auto* widget = new QWidget;
        widget->setGeometry(20, 10, 400, 1600);
        return widget;
    });
    MainWindow& main = window();
    QTest::mouseClick(icon("Courses"), Qt::LeftButton);
    QMdiSubWindow* editor = main.open_window(TaskWindow::CourseEditor);
    ASSERT_NE(editor, nullptr);
    // Lets the pending layout and resize events run, so the scroll bar's range fits the new
    // window.
    QApplication::processEvents();
    QMdiArea* workspace = main.workspace();
    // A precondition: in a workspace tall enough for the editor there would be nothing to scroll.
    ASSERT_GT(editor->height(), workspace->viewport()->height());

    QScrollBar* scroll = workspace->verticalScrollBar();
    ASSERT_TRUE(scroll->isVisible());
    scroll->setValue(scroll->maximum());
    QApplication::processEvents();
    const QRect in_view = workspace->viewport()->rect();
    // Scrolling moves the windows within the viewport, so the editor's bottom edge should now lie
    // inside it. One pixel of slack is allowed below, and the second check rules out scrolling
    // past the window.
    EXPECT_LE(editor->geometry().bottom(), in_view.bottom() + 1);
    EXPECT_GE(editor->geometry().bottom(), in_view.top());
}

TEST_F(MainWindowTest, AWindowMissingFromTheRegistryOpensNothing) {
    // An empty registry, used with a main window of the test's own in place of the fixture's.
    WindowRegistry partial;
    WindowContext same = context;
    MainWindow main(same, partial);
    main.show();
    // With a player on file, the clicks get past the check for one, so it is the missing factory
    // that stops them.
    make_current("Pat Doe");
    for (auto* button : main.toolbar()->icons()) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_TRUE(main.workspace()->subWindowList().isEmpty());
    // The editors' icons would normally write a mode; none may be left for a window that never
    // opens.
    EXPECT_FALSE(data.exists("io.tmp"));
    EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(MainWindowTest, ExitClosesEveryWindow) {
    MainWindow& main = window();
    QTest::mouseClick(icon("Players"), Qt::LeftButton);
    QTest::keyClick(&main, Qt::Key_F1);
    // Exit may delete both windows, so they are watched through pointers that turn null.
    QPointer<QMdiSubWindow> editor = main.open_window(TaskWindow::PlayerEditor);
    QPointer<HelpWindow> help = main.help_window();
    menu_item("&File", "E&xit")->trigger();
    QTest::qWait(30);
    // The fixture owns the main window, so Exit must close it without deleting it; this line still
    // uses the object.
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(editor.isNull());
    // The help may be deleted or just hidden; either counts as closed, while the editor must be
    // gone.
    EXPECT_TRUE(help.isNull() || !help->isVisible());
}

}  // namespace
}  // namespace hw
