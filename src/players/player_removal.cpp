/*
 * Removes a player by display name from players.txt, then deletes the files kept under that
 * player's number. remove_player asks, checks that the name is still on file and takes a snapshot
 * before it calls slideplayers, which does the file work without talking to the user. The flags in
 * PlayerRemoval are set as steps succeed, and remove_player tests them in the same order to choose
 * its message.
 */
#include "players/player_removal.hpp"

#include <algorithm>

#include "backup/snapshots.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "ui/prompter.hpp"

namespace hw {

// The notice does not end the call: the list is still built from whatever records the read
// returned.
std::vector<std::string> removal_list(const DataDir& dir, Prompter& prompter) {
    const auto players = read_players(dir);
    if (!players.found) {
        prompter.notice(kPlayersFileUnreadable);
    }
    return display_names(players.records);
}

// Names must match exactly, and namesakes go together: if records 4 and 9 share the name, both are
// dropped and both numbers are collected.
PlayerRemoval slideplayers(const DataDir& dir, std::string_view name) {
    PlayerRemoval removal;
    const auto players = read_players(dir);
    if (!players.found) {
        // An unreadable file is never rewritten: that would lose every player on it.
        return removal;
    }
    removal.players_read = true;
    std::vector<PlayerRecord> kept;
    kept.reserve(players.records.size());
    for (const auto& player : players.records) {
        if (player.display_name() == name) {
            removal.removed_numbers.push_back(player.number);
        } else {
            kept.push_back(player);
        }
    }
    if (!rewrite_players(dir, kept, "plr.tmp")) {
        // removed_numbers is already filled here although nothing has left the file, so callers
        // must check players_rewritten before relying on it.
        return removal;
    }
    removal.players_rewritten = true;
    // The numbers were gathered before the rewrite, because the file no longer holds them
    // afterwards.
    for (const auto& number : removal.removed_numbers) {
        for (auto& file : delete_player_files(dir, number)) {
            removal.files_left.push_back(std::move(file));
        }
    }
    return removal;
}

bool remove_player(const DataDir& dir, Prompter& prompter, std::string_view name) {
    if (name.size() <= 2) {
        return false;
    }
    const std::string player(name);
    const TextWording wording = wording_of(prompter);
    // Prepared early because two outcomes share it: a name that was already gone and a removal
    // without leftovers.
    const std::string deleted = fill_in(wording(HW_TR("Holtwinder", "%1 deleted")), {player});
    if (!prompter.ask(fill_in(wording(HW_TR("Holtwinder", "Really remove %1?")), {player}),
                      kRemovePlayerTitle)) {
        return false;
    }
    // Read after the question is answered, so changes made while it was open are taken into
    // account.
    const auto players = read_players(dir);
    if (!players.found) {
        prompter.notice(kPlayersFileUnreadable);
        return false;
    }
    // A name no record carries (removed already, from a list kept open) leaves every file as it
    // is: nothing is rewritten, and no snapshot claims to be the data before a removal.
    if (std::none_of(players.records.begin(), players.records.end(),
                     [&](const PlayerRecord& record) { return record.display_name() == name; })) {
        prompter.notice(deleted);
        return true;
    }
    // Nothing of the player goes before the season is in a snapshot the golfer can restore.
    if (const Snapshot snapshot =
            take_snapshot(dir, removing_player_reason(player), backup_time_now(), wording);
        !snapshot.written()) {
        prompter.notice(
            fill_in(wording(HW_TR("Holtwinder", "%1 was not removed: %2")), {player, snapshot.problem}));
        return false;
    }
    const PlayerRemoval removal = slideplayers(dir, name);
    // slideplayers reads the file anew, so this can fail even though the read above succeeded.
    if (!removal.players_read) {
        prompter.notice(kPlayersFileUnreadable);
        return false;
    }
    if (!removal.players_rewritten) {
        prompter.notice(fill_in(wording(HW_TR("Holtwinder", "%1 was not removed: %2 could not be rewritten")),
                                {player, kPlayersFile}));
        return false;
    }
    if (!removal.files_left.empty()) {
        std::string files;
        for (const auto& file : removal.files_left) {
            // The separator goes before each name except the first, giving "a, b" for two files.
            files += (files.empty() ? "" : ", ") + file;
        }
        prompter.notice(
            fill_in(wording(HW_TR("Holtwinder", "%1 deleted, but these files could not be deleted: %2")),
                    {player, files}));
        // Leftover files do not change the result, since the record itself is off players.txt.
        return true;
    }
    prompter.notice(deleted);
    return true;
}

}  // namespace hw
