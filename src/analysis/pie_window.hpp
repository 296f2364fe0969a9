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
    void mnuchange();

    const std::string& selected_name() const { return selected_; }
    QRadioButton* option(std::size_t i) const { return Option1[i]; }
    QComboBox* player_list() const { return Combo1; }
    QLabel* list_label() const { return Label1; }
    CanvasWidget* surface() const { return surface_; }

  private:
    void getcurrent();
    void getplayers();
    void picked();
    void set_options_enabled(bool enabled);
    // Message and close, for a player with nothing to put in the overall graph.
    void norounds();
    PieGeometry geometry() const;

    WindowContext context_;
    std::string selected_;
    CanvasWidget* surface_ = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QRadioButton*, 6> Option1{};
};

}  // namespace hw
