#pragma once

#include "datafiles/marked_text.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace hw {

// How a window puts a marked text into its language; the computations and the CLI keep it as it is.
using TextWording = std::function<std::string(std::string_view)>;
inline std::string as_written(std::string_view text) {
    return std::string(text);
}

// `pattern` with %1, %2 ... replaced by `values` in order, as a translated pattern has them.
std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace hw
