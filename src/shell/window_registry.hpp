#pragma once

#include <functional>
#include <map>

#include "shell/window_context.hpp"

class QWidget;

namespace hw {

// Every task window the main window can open.
enum class TaskWindow {
    PlayerEditor,
    PlayerRemoval,
    CurrentPlayer,
    CourseEditor,
    CourseDeletion,
    RoundEntry,
    RoundAnalysis,
    PerformanceReport,
    LineGraphs,
    PieGraphs,
    PlayerRatings,
    StrokeCalcs,
    WorldStats,
    HoleByHole,
    SeasonsAndCourses,
    StrokesGo,
    // Dialogs of the File menu rather than windows of the workspace.
    SeasonBackup,
    SeasonRestore,
};
// The last of them, for walking every task window.
inline constexpr TaskWindow kLastTaskWindow = TaskWindow::SeasonRestore;

// What a dialog of the main window is given beside the context: its parent, and a way to close
// every task window (a restore must not leave a window open on the season it replaces). The
// latter is false when a window refused to close.
struct DialogHost {
    QWidget* parent = nullptr;
    std::function<bool()> close_task_windows;
};

// How the main window creates each task window. Each subsystem registers its windows once at
// start-up (src/app/task_windows.cpp); the main window asks the registry when an icon or a menu
// item is chosen and raises the window instead when it is open already.
//
// The main window shows what a factory returns as a sub-window of its workspace and takes from
// the new widget, as it stands when the constructor returns:
// - its geometry (setGeometry / move / resize) as the outer rectangle of the sub-window in the
//   workspace, frame and caption included (shell/resolution.hpp has the shared placements);
// - setWindowState(Qt::WindowMaximized) to open maximised;
// - its window flags: use_task_window_frame (ui/qt_widgets.hpp) gives a frame without minimise
//   and maximise buttons.
// A window that closes itself (close()) takes its sub-window with it. F1 opens the help page
// that shell/help_topics.cpp names for the window. A window that also derives from DataFollower
// (shell/data_follower.hpp) is asked to read the data files again whenever they change.
class WindowRegistry {
  public:
    using Factory = std::function<QWidget*(const WindowContext&)>;
    using Dialog = std::function<void(const WindowContext&, const DialogHost&)>;

    void add(TaskWindow window, Factory factory) { factories_[window] = std::move(factory); }
    void add_dialog(TaskWindow window, Dialog dialog) { dialogs_[window] = std::move(dialog); }
    bool has(TaskWindow window) const { return factories_.contains(window); }
    // Runs a dialog; false when none is registered.
    bool run_dialog(TaskWindow window, const WindowContext& context, const DialogHost& host) const {
        const auto it = dialogs_.find(window);
        if (it == dialogs_.end()) {
            return false;
        }
        it->second(context, host);
        return true;
    }
    // A new window, or nullptr when none is registered.
    QWidget* create(TaskWindow window, const WindowContext& context) const {
        const auto it = factories_.find(window);
        return it == factories_.end() ? nullptr : it->second(context);
    }

  private:
    std::map<TaskWindow, Factory> factories_;
    std::map<TaskWindow, Dialog> dialogs_;
};

}  // namespace hw
