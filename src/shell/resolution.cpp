/*
 * Pure geometry for placing windows: the functions take a screen and window size and return a
 * rectangle, touching no widget and keeping no state. The two maximised variants first ask
 * resolution_class, then hand over to full_screen or to one of the centring functions.
 */
#include "shell/resolution.hpp"

#include <cmath>

namespace hw {

namespace {

// Fractions of the screen land on whole pixels the way the screen's own unit would: rounded.
int part_of(int length, double fraction) {
    // On a screen 1366 wide, 0.2 gives 273.2 and so 273, while 0.6 gives 819.6 and so 820; a plain
    // cast would cut that to 819.
    return static_cast<int>(std::lround(length * fraction));
}

}  // namespace

int resolution_class(int screen_width) {
    if (screen_width > 800) {
        return 3;
    }
    if (screen_width > 640) {
        return 2;
    }
    return 1;
}

Rect full_screen(ScreenSize screen) {
    return {0, 0, screen.width, screen.height};
}

Rect upper_centred(ScreenSize screen, int width, int height) {
    return {(screen.width - width) / 2, (screen.height - height) / 4, width, height};
}

Rect centred(ScreenSize screen, int width, int height) {
    return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

Rect course_deletion_rect(ScreenSize screen, int width, int height) {
    // This places the window's middle, where upper_centred divides the free height: 400 by 300 on
    // 1024 by 768 lands at y = 192 - 150 = 42, not 117.
    return {screen.width / 2 - width / 2, screen.height / 4 - height / 2, width, height};
}

Rect current_player_rect(ScreenSize screen) {
    return {part_of(screen.width, 0.2), part_of(screen.height, 0.2), part_of(screen.width, 0.6),
            part_of(screen.height, 0.2)};
}

Placement maximised_on_small_screen(ScreenSize screen, int width, int height) {
    if (resolution_class(screen.width) == 1) {
        return {full_screen(screen), true};
    }
    return {upper_centred(screen, width, height), false};
}

Placement maximised_on_small_screen_centred(ScreenSize screen, int width, int height) {
    if (resolution_class(screen.width) == 1) {
        return {full_screen(screen), true};
    }
    return {centred(screen, width, height), false};
}

}  // namespace hw
