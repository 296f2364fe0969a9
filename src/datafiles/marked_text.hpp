#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Texts the computations hand to the windows (captions, column heads, drawn texts, messages) are
// English where they are written and translated by the window that shows them, through qt_tr().
// HW_TR only marks them for lupdate, all in the context "Holtwinder"; the computations and the CLI
// keep the English.
#define HW_TR(context, text) text

namespace hw {

// How a window puts a marked text into its language; the computations and the CLI keep it as it is.
using TextWording = std::function<std::string(std::string_view)>;
inline std::string as_written(std::string_view text) {
    return std::string(text);
}

// `pattern` with %1, %2 ... replaced by `values` in order, as a translated pattern has them.
std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values);

// A count in the words of `wording`: the pattern `one` ("%1 round") for 1, `many` ("%1 rounds")
// for any other count.
std::string count_text(int count, std::string_view one, std::string_view many, const TextWording& wording);

}  // namespace hw
