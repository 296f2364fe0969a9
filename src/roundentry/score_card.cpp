/*
 * Works out what a score card shows beyond its raw cells: the shades of putts and strokes, the
 * totals and the score to par. The cells hold text, so the sums convert each one to a number and
 * turn the results back into text. gettotals overwrites the card's totals on each call, so it can
 * be repeated after any change to a cell.
 */
#include "roundentry/score_card.hpp"

#include <algorithm>

#include "datafiles/value_text.hpp"

namespace hw {

Shade putts_shade(double putts) {
    if (putts < 2) {
        return Shade::Green;
    }
    return putts == 2 ? Shade::Cyan : Shade::Red;
}

Shade strokes_shade(double strokes, double par) {
    const double over = strokes - par;
    if (over < 0) {
        return Shade::Green;
    }
    return over == 0 ? Shade::Cyan : Shade::Red;
}

std::string score_to_par_text(double strokes_over_par) {
    if (strokes_over_par == 0) {
        return "E";
    }
    const std::string text = number_text(strokes_over_par);
    return strokes_over_par > 0 ? "+" + text : text;
}

void gettotals(ScoreCard& card, int hole_counter) {
    double putts[3] = {0, 0, 0};  // out, in, all
    double strokes[3] = {0, 0, 0};
    for (int hole = 1; hole <= kHoles; ++hole) {
        const CardColumn& column = card.column(hole);
        const double p = numeric_value(column.putts);
        const double s = numeric_value(column.strokes);
        // Slot 0 takes holes 1 to 9 and slot 1 the rest; slot 2 takes every hole.
        const int nine = hole <= 9 ? 0 : 1;
        putts[nine] += p;
        strokes[nine] += s;
        putts[2] += p;
        strokes[2] += s;
    }
    double over_par = 0;
    // After the last hole the counter stands one beyond the card.
    for (int hole = 1; hole <= std::min(hole_counter, kHoles); ++hole) {
        const CardColumn& column = card.column(hole);
        const double par = numeric_value(column.par);
        const double s = numeric_value(column.strokes);
        // A par 4 without strokes would otherwise count as four under. Pars 4, 4, 3 with strokes
        // 5, 4, 2 give +1, 0, -1, shown as "E".
        if (par != 0 && s != 0) {
            over_par += s - par;
        }
    }
    CardTotals& totals = card.totals;
    totals.out_putts = number_text(putts[0]);
    totals.out_strokes = number_text(strokes[0]);
    totals.in_putts = number_text(putts[1]);
    totals.in_strokes = number_text(strokes[1]);
    totals.all_putts = number_text(putts[2]);
    totals.all_strokes = number_text(strokes[2]);
    totals.score = score_to_par_text(over_par);
}

// Both ends are included, and a first hole beyond the last gives 0. The holes must lie on the
// card, since column() does not check its index.
double par_of_holes(const ScoreCard& card, int first_hole, int last_hole) {
    double par = 0;
    for (int hole = first_hole; hole <= last_hole; ++hole) {
        par += numeric_value(card.column(hole).par);
    }
    return par;
}

}  // namespace hw
