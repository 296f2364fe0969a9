/*
 * Fills the player editor's boxes from the records and stores the boxes again, as a new player or
 * as a change to one on file. saveplayer is the way in for storing: it trims and checks the
 * entries and passes them to add_player or change_player, which tell the golfer of a failure and
 * return whether the player is stored. Both go through the snapshot step before they change a
 * player file, and stop if it reports a problem. Adding touches several files and undoes its own
 * writes when a later one fails, while a change rewrites the players file alone.
 */
#include "players/player_editor.hpp"

#include <algorithm>
#include <filesystem>

#include "backup/snapshots.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/value_text.hpp"
#include "ui/prompter.hpp"

namespace hw {

// Copies field by field, so a field added to PlayerRecord has to be added here too or it would be
// lost on saving. `sex` is taken as it is, because saveplayer compares it exactly.
PlayerRecord trimmed_entries(const PlayerRecord& boxes) {
    PlayerRecord trimmed;
    trimmed.number = trim_blanks(boxes.number);
    trimmed.first_name = trim_blanks(boxes.first_name);
    trimmed.last_name = trim_blanks(boxes.last_name);
    trimmed.nickname = trim_blanks(boxes.nickname);
    trimmed.home_course = trim_blanks(boxes.home_course);
    trimmed.phone = trim_blanks(boxes.phone);
    trimmed.strengths = trim_blanks(boxes.strengths);
    trimmed.sex = boxes.sex;
    return trimmed;
}

namespace {

std::string not_added(const Prompter& prompter, const PlayerRecord& player, std::string_view file) {
    return fill_in(prompter.wording(HW_TR("Holtwinder", "Player %1 was not added: %2 could not be written")),
                   {player.display_name(), file});
}

// A file this operation created or changed goes back to what it was, so that a player whose
// record could not be stored leaves nothing behind for the next player who gets the number.
void restore(const std::filesystem::path& path, const std::filesystem::path& temporary,
             const std::optional<std::string>& before) {
    // No earlier text is taken to mean there was no file, so the file is removed. An empty string
    // is a value too: that file is written back empty.
    if (before) {
        (void)replace_file(path, temporary, *before);
    } else {
        (void)remove_file(path);
    }
}

// Works in three stages: checks, removal of leftovers under the number, then the writes. A return
// before the removal leaves the player files as they were.
bool add_player(const DataDir& dir, Prompter& prompter, const Clock& clock, const PlayerRecord& player) {
    const auto rounds = player_file(dir, player.number, "r.txt");
    const auto index_line = player_file(dir, player.number, "hc.txt");
    const auto index_temporary = player_file(dir, player.number, "hc.tmp");
    // A number that yields no file name ends the save before anything is written.
    if (!rounds || !index_line || !index_temporary) {
        prompter.notice(not_added(prompter, player, kPlayersFile));
        return false;
    }
    const auto players_path = dir.file(kPlayersFile);
    const auto players_before = read_file(players_path);
    // No text is normal for the very first player, when the file does not exist yet. A file that
    // exists but cannot be read must stop the save, because restore would take the missing text
    // for a missing file and remove it.
    if (!players_before && std::filesystem::exists(players_path)) {
        prompter.notice(
            fill_in(prompter.wording(HW_TR("Holtwinder", "Player %1 was not added: %2 could not be read")),
                    {player.display_name(), kPlayersFile}));
        return false;
    }
    // Comes before the leftovers are deleted, since that deletion is already a change to the
    // files.
    if (const auto problem = first_change_snapshot_problem(dir, wording_of(prompter))) {
        prompter.notice(*problem);
        return false;
    }
    // The number may have been handed out before, to a player whose files could not all be
    // deleted on removal: the new player starts without that player's rounds, index or API.
    const auto on_file = read_players(dir).records;
    // Blanks around a number do not count, so "7 " on file is the same as "7". When a record holds
    // the number, the files under it belong to a player on file and are not leftovers to delete.
    const bool number_in_use = std::any_of(on_file.begin(), on_file.end(), [&](const PlayerRecord& other) {
        return trim_blanks(other.number) == trim_blanks(player.number);
    });
    if (!number_in_use) {
        if (const auto left = delete_player_files(dir, player.number); !left.empty()) {
            prompter.notice(not_added(prompter, player, left.front()));
            return false;
        }
    }
    // Read after the leftovers are gone, so that undoing a failed save does not bring an earlier
    // player's rounds or index back.
    const auto rounds_before = read_file(*rounds);
    const auto index_before = read_file(*index_line);

    // The player's files come first and the record last: a player on file always has them.
    if (!append_to_file(*index_line, starting_index_line(clock.short_date(), player.sex))) {
        // A failed append may still have written part of the line, so even the first step is
        // undone.
        restore(*index_line, *index_temporary, index_before);
        prompter.notice(not_added(prompter, player, index_line->filename().string()));
        return false;
    }
    if (!create_file_if_absent(*rounds)) {
        restore(*index_line, *index_temporary, index_before);
        prompter.notice(not_added(prompter, player, rounds->filename().string()));
        return false;
    }
    if (!append_player(dir, player)) {
        restore(players_path, dir.file("plrs.tmp"), players_before);
        restore(*index_line, *index_temporary, index_before);
        // A round file that was there before has not been written to in this call and stays;
        // otherwise the one just created goes.
        if (!rounds_before) {
            (void)remove_file(*rounds);
        }
        prompter.notice(not_added(prompter, player, kPlayersFile));
        return false;
    }
    prompter.notice(fill_in(prompter.wording(HW_TR("Holtwinder", "Player %1 %2 added to files")),
                            {player.first_name, player.last_name}));
    return true;
}

bool change_player(const DataDir& dir, Prompter& prompter, const PlayerRecord& player) {
    auto read = read_players(dir);
    // A file that is there but cannot be read has to stop the save here: with no records to
    // compare, it would end below as if nothing had changed.
    if (!read.found && std::filesystem::exists(dir.file(kPlayersFile))) {
        prompter.notice(
            fill_in(prompter.wording(
                        HW_TR("Holtwinder", "Changes to player %1 were not saved: %2 could not be read")),
                    {player.display_name(), kPlayersFile}));
        return false;
    }
    auto& players = read.records;
    bool changed = false;
    for (auto& record : players) {
        // Compared in encoded form, the form that goes into the file, so a difference the encoding
        // does not keep does not count as a change. The loop runs on after a match.
        if (record.number == player.number && encode_player(record) != encode_player(player)) {
            record = player;
            changed = true;
        }
    }
    // Saved as it was: nothing to write, and no snapshot of the day's first change is due.
    if (!changed) {
        return true;
    }
    if (const auto problem = first_change_snapshot_problem(dir, wording_of(prompter))) {
        prompter.notice(*problem);
        return false;
    }
    // Until this call the change exists only in memory, so the earlier returns leave the file
    // untouched.
    if (!rewrite_players(dir, players, "plrs.tmp")) {
        prompter.notice(
            fill_in(prompter.wording(
                        HW_TR("Holtwinder", "Changes to player %1 were not saved: %2 could not be written")),
                    {player.display_name(), kPlayersFile}));
        return false;
    }
    return true;
}

}  // namespace

// Goes by position and not by size: the result is the highest number only while the records stand
// in rising order.
int last_player_number(const std::vector<PlayerRecord>& players) {
    return players.empty() ? 0 : static_cast<int>(numeric_value(players.back().number));
}

PlayerView getinfo(const std::vector<PlayerRecord>& players, int n, const TextWording& wording) {
    for (const auto& player : players) {
        // Compared by value and not as text, so "007" matches 7. The first match wins.
        if (numeric_value(player.number) == n) {
            PlayerView view{true, player};
            if (view.boxes.sex != kMaleSex && view.boxes.sex != kFemaleSex) {
                view.boxes.sex.clear();
            }
            return view;
        }
    }
    // `found` stays false and `sex` empty. The number is still filled in, so the golfer sees which
    // gap this is.
    PlayerView gap;
    gap.boxes.number = number_text(n);
    for (std::string* box : {&gap.boxes.first_name, &gap.boxes.last_name, &gap.boxes.nickname,
                             &gap.boxes.home_course, &gap.boxes.phone}) {
        *box = wording(kPlayerDeleted);
    }
    gap.boxes.strengths = wording(kCreateUnderNew);
    return gap;
}

int browse_player(int shown, int step, int last) {
    // Has to come before the clamp, whose result is undefined when the upper limit is below the
    // lower one.
    if (last < 1) {
        return 0;
    }
    // Stops at both ends without wrapping round: with 12 as the last number, a step of 1 from 12
    // stays at 12 and a step of -1 from 1 stays at 1.
    return std::clamp(shown + step, 1, last);
}

std::string starting_index_line(std::string_view short_date, std::string_view sex) {
    // Any text but "f" gets the male index; saveplayer lets only "m" and "f" through to this
    // point.
    const double index = sex == kFemaleSex ? kFemaleStartingIndex : kMaleStartingIndex;
    // A date shorter than 8 characters is taken whole, while "12/31/1999" would become "12/31/19".
    return RecordWriter().text(short_date.substr(0, 8)).number(index).finish();
}

PlayerSave saveplayer(const DataDir& dir, Prompter& prompter, const Clock& clock, PlayerEditorMode mode,
                      const PlayerRecord& boxes) {
    PlayerSave result{trimmed_entries(boxes), false};
    const PlayerRecord& player = result.trimmed;
    // The check looks at the trimmed entries, so a name made of blanks counts as missing. The
    // trimmed texts are returned even when the save is refused.
    if (player.first_name.empty() || player.last_name.empty() ||
        (player.sex != kMaleSex && player.sex != kFemaleSex)) {
        prompter.notice(kPlayerNamesRequired);
        return result;
    }
    result.stored = mode == PlayerEditorMode::NewPlayer ? add_player(dir, prompter, clock, player)
                                                        : change_player(dir, prompter, player);
    return result;
}

}  // namespace hw
