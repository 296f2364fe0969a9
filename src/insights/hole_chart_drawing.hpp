#pragma once

#include "datafiles/marked_text.hpp"
#include "insights/hole_by_hole.hpp"
#include "ui/canvas.hpp"
#include "ui/screen_size.hpp"

namespace hw {

inline constexpr std::string_view kHoleChartTitle = HW_TR("Holtwinder", "Average to par per hole");
inline constexpr std::string_view kHoleTableName = HW_TR("Holtwinder", "Hole by hole table");
inline constexpr Rgb kHoleChartGrid{200, 200, 200};
// The key to the bar colours, as a screen reader hears it; drawn as a square of each colour.
inline constexpr std::string_view kHoleBarLegend =
    HW_TR("Holtwinder", "Bar colours: green under +0.50, blue +0.50 to +1.00, red over +1.00 strokes to par");
// Under the table of the picture, whose hardest holes are written in red.
inline constexpr std::string_view kHardestRowsInRed = HW_TR("Holtwinder", "In red: the three hardest holes");

// A hole's bar: green below half a stroke over par, blue up to one stroke, red above.
Rgb hole_bar_colour(double average_to_par);

// Where the chart goes: its title at the top, the hole numbers and the Hardest line at the bottom.
struct HoleChartBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The scale of the bars in strokes to par: from `low` (0 or below) to `high` (at least 1.5),
// both on a half stroke, so that every bar and the zero line fit.
struct HoleChartScale {
    double low = 0;
    double high = 1.5;
};
HoleChartScale hole_chart_scale(const HoleByHole& figures);

// The chart: its title with the key to the bar colours, a line every half stroke labelled at the
// left, the zero line, one bar per played hole from zero to its average to par (above the line
// for over par; a bar too short to see, as at par, a mark across the zero line), the hole numbers
// under the bars, and the Hardest line under them. Said in words as the title, the key, each
// hole's bar and the Hardest line.
void draw_hole_chart(Canvas& canvas, const HoleByHole& figures, const HoleChartBox& box);

// The whole picture of the analysis, for the printer, a picture file and `picture holes`: the
// title, the table with its column heads (the three hardest holes in red, and a line that says
// so) and the chart below.
void draw_hole_by_hole_picture(Canvas& canvas, const HoleByHole& figures, ScreenSize size);

}  // namespace hw
