#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "datafiles/marked_text.hpp"

namespace hw {

// A table the drawing shows, as a reader walks it: a heading for every row and column and, per
// cell, what it shows and what its colour means ("better than the average"; empty when the colour
// means nothing).
struct DescribedCell {
    std::string text;
    std::string meaning;
};

struct DescribedTable {
    std::string name;
    std::vector<std::string> row_headers;
    std::vector<std::string> column_headers;
    std::vector<std::vector<DescribedCell>> cells;  // [row][column]
};

// A cell as one sentence: its row, its column, its text and the meaning of its colour
// ("Fairways, LAST 5: 54.2, better than the average").
// Each of its parts is a marked text or a figure, worded by `wording` as it is put in.
std::string cell_sentence(const DescribedTable& table, std::size_t row, std::size_t column,
                          const TextWording& wording = as_written);

// What a drawing says in words, in reading order: lines of text and tables.
class CanvasDescription {
  public:
    using Piece = std::variant<std::string, DescribedTable>;

    void clear();
    void add_line(std::string_view line);
    void add_table(DescribedTable table);

    const std::vector<Piece>& pieces() const { return pieces_; }
    bool empty() const { return pieces_.empty(); }
    // Every piece as a reader hears it, a table as the sentences of its cells, row by row.
    std::vector<std::string> spoken_lines() const;

  private:
    std::vector<Piece> pieces_;
};

}  // namespace hw
