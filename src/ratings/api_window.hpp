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
    void setres();
    // The pick: the last API first, then the new one, which replaces it on file.
    void getAPI();

    QComboBox* player_list() const { return Combo1; }
    QLineEdit* new_api_box() const { return Text1; }
    QLineEdit* last_api_box() const { return Text2; }
    QLineEdit* change_box() const { return Text3; }
    QGroupBox* new_api_frame() const { return Frame1; }
    QPushButton* done_button() const { return Command1; }
    Rgb frame_colour() const { return frame_colour_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void paint_frame(Rgb colour);

    WindowContext context_;
    QComboBox* Combo1;
    QPushButton* Command1;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    Rgb frame_colour_ = colors::kRed;
};

}  // namespace hw
