// strokes: how a player's strokes above par divide between the parts of the game, against the
// player's own best third of rounds.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_support.hpp"
#include "datafiles/clock.hpp"

namespace hw::cli {

namespace {

// Prints as JSON how a player's strokes above par divide between the parts of the game, and
// supplies the loader that `picture` uses too. print_strokes loads the figures for the chosen
// period, and group_json writes each group with its totals and one entry per part. The parts, the
// strokes to gain and the priorities all take their keys from the same part names, so a reader can
// join them.
Json group_json(const StrokeGroup& group) {
    Json parts = Json::object();
    for (const StrokePartName& name : kStrokeParts) {
        parts[std::string(name.key)] = {{"holes", group.part(name.part).holes},
                                        {"per_18", number_json(group.per_18(name.part))},
                                        {"per_hole", number_json(group.per_hole(name.part))}};
    }
    return {{"name", group.name},
            {"rounds", group.rounds},
            {"holes", group.holes},
            {"to_par_per_18", number_json(group.to_par_per_18())},
            {"parts", parts}};
}

void print_strokes(const CliContext& context, const std::string& name, const PeriodOptions& options) {
    const StrokesGo figures = load_strokes_go(context, name, options.period());
    Json groups = Json::array();
    for (const StrokeGroup& group : figures.groups) {
        groups.push_back(group_json(group));
    }
    Json to_gain = Json::object();
    // Walks the same table as group_json, so each part listed in a group also has an entry here.
    for (const StrokePartName& part : kStrokeParts) {
        to_gain[std::string(part.key)] = number_json(figures.gain(part.part));
    }
    Json priorities = Json::array();
    // An array rather than an object, because the order of the priorities has to survive in the
    // output.
    for (const StrokePart part : figures.priorities) {
        priorities.push_back(stroke_part_name(part).key);
    }
    print_json({{"player", figures.player},
                {"period", figures.period.text()},
                {"rounds_without_tee_set", figures.rounds_without_tee_set},
                {"groups", groups},
                {"to_gain", to_gain},
                {"priorities", priorities}});
}

}  // namespace

// A player without a history fails here, before the tee sets are loaded, so the calculation always
// gets a history. The current year is passed in from the system clock.
StrokesGo load_strokes_go(const CliContext& context, const std::string& name, const Period& period) {
    const auto history = PlayerHistory::read(context.data, name);
    if (!history) {
        throw CliFailure(no_rounds_message(name));
    }
    return strokes_go(name, *history, TeeSetIndex::load(context.data), period, SystemClock().current_year());
}

void add_strokes_commands(CLI::App& app, Commands& commands) {
    auto* strokes =
        app.add_subcommand("strokes", "where the strokes above par go, against the best third of rounds");
    // Shared pointers, since the parser fills both and the lambda reads them after this function
    // has returned.
    auto name = std::make_shared<std::string>();
    auto options = std::make_shared<PeriodOptions>();
    strokes->add_option("NAME", *name, "the player's display name")->required();
    // The empty prefix suits a command with one use; `picture` passes the kinds of picture these
    // options belong to.
    add_period_options(*strokes, *options, "");
    commands.push_back(
        {strokes, [name, options](const CliContext& context) { print_strokes(context, *name, *options); }});
}

}  // namespace hw::cli
