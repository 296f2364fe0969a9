// api, ratings and worldstats: the API window, the player ratings and the world stats file,
// through the very functions the three windows call.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "cli/cli_support.hpp"
#include "ratings/api_index.hpp"
#include "ratings/player_rating.hpp"
#include "ratings/world_stats.hpp"

namespace hw::cli {

namespace {

// A differential that is a whole number prints as one (21, not 21.0).
Json differential_json(const std::optional<double>& d) {
    if (!d) {
        return nullptr;  // a round without a tee set has no differential
    }
    // 21.0 becomes 21 and -3.0 becomes -3, while 21.4 stays as it is. The limit keeps the cast
    // within 64 bits, where a larger value would be undefined; infinity fails it and NaN fails the
    // first comparison, so both fall through to the plain return.
    if (std::trunc(*d) == *d && std::fabs(*d) < 1e15) {
        return static_cast<std::int64_t>(*d);
    }
    return *d;
}

// Computes the API and prints it beside the last one. Only with `record` is the data directory
// held for writing and the history kept.
void print_api(const CliContext& context, const std::string& name, bool record) {
    // Declared outside the `if` so that the hold lasts until the function returns. Inside, it
    // would be released before pick_api_player writes the history.
    std::optional<DataDirHold> hold;
    if (record) {
        hold.emplace(hold_for_writing(context));
    }
    const ApiPick pick =
        pick_api_player(context.data, name, record ? ApiHistory::Record : ApiHistory::ReadOnly);
    // A message counts as a failure even when the outcome is Computed. The frame colour below is
    // dereferenced only after this test.
    if (pick.outcome != ApiPick::Outcome::Computed || !pick.message.empty()) {
        throw CliFailure(pick.message);
    }
    Json differentials = Json::array();
    // A missing differential is kept as null, so the array has one entry for each differential of
    // the pick, in the same order.
    for (const auto& d : pick.differentials) {
        differentials.push_back(differential_json(d));
    }
    print_json({{"player", name},
                {"api", pick.api},
                {"last", pick.last},
                {"change", pick.change},
                {"frame_color", colour_json(*pick.frame)},
                {"differentials", differentials}});
}

// Uses the same five keys as "ranks" in print_ratings, so an average and its rank can be matched
// by key.
Json category_json(const AverageTexts& texts) {
    return {{"driving_accuracy", texts.driving_accuracy},
            {"greens", texts.greens},
            {"sand", texts.sand},
            {"putting", texts.putting},
            {"scoring", texts.scoring}};
}

// Messages have two weights here: with `noname` the message ends the command, otherwise it is a
// notice and the ratings are still printed.
void print_ratings(const CliContext& context, const std::string& name) {
    const RatingsView view = rate_player(context.data, name);
    if (view.picked.noname) {
        throw CliFailure(view.picked.message);
    }
    if (!view.picked.message.empty()) {
        CliPrompter().notice(view.picked.message);
    }
    const Ranks& ranks = view.standing.ranks;
    print_json({{"player", name},
                {"players", view.standing.player_count},
                {"averages", category_json(view.picked.texts)},
                {"ranks",
                 {{"driving_accuracy", ranks.driving_accuracy},
                  {"greens", ranks.greens},
                  {"sand", ranks.sand},
                  {"putting", ranks.putting},
                  {"scoring", ranks.scoring}}},
                {"total_rating", ranks.total()}});
}

// `id` is optional so that an ID left out, which asks for the proposed one, differs from an ID
// typed as empty text.
struct WorldStatsArguments {
    std::string name;
    std::string country;
    std::string state;
    std::optional<std::string> id;
};

void prepare_file(const CliContext& context, const WorldStatsArguments& arguments) {
    // Taken before the proposed ID is looked up and kept to the end, so the lookup and the writing
    // of the file happen under one hold.
    const DataDirHold hold = hold_for_writing(context);
    WorldStatsBoxes boxes;
    // As picking the player in the window does: the proposed ID unless another one is typed.
    boxes.id = arguments.id ? *arguments.id
                            : proposed_world_stat_id(context.data, arguments.name).value_or(std::string());
    boxes.country = arguments.country;
    boxes.state = arguments.state;
    const WorldStatsPreparation done =
        prepare_world_stats(context.data, arguments.name, boxes, submission_address());
    // Only the first message is reported. The test for an empty list matters because front() on an
    // empty vector is undefined.
    if (!done.file_prepared) {
        throw CliFailure(done.messages.empty() ? std::string() : done.messages.front());
    }
    CliPrompter prompter;
    for (const std::string& message : done.messages) {
        prompter.notice(message);
    }
    // Printed from the boxes that came back, not from those passed in: the rounds, the API and the
    // averages are not filled in here.
    const WorldStatsBoxes& written = done.boxes;
    print_json({{"file", done.file_name},
                {"id", written.id},
                {"name", written.name},
                {"country", written.country},
                {"state", written.state},
                {"rounds", written.rounds},
                {"api", written.api},
                {"fairways", written.fairways},
                {"greens", written.greens},
                {"sand", written.sand},
                {"putting", written.putting},
                {"scoring", written.scoring}});
}

}  // namespace

// Each command's arguments live in shared pointers: the parser writes to them, and the lambdas
// read them, after this function has returned.
void add_rating_commands(CLI::App& app, Commands& commands) {
    auto* api = app.add_subcommand("api", "the API of one player, against the last one computed");
    auto api_name = std::make_shared<std::string>();
    auto record = std::make_shared<bool>(false);
    api->add_option("NAME", *api_name, "the player's display name")->required();
    api->add_flag("--record", *record, "keep the new API in the player's history file, as the window does");
    commands.push_back(
        {api, [api_name, record](const CliContext& context) { print_api(context, *api_name, *record); }});

    auto* ratings = app.add_subcommand("ratings", "one player's career averages ranked against every player");
    auto ratings_name = std::make_shared<std::string>();
    ratings->add_option("NAME", *ratings_name, "the player's display name")->required();
    commands.push_back(
        {ratings, [ratings_name](const CliContext& context) { print_ratings(context, *ratings_name); }});

    auto* worldstats = app.add_subcommand("worldstats", "prepare one player's world stats file");
    auto arguments = std::make_shared<WorldStatsArguments>();
    // The parser writes --id into a string of its own; the command's lambda moves it into the
    // optional field only when it was typed.
    auto id = std::make_shared<std::string>();
    worldstats->add_option("NAME", arguments->name, "the player's display name")->required();
    worldstats->add_option("--country", arguments->country, "the country, 3 characters")->required();
    worldstats->add_option("--state", arguments->state, "the state or province, 2 characters")->required();
    auto* id_option = worldstats->add_option("--id", *id, "the World Stat ID (default: the proposed one)");
    commands.push_back({worldstats, [arguments, id, id_option](const CliContext& context) {
                            // A copy, so that setting the ID leaves the shared arguments as the
                            // parser filled them.
                            WorldStatsArguments given = *arguments;
                            // The string alone could not tell a missing --id from an empty one;
                            // the count can.
                            if (id_option->count() > 0) {
                                given.id = *id;
                            }
                            prepare_file(context, given);
                        }});
}

}  // namespace hw::cli
