#pragma once

#include <QWidget>
#include <array>

#include "roundentry/round_entry.hpp"
#include "shell/window_context.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hw {

class ValueLabel;

// "Round Entry": a round entered hole by hole onto a score card and stored for a player.
// The window only carries texts and clicks to the RoundEntry state and shows what it holds.
class RoundEntryWindow : public QWidget {
    Q_OBJECT

  public:
    explicit RoundEntryWindow(const WindowContext& context, QWidget* parent = nullptr);

    // Places the window by the screen's resolution class.
    void place_on_screen();

    const RoundEntry& entry() const { return entry_; }

  protected:
    // Up and Down in the putts and score boxes count like their "+" and "-" buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the close box ask before a card with holes on it is thrown away; "CANCEL" does not.
    void closeEvent(QCloseEvent* event) override;

  private:
    struct CardCells {
        ValueLabel* hole = nullptr;
        ValueLabel* yards = nullptr;
        ValueLabel* par = nullptr;
        QCheckBox* fairway = nullptr;
        QCheckBox* sand = nullptr;
        ValueLabel* putts = nullptr;
        ValueLabel* strokes = nullptr;
    };

    void build_choices();
    void build_entry_area();
    void build_card();
    void connect_events();
    void set_tab_order();
    // Shows the state: texts, marks, colours and which controls answer.
    void render();
    // After "NEXT HOLE": the next hole starts at its fairway mark, a finished round at storing.
    void focus_after_next_hole();

    WindowContext context_;
    RoundEntry entry_;
    bool cancelled_ = false;

    QComboBox* player_ = nullptr;
    QComboBox* course_ = nullptr;
    QComboBox* tees_ = nullptr;
    QComboBox* date_ = nullptr;
    QLineEdit* comments_ = nullptr;
    QRadioButton* nine_holes_ = nullptr;
    QRadioButton* eighteen_holes_ = nullptr;
    QCheckBox* front9_ = nullptr;
    QCheckBox* back9_ = nullptr;
    QLineEdit* hole_number_ = nullptr;
    QLineEdit* yardage_ = nullptr;
    QLineEdit* par_ = nullptr;
    QCheckBox* fairway_hit_ = nullptr;
    QCheckBox* sand_ = nullptr;
    QLineEdit* putts_ = nullptr;
    QLineEdit* score_ = nullptr;
    QPushButton* putts_minus_ = nullptr;
    QPushButton* putts_plus_ = nullptr;
    QPushButton* score_minus_ = nullptr;
    QPushButton* score_plus_ = nullptr;
    QPushButton* next_hole_ = nullptr;
    QPushButton* back_up_ = nullptr;
    QPushButton* enter_round_ = nullptr;
    QPushButton* cancel_ = nullptr;

    std::array<CardCells, kHoles> cells_{};
    ValueLabel* out_putts_ = nullptr;
    ValueLabel* out_strokes_ = nullptr;
    ValueLabel* in_putts_ = nullptr;
    ValueLabel* in_strokes_ = nullptr;
    ValueLabel* all_putts_ = nullptr;
    ValueLabel* all_strokes_ = nullptr;
    ValueLabel* par_total_ = nullptr;
    ValueLabel* score_to_par_ = nullptr;
};

}  // namespace hw
