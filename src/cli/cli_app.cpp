/*
 * Runs one command line from arguments to exit status. Each add_ function registers its subcommand
 * with CLI11 and appends an entry pairing it with the function to run; parsing then fills the
 * options those functions share, and only afterwards is the data directory settled and the parsed
 * command run. Commands report failure by throwing CliFailure, which is turned into one stderr
 * message and status 1 here.
 */
#include "cli/cli_app.hpp"

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/cli_support.hpp"
#include "datafiles/version.hpp"

namespace hw::cli {

int run_cli(int argc, const char* const* argv, const std::filesystem::path& default_data_directory) {
    CLI::App app{"Holtwinder golf statistics, headless: the figures the windows show, as JSON",
                 "holtwinder-cli"};
    app.footer(
        "The data directory is DIR of --data when given (it must exist). Without --data it is the\n"
        "folder that holds holtwinder-cli, for a copy that is not installed and sits in a folder you\n"
        "can write to, and otherwise $XDG_DATA_HOME/Holtwinder (~/.local/share/Holtwinder), as for\n"
        "the desktop program.\n"
        "Exit status: 0 done; 1 failure, with one line on stderr and nothing on stdout; 2 bad\n"
        "command line, with a usage text on stderr. See also: man holtwinder-cli.");
    std::string data_directory;
    app.add_option("--data", data_directory, "the data directory (default: the executable's directory)");
    app.set_version_flag("--version", std::string("holtwinder-cli ") + kProgramVersion,
                         "print the program's name and version and exit");
    // Exactly one subcommand: naming none is a parse error and ends with status 2.
    app.require_subcommand(1);

    // Every file of commands adds its own here.
    Commands commands;
    add_data_commands(app, commands);
    add_card_command(app, commands);
    add_graph_commands(app, commands);
    add_rating_commands(app, commands);
    add_insight_commands(app, commands);
    add_season_commands(app, commands);
    add_strokes_commands(app, commands);
    add_import_command(app, commands);
    add_picture_command(app, commands);
    add_backup_commands(app, commands);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << '\n' << app.help();
        return 2;
    }

    CliContext context;
    context.data.root =
        data_directory.empty() ? default_data_directory : std::filesystem::path(data_directory);
    try {
        // Checked before the command runs, so a mistyped --data fails instead of looking like an
        // empty season.
        require_data_directory(context.data);
        for (const auto& command : commands) {
            if (command.subcommand->parsed()) {
                command.run(context);
            }
        }
    } catch (const CliFailure& failure) {
        std::string message = failure.what();
        // Every command that takes a player takes the display name as its NAME.
        for (const auto& command : commands) {
            const CLI::Option* name =
                command.subcommand->parsed() ? command.subcommand->get_option_no_throw("NAME") : nullptr;
            // The hint is looked up only after a failure: "ann lee" typed for a player shown as
            // "Ann Lee" adds a "did you mean". A command without a NAME option gives null and
            // keeps its message.
            if (name != nullptr && name->count() > 0) {
                message = with_player_hint(context.data, name->as<std::string>(), message);
            }
        }
        std::cerr << message << '\n';
        return 1;
    }
    return 0;
}

}  // namespace hw::cli
