// Rounds from a table stored exactly as the round entry stores rounds typed in, and an import
// stopped part-way by a failing disk that a second run completes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"
#include "roundentry/round_entry.hpp"
#include "roundentry/round_import.hpp"
#include "support/file_fault.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::StepWalker;
using test::TempDataDir;

// The par 3s are holes 3, 7, 12 and 16, and each nine adds up to 36. The rounds below put fairway
// marks on holes 3 and 12 on purpose.
constexpr int kPars[kHoles] = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 5, 3, 4, 4, 4, 3, 5, 4};

// Writes the same players, course and tees into any directory. The typed and the imported rounds
// start from equal data, so any difference between their files comes from the way the rounds were
// stored.
void write_season(const DataDir& dir) {
    EXPECT_TRUE(append_player(dir, {"1", "Pat", "Doe", "", "", "", "", "m"}));
    EXPECT_TRUE(append_player(dir, {"2", "Jo", "Li", "", "", "", "", "f"}));
    EXPECT_TRUE(append_contact(dir, {1, "Oak Valley", "", "", "", "", "", false, false, "", false}));
    TeeSetRecord white{1, "Oak Valley", "White", 70.1, 120, {}, {}};
    for (int h = 0; h < kHoles; ++h) {
        white.yardage[static_cast<std::size_t>(h)] = 300 + h;
        white.par[static_cast<std::size_t>(h)] = kPars[h];
    }
    EXPECT_TRUE(append_tee_set(dir, white));
}

struct Hole {
    int putts = 2;
    int strokes = 4;
    bool fairway = false;
    bool sand = false;
};

// A round as a golfer would type it: which holes, and what on each.
struct TypedRound {
    // Pat is the default, so rounds of his leave this out and only Jo's name it.
    std::string player = "Pat Doe";
    int first_hole = 1;
    int last_hole = 18;
    std::string date;
    std::string comments;
    std::map<int, Hole> holes;  // holes not listed: two putts, four strokes

    // Both type_in and table_of read holes through this, so a hole that is not listed gets the
    // same putts, strokes and empty marks on either path.
    Hole hole(int h) const {
        const auto found = holes.find(h);
        return found == holes.end() ? Hole{} : found->second;
    }
};

// Typed into the round entry, event by event, and stored with "OK  ENTER ROUND".
void type_in(const DataDir& dir, const TypedRound& round, RecordingPrompter& prompter) {
    // The date goes in through the constructor as the entry's starting date, so each round can
    // have its own.
    RoundEntry entry(dir, prompter, round.date);
    // The order follows the window: lists first, then player, course and tees, each set as text
    // and then confirmed as chosen, and only then the number of holes.
    entry.load_lists();
    entry.set_player(round.player);
    entry.choose_player();
    entry.set_course("Oak Valley");
    entry.choose_course();
    entry.set_tees("White");
    entry.choose_tees();
    entry.set_comments(round.comments);
    // Knows three shapes of round: all eighteen, a front nine when the first hole is 1, and
    // otherwise a back nine.
    if (round.first_hole == 1 && round.last_hole == 18) {
        entry.click_holes(HolesChoice::Eighteen);
    } else {
        entry.click_holes(HolesChoice::Nine);
        round.first_hole == 1 ? entry.click_front9(true) : entry.click_back9(true);
    }
    // The entry itself decides which hole comes next and when the round is full. The hole is
    // looked up by its counter, so a back nine reads its holes from 10 on.
    while (entry.hole_to_enter()) {
        const Hole hole = round.hole(entry.hole_counter());
        entry.set_fairway(hole.fairway);
        entry.set_sand(hole.sand);
        entry.set_putts(number_text(hole.putts));
        entry.set_score(number_text(hole.strokes));
        entry.next_hole();
    }
    ASSERT_TRUE(entry.saveround());
}

// Builds the table that an import would read, with five columns for the round and four for each of
// 18 holes, 77 in all. The cells of a row must follow the order of the header, strokes before
// putts.
RoundTable table_of(const std::vector<TypedRound>& rounds) {
    RoundTable table;
    table.header = {"player", "date", "course", "tees", "comments"};
    for (int h = 1; h <= kHoles; ++h) {
        for (const char* column : {"strokes_", "putts_", "fairway_", "sand_"}) {
            table.header.push_back(column + std::to_string(h));
        }
    }
    int line = 1;
    for (const auto& round : rounds) {
        RoundTable::Row row{++line, {round.player, round.date, "Oak Valley", "White", round.comments}};
        for (int h = 1; h <= kHoles; ++h) {
            const Hole hole = round.hole(h);
            if (h < round.first_hole || h > round.last_hole) {
                // A hole outside the round gets four empty cells rather than zeros, which marks it
                // as not played and keeps the later columns in place.
                row.cells.insert(row.cells.end(), 4, "");
            } else {
                row.cells.insert(row.cells.end(), {std::to_string(hole.strokes), std::to_string(hole.putts),
                                                   hole.fairway ? "1" : "0", hole.sand ? "1" : "0"});
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The same number always gives the same round, so a longer season begins with exactly the rounds
// of a shorter one. For r = 13 the date is 2/14/98 and hole 14 has 1 putt, 4 strokes and no marks.
// Days stop at 28 so that they exist in every month.
std::vector<TypedRound> season_of_rounds(int count) {
    std::vector<TypedRound> rounds;
    for (int r = 0; r < count; ++r) {
        TypedRound round;
        round.date = std::to_string(1 + r % 12) + "/" + std::to_string(1 + r % 28) + "/98";
        round.holes[1 + r % 18] = {1, 3 + r % 3, r % 2 == 0, r % 3 == 0};
        rounds.push_back(round);
    }
    return rounds;
}

// The round files of both players and the trim file. All are compared, so a leftover or missing
// trim shows up as a difference too.
const std::vector<std::string> kFiles = {"pl1r.txt", "pl1ra.txt", "pl2r.txt", "pl2ra.txt", "pl1ra.trim"};

std::map<std::string, std::string> files_of(const TempDataDir& data) {
    std::map<std::string, std::string> files;
    for (const auto& name : kFiles) {
        files[name] = data.read(name);
    }
    return files;
}

TEST(RoundImport, StoresTheSameBytesAsTheRoundEntryWindow) {
    TypedRound eighteen;
    eighteen.date = "5/3/97";
    eighteen.comments = "a \"new\" driver";  // the writer turns double quotes into apostrophes
    eighteen.holes = {{1, {2, 5, true, false}},
                      {3, {1, 3, true, true}},   // a fairway mark on a par 3
                      {4, {0, 3, true, false}},  // chipped in
                      {9, {3, 4, false, true}}};
    TypedRound front;
    front.player = "Jo Li";
    front.last_hole = 9;
    front.date = "5/4/97";
    front.holes = {{2, {2, 6, true, true}}};
    TypedRound back;
    back.first_hole = 10;
    back.date = "5/5/97";
    back.comments = "back nine";
    back.holes = {{12, {1, 2, true, false}}, {18, {2, 7, false, true}}};

    TempDataDir typed;
    write_season(typed.dir());
    RecordingPrompter entry_prompter;
    // Pat's two rounds have Jo's between them, so the import has to sort rounds into two players'
    // files and keep the order within each.
    for (const auto& round : {eighteen, front, back}) {
        type_in(typed.dir(), round, entry_prompter);
    }

    TempDataDir imported;
    write_season(imported.dir());
    const ImportPlan plan = plan_import(imported.dir(), table_of({eighteen, front, back}));
    ASSERT_FALSE(plan.refusal) << plan.refusal->reason;
    EXPECT_EQ(plan.stored, 3);
    RecordingPrompter prompter;
    ASSERT_TRUE(store_import(imported.dir(), plan, prompter));
    // The typed rounds serve as the expected result, so no file contents need to be written out
    // here.
    EXPECT_EQ(files_of(imported), files_of(typed));
    EXPECT_TRUE(prompter.texts().empty());
}

TEST(RoundImport, TheHundredRoundTrimGoesAsWhenEachRoundIsTypedIn) {
    const auto rounds = season_of_rounds(103);
    TempDataDir typed;
    write_season(typed.dir());
    RecordingPrompter entry_prompter;
    for (const auto& round : rounds) {
        type_in(typed.dir(), round, entry_prompter);
    }

    TempDataDir imported;
    write_season(imported.dir());
    const ImportPlan plan = plan_import(imported.dir(), table_of(rounds));
    ASSERT_FALSE(plan.refusal);
    RecordingPrompter prompter;
    ASSERT_TRUE(store_import(imported.dir(), plan, prompter));
    EXPECT_EQ(files_of(imported), files_of(typed));
    // The first 100 rounds fit. Numbers 101, 102 and 103 each push out the oldest, which gives
    // three notices.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>(3, std::string(kRoundsTrimmedNotice)));
}

TEST(RoundImport, AnImportStoppedPartWayLeavesWholeFilesAndASecondRunCompletesIt) {
    // Pat has 100 rounds on file, so his new ones trim; Jo starts from nothing.
    const auto on_file = season_of_rounds(100);
    auto new_rounds = season_of_rounds(102);
    // Leaves the two rounds that follow the hundred on file, so none of them repeats one already
    // stored.
    new_rounds.erase(new_rounds.begin(), new_rounds.begin() + 100);
    for (auto& round : new_rounds) {
        round.comments = "new";
    }
    TypedRound jo;
    jo.player = "Jo Li";
    jo.date = "6/1/98";
    // Jo's round goes between Pat's two, which makes three new rounds for two players.
    new_rounds.insert(new_rounds.begin() + 1, jo);
    const RoundTable table = table_of(new_rounds);

    const auto prepare = [&](const TempDataDir& data) {
        write_season(data.dir());
        RecordingPrompter quiet;
        ASSERT_TRUE(store_import(data.dir(), plan_import(data.dir(), table_of(on_file)), quiet));
    };
    TempDataDir clean;
    prepare(clean);
    const auto before = files_of(clean);
    int steps = 0;
    {
        // Counts the file steps of an undisturbed import without failing any. The season is
        // prepared before the counter starts, so only steps that the loop below can interrupt are
        // counted.
        StepWalker count(0);
        RecordingPrompter prompter;
        ASSERT_TRUE(store_import(clean.dir(), plan_import(clean.dir(), table), prompter));
        steps = static_cast<int>(count.steps().size());
    }
    const auto after = files_of(clean);
    ASSERT_GT(steps, 2);

    // Breaks the import once at every step, each time in a fresh directory, so no stopping point
    // is left out.
    for (int fail_at = 1; fail_at <= steps; ++fail_at) {
        TempDataDir data;
        prepare(data);
        {
            // The walker lives only in this block, so the reading and the second run below meet no
            // more failures.
            StepWalker walker(fail_at);
            RecordingPrompter prompter;
            EXPECT_FALSE(store_import(data.dir(), plan_import(data.dir(), table), prompter)) << fail_at;
        }
        for (const auto& name : kFiles) {
            const std::string now = data.read(name);
            // Checked file by file, since one player's file may be finished while another is
            // untouched. A half-written file would match neither state.
            EXPECT_TRUE(now == before.at(name) || now == after.at(name))
                << "step " << fail_at << ": " << name;
        }
        RecordingPrompter prompter;
        // Planned again from what is on disk now, because the first plan no longer fits if some
        // rounds were stored before the failure.
        const ImportPlan again = plan_import(data.dir(), table);
        ASSERT_TRUE(store_import(data.dir(), again, prompter)) << fail_at;
        EXPECT_EQ(files_of(data), after) << "step " << fail_at;
        // Rounds that got through the first time are skipped and the others stored, and together
        // they must make up the three in the table.
        EXPECT_EQ(again.stored + again.skipped, 3) << fail_at;
    }
}

}  // namespace
}  // namespace hw
