#pragma once

#include <QMainWindow>
#include <array>
#include <optional>
#include <string>

#include "analysis/detail_drawing.hpp"
#include "analysis/round_analysis.hpp"
#include "analysis/round_card.hpp"
#include "shell/window_context.hpp"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace hw {

class CanvasWidget;

// "Round Analysis": one stored round of one player as a score card, with paging through the
// player's rounds, picking a round or another player, printing, and the six detail views drawn
// on the window's surface below the card.
class RoundAnalysisWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit RoundAnalysisWindow(const WindowContext& context, QWidget* parent = nullptr);

    // Empties the card.
    void cleartop();
    // The current player's display name from current.plr; false (after the message) when it
    // cannot be read.
    bool getcurrent();
    // Lists the player's rounds and counts them.
    void getrounds();
    // Shows the round with the current round number on the card.
    void getroundinfo();
    // Draws detail view 0 to 5 of the round shown.
    void analyze(int index);

    void previous_round();
    void next_round();
    void select_round();
    void change_player();
    void choose_list_item(int index);
    // Asks for a printer (a PDF file among the choices) and prints the window's image.
    void print_window();
    // The window's image, scaled to fit the page. False when nothing could be painted.
    bool print_window_image(QPrinter& printer);

    enum class ListMode { Nothing = 0, Players = 1, Rounds = 2 };

    const std::string& player_name() const { return player_name_; }
    int round_number() const { return round_number_; }
    int round_count() const { return round_count_; }
    ListMode list_mode() const { return list_mode_; }
    const RoundCard& card() const { return card_; }
    // The view drawn last, or nothing after a clearing.
    const std::optional<DetailView>& drawn_view() const { return drawn_view_; }
    DetailGeometry detail_geometry() const;
    const QImage& surface_image() const;

    QGroupBox* round_frame() const { return frame_; }
    QLineEdit* comments_box() const { return comments_; }
    QLabel* choice_label() const { return choice_label_; }
    QComboBox* choice_list() const { return choice_list_; }
    QPushButton* detail_button(int index) const { return detail_buttons_[static_cast<std::size_t>(index)]; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct CardRow {
        std::array<QLineEdit*, kHoles> holes{};
    };

    void build_card();
    void build_menus();
    void place_for_screen();
    void show_card(const RoundCard& card);
    void show_list(std::string_view caption, std::string_view accessible_name);
    void show_round(const RoundList& rounds);
    void show_round_info();
    void clear_surface();

    WindowContext context_;
    CanvasWidget* surface_ = nullptr;
    QGroupBox* frame_ = nullptr;
    CardRow hole_row_;
    CardRow par_row_;
    CardRow putts_row_;
    CardRow score_row_;
    std::array<QCheckBox*, kHoles> fairway_marks_{};
    std::array<QCheckBox*, kHoles> sand_marks_{};
    QLineEdit* out_putts_ = nullptr;
    QLineEdit* out_score_ = nullptr;
    QLineEdit* in_putts_ = nullptr;
    QLineEdit* in_score_ = nullptr;
    QLineEdit* total_putts_ = nullptr;
    QLineEdit* total_score_ = nullptr;
    QLineEdit* out_par_ = nullptr;
    QLineEdit* in_par_ = nullptr;
    QLineEdit* total_par_ = nullptr;
    QLabel* comments_label_ = nullptr;
    QLineEdit* comments_ = nullptr;
    std::array<QPushButton*, 6> detail_buttons_{};
    QLabel* choice_label_ = nullptr;
    QComboBox* choice_list_ = nullptr;

    std::string player_name_;
    int round_number_ = 0;
    int round_count_ = 0;
    ListMode list_mode_ = ListMode::Nothing;
    RoundList rounds_;
    std::optional<LoadedRound> shown_;
    RoundCard card_;
    std::optional<DetailView> drawn_view_;
};

}  // namespace hw
