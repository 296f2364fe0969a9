#pragma once

// Pat Doe's history for the Where the Strokes Go tests, small enough to work out by hand. The tee
// set Long Acres White has Oak Valley's pars with a par 6 at hole 18 (par 3s at 3, 7, 11 and 16).
// Every round is par with two putts on every hole it played, the fairway hit on every par 4 and 5
// (and the par 6) and no bunker, except where said:
//   archive  A1 "6/1/97"    Cedar Ridge Gold, a tee set no longer in courses.txt
//   rounds   R1 "5/3/2025"  18 holes, +4:
//              hole 1 (par 4) fairway missed, 6 in 2 putts: +2 after fairways missed, 0 putting
//              hole 2 (par 4) fairway hit and a bunker, 5 in 1 putt: +2 from bunkers, -1 putting
//              hole 3 (par 3) 4 in 2 putts: +1 par 3 tee shots
//              hole 4 (par 5) fairway hit, 5 in 3 putts: -1 after fairways hit, +1 putting
//              hole 5 (par 4) fairway missed, chipped in for 3: +1 after fairways missed, -2 putting
//              hole 18 (par 6) 7 in 2 putts: +1 other holes
//            R2 "June 5th"  front nine, +2:
//              hole 7 (par 3) 4 in 3 putts: 0 par 3 tee shots, +1 putting
//              hole 8 (par 4) fairway hit, 5 in 2 putts: +1 after fairways hit
//            R3 "7/4/2025"  18 holes, -1: hole 9 (par 5) fairway hit, 4 in 1 putt: -1 putting
// To par per hole: R3 -1/18, then R1 4/18 and R2 2/9 alike, R1 first in the file. With three
// rounds the best third is R3 and the worst third R2.
#include <array>

#include "analysis/round_statistics_fixture.hpp"

namespace hw::test {

inline constexpr int kStrokesYear = 2026;

inline constexpr std::array<double, kHoles> kLongAcresPars = {4, 4, 3, 5, 4, 4, 3, 4, 5,
                                                              4, 3, 4, 5, 4, 4, 3, 5, 6};

inline RoundRecord long_acres_round(std::string date) {
    RoundRecord round = par_round(kLongAcresPars, "Pat Doe", std::move(date));
    round.course = "Long Acres";
    round.tees = "White";
    hole_of(round, 18).fairway = 1;
    return round;
}

inline void write_strokes_fixture(const TempDataDir& data) {
    write_players(data, {{"1", "Pat Doe"}, {"2", "Jo Li"}});
    write_tee_sets(data, {make_tee_set("Long Acres", "White", kLongAcresPars)});

    RoundRecord a1 = par_round(kOakValleyPars, "Pat Doe", "6/1/97");
    a1.course = "Cedar Ridge";
    a1.tees = "Gold";
    a1.number = 1;
    data.write("pl1ra.txt", encode_round(a1));

    RoundRecord r1 = long_acres_round("5/3/2025");
    hole_of(r1, 1) = {0, 0, "2", "6"};
    hole_of(r1, 2) = {1, 1, "1", "5"};
    hole_of(r1, 3) = {0, 0, "2", "4"};
    hole_of(r1, 4) = {1, 0, "3", "5"};
    hole_of(r1, 5) = {0, 0, "0", "3"};
    hole_of(r1, 18) = {1, 0, "2", "7"};
    RoundRecord r2 = long_acres_round("June 5th");
    leave_out_holes(r2, 10, 18);
    hole_of(r2, 7) = {0, 0, "3", "4"};
    hole_of(r2, 8) = {1, 0, "2", "5"};
    RoundRecord r3 = long_acres_round("7/4/2025");
    hole_of(r3, 9) = {1, 0, "1", "4"};
    write_rounds(data, "1", {r1, r2, r3});
}

}  // namespace hw::test
