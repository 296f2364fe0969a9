#include "insights/player_history.hpp"

#include "datafiles/player_record.hpp"
#include "datafiles/record_codec.hpp"

namespace hw {

std::optional<PlayerHistory> PlayerHistory::read(const DataDir& dir, std::string_view display_name) {
    auto number = player_number_by_name(dir, display_name, Match::Last);
    if (!number) {
        return std::nullopt;
    }
    PlayerHistory history;
    history.player_number_ = std::move(*number);
    read_archive_file_content(dir, history.player_number_, *history.archive_);
    read_round_file_content(dir, history.player_number_, *history.round_file_);
    history.take_rounds(*history.archive_, true);
    history.take_rounds(*history.round_file_, false);
    return history;
}

void PlayerHistory::take_rounds(const std::string& content, bool archived) {
    RecordReader reader(content);
    while (!reader.at_end()) {
        HistoryRound& round = rounds_.emplace_back();
        round.archived = archived;
        next_round_numbers(reader, round.numbers);
    }
}

}  // namespace hw
