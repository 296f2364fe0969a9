#pragma once

#include "datafiles/clock.hpp"
#include "datafiles/data_dir.hpp"
#include "ui/prompter.hpp"
#include "ui/screen_size.hpp"

namespace hw {

// What every task window is given when it is created: where the data lives, through what it
// talks to the user, what day it is, and how large the screen is. Tests pass a temporary data
// directory, a RecordingPrompter and a FixedClock.
struct WindowContext {
    DataDir data;
    Prompter* prompter = nullptr;
    const Clock* clock = nullptr;
    ScreenSize screen;
};

}  // namespace hw
