// holes: where the strokes go on each hole of a course, over a player's whole history.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_support.hpp"
#include "datafiles/clock.hpp"
#include "roundentry/round_entry.hpp"
#include "roundentry/round_import.hpp"

namespace hw::cli {

namespace {

// Runs the holes command and defines the period and hole options that go with it. Parsing fills a
// HoleOptions object, load_hole_by_hole turns it into a period and asks for the analysis, and
// print_holes converts the figures to JSON. A request that yields no figures ends in a CliFailure
// before anything is printed. The options must stay alive from registration until the handler has
// run, since the parser writes into them by reference.
Json classes_json(const HoleTally& tally) {
    Json classes = Json::object();
    // Keys and counts are paired by index, so kScoreClassKeys and the tally's classes must keep
    // the same order. A class with a count of zero is written too, which gives every hole the same
    // set of keys.
    for (std::size_t i = 0; i < kScoreClasses; ++i) {
        classes[std::string(kScoreClassKeys[i])] = tally.classes[i];
    }
    return classes;
}

Json hole_json(const HoleFigures& hole) {
    const HoleTally& tally = hole.tally;
    // For the rank, both branches are wrapped in Json because a conditional expression needs one
    // common type; a hole without a rank prints null.
    return {{"hole", hole.hole},
            {"par", number_json(hole.par)},
            {"yards", number_json(hole.yards)},
            {"played", hole.played()},
            {"average_strokes", number_json(hole.average_strokes())},
            {"average_to_par", number_json(hole.average_to_par())},
            {"best", number_json(hole.best)},
            {"average_putts", number_json(hole.average_putts())},
            {"fairways_pct", number_json(tally.fairways_pct())},
            {"gir_pct", number_json(tally.gir_pct())},
            {"up_and_down_pct", number_json(tally.up_and_down_pct())},
            {"sand_saves", tally.sand_saves},
            {"sand_holes", tally.sand_holes},
            {"sand_save_pct", number_json(tally.sand_save_pct())},
            {"three_putts", tally.three_putts},
            {"classes", classes_json(tally)},
            {"rank", hole.rank ? Json(*hole.rank) : Json(nullptr)}};
}

// Serves the out, in and total figures alike, so the three objects have the same keys. Here holes
// is the tally's count, not a list.
Json nine_json(const NineFigures& nine) {
    const HoleTally& tally = nine.tally;
    return {{"par", number_json(nine.par)},
            {"yards", number_json(nine.yards)},
            {"holes", tally.holes},
            {"average_strokes", number_json(nine.average_strokes())},
            {"average_to_par", number_json(nine.average_to_par())},
            {"average_putts", number_json(nine.average_putts())},
            {"fairways_pct", number_json(tally.fairways_pct())},
            {"gir_pct", number_json(tally.gir_pct())},
            {"up_and_down_pct", number_json(tally.up_and_down_pct())},
            {"sand_save_pct", number_json(tally.sand_save_pct())},
            {"sand_saves", tally.sand_saves},
            {"sand_holes", tally.sand_holes},
            {"three_putts", tally.three_putts},
            {"classes", classes_json(tally)}};
}

void print_holes(const CliContext& context, const std::string& name, const HoleOptions& options) {
    const HoleByHole figures = load_hole_by_hole(context, name, options);
    Json holes = Json::array();
    for (const HoleFigures& hole : figures.holes) {
        holes.push_back(hole_json(hole));
    }
    print_json({{"player", figures.player},
                {"course", figures.course},
                {"tees", figures.tees},
                {"period", figures.period.text()},
                {"rounds", figures.rounds},
                {"holes", holes},
                {"out", nine_json(figures.out)},
                {"in", nine_json(figures.in)},
                {"total", nine_json(figures.total)},
                {"hardest", figures.hardest}});
}

}  // namespace

// The first value set wins: last = 10 gives the last 10 rounds even if a season is set as well.
// The command line cannot set both, but code that fills the struct itself can. With neither set,
// all rounds are taken.
Period PeriodOptions::period() const {
    if (last) {
        return Period::last(*last);
    }
    if (season) {
        return Period::season(*season);
    }
    return Period::all();
}

void add_period_options(CLI::App& command, PeriodOptions& options, const std::string& prefix,
                        const std::string& of_rounds) {
    // The option is kept in a variable so that --season can name it as excluded. A number outside
    // the set, such as 7, is rejected while parsing. When the option is not given, the optional
    // stays empty, which period() relies on.
    auto* last =
        command.add_option("--last", options.last, prefix + "only the last 5, 10 or 20 rounds" + of_rounds)
            ->check(CLI::IsMember({5, 10, 20}));
    // Giving --season together with --last is a parse error, so no handler has to settle which of
    // them counts.
    command.add_option("--season", options.season, prefix + "only the rounds of one season, YYYY")
        ->check(CLI::Range(1, 9999))
        ->excludes(last);
}

void add_hole_options(CLI::App& command, HoleOptions& options, bool required) {
    const char* prefix = required ? "" : "holes: ";
    command.add_option("--course", options.course, std::string(prefix) + "the course")->required(required);
    command.add_option("--tees", options.tees, std::string(prefix) + "the tees played at that course")
        ->required(required);
    // Without the period options, last and season are left empty by the parser, and period() then
    // returns all rounds.
    if (required) {
        add_period_options(command, options, "", " at those tees");
    }
}

HoleByHole load_hole_by_hole(const CliContext& context, const std::string& name, const HoleOptions& options) {
    HoleByHoleResult result = hole_by_hole(context.data, name, options.course, options.tees, options.period(),
                                           SystemClock().current_year());
    if (!result.figures) {
        // Only this message is replaced: the tee sets are read again to build a text from the
        // requested course and tees. Other messages pass through unchanged.
        if (result.message == round_entry_texts::kNoTeeSet) {
            throw CliFailure(
                unknown_tee_set_text(read_tee_sets(context.data).records, options.course, options.tees));
        }
        throw CliFailure(result.message);
    }
    // The figures are a member of a local result, which a return would copy; the move hands them
    // over instead.
    return std::move(*result.figures);
}

void add_insight_commands(CLI::App& app, Commands& commands) {
    auto* holes =
        app.add_subcommand("holes", "how each hole of one tee set has been played, over the whole history");
    auto name = std::make_shared<std::string>();
    // Shared with the handler below, because the parser fills the options only after this function
    // has returned.
    auto options = std::make_shared<HoleOptions>();
    holes->add_option("NAME", *name, "the player's display name")->required();
    add_hole_options(*holes, *options, true);
    commands.push_back(
        {holes, [name, options](const CliContext& context) { print_holes(context, *name, *options); }});
}

}  // namespace hw::cli
