#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"

namespace hw {

// The world stats file: one 93-byte little-endian record per player that the golfer sends by hand
// to the ZRK World Amateur Rankings. The program itself sends nothing.

inline constexpr std::size_t kWorldStatsRecordSize = 93;
inline constexpr std::size_t kWorldStatIdLength = 15;
inline constexpr std::size_t kNameBytes = 30;
inline constexpr std::size_t kCountryLength = 3;
inline constexpr std::size_t kStateLength = 2;

// Where the rankings service takes the files. The program's one setting: change it here.
inline constexpr std::string_view kDefaultSubmissionAddress = "worldstats@zrk-rankings.example";
std::string submission_address();

// The texts of the boxes the record is written from. The record carries what the boxes show,
// truncation included, not the computed values.
struct WorldStatsBoxes {
    std::string id;
    std::string name;
    std::string country;
    std::string state;
    std::string rounds;
    std::string api;
    std::string fairways;
    std::string greens;
    std::string sand;
    std::string putting;
    std::string scoring;
    bool operator==(const WorldStatsBoxes&) const = default;
};

// The ID's numeric value when the whole ID is a number (an optional sign, digits and at most one
// period), otherwise 0.
double id_value(std::string_view id);

// The 93 bytes: ID (double), Name (30), Country (3), State/Prov (2), Rounds (int16), API,
// Fairways %, Greens %, Sand %, Putting, Scoring Avg. (doubles). Texts in the single-byte
// character set, left-aligned, blank-padded and cut to their width.
std::string world_stats_record(const WorldStatsBoxes& boxes);

// "D" + 2 characters of the first name + 3 of the last name + the player number, for numbers
// 0 to 99; nothing for larger numbers (the ID box then keeps what it held).
std::optional<std::string> proposed_world_stat_id(const PlayerRecord& player);
// The proposal for the first player of players.txt with this display name.
std::optional<std::string> proposed_world_stat_id(const DataDir& dir, std::string_view display_name);

// The ID names the file in the data directory, so it must be a plain file name: nothing for a
// usable ID, otherwise the message that refuses it.
std::optional<std::string> world_stat_id_problem(std::string_view id);

std::string world_stats_file_name(std::string_view id);

// "Enter State & Country of NAME then click prepare files": the message after a pick.
// Each worded for the Prompter that shows it.
std::string picked_message(std::string_view name, const TextWording& wording = as_written);
std::string country_state_message(std::string_view name, const TextWording& wording = as_written);
std::string prepared_message(std::string_view file_name, std::string_view address,
                             const TextWording& wording = as_written);

// What a preparation did, for the window to show: the boxes after it, which progress boxes it
// ticked, and the messages in order.
struct WorldStatsPreparation {
    WorldStatsBoxes boxes;
    bool computing_api = false;  // "Computing ZRK API" ticked
    bool compiling_stats = false;
    bool file_prepared = false;  // "Preparing File" became "File Prepared" and was ticked
    std::string file_name;
    std::vector<std::string> messages;
};

// PREPARE FILES: checks the country and state, the picked player and the ID, then computes the API
// and the career averages into the boxes and writes the file from them, replacing any file of that
// name whole. `list_text` is the player list's text; `boxes` the boxes as they stand. The messages
// are worded by `wording`.
WorldStatsPreparation prepare_world_stats(const DataDir& dir, std::string_view list_text,
                                          WorldStatsBoxes boxes, std::string_view address,
                                          const TextWording& wording = as_written);

}  // namespace hw
