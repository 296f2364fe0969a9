#pragma once

#include "datafiles/clock.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/distance_units.hpp"
#include "ui/prompter.hpp"
#include "ui/screen_size.hpp"

namespace hw {

// What every task window is given when it is created: where the data lives, through what it
// talks to the user, what day it is, how large the screen is, and whether the golfer reads hole
// lengths in yards or metres (File > Preferences...). Tests pass a temporary data directory, a
// RecordingPrompter and a FixedClock.
struct WindowContext {
    DataDir data;
    Prompter* prompter = nullptr;
    const Clock* clock = nullptr;
    ScreenSize screen;
    DistanceUnit distances = DistanceUnit::Yards;
};

}  // namespace hw
