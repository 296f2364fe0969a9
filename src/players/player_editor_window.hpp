#pragma once

#include <QWidget>

#include "players/player_editor.hpp"
#include "shell/window_context.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace hw {

// Creates a player (mode 1) or browses and edits the players on file (mode 2); the mode is the
// one the main window left in io.tmp.
class PlayerEditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit PlayerEditorWindow(const WindowContext& context, QWidget* parent = nullptr);

    PlayerEditorMode mode() const { return mode_; }
    int shown_number() const { return shown_number_; }

  private:
    // Reads players.txt for the last number and shows the new or the last player's number
    // (the original getplayers).
    void show_last_number();
    // Shows player n, or the "Player Deleted" texts for a number without a record (getinfo).
    void show_player(int n);
    // Stores the entries (or tells why not) and closes the window (saveplayer).
    void save_and_close();
    void browse(int step);
    PlayerRecord boxes() const;
    void show_boxes(const PlayerRecord& player);

    WindowContext context_;
    PlayerEditorMode mode_ = PlayerEditorMode::NewPlayer;
    int last_number_ = 0;
    int shown_number_ = 0;

    QLineEdit* number_box_;
    QLineEdit* first_name_box_;
    QLineEdit* last_name_box_;
    QLineEdit* nickname_box_;
    QLineEdit* home_course_box_;
    QLineEdit* phone_box_;
    QLineEdit* strengths_box_;
    QRadioButton* male_option_;
    QRadioButton* female_option_;
    QToolButton* previous_arrow_;
    QToolButton* next_arrow_;
    QPushButton* save_button_;
    QPushButton* cancel_button_;
};

}  // namespace hw
