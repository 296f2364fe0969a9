#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/marked_text.hpp"
#include "insights/hole_by_hole.hpp"
#include "insights/player_history.hpp"
#include "shell/data_follower.hpp"
#include "shell/window_context.hpp"
#include "ui/qt_picture_export.hpp"

class QComboBox;
class QLabel;
class QSplitter;
class QTableView;

namespace hw {

class CanvasWidget;
class HoleSortModel;
class HoleTableModel;

inline constexpr std::string_view kHoleByHoleTitle = HW_TR("Holtwinder", "Hole by Hole");

// "Hole by Hole": where a player's strokes go on each hole of one tee set, over the whole history
// or a part of it. The player (the current player first), the tee set and the period are chosen
// at the top; the table of the 18 holes and OUT, IN and TOTAL below them sorts by any column; the
// chart of each hole's average to par with the Hardest line is drawn at the bottom. Table and
// chart share the room through a splitter the golfer can move; it opens with the whole table shown
// where the chart keeps room enough.
class HoleByHoleWindow : public QWidget, public DataFollower {
  public:
    explicit HoleByHoleWindow(const WindowContext& context, QWidget* parent = nullptr);
    ~HoleByHoleWindow() override;

    // The files changed: the same player, tee set and period read again where they still exist.
    void data_files_changed() override;

    QComboBox* player_list() const { return player_list_; }
    QComboBox* tee_set_list() const { return tee_set_list_; }
    QComboBox* period_list() const { return period_list_; }
    QTableView* table() const { return table_; }
    CanvasWidget* chart() const { return chart_; }
    QLabel* title_line() const { return title_line_; }
    QLabel* table_legend() const { return table_legend_; }
    QSplitter* splitter() const { return splitter_; }
    // What the window shows now; nothing before a player with rounds is chosen.
    const std::optional<HoleByHole>& figures() const { return figures_; }

    // File > Export Table...: the table as shown, as a CSV file of the golfer's choice.
    void export_table();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The chosen player's tee sets, `keep` chosen where the player still has rounds there.
    void show_player(const std::optional<TeeSetChoice>& keep = std::nullopt);
    void show_tee_set();
    void show_period();
    void show_nothing(const std::string& why);
    void draw_chart();
    // Until the golfer moves the splitter: the table as tall as its rows, when the chart keeps
    // its least room below it.
    void share_room();
    // The whole window as one picture at the size of the screen: title, table and chart.
    PicturePainter picture() const;
    void save_picture();
    void print_picture();

    WindowContext context_;
    std::string current_player_;
    std::string shown_player_;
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
    QLabel* table_legend_ = nullptr;
    CanvasWidget* chart_ = nullptr;
    QSplitter* splitter_ = nullptr;
    bool room_shared_by_golfer_ = false;
};

}  // namespace hw
