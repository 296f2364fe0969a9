#pragma once

namespace hw {

// The screen's size in pixels, from which every window places itself and every drawing takes its
// scale (a picture or a printed page is drawn as on a screen of its size).
struct ScreenSize {
    int width = 1024;
    int height = 768;
};

}  // namespace hw
