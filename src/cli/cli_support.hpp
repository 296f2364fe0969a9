#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/round_card.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/data_dir_hold.hpp"
#include "insights/hole_by_hole.hpp"
#include "insights/seasons_and_courses.hpp"
#include "insights/strokes_go.hpp"
#include "ui/canvas.hpp"
#include "ui/prompter.hpp"

namespace CLI {
class App;
}

namespace hw::cli {

// Keys come out in the order they are written, as the command descriptions list them.
using Json = nlohmann::ordered_json;

// What every command is given: the data directory, known once the command line is parsed.
struct CliContext {
    DataDir data;
};

// The message the matching window would show in its message box. main() prints it as one line
// on stderr and exits with status 1, printing nothing on stdout.
class CliFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Notices that do not stop an operation go to stderr; a question is answered Yes, as a golfer
// who asked for the operation on the command line would answer.
class CliPrompter : public Prompter {
  public:
    void notice(std::string_view text, std::string_view title = kProgramName) override;
    bool ask(std::string_view text, std::string_view title = kProgramName) override;
    void stop_notice(std::string_view text, std::string_view title = kProgramName) override;
};

// A mistyped folder must not read as an empty season: a data directory that does not exist (or
// is no directory) fails every command. An empty directory is a valid, empty data directory.
void require_data_directory(const DataDir& data);

// Taken by a command before it writes a data file: while the desktop program holds the data
// directory, the command is refused (CliFailure) rather than write beside it.
DataDirHold hold_for_writing(const CliContext& context);

// The one JSON object a command prints on stdout.
void print_json(const Json& output);

// Whole numbers print without a fraction (81, not 81.0), as the command descriptions show them;
// a figure that divides by nothing is null.
Json number_json(double value);
Json number_json(const std::optional<double>& value);

Json colour_json(Rgb colour);

// A subcommand and what it does once the whole command line is parsed.
struct Command {
    CLI::App* subcommand = nullptr;
    std::function<void(const CliContext&)> run;
};
using Commands = std::vector<Command>;

// Each file of commands adds its subcommands to the application (commands listed in cli_app.cpp).
void add_data_commands(CLI::App& app, Commands& commands);
void add_card_command(CLI::App& app, Commands& commands);
void add_graph_commands(CLI::App& app, Commands& commands);
void add_rating_commands(CLI::App& app, Commands& commands);
void add_insight_commands(CLI::App& app, Commands& commands);
void add_season_commands(CLI::App& app, Commands& commands);
void add_strokes_commands(CLI::App& app, Commands& commands);
void add_import_command(CLI::App& app, Commands& commands);
void add_picture_command(CLI::App& app, Commands& commands);
void add_backup_commands(CLI::App& app, Commands& commands);

// A failure for a player named as a player on file is named but for the case of a letter ("pat
// doe"): the message with "did you mean" that player. Any other message as it is.
std::string with_player_hint(const DataDir& data, std::string_view name, const std::string& message);

// What a writing command says when a restore cut short by a crash cannot be finished.
std::string pending_restore_message(const DataDir& data);

// Which rounds an analysis of a period takes: --last N or --season YYYY, or all.
struct PeriodOptions {
    std::optional<int> last;
    std::optional<int> season;

    Period period() const;
};
// Adds --last and --season, each help text after `prefix` ("holes, strokes: "), --last's ending in
// `of_rounds` (" at those tees").
void add_period_options(CLI::App& command, PeriodOptions& options, const std::string& prefix,
                        const std::string& of_rounds = "");

// Which rounds `holes` and `picture holes` take at the tee set.
struct HoleOptions : PeriodOptions {
    std::string course;
    std::string tees;
};
// Adds --course and --tees (required for `holes`, checked by the caller otherwise) and, for `holes`,
// --last and --season.
void add_hole_options(CLI::App& command, HoleOptions& options, bool required);
// The analysis `holes` prints: the current year read from the system clock. A CliFailure with the
// window's message when there is none.
HoleByHole load_hole_by_hole(const CliContext& context, const std::string& name, const HoleOptions& options);

// How `seasons` and `picture seasons` group the rounds: --by season (the default) or course.
struct SeasonOptions {
    std::string by = "season";

    GroupBy group_by() const { return by == "course" ? GroupBy::Course : GroupBy::Season; }
};
void add_season_options(CLI::App& command, SeasonOptions& options, bool for_picture);
// The analysis `seasons` prints, seasons read against the system clock's year. A CliFailure with
// the window's message when there is none.
SeasonsAndCourses load_seasons_and_courses(const CliContext& context, const std::string& name, GroupBy by);

// The analysis `strokes` prints, seasons read against the system clock's year. A CliFailure with
// "No rounds for NAME found" for a player not on file; a player without a round in the period has
// an "all" group of no rounds.
StrokesGo load_strokes_go(const CliContext& context, const std::string& name, const Period& period);

// The round `card` shows: round `number`, or the one the window opens on. A CliFailure when the
// player has no rounds or none with that number.
LoadedRound load_card_round(const CliContext& context, const std::string& name, std::optional<int> number);

}  // namespace hw::cli
