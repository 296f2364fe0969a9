#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hw {

// One line of a CSV file as spreadsheets read it: the fields quoted as RFC 4180 asks, separated by
// commas, ended by CR LF.
std::string csv_line(const std::vector<std::string_view>& fields);

}  // namespace hw
