// players, courses, rounds and export: the data files as they stand.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/cli_support.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/csv_line.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"

namespace hw::cli {

namespace {

// Reads the data files and writes them out unchanged, as JSON for three commands and as CSV for
// the fourth. Each listing handler reads its records from the context's data directory, turns them
// one by one into JSON objects with a helper, and prints a single object at the end. The export
// skips JSON and sends rows to stdout as it goes, so its header and its row builder must keep the
// same column order. The last function only registers the subcommands with their handlers; the
// handlers run later, when the command line has been parsed.
Json player_json(const PlayerRecord& player) {
    return {{"number", player.number},
            {"first_name", player.first_name},
            {"last_name", player.last_name},
            {"nickname", player.nickname},
            {"home_course", player.home_course},
            {"phone", player.phone},
            {"strengths", player.strengths},
            {"sex", player.sex},
            {"display_name", player.display_name()}};
}

Json contact_json(const CourseContactRecord& contact) {
    return {{"number", contact.number},
            {"name", contact.name},
            {"town", contact.town},
            {"state", contact.state},
            {"phone", contact.phone},
            {"pro", contact.pro},
            {"fees", contact.fees},
            {"carts_available", contact.carts_available},
            {"carts_mandatory", contact.carts_mandatory},
            {"cart_fee", contact.cart_fee},
            {"tee_times_required", contact.tee_times_required}};
}

Json tee_set_json(const TeeSetRecord& tee_set) {
    return {{"number", tee_set.number},   {"course", tee_set.course},   {"tees", tee_set.tees},
            {"rating1", tee_set.rating1}, {"rating2", tee_set.rating2}, {"yardage", tee_set.yardage},
            {"par", tee_set.par}};
}

// The holes array takes every entry of the record, also those outside the played stretch, and an
// entry carries no hole number. A reader has to go by array position together with first_hole and
// last_hole.
Json round_json(const RoundRecord& round) {
    const HolesPlayed played = holes_played(round);
    Json holes = Json::array();
    for (const auto& hole : round.holes) {
        holes.push_back({{"fairway", hole.fairway},
                         {"sand", hole.sand},
                         {"putts", hole.putts},
                         {"strokes", hole.strokes}});
    }
    return {{"number", round.number},
            {"player", round.player},
            {"course", round.course},
            {"tees", round.tees},
            {"date", round.date},
            {"comments", round.comments},
            {"first_hole", played.first_hole},
            {"last_hole", played.last_hole},
            {"holes_played", played.count},
            {"holes", holes}};
}

void list_players(const CliContext& context) {
    Json players = Json::array();
    for (const auto& player : read_players(context.data).records) {
        players.push_back(player_json(player));
    }
    print_json({{"players", players}});
}

void list_courses(const CliContext& context) {
    Json contacts = Json::array();
    for (const auto& contact : read_contacts(context.data).records) {
        contacts.push_back(contact_json(contact));
    }
    Json tee_sets = Json::array();
    for (const auto& tee_set : read_tee_sets(context.data).records) {
        tee_sets.push_back(tee_set_json(tee_set));
    }
    print_json({{"contacts", contacts}, {"tee_sets", tee_sets}});
}

void list_rounds(const CliContext& context, const std::string& name) {
    const PlayerRounds found = getrounds(context.data, name);
    // A missing player number means failure, before anything is printed. A player who has a number
    // but no rounds is no failure: the rounds array is then empty.
    if (!found.player_number) {
        throw CliFailure(no_rounds_message(name));
    }
    Json rounds = Json::array();
    for (const auto& round : found.rounds) {
        rounds.push_back(round_json(round));
    }
    // The player is printed as the name was given on the command line. Reading the number is safe
    // here because the check above has thrown without one.
    print_json({{"player", name}, {"player_number", *found.player_number}, {"rounds", rounds}});
}

// No line end is added here, so rows stay apart only if the text from csv_line ends with one.
void write_csv_row(const std::vector<std::string>& fields) {
    std::cout << csv_line({fields.begin(), fields.end()});
}

// One row of the export: everything the round record holds, so that import can store it again.
std::vector<std::string> export_row(const RoundRecord& round, bool archived) {
    const HolesPlayed played = holes_played(round);
    double strokes = 0;
    double putts = 0;
    std::vector<std::string> per_hole;
    per_hole.reserve(4 * kHoles);
    for (int h = 1; h <= kHoles; ++h) {
        const HoleEntry& hole = round.hole(h);
        // A hole outside the played stretch still takes four cells, left blank, so each hole keeps
        // its columns. Counting from 0, hole h starts at 9 + 4 * (h - 1): hole 10 starts at cell
        // 45 whether or not holes 1 to 9 were played.
        if (played.covers(h)) {
            strokes += hole.strokes_value();
            putts += hole.putts_value();
            // The cell gets the text as recorded, while the totals above add the numeric values of
            // the same entries.
            per_hole.push_back(hole.strokes);
            per_hole.push_back(hole.putts);
            per_hole.push_back(std::to_string(hole.fairway));
            per_hole.push_back(std::to_string(hole.sand));
        } else {
            per_hole.insert(per_hole.end(), 4, "");
        }
    }
    // These nine cells match the nine fixed names in the header of export_rounds; a change to one
    // list needs the same change in the other.
    std::vector<std::string> row = {
        round.player,   std::to_string(round.number), round.date,           round.course,      round.tees,
        round.comments, std::to_string(played.count), number_text(strokes), number_text(putts)};
    row.insert(row.end(), per_hole.begin(), per_hole.end());
    row.push_back(archived ? "yes" : "");
    return row;
}

void export_rounds(const CliContext& context) {
    std::vector<std::string> header = {"player",   "round",        "date",    "course", "tees",
                                       "comments", "holes_played", "strokes", "putts"};
    // The names run hole by hole, not figure by figure: strokes_1, putts_1, fairway_1, sand_1,
    // then strokes_2. This is the order in which export_row fills its cells.
    for (int h = 1; h <= kHoles; ++h) {
        for (const char* column : {"strokes_", "putts_", "fairway_", "sand_"}) {
            header.push_back(column + std::to_string(h));
        }
    }
    header.push_back("archived");
    write_csv_row(header);
    // Rows are grouped by player in the order of the players file, archived rounds before current
    // ones. With no players the output is the header alone.
    for (const auto& player : read_players(context.data).records) {
        // The archive holds the rounds the 100-round trim dropped: the oldest of all.
        for (const auto& round : read_archive_file(context.data, player.number).records) {
            write_csv_row(export_row(round, true));
        }
        for (const auto& round : read_round_file(context.data, player.number).records) {
            write_csv_row(export_row(round, false));
        }
    }
}

}  // namespace

void add_data_commands(CLI::App& app, Commands& commands) {
    commands.push_back({app.add_subcommand("players", "every record of the players file"), list_players});
    commands.push_back({app.add_subcommand("courses", "both course files"), list_courses});

    auto* rounds = app.add_subcommand("rounds", "every round of one player");
    // The parser fills this string after this function has returned, so it lives on the heap, and
    // the handler's copy of the pointer keeps it alive until the command runs.
    auto name = std::make_shared<std::string>();
    rounds->add_option("NAME", *name, "the player's display name")->required();
    commands.push_back({rounds, [name](const CliContext& context) { list_rounds(context, *name); }});

    commands.push_back({app.add_subcommand("export", "every round of every player as CSV"), export_rounds});
}

}  // namespace hw::cli
