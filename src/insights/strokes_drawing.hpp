#pragma once

#include <string>
#include <string_view>

#include "datafiles/marked_text.hpp"
#include "insights/strokes_go.hpp"
#include "ui/canvas.hpp"
#include "ui/screen_size.hpp"

namespace hw {

inline constexpr std::string_view kStrokesChartTitle =
    HW_TR("Holtwinder", "Strokes above par per 18 holes, by part");
inline constexpr Rgb kAllRoundsBar{0, 0, 255};
inline constexpr Rgb kBestThirdBar{0, 128, 0};
inline constexpr Rgb kStrokesChartGrid{200, 200, 200};

// Where the chart goes: its title and legend at the top, the scale at the bottom.
struct StrokesChartBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The scale of the bars in strokes per 18: from `low` (0 or below) to `high` (0 or above), a
// multiple of `step` each, so that every bar and the zero line fit.
struct StrokesChartScale {
    double low = 0;
    double high = 1;
    double step = 1;
};
StrokesChartScale strokes_chart_scale(const StrokesGo& figures);

// A part's bars in words: "After fairways missed: all rounds +3.25, best third +0.85 strokes per 18"
// ("Putting: all rounds -0.50 strokes per 18" without a best third; "Other holes: not played").
std::string part_bars_description(const StrokesGo& figures, StrokePart part,
                                  const TextWording& wording = as_written);

// The chart: its title, the legend, then per part its name and two horizontal bars from the zero
// line, all rounds and best third (right of the line above par), each with its value at its end;
// a grid line at every step, labelled under the bars. Said in words as the title, the legend and
// each part's bars.
void draw_strokes_chart(Canvas& canvas, const StrokesGo& figures, const StrokesChartBox& box);

// The whole picture, for the printer, a picture file and `picture strokes`: the title, the table,
// the Practise first line and the chart below, at `size`.
void draw_strokes_picture(Canvas& canvas, const StrokesGo& figures, ScreenSize size);

}  // namespace hw
