#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "datafiles/data_dir.hpp"
#include "datafiles/data_dir_hold.hpp"
#include "ui/prompter.hpp"

namespace hw {

// How long a starting program keeps trying when the data directory is held but no running
// program answers: a holtwinder-cli command holds it for a moment only, and a program that is
// itself starting answers once its main window is up.
inline constexpr std::chrono::milliseconds kHoldPatience{2000};

// Takes the hold on the data directory for the desktop program. Where another program holds it,
// `raise_running` asks that program to bring its main window to the front; failing that, the
// golfer is told "Holtwinder is already open on <dir>" once. Either way nothing is returned and
// the program ends without touching a file. A hold that cannot be taken at all (a folder where
// nothing can be written) lets the program go on as before: it is returned in its failed state.
std::optional<DataDirHold> take_hold_or_hand_over(const DataDir& dir,
                                                  const std::function<bool()>& raise_running,
                                                  Prompter& prompter,
                                                  std::chrono::milliseconds patience = kHoldPatience);

}  // namespace hw
