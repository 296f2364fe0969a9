#pragma once

#include <string>
#include <string_view>

#include "datafiles/marked_text.hpp"

namespace hw {

// The program's name: the title of every message box that has no title of its own.
inline constexpr std::string_view kProgramName = "Holtwinder";

// Every message box of the program goes through a Prompter, so that the logic that asks
// questions can run without a screen.
class Prompter {
  public:
    virtual ~Prompter() = default;

    // A notice with one OK button.
    virtual void notice(std::string_view text, std::string_view title = kProgramName) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(std::string_view text, std::string_view title = kProgramName) = 0;
    // A warning with the stop icon and one OK button.
    virtual void stop_notice(std::string_view text, std::string_view title = kProgramName) = 0;

    // A marked text (HW_TR) in the language the messages speak, for a message put together from
    // a pattern and names: the windows' message boxes word it in the desktop's language; the
    // command line and the tests keep the English.
    virtual std::string wording(std::string_view marked) const { return as_written(marked); }
};

// The language of a Prompter's messages as a TextWording, for a computation that puts a message
// together from marked patterns before the Prompter says it. The Prompter must outlive it.
inline TextWording wording_of(const Prompter& prompter) {
    return [&prompter](std::string_view marked) { return prompter.wording(marked); };
}

}  // namespace hw
