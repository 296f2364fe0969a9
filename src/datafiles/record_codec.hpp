#pragma once

#include <span>
#include <string>
#include <string_view>

#include "datafiles/value_text.hpp"

namespace hw {

// One field as read from a record file. `quoted` tells a text written in double quotes from a
// bare value; `raw` is the field's characters without the quotes.
struct Field {
    std::string_view raw;
    bool quoted = false;

    std::string text() const { return std::string(raw); }
    double number() const;
    // Bare 1 means yes; anything else, an empty field included, means no.
    bool flag() const;
    // The whole part of the number.
    int integer() const;
};

// Reads the comma-separated, quoted-text records of a whole file held in memory. A line end
// separates fields exactly like a comma, so a record is simply the next N fields.
class RecordReader {
  public:
    explicit RecordReader(std::string_view content) : content_(content) {}

    // True when nothing but blanks and line ends remains. Asked before every record: most often
    // told by the next character alone.
    bool at_end() const {
        return pos_ == content_.size() ||
               ((is_blank(content_[pos_]) || is_line_end(content_[pos_])) && only_blanks_left());
    }
    Field next();
    // The next fields.size() fields at once: for records read by the hundred thousand.
    void next(std::span<Field> fields);
    // Lines in the whole content: room to reserve for records of one line each.
    std::size_t line_count() const;

  private:
    bool only_blanks_left() const;

    std::string_view content_;
    std::size_t pos_ = 0;
};

// Builds one record line: fields joined by commas, the line ended with CR LF by finish().
// Every text goes through storable_text on its way into the line.
class RecordWriter {
  public:
    RecordWriter& text(std::string_view value);
    RecordWriter& number(double value);
    RecordWriter& empty();

    // The line so far, ending in a comma: a piece of a record written in several parts.
    std::string piece() const { return line_ + ","; }
    // The whole record with its line end.
    std::string finish() const { return line_ + "\r\n"; }

  private:
    void separate();

    std::string line_;
    bool first_ = true;
};

// The one gate for every text a record stores, whatever brought it (a box, the accessibility
// interface, a pasted text, an import): a double quote would end the field early, and a line end
// or another control character (below 32, and 127) would break the line or hide in it. Such a
// character is replaced, never refused: a double quote becomes an apostrophe, every control
// character a blank, so that the words around it stay apart and the text keeps its length.
std::string storable_text(std::string_view value);
bool is_storable_text(std::string_view value);

}  // namespace hw
