#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

// One round of a player's history: its course, tees, date and hole values, and whether the
// 100-round trim moved it to the archive.
struct HistoryRound {
    RoundNumbers numbers;
    bool archived = false;
};

// A player's whole history as stored, read once: the archive of the rounds the 100-round trim
// dropped (plNra.txt), then the round file (plNr.txt), every record in file order whatever name
// it carries (as the line graphs take a round file). The player's number is that of the last line
// of players.txt with the display name. Every analysis of a whole history reads it through here.
class PlayerHistory {
  public:
    // Nothing when no player has this display name; a file that is absent reads as empty, and a
    // player without files has no rounds.
    static std::optional<PlayerHistory> read(const DataDir& dir, std::string_view display_name);

    const std::string& player_number() const { return files_->player_number; }
    const std::vector<HistoryRound>& rounds() const { return rounds_; }

  private:
    // The rounds' texts are views into these contents: kept in one place of their own, so that
    // they stay where they are however the history is moved.
    struct Files {
        std::string player_number;
        std::string archive;
        std::string round_file;
    };
    std::unique_ptr<Files> files_;
    std::vector<HistoryRound> rounds_;
};

}  // namespace hw
