#pragma once

#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <filesystem>
#include <functional>
#include <optional>

#include "ui/canvas.hpp"
#include "ui/picture_format.hpp"

namespace hw {

// Paints a whole picture. The painter's window is the picture's size in pixels, whatever the
// device, at 96 pixels to the inch as on the screen, so fonts keep their size against the lines.
using PicturePainter = std::function<void(QPainter&)>;

// The picture of `size` pixels in `format`: SVG and PDF keep lines as lines and texts as texts
// (selectable, searchable); PNG is the pixels. Nothing when the device refused to paint.
std::optional<QByteArray> picture_bytes(PictureFormat format, QSize size, const PicturePainter& paint);

// Writes the picture into `file` in the format its extension names, whole or not at all. False
// for a name that asks for no format and for a file that cannot be written.
bool write_picture(const std::filesystem::path& file, QSize size, const PicturePainter& paint);

// A drawing recipe as a picture: the white surface, then the recipe in `font`.
PicturePainter recipe_picture(std::function<void(Canvas&)> recipe, const QFont& font);

}  // namespace hw
