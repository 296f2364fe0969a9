#pragma once

#include <QWidget>

#include "shell/window_context.hpp"

class QComboBox;

namespace hw {

// "Remove Player": picking a name from the list removes that player after a question. The list
// is read once when the window opens.
class PlayerRemovalWindow : public QWidget {
    Q_OBJECT
  public:
    explicit PlayerRemovalWindow(const WindowContext& context, QWidget* parent = nullptr);

    void getplayers();
    QComboBox* player_list() const { return player_list_; }

  private:
    void remove_picked_player();

    WindowContext context_;
    QComboBox* player_list_;
};

}  // namespace hw
