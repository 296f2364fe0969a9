// import: rounds from a spreadsheet, stored as the round entry window stores them.
#include <csv.h>

#include <CLI/CLI.hpp>
#include <memory>

#include "backup/snapshots.hpp"
#include "cli/cli_support.hpp"
#include "datafiles/file_io.hpp"
#include "roundentry/round_entry.hpp"
#include "roundentry/round_import.hpp"

namespace hw::cli {

namespace {

// Hands libcsv's rows to the planner as they are read, noting the line on which each row starts.
struct CsvReader {
    explicit CsvReader(ImportPlanner& rows_to) : planner(rows_to) {}

    ImportPlanner& planner;
    std::vector<std::string> row;
    int line = 1;
    int row_line = 1;
    bool header_read = false;
    bool refused = false;  // the rest of the file need not be read
};

void take_field(void* text, std::size_t length, void* data) {
    auto& reader = *static_cast<CsvReader*>(data);
    if (reader.row.empty()) {
        reader.row_line = reader.line;
    }
    reader.row.emplace_back(text == nullptr ? "" : static_cast<const char*>(text), length);
}

void take_row(int, void* data) {
    auto& reader = *static_cast<CsvReader*>(data);
    if (!reader.header_read) {
        reader.header_read = true;
        reader.refused = !reader.planner.take_header(reader.row);
    } else if (!reader.refused) {
        bool empty = true;
        for (const auto& cell : reader.row) {
            empty = empty && cell.empty();
        }
        // A spreadsheet may save rows of empty cells below the last round.
        if (!empty) {
            reader.refused = !reader.planner.take_row(reader.row_line, reader.row);
        }
    }
    reader.row.clear();
}

// Blanks around a cell belong to the text (a comment may start with one).
int no_blank_is_space(unsigned char) {
    return 0;
}

ImportPlan plan_from_file(const DataDir& data, const std::string& file_name) {
    const auto content = read_file(file_name);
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
    ImportPlanner planner(data);
    CsvReader reader(planner);
    // Line by line, so that every row knows the line it starts on.
    bool parsed = true;
    while (parsed && !reader.refused && !rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
        parsed = csv_parse(&parser, rest.data(), length, take_field, take_row, &reader) == length;
        rest.remove_prefix(length);
        ++reader.line;
    }
    if (!reader.refused) {
        parsed = parsed && csv_fini(&parser, take_field, take_row, &reader) == 0;
        if (!reader.header_read) {
            reader.refused = !planner.take_header({});
        }
    }
    csv_free(&parser);
    if (!parsed) {
        throw CliFailure("Cannot read " + file_name);
    }
    return planner.finish();
}

void import_rounds(const CliContext& context, const std::string& file_name, bool dry_run) {
    // The folder is held from the first check to the last write, so no round comes in between.
    std::optional<DataDirHold> hold;
    if (!dry_run) {
        hold.emplace(hold_for_writing(context));
    }
    const ImportPlan plan = plan_from_file(context.data, file_name);
    if (plan.refusal) {
        throw CliFailure("line " + std::to_string(plan.refusal->line) + ": " + plan.refusal->reason);
    }
    if (!dry_run) {
        // A wrong spreadsheet's rounds can never be removed one by one: the season before it is kept.
        if (plan.stored > 0) {
            const Snapshot snapshot = take_snapshot(
                context.data, importing_reason(std::filesystem::path(file_name).filename().string()),
                backup_time_now());
            if (!snapshot.written()) {
                throw CliFailure(snapshot.problem);
            }
        }
        CliPrompter prompter;
        if (!store_import(context.data, plan, prompter)) {
            throw CliFailure(std::string(round_entry_texts::kNotStored));
        }
    }
    print_json({{"stored", plan.stored},
                {"skipped", plan.skipped},
                {"undated", plan.undated},
                {"dry_run", dry_run}});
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
