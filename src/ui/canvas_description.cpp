/*
 * Keeps what a drawing says in words, as lines and tables in the order they were added, and turns
 * it into plain sentences. A table becomes its name followed by one sentence per cell, row by row.
 */
#include "ui/canvas_description.hpp"

#include "datafiles/marked_text.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

std::string cell_sentence(const DescribedTable& table, std::size_t row, std::size_t column,
                          const TextWording& wording) {
    // The indexes are not checked, and both header lists must reach as far as the cells do.
    const DescribedCell& cell = table.cells[row][column];
    std::string sentence =
        wording(table.row_headers[row]) + ", " + wording(table.column_headers[column]) + ": ";
    const std::string shown = trim_blanks(cell.text);
    // Row "Hole 1", column "Par" and text "4" give "Hole 1, Par: 4"; an empty text is read as "no
    // value".
    sentence += shown.empty() ? wording(HW_TR("Holtwinder", "no value")) : wording(shown);
    if (!cell.meaning.empty()) {
        sentence += ", " + wording(cell.meaning);
    }
    return sentence;
}

void CanvasDescription::clear() {
    pieces_.clear();
}

void CanvasDescription::add_line(std::string_view line) {
    pieces_.emplace_back(std::string(line));
}

void CanvasDescription::add_table(DescribedTable table) {
    pieces_.emplace_back(std::move(table));
}

std::vector<std::string> CanvasDescription::spoken_lines() const {
    std::vector<std::string> lines;
    for (const Piece& piece : pieces_) {
        if (const auto* line = std::get_if<std::string>(&piece)) {
            lines.push_back(*line);
            continue;
        }
        const auto& table = std::get<DescribedTable>(piece);
        lines.push_back(table.name);
        for (std::size_t row = 0; row < table.cells.size(); ++row) {
            // The bound comes from each row, so rows may differ in length. A table of two rows
            // with three cells gives seven lines, the name included.
            for (std::size_t column = 0; column < table.cells[row].size(); ++column) {
                lines.push_back(cell_sentence(table, row, column));
            }
        }
    }
    return lines;
}

}  // namespace hw
