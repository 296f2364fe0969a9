#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "analysis/trend.hpp"
#include "shell/window_context.hpp"

class QCheckBox;
class QComboBox;
class QLabel;

namespace hw {

class CanvasWidget;

// "Holtwinder Graphs": five statistics of every round of one player as curves with their running
// means; the check boxes at the right choose the curves.
class LineGraphWindow : public QWidget {
  public:
    explicit LineGraphWindow(const WindowContext& context, QWidget* parent = nullptr);

    void getrounds();
    void drawgraphs();
    void change_player();

    const std::string& selected_name() const { return selected_; }
    const std::vector<RoundTrend>& trends() const { return trends_; }
    QCheckBox* curve_box(std::size_t i) const { return curve_boxes_[i]; }
    QComboBox* player_list() const { return player_list_; }
    QLabel* status() const { return status_line_; }
    CanvasWidget* surface() const { return surface_; }

  private:
    void place_for_screen();
    void getcurrent();
    void getplayers();
    void redraw_chosen_curves();
    void show_picked_player();
    void show_status(const std::string& text);

    WindowContext context_;
    std::string selected_;
    std::vector<RoundTrend> trends_;
    CanvasWidget* surface_ = nullptr;
    std::array<QCheckBox*, 6> curve_boxes_{};
    QLabel* list_label_ = nullptr;
    QComboBox* player_list_ = nullptr;
    QLabel* status_line_ = nullptr;
};

}  // namespace hw
