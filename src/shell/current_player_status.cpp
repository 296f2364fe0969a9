/*
 * Looks up the stored player name and words it for the status bar, keeping no state between calls.
 */
#include "shell/current_player_status.hpp"

#include "datafiles/flag_files.hpp"

namespace hw {

std::optional<std::string> current_player(const DataDir& dir) {
    auto name = read_current_player(dir);
    // An empty name becomes nullopt too, so the status never reads "Current player: " with nothing
    // after it.
    if (!name || name->empty()) {
        return std::nullopt;
    }
    return name;
}

std::string current_player_status(const DataDir& dir, const TextWording& wording) {
    const auto name = current_player(dir);
    return name ? fill_in(wording(HW_TR("Holtwinder", "Current player: %1")), {*name})
                : wording(kNoCurrentPlayer);
}

}  // namespace hw
