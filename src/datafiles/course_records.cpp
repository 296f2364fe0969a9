#include "datafiles/course_records.hpp"

#include <cstring>

#include "datafiles/file_io.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/written_record.hpp"

namespace hw {

namespace {

using TeeSetFields = std::array<Field, 5 + 2 * kHoles>;

TeeSetRecord tee_set_of_fields(const TeeSetFields& fields) {
    TeeSetRecord tee_set;
    tee_set.number = fields[0].integer();
    tee_set.course = fields[1].text();
    tee_set.tees = fields[2].text();
    tee_set.rating1 = fields[3].number();
    tee_set.rating2 = fields[4].number();
    for (std::size_t h = 0; h < kHoles; ++h) {
        tee_set.yardage[h] = fields[5 + 2 * h].number();
        tee_set.par[h] = fields[6 + 2 * h].number();
    }
    return tee_set;
}

// A tee set line in the form this program writes it:
//   1,"Course 1","White",70.4,113,350,3,421,4, ... ,527,5
// ratings, yardages and pars bare plain numbers. courses.txt is read whole for the pars of every
// round of a history: its lines are read straight on.
class WrittenTeeSet : private WrittenRecord {
  public:
    using WrittenRecord::WrittenRecord;

    // The length of the line, its line end included, or 0 when it is in any other form: the tee
    // set is then part-way.
    std::size_t read(TeeSetRecord& tee_set) {
        std::string_view course;
        std::string_view tees;
        if (!take_whole_number(tee_set.number) || !take_text(course) || !take_comma() || !take_text(tees) ||
            !take_comma() || !take_plain_number(tee_set.rating1) || !take_comma() ||
            !take_plain_number(tee_set.rating2)) {
            return 0;
        }
        for (std::size_t h = 0; h < kHoles; ++h) {
            if (!take_comma() || !take_plain_number(tee_set.yardage[h]) || !take_comma() ||
                !take_plain_number(tee_set.par[h])) {
                return 0;
            }
        }
        if (!take_line_end()) {
            return 0;
        }
        tee_set.course = course;
        tee_set.tees = tees;
        return length();
    }
};

}  // namespace

TeeSetRecord next_tee_set_fields(RecordReader& reader) {
    TeeSetFields fields;
    reader.next(fields);
    return tee_set_of_fields(fields);
}

std::vector<TeeSetRecord> parse_tee_sets(std::string_view content) {
    std::vector<TeeSetRecord> tee_sets;
    RecordReader reader(content);
    tee_sets.reserve(reader.line_count());
    while (!reader.at_end()) {
        TeeSetRecord& tee_set = tee_sets.emplace_back();
        if (const std::size_t length = WrittenTeeSet(reader.rest()).read(tee_set); length != 0) {
            reader.skip(length);
        } else {
            tee_set = next_tee_set_fields(reader);
        }
    }
    return tee_sets;
}

std::vector<CourseContactRecord> parse_contacts(std::string_view content) {
    std::vector<CourseContactRecord> contacts;
    RecordReader reader(content);
    while (!reader.at_end()) {
        CourseContactRecord contact;
        contact.number = reader.next().integer();
        contact.name = reader.next().text();
        contact.town = reader.next().text();
        contact.state = reader.next().text();
        contact.phone = reader.next().text();
        contact.pro = reader.next().text();
        contact.fees = reader.next().text();
        contact.carts_available = reader.next().flag();
        contact.carts_mandatory = reader.next().flag();
        contact.cart_fee = reader.next().text();
        contact.tee_times_required = reader.next().flag();
        contacts.push_back(std::move(contact));
    }
    return contacts;
}

namespace {

template <class Record, class Parse>
FileRecords<Record> read_records(const DataDir& dir, std::string_view file_name, Parse parse) {
    FileRecords<Record> result;
    if (const auto content = read_file(dir.file(file_name))) {
        result.found = true;
        result.records = parse(*content);
    }
    return result;
}

template <class Record, class Encode>
bool rewrite_records(const DataDir& dir, std::string_view file_name, const std::vector<Record>& records,
                     std::string_view temporary_name, Encode encode) {
    std::string content;
    for (const auto& record : records) {
        content += encode(record);
    }
    return replace_file(dir.file(file_name), dir.file(temporary_name), content);
}

}  // namespace

FileRecords<TeeSetRecord> read_tee_sets(const DataDir& dir) {
    return read_records<TeeSetRecord>(dir, kTeeSetsFile, parse_tee_sets);
}

FileRecords<CourseContactRecord> read_contacts(const DataDir& dir) {
    return read_records<CourseContactRecord>(dir, kContactsFile, parse_contacts);
}

std::string encode_tee_set(const TeeSetRecord& tee_set) {
    std::string line = RecordWriter()
                           .number(tee_set.number)
                           .text(tee_set.course)
                           .text(tee_set.tees)
                           .number(tee_set.rating1)
                           .number(tee_set.rating2)
                           .piece();
    for (int h = 0; h < kHoles; ++h) {
        RecordWriter hole;
        hole.number(tee_set.yardage[static_cast<std::size_t>(h)])
            .number(tee_set.par[static_cast<std::size_t>(h)]);
        line += h + 1 < kHoles ? hole.piece() : hole.finish();
    }
    return line;
}

std::string encode_contact(const CourseContactRecord& contact) {
    return RecordWriter()
        .number(contact.number)
        .text(contact.name)
        .text(contact.town)
        .text(contact.state)
        .text(contact.phone)
        .text(contact.pro)
        .text(contact.fees)
        .number(contact.carts_available ? 1 : 0)
        .number(contact.carts_mandatory ? 1 : 0)
        .text(contact.cart_fee)
        .number(contact.tee_times_required ? 1 : 0)
        .finish();
}

bool append_tee_set(const DataDir& dir, const TeeSetRecord& tee_set) {
    return append_to_file(dir.file(kTeeSetsFile), encode_tee_set(tee_set));
}

bool append_contact(const DataDir& dir, const CourseContactRecord& contact) {
    return append_to_file(dir.file(kContactsFile), encode_contact(contact));
}

bool rewrite_tee_sets(const DataDir& dir, const std::vector<TeeSetRecord>& tee_sets,
                      std::string_view temporary_name) {
    return rewrite_records(dir, kTeeSetsFile, tee_sets, temporary_name, encode_tee_set);
}

bool rewrite_contacts(const DataDir& dir, const std::vector<CourseContactRecord>& contacts,
                      std::string_view temporary_name) {
    return rewrite_records(dir, kContactsFile, contacts, temporary_name, encode_contact);
}

std::vector<std::string> course_names(const DataDir& dir) {
    std::vector<std::string> names;
    for (auto& contact : read_contacts(dir).records) {
        names.push_back(std::move(contact.name));
    }
    return names;
}

std::vector<std::string> tees_of_course(const DataDir& dir, std::string_view course) {
    std::vector<std::string> tees;
    for (auto& tee_set : read_tee_sets(dir).records) {
        if (tee_set.course == course) {
            tees.push_back(std::move(tee_set.tees));
        }
    }
    return tees;
}

const TeeSetRecord* find_tee_set(const std::vector<TeeSetRecord>& tee_sets, std::string_view course,
                                 std::string_view tees, Match match) {
    const TeeSetRecord* found = nullptr;
    for (const auto& tee_set : tee_sets) {
        if (tee_set.course == course && tee_set.tees == tees) {
            found = &tee_set;
            if (match == Match::First) {
                break;
            }
        }
    }
    return found;
}

std::optional<TeeSetRecord> find_tee_set(const DataDir& dir, std::string_view course, std::string_view tees,
                                         Match match) {
    const auto content = read_file(dir.file(kTeeSetsFile));
    if (!content) {
        return std::nullopt;
    }
    // Only the tee set looked for is converted; the others are passed over field by field.
    RecordReader reader(*content);
    TeeSetFields fields;
    std::optional<TeeSetFields> found;
    while (!reader.at_end()) {
        reader.next(fields);
        if (fields[1].raw == course && fields[2].raw == tees) {
            found = fields;
            if (match == Match::First) {
                break;
            }
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return tee_set_of_fields(*found);
}

std::optional<CourseContactRecord> contact_by_number(const DataDir& dir, int number) {
    for (auto& contact : read_contacts(dir).records) {
        if (contact.number == number) {
            return std::move(contact);
        }
    }
    return std::nullopt;
}

ContactNumbers first_and_last_contact_numbers(const DataDir& dir) {
    const auto contacts = read_contacts(dir).records;
    if (contacts.empty()) {
        return {};
    }
    return {contacts.front().number, contacts.back().number};
}

TeeSetIndex::TeeSetIndex(std::vector<TeeSetRecord> tee_sets) : tee_sets_(std::move(tee_sets)) {
    std::size_t size = 16;
    while (size < tee_sets_.size() * 2) {
        size *= 2;
    }
    slots_.resize(size);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < tee_sets_.size(); ++i) {
        const TeeSetRecord& tee_set = tee_sets_[i];
        const std::uint64_t hash = key_hash(tee_set.course, tee_set.tees);
        const auto hash_check = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.key == 0) {
                keys_.push_back({key_texts_.size(), tee_set.course.size(), tee_set.tees.size(),
                                 static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i)});
                key_texts_ += tee_set.course;
                key_texts_ += tee_set.tees;
                slot = {hash_check, static_cast<std::uint32_t>(keys_.size())};
                break;
            }
            Key& key = keys_[slot.key - 1];
            if (slot.hash_check == hash_check && matches(key, tee_set.course, tee_set.tees)) {
                key.last = static_cast<std::uint32_t>(i);
                break;
            }
        }
    }
}

TeeSetIndex TeeSetIndex::load(const DataDir& dir) {
    return TeeSetIndex(read_tee_sets(dir).records);
}

namespace {

// The last up to seven characters of a text as one number, read in at most two loads: the first
// and the last four characters, which overlap when there are fewer than eight, or the first,
// middle and last one of a shorter text.
std::uint64_t tail_piece(const char* text, std::size_t size) {
    if (size >= 4) {
        return std::uint64_t{characters_as_word<std::uint32_t>(text)} << 32 |
               characters_as_word<std::uint32_t>(text + size - 4);
    }
    if (size > 0) {
        const auto byte = [text](std::size_t at) {
            return std::uint64_t{static_cast<unsigned char>(text[at])};
        };
        return byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1);
    }
    return 0;
}

// Eight characters of a text at a time, then the rest and the length.
std::uint64_t mix_text(std::uint64_t hash, std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        hash = (hash ^ characters_as_word<std::uint64_t>(text.data() + at)) * kMultiplier;
        hash ^= hash >> 29;
    }
    const std::uint64_t piece = tail_piece(text.data() + at, text.size() - at);
    hash = (hash ^ piece ^ (static_cast<std::uint64_t>(text.size()) << 56)) * kMultiplier;
    return hash ^ (hash >> 29);
}

}  // namespace

std::uint64_t TeeSetIndex::key_hash(std::string_view course, std::string_view tees) {
    return mix_text(mix_text(0, course), tees);
}

bool TeeSetIndex::matches(const Key& key, std::string_view course, std::string_view tees) const {
    const char* const texts = key_texts_.data() + key.text_at;
    return key.course_size == course.size() && key.tees_size == tees.size() && same_text(texts, course) &&
           same_text(texts + course.size(), tees);
}

const TeeSetRecord* TeeSetIndex::find(std::string_view course, std::string_view tees, Match match) const {
    if (slots_.empty()) {
        return nullptr;
    }
    const std::uint64_t hash = key_hash(course, tees);
    const auto hash_check = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].key != 0; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.hash_check != hash_check) {
            continue;
        }
        const Key& key = keys_[slot.key - 1];
        if (matches(key, course, tees)) {
            return &tee_sets_[match == Match::First ? key.first : key.last];
        }
    }
    return nullptr;
}

}  // namespace hw
