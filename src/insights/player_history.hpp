#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

// A player's whole history as stored: the archive of the rounds the 100-round trim dropped
// (plNra.txt) and the round file (plNr.txt). The player's number is that of the last line of
// players.txt with the display name.
struct HistoryFiles {
    std::string player_number;
    FileContent archive;
    FileContent round_file;
};

// Nothing when no player has this display name; a file that is absent reads as empty.
std::optional<HistoryFiles> read_history_files(const DataDir& dir, std::string_view display_name);

// Every record of the history in file order, the archive first, whatever name it carries (as the
// line graphs take a round file): visit(round, archived). The round's texts are views into the
// files' contents; the same RoundNumbers is filled from one round to the next.
template <class Visit>
void for_each_history_round(const HistoryFiles& files, Visit visit) {
    RoundNumbers round;
    for (const bool archived : {true, false}) {
        RecordReader reader(archived ? files.archive.text() : files.round_file.text());
        while (!reader.at_end()) {
            next_round_numbers(reader, round);
            visit(static_cast<const RoundNumbers&>(round), archived);
        }
    }
}

// One round of a player's history: its course, tees, date and hole values, and whether the
// 100-round trim moved it to the archive.
struct HistoryRound {
    RoundNumbers numbers;
    bool archived = false;
};

// The whole history read once and kept, for a window that looks at it in several ways. The
// rounds' texts are views into the contents the history keeps, valid as long as it lives, moved
// or not.
class PlayerHistory {
  public:
    // Nothing when no player has this display name; a player without files has no rounds.
    static std::optional<PlayerHistory> read(const DataDir& dir, std::string_view display_name);

    const std::string& player_number() const { return files_->player_number; }
    const std::vector<HistoryRound>& rounds() const { return rounds_; }

  private:
    std::unique_ptr<HistoryFiles> files_;
    std::vector<HistoryRound> rounds_;
};

}  // namespace hw
