#include "datafiles/round_record.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

double HoleEntry::putts_value() const {
    return numeric_value(putts);
}
double HoleEntry::strokes_value() const {
    return numeric_value(strokes);
}

std::string no_rounds_message(std::string_view display_name, const TextWording& wording) {
    return fill_in(wording(kNoRoundsFound), {display_name});
}

HolesPlayed holes_played(const RoundRecord& round) {
    return holes_played_by(round);
}

HolesPlayed holes_played(const RoundFields& round) {
    return holes_played_by(round);
}

HolesPlayed holes_played(const RoundNumbers& round) {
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

RoundNumbers round_numbers(const RoundFields& round) {
    RoundNumbers numbers;
    numbers.course = round.course;
    numbers.tees = round.tees;
    numbers.date = round.date;
    for (std::size_t h = 0; h < numbers.holes.size(); ++h) {
        const HoleFields& hole = round.holes[h];
        numbers.holes[h] = {hole.fairway, hole.sand, hole.putts_value(), hole.strokes_value()};
    }
    return numbers;
}

RoundNumbers next_round_numbers(RecordReader& reader) {
    return round_numbers(next_round_fields(reader));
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
    std::string content;
    if (!read_round_file_content(dir, player_number, content)) {
        return std::nullopt;
    }
    return content;
}

bool read_round_file_content(const DataDir& dir, std::string_view player_number, std::string& content) {
    const auto path = player_file(dir, player_number, "r.txt");
    if (!path) {
        content.clear();
        return false;
    }
    return read_file_into(*path, content);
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

namespace {

// The size of a player's archive; 0 when there is none yet.
std::uintmax_t archive_size_now(const std::filesystem::path& archive) {
    std::error_code error;
    const auto size = std::filesystem::file_size(archive, error);
    return error ? 0 : size;
}

// The note of a trim: the archive's size before it and the length of the dropped rounds' records,
// those records, then the whole new round file. Carrying it out sets both files from the note
// alone, so doing it twice does no harm.
std::string trim_note(std::size_t archive_size, std::string_view dropped, std::string_view new_rounds) {
    return std::to_string(archive_size) + " " + std::to_string(dropped.size()) + "\r\n" +
           std::string(dropped) + std::string(new_rounds);
}

bool carry_out_trim(const DataDir& dir, std::string_view player_number, std::string_view note) {
    const auto size_end = note.find("\r\n");
    const auto archive = player_file(dir, player_number, kArchiveSuffix);
    const auto archive_temporary = player_file(dir, player_number, "ra.tmp");
    const auto rounds = player_file(dir, player_number, kRoundFileSuffix);
    const auto rounds_temporary = player_file(dir, player_number, "r.tmp");
    if (size_end == std::string_view::npos || !archive || !archive_temporary || !rounds ||
        !rounds_temporary) {
        return false;
    }
    const std::string sizes(note.substr(0, size_end));
    char* rest = nullptr;
    const std::size_t archive_size = std::strtoull(sizes.c_str(), &rest, 10);
    const std::size_t dropped_size = *rest == ' ' ? std::strtoull(rest + 1, nullptr, 10) : 0;
    // A trim drops whole records and leaves at least the new round on file; a note that says
    // otherwise is no note this program wrote, and nothing is done from it.
    if (dropped_size == 0 || dropped_size >= note.size() - (size_end + 2)) {
        return false;
    }
    const std::string_view dropped = note.substr(size_end + 2, dropped_size);
    const std::string_view new_rounds = note.substr(size_end + 2 + dropped_size);
    if (!dropped.ends_with("\r\n")) {
        return false;
    }

    // As a rule the archive still has its size from before and the round is simply appended; only
    // a trim cut short part-way needs the archive read and set from the note.
    if (archive_size_now(*archive) == archive_size) {
        if (!append_to_file(*archive, dropped)) {
            return false;
        }
    } else {
        const auto archived = read_file(*archive);
        if (!archived && std::filesystem::exists(*archive)) {
            return false;
        }
        const std::string before = archived.value_or("");
        const std::string wanted =
            before.substr(0, std::min(archive_size, before.size())) + std::string(dropped);
        if (before != wanted && !replace_file(*archive, *archive_temporary, wanted)) {
            return false;
        }
    }
    if (read_file(*rounds) != new_rounds && !replace_file(*rounds, *rounds_temporary, new_rounds)) {
        return false;
    }
    const auto note_path = player_file(dir, player_number, kTrimNoteSuffix);
    return remove_file(*note_path);
}

// Gives a file back the content it had (none: the file did not exist).
bool put_back(const std::filesystem::path& path, const std::filesystem::path& temporary,
              const std::optional<std::string>& content) {
    if (read_file(path) == content) {
        return true;
    }
    return content ? replace_file(path, temporary, *content) : remove_file(path);
}

// Gives the archive back its first `size` bytes, or takes it away when there was none.
bool put_back_archive(const std::filesystem::path& archive, const std::filesystem::path& temporary,
                      std::uintmax_t size, bool existed) {
    if (!existed) {
        return remove_file(archive);
    }
    if (archive_size_now(archive) == size) {
        return true;
    }
    const auto content = read_file(archive);
    return content &&
           replace_file(archive, temporary, content->substr(0, std::min<std::size_t>(size, content->size())));
}

}  // namespace

bool finish_round_trim(const DataDir& dir, std::string_view player_number) {
    const auto note_path = player_file(dir, player_number, kTrimNoteSuffix);
    if (!note_path || !std::filesystem::exists(*note_path)) {
        return true;
    }
    const auto note = read_file(*note_path);
    return note && carry_out_trim(dir, player_number, *note);
}

void finish_round_trims(const DataDir& dir) {
    for (const auto& player : read_players(dir).records) {
        (void)finish_round_trim(dir, player.number);
    }
}

bool read_archive_file_content(const DataDir& dir, std::string_view player_number, std::string& content) {
    const auto path = player_file(dir, player_number, kArchiveSuffix);
    if (!path) {
        content.clear();
        return false;
    }
    return read_file_into(*path, content);
}

FileRecords<RoundRecord> read_archive_file(const DataDir& dir, std::string_view player_number) {
    FileRecords<RoundRecord> result;
    std::string content;
    if (!read_archive_file_content(dir, player_number, content)) {
        return result;
    }
    result.found = true;
    result.records = parse_rounds(content);
    return result;
}

std::optional<StoredRounds> store_rounds(const DataDir& dir, std::string_view player_number,
                                         std::vector<RoundRecord> rounds, DeferredSync* sync) {
    const auto path = player_file(dir, player_number, kRoundFileSuffix);
    const auto temporary = player_file(dir, player_number, "r.tmp");
    const auto note_path = player_file(dir, player_number, kTrimNoteSuffix);
    if (!path || !temporary || !note_path || rounds.empty() || !finish_round_trim(dir, player_number)) {
        return std::nullopt;
    }
    const bool existed = std::filesystem::exists(*path);
    const auto before = read_file(*path);
    auto on_file = parse_rounds(before.value_or(""));
    std::string dropped;
    int trimmed = 0;
    for (auto& round : rounds) {
        if (on_file.size() == static_cast<std::size_t>(kMaxRoundsOnFile)) {
            ++trimmed;
            dropped += encode_round(on_file.front());
            on_file.erase(on_file.begin());
            int number = 0;
            for (auto& kept : on_file) {
                kept.number = ++number;
            }
        }
        round.number = on_file.empty() ? 1 : on_file.back().number + 1;
        on_file.push_back(round);
    }
    const StoredRounds stored{on_file.back().number, trimmed};
    if (!dropped.empty()) {
        std::string content;
        for (const auto& kept : on_file) {
            content += encode_round(kept);
        }
        const auto archive_path = *player_file(dir, player_number, kArchiveSuffix);
        const bool archive_existed = std::filesystem::exists(archive_path);
        const auto archive_size = archive_size_now(archive_path);
        // The note is written first and carried out next; a crash in between leaves the note, which
        // the next store or the next start of the program carries out. A failure that the
        // program sees is undone instead, so that the golfer, told the round was not stored, can
        // store it again without its going on file twice.
        const std::string note = trim_note(archive_size, dropped, content);
        if (!replace_file(*note_path, *player_file(dir, player_number, "ra.trim.tmp"), note)) {
            return std::nullopt;
        }
        if (!carry_out_trim(dir, player_number, note)) {
            if (put_back_archive(archive_path, *player_file(dir, player_number, "ra.tmp"), archive_size,
                                 archive_existed) &&
                put_back(*path, *temporary, before)) {
                (void)remove_file(*note_path);
            }
            return std::nullopt;
        }
        return stored;
    }
    std::string appended;
    for (const auto& round : rounds) {
        appended += encode_round(round);
    }
    if (!append_to_file(*path, appended, sync)) {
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
    return stored;
}

std::optional<StoredRounds> append_round(const DataDir& dir, std::string_view player_number,
                                         RoundRecord round) {
    std::vector<RoundRecord> one;
    one.push_back(std::move(round));
    return store_rounds(dir, player_number, std::move(one));
}

}  // namespace hw
