#include "app/task_windows.hpp"

#include "shell/current_player_window.hpp"

// One line per task window: each subsystem adds its own.

namespace hw {

void register_task_windows(WindowRegistry& registry) {
    registry.add(TaskWindow::CurrentPlayer,
                 [](const WindowContext& c) { return new CurrentPlayerWindow(c); });
}

}  // namespace hw
