#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/prompter.hpp"

namespace hw {

// A Prompter for tests: keeps every message and answers questions from a script.
class RecordingPrompter : public Prompter {
  public:
    enum class Kind { Notice, Question, Stop };
    struct Message {
        Kind kind;
        std::string text;
        std::string title;
    };

    void notice(std::string_view text, std::string_view title = kProgramName) override;
    bool ask(std::string_view text, std::string_view title = kProgramName) override;
    void stop_notice(std::string_view text, std::string_view title = kProgramName) override;
    std::string wording(std::string_view marked) const override { return language(marked); }

    // How the messages word a marked pattern; a test sets another language to see a message put
    // together from translated patterns.
    TextWording language = as_written;

    // Answers for the next questions, in order; once used up, `default_answer` holds.
    void script_answers(std::initializer_list<bool> answers);
    bool default_answer = true;

    const std::vector<Message>& messages() const { return messages_; }
    // The texts of all messages, in order.
    std::vector<std::string> texts() const;
    void clear() { messages_.clear(); }

  private:
    std::vector<Message> messages_;
    std::deque<bool> answers_;
};

}  // namespace hw
