// picture: what a window draws, drawn by the same recipes into an SVG, PNG or PDF file.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>

#include "analysis/detail_drawing.hpp"
#include "analysis/line_graph_drawing.hpp"
#include "analysis/pie_drawing.hpp"
#include "analysis/pie_summary.hpp"
#include "analysis/report_drawing.hpp"
#include "analysis/round_card_drawing.hpp"
#include "analysis/trend.hpp"
#include "cli/cli_support.hpp"
#include "cli/picture_job.hpp"
#include "insights/hole_chart_drawing.hpp"
#include "insights/seasons_drawing.hpp"
#include "insights/strokes_drawing.hpp"
#include "ui/picture_format.hpp"

namespace hw::cli {

namespace {

// The limit is put on the size asked for with --size. A seasons picture can still come out taller,
// since its height is fitted to its table.
constexpr int kLargestSide = 10000;

// The curves of --curves in the order of the line graph's check boxes; "overall" checks them all.
constexpr std::array<std::string_view, 5> kCurveNames = {"fairways", "greens", "sand", "putting", "scoring"};
// Kept out of kCurveNames because a name's position there is its index into the five flags, and
// this one stands for all five.
constexpr std::string_view kAllCurves = "overall";

// The order must match kPieGraphs: pie_recipe uses a name's position here as the index there, so
// "by-par" picks entry 1. The same list gives the words --graph accepts.
constexpr std::array<std::string_view, 6> kPieNames = {"overall", "by-par", "fairways",
                                                       "greens",  "sand",   "putting"};

// The command line fills the texts and optional numbers. `screen` and `shown` are worked out from
// `size` and `curves` by check_options, so the recipes read those two and not the texts.
struct PictureOptions {
    std::string what;
    std::string name;
    std::string file;
    std::optional<int> round;
    std::optional<int> view;
    std::string curves = "scoring";
    std::string graph = "overall";
    std::string size = "1280x1024";
    ScreenSize screen{1280, 1024};
    std::array<bool, 5> shown{};
    HoleOptions holes;
    SeasonOptions seasons;
};

// Reads number, letter, number and requires the text to end there: "800x600" gives {800, 600},
// while "800x600px" is refused because reading stops before the end. A number too large for an int
// fails the read and is refused the same way.
ScreenSize parse_size(const std::string& text) {
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    char by = 0;
    if (!(in >> width >> by >> height) || (by != 'x' && by != 'X') || !in.eof() || width < 1 || height < 1 ||
        width > kLargestSide || height > kLargestSide) {
        throw CLI::ValidationError("--size", "give WIDTHxHEIGHT in pixels, each from 1 to " +
                                                 std::to_string(kLargestSide) + ", not " + text);
    }
    return {width, height};
}

// Gives one flag per entry of kCurveNames: "fairways,putting" sets flags 0 and 3. Blanks are not
// trimmed, so "sand, putting" is refused for " putting". A curve named twice changes nothing.
std::array<bool, 5> parse_curves(const std::string& list) {
    std::array<bool, 5> shown{};
    std::istringstream in(list);
    std::string curve;
    while (std::getline(in, curve, ',')) {
        if (curve == kAllCurves) {
            // The loop goes on after "overall", so an unknown name later in the list is still
            // refused.
            shown.fill(true);
            continue;
        }
        const auto found = std::find(kCurveNames.begin(), kCurveNames.end(), curve);
        if (found == kCurveNames.end()) {
            throw CLI::ValidationError(
                "--curves",
                "unknown curve \"" + curve + "\": give fairways, greens, sand, putting, scoring or overall");
        }
        shown[static_cast<std::size_t>(found - kCurveNames.begin())] = true;
    }
    return shown;
}

// Options that belong to another kind of picture are a mistake on the command line, not ignored.
void check_options(PictureOptions& options, const CLI::App& picture) {
    // Counts what was typed, not what the option holds: the defaults of --curves and --graph pass
    // for a card, but an explicit "--curves scoring" is refused there even though it equals the
    // default.
    const auto refuse = [&](const char* option, const char* owner) {
        if (picture.count(option) > 0 && options.what != owner) {
            throw CLI::ValidationError(option, std::string("only a ") + owner + " picture takes " + option);
        }
    };
    refuse("--round", "card");
    refuse("--view", "card");
    refuse("--curves", "trends");
    refuse("--graph", "pie");
    for (const char* option : {"--course", "--tees"}) {
        refuse(option, "holes");
    }
    // These two have two owners, holes and strokes, so `refuse`, which knows a single owner,
    // cannot check them.
    for (const char* option : {"--last", "--season"}) {
        if (picture.count(option) > 0 && options.what != "holes" && options.what != "strokes") {
            throw CLI::ValidationError(option,
                                       std::string("only a holes or strokes picture takes ") + option);
        }
    }
    refuse("--by", "seasons");
    // The parser itself cannot require these options, because the other pictures must do without
    // them.
    if (options.what == "holes" && (picture.count("--course") == 0 || picture.count("--tees") == 0)) {
        throw CLI::ValidationError("--course", "a holes picture takes --course and --tees");
    }
    // Parsed here so that a bad size or curve is reported as a command line error, before any data
    // file is read. The defaults go through the same parsing.
    options.screen = parse_size(options.size);
    options.shown = parse_curves(options.curves);
}

// Loads and checks everything now and returns a drawing that holds its own copies, so a missing
// round fails before any picture is begun. The other recipes work the same way.
std::function<void(Canvas&)> card_recipe(const CliContext& context, const PictureOptions& options) {
    const LoadedRound loaded = load_card_round(context, options.name, options.round);
    const RoundCard card = round_card(loaded);
    const ScreenSize screen = options.screen;
    if (!options.view) {
        return [card, screen](Canvas& canvas) {
            canvas.clear();
            draw_round_card(canvas, card, screen);
        };
    }
    if (!loaded.pars) {
        // The window refuses every detail view of a round whose tee set is gone.
        throw CliFailure(no_pars_message(loaded.record));
    }
    // The option's range check keeps the view within 1 to 6, so the index is 0 to 5: --view 4,
    // putting, takes entry 3. The pars may be dereferenced only because of the check above.
    const DetailView view =
        detail_views(loaded.record, *loaded.pars)[static_cast<std::size_t>(*options.view - 1)];
    // The geometry is worked out while drawing, not beforehand, because the bottom of the card is
    // measured on the canvas that is drawn on.
    return [card, view, screen](Canvas& canvas) {
        // The view clears the surface first, as in the window; the card stands above it.
        const DetailGeometry geometry{static_cast<double>(screen.width), static_cast<double>(screen.height),
                                      round_card_bottom(canvas, screen)};
        draw_detail_view(canvas, view, geometry);
        draw_round_card(canvas, card, screen);
    };
}

std::function<void(Canvas&)> report_recipe(const CliContext& context, const PictureOptions& options) {
    const auto rounds = read_report_rounds(context.data, options.name);
    if (rounds.empty()) {
        throw CliFailure(no_rounds_message(options.name));
    }
    const PerformanceReport report = performance_report(rounds);
    const ScreenSize screen = options.screen;
    return [report, screen, name = options.name](Canvas& canvas) {
        canvas.clear();
        draw_report_band(canvas, screen);
        // The window's status line: whose report this is.
        draw_report_title(canvas, name, report.graph.has_value(), screen);
        // The graph is optional: without it the band, title and table are still drawn, and the
        // title is told which case it is.
        if (report.graph) {
            draw_score_graph(canvas, report.scores, *report.graph, screen);
        }
        draw_report_table(canvas, report, screen);
    };
}

std::function<void(Canvas&)> trends_recipe(const CliContext& context, const PictureOptions& options) {
    // Not const, so that the trends can be moved into the drawing below. The count for the
    // messages has to be taken before that move.
    auto trends = read_trends(context.data, options.name);
    const auto messages = trend_messages(trends.size(), options.name);
    if (!messages.empty()) {
        // Below two rounds the window shows its messages and draws nothing: the last one says why.
        CliPrompter prompter;
        // Every message but the last goes to stderr as a notice; the last becomes the failure.
        // With two messages, the first is printed here and the second is thrown.
        for (std::size_t i = 0; i + 1 < messages.size(); ++i) {
            prompter.notice(messages[i]);
        }
        throw CliFailure(messages.back());
    }
    // The whole options are copied, since the drawing needs the curve flags, the name and the
    // screen size after this function has returned.
    return [trends = std::move(trends), options](Canvas& canvas) {
        draw_line_graphs(canvas, trends, options.shown, options.name, options.screen);
    };
}

std::function<void(Canvas&)> pie_recipe(const CliContext& context, const PictureOptions& options) {
    const auto summary = pie_summary(context.data, options.name);
    if (!summary) {
        throw CliFailure(pie_no_rounds_message(options.name));
    }
    const PieFigures figures = pie_figures(*summary);
    // The search always finds a name, because --graph accepts only the words in kPieNames; the
    // index below relies on that.
    const auto chosen = std::find(kPieNames.begin(), kPieNames.end(), options.graph);
    const PieGraphInfo& info = kPieGraphs[static_cast<std::size_t>(chosen - kPieNames.begin())];
    const PieGraph graph = info.graph;
    const std::string title = pie_graph_title(info, options.name);
    // Only the overall graph needs these optional figures, so the other graphs are drawn without
    // this check.
    if (graph == PieGraph::Overall && !figures.overall) {
        throw CliFailure(norounds_message(options.name));
    }
    // The window of a whole screen: its outer size is the screen's.
    const double width = options.screen.width;
    const double height = options.screen.height;
    const PieGeometry geometry{width, height, width, height};
    return [graph, figures, geometry, title](Canvas& canvas) {
        draw_pie_graph(canvas, graph, figures, geometry, title);
    };
}

std::function<void(Canvas&)> holes_recipe(const CliContext& context, const PictureOptions& options) {
    const HoleByHole figures = load_hole_by_hole(context, options.name, options.holes);
    const ScreenSize screen = options.screen;
    return [figures, screen](Canvas& canvas) { draw_hole_by_hole_picture(canvas, figures, screen); };
}

// A table of many seasons makes the picture taller than asked: `fitted_height` tells how tall.
std::function<void(Canvas&)> seasons_recipe(const CliContext& context, const PictureOptions& options,
                                            std::function<int(const Canvas&)>& fitted_height) {
    const GroupBy by = options.seasons.group_by();
    const SeasonsAndCourses figures = load_seasons_and_courses(context, options.name, by);
    // The drawing takes the season grouping as well as the one asked for. With --by course the
    // rounds are therefore loaded a second time, grouped by season; otherwise the same figures
    // serve for both.
    const SeasonsAndCourses seasons =
        by == GroupBy::Season ? figures : load_seasons_and_courses(context, options.name, GroupBy::Season);
    const ScreenSize screen = options.screen;
    // Handed back through the reference into the caller's job. It needs a canvas to measure with,
    // so the height cannot be settled here.
    fitted_height = [figures, screen](const Canvas& metrics) {
        return seasons_picture_height(metrics, figures, screen);
    };
    return [figures, seasons, screen](Canvas& canvas) {
        draw_seasons_picture(canvas, figures, seasons, screen);
    };
}

std::function<void(Canvas&)> strokes_recipe(const CliContext& context, const PictureOptions& options) {
    // The period lives in the hole options, which both kinds of picture share. A player on file
    // without a round in the period is no failure: the picture is drawn from an empty group.
    const StrokesGo figures = load_strokes_go(context, options.name, options.holes.period());
    const ScreenSize screen = options.screen;
    return [figures, screen](Canvas& canvas) { draw_strokes_picture(canvas, figures, screen); };
}

void draw_picture(const CliContext& context, const PictureOptions& options) {
    const std::filesystem::path file(options.file);
    // The format follows from the file name, and an unknown one is refused before any figures are
    // loaded.
    const auto format = picture_format_of(file);
    if (!format) {
        throw CliFailure(picture_not_written_message(file));
    }
    // The last two members, the recipe and the fitted height, start empty. One branch below sets
    // the recipe; only the seasons branch sets the fitted height too.
    PictureJob job{file, options.screen.width, options.screen.height, {}, {}};
    if (options.what == "card") {
        job.recipe = card_recipe(context, options);
    } else if (options.what == "report") {
        job.recipe = report_recipe(context, options);
    } else if (options.what == "trends") {
        job.recipe = trends_recipe(context, options);
    } else if (options.what == "holes") {
        job.recipe = holes_recipe(context, options);
    } else if (options.what == "seasons") {
        job.recipe = seasons_recipe(context, options, job.fitted_height);
    } else if (options.what == "strokes") {
        job.recipe = strokes_recipe(context, options);
    } else {
        // Only "pie" gets here, since WHAT is checked against the seven names. A new kind of
        // picture needs a branch above, or it would be drawn as a pie.
        job.recipe = pie_recipe(context, options);
    }
    if (!write_picture_file(job)) {
        throw CliFailure(picture_not_written_message(file));
    }
    // Printed only after the file is written, so a failure leaves stdout empty. The size is read
    // from the job and not from the options, as a seasons picture may be taller than asked.
    print_json({{"file", options.file},
                {"format", picture_format_name(*format)},
                {"width", job.width},
                {"height", job.height}});
}

}  // namespace

void add_picture_command(CLI::App& app, Commands& commands) {
    auto* picture = app.add_subcommand("picture", "what a window draws, as an SVG, PNG or PDF file");
    // Shared, because the parser writes into these options after this function has returned, and
    // both the callback and the command read them later.
    auto options = std::make_shared<PictureOptions>();
    picture->add_option("WHAT", options->what, "card, report, trends, pie, holes, seasons or strokes")
        ->required()
        ->check(CLI::IsMember({"card", "report", "trends", "pie", "holes", "seasons", "strokes"}));
    picture->add_option("NAME", options->name, "the player's display name")->required();
    picture->add_option("--out", options->file, "the picture file: .svg, .png or .pdf")->required();
    picture->add_option("--round", options->round, "card: the round number (default: as card)");
    picture
        ->add_option("--view", options->view,
                     "card: detail view 1 to 6 (fairways, iron play, sand play, putting, scoring, overview)")
        ->check(CLI::Range(1, 6));
    picture->add_option(
        "--curves", options->curves,
        "trends: comma-separated fairways, greens, sand, putting, scoring, overall (default scoring)");
    picture
        ->add_option("--graph", options->graph,
                     "pie: overall, by-par, fairways, greens, sand or putting (default overall)")
        ->check(CLI::IsMember(std::vector<std::string>(kPieNames.begin(), kPieNames.end())));
    // Not required here: check_options demands the course and tees for a holes picture alone.
    // Passing false also leaves out --last and --season, which the next call adds to the same
    // object.
    add_hole_options(*picture, options->holes, false);
    add_period_options(*picture, options->holes, "holes, strokes: ");
    add_season_options(*picture, options->seasons, true);
    picture->add_option("--size", options->size,
                        "the drawing's size in pixels, WIDTHxHEIGHT (default 1280x1024)");
    // Runs once the options are parsed, when their counts are known, and before the command, so
    // draw_picture can rely on the screen size and curve flags being set.
    picture->callback([options, picture] { check_options(*options, *picture); });
    commands.push_back({picture, [options](const CliContext& context) { draw_picture(context, *options); }});
}

}  // namespace hw::cli
