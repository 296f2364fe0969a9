#pragma once

// Texts the computations hand to the windows (captions, column heads, drawn texts, messages) are
// English where they are written and translated by the window that shows them, through qt_tr().
// HW_TR only marks them for lupdate, all in the context "Holtwinder"; the computations and the CLI
// keep the English.
#define HW_TR(context, text) text

#include <functional>
#include <string>
#include <string_view>

namespace hw {

// How a window words a marked text (the type of the windows' TextWording, src/ui/ui_text.hpp), for
// the few messages of the data layer that a window shows.
using MarkedWording = std::function<std::string(std::string_view)>;

// A marked pattern with one %1 (once or more), worded by `wording` and filled with `name`.
std::string worded_with_name(std::string_view pattern, std::string_view name, const MarkedWording& wording);

}  // namespace hw
