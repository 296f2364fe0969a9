#pragma once

#include <string>
#include <string_view>

#include "insights/seasons_and_courses.hpp"
#include "ui/canvas.hpp"
#include "ui/screen_size.hpp"

namespace hw {

inline constexpr std::string_view kSeasonLineTitle = "Strokes per 18 by season";
inline constexpr std::string_view kNoSeasonLine =
    "No round has a month/day/year date: there is no season to draw";
inline constexpr Rgb kSeasonLineColour{0, 0, 255};
inline constexpr Rgb kSeasonLineGrid{200, 200, 200};

// Where the line goes: its title at the top, the seasons under the points at the bottom.
struct SeasonLineBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The scale of the line in strokes per 18: from `low` to `high`, a grid line every `step`, each a
// whole number of strokes with at least one stroke of room above and below the points.
struct SeasonLineScale {
    double low = 0;
    double high = 1;
    double step = 1;
};
SeasonLineScale season_line_scale(const SeasonsAndCourses& seasons);

// A season's point in words: "1998: 85.20 strokes per 18, better than 1997".
std::string season_point_description(const SeasonsAndCourses& seasons, std::size_t group);

// The line of strokes per 18 of each season of `seasons` (grouped by season), oldest first: its
// title, a grid line at every step labelled at the left, the points joined, each point in the
// colour of its mark with its figure above it where there is room, and the seasons under them.
// Said in words as the title and each season's point.
void draw_season_line(Canvas& canvas, const SeasonsAndCourses& seasons, const SeasonLineBox& box);

// The whole picture, for the printer, a picture file and `picture seasons`: the title, the table of
// `figures` (by season or by course; its columns continued below when they do not fit across)
// with the marks and their legend, and the line of `seasons` below, at the height
// seasons_picture_height() tells for `size`.
void draw_seasons_picture(Canvas& canvas, const SeasonsAndCourses& figures, const SeasonsAndCourses& seasons,
                          ScreenSize size);

// The height of that picture at `size`'s width: `size`'s own, or more when the table of `figures`
// needs it (a golfer of many seasons, a narrow picture) so that the line keeps its room below the
// table. Told from the size of the text `metrics` draws.
int seasons_picture_height(const Canvas& metrics, const SeasonsAndCourses& figures, ScreenSize size);

}  // namespace hw
