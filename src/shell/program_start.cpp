/*
 * Tries for the data directory's hold again and again until it is no longer busy, the running
 * program has come forward, or patience runs out.
 */
#include "shell/program_start.hpp"
#include "ui/prompter.hpp"

#include <thread>

namespace hw {

namespace {

constexpr std::chrono::milliseconds kRetryInterval{100};

}  // namespace

std::optional<DataDirHold> take_hold_or_hand_over(const DataDir& dir,
                                                  const std::function<bool()>& raise_running,
                                                  Prompter& prompter, std::chrono::milliseconds patience) {
    const auto give_up = std::chrono::steady_clock::now() + patience;
    for (;;) {
        DataDirHold hold(dir);
        if (hold.state() != HoldState::Busy) {
            return hold;
        }
        if (raise_running()) {
            return std::nullopt;
        }
        // Tested only after a full try, so even zero patience gets one. Time spent in
        // raise_running counts towards the limit.
        if (std::chrono::steady_clock::now() >= give_up) {
            break;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    prompter.notice(already_open_message(canonical_data_dir(dir).string(), wording_of(prompter)));
    return std::nullopt;
}

}  // namespace hw
