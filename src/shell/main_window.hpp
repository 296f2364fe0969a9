#pragma once

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>

#include "datafiles/flag_files.hpp"
#include "shell/data_follower.hpp"
#include "shell/help_window.hpp"
#include "shell/toolbar_widget.hpp"
#include "shell/window_context.hpp"
#include "shell/window_registry.hpp"

class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;

namespace hw {

// The program's window, titled with its name and version: fills the screen, holds every task window in its
// workspace, and carries the green toolbar with its tips and the four menus. It owns no data; it only hands
// the editors their mode through io.tmp and keeps the analyses shut while there is no current player.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(const WindowContext& context, const WindowRegistry& registry, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Places the window over the whole screen with the toolbar at the top; the toolbar is the
    // same in every resolution class.
    void fill_screen();
    // Whether current.plr names a player; when not, says "Select Current Player" (checkcurrent).
    bool has_current_player();
    // One tick of the tip timer: the recorded icon's tip, over that icon's top left corner.
    void show_tip();

    // Opens a task window, or raises it when it is open already.
    void open_task(TaskWindow window, std::optional<WindowMode> mode, bool needs_current_player,
                   bool hides_tip);
    // Opens the help on the page of the window the user is working in.
    void show_help();
    // File > Preferences...: the yards or metres the windows opened from now on show.
    void choose_preferences();
    // What the windows opened from now on are given.
    const WindowContext& context() const { return context_; }
    // Closes every task window; false when one refused to close.
    bool close_task_windows();

    ToolbarStrip* toolbar() const { return strip_; }
    QLineEdit* tip_box() const;
    const QTimer& tip_timer() const { return tip_timer_; }
    int tip_kind() const { return tip_kind_; }
    QMdiArea* workspace() const { return workspace_; }
    // The sub-window of an open task window, or nullptr.
    QMdiSubWindow* open_window(TaskWindow window) const;
    HelpWindow* help_window() const { return help_; }
    // The status bar's line on who is playing.
    QLabel* current_player_line() const { return current_player_line_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_menus();
    void pointer_on_icon(int kind);
    void pointer_on_bare_strip();
    void hide_tip();
    void task_window_gone(TaskWindow window);
    // Reads current.plr again into the status bar, and keeps watching it.
    void show_current_player();
    // Once the data folder has been quiet for a moment after a change: when a data file changed,
    // every open window that follows the data reads it again.
    void data_folder_settled();
    // Watches the folder and each data file in it: a round stored is appended to its file, which
    // only a watch on the file sees.
    void watch_data_files();

    WindowContext context_;
    const WindowRegistry& registry_;
    ToolbarStrip* strip_;
    QMdiArea* workspace_;
    QTimer tip_timer_;
    int tip_kind_ = 0;
    std::map<TaskWindow, QPointer<QMdiSubWindow>> open_;
    QPointer<HelpWindow> help_;
    QLabel* current_player_line_;
    // The data folder and current.plr: a pick is written by renaming a new file over the old one,
    // which only the folder sees.
    QFileSystemWatcher current_player_watch_;
    // A change of the data files comes as several writes (a stored round changes the round file,
    // the archive and the handicap): the windows read them once the last one is through.
    QFileSystemWatcher data_watch_;
    QTimer data_settle_timer_;
    DataFilesStamp data_files_;
};

}  // namespace hw
