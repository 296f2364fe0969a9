// card: the round analysis window on one player and one round, with its six detail views.
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>

#include "analysis/round_analysis.hpp"
#include "analysis/round_card.hpp"
#include "cli/cli_support.hpp"
#include "datafiles/course_records.hpp"

namespace hw::cli {

namespace {

// The switch has no default, so a compiler can warn when a new BarKind is left out; the empty text
// after it only serves a value outside the enum.
const char* bar_name(BarKind bar) {
    switch (bar) {
        case BarKind::Ratio:
            return "ratio";
        case BarKind::Percentage:
            return "percentage";
        case BarKind::ToPar:
            return "to_par";
        case BarKind::Putting:
            return "putting";
        case BarKind::Scoring:
            return "scoring";
    }
    return "";
}

Json hole_json(const CardHole& hole) {
    return {{"hole", hole.hole},
            {"par", hole.par},
            {"fairway", hole.fairway},
            {"sand", hole.sand},
            {"putts", hole.putts},
            {"score", hole.score},
            {"putts_color", colour_json(hole.putts_colour)},
            {"score_color", colour_json(hole.score_colour)}};
}

Json row_json(const DetailRow& row) {
    Json json = {{"caption", row.caption},
                 {"value", row.value},
                 {"color", colour_json(row.colour)},
                 {"bar", bar_name(row.bar)}};
    // Only scoring rows carry "par"; in the others the key is absent, not null, so a reader has to
    // test for it.
    if (row.bar == BarKind::Scoring) {
        json["par"] = row.par;
    }
    return json;
}

// Everything is gathered before the single print_json at the end, so a round that cannot be loaded
// throws while stdout is still empty. The holes and totals come from round_card, the views from
// detail_views, which needs the pars.
void show_card(const CliContext& context, const std::string& name, std::optional<int> number) {
    const LoadedRound loaded = load_card_round(context, name, number);
    const RoundCard card = round_card(loaded);

    Json views = Json::array();
    if (loaded.pars) {
        for (const DetailView& view : detail_views(loaded.record, *loaded.pars)) {
            Json rows = Json::array();
            for (const DetailRow& row : view) {
                rows.push_back(row_json(row));
            }
            views.push_back(rows);
        }
    } else {
        // The window refuses every detail view of such a round: six empty views.
        CliPrompter().notice(no_pars_message(loaded.record));
        // The notice goes to stderr and the command still succeeds. One empty array for each
        // detail button keeps the length of "views" the same, so a script can index it without
        // asking whether the pars were found.
        for (std::size_t i = 0; i < kDetailButtons.size(); ++i) {
            views.push_back(Json::array());
        }
    }

    Json holes = Json::array();
    for (const CardHole& hole : card.holes) {
        holes.push_back(hole_json(hole));
    }
    print_json({{"caption", card.caption},
                {"comments", card.comments},
                {"holes", holes},
                {"out_putts", card.out_putts},
                {"out_strokes", card.out_strokes},
                {"in_putts", card.in_putts},
                {"in_strokes", card.in_strokes},
                {"total_putts", card.total_putts},
                {"total_strokes", card.total_strokes},
                {"out_par", card.out_par},
                {"in_par", card.in_par},
                {"total_par", card.total_par},
                {"views", views},
                {"player", name},
                {"round", loaded.record.number}});
}

}  // namespace

// Picks the round by its number, or the one opening_round chooses when none is given, and joins it
// with the tee sets. A player without rounds fails first, with a message of its own, so the
// lookups below get a list that is not empty.
LoadedRound load_card_round(const CliContext& context, const std::string& name, std::optional<int> number) {
    const RoundList list = list_rounds(context.data, name);
    if (list.rounds.empty()) {
        throw CliFailure(no_rounds_message(name));
    }
    const RoundRecord* record = number ? round_numbered(list.rounds, *number) : opening_round(list.rounds);
    // The message dereferences number, which is only valid when one was given; this relies on
    // opening_round finding a record in any list that is not empty.
    if (record == nullptr) {
        throw CliFailure("No round number " + std::to_string(*number) + " for " + name + " found");
    }
    // The record was looked up in list.rounds, so list has to stay alive up to this call.
    return load_round(*record, TeeSetIndex::load(context.data));
}

void add_card_command(CLI::App& app, Commands& commands) {
    auto* card = app.add_subcommand("card", "the round analysis of one round with its six detail views");
    auto name = std::make_shared<std::string>();
    // The optional stays empty without --round, which keeps "not given" apart from every number a
    // user can type, 0 included.
    auto number = std::make_shared<std::optional<int>>();
    card->add_option("NAME", *name, "the player's display name")->required();
    card->add_option("--round", *number, "the round number (default: the round the window opens on)");
    commands.push_back(
        {card, [name, number](const CliContext& context) { show_card(context, *name, *number); }});
}

}  // namespace hw::cli
