/*
 * Turns the lines of the two course files into records and back, and looks records up by course,
 * tees or number. Parsing and encoding go through the fields in the same fixed order, so a change
 * to one needs the same change to the other. The lookups that take a DataDir read the whole file
 * again on each call, while TeeSetIndex keeps one reading and does not see later changes to the
 * file. Writing either appends one line or replaces the file with a complete new content.
 */
#include "datafiles/course_records.hpp"

#include <algorithm>

#include "datafiles/file_io.hpp"
#include "datafiles/record_codec.hpp"

namespace hw {

namespace {

using TeeSetFields = std::array<Field, 5 + 2 * kHoles>;

// Five head fields come first, then yardage and par in turn for each hole: hole 1 is in fields 5
// and 6, hole 18 in fields 39 and 40, the last of the 41.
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

}  // namespace

std::vector<TeeSetRecord> parse_tee_sets(std::string_view content) {
    std::vector<TeeSetRecord> tee_sets;
    RecordReader reader(content);
    // One array serves every record; this works because each record's strings are its own before
    // the next read fills the array again.
    TeeSetFields fields;
    while (!reader.at_end()) {
        reader.next(fields);
        tee_sets.push_back(tee_set_of_fields(fields));
    }
    return tee_sets;
}

std::vector<CourseContactRecord> parse_contacts(std::string_view content) {
    std::vector<CourseContactRecord> contacts;
    RecordReader reader(content);
    while (!reader.at_end()) {
        CourseContactRecord contact;
        // Each call to next takes one field, so the order of these statements is the file's field
        // order.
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
        // Set only when the content could be read, which lets a caller tell an empty file from one
        // that gave nothing.
        result.found = true;
        result.records = parse(*content);
    }
    return result;
}

template <class Record, class Encode>
bool rewrite_records(const DataDir& dir, std::string_view file_name, const std::vector<Record>& records,
                     std::string_view temporary_name, Encode encode) {
    // The whole content is built in memory before the file is replaced, so the records given
    // become the entire file and an empty list leaves it empty.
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
        // Only the last hole, h = 17, ends the record; the holes before it add pieces that leave
        // the line open.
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

// Does not look for a tee set of the same course and tees, so the file can hold several; Match
// decides which one a lookup gives.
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
    // The loop keeps the temporary reading alive until it ends, so the names can be moved out of
    // it instead of copied.
    for (auto& contact : read_contacts(dir).records) {
        names.push_back(std::move(contact.name));
    }
    return names;
}

// Tees stored twice for the course appear twice in the result.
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
            // Without Match::First the search runs to the end and each later hit replaces the
            // earlier one: with matches at positions 2 and 5, the result is position 5.
            if (match == Match::First) {
                break;
            }
        }
    }
    return found;
}

std::optional<TeeSetRecord> find_tee_set(const DataDir& dir, std::string_view course, std::string_view tees,
                                         Match match) {
    const auto tee_sets = read_tee_sets(dir).records;
    const TeeSetRecord* found = find_tee_set(tee_sets, course, tees, match);
    if (found == nullptr) {
        return std::nullopt;
    }
    // Returned as a copy, because found points into the local vector, which ends with this
    // function.
    return *found;
}

std::optional<CourseContactRecord> contact_by_number(const DataDir& dir, int number) {
    for (auto& contact : read_contacts(dir).records) {
        if (contact.number == number) {
            return std::move(contact);
        }
    }
    return std::nullopt;
}

// Takes the first record's number as it stands, where getlast passes over a leading 0: records 0,
// 3, 4 give 0 and 4 here.
ContactNumbers first_and_last_contact_numbers(const DataDir& dir) {
    const auto contacts = read_contacts(dir).records;
    if (contacts.empty()) {
        return {};
    }
    return {contacts.front().number, contacts.back().number};
}

namespace {

// Tee sets in the order of their course, then their tees; of the same course and tees in file order.
bool before(const TeeSetRecord& a, std::string_view course, std::string_view tees) {
    // The constructor sorts with this order and find searches with it; the binary search works
    // only while both use the same one.
    if (a.course != course) {
        return a.course < course;
    }
    return a.tees < tees;
}

}  // namespace

TeeSetIndex::TeeSetIndex(std::vector<TeeSetRecord> tee_sets) : tee_sets_(std::move(tee_sets)) {
    in_key_order_.resize(tee_sets_.size());
    for (std::size_t i = 0; i < tee_sets_.size(); ++i) {
        in_key_order_[i] = i;
    }
    // Only positions are sorted, so records() stays in file order. The sort must be stable to keep
    // equal keys in file order: Oak/Red, Elm/Blue, Oak/Red give the positions 1, 0, 2.
    std::stable_sort(in_key_order_.begin(), in_key_order_.end(), [this](std::size_t a, std::size_t b) {
        return before(tee_sets_[a], tee_sets_[b].course, tee_sets_[b].tees);
    });
}

TeeSetIndex TeeSetIndex::load(const DataDir& dir) {
    return TeeSetIndex(read_tee_sets(dir).records);
}

const TeeSetRecord* TeeSetIndex::find(std::string_view course, std::string_view tees, Match match) const {
    // Finds the first position whose key is not before the one sought. The 0 is only a placeholder
    // that the comparison ignores, since course and tees are captured.
    const auto first =
        std::lower_bound(in_key_order_.begin(), in_key_order_.end(), 0,
                         [&](std::size_t at, int) { return before(tee_sets_[at], course, tees); });
    auto last = first;
    // Equal keys stand together, so walking on to the first different one leaves last just past
    // the run.
    while (last != in_key_order_.end() && tee_sets_[*last].course == course &&
           tee_sets_[*last].tees == tees) {
        ++last;
    }
    if (first == last) {
        return nullptr;
    }
    // For a run of positions 0 and 2, Match::First gives record 0 and otherwise record 2. The
    // pointer is good only as long as this index keeps its records.
    return &tee_sets_[match == Match::First ? *first : *(last - 1)];
}

}  // namespace hw
