#include "datafiles/round_record.hpp"

#include <filesystem>

#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/value_text.hpp"
#include "ui/prompter.hpp"

namespace hw {

double HoleEntry::putts_value() const {
    return numeric_value(putts);
}
double HoleEntry::strokes_value() const {
    return numeric_value(strokes);
}

std::string no_rounds_message(std::string_view display_name) {
    return "No rounds for " + std::string(display_name) + " found";
}

HolesPlayed holes_played(const RoundRecord& round) {
    HolesPlayed played;
    if (round.hole(10).strokes_value() == 0) {
        played = {1, 9, 9};
    }
    if (round.hole(1).strokes_value() == 0) {
        played = {10, 18, 9};
    }
    return played;
}

std::vector<RoundRecord> parse_rounds(std::string_view content) {
    std::vector<RoundRecord> rounds;
    RecordReader reader(content);
    rounds.reserve(reader.line_count());
    while (!reader.at_end()) {
        RoundRecord& round = rounds.emplace_back();
        round.number = reader.next().integer();
        round.player = reader.next().text();
        round.course = reader.next().text();
        round.tees = reader.next().text();
        for (auto& hole : round.holes) {
            hole.fairway = reader.next().integer();
            hole.sand = reader.next().integer();
            hole.putts = reader.next().text();
            hole.strokes = reader.next().text();
        }
        round.date = reader.next().text();
        round.comments = reader.next().text();
    }
    return rounds;
}

std::string encode_round(const RoundRecord& round) {
    RecordWriter writer;
    writer.number(round.number).text(round.player).text(round.course).text(round.tees);
    for (const auto& hole : round.holes) {
        writer.number(hole.fairway).number(hole.sand).text(hole.putts).text(hole.strokes);
    }
    return writer.text(round.date).text(round.comments).finish();
}

FileRecords<RoundRecord> read_round_file(const DataDir& dir, std::string_view player_number) {
    FileRecords<RoundRecord> result;
    const auto path = player_file(dir, player_number, "r.txt");
    if (!path) {
        return result;
    }
    const auto content = read_file(*path);
    if (!content) {
        return result;
    }
    result.found = true;
    result.records = parse_rounds(*content);
    return result;
}

PlayerRounds getrounds(const DataDir& dir, std::string_view display_name, OtherNames other_names) {
    PlayerRounds result;
    result.player_number = player_number_by_name(dir, display_name, Match::Last);
    if (!result.player_number) {
        return result;
    }
    auto file = read_round_file(dir, *result.player_number);
    result.file_found = file.found;
    if (other_names == OtherNames::Skip) {
        std::erase_if(file.records, [&](const RoundRecord& round) { return round.player != display_name; });
    }
    result.rounds = std::move(file.records);
    return result;
}

std::optional<int> store_rounds(const DataDir& dir, std::string_view player_number,
                                std::vector<RoundRecord> rounds, Prompter& prompter) {
    const auto path = player_file(dir, player_number, "r.txt");
    const auto temporary = player_file(dir, player_number, "r.tmp");
    if (!path || !temporary || rounds.empty()) {
        return std::nullopt;
    }
    const bool existed = std::filesystem::exists(*path);
    const auto before = read_file(*path);
    auto on_file = parse_rounds(before.value_or(""));
    bool trimmed = false;
    for (auto& round : rounds) {
        if (on_file.size() == static_cast<std::size_t>(kMaxRoundsOnFile)) {
            prompter.notice(kRoundsTrimmedNotice);
            on_file.erase(on_file.begin());
            int number = 0;
            for (auto& kept : on_file) {
                kept.number = ++number;
            }
            trimmed = true;
        }
        round.number = on_file.empty() ? 1 : on_file.back().number + 1;
        on_file.push_back(round);
    }
    const int last_number = on_file.back().number;
    if (trimmed) {
        std::string content;
        for (const auto& kept : on_file) {
            content += encode_round(kept);
        }
        if (!replace_file(*path, *temporary, content)) {
            return std::nullopt;
        }
        return last_number;
    }
    std::string appended;
    for (const auto& round : rounds) {
        appended += encode_round(round);
    }
    if (!append_to_file(*path, appended)) {
        // The append may have failed after some or all of the lines reached the file (a failed
        // sync, a full disk). The golfer is told the rounds were not stored, so the file goes back
        // to what it was: storing them again must not leave one on file twice, nor half a line
        // in front of it.
        if (before) {
            (void)replace_file(*path, *temporary, *before);
        } else if (!existed) {
            (void)remove_file(*path);
        }
        return std::nullopt;
    }
    return last_number;
}

std::optional<int> append_round(const DataDir& dir, std::string_view player_number, RoundRecord round,
                                Prompter& prompter) {
    std::vector<RoundRecord> one;
    one.push_back(std::move(round));
    return store_rounds(dir, player_number, std::move(one), prompter);
}

}  // namespace hw
