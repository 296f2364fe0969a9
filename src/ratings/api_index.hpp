#pragma once

#include <cstddef>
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

// The API: Holtwinder's own performance index, a trimmed mean of per-round differentials. It is
// for bracketing players in the ZRK World Amateur Rankings and is no handicap of any golf body.

inline constexpr std::string_view kSelectPlayerFromList = HW_TR("Holtwinder", "Select Player from List");
inline constexpr std::string_view kNoLastApi = HW_TR("Holtwinder", "n/a");
inline constexpr std::size_t kRoundsInIndex = 25;
inline constexpr double kApiFactor = 0.92;

// Yardage, par and strokes of the holes a round covers.
struct RoundSums {
    int holes = 18;
    double yardage = 0;
    double par = 0;
    double strokes = 0;
};

RoundSums round_sums(const RoundRecord& round, const TeeSetRecord& tee_set);

// The differential: strokes over par, scaled up by the average length of a hole and down by the
// square of the par of nine holes. Computed step by step in the order the index has always used,
// so that it agrees with earlier values to the last bit.
double differential(const RoundSums& sums);

// The differential of every round in file order. A round whose course and tees match no tee set
// has no pars to measure it against (and a tee set with no par gives no finite value): it gets
// none and takes no part in the index.
std::vector<std::optional<double>> round_differentials(const std::vector<RoundRecord>& rounds,
                                                       const TeeSetIndex& tee_sets);

// How many of the highest and of the lowest differentials are dropped, by the number of rounds.
struct DropCounts {
    int high = 0;
    int low = 0;
    bool operator==(const DropCounts&) const = default;
};
DropCounts drop_counts(std::size_t rounds);

// Which of the first 25 differentials the trimming drops: the `high` greatest, then the `low`
// smallest of the rest, one pass at a time, each pass taking the latest of equal values.
std::vector<bool> dropped_differentials(const std::vector<double>& differentials);

// 0.92 times the trimmed mean of the differentials (in file order): only the first 25 are
// considered, the drop counts follow all of them, and among equal values the latest is dropped
// first. Nothing for an empty list.
std::optional<double> api_value(const std::vector<double>& differentials);

// The API as shown: the number's text cut to 4 characters, to 3 below 10. Cuts, never rounds.
std::string api_text(double value);

// The API text of rounds whose differentials are given (rounds without one are left out);
// nothing when no round has a differential.
std::optional<std::string> api_of(const std::vector<std::optional<double>>& differentials);

// "Change from Last:": the new value minus the last, "n/a" counting as 0, to the decimals the two
// texts show (17.3 after 16.7 is 0.6).
std::string change_text(std::string_view new_api, std::string_view last_api);
// The NEW API frame: blue when equal, green when lower (better), red when higher; "n/a" counts as 0.
Rgb frame_colour(std::string_view new_api, std::string_view last_api);

// The API history file "pl" + number + "api.txt": one quoted text, the API last shown.
std::string history_file_name(std::string_view player_number);
// The text in the history file, or "n/a" when it cannot be read.
std::string read_last_api(const DataDir& dir, std::string_view player_number);
// Replaces the history file whole; false when it could not be written (the old file stays).
[[nodiscard]] bool write_last_api(const DataDir& dir, std::string_view player_number, std::string_view api);

// The API of a player named by display name (the last record of that name in players.txt), read
// from the data files; nothing when the player has no round with a differential.
struct PlayerApi {
    std::optional<std::string> player_number;
    std::vector<std::optional<double>> differentials;  // every round on file, in file order
    std::optional<std::string> api;
};
PlayerApi player_api(const DataDir& dir, std::string_view display_name, const TeeSetIndex& tee_sets);

// What the API window shows after a player is picked.
enum class ApiHistory { ReadOnly, Record };
struct ApiPick {
    enum class Outcome { NoPlayerPicked, NoRounds, Computed };
    Outcome outcome = Outcome::NoPlayerPicked;
    std::string player;
    std::string last;  // "Last API": the history file before this computation, or "n/a"
    std::string api;   // "NEW API"; empty when there is none
    std::string change;
    std::optional<Rgb> frame;  // nothing: the frame keeps its colour
    std::vector<std::optional<double>> differentials;
    std::string message;  // the message box to show, or empty
};

// Picking a player in the API window: the last value first, then the new API, which (with
// ApiHistory::Record) replaces the history file. A player without rounds gets no API and nothing
// is written. The message is worded for the Prompter that shows it.
ApiPick pick_api_player(const DataDir& dir, std::string_view list_text, ApiHistory history,
                        const TextWording& wording = as_written);

}  // namespace hw
