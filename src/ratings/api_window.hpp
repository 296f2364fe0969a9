#pragma once

#include <QWidget>

#include "shell/window_context.hpp"
#include "ui/canvas.hpp"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace hw {

// "Stroke Adjustment Calculations": the API of one player next to the value computed the time
// before, kept in the player's API history file.
class ApiWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ApiWindow(const WindowContext& context, QWidget* parent = nullptr);

    // Lists every player of players.txt by display name.
    void getplayers();
    // Normal size, in the middle of the screen.
    void centre_on_screen();
    // The pick: the last API first, then the new one, which replaces it on file.
    void show_api();

    QComboBox* player_list() const { return player_list_; }
    QLineEdit* new_api_box() const { return new_api_box_; }
    QLineEdit* last_api_box() const { return last_api_box_; }
    QLineEdit* change_box() const { return change_box_; }
    QGroupBox* new_api_frame() const { return new_api_frame_; }
    QPushButton* done_button() const { return done_button_; }
    Rgb frame_colour() const { return frame_colour_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void paint_frame(Rgb colour);

    WindowContext context_;
    QComboBox* player_list_;
    QPushButton* done_button_;
    QGroupBox* new_api_frame_;
    QGroupBox* last_api_frame_;
    QLineEdit* new_api_box_;
    QLineEdit* last_api_box_;
    QLineEdit* change_box_;
    Rgb frame_colour_ = colors::kRed;
};

}  // namespace hw
