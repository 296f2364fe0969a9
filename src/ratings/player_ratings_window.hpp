#pragma once

#include <QWidget>
#include <array>

#include "ratings/career_totals.hpp"
#include "shell/window_context.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace hw {

// "Player Ratings": one player's career averages, his rank in each category among every player
// on file, the TOTAL RATING, and three reference rows to measure him against.
class PlayerRatingsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit PlayerRatingsWindow(const WindowContext& context, QWidget* parent = nullptr);

    void getplayers();
    void place_on_screen();
    // The career averages of the picked player; sets `noname` when nobody was picked.
    void getrounds(const TeeSetIndex& tee_sets);
    // Counts the players, ranks the picked player in each category and adds up the ranks.
    void getrank(const TeeSetIndex& tee_sets);
    // Fills the three reference rows.
    void fill_reference_rows();

    // The picked player's career averages (`fhtot` to `sctot`) and whether nobody was picked.
    const CareerAverages& averages() const { return averages_; }
    bool noname() const { return noname_; }

    QComboBox* player_list() const { return player_list_; }
    QLineEdit* players_box() const { return players_box_; }
    QLineEdit* total_box() const { return total_box_; }
    const std::array<QLineEdit*, 5>& average_boxes() const { return average_boxes_; }
    const std::array<QLineEdit*, 5>& rank_boxes() const { return rank_boxes_; }
    const std::array<std::array<QLineEdit*, 5>, 3>& reference_boxes() const { return reference_boxes_; }
    const std::array<QLabel*, 3>& pictures() const { return pictures_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void rate_picked_player();

    WindowContext context_;
    QComboBox* player_list_;
    QLineEdit* players_box_;
    QLineEdit* total_box_;
    std::array<QLineEdit*, 5> average_boxes_{};
    std::array<QLineEdit*, 5> rank_boxes_{};
    std::array<std::array<QLineEdit*, 5>, 3> reference_boxes_{};
    std::array<QLabel*, 3> pictures_{};
    CareerAverages averages_;
    bool noname_ = true;
};

}  // namespace hw
