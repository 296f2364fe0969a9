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
    void mnuchange();

    const std::string& selected_name() const { return selected_; }
    const std::vector<RoundTrend>& trends() const { return trends_; }
    QCheckBox* check(std::size_t i) const { return Check1[i]; }
    QComboBox* player_list() const { return Combo1; }
    QLabel* status() const { return Status; }
    CanvasWidget* surface() const { return surface_; }

  private:
    void setres();
    void getcurrent();
    void getplayers();
    void box_clicked();
    void picked();
    void show_status(const std::string& text);

    WindowContext context_;
    std::string selected_;
    std::vector<RoundTrend> trends_;
    CanvasWidget* surface_ = nullptr;
    std::array<QCheckBox*, 6> Check1{};
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Status = nullptr;
};

}  // namespace hw
