#pragma once

#include <string>
#include <string_view>

#include "datafiles/marked_text.hpp"
#include "insights/seasons_and_courses.hpp"
#include "ui/canvas.hpp"
#include "ui/screen_size.hpp"

namespace hw {

inline constexpr std::string_view kSeasonLineTitle = HW_TR("Holtwinder", "To par per 18 by season");
inline constexpr std::string_view kCourseBarsTitle = HW_TR("Holtwinder", "To par per 18 by course");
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

// The scale of the line in strokes to par per 18: from `low` to `high`, a grid line every `step`,
// each a whole number of strokes with at least one stroke of room above and below the points.
struct SeasonLineScale {
    double low = 0;
    double high = 1;
    double step = 1;
};
SeasonLineScale season_line_scale(const SeasonsAndCourses& seasons);

// A season's point in words: "1998: +13.20 to par per 18, better than 1997".
std::string season_point_description(const SeasonsAndCourses& seasons, std::size_t group,
                                     const TextWording& wording = as_written);

// The line of strokes to par per 18 of each season of `seasons` (grouped by season), oldest
// first: to par rather than strokes, so that a season from longer tees is not drawn as worse. Its
// title, a grid line at every step labelled at the left, the points joined, each point in the
// colour of its mark with its figure above it where there is room, and the seasons under them.
// Said in words as the title and each season's point.
void draw_season_line(Canvas& canvas, const SeasonsAndCourses& seasons, const SeasonLineBox& box);

// A course's bar in words: "Oak Valley: +3.25 to par per 18, 5 rounds".
std::string course_bar_description(const RoundGroup& course, const TextWording& wording = as_written);

// One bar of strokes to par per 18 for each course of `courses` (grouped by course), in their
// order, as wide as the box shares among them: its title, a grid line at every step labelled at
// the left, each bar from the zero line (up for over par; a mark across it at par) with its figure
// beyond its end, and the course names under the bars: on two rows in turn when one is wider than
// its bar, cut short with "..." where even that is too narrow. Said in words as the title and each course's
// bar.
void draw_course_bars(Canvas& canvas, const SeasonsAndCourses& courses, const SeasonLineBox& box);

// The chart under the table: the course bars of `figures` when they are by course, else the line
// of `seasons`.
void draw_seasons_chart(Canvas& canvas, const SeasonsAndCourses& figures, const SeasonsAndCourses& seasons,
                        const SeasonLineBox& box);

// The whole picture, for the printer, a picture file and `picture seasons`: the title, the table of
// `figures` (by season or by course; its columns continued below when they do not fit across)
// with the marks and their legend, and the chart of draw_seasons_chart() below, at the height
// seasons_picture_height() tells for `size`.
void draw_seasons_picture(Canvas& canvas, const SeasonsAndCourses& figures, const SeasonsAndCourses& seasons,
                          ScreenSize size);

// The height of that picture at `size`'s width: `size`'s own, or more when the table of `figures`
// needs it (a golfer of many seasons, a narrow picture) so that the line keeps its room below the
// table. Told from the size of the text `metrics` draws.
int seasons_picture_height(const Canvas& metrics, const SeasonsAndCourses& figures, ScreenSize size);

}  // namespace hw
