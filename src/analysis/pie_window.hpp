#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "analysis/pie_drawing.hpp"
#include "shell/window_context.hpp"

class QComboBox;
class QLabel;
class QRadioButton;

namespace hw {

class CanvasWidget;

// "Pie Graphs": six graphs of one player's play, drawn from the totals that `getrounds` keeps in
// pie.tmp.
class PieWindow : public QWidget {
  public:
    explicit PieWindow(const WindowContext& context, QWidget* parent = nullptr);

    void getrounds();
    // Draws the graph of option button i (0 to 5).
    void draw_graph(std::size_t i);
    void change_player();

    const std::string& selected_name() const { return selected_; }
    QRadioButton* graph_option(std::size_t i) const { return graph_options_[i]; }
    QComboBox* player_list() const { return player_list_; }
    QLabel* list_label() const { return list_label_; }
    CanvasWidget* surface() const { return surface_; }

  private:
    void getcurrent();
    void getplayers();
    void show_picked_player();
    void set_options_enabled(bool enabled);
    // Message and close, for a player with nothing to put in the overall graph.
    void close_for_no_rounds();
    PieGeometry geometry() const;

    WindowContext context_;
    std::string selected_;
    CanvasWidget* surface_ = nullptr;
    QLabel* list_label_ = nullptr;
    QComboBox* player_list_ = nullptr;
    std::array<QRadioButton*, 6> graph_options_{};
};

}  // namespace hw
