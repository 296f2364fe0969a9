/*
 * Splits file content held in memory into fields and builds record lines that read back the same
 * way. Reading keeps one position: each call resumes there, lets read_field take a field and its
 * separator, and stores where the next one starts. Fields are views into the content, which must
 * outlive them, and become numbers only when asked. Writing gathers one line, replacing in each
 * text the characters that would break the quoting or the line.
 */
#include "datafiles/record_codec.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "datafiles/value_text.hpp"

namespace hw {

namespace {

bool ends_field(char c) {
    return c == ',' || is_line_end(c);
}

// Reads the field that starts at `at` and returns where the next one starts.
const char* read_field(const char* at, const char* const end, Field& field) {
    while (at != end && is_blank(*at)) {
        ++at;
    }
    if (at != end && *at == '"') {
        // Inside quotes only another quote ends the text, so commas, blanks and line ends there
        // are kept; without a closing quote the field runs to the end of the content.
        const char* const text = ++at;
        while (at != end && *at != '"') {
            ++at;
        }
        field.raw = std::string_view(text, static_cast<std::size_t>(at - text));
        field.quoted = true;
        // Whatever stands between the closing quote and the separator is not part of the field.
        while (at != end && !ends_field(*at)) {
            ++at;
        }
    } else {
        const char* const text = at;
        while (at != end && !ends_field(*at)) {
            ++at;
        }
        const char* last = at;
        while (last != text && is_blank(last[-1])) {
            --last;
        }
        field.raw = std::string_view(text, static_cast<std::size_t>(last - text));
        field.quoted = false;
    }
    // `at` stands on the separator, if any: a comma, a line end, or CR LF.
    if (at != end) {
        const char separator = *at++;
        // CR LF counts as one separator; taken as two, it would add an empty field and shift all
        // that follow.
        if (separator == '\r' && at != end && *at == '\n') {
            ++at;
        }
    }
    return at;
}

}  // namespace

double Field::number() const {
    return numeric_value(raw);
}

bool Field::flag() const {
    return !quoted && number() == 1.0;
}

int Field::integer() const {
    const double value = std::trunc(number());
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // Truncation goes toward zero: -2.7 gives -2.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

std::size_t RecordReader::line_count() const {
    // Starts at one to count a last line that has no line feed: "a\nb" gives 2, and so does "a\n".
    std::size_t lines = 1;
    const char* const end = content_.data() + content_.size();
    const auto next_line_end = [end](const char* from) {
        return static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
    };
    for (const char* at = next_line_end(content_.data()); at != nullptr; at = next_line_end(at + 1)) {
        ++lines;
    }
    return lines;
}

bool RecordReader::only_blanks_left() const {
    for (std::size_t i = pos_; i < content_.size(); ++i) {
        if (!is_blank(content_[i]) && !is_line_end(content_[i])) {
            return false;
        }
    }
    return true;
}

Field RecordReader::next() {
    Field field;
    next(std::span<Field>(&field, 1));
    return field;
}

void RecordReader::next(std::span<Field> fields) {
    const char* at = content_.data() + pos_;
    const char* const end = content_.data() + content_.size();
    // Past the end of the content read_field yields empty, unquoted fields, so a record cut short
    // still fills the whole span.
    for (Field& field : fields) {
        at = read_field(at, end, field);
    }
    pos_ = static_cast<std::size_t>(at - content_.data());
}

namespace {

// Bytes below 32 and 127 are control characters in UTF-8 as in ASCII: no byte of a longer
// character falls there, so a text is gated byte by byte.
bool is_control(char c) {
    // Where char is signed, UTF-8 bytes from 128 up are negative and would pass as below 32
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
}

}  // namespace

bool is_storable_text(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '"' || is_control(c); });
}

std::string storable_text(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '"') {
            c = '\'';
        } else if (is_control(c)) {
            c = ' ';
        }
    }
    return text;
}

void RecordWriter::separate() {
    // A flag rather than a test for an empty line: after empty() as first field the line is still
    // empty, yet the next field needs its comma, as in ",5".
    if (!first_) {
        line_ += ',';
    }
    first_ = false;
}

RecordWriter& RecordWriter::text(std::string_view value) {
    separate();
    line_ += '"';
    line_ += storable_text(value);
    line_ += '"';
    return *this;
}

RecordWriter& RecordWriter::number(double value) {
    separate();
    line_ += number_text(value);
    return *this;
}

RecordWriter& RecordWriter::empty() {
    separate();
    return *this;
}

}  // namespace hw
