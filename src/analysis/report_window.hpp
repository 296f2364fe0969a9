#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

#include "analysis/report.hpp"
#include "shell/window_context.hpp"

class QComboBox;
class QLabel;

namespace hw {

class CanvasWidget;

// "Player Performance Report": the progression table on its grey band and the score graph of one
// player, produced once the window is on screen and again for each player show_picked_player.
class ReportWindow : public QWidget {
  public:
    explicit ReportWindow(const WindowContext& context, QWidget* parent = nullptr);

    // Reads the player's rounds, then draws the graph and prints the table.
    void getrounds();
    // Player > Change: the list appears for the next pick.
    void change_player();

    const std::string& player() const { return player_; }
    // The last report produced, if any.
    const std::optional<PerformanceReport>& report() const { return report_; }
    QString status_text() const;
    CanvasWidget* surface() const { return surface_; }
    QComboBox* player_list() const { return player_list_; }
    QTimer& start_timer() { return timer_; }

  private:
    void getcurrent();
    void getplayers();
    void show_picked_player();
    void clear_drawing();
    void show_status(const std::string& text);

    WindowContext context_;
    std::string player_;
    std::optional<PerformanceReport> report_;
    CanvasWidget* surface_ = nullptr;
    QLabel* status_line_ = nullptr;
    QLabel* list_label_ = nullptr;
    QComboBox* player_list_ = nullptr;
    QTimer timer_;
};

}  // namespace hw
