#pragma once

#include "analysis/round_card.hpp"
#include "ui/canvas.hpp"
#include "ui/screen_size.hpp"

namespace hw {

// The score card of the round analysis window drawn rather than built of boxes, for a picture of
// a round without the window: the "Round Info" frame with its caption, the six rows by hole with
// OUT, IN and the totals, the coloured PUTTS and SCORE cells, a tick for each fairway and sand
// save, and the comments line. Placed as the window places its card on a screen of this size.
void draw_round_card(Canvas& canvas, const RoundCard& card, ScreenSize screen);

// The bottom edge of the card's frame, below which the detail views stand.
double round_card_bottom(const Canvas& canvas, ScreenSize screen);

}  // namespace hw
