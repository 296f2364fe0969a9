#include "app/task_windows.hpp"

// One line per task window: each subsystem adds its own.

namespace hw {

void register_task_windows(WindowRegistry& registry) { (void)registry; }

}  // namespace hw
