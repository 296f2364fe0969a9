#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/marked_text.hpp"
#include "insights/player_history.hpp"
#include "insights/strokes_go.hpp"
#include "shell/data_follower.hpp"
#include "shell/window_context.hpp"
#include "ui/qt_picture_export.hpp"

class QComboBox;
class QLabel;
class QTableView;

namespace hw {

class CanvasWidget;
class StrokesTableModel;

inline constexpr std::string_view kStrokesGoTitle = HW_TR("Holtwinder", "Where the Strokes Go");

// "Where the Strokes Go": how a player's strokes above par divide between the parts of the game,
// over the whole history or a part of it, against the player's own best third of rounds. The
// player (the current player first) and the period are chosen at the top; the table of the parts
// below, the line that says what to practise first under it, and the chart of each part's bars
// at the bottom.
class StrokesGoWindow : public QWidget, public DataFollower {
  public:
    explicit StrokesGoWindow(const WindowContext& context, QWidget* parent = nullptr);
    ~StrokesGoWindow() override;

    QComboBox* player_list() const { return player_list_; }
    QComboBox* period_list() const { return period_list_; }
    QTableView* table() const { return table_; }
    QLabel* practise_line() const { return practise_line_; }
    CanvasWidget* chart() const { return chart_; }
    QLabel* title_line() const { return title_line_; }
    // What the window shows now; nothing before a player on file is chosen.
    const std::optional<StrokesGo>& figures() const { return figures_; }

    // File > Export Table...: the table as shown, as a CSV file of the golfer's choice.
    void export_table();

    // The player and the period kept where they still are; a player who is gone says so.
    void data_files_changed() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_player();
    void show_period();
    void show_nothing(const std::string& why);
    // The table as tall as its rows, without a scroll bar: the chart takes the rest.
    void fit_table();
    void draw_chart();
    // The whole window as one picture at the size of the screen: title, table, line and chart.
    PicturePainter picture() const;
    void save_picture();
    void print_picture();

    WindowContext context_;
    std::string current_player_;
    std::string shown_player_;
    std::optional<PlayerHistory> history_;
    TeeSetIndex tee_sets_;
    std::vector<Period> periods_;
    std::optional<StrokesGo> figures_;

    QComboBox* player_list_ = nullptr;
    QComboBox* period_list_ = nullptr;
    QLabel* title_line_ = nullptr;
    StrokesTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* practise_line_ = nullptr;
    CanvasWidget* chart_ = nullptr;
};

}  // namespace hw
