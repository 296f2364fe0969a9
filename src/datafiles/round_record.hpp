#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/read_result.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

class DeferredSync;

inline constexpr int kHoles = 18;
inline constexpr int kMaxRoundsOnFile = 100;

// One hole of a round. Putts and strokes are kept as the stored texts ("" on a hole not played);
// statistics take their numeric values.
struct HoleEntry {
    int fairway = 0;  // 1 = fairway hit from the tee
    int sand = 0;     // 1 = in a sand bunker
    std::string putts;
    std::string strokes;

    double putts_value() const;
    double strokes_value() const;
    bool operator==(const HoleEntry&) const = default;
};

// One line of a player's round file: 78 fields.
struct RoundRecord {
    int number = 0;
    std::string player;  // display name
    std::string course;
    std::string tees;
    std::array<HoleEntry, kHoles> holes{};  // hole h at holes[h - 1]
    std::string date;
    std::string comments;

    const HoleEntry& hole(int h) const { return holes[static_cast<std::size_t>(h - 1)]; }
    bool operator==(const RoundRecord&) const = default;
};

// A round record's fields as read, each text a view into the file content it came from: what a
// reader that only counts needs, without copying 42 texts per round. Valid while the content is.
// Every reader of round records, whatever it keeps of them, reads them through here.
struct HoleFields {
    int fairway = 0;
    int sand = 0;
    std::string_view putts;
    std::string_view strokes;

    double putts_value() const { return numeric_value(putts); }
    double strokes_value() const { return numeric_value(strokes); }
};

struct RoundFields {
    int number = 0;
    std::string_view player;
    std::string_view course;
    std::string_view tees;
    std::array<HoleFields, kHoles> holes{};
    std::string_view date;
    std::string_view comments;

    const HoleFields& hole(int h) const { return holes[static_cast<std::size_t>(h - 1)]; }
};

// The next record's 78 fields; the reader must not be at its end.
RoundFields next_round_fields(RecordReader& reader);

// What the statistics take from a round record: its course, tees and date (views into the file
// content, valid while it is) and each hole's values as numbers.
struct HoleNumbers {
    int fairway = 0;
    int sand = 0;
    double putts = 0;
    double strokes = 0;

    double putts_value() const { return putts; }
    double strokes_value() const { return strokes; }
    bool operator==(const HoleNumbers&) const = default;
};

struct RoundNumbers {
    std::string_view course;
    std::string_view tees;
    std::string_view date;
    std::array<HoleNumbers, kHoles> holes{};

    const HoleNumbers& hole(int h) const { return holes[static_cast<std::size_t>(h - 1)]; }
    bool operator==(const RoundNumbers&) const = default;
};

RoundNumbers round_numbers(const RoundFields& round);

// The next record's numbers: round_numbers(next_round_fields(reader)).
RoundNumbers next_round_numbers(RecordReader& reader);

// The holes a round covers: all 18, the front nine (strokes of hole 10 are 0) or the back nine
// (strokes of hole 1 are 0; this test wins when both hold).
struct HolesPlayed {
    int first_hole = 1;
    int last_hole = 18;
    int count = 18;

    bool covers(int hole) const { return hole >= first_hole && hole <= last_hole; }
    bool operator==(const HolesPlayed&) const = default;
};

template <class Round>
HolesPlayed holes_played_by(const Round& round) {
    HolesPlayed played;
    if (round.hole(10).strokes_value() == 0) {
        played = {1, 9, 9};
    }
    if (round.hole(1).strokes_value() == 0) {
        played = {10, 18, 9};
    }
    return played;
}

HolesPlayed holes_played(const RoundRecord& round);
HolesPlayed holes_played(const RoundFields& round);
HolesPlayed holes_played(const RoundNumbers& round);

std::vector<RoundRecord> parse_rounds(std::string_view content);
std::string encode_round(const RoundRecord& round);

// The content of a player's round file ("pl" + number + "r.txt"); nothing when the number names
// no file or the file cannot be read.
std::optional<std::string> read_round_file_content(const DataDir& dir, std::string_view player_number);
// The same into `content`, reusing its room; false when there is no such file to read.
bool read_round_file_content(const DataDir& dir, std::string_view player_number, std::string& content);

// All records of a round file, oldest first.
FileRecords<RoundRecord> read_round_file(const DataDir& dir, std::string_view player_number);

// The rounds of a player named by display name: the number is taken from players.txt (the last
// record of that name), then the player's round file is read. Windows that list rounds by player
// also skip records stored under another name.
struct PlayerRounds {
    std::optional<std::string> player_number;  // empty when no player has this name
    bool file_found = false;
    std::vector<RoundRecord> rounds;
};
enum class OtherNames { Keep, Skip };
PlayerRounds getrounds(const DataDir& dir, std::string_view display_name,
                       OtherNames other_names = OtherNames::Keep);

// What every analysis says of a player without a round: "No rounds for NAME found", in English
// (the CLI), or worded by a window's `wording` (qt_wording, or its Prompter's).
inline constexpr std::string_view kNoRoundsFound = HW_TR("Holtwinder", "No rounds for %1 found");
std::string no_rounds_message(std::string_view display_name, const TextWording& wording = as_written);

// What storing rounds did: the number given to the last round stored, and how many of the oldest
// rounds the 100-round trim moved to the archive to make room (the caller tells the golfer).
struct StoredRounds {
    int last_number = 0;
    int trimmed = 0;
    bool operator==(const StoredRounds&) const = default;
};

// Stores a round: numbers it one above the last round on file, and when exactly 100 rounds are on
// file drops the oldest and renumbers the rest 1 to 99. The dropped round goes, unchanged, to the
// end of the player's archive file. Returns what was stored, or nothing when the files could not
// be written.
std::optional<StoredRounds> append_round(const DataDir& dir, std::string_view player_number,
                                         RoundRecord round);

// Stores several rounds of one player, each exactly as append_round would one after the other
// (numbering, the trim, the archive), with one change of each file. With `sync`, a plain append
// leaves its sync to sync->finish().
std::optional<StoredRounds> store_rounds(const DataDir& dir, std::string_view player_number,
                                         std::vector<RoundRecord> rounds, DeferredSync* sync = nullptr);

// Every round the 100-round trim dropped for this player ("pl" + number + "ra.txt"), oldest first,
// each exactly as it was on the round file.
FileRecords<RoundRecord> read_archive_file(const DataDir& dir, std::string_view player_number);
// The archive's content into `content`, reusing its room; false when there is no archive to read.
bool read_archive_file_content(const DataDir& dir, std::string_view player_number, std::string& content);

// The per-player files the round file and its archive use. A trim is first written down whole in
// its note, so that a trim cut short (a crash, a full disk) is finished from the note later: the
// dropped round is archived exactly once and the new round stored exactly once.
inline constexpr std::string_view kRoundFileSuffix = "r.txt";
inline constexpr std::string_view kArchiveSuffix = "ra.txt";
inline constexpr std::string_view kTrimNoteSuffix = "ra.trim";

// Finishes a trim of this player's round file that was cut short. False when a note is left
// that could not be carried out; the round file and the archive must not be changed then.
[[nodiscard]] bool finish_round_trim(const DataDir& dir, std::string_view player_number);
// The same for every player on players.txt; what the program does once it holds the directory.
void finish_round_trims(const DataDir& dir);

}  // namespace hw
