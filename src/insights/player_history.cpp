/*
 * Finds a player's number by name, loads the two files of that number whole and parses their
 * records into one list. The rounds hold views into the loaded texts, so the texts are stored
 * first and stay untouched afterwards.
 */
#include "insights/player_history.hpp"

#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/record_codec.hpp"

namespace hw {

namespace {

std::string content_or_empty(const DataDir& dir, std::string_view player_number, std::string_view suffix) {
    const auto path = player_file(dir, player_number, suffix);
    std::string content;
    if (path) {
        read_file_into(*path, content);
    }
    return content;
}

void read_rounds(std::string_view content, bool archived, std::vector<HistoryRound>& rounds) {
    RecordReader reader(content);
    while (!reader.at_end()) {
        rounds.push_back({next_round_numbers(reader), archived});
    }
}

}  // namespace

std::optional<PlayerHistory> PlayerHistory::read(const DataDir& dir, std::string_view display_name) {
    auto number = player_number_by_name(dir, display_name, Match::Last);
    if (!number) {
        return std::nullopt;
    }
    PlayerHistory history;
    history.files_ = std::make_unique<Files>();
    Files& files = *history.files_;
    files.player_number = std::move(*number);
    files.archive = content_or_empty(dir, files.player_number, kArchiveSuffix);
    files.round_file = content_or_empty(dir, files.player_number, kRoundFileSuffix);
    // Both texts must have their final contents before the first record is parsed: assigning to
    // either string after this point would leave the views of its rounds dangling.
    read_rounds(files.archive, true, history.rounds_);
    read_rounds(files.round_file, false, history.rounds_);
    return history;
}

}  // namespace hw
