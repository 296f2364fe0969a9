#pragma once

// Small data directories for the rating tests: players, tee sets and rounds written as the
// program writes them.
#include <array>
#include <string>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"
#include "support/temp_data_dir.hpp"

namespace hw::test {

inline PlayerRecord player(std::string number, std::string first, std::string last) {
    return {std::move(number), std::move(first), std::move(last), "", "", "", "", "m"};
}

// A tee set of 18 holes of the same yardage and par (6480 yards, par 72 by default).
inline TeeSetRecord even_tee_set(std::string course, std::string tees, double yards = 360, double par = 4) {
    TeeSetRecord tee_set;
    tee_set.number = 1;
    tee_set.course = std::move(course);
    tee_set.tees = std::move(tees);
    tee_set.rating1 = 71.2;
    tee_set.rating2 = 113;
    tee_set.yardage.fill(yards);
    tee_set.par.fill(par);
    return tee_set;
}

// One hole as stored; strokes 0 marks a hole not played (empty texts).
struct Hole {
    int strokes = 4;
    int putts = 2;
    int fairway = 0;
    int sand = 0;
};

inline RoundRecord round_of(std::string name, std::string course, std::string tees,
                            const std::array<Hole, 18>& holes) {
    RoundRecord round;
    round.player = std::move(name);
    round.course = std::move(course);
    round.tees = std::move(tees);
    for (std::size_t h = 0; h < 18; ++h) {
        if (holes[h].strokes == 0) {
            continue;
        }
        round.holes[h] = {holes[h].fairway, holes[h].sand, number_text(holes[h].putts),
                          number_text(holes[h].strokes)};
    }
    round.date = "5/3/97";
    return round;
}

// A round whose holes all take `strokes` (the first 9 or last 9 only for a nine).
enum class Nine { All, Front, Back };
inline RoundRecord even_round(std::string name, std::string course, std::string tees, int strokes,
                              Nine nine = Nine::All) {
    std::array<Hole, 18> holes{};
    for (std::size_t h = 0; h < 18; ++h) {
        const bool played = nine == Nine::All || (nine == Nine::Front ? h < 9 : h >= 9);
        holes[h] = {played ? strokes : 0, 2, 0, 0};
    }
    return round_of(std::move(name), std::move(course), std::move(tees), holes);
}

inline void write_players(const TempDataDir& data, const std::vector<PlayerRecord>& players) {
    std::string content;
    for (const auto& p : players) {
        content += encode_player(p);
    }
    data.write(kPlayersFile, content);
}

inline void write_tee_sets(const TempDataDir& data, const std::vector<TeeSetRecord>& tee_sets) {
    std::string content;
    for (const auto& t : tee_sets) {
        content += encode_tee_set(t);
    }
    data.write(kTeeSetsFile, content);
}

inline void write_rounds(const TempDataDir& data, const std::string& number,
                         std::vector<RoundRecord> rounds) {
    std::string content;
    int n = 0;
    for (auto& r : rounds) {
        r.number = ++n;
        content += encode_round(r);
    }
    data.write("pl" + number + "r.txt", content);
}

}  // namespace hw::test
