#pragma once

#include <string_view>

#include "ui/prompter.hpp"
#include "ui/ui_text.hpp"

namespace hw {

// The language of a Prompter's messages as a TextWording, for a computation that puts a message
// together from marked patterns before the Prompter says it. The Prompter must outlive it.
inline TextWording wording_of(const Prompter& prompter) {
    return [&prompter](std::string_view marked) { return prompter.wording(marked); };
}

}  // namespace hw
