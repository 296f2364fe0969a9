#pragma once

#include <QWidget>
#include <array>

#include "ratings/world_stats.hpp"
#include "shell/window_context.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace hw {

// "World Stats File Preparation": the golfer picks a player, types the country and state, and
// PREPARE FILES writes the player's world stats file from the boxes.
class WorldStatsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit WorldStatsWindow(const WindowContext& context, QWidget* parent = nullptr);

    // Lists every player of players.txt; tells the user when the file cannot be read.
    void getplayers();
    void place_on_screen();
    // PREPARE FILES: the checks, then the API (`gethc`), the statistics (`getrounds`) and the
    // file (`uploadfile`).
    void prepare();

    QComboBox* player_list() const { return player_list_; }
    QLineEdit* id_box() const { return id_box_; }
    QCheckBox* remember_id() const { return remember_id_; }
    QPushButton* prepare_button() const { return prepare_button_; }
    QPushButton* cancel_button() const { return cancel_button_; }
    // "ID File Check", "Computing ZRK API", "Compiling Stats", "Preparing File".
    const std::array<QCheckBox*, 4>& progress() const { return progress_; }
    // Name, Country (3), State/Prov (2), # of rounds, ZRK API, Fairways %, Greens %, Sand %,
    // Putting, Scoring Avg.
    const std::array<QLineEdit*, 10>& boxes() const { return boxes_; }

  private:
    void show_picked_player();
    WorldStatsBoxes box_texts() const;
    void show_boxes(const WorldStatsBoxes& boxes);

    WindowContext context_;
    QComboBox* player_list_;
    QLineEdit* id_box_;
    QCheckBox* remember_id_;
    QPushButton* prepare_button_;
    QPushButton* cancel_button_;
    std::array<QCheckBox*, 4> progress_{};
    std::array<QLineEdit*, 10> boxes_{};
};

}  // namespace hw
