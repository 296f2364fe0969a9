#pragma once

#include "shell/window_context.hpp"

namespace hw {

// Screens are sorted into three classes by width, and each window lays itself out per class:
// 1 up to 640 pixels, 2 up to 800, 3 above that. A screen exactly 800 wide is class 2.
int resolution_class(int screen_width);

// A window's outer rectangle (frame and caption included) in the main window's workspace,
// x to the right and y downward from its top left corner.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Where a window goes: its rectangle, or the whole workspace when it opens maximised.
struct Placement {
    Rect rect;
    bool maximised = false;
    bool operator==(const Placement&) const = default;
};

// The main window: the top left corner, exactly as large as the screen, in every class.
Rect full_screen(ScreenSize screen);

// Centred across, a quarter of the free height down: the player editor, the player removal
// window, and the course editor, round entry and world stats window outside class 1.
Rect upper_centred(ScreenSize screen, int width, int height);

// Centred on the screen: the splash picture, the stroke calculations and the player ratings.
Rect centred(ScreenSize screen, int width, int height);

// The course deletion window: its middle on the screen's middle line, its middle a quarter down.
Rect course_deletion_rect(ScreenSize screen, int width, int height);

// The current player selector: a band 0.6 of the screen wide, 0.2 high, 0.2 in from the top left.
Rect current_player_rect(ScreenSize screen);

// Windows that fill a small screen: class 1 opens maximised at the top left corner, the other
// classes at normal size upper_centred (course editor, round entry, world stats).
Placement maximised_on_small_screen(ScreenSize screen, int width, int height);

// The same for windows that sit in the middle of larger screens (player ratings).
Placement maximised_on_small_screen_centred(ScreenSize screen, int width, int height);

}  // namespace hw
