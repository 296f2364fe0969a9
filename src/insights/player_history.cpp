#include "insights/player_history.hpp"

#include "datafiles/player_record.hpp"

namespace hw {

namespace {

// The shortest record this program writes: 18 holes of "0,0,"","",", the head and the date.
constexpr std::size_t kShortestRecord = 4 * kHoles * 2 + 30;

FileContent content_or_empty(const std::optional<std::filesystem::path>& path) {
    std::optional<FileContent> content;
    if (path) {
        content = read_file_content(*path);
    }
    return content ? std::move(*content) : FileContent();
}

}  // namespace

std::optional<HistoryFiles> read_history_files(const DataDir& dir, std::string_view display_name) {
    auto number = player_number_by_name(dir, display_name, Match::Last);
    if (!number) {
        return std::nullopt;
    }
    HistoryFiles files;
    files.player_number = std::move(*number);
    files.archive = content_or_empty(player_file(dir, files.player_number, kArchiveSuffix));
    files.round_file = content_or_empty(player_file(dir, files.player_number, kRoundFileSuffix));
    return files;
}

std::optional<PlayerHistory> PlayerHistory::read(const DataDir& dir, std::string_view display_name) {
    auto files = read_history_files(dir, display_name);
    if (!files) {
        return std::nullopt;
    }
    PlayerHistory history;
    history.files_ = std::make_unique<HistoryFiles>(std::move(*files));
    history.rounds_.reserve(
        (history.files_->archive.text().size() + history.files_->round_file.text().size()) / kShortestRecord);
    for_each_history_round(*history.files_, [&history](const RoundNumbers& round, bool archived) {
        history.rounds_.push_back({round, archived});
    });
    return history;
}

}  // namespace hw
