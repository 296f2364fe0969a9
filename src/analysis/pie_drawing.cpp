/*
 * Draws the pie graphs of a player's figures, with their legends, colour strips and spoken
 * descriptions. draw_pie_graph is the entry: it clears the canvas, picks the layout for the chosen
 * graph and writes the title last. Graphs of six classes go through draw_six_part_pie and
 * draw_six_legend, while hit-or-miss graphs use draw_two_part_pie. Class i has the same place in
 * the fractions, colours, names and legend texts, so these arrays must keep one order. Missing
 * figures leave out the pie but, except in the overall graph, keep the legend.
 */
#include "analysis/pie_drawing.hpp"

#include <algorithm>
#include <numbers>

namespace hw {

namespace {

// Angles in radians, just past zero, where the first sector of a pie begins and where the last one
// closes.
constexpr double kTwoPartStart = 0.001;
constexpr double kSixPartStart = 0.0001;

// Rows stand 0.05 of the screen height apart in class order, and each text is also described, so a
// reader hears the legend from top to bottom.
void draw_six_legend(Canvas& canvas, const std::array<std::string, kPieClasses>& texts,
                     const SixFractions& fractions, double x, double first_y, const PieGeometry& geometry) {
    for (std::size_t i = 0; i < kPieClasses; ++i) {
        draw_legend_bar(canvas, x, first_y + 0.05 * static_cast<double>(i) * geometry.sh, fractions[i],
                        kPieColours[i], texts[i], geometry);
        canvas.describe(texts[i]);
    }
}

// Lays out three small pies for pars 3, 4 and 5, with the average and legend of each below it. Pie
// centres follow the window size (w, h) but texts and legends follow the screen size (sw, sh), so
// the two move apart when the window's proportion to the screen changes.
void draw_by_par(Canvas& canvas, const PieFigures& figures, const PieGeometry& g) {
    struct ParLayout {
        double cx, cy, radius, text_x, text_y, legend_x, legend_y;
    };
    const std::array<ParLayout, 3> layouts = {{
        {g.w / 8, g.h / 6, 0.1 * g.h, 0.001 * g.sw, 0.275 * g.sh, 0.025 * g.sw, 0.30 * g.sh},
        {g.w / 2.75, g.h / 3, 0.1 * g.sh, 0.25 * g.sw, 0.425 * g.sh, 0.3 * g.sw, 0.45 * g.sh},
        {0.6 * g.w, g.h / 6, 0.1 * g.sh, 0.5 * g.sw, 0.275 * g.sh, 0.55 * g.sw, 0.30 * g.sh},
    }};
    for (std::size_t p = 0; p < 3; ++p) {
        // by_par starts at par 3, so index 0 is par 3 and index 2 is par 5.
        const int par = static_cast<int>(p) + 3;
        const ParFigures& figures_of_par = figures.by_par[p];
        const ParLayout& at = layouts[p];
        // A par without holes gets no pie, yet its average line and legend are still written.
        if (figures_of_par.has_holes) {
            draw_six_part_pie(canvas, figures_of_par.fractions, at.cx, at.cy, at.radius, kByParThreshold);
        }
        const std::string average = par_average_text(par, figures_of_par.average, wording_of(canvas));
        canvas.text(at.text_x, at.text_y, average, colors::kBlack);
        canvas.describe(average);
        draw_six_legend(canvas,
                        six_legend_texts(kScoringLabels, figures_of_par.fractions,
                                         others_characters_of_par(par), wording_of(canvas)),
                        figures_of_par.fractions, at.legend_x, at.legend_y, g);
    }
}

}  // namespace

void draw_legend_bar(Canvas& canvas, double x, double y, double fraction, Rgb colour, std::string_view text,
                     const PieGeometry& geometry) {
    // A fraction of 1 is a tenth of the screen width: on a screen 1024 wide, 0.25 gives a bar of
    // 25.6.
    const double length = fraction * 0.1 * geometry.sw;
    // A zero fraction draws no bar, not even an outline, but its text still appears below. The
    // black outline comes after the fill so that the fill does not cover it.
    if (length > 0) {
        canvas.rectangle(x, y, x + length, y + 0.01 * geometry.sh, colour, true);
        canvas.rectangle(x, y, x + length, y + 0.01 * geometry.sh, colors::kBlack, false);
    }
    canvas.text(x, y + 0.01 * geometry.sh, text, colors::kBlack);
}

void draw_category_strip(Canvas& canvas, const std::array<std::string_view, kPieClasses>& names,
                         const PieGeometry& geometry) {
    for (std::size_t i = 0; i < kPieClasses; ++i) {
        // Cells are a tenth of the window width and start at 0.05 of it, so the third one runs
        // from 0.25 to 0.35.
        const double x = 0.05 * geometry.w + static_cast<double>(i) * 0.1 * geometry.w;
        const double y = 0.0125 * geometry.h;
        canvas.rectangle(x, y, x + 0.1 * geometry.w, y + 0.025 * geometry.h, kPieColours[i], true);
        canvas.rectangle(x, y, x + 0.1 * geometry.w, y + 0.025 * geometry.h, kPieColours[i], false);
        canvas.text(x, y, names[i], colors::kBlack);
    }
    std::string colours;
    for (std::size_t i = 0; i < kPieClasses; ++i) {
        // A list of name and colour pairs: each word worded, the list kept in the strip's order.
        colours += std::string(i == 0 ? "" : ", ") + canvas.wording(names[i]) + " " +
                   canvas.wording(kPieColourNames[i]);
    }
    canvas.describe(fill_in(canvas.wording(HW_TR("Holtwinder", "Colours: %1")), {colours}));
}

// An absent fraction means there is nothing to count, which differs from 0: absent gives two empty
// legend bars and no pie, while 0 gives a full red disc.
void draw_two_part_pie(Canvas& canvas, std::optional<double> fraction, std::string_view success_label,
                       std::string_view miss_label, const PieGeometry& geometry) {
    const TwoPartTexts texts = two_part_texts(success_label, miss_label, fraction, wording_of(canvas));
    const double f = fraction.value_or(0);
    // The miss bar is 1 - f, but 0 when there is no fraction; otherwise absent figures would show
    // a full red bar.
    draw_legend_bar(canvas, 0.7 * geometry.sw, 0.7 * geometry.sh, fraction ? 1 - f : 0, colors::kRed,
                    texts.miss, geometry);
    draw_legend_bar(canvas, 0.7 * geometry.sw, 0.6 * geometry.sh, f, colors::kGreen, texts.success, geometry);
    canvas.describe(texts.success);
    canvas.describe(texts.miss);
    if (!fraction) {
        return;
    }
    const double cx = geometry.w / 3;
    const double cy = geometry.h / 2;
    const double radius = 0.25 * geometry.sh;
    const double span = f * 2 * kPiePi;
    // A sector with no width or a full turn cannot be told by its two angles, so these cases are
    // drawn as whole discs.
    if (f == 0) {
        canvas.disc(cx, cy, radius, colors::kRed, colors::kBlack);
    } else if (f == 1 || span >= 2 * std::numbers::pi) {
        // 22/7 makes a fraction just under 1 reach past a full turn: the green then covers it all.
        canvas.disc(cx, cy, radius, colors::kGreen, colors::kBlack);
    } else {
        // With f = 0.5 the span is 22/7, about 3.1429, and the green ends at about 3.1439. The red
        // runs on from there round to the start angle, so the two parts leave no gap.
        const double end = kTwoPartStart + span;
        canvas.pie_sector(cx, cy, radius, kTwoPartStart, end, colors::kGreen, colors::kBlack);
        canvas.pie_sector(cx, cy, radius, end, kTwoPartStart, colors::kRed, colors::kBlack);
    }
}

// Sectors follow one another in class order, each starting where the last one ended. The threshold
// is the running sum above which the pie counts as complete.
void draw_six_part_pie(Canvas& canvas, const SixFractions& fractions, double cx, double cy, double radius,
                       double threshold) {
    double start = kSixPartStart;
    double sum = 0;
    for (std::size_t i = 0; i < kPieClasses; ++i) {
        const double f = fractions[i];
        sum += f;
        // An empty class is skipped and start stays put, so the next class joins directly to the
        // one before.
        if (f == 0) {
            continue;
        }
        // One class holding everything is drawn as a disc, as a sector would start and end at the
        // same angle; no other class can have a share left.
        if (f == 1) {
            canvas.disc(cx, cy, radius, kPieColours[i], colors::kBlack);
            return;
        }
        // Once the sum passes the threshold, the sector closes at the pie's start angle instead of
        // its computed end, so rounded fractions leave no sliver. For 0.5 and 0.5 with a threshold
        // below 1, the first sector ends at about 3.1430 and the second at 0.0001.
        const double end = sum > threshold ? kSixPartStart : start + f * 2 * kPiePi;
        // A sector after the one that closed the pie has nothing left to cover.
        if (end != start) {
            canvas.pie_sector(cx, cy, radius, start, end, kPieColours[i], colors::kBlack);
        }
        start = end;
    }
}

// Returns false in one case, an overall graph without figures. That is decided before the canvas
// is cleared, so the former drawing stays.
bool draw_pie_graph(Canvas& canvas, PieGraph graph, const PieFigures& figures, const PieGeometry& geometry,
                    std::string_view title) {
    if (graph == PieGraph::Overall && !figures.overall) {
        return false;
    }
    canvas.clear();
    canvas.describe(title);
    const double legend_x = 0.7 * geometry.sw;
    const double legend_y = 0.5 * geometry.sh;
    switch (graph) {
        case PieGraph::Overall:
            draw_category_strip(canvas, kScoringNames, geometry);
            draw_six_legend(canvas, six_legend_texts(kScoringLabels, *figures.overall, 5, wording_of(canvas)),
                            *figures.overall, legend_x, legend_y, geometry);
            draw_six_part_pie(canvas, *figures.overall, geometry.w / 3, geometry.h / 2, 0.25 * geometry.sh,
                              kOverallThreshold);
            break;
        case PieGraph::ByPar:
            draw_category_strip(canvas, kScoringNames, geometry);
            draw_by_par(canvas, figures, geometry);
            break;
        case PieGraph::Fairways:
            draw_two_part_pie(canvas, figures.fairways, kHitLabel, kMissedLabel, geometry);
            break;
        case PieGraph::Greens:
            draw_two_part_pie(canvas, figures.greens, kHitLabel, kMissedLabel, geometry);
            break;
        case PieGraph::Sand:
            draw_two_part_pie(canvas, figures.sand, kSavesLabel, kMissLabel, geometry);
            break;
        case PieGraph::Putting: {
            // Without putting figures the legend is drawn from zero fractions, which gives texts
            // without bars, and the pie is left out.
            const SixFractions putting = figures.putting.value_or(SixFractions{});
            draw_category_strip(canvas, kPuttingNames, geometry);
            if (figures.putting) {
                draw_six_part_pie(canvas, putting, geometry.w / 3, geometry.h / 2, 0.25 * geometry.sh,
                                  kPuttingThreshold);
            }
            draw_six_legend(canvas, six_legend_texts(kPuttingLabels, putting, 5, wording_of(canvas)), putting,
                            legend_x, legend_y, geometry);
            break;
        }
    }
    // The window's caption in the drawing too, so that a picture or a printed page says whose graph
    // it is: above the graph options, kept inside the window when the name is long.
    const double title_x =
        std::min(0.7 * geometry.sw, geometry.w - canvas.text_width(title) - 0.01 * geometry.w);
    // The smaller of the two positions wins. With a screen 1024 wide, a window of 1000 and a title
    // of 400, the usual 716.8 gives way to 1000 - 400 - 10 = 590.
    canvas.text(title_x, 0.1 * geometry.sh, title, colors::kBlack);
    return true;
}

}  // namespace hw
