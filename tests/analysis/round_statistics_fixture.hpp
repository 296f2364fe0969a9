#pragma once

// Small data directories for the report, line graph and pie graph tests, written by the tests.
#include <array>
#include <string>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"
#include "support/temp_data_dir.hpp"

namespace hw::test {

// Oak Valley White: par 3 on holes 3, 7, 11 and 16, so 14 fairway holes; par 72.
inline constexpr std::array<double, kHoles> kOakValleyPars = {4, 4, 3, 5, 4, 4, 3, 4, 5,
                                                              4, 3, 4, 5, 4, 4, 3, 5, 4};

inline TeeSetRecord make_tee_set(std::string course, std::string tees, std::array<double, kHoles> pars) {
    TeeSetRecord set;
    set.number = 1;
    set.course = std::move(course);
    set.tees = std::move(tees);
    set.rating1 = 71.2;
    set.rating2 = 113;
    set.par = pars;
    set.yardage.fill(400);
    return set;
}

// Every hole at par with two putts, the fairway hit on every hole but the par 3s, no sand.
inline RoundRecord par_round(const std::array<double, kHoles>& pars, std::string player = "Pat Doe",
                             std::string date = "5/3/97") {
    RoundRecord round;
    round.player = std::move(player);
    round.course = "Oak Valley";
    round.tees = "White";
    for (int h = 1; h <= kHoles; ++h) {
        const double par = pars[static_cast<std::size_t>(h - 1)];
        round.holes[static_cast<std::size_t>(h - 1)] = {par == 3 ? 0 : 1, 0, "2", number_text(par)};
    }
    round.date = std::move(date);
    return round;
}

inline void leave_out_holes(RoundRecord& round, int first, int last) {
    for (int h = first; h <= last; ++h) {
        round.holes[static_cast<std::size_t>(h - 1)] = {0, 0, "", ""};
    }
}

inline HoleEntry& hole_of(RoundRecord& round, int h) {
    return round.holes[static_cast<std::size_t>(h - 1)];
}

// players.txt with these numbers and display names ("Pat Doe" is first "Pat", last "Doe").
inline void write_players(const TempDataDir& data,
                          const std::vector<std::pair<std::string, std::string>>& players) {
    std::string content;
    for (const auto& [number, name] : players) {
        const auto blank = name.find(' ');
        content +=
            encode_player({number, name.substr(0, blank), name.substr(blank + 1), "", "", "", "", "m"});
    }
    data.write("players.txt", content);
}

inline void write_tee_sets(const TempDataDir& data, const std::vector<TeeSetRecord>& tee_sets) {
    std::string content;
    for (const auto& set : tee_sets) {
        content += encode_tee_set(set);
    }
    data.write("courses.txt", content);
}

inline void write_rounds(const TempDataDir& data, const std::string& number,
                         const std::vector<RoundRecord>& rounds) {
    std::string content;
    int k = 0;
    for (RoundRecord round : rounds) {
        round.number = ++k;
        content += encode_round(round);
    }
    data.write("pl" + number + "r.txt", content);
}

// 25 rounds on Oak Valley that get better: one stroke less every round, from 28 over par, so that
// every column of the report is filled and coloured.
inline std::vector<RoundRecord> improving_rounds(const std::string& player = "Pat Doe") {
    std::vector<RoundRecord> rounds;
    for (int k = 0; k < 25; ++k) {
        RoundRecord round = par_round(kOakValleyPars, player, "day " + std::to_string(k + 1));
        const int over = 28 - k;
        for (int h = 1; h <= over && h <= kHoles; ++h) {
            hole_of(round, h).strokes = number_text(hole_of(round, h).strokes_value() + 1);
        }
        if (over > kHoles) {
            hole_of(round, 1).strokes = number_text(hole_of(round, 1).strokes_value() + over - kHoles);
        }
        rounds.push_back(round);
    }
    return rounds;
}

}  // namespace hw::test
