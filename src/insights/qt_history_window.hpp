#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "shell/window_context.hpp"

class QComboBox;
class QLayout;
class QLabel;
class QMenuBar;
class QTableView;
class QWidget;

namespace hw {

// What the windows of a player's whole history (Hole by Hole, Seasons and Courses, Where the
// Strokes Go) share. Each follows the data (shell/data_follower.hpp): when the files change it
// reads them again, keeping the player and the choices shown where they still exist, and says the
// analyses' message when its player is gone.

// The current player of the data folder; without one, the golfer is told to choose one in the
// main window and the text is empty.
std::string current_player_or_notice(const WindowContext& context);

// The players of the data folder in the list, the current player first and chosen.
void fill_player_list(QComboBox* list, const DataDir& dir, const std::string& current_player);

// A list to pick from; typing finds an entry and never adds one.
QComboBox* new_pick_list(QWidget* parent, const char* object_name);
// A label with its access key ("Peri&od:") standing before the list it names, in a row of choices;
// the two stay together where the row goes on on a new line.
void add_labelled_list(QLayout* row, const char* caption, QComboBox* list);
// After the data files changed: the players as they are now, the current player first, and the
// one shown still chosen. False when that player is gone (removed): then none is chosen.
bool refill_player_list(QComboBox* list, const DataDir& dir, const std::string& current_player,
                        const std::string& shown_player);

// The bold line above the figures that says whose figures they are, or why there are none.
QLabel* new_title_line(QWidget* parent);
// The same line reached from the keyboard and named "Showing", so that a screen reader says it in
// the window's reading order.
QLabel* new_showing_line(QWidget* parent);
// A table of figures to read, not to edit: one cell chosen at a time, the arrow keys walk its
// cells and Tab leaves it for the next control.
void set_up_figure_table(QTableView* table);
// Shows `text` on the title line; a line named for the keyboard ("Showing") also carries it as its
// description, which a screen reader says after the name.
void show_title(QLabel* title_line, const std::string& text);

// The File menu: Save Picture..., Print..., Export Table... and Exit.
struct HistoryFileActions {
    std::function<void()> save_picture;
    std::function<void()> print;
    std::function<void()> export_table;
};
void add_history_file_menu(QMenuBar* menus, QWidget* window, const HistoryFileActions& actions);

// File > Export Table...: `csv` into a file of the golfer's choice, suggested as "<title>.csv";
// a file that cannot be written is told.
void export_table_file(QWidget* window, Prompter& prompter, std::string_view title, const std::string& csv);

}  // namespace hw
