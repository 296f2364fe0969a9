#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

class Prompter;

// Rounds as a spreadsheet holds them: a header row naming the columns, then one row per round.
// The columns are those of the export; a sheet may hold them in any order.
struct RoundTable {
    struct Row {
        int line = 0;  // where the row starts in the file, the header being line 1
        std::vector<std::string> cells;
    };
    std::vector<std::string> header;
    std::vector<Row> rows;
};

// What the command line says of a course and tees that name no tee set on file: the tee sets the
// course has, so that the next try can name one ("No tee set Gold at Oak Valley; its tee sets:
// White, Blue"). The window's words send the golfer to add a course instead.
std::string unknown_tee_set_text(const std::vector<TeeSetRecord>& tee_sets, std::string_view course,
                                 std::string_view tees);

// The first row the round entry would not take, and its words.
struct ImportRefusal {
    int line = 0;
    std::string reason;
};

// The new rounds of one player, in the order of the table.
struct PlayerImport {
    std::string player_number;
    std::vector<RoundRecord> rounds;
};

struct ImportPlan {
    std::optional<ImportRefusal> refusal;  // when set, nothing may be stored
    std::vector<PlayerImport> players;     // in the order the table first names them
    int stored = 0;
    int skipped = 0;  // rows equal to a round on file, or to an earlier row of the table
    int undated = 0;  // rounds to store whose date belongs to no season
};

// Checks every row as the round entry checks a round typed in, and makes each into the record it
// would store. A row equal to a round already kept for its player (on file or in the archive) is
// skipped. Nothing is written. Rows are taken one by one, as a file is read.
class ImportPlanner {
  public:
    explicit ImportPlanner(const DataDir& dir);
    ~ImportPlanner();
    ImportPlanner(const ImportPlanner&) = delete;
    ImportPlanner& operator=(const ImportPlanner&) = delete;

    // The header row names the columns. False when a column the import needs is missing.
    bool take_header(const std::vector<std::string>& header);
    // One row, with the line it starts on. False once a row is refused: nothing may be stored.
    bool take_row(int line, const std::vector<std::string>& cells);
    // What the rows taken make; after a refusal, the refusal alone.
    ImportPlan finish();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The same for a whole table at once.
ImportPlan plan_import(const DataDir& dir, const RoundTable& table);

// Stores the planned rounds, player by player, as the round entry stores a round (numbering, the
// 100-round trim with its notice, the archive). False when a round file could not be written; the
// players before it keep their new rounds, so storing the same table again completes the import.
[[nodiscard]] bool store_import(const DataDir& dir, const ImportPlan& plan, Prompter& prompter);

}  // namespace hw
