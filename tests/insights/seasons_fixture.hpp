#pragma once

// Pat Doe's history for the Seasons and Courses tests, small enough to work out by hand. Every
// round is par with two putts on every hole it played, the fairway hit on every par 4 and 5 and
// no bunker, except where said:
//   archive  A1 "5/3/97"    Oak Valley White, 18 holes: hole 1 (par 4) 6 strokes; hole 2
//                           (par 4) 3 strokes in 1 putt                                  73
//            A2 "6/1/97"    Cedar Ridge Gold, a tee set no longer in courses.txt
//            A3 "8/9/97"    Oak Valley Blue (hole 3 a par 4 there, par 73), 18 holes    73
//   rounds   R1 "4/12/05"   Oak Valley White, front nine: hole 2 3 strokes in 1 putt     35
//            R2 "7/4/2005"  Pine Hills Red (par 4 everywhere), 18 holes: hole 5 5 strokes in 3
//                           putts, fairway missed; hole 6 bunker, 4 strokes in 1 putt    73
//            R3 "June 5th"  Oak Valley White, 18 holes                                   72
//            R4 "31/02/25"  Oak Valley White, back nine                                  36
//            R5 "12/16/26"  Pine Hills Red, 18 holes                                     72
// Read in 2026: 97 is 1997 (2097 is later than now), 05 is 2005 and 26 is 2026.
#include <array>

#include "analysis/round_statistics_fixture.hpp"

namespace hw::test {

inline constexpr int kSeasonsYear = 2026;

inline constexpr std::array<double, kHoles> kOakValleyBluePars = {4, 4, 4, 5, 4, 4, 3, 4, 5,
                                                                  4, 3, 4, 5, 4, 4, 3, 5, 4};
inline constexpr std::array<double, kHoles> kPineHillsPars = {4, 4, 4, 4, 4, 4, 4, 4, 4,
                                                              4, 4, 4, 4, 4, 4, 4, 4, 4};

inline RoundRecord round_at(std::string course, std::string tees, const std::array<double, kHoles>& pars,
                            std::string date) {
    RoundRecord round = par_round(pars, "Pat Doe", std::move(date));
    round.course = std::move(course);
    round.tees = std::move(tees);
    return round;
}

inline void write_seasons_fixture(const TempDataDir& data) {
    write_players(data, {{"1", "Pat Doe"}, {"2", "Jo Li"}});
    write_tee_sets(data, {make_tee_set("Oak Valley", "White", kOakValleyPars),
                          make_tee_set("Oak Valley", "Blue", kOakValleyBluePars),
                          make_tee_set("Pine Hills", "Red", kPineHillsPars)});

    RoundRecord a1 = round_at("Oak Valley", "White", kOakValleyPars, "5/3/97");
    hole_of(a1, 1).strokes = "6";
    hole_of(a1, 2) = {1, 0, "1", "3"};
    const RoundRecord a2 = round_at("Cedar Ridge", "Gold", kOakValleyPars, "6/1/97");
    const RoundRecord a3 = round_at("Oak Valley", "Blue", kOakValleyBluePars, "8/9/97");
    std::string archive;
    for (RoundRecord round : {a1, a2, a3}) {
        round.number = 1;  // as the 100-round trim leaves each archived round
        archive += encode_round(round);
    }
    data.write("pl1ra.txt", archive);

    RoundRecord r1 = round_at("Oak Valley", "White", kOakValleyPars, "4/12/05");
    leave_out_holes(r1, 10, 18);
    hole_of(r1, 2) = {1, 0, "1", "3"};
    RoundRecord r2 = round_at("Pine Hills", "Red", kPineHillsPars, "7/4/2005");
    hole_of(r2, 5) = {0, 0, "3", "5"};
    hole_of(r2, 6) = {1, 1, "1", "4"};
    const RoundRecord r3 = round_at("Oak Valley", "White", kOakValleyPars, "June 5th");
    RoundRecord r4 = round_at("Oak Valley", "White", kOakValleyPars, "31/02/25");
    leave_out_holes(r4, 1, 9);
    const RoundRecord r5 = round_at("Pine Hills", "Red", kPineHillsPars, "12/16/26");
    write_rounds(data, "1", {r1, r2, r3, r4, r5});
}

}  // namespace hw::test
