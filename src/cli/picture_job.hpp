#pragma once

#include <filesystem>
#include <functional>

#include "ui/canvas.hpp"

namespace hw::cli {

// One picture for `picture` to draw: the file, the drawing's size in pixels and the recipe. A
// drawing that can grow taller than asked (a long table) tells its height from the size of its
// text: the height is then that one.
struct PictureJob {
    std::filesystem::path file;
    int width = 1280;
    int height = 1024;
    std::function<void(Canvas&)> recipe;
    std::function<int(const Canvas&)> fitted_height;
};

// Drawing needs Qt's GUI module, which the other commands do without: it lives in a module of its
// own that only `picture` loads, so that every other command starts as quickly as before.
inline constexpr const char* kPictureModuleFile = "holtwinder-picture.so";
inline constexpr const char* kPictureModuleEntry = "holtwinder_write_picture";
using PictureModuleEntry = bool (*)(PictureJob& job);

// Loads the module and writes the picture, its height fitted where the job asks. False when the
// file cannot be written; a CliFailure when the module is not installed beside the program.
bool write_picture_file(PictureJob& job);

}  // namespace hw::cli
