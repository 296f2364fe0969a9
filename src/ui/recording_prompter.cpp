/*
 * Stores each message with its kind in the order of the calls and answers questions without
 * waiting for anyone. Scripted answers are used up first in, first out, one per question, and an
 * empty queue falls back to default_answer. A question is recorded before its answer is looked up,
 * so it is kept either way.
 */
#include "ui/recording_prompter.hpp"

namespace hw {

void RecordingPrompter::notice(std::string_view text, std::string_view title) {
    messages_.push_back({Kind::Notice, std::string(text), std::string(title)});
}

bool RecordingPrompter::ask(std::string_view text, std::string_view title) {
    messages_.push_back({Kind::Question, std::string(text), std::string(title)});
    if (answers_.empty()) {
        return default_answer;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void RecordingPrompter::stop_notice(std::string_view text, std::string_view title) {
    messages_.push_back({Kind::Stop, std::string(text), std::string(title)});
}

void RecordingPrompter::script_answers(std::initializer_list<bool> answers) {
    // Appends, so a second script continues after answers still waiting.
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

std::vector<std::string> RecordingPrompter::texts() const {
    std::vector<std::string> result;
    for (const auto& message : messages_) {
        result.push_back(message.text);
    }
    return result;
}

}  // namespace hw
