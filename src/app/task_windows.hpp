#pragma once

#include "shell/window_registry.hpp"

namespace hw {

// Registers the window of every subsystem with the main window's registry.
void register_task_windows(WindowRegistry& registry);

}  // namespace hw
