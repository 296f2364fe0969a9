/*
 * Turns the texts of the world stats boxes into a fixed-width binary record and writes it as a
 * .wld file in the data directory. prepare_world_stats drives the work: it checks the texts,
 * computes the API and the career averages into its own copy of the boxes, and passes that copy to
 * world_stats_record, so the file repeats what the boxes show. Flags, messages and boxes travel
 * back to the caller in one result, and a refused step returns early with what was done so far.
 * The smaller functions propose and check an ID and word the messages.
 */
#include "ratings/world_stats.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/value_text.hpp"
#include "ratings/api_index.hpp"
#include "ratings/career_totals.hpp"
#include "ratings/character_text.hpp"

namespace hw {

namespace {

// The rankings service reads the record on machines of either byte order, so every number is
// laid down byte by byte, least significant first.
void put_little_endian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // 0x1234 in two bytes goes out as 0x34, then 0x12, whatever the host's own order.
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Keeps the exact bit pattern; the cast compiles only where a double is 64 bits wide.
void put_double(std::string& out, double value) {
    put_little_endian(out, std::bit_cast<std::uint64_t>(value), 8);
}

void put_int16(std::string& out, double value) {
    // The value is cut toward zero and clamped before the cast, because converting an out-of-range
    // double to an integer is undefined: 40000 is stored as 32767 and -3.7 as -3. NaN and the
    // infinities become 0.
    const double whole = std::isfinite(value) ? std::clamp(std::trunc(value), -32768.0, 32767.0) : 0.0;
    put_little_endian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(whole)), 2);
}

// Converting before cutting means `width` counts bytes of the stored character set, not of UTF-8.
// The padding keeps the fields that follow at their fixed offsets.
void put_text(std::string& out, std::string_view text, std::size_t width) {
    std::string bytes = single_byte_text(text).substr(0, width);
    bytes.resize(width, ' ');
    out += bytes;
}

// An optional sign, digits and at most one period, with at least one digit and nothing else.
bool is_whole_number(std::string_view text) {
    // "1.5" and "-7." pass in spite of the name; "1.2.3" and a lone "+" do not.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digit = false;
    bool period = false;
    for (; i < text.size(); ++i) {
        if (is_digit(text[i])) {
            digit = true;
        } else if (text[i] == '.' && !period) {
            period = true;
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace

std::string submission_address() {
    return std::string(kDefaultSubmissionAddress);
}

// A proposed ID starts with "D" and therefore gives 0; its text then lives on in the file name
// alone.
double id_value(std::string_view id) {
    return is_whole_number(id) ? numeric_value(id) : 0.0;
}

// The order of these calls is the file format: 8 + 30 + 3 + 2 + 2 + 6 x 8 = 93 bytes. A field
// added, moved or resized here must be matched by kWorldStatsRecordSize and by whoever reads the
// file.
std::string world_stats_record(const WorldStatsBoxes& boxes) {
    std::string record;
    record.reserve(kWorldStatsRecordSize);
    put_double(record, id_value(boxes.id));
    put_text(record, boxes.name, kNameBytes);
    put_text(record, boxes.country, kCountryLength);
    put_text(record, boxes.state, kStateLength);
    put_int16(record, numeric_value(boxes.rounds));
    for (const std::string* box :
         {&boxes.api, &boxes.fairways, &boxes.greens, &boxes.sand, &boxes.putting, &boxes.scoring}) {
        put_double(record, numeric_value(*box));
    }
    return record;
}

std::optional<std::string> proposed_world_stat_id(const PlayerRecord& player) {
    if (!is_all_digits(player.number)) {
        return std::nullopt;
    }
    const double number = numeric_value(player.number);
    if (number > 99) {
        return std::nullopt;
    }
    // First name Anna, last name Berg and number 7 give "DAnBer7". With a number of two digits at
    // most, the result stays within kWorldStatIdLength.
    return "D" + first_characters(player.first_name, 2) + first_characters(player.last_name, 3) +
           number_text(number);
}

// The first match settles it: if that player's number is above 99 the answer is nothing, even when
// a namesake further down has a smaller one.
std::optional<std::string> proposed_world_stat_id(const DataDir& dir, std::string_view display_name) {
    for (const PlayerRecord& player : read_players(dir).records) {
        if (player.display_name() == display_name) {
            return proposed_world_stat_id(player);
        }
    }
    return std::nullopt;
}

std::optional<std::string> world_stat_id_problem(std::string_view id) {
    if (id.empty()) {
        return std::string(HW_TR("Holtwinder", "Enter a World Stat ID: it names the file to send"));
    }
    if (character_count(id) > kWorldStatIdLength) {
        return std::string(HW_TR("Holtwinder", "A World Stat ID has at most 15 characters"));
    }
    // The cast matters where char is signed: the bytes of an accented letter would be negative
    // there and would count as control characters.
    const bool control =
        std::any_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (id == "." || id == ".." || id.find('/') != std::string_view::npos ||
        id.find('\\') != std::string_view::npos || control) {
        return std::string(HW_TR(
            "Holtwinder", "A World Stat ID names a file: it cannot hold / or \\, and cannot be . or .."));
    }
    return std::nullopt;
}

std::string world_stats_file_name(std::string_view id) {
    return std::string(id) + ".wld";
}

// The template is worded before the name goes in, so a translation is looked up by the fixed text
// with its %1.
std::string picked_message(std::string_view name, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "Enter State & Country of %1 then click prepare files")),
                   {name});
}

std::string country_state_message(std::string_view name, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "Enter COUNTRY & STATE OF %1")), {name});
}

std::string prepared_message(std::string_view file_name, std::string_view address,
                             const TextWording& wording) {
    return fill_in(
        wording(HW_TR("Holtwinder",
                      "Send file named %1 to ZRK (%2) for inclusion in world stats .. updated weekly")),
        {file_name, address});
}

WorldStatsPreparation prepare_world_stats(const DataDir& dir, std::string_view list_text,
                                          WorldStatsBoxes boxes, std::string_view address,
                                          const TextWording& wording) {
    WorldStatsPreparation result;
    // The name comes from the list, not from the name box, and is set before the messages below
    // quote it.
    boxes.name = std::string(list_text);
    result.boxes = boxes;
    // The boxes hold at most 3 and 2 characters; a longer text (from the command line) could not
    // be stored whole, so it counts as wrong too.
    bool stopped = false;
    if (character_count(boxes.country) != kCountryLength) {
        result.messages.push_back(country_state_message(boxes.name, wording));
        stopped = true;
    }
    if (character_count(boxes.state) != kStateLength) {
        result.messages.push_back(country_state_message(boxes.name, wording));
        stopped = true;
    }
    // Both lengths are checked before leaving, so a wrong country and a wrong state each leave a
    // message.
    if (stopped) {
        return result;
    }
    if (character_count(list_text) <= 2) {
        result.messages.push_back(std::string(kSelectPlayerFromList));
        return result;
    }
    if (const auto problem = world_stat_id_problem(boxes.id)) {
        result.messages.push_back(*problem);
        return result;
    }

    result.computing_api = true;
    // Loaded once and shared by the API and the career statistics, so both work from the same tee
    // sets.
    const TeeSetIndex tee_sets = TeeSetIndex::load(dir);
    const PlayerApi api = player_api(dir, list_text, tee_sets);
    if (!api.api) {
        result.messages.push_back(no_rounds_message(list_text, wording));
        return result;
    }
    boxes.api = *api.api;

    result.compiling_stats = true;
    const PlayerCareer career = player_career(dir, list_text, tee_sets);
    const AverageTexts averages = average_texts(career_averages(career.totals));
    boxes.rounds = number_text(career.rounds_on_file);
    boxes.fairways = averages.driving_accuracy;
    boxes.greens = averages.greens;
    boxes.sand = averages.sand;
    boxes.putting = averages.putting;
    boxes.scoring = averages.scoring;
    // Handed over before the write, so the computed figures reach the window even when the file
    // cannot be written; file_prepared then stays false.
    result.boxes = boxes;

    result.file_name = world_stats_file_name(boxes.id);
    if (!replace_file(dir.file(result.file_name), dir.file("wld.tmp"), world_stats_record(boxes))) {
        result.messages.push_back(
            fill_in(wording(HW_TR("Holtwinder", "The file %1 could not be written")), {result.file_name}));
        return result;
    }
    result.file_prepared = true;
    result.messages.push_back(prepared_message(result.file_name, address, wording));
    return result;
}

}  // namespace hw
