/*
 * Fills the registry with the functions that open the program's windows and dialogs. No window is
 * built here: the lambdas capture nothing and work only from the context, and for dialogs the
 * host, given to them when they are called. add takes a factory that returns a new window, while
 * add_dialog takes a function that runs a dialog to its end and returns nothing. main fills the
 * registry before it builds the main window with it.
 */
#include "app/task_windows.hpp"

#include "analysis/line_graph_window.hpp"
#include "analysis/pie_window.hpp"
#include "analysis/report_window.hpp"
#include "analysis/round_analysis_window.hpp"
#include "backup/restore_season_window.hpp"
#include "courses/course_deletion_window.hpp"
#include "courses/course_editor_window.hpp"
#include "insights/hole_by_hole_window.hpp"
#include "insights/seasons_and_courses_window.hpp"
#include "insights/strokes_go_window.hpp"
#include "players/player_editor_window.hpp"
#include "players/player_removal_window.hpp"
#include "ratings/api_window.hpp"
#include "ratings/player_ratings_window.hpp"
#include "ratings/world_stats_window.hpp"
#include "roundentry/round_entry_window.hpp"
#include "shell/current_player_window.hpp"

// One line per task window: each subsystem adds its own.

namespace hw {

void register_task_windows(WindowRegistry& registry) {
    // The window is made on the heap and handed back as a bare pointer, so it outlives the call
    // and the lambda keeps no hold on it.
    registry.add(TaskWindow::CurrentPlayer,
                 [](const WindowContext& c) { return new CurrentPlayerWindow(c); });
    registry.add(TaskWindow::RoundAnalysis,
                 [](const WindowContext& c) { return new RoundAnalysisWindow(c); });
    registry.add(TaskWindow::PerformanceReport, [](const WindowContext& c) { return new ReportWindow(c); });
    registry.add(TaskWindow::LineGraphs, [](const WindowContext& c) { return new LineGraphWindow(c); });
    registry.add(TaskWindow::PieGraphs, [](const WindowContext& c) { return new PieWindow(c); });
    registry.add(TaskWindow::RoundEntry, [](const WindowContext& c) { return new RoundEntryWindow(c); });
    registry.add(TaskWindow::PlayerRatings,
                 [](const WindowContext& c) { return new PlayerRatingsWindow(c); });
    registry.add(TaskWindow::StrokeCalcs, [](const WindowContext& c) { return new ApiWindow(c); });
    registry.add(TaskWindow::WorldStats, [](const WindowContext& c) { return new WorldStatsWindow(c); });
    registry.add(TaskWindow::PlayerEditor, [](const WindowContext& c) { return new PlayerEditorWindow(c); });
    registry.add(TaskWindow::PlayerRemoval,
                 [](const WindowContext& c) { return new PlayerRemovalWindow(c); });
    registry.add(TaskWindow::CourseEditor, [](const WindowContext& c) { return new CourseEditorWindow(c); });
    registry.add(TaskWindow::CourseDeletion,
                 [](const WindowContext& c) { return new CourseDeletionWindow(c); });
    registry.add(TaskWindow::HoleByHole, [](const WindowContext& c) { return new HoleByHoleWindow(c); });
    registry.add(TaskWindow::SeasonsAndCourses,
                 [](const WindowContext& c) { return new SeasonsAndCoursesWindow(c); });
    registry.add(TaskWindow::StrokesGo, [](const WindowContext& c) { return new StrokesGoWindow(c); });
    // A backup needs no window class: the function asks for a file over host.parent, writes the
    // backup and returns.
    registry.add_dialog(TaskWindow::SeasonBackup, [](const WindowContext& c, const DialogHost& host) {
        back_up_season_to_chosen_file(c, host.parent);
    });
    // The window can live on the stack because exec() returns only once the dialog is closed. It
    // is given close_task_windows since open task windows must go before the data they show is
    // replaced.
    registry.add_dialog(TaskWindow::SeasonRestore, [](const WindowContext& c, const DialogHost& host) {
        RestoreSeasonWindow window(c, host.close_task_windows, host.parent);
        window.exec();
    });
}

}  // namespace hw
