#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/clock.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"

namespace hw {

class Prompter;

inline constexpr std::string_view kPlayerNamesRequired =
    HW_TR("Holtwinder", "First Name, Last Name and Sex of player required");
inline constexpr std::string_view kPlayerDeleted = HW_TR("Holtwinder", "Player Deleted");
inline constexpr std::string_view kCreateUnderNew =
    HW_TR("Holtwinder", "Create new player under Player > New");
inline constexpr std::string_view kMaleSex = "m";
inline constexpr std::string_view kFemaleSex = "f";
// Every new player starts from an index that depends only on sex.
inline constexpr double kMaleStartingIndex = 36.4;
inline constexpr double kFemaleStartingIndex = 40.4;

// The longest text each box of the player editor takes.
inline constexpr int kPlayerNumberLength = 3;
inline constexpr int kPlayerNameLength = 25;
inline constexpr int kPlayerDetailLength = 30;
inline constexpr int kPlayerStrengthsLength = 60;

enum class PlayerEditorMode { NewPlayer = 1, EditPlayers = 2 };

// The numeric value of the last record's number; 0 for a file without records.
int last_player_number(const std::vector<PlayerRecord>& players);

// What the editor shows for player number n: the player's texts, or the "Player Deleted" texts
// for a number with no record, worded by `wording` (the window's language). `sex` stays empty when the record
// holds neither "m" nor "f", so that the window leaves its options as they were.
struct PlayerView {
    bool found = false;
    PlayerRecord boxes;
};
PlayerView getinfo(const std::vector<PlayerRecord>& players, int n, const TextWording& wording = as_written);

// The arrows browse 1 .. last number, stepping through the gaps removed players left.
int browse_player(int shown, int step, int last);

// The starting index line of a new player: today's short date cut to 8 characters, and the
// starting index of the player's sex.
std::string starting_index_line(std::string_view short_date, std::string_view sex);

// The entries with the blanks at both ends of each text removed, as they are stored.
PlayerRecord trimmed_entries(const PlayerRecord& boxes);

// Stores the editor's entries. The texts are trimmed first (returned, so the boxes can show
// them); `boxes.sex` is "m", "f" or empty when no option is selected. In new player mode the
// record is appended and the player's index line and empty round file are created; in edit mode
// players.txt is rewritten with the record of that number replaced. Every outcome is told to
// the user; true when the player was stored.
struct PlayerSave {
    PlayerRecord trimmed;
    bool stored = false;
};
PlayerSave saveplayer(const DataDir& dir, Prompter& prompter, const Clock& clock, PlayerEditorMode mode,
                      const PlayerRecord& boxes);

}  // namespace hw
