/*
 * Paints a finished RoundCard onto a canvas, from the frame and its caption through the grid of
 * cells to the comments line. All positions come from one CardLayout, worked out afresh from the
 * canvas's text measures and the screen size on each call. round_card_bottom uses the same layout,
 * so its answer agrees with the frame that draw_round_card paints. Later shapes cover earlier
 * ones, so the order of the drawing calls matters.
 */
#include "analysis/round_card_drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace hw {

namespace {

constexpr Rgb kFrameGrey{160, 160, 160};
constexpr double kSpacing = 2;
constexpr int kColumns = kHoles + 3;  // the holes, OUT, IN and the total

// Column of hole h among the cell columns: holes 1 to 9, OUT, holes 10 to 18, IN, the total.
int column_of_hole(int h) {
    // Hole 9 lands in column 8 and hole 10 in column 10, which leaves column 9 free for OUT. The
    // fixed column numbers below depend on this gap.
    return h <= 9 ? h - 1 : h;
}
constexpr int kOutColumn = 9;
constexpr int kInColumn = 19;
constexpr int kTotalColumn = 20;

constexpr int kHoleRow = 0;
constexpr int kParRow = 1;
constexpr int kFairwayRow = 2;
constexpr int kSandRow = 3;
constexpr int kPuttsRow = 4;
constexpr int kScoreRow = 5;
constexpr int kRowCount = 6;
// The captions a score card prints; the canvas words them and measures the worded text, so that
// the caption column is as wide as the longest in the language shown.
constexpr std::array<std::string_view, kRowCount> kRowCaptions = {
    HW_TR("Holtwinder", "HOLE"), HW_TR("Holtwinder", "PAR"),   HW_TR("Holtwinder", "FAIRWAY"),
    HW_TR("Holtwinder", "SAND"), HW_TR("Holtwinder", "PUTTS"), HW_TR("Holtwinder", "SCORE")};
constexpr std::string_view kOutCaption = HW_TR("Holtwinder", "OUT");
constexpr std::string_view kInCaption = HW_TR("Holtwinder", "IN");
constexpr std::string_view kCommentsCaption = HW_TR("Holtwinder", "Comments");

struct CardLayout {
    double cell_width = 0;
    double cell_height = 0;
    double caption_width = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double grid_top = 0;

    double cell_x(int column) const {
        // The first cell starts four spacings plus the caption column in from the frame; each
        // further column adds one cell and one gap.
        return left + kSpacing * 4 + caption_width + column * (cell_width + kSpacing);
    }
    double row_y(int row) const { return grid_top + row * (cell_height + kSpacing); }
};

CardLayout card_layout(const Canvas& canvas, ScreenSize screen) {
    CardLayout layout;
    // Cells grow with the screen but keep a minimum size: a width of 1000 gives cells 30 wide,
    // while 600 would give 18 and is raised to 20.
    layout.cell_width = std::max(20.0, std::round(0.03 * screen.width));
    layout.cell_height = std::max(18.0, std::round(0.03 * screen.height));
    for (const auto caption : kRowCaptions) {
        layout.caption_width = std::max(layout.caption_width, canvas.text_width(caption));
    }
    // Must stay in step with cell_x and row_y. Of the eight spacings four lie left of the
    // captions; the other four, with the gap after the last column, make a right margin of 10.
    layout.width = kSpacing * 8 + layout.caption_width + kColumns * (layout.cell_width + kSpacing);
    layout.height = canvas.text_height() + kSpacing * 6 + kRowCount * (layout.cell_height + kSpacing);
    // Centres the card across the screen. Where the card is wider than the screen, left turns
    // negative and both sides run over the edge.
    layout.left = std::round(screen.width / 2.0 - layout.width / 2);
    layout.top = std::round(0.025 * screen.height);
    layout.grid_top = layout.top + canvas.text_height() + kSpacing * 3;
    return layout;
}

void centred_text(Canvas& canvas, double x, double y, double width, double height, std::string_view text) {
    // Text wider than its box is not cut off; the offset turns negative and it sticks out equally
    // on both sides.
    canvas.text(x + (width - canvas.text_width(text)) / 2, y + (height - canvas.text_height()) / 2, text,
                colors::kBlack);
}

void cell(Canvas& canvas, const CardLayout& layout, int row, int column, std::string_view text,
          Rgb colour = colors::kWhite) {
    const double x = layout.cell_x(column);
    const double y = layout.row_y(row);
    // The fill comes first, since it would otherwise hide the grey border and the text.
    canvas.rectangle(x, y, x + layout.cell_width, y + layout.cell_height, colour, true);
    canvas.rectangle(x, y, x + layout.cell_width, y + layout.cell_height, kFrameGrey, false);
    centred_text(canvas, x, y, layout.cell_width, layout.cell_height, text);
}

void mark(Canvas& canvas, const CardLayout& layout, int row, int column, bool ticked) {
    // The box is sized by the shorter side of the cell so that it stays square: a cell of 30 by 20
    // gives a side of 12, set in by 9 and 4.
    const double side = std::min(layout.cell_width, layout.cell_height) * 0.6;
    const double x = layout.cell_x(column) + (layout.cell_width - side) / 2;
    const double y = layout.row_y(row) + (layout.cell_height - side) / 2;
    canvas.rectangle(x, y, x + side, y + side, colors::kWhite, true);
    canvas.rectangle(x, y, x + side, y + side, colors::kBlack, false);
    if (ticked) {
        // Two strokes that meet at the low point of the tick, as fractions of the side so that it
        // scales with the box.
        canvas.line(x + side * 0.2, y + side * 0.5, x + side * 0.45, y + side * 0.75, colors::kBlack, 2);
        canvas.line(x + side * 0.45, y + side * 0.75, x + side * 0.8, y + side * 0.25, colors::kBlack, 2);
    }
}

}  // namespace

double round_card_bottom(const Canvas& canvas, ScreenSize screen) {
    const CardLayout layout = card_layout(canvas, screen);
    // The comments line is drawn beneath this edge and is not counted in it.
    return layout.top + layout.height;
}

void draw_round_card(Canvas& canvas, const RoundCard& card, ScreenSize screen) {
    const CardLayout layout = card_layout(canvas, screen);
    // The top line of the frame runs through the middle of the caption's height, as on a group
    // box.
    const double caption_middle = layout.top + canvas.text_height() / 2;
    canvas.rectangle(layout.left, caption_middle, layout.left + layout.width, layout.top + layout.height,
                     kFrameGrey, false);
    // A card from cleared_card has no caption and gets the general one.
    const std::string caption = card.caption.empty() ? std::string(kRoundInfoCaption) : card.caption;
    const double caption_x = layout.left + kSpacing * 4;
    // Blanks out the frame line behind the caption, so it has to come after the frame and before
    // the text.
    canvas.rectangle(caption_x - kSpacing, layout.top, caption_x + canvas.text_width(caption) + kSpacing,
                     layout.top + canvas.text_height(), colors::kWhite, true);
    canvas.text(caption_x, layout.top, caption, colors::kBlack);

    for (int row = 0; row < kRowCount; ++row) {
        canvas.text(layout.left + kSpacing * 4,
                    layout.row_y(row) + (layout.cell_height - canvas.text_height()) / 2,
                    kRowCaptions[static_cast<std::size_t>(row)], colors::kBlack);
    }
    // OUT and IN stand on the bare background without a cell, and the total column has no heading.
    centred_text(canvas, layout.cell_x(kOutColumn), layout.row_y(kHoleRow), layout.cell_width,
                 layout.cell_height, kOutCaption);
    centred_text(canvas, layout.cell_x(kInColumn), layout.row_y(kHoleRow), layout.cell_width,
                 layout.cell_height, kInCaption);
    for (int h = 1; h <= kHoles; ++h) {
        const CardHole& hole = card.holes[static_cast<std::size_t>(h - 1)];
        const int column = column_of_hole(h);
        cell(canvas, layout, kHoleRow, column, hole.hole);
        cell(canvas, layout, kParRow, column, hole.par);
        mark(canvas, layout, kFairwayRow, column, hole.fairway);
        mark(canvas, layout, kSandRow, column, hole.sand);
        cell(canvas, layout, kPuttsRow, column, hole.putts, hole.putts_colour);
        cell(canvas, layout, kScoreRow, column, hole.score, hole.score_colour);
    }
    cell(canvas, layout, kParRow, kOutColumn, card.out_par);
    cell(canvas, layout, kParRow, kInColumn, card.in_par);
    cell(canvas, layout, kParRow, kTotalColumn, card.total_par);
    cell(canvas, layout, kPuttsRow, kOutColumn, card.out_putts);
    cell(canvas, layout, kPuttsRow, kInColumn, card.in_putts);
    cell(canvas, layout, kPuttsRow, kTotalColumn, card.total_putts);
    cell(canvas, layout, kScoreRow, kOutColumn, card.out_strokes);
    cell(canvas, layout, kScoreRow, kInColumn, card.in_strokes);
    cell(canvas, layout, kScoreRow, kTotalColumn, card.total_strokes);

    // The comments line below the frame, its label left of the box as in the window.
    const double bottom = layout.top + layout.height;
    const double line_top = bottom + std::round(0.01 * screen.height);
    const double box_height = canvas.text_height() + kSpacing * 3;
    // The label hangs a tenth of the screen width left of the frame but never closer than 2 to the
    // screen's edge.
    const double label_x = std::max(2.0, layout.left - std::round(0.1 * screen.width));
    // The box lines up with the frame unless the label reaches into it. With left at 60, the label
    // at 2 and a label width of 60, the box starts at 66.
    const double box_left = std::max(layout.left, label_x + canvas.text_width(kCommentsCaption) + 4);
    canvas.text(label_x, line_top + (box_height - canvas.text_height()) / 2, kCommentsCaption,
                colors::kBlack);
    // The right edge stays on the frame's, so a box pushed right by a long label gets narrower.
    canvas.rectangle(box_left, line_top, layout.left + layout.width, line_top + box_height, kFrameGrey,
                     false);
    canvas.text(box_left + kSpacing * 2, line_top + (box_height - canvas.text_height()) / 2, card.comments,
                colors::kBlack);
}

}  // namespace hw
