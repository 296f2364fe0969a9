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

// A player's whole history: the archive of the rounds the 100-round trim dropped (plNra.txt)
// first, then the round file (plNr.txt), every record in file order, whatever name it carries (as
// the line graphs take a round file). The player's number is that of the last line of players.txt
// with the display name. The rounds' texts are views into the contents the history keeps, valid
// as long as it lives, moved or not.
class PlayerHistory {
  public:
    // Nothing when no player has this display name; a player without files has no rounds.
    static std::optional<PlayerHistory> read(const DataDir& dir, std::string_view display_name);

    const std::string& player_number() const { return player_number_; }
    const std::vector<HistoryRound>& rounds() const { return rounds_; }

  private:
    void take_rounds(const std::string& content, bool archived);

    std::string player_number_;
    std::unique_ptr<std::string> archive_ = std::make_unique<std::string>();
    std::unique_ptr<std::string> round_file_ = std::make_unique<std::string>();
    std::vector<HistoryRound> rounds_;
};

}  // namespace hw
