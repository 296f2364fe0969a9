#include "datafiles/record_codec.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "datafiles/value_text.hpp"

namespace hw {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

double Field::number() const {
    return numeric_value(raw);
}

bool Field::flag() const {
    return !quoted && number() == 1.0;
}

int Field::integer() const {
    // Most integer fields are a few plain digits: read those without the general conversion.
    if (!raw.empty() && raw.size() <= 9) {
        int value = 0;
        bool digits_only = true;
        for (const char c : raw) {
            if (c < '0' || c > '9') {
                digits_only = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (digits_only) {
            return value;
        }
    }
    const double value = std::trunc(number());
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

std::size_t RecordReader::line_count() const {
    return static_cast<std::size_t>(std::count(content_.begin(), content_.end(), '\n')) + 1;
}

bool RecordReader::at_end() const {
    for (std::size_t i = pos_; i < content_.size(); ++i) {
        if (!is_blank(content_[i]) && !is_line_end(content_[i])) {
            return false;
        }
    }
    return true;
}

void RecordReader::skip_separator() {
    if (pos_ >= content_.size()) {
        return;
    }
    const char c = content_[pos_];
    if (c == ',' || c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < content_.size() && content_[pos_] == '\n') {
            ++pos_;
        }
    }
}

Field RecordReader::next() {
    const std::size_t size = content_.size();
    while (pos_ < size && is_blank(content_[pos_])) {
        ++pos_;
    }
    Field field;
    if (pos_ < size && content_[pos_] == '"') {
        const std::size_t begin = pos_ + 1;
        std::size_t end = content_.find('"', begin);
        if (end == std::string_view::npos) {
            end = size;
        }
        field.raw = content_.substr(begin, end - begin);
        field.quoted = true;
        // Whatever stands between the closing quote and the separator is not part of the field.
        pos_ = end < size ? end + 1 : size;
        while (pos_ < size && content_[pos_] != ',' && !is_line_end(content_[pos_])) {
            ++pos_;
        }
    } else {
        const std::size_t begin = pos_;
        while (pos_ < size && content_[pos_] != ',' && !is_line_end(content_[pos_])) {
            ++pos_;
        }
        std::size_t end = pos_;
        while (end > begin && is_blank(content_[end - 1])) {
            --end;
        }
        field.raw = content_.substr(begin, end - begin);
    }
    skip_separator();
    return field;
}

std::string storable_text(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '"') {
            c = '\'';
        } else if (is_line_end(c)) {
            c = ' ';
        }
    }
    return text;
}

void RecordWriter::separate() {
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
