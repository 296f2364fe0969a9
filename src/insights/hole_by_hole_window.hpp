#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/course_records.hpp"
#include "insights/hole_by_hole.hpp"
#include "insights/player_history.hpp"
#include "shell/window_context.hpp"
#include "ui/qt_picture_export.hpp"

class QComboBox;
class QLabel;
class QTableView;

namespace hw {

class CanvasWidget;
class HoleSortModel;
class HoleTableModel;

inline constexpr std::string_view kHoleByHoleTitle = "Hole by Hole";

// "Hole by Hole": where a player's strokes go on each hole of one tee set, over the whole history
// or a part of it. The player (the current player first), the tee set and the period are chosen
// at the top; the table of the 18 holes and OUT, IN and TOTAL below them sorts by any column; the
// chart of each hole's average to par with the Hardest line is drawn at the bottom.
class HoleByHoleWindow : public QWidget {
  public:
    explicit HoleByHoleWindow(const WindowContext& context, QWidget* parent = nullptr);
    ~HoleByHoleWindow() override;

    QComboBox* player_list() const { return player_list_; }
    QComboBox* tee_set_list() const { return tee_set_list_; }
    QComboBox* period_list() const { return period_list_; }
    QTableView* table() const { return table_; }
    CanvasWidget* chart() const { return chart_; }
    QLabel* title_line() const { return title_line_; }
    // What the window shows now; nothing before a player with rounds is chosen.
    const std::optional<HoleByHole>& figures() const { return figures_; }

    // File > Export Table...: the table as shown, as a CSV file of the golfer's choice.
    void export_table();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_player();
    void show_tee_set();
    void show_period();
    void show_nothing(const std::string& why);
    void draw_chart();
    // The whole window as one picture at the size of the screen: title, table and chart.
    PicturePainter picture() const;
    void save_picture();
    void print_picture();

    WindowContext context_;
    std::string current_player_;
    std::optional<PlayerHistory> history_;
    TeeSetIndex tee_sets_;
    std::vector<TeeSetChoice> tee_set_choices_;
    std::vector<const HistoryRound*> rounds_;
    std::vector<Period> periods_;
    std::optional<HoleByHole> figures_;

    QComboBox* player_list_ = nullptr;
    QComboBox* tee_set_list_ = nullptr;
    QComboBox* period_list_ = nullptr;
    QLabel* title_line_ = nullptr;
    HoleTableModel* model_ = nullptr;
    HoleSortModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    CanvasWidget* chart_ = nullptr;
};

}  // namespace hw
