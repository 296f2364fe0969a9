#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/round_record.hpp"
#include "ui/canvas.hpp"

namespace hw {

inline constexpr std::string_view kRoundAnalysisTitle = HW_TR("Holtwinder", "Round Analysis");
inline constexpr std::string_view kRoundInfoCaption = HW_TR("Holtwinder", "Round Info");
inline constexpr std::string_view kSelectCurrentPlayerFromMain =
    HW_TR("Holtwinder", "Select Current Player from Main Window");
inline constexpr std::string_view kPlayersFileUnreadable =
    HW_TR("Holtwinder", "Error reading players.txt file ... check installation");

// Shown instead of a detail analysis when courses.txt has no tee set for the round: without
// pars there is nothing honest to compare the strokes with. Worded for the Prompter that shows it.
std::string no_pars_message(const RoundRecord& round, const TextWording& wording = as_written);

// A round as the analysis window holds it: the record, the holes it covers and the pars of the
// last tee set in courses.txt with the round's course and tees (nothing when none matches).
struct LoadedRound {
    RoundRecord record;
    HolesPlayed played;
    std::optional<std::array<double, kHoles>> pars;
};

LoadedRound load_round(const RoundRecord& record, const TeeSetIndex& tee_sets);

// One hole column of the score card. A blank cell is "".
struct CardHole {
    std::string hole;
    std::string par;
    bool fairway = false;
    bool sand = false;
    std::string putts;
    std::string score;
    Rgb putts_colour = colors::kWhite;
    Rgb score_colour = colors::kWhite;
};

// Everything the score card of the round analysis window shows.
struct RoundCard {
    std::string caption;  // the frame's caption: the round description line
    std::string comments;
    std::array<CardHole, kHoles> holes{};  // hole h at [h - 1]
    std::string out_putts = "0";
    std::string out_strokes = "0";
    std::string in_putts = "0";
    std::string in_strokes = "0";
    std::string total_putts = "0";
    std::string total_strokes = "0";
    std::string out_par;
    std::string in_par;
    std::string total_par;

    bool operator==(const RoundCard&) const = default;
};

// The card of a loaded round; its caption in the words of `wording`.
RoundCard round_card(const LoadedRound& round, const TextWording& wording = as_written);
// The card after clearing: every cell blank, putts and strokes sums "0", par sums empty.
RoundCard cleared_card();
// The card of a player without rounds: putts and strokes read 0, the description line names no
// player, course, tees or date.
RoundCard no_rounds_card(const TextWording& wording = as_written);

// Colour of a PUTTS cell: one putt or fewer green, two cyan, three or more red.
Rgb putts_colour(double putts);
// Colour of a SCORE cell: under par green, at par cyan, over par red.
Rgb score_colour(double strokes, double par);

// The round list item: the signed round number, two blanks, date, course and comment.
std::string round_list_item(const RoundRecord& round);
// The round number a list item begins with.
int round_number_of_item(std::string_view item);

// The player's rounds as the window lists them (records stored under another name are left out)
// with their list items.
struct RoundList {
    bool player_found = false;
    std::vector<RoundRecord> rounds;
    std::vector<std::string> items;
};
RoundList list_rounds(const DataDir& dir, std::string_view player_name);

// Paging never stops on a number that has no record (course deletion leaves gaps): it moves on to
// the nearest listed number in that direction and stays put at either end.
int previous_round_number(const std::vector<RoundRecord>& rounds, int number);
int next_round_number(const std::vector<RoundRecord>& rounds, int number);

// The round the window opens on: the one numbered like the count of listed rounds (the most recent
// while the numbers have no gaps); when no record carries that number, the most recent round.
// Nothing when there are no rounds.
const RoundRecord* opening_round(const std::vector<RoundRecord>& rounds);
// The first record with this number, or nothing.
const RoundRecord* round_numbered(const std::vector<RoundRecord>& rounds, int number);

}  // namespace hw
