// seasons: a player's whole history side by side, one group per season or one per course.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_support.hpp"
#include "datafiles/clock.hpp"

namespace hw::cli {

namespace {

// Prints a player's history as JSON, one group per season or per course, and supplies the --by
// option and the loader that `picture` uses too. print_seasons loads the figures and passes each
// group's index to group_json, which needs the whole list to find the season to compare with.
// mark_key gives the word for a mark; Mark::None has none and yields an empty text, so group_json
// writes null for it instead of calling mark_key.
std::string_view mark_key(Mark mark) {
    switch (mark) {
        case Mark::Better:
            return "better";
        case Mark::Worse:
            return "worse";
        case Mark::Same:
            return "same";
        case Mark::None:
            break;
    }
    return {};
}

// A group's figures; a season after another also its marks against that one, a figure that has a
// better side and no mark (one of the two seasons lacks it) null.
Json group_json(const SeasonsAndCourses& figures, std::size_t index) {
    const RoundGroup& group = figures.groups[index];
    Json json = {{"name", group.name}};
    for (const GroupFigure& figure : kGroupFigures) {
        const auto value = figure.of(group);
        json[std::string(figure.key)] = number_json(value);
    }
    // The date depends on the round: without a best 18 it is null, whatever the date field holds.
    json["best_18_date"] = group.best_18 ? Json(group.best_18_date) : Json(nullptr);
    // A group with no season before it gets no "marks" key at all, which differs from marks that
    // are null.
    if (const RoundGroup* before = season_before(figures, index)) {
        Json marks = Json::object();
        for (const GroupFigure& figure : kGroupFigures) {
            // Figures without a better side are left out, so a missing key means never marked and
            // null means not comparable this time.
            if (figure.better != Better::Neither) {
                const Mark mark = season_mark(figure, group, *before);
                marks[std::string(figure.key)] = mark == Mark::None ? Json(nullptr) : Json(mark_key(mark));
            }
        }
        json["marks"] = std::move(marks);
    }
    return json;
}

void print_seasons(const CliContext& context, const std::string& name, const SeasonOptions& options) {
    const SeasonsAndCourses figures = load_seasons_and_courses(context, name, options.group_by());
    Json groups = Json::array();
    for (std::size_t g = 0; g < figures.groups.size(); ++g) {
        groups.push_back(group_json(figures, g));
    }
    print_json({{"player", figures.player},
                {"by", group_by_text(figures.by)},
                {"groups", groups},
                {"rounds_without_tee_set", figures.rounds_without_tee_set}});
}

}  // namespace

// `for_picture` changes only the help text, which then names the kind of picture the option
// belongs to.
void add_season_options(CLI::App& command, SeasonOptions& options, bool for_picture) {
    command
        .add_option("--by", options.by,
                    std::string(for_picture ? "seasons: " : "") +
                        "one group per season or per course (default season)")
        ->check(CLI::IsMember({"season", "course"}));
}

// Turns a result without figures into a CliFailure, so callers can use the return value without a
// test. The current year comes from the system clock.
SeasonsAndCourses load_seasons_and_courses(const CliContext& context, const std::string& name, GroupBy by) {
    SeasonsAndCoursesResult result =
        seasons_and_courses(context.data, name, by, SystemClock().current_year());
    if (!result.figures) {
        throw CliFailure(result.message);
    }
    // The explicit move is needed: the figures sit inside a local result, and returning them
    // plainly would copy them.
    return std::move(*result.figures);
}

void add_season_commands(CLI::App& app, Commands& commands) {
    auto* seasons = app.add_subcommand("seasons", "the whole history side by side, by season or by course");
    auto name = std::make_shared<std::string>();
    auto options = std::make_shared<SeasonOptions>();
    seasons->add_option("NAME", *name, "the player's display name")->required();
    add_season_options(*seasons, *options, false);
    commands.push_back(
        {seasons, [name, options](const CliContext& context) { print_seasons(context, *name, *options); }});
}

}  // namespace hw::cli
