#pragma once

#include <string_view>

#include "datafiles/marked_text.hpp"
#include "ui/canvas_description.hpp"

namespace hw {

// A colour as red, green, blue.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

namespace colors {
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kDarkGreen{0, 128, 0};
}  // namespace colors

enum class LineStyle { Solid, Dotted };

// The retained drawing surface of a window. Coordinates are pixels of the surface, x to the
// right and y downward from its top left corner; angles in radians, counterclockwise as seen on
// screen from 3 o'clock. Every drawing recipe is a free function onto a Canvas, so the same recipe
// serves the window, the printer and the tests.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void clear() = 0;
    virtual void point(double x, double y, Rgb colour) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Rgb colour, int width = 1,
                      LineStyle style = LineStyle::Solid) = 0;
    // A rectangle between two corners: its outline in `colour`, or filled solid with it.
    virtual void rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) = 0;
    // A sector from `start` to `end`, filled with `fill` and outlined in `outline`.
    virtual void pie_sector(double cx, double cy, double radius, double start, double end, Rgb fill,
                            Rgb outline) = 0;
    virtual void disc(double cx, double cy, double radius, Rgb fill, Rgb outline) = 0;
    // Text with its top left corner at (x, y), without background.
    virtual void text(double x, double y, std::string_view text, Rgb colour) = 0;
    virtual double text_height() const = 0;
    virtual double text_width(std::string_view text) const = 0;

    // What the drawing shows, said in words for a golfer who cannot see it; nothing is drawn.
    // The recipe tells it once, in reading order, beside the drawing; clear() forgets it. A
    // surface nobody reads (a printer page) ignores it.
    virtual void describe(std::string_view /*line*/) {}
    virtual void describe_table(DescribedTable /*table*/) {}

    // A marked text (HW_TR) in the language the surface shows, for a text a recipe puts together
    // from a pattern and figures: a window's surface words it in the desktop's language; pictures
    // drawn by the command line and the tests' surfaces keep the English.
    virtual std::string wording(std::string_view marked) const { return as_written(marked); }
};

// How a canvas words marked patterns, for a computation that puts a drawn text together.
inline TextWording wording_of(const Canvas& canvas) {
    return [&canvas](std::string_view marked) { return canvas.wording(marked); };
}

}  // namespace hw
