#pragma once

#include <array>
#include <string>

#include "datafiles/round_record.hpp"

namespace hw {

// The feedback a putts or strokes cell gives at a glance. `Normal` is the look of a cell that
// holds no entry yet.
enum class Shade { Normal, Green, Cyan, Red };

// Putts: one or fewer green, two cyan, more red.
Shade putts_shade(double putts);
// Strokes against par: under green, level cyan, over red.
Shade strokes_shade(double strokes, double par);

// One hole of the score card as the golfer sees it.
struct CardColumn {
    std::string hole;
    std::string yards;
    std::string par;
    bool cells_enabled = true;  // the hole, yards and par cells; greyed out for the nine not played
    bool fairway = false;
    bool sand = false;
    std::string putts;
    std::string strokes;
    Shade putts_shade = Shade::Normal;
    Shade strokes_shade = Shade::Normal;
    bool operator==(const CardColumn&) const = default;
};

// The totals of the card as shown. Every total starts at "0".
struct CardTotals {
    std::string out_putts = "0";
    std::string out_strokes = "0";
    std::string in_putts = "0";
    std::string in_strokes = "0";
    std::string all_putts = "0";
    std::string all_strokes = "0";
    std::string par = "0";
    std::string score = "0";  // score to par: "E", "+3", "-2"
    bool operator==(const CardTotals&) const = default;
};

struct ScoreCard {
    std::array<CardColumn, kHoles> columns{};  // hole h at columns[h - 1]
    CardTotals totals;

    CardColumn& column(int hole) { return columns[static_cast<std::size_t>(hole - 1)]; }
    const CardColumn& column(int hole) const { return columns[static_cast<std::size_t>(hole - 1)]; }
};

// Score to par as the card shows it: "E" when level, a "+" in front when over.
std::string score_to_par_text(double strokes_over_par);

// `gettotals`: OUT, IN and ALL from every cell, and the score to par of holes 1 up to the hole
// being entered, leaving out holes without a par or a score. PAR is left as it stands.
void gettotals(ScoreCard& card, int hole_counter);

// The sum of the pars on the card from `first_hole` to `last_hole`.
double par_of_holes(const ScoreCard& card, int first_hole, int last_hole);

}  // namespace hw
