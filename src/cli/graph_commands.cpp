// report, trends and pie: the performance report, the line graphs' statistics and the pie
// graphs' totals, computed by the very functions the windows call.
#include <CLI/CLI.hpp>
#include <memory>

#include "analysis/pie_figures.hpp"
#include "analysis/pie_summary.hpp"
#include "analysis/report.hpp"
#include "analysis/trend.hpp"
#include "cli/cli_support.hpp"

namespace hw::cli {

namespace {

// Prints the figures behind the performance report, the line graphs and the pie graphs as JSON for
// one named player. Each print function reads the player's figures, has the analysis code compute
// what is needed, and builds one object from the result. The report and the pie refuse a player
// without rounds, while the trends print whatever was read. All three share one signature, which
// lets a single helper register them with their NAME argument.
template <class Values>
Json numbers_json(const Values& values) {
    Json result = Json::array();
    for (const double value : values) {
        result.push_back(number_json(value));
    }
    return result;
}

void print_report(const CliContext& context, const std::string& name) {
    const auto rounds = read_report_rounds(context.data, name);
    if (rounds.empty()) {
        throw CliFailure(no_rounds_message(name));
    }
    const PerformanceReport report = performance_report(rounds);
    // The cells become an array of arrays in the order of the report's own table, with each text
    // kept beside its colour.
    Json cells = Json::array();
    for (const auto& row : report.cells) {
        Json texts = Json::array();
        for (const auto& cell : row) {
            texts.push_back({{"text", cell.text}, {"color", colour_json(cell.colour)}});
        }
        cells.push_back(texts);
    }
    // The graph key is always present: it stays null when the report has no graph, so a reader can
    // test the value instead of looking for the key.
    Json graph = nullptr;
    if (report.graph) {
        graph = {{"lo", number_json(report.graph->lo)},
                 {"hi", number_json(report.graph->hi)},
                 {"divisions", report.graph->divisions},
                 {"labels", report.graph->labels}};
    }
    print_json({{"player", name},
                {"columns", kReportColumns},
                {"rows", kReportRows},
                {"cells", cells},
                {"scores", numbers_json(report.scores)},
                {"graph", graph}});
}

void print_trends(const CliContext& context, const std::string& name) {
    // An empty result is not refused here, unlike in print_report: the object is still printed,
    // with an empty rounds array.
    const auto trends = read_trends(context.data, name);
    // The window shows its messages and draws nothing below two rounds; the figures it read are
    // printed all the same, and the messages go to stderr.
    CliPrompter prompter;
    for (const auto& message : trend_messages(trends.size(), name)) {
        prompter.notice(message);
    }
    Json rounds = Json::array();
    for (const auto& trend : trends) {
        rounds.push_back({{"date", trend.date},
                          {"fairways", number_json(trend.fairways)},
                          {"greens", number_json(trend.greens)},
                          {"sand", number_json(trend.sand)},
                          {"putts", number_json(trend.putts)},
                          {"score", number_json(trend.score)}});
    }
    print_json({{"player", name}, {"rounds", rounds}});
}

Json six_texts_json(const std::array<std::string, kPieClasses>& texts) {
    Json result = Json::array();
    for (const auto& text : texts) {
        result.push_back(text);
    }
    return result;
}

Json two_part_json(const TwoPartTexts& texts) {
    return {{"success", texts.success}, {"miss", texts.miss}};
}

void print_pie(const CliContext& context, const std::string& name) {
    const auto summary = pie_summary(context.data, name);
    // This check has to come before the summary is dereferenced below; without a summary nothing
    // is printed on stdout.
    if (!summary) {
        throw CliFailure(pie_no_rounds_message(name));
    }
    const PieFigures figures = pie_figures(*summary);
    // Without overall fractions this stays null. Putting is treated differently further down: its
    // legend texts are then made from a default SixFractions, so that key always holds an array.
    Json overall = nullptr;
    if (figures.overall) {
        overall = six_texts_json(six_legend_texts(kScoringLabels, *figures.overall));
    }
    Json by_par = Json::object();
    for (int par = 3; par <= 5; ++par) {
        // The par figures are stored from index 0, so par 3 reads entry 0, par 4 entry 1 and par 5
        // entry 2. The JSON keys are the pars themselves, \"3\" to \"5\".
        const ParFigures& of_par = figures.by_par[static_cast<std::size_t>(par - 3)];
        by_par[std::to_string(par)] = {
            {"average", par_average_text(par, of_par.average)},
            {"legend", six_texts_json(six_legend_texts(kScoringLabels, of_par.fractions,
                                                       others_characters_of_par(par)))}};
    }
    Json lines = Json::array();
    // The summary's own numbers go out next to the legend texts, so a script need not parse the
    // texts to get at the totals.
    for (const auto& line : summary->lines()) {
        lines.push_back(numbers_json(line));
    }
    print_json({{"player", name},
                {"summary", lines},
                {"overall", overall},
                {"putting",
                 six_texts_json(six_legend_texts(kPuttingLabels, figures.putting.value_or(SixFractions{})))},
                {"by_par", by_par},
                {"fairways", two_part_json(two_part_texts("HIT ", "Missed ", figures.fairways))},
                {"greens", two_part_json(two_part_texts("HIT ", "Missed ", figures.greens))},
                {"sand", two_part_json(two_part_texts("Saves ", "Miss ", figures.sand))}});
}

// Registers a subcommand that takes just a player name. The run function must have exactly this
// signature, since it is stored as a plain function pointer and called with the parsed name.
void add_named(CLI::App& app, Commands& commands, const char* command, const char* description,
               void (*run)(const CliContext&, const std::string&)) {
    auto* subcommand = app.add_subcommand(command, description);
    // The option is bound to this string now but filled during parsing, after this function has
    // ended. Shared ownership with the handler below keeps the string valid until then; a local
    // string would leave the option with a dangling reference.
    auto name = std::make_shared<std::string>();
    subcommand->add_option("NAME", *name, "the player's display name")->required();
    // Both name and run are captured by value, because the handler outlives this call. The name is
    // read only when the handler runs, so it sees the parsed text.
    commands.push_back({subcommand, [name, run](const CliContext& context) { run(context, *name); }});
}

}  // namespace

void add_graph_commands(CLI::App& app, Commands& commands) {
    add_named(app, commands, "report", "the performance report of one player", print_report);
    add_named(app, commands, "trends", "the per-round statistics the line graphs plot", print_trends);
    add_named(app, commands, "pie", "the pie graph totals and every legend text", print_pie);
}

}  // namespace hw::cli
