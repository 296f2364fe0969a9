#include "datafiles/csv_line.hpp"

#include <csv.h>

namespace hw {

std::string csv_line(const std::vector<std::string_view>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Every character may need doubling, and the field its two quotes.
        std::string quoted(fields[i].size() * 2 + 2, '\0');
        quoted.resize(csv_write(quoted.data(), quoted.size(), fields[i].data(), fields[i].size()));
        line += (i == 0 ? "" : ",") + quoted;
    }
    return line + "\r\n";
}

}  // namespace hw
