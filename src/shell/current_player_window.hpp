#pragma once

#include <QTimer>
#include <QWidget>

#include "shell/window_context.hpp"

class QComboBox;

namespace hw {

// "Current Player": the user picks one player, the name goes into current.plr, and the window
// closes by itself a moment later. The analyses open on that player.
class CurrentPlayerWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CurrentPlayerWindow(const WindowContext& context, QWidget* parent = nullptr);
    ~CurrentPlayerWindow() override;

    // Lists every player of players.txt by display name, in file order.
    void getplayers();
    // Stores the list's text in current.plr when it is longer than one character.
    void storefile();

    QComboBox* player_list() const { return player_list_; }
    const QTimer& close_timer() const { return close_timer_; }

  private:
    void store_picked_player();

    WindowContext context_;
    QComboBox* player_list_;
    QTimer close_timer_;
};

}  // namespace hw
