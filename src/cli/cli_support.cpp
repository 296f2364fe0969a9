#include "cli/cli_support.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "backup/season_restore.hpp"
#include "datafiles/player_record.hpp"

namespace hw::cli {

void CliPrompter::notice(std::string_view text, std::string_view) {
    std::cerr << text << '\n';
}

bool CliPrompter::ask(std::string_view text, std::string_view) {
    std::cerr << text << " Yes\n";
    return true;
}

void CliPrompter::stop_notice(std::string_view text, std::string_view) {
    std::cerr << text << '\n';
}

void require_data_directory(const DataDir& data) {
    std::error_code error;
    if (!std::filesystem::is_directory(data.root, error)) {
        throw CliFailure("No data directory at " + data.root.string());
    }
}

// Waiting would hang a script for as long as the golfer keeps the program open, and writing
// beside it would race its own rewrites of the same files (the API history, wld.tmp, a removal's
// deletions), so the command stops and says why.
DataDirHold hold_for_writing(const CliContext& context) {
    DataDirHold hold(context.data);
    if (hold.state() == HoldState::Busy) {
        throw CliFailure(held_elsewhere_message(canonical_data_dir(context.data).string()));
    }
    // A restore cut short by a crash is finished before anything else is written.
    if (hold.held() && !finish_pending_restore(context.data)) {
        throw CliFailure(pending_restore_message(context.data));
    }
    return hold;
}

namespace {

bool same_but_for_case(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string with_player_hint(const DataDir& data, std::string_view name, const std::string& message) {
    const auto players = read_players(data).records;
    std::optional<std::string> other_case;
    for (const auto& player : players) {
        const std::string shown = player.display_name();
        if (shown == name) {
            return message;
        }
        if (!other_case && same_but_for_case(shown, name)) {
            other_case = shown;
        }
    }
    return other_case ? message + " (did you mean \"" + *other_case + "\"?)" : message;
}

std::string pending_restore_message(const DataDir& data) {
    return "A restore of " + canonical_data_dir(data).string() +
           " was cut short and cannot be finished: " + std::string(kRestoreNote) + " cannot be read";
}

void print_json(const Json& output) {
    // Texts from the data files may hold bytes that are not UTF-8; they are replaced, not fatal.
    std::cout << output.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json number_json(double value) {
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

Json number_json(const std::optional<double>& value) {
    return value ? number_json(*value) : Json(nullptr);
}

Json colour_json(Rgb colour) {
    return Json::array({colour.r, colour.g, colour.b});
}

}  // namespace hw::cli
