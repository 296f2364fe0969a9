// import: rounds from a spreadsheet, stored as the round entry window stores them.
#include <csv.h>

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_support.hpp"
#include "datafiles/data_dir_hold.hpp"
#include "datafiles/file_io.hpp"
#include "roundentry/round_entry.hpp"
#include "roundentry/round_import.hpp"

namespace hw::cli {

namespace {

// Collects libcsv's fields and rows into the table, noting the line on which each row starts.
struct CsvCollector {
    RoundTable table;
    std::vector<std::string> row;
    int line = 1;
    int row_line = 1;
    bool header_read = false;
};

void take_field(void* text, std::size_t length, void* data) {
    auto& collector = *static_cast<CsvCollector*>(data);
    if (collector.row.empty()) {
        collector.row_line = collector.line;
    }
    collector.row.emplace_back(text == nullptr ? "" : static_cast<const char*>(text), length);
}

void take_row(int, void* data) {
    auto& collector = *static_cast<CsvCollector*>(data);
    if (!collector.header_read) {
        collector.table.header = std::move(collector.row);
        collector.header_read = true;
    } else {
        bool empty = true;
        for (const auto& cell : collector.row) {
            empty = empty && cell.empty();
        }
        // A spreadsheet may save rows of empty cells below the last round.
        if (!empty) {
            collector.table.rows.push_back({collector.row_line, std::move(collector.row)});
        }
    }
    collector.row.clear();
}

// Blanks around a cell belong to the text (a comment may start with one).
int no_blank_is_space(unsigned char) {
    return 0;
}

RoundTable read_round_table(const std::string& file_name) {
    auto content = read_file(file_name);
    if (!content) {
        throw CliFailure("Cannot read " + file_name);
    }
    // Spreadsheets often put a byte order mark in front of a UTF-8 file.
    std::string_view rest(*content);
    if (rest.starts_with("\xEF\xBB\xBF")) {
        rest.remove_prefix(3);
    }
    csv_parser parser;
    if (csv_init(&parser, 0) != 0) {
        throw CliFailure("Cannot read " + file_name);
    }
    csv_set_space_func(&parser, no_blank_is_space);
    CsvCollector collector;
    // Line by line, so that every row knows the line it starts on.
    bool parsed = true;
    while (parsed && !rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
        parsed = csv_parse(&parser, rest.data(), length, take_field, take_row, &collector) == length;
        rest.remove_prefix(length);
        ++collector.line;
    }
    parsed = parsed && csv_fini(&parser, take_field, take_row, &collector) == 0;
    csv_free(&parser);
    if (!parsed) {
        throw CliFailure("Cannot read " + file_name);
    }
    return std::move(collector.table);
}

void import_rounds(const CliContext& context, const std::string& file_name, bool dry_run) {
    const RoundTable table = read_round_table(file_name);
    // The folder is held from the check to the last write, so no round comes in between.
    std::optional<DataDirHold> hold;
    if (!dry_run) {
        hold.emplace(context.data);
        if (hold->state() == HoldState::Busy) {
            throw CliFailure(held_elsewhere_message(context.data.root.string()));
        }
    }
    const ImportPlan plan = plan_import(context.data, table);
    if (plan.refusal) {
        throw CliFailure("line " + std::to_string(plan.refusal->line) + ": " + plan.refusal->reason);
    }
    if (!dry_run) {
        CliPrompter prompter;
        if (!store_import(context.data, plan, prompter)) {
            throw CliFailure(std::string(round_entry_texts::kNotStored));
        }
    }
    print_json({{"stored", plan.stored}, {"skipped", plan.skipped}, {"dry_run", dry_run}});
}

}  // namespace

void add_import_command(CLI::App& app, Commands& commands) {
    auto* import = app.add_subcommand("import", "store the rounds of a CSV file as the round entry does");
    auto file_name = std::make_shared<std::string>();
    auto dry_run = std::make_shared<bool>(false);
    import->add_option("FILE", *file_name, "a CSV file in the layout of export")->required();
    import->add_flag("--dry-run", *dry_run, "check every row, store nothing");
    commands.push_back({import, [file_name, dry_run](const CliContext& context) {
                            import_rounds(context, *file_name, *dry_run);
                        }});
}

}  // namespace hw::cli
