#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "datafiles/course_records.hpp"
#include "datafiles/marked_text.hpp"
#include "insights/player_history.hpp"
#include "insights/seasons_and_courses.hpp"
#include "shell/data_follower.hpp"
#include "shell/window_context.hpp"
#include "ui/qt_picture_export.hpp"

class QComboBox;
class QLabel;
class QRadioButton;
class QTableView;

namespace hw {

class CanvasWidget;
class SeasonsTableModel;

inline constexpr std::string_view kSeasonsAndCoursesTitle = HW_TR("Holtwinder", "Seasons and Courses");

// "Seasons and Courses": a player's whole history with the same figures side by side, one column
// per season or one per course. The player (the current player first) and the grouping are chosen
// at the top; the table below has a row per figure, each season's figures marked against the
// season before, and a line on why its greens in regulation differ from the report's. At the
// bottom, by season the line of strokes to par per 18 of each season, by course a bar of it for
// each course.
class SeasonsAndCoursesWindow : public QWidget, public DataFollower {
  public:
    explicit SeasonsAndCoursesWindow(const WindowContext& context, QWidget* parent = nullptr);
    ~SeasonsAndCoursesWindow() override;

    // The files changed: the same player and grouping read again.
    void data_files_changed() override;

    QComboBox* player_list() const { return player_list_; }
    QRadioButton* by_season() const { return by_season_; }
    QRadioButton* by_course() const { return by_course_; }
    QTableView* table() const { return table_; }
    // The line of the seasons, or the bars of the courses.
    CanvasWidget* chart() const { return chart_; }
    QLabel* title_line() const { return title_line_; }
    QLabel* gir_note() const { return gir_note_; }
    // What the table and the chart show now, and the seasons the line is drawn from; nothing
    // before a player with rounds is chosen.
    const std::optional<SeasonsAndCourses>& figures() const { return figures_; }
    const std::optional<SeasonsAndCourses>& seasons() const { return seasons_; }

    // File > Export Table...: the table as shown, as a CSV file of the golfer's choice.
    void export_table();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_player();
    void show_groups();
    void show_nothing(const std::string& why);
    void draw_chart();
    // The whole window as one picture: title, table and line, at the width of the screen and as
    // tall as the screen, or taller for a table of many seasons.
    ScreenSize picture_size() const;
    PicturePainter picture() const;
    void save_picture();
    void print_picture();

    WindowContext context_;
    std::string current_player_;
    std::string shown_player_;
    std::optional<PlayerHistory> history_;
    TeeSetIndex tee_sets_;
    std::optional<SeasonsAndCourses> figures_;
    std::optional<SeasonsAndCourses> seasons_;

    QComboBox* player_list_ = nullptr;
    QRadioButton* by_season_ = nullptr;
    QRadioButton* by_course_ = nullptr;
    QLabel* title_line_ = nullptr;
    SeasonsTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* gir_note_ = nullptr;
    CanvasWidget* chart_ = nullptr;
};

}  // namespace hw
