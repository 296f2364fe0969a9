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

namespace {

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

}  // namespace

HolesPlayed holes_played(const RoundRecord& round) {
    return holes_played_by(round);
}

HolesPlayed holes_played(const RoundFields& round) {
    return holes_played_by(round);
}

RoundFields next_round_fields(RecordReader& reader) {
    constexpr std::size_t kFieldsPerRound = 4 + 4 * kHoles + 2;
    std::array<Field, kFieldsPerRound> fields;
    reader.next(fields);
    RoundFields round;
    round.number = fields[0].integer();
    round.player = fields[1].raw;
    round.course = fields[2].raw;
    round.tees = fields[3].raw;
    for (std::size_t h = 0; h < round.holes.size(); ++h) {
        const Field* hole_fields = &fields[4 + 4 * h];
        HoleFields& hole = round.holes[h];
        hole.fairway = hole_fields[0].integer();
        hole.sand = hole_fields[1].integer();
        hole.putts = hole_fields[2].raw;
        hole.strokes = hole_fields[3].raw;
    }
    round.date = fields[kFieldsPerRound - 2].raw;
    round.comments = fields[kFieldsPerRound - 1].raw;
    return round;
}

std::vector<RoundRecord> parse_rounds(std::string_view content) {
    std::vector<RoundRecord> rounds;
    RecordReader reader(content);
    rounds.reserve(reader.line_count());
    while (!reader.at_end()) {
        const RoundFields fields = next_round_fields(reader);
        RoundRecord& round = rounds.emplace_back();
        round.number = fields.number;
        round.player = fields.player;
        round.course = fields.course;
        round.tees = fields.tees;
        for (std::size_t h = 0; h < round.holes.size(); ++h) {
            round.holes[h].fairway = fields.holes[h].fairway;
            round.holes[h].sand = fields.holes[h].sand;
            round.holes[h].putts = fields.holes[h].putts;
            round.holes[h].strokes = fields.holes[h].strokes;
        }
        round.date = fields.date;
        round.comments = fields.comments;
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

std::optional<std::string> read_round_file_content(const DataDir& dir, std::string_view player_number) {
    const auto path = player_file(dir, player_number, "r.txt");
    if (!path) {
        return std::nullopt;
    }
    return read_file(*path);
}

FileRecords<RoundRecord> read_round_file(const DataDir& dir, std::string_view player_number) {
    FileRecords<RoundRecord> result;
    const auto content = read_round_file_content(dir, player_number);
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

std::optional<int> append_round(const DataDir& dir, std::string_view player_number, RoundRecord round,
                                Prompter& prompter) {
    const auto path = player_file(dir, player_number, "r.txt");
    const auto temporary = player_file(dir, player_number, "r.tmp");
    if (!path || !temporary) {
        return std::nullopt;
    }
    const bool existed = std::filesystem::exists(*path);
    const auto before = read_file(*path);
    auto rounds = parse_rounds(before.value_or(""));
    if (rounds.size() == static_cast<std::size_t>(kMaxRoundsOnFile)) {
        prompter.notice(kRoundsTrimmedNotice);
        rounds.erase(rounds.begin());
        int number = 0;
        for (auto& kept : rounds) {
            kept.number = ++number;
        }
        round.number = number + 1;
        std::string content;
        for (const auto& kept : rounds) {
            content += encode_round(kept);
        }
        content += encode_round(round);
        if (!replace_file(*path, *temporary, content)) {
            return std::nullopt;
        }
        return round.number;
    }
    round.number = rounds.empty() ? 1 : rounds.back().number + 1;
    if (!append_to_file(*path, encode_round(round))) {
        // The append may have failed after some or all of the line reached the file (a failed
        // sync, a full disk). The golfer is told the round was not stored, so the file goes back
        // to what it was: storing the round again must not leave it on file twice, nor half a
        // line in front of it.
        if (before) {
            (void)replace_file(*path, *temporary, *before);
        } else if (!existed) {
            (void)remove_file(*path);
        }
        return std::nullopt;
    }
    return round.number;
}

}  // namespace hw
