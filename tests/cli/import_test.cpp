// Rounds out to a spreadsheet and back: export, import, and the refusals in between, run through
// holtwinder-cli itself on copies of the fixture data directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/data_dir_hold.hpp"
#include "datafiles/round_record.hpp"
#include "roundentry/round_entry.hpp"
#include "support/cli_run.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

namespace fs = std::filesystem;
namespace texts = round_entry_texts;
using test::CliRun;
using test::kCliFixture;
using test::run_cli;
using test::TempDataDir;

// Runs the command line program on throwaway data directories and judges it by exit status, exact
// output and error text, and the bytes left in the round files. The usual path is to export the
// fixture, feed that text or rows edited from it to an import in a fresh directory, and compare
// the round files with expected text. Sheets imported twice check that a stored round is
// recognised and skipped; refused ones check that the files stay as they were. The last tests
// cover a folder that is held, missing or empty.
const std::vector<std::string> kRoundFiles = {"pl1r.txt", "pl2r.txt", "pl4r.txt"};

// The CSV text is the command's standard output. A failed export is recorded but does not stop the
// test, so the caller goes on with whatever was printed.
std::string export_of(const TempDataDir& data) {
    const CliRun run = run_cli({"--data", data.dir().root.string(), "export"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// Writes the sheet into the data directory itself, replacing that of an earlier call. The status
// is left to the caller, because some tests want a refusal.
CliRun import_into(const TempDataDir& data, const std::string& csv, std::vector<std::string> options = {}) {
    data.write("import.csv", csv);
    const std::string file = data.path("import.csv").string();
    std::vector<std::string> arguments = {"--data", data.dir().root.string(), "import", file};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return run_cli(arguments);
}

// The fixture's players and courses with empty round files.
void copy_without_rounds(const TempDataDir& data) {
    // Copy first, then empty: the fixture brings its own round files, so the other order would
    // fill them again.
    data.copy_from(kCliFixture);
    for (const auto& name : kRoundFiles) {
        data.write(name, "");
    }
}

std::map<std::string, std::string> round_files(const TempDataDir& data) {
    std::map<std::string, std::string> files;
    for (const auto& name : kRoundFiles) {
        files[name] = data.read(name);
    }
    return files;
}

// Only the first match is changed. Text that is not found fails the test here and comes back
// unchanged, instead of throwing from replace.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Three directories take part: the hand-written original, a copy filled from its export, and a
// third filled from the copy's export. The first step may change the rounds in the known ways, the
// second may change nothing.
TEST(Import, ExportImportExportGivesTheSameRoundsAndASecondImportStoresNothing) {
    TempDataDir original;
    original.copy_from(kCliFixture);
    const std::string exported = export_of(original);

    TempDataDir copy;
    copy_without_rounds(copy);
    CliRun run = import_into(copy, exported);
    ASSERT_EQ(run.status, 0) << run.err;
    // Six rounds: Pat's four, numbered 1, 2, 4 and 5, and Jo's two.
    EXPECT_EQ(run.out, "{\"stored\":6,\"skipped\":0,\"undated\":0,\"dry_run\":false}\n");
    EXPECT_EQ(run.err, "");

    // Every round as the round entry stores it. The fixture was written by hand with two things
    // the window never writes, and those alone differ: Pat's round numbers leave a gap (1, 2, 4,
    // 5), and three fairways are marked on par 3 holes of Pine Hills (holes 6 and 12).
    auto expected = round_files(original);
    std::string& pat = expected["pl1r.txt"];
    // The newline ties the match to the start of a row, where the round number stands, so 1, 2, 4,
    // 5 closes up to 1, 2, 3, 4.
    pat = replaced(pat, "\n4,\"Pat Doe\",\"Pine Hills\"", "\n3,\"Pat Doe\",\"Pine Hills\"");
    pat = replaced(pat, "\n5,\"Pat Doe\"", "\n4,\"Pat Doe\"");
    // A hole takes four fields: fairway, sand, putts, strokes. Five such groups follow the tees,
    // so the last 1,0 opens hole 6, and its fairway turns from 1 to 0 while sand stays 0.
    pat = replaced(
        pat, "\"Red\",1,0,\"2\",\"4\",1,0,\"2\",\"4\",0,0,\"2\",\"3\",1,0,\"2\",\"5\",0,0,\"2\",\"5\",1,0,",
        "\"Red\",1,0,\"2\",\"4\",1,0,\"2\",\"4\",0,0,\"2\",\"3\",1,0,\"2\",\"5\",0,0,\"2\",\"5\",0,0,");
    std::string& jo = expected["pl2r.txt"];
    jo = replaced(jo, "\"2\",\"4\",1,0,\"3\",\"5\"", "\"2\",\"4\",0,0,\"3\",\"5\"");
    jo = replaced(
        jo, "\"2\",\"3\",0,0,\"1\",\"4\",1,0,\"2\",\"6\",1,0,\"2\",\"5\",0,1,\"2\",\"3\",1,0,\"2\",\"4\"",
        "\"2\",\"3\",0,0,\"1\",\"4\",1,0,\"2\",\"6\",1,0,\"2\",\"5\",0,1,\"2\",\"3\",0,0,\"2\",\"4\"");
    EXPECT_EQ(round_files(copy), expected);

    // What the program stored comes back byte for byte.
    const std::string exported_again = export_of(copy);
    TempDataDir third;
    copy_without_rounds(third);
    run = import_into(third, exported_again);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(round_files(third), round_files(copy));
    EXPECT_EQ(export_of(third), exported_again);

    // The sheet is the first export, made from the hand-written rounds, while both directories
    // hold them as the import stored them. Neither the renumbering nor a dropped par 3 fairway may
    // make a round count as new.
    for (const auto* data : {&copy, &third}) {
        const auto before = round_files(*data);
        run = import_into(*data, exported);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "{\"stored\":0,\"skipped\":6,\"undated\":0,\"dry_run\":false}\n");
        EXPECT_EQ(round_files(*data), before);
    }
}

// Rounds beyond the hundredth: the trim keeps the oldest in the archive, the export brings them
// along (marked archived, ahead of the round file) and an import into an empty copy puts every
// round back where it was.
TEST(Import, ArchivedRoundsGoBackToTheArchive) {
    TempDataDir season;
    copy_without_rounds(season);
    const std::string exported = export_of(season);
    std::string csv = exported;
    // The date parts repeat after 12, 28 and 10 rounds, together only after 420, so the 103 dates
    // all differ and no row is skipped as a duplicate. Round 1 is dated 2/2/91 and round 103 is
    // dated 8/20/93.
    for (int r = 1; r <= 103; ++r) {
        csv += "\"Sam Ito\",\"\",\"" + std::to_string(1 + r % 12) + "/" + std::to_string(1 + r % 28) + "/9" +
               std::to_string(r % 10) + "\",\"Oak Valley\",\"White\",\"\",\"\",\"\",\"\"";
        for (int h = 1; h <= kHoles; ++h) {
            csv += ",\"" + std::to_string(4 + (h + r) % 3) + "\",\"2\",\"0\",\"0\"";
        }
        csv += ",\"\"\r\n";
    }
    CliRun run = import_into(season, csv);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"stored\":103,\"skipped\":0,\"undated\":0,\"dry_run\":false}\n");
    EXPECT_EQ(run.err,
              "100 rounds on file .. deleting first\n100 rounds on file .. deleting first\n"
              "100 rounds on file .. deleting first\n");
    // Two missing files would read the same and compare equal further down, so the archive has to
    // be there first.
    ASSERT_NE(season.read("pl4ra.txt"), "<absent>");

    const std::string with_archive = export_of(season);
    EXPECT_EQ(std::count(with_archive.begin(), with_archive.end(), '\n'), 104);
    std::size_t archived = 0;
    for (auto at = with_archive.find(",\"yes\"\r\n"); at != std::string::npos;
         at = with_archive.find(",\"yes\"\r\n", at + 1)) {
        ++archived;
    }
    EXPECT_EQ(archived, 3U);
    EXPECT_LT(with_archive.find(",\"yes\"\r\n"), with_archive.find(",\"\"\r\n\"Sam Ito\""))
        << "archived first";

    TempDataDir copy;
    copy_without_rounds(copy);
    run = import_into(copy, with_archive);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"pl4r.txt", "pl4ra.txt"}) {
        EXPECT_EQ(copy.read(name), season.read(name)) << name;
    }
    EXPECT_EQ(export_of(copy), with_archive);
    // All 103 are skipped, the three archived ones included, so duplicates are looked for in the
    // archive as well as in the round file.
    run = import_into(copy, with_archive);
    EXPECT_EQ(run.out, "{\"stored\":0,\"skipped\":103,\"undated\":0,\"dry_run\":false}\n");
    EXPECT_EQ(copy.read("pl4ra.txt"), season.read("pl4ra.txt"));
}

// A sheet with the columns in another order, without the ones the import works out itself.
TEST(Import, ColumnsAreFoundByNameInAnyOrder) {
    std::string header = "sand_1,tees,player";
    std::string front_nine = "0,White,Sam Ito";
    for (int h = kHoles; h >= 1; --h) {
        const std::string k = std::to_string(h);
        // Holes run from 18 down to 1, in another order than an export's strokes, putts, fairway,
        // sand. Hole 1 has three columns here, as its sand column already opens the sheet.
        header += h == 1 ? ",putts_1,strokes_1,fairway_1"
                         : ",fairway_" + k + ",sand_" + k + ",putts_" + k + ",strokes_" + k;
        const bool played = h <= 9;
        front_nine += h == 1 ? ",2,5,1" : played ? ",0,1,2,4" : ",,,,";
    }
    header += ",comments,course,date";
    front_nine += ",\"cold, \"\"damp\"\"\",Oak Valley,7/4/97";

    TempDataDir data;
    data.copy_from(kCliFixture);
    const CliRun run = import_into(data, header + "\r\n" + front_nine + "\r\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"stored\":1,\"skipped\":0,\"undated\":0,\"dry_run\":false}\n");

    // The leading 1 is the round number, given by the import. Hole 1 gathers its values from both
    // ends of the sheet: fairway 1, sand 0, then 2 putts and 5 strokes.
    std::string expected = "1,\"Sam Ito\",\"Oak Valley\",\"White\",1,0,\"2\",\"5\"";
    for (int h = 2; h <= kHoles; ++h) {
        expected += h <= 9 ? ",0,1,\"2\",\"4\"" : ",0,0,\"\",\"\"";
    }
    // Double quotes become apostrophes, as the writer stores any that reach it.
    expected += ",\"7/4/97\",\"cold, 'damp'\"\r\n";
    EXPECT_EQ(data.read("pl4r.txt"), expected);
}

// A spreadsheet can hold what no window lets a golfer type: a NUL, a tab, a line end inside a
// quoted cell, DEL. Each reaches the round file as a blank, the double quote as an apostrophe, and
// importing the same sheet again finds the stored round and skips it.
TEST(Import, ControlCharactersOfATextReachTheRoundFileAsBlanks) {
    using namespace std::string_literals;
    std::string header = "player,course,tees,date,comments";
    // The string suffix makes the NUL an appended character; a plain literal would be cut short at
    // it. The literal is also split after \x01, because a hex escape takes in any hex digits that
    // follow and \x01c would be one character. The tab ends the unquoted date cell.
    std::string row = "Sam Ito,Oak Valley,White,7/4/97\t,\"a"s + '\0' +
                      "b\x01"
                      "c\x1f\r\nd\x7f\"\"e\"\"\"";
    for (int h = 1; h <= kHoles; ++h) {
        const std::string k = std::to_string(h);
        header += ",strokes_" + k + ",putts_" + k + ",fairway_" + k + ",sand_" + k;
        row += h <= 9 ? ",4,2,0,0" : ",,,,";
    }
    TempDataDir data;
    data.copy_from(kCliFixture);
    data.write("pl4r.txt", "");
    CliRun run = import_into(data, header + "\r\n" + row + "\r\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The date is stored with a blank where its tab was, so it belongs to no season.
    EXPECT_EQ(run.out, "{\"stored\":1,\"skipped\":0,\"undated\":1,\"dry_run\":false}\n");

    std::string expected = "1,\"Sam Ito\",\"Oak Valley\",\"White\"";
    for (int h = 1; h <= kHoles; ++h) {
        expected += h <= 9 ? ",0,0,\"2\",\"4\"" : ",0,0,\"\",\"\"";
    }
    // Character for character: NUL and 0x01 give one blank each, 0x1f, carriage return and line
    // feed give the three blanks before d, DEL gives the one after it, and the doubled quotes
    // around e become apostrophes.
    expected += ",\"7/4/97 \",\"a b c   d 'e'\"\r\n";
    EXPECT_EQ(data.read("pl4r.txt"), expected);

    // The sheet still has the raw characters where the file has blanks, and the two must match all
    // the same. Undated drops from 1 to 0 because the row is skipped.
    run = import_into(data, header + "\r\n" + row + "\r\n");
    EXPECT_EQ(run.out, "{\"stored\":0,\"skipped\":1,\"undated\":0,\"dry_run\":false}\n");
    EXPECT_EQ(data.read("pl4r.txt"), expected);
}

// The first refused row names its line and the round entry's words, and nothing is stored.
TEST(Import, ARefusedRowStopsTheImportBeforeAnythingIsWritten) {
    TempDataDir source;
    source.copy_from(kCliFixture);
    const std::string exported = export_of(source);
    // The header and Pat's first round: a row to change cell by cell.
    const std::string header = exported.substr(0, exported.find("\r\n"));
    const std::string good =
        exported.substr(header.size() + 2, exported.find("\r\n", header.size() + 2) - header.size() - 2);
    const std::string back_nine_good = [&] {
        std::string rows = exported;
        // Dropping four lines, the header and Pat's first three rounds, leaves the fourth round at
        // the front.
        for (int skip = 0; skip < 4; ++skip) {
            rows.erase(0, rows.find("\r\n") + 2);
        }
        return rows.substr(0, rows.find("\r\n"));
    }();
    // Cell k of the good row (columns as exported: hole h's strokes are cell 9 + 4 (h - 1)).
    const auto with = [](std::string row, int cell, const std::string& text) {
        // Starts after the first quote; each step finds the quote, comma, quote between two cells
        // and moves three characters on, to the start of the next cell. Empty cells work too, but
        // the cells must all be quoted and hold no quote of their own. Cells count from 0: 0 is
        // the player, 3 the course, 4 the tees, 5 the comment.
        std::size_t begin = 1;
        for (int c = 0; c < cell; ++c) {
            begin = row.find("\",\"", begin) + 3;
        }
        const std::size_t end = row.find('"', begin);
        return row.replace(begin, end - begin, text);
    };
    // Hole 5 gives 9 + 16 = cell 25. Putts, fairway and sand follow 1, 2 and 3 cells further on.
    const auto strokes = [](int hole) { return 9 + 4 * (hole - 1); };
    // Reads cell 4, the tees, with the same walk, so the expected messages follow the fixture's
    // row instead of repeating its tee set.
    const std::string good_tees = [&] {
        std::size_t begin = 1;
        for (int c = 0; c < 4; ++c) {
            begin = good.find("\",\"", begin) + 3;
        }
        return good.substr(begin, good.find('"', begin) - begin);
    }();

    struct Case {
        const char* what;
        std::string row;
        std::string reason;
    };
    // Each row departs from a good one in a single respect, so the reason can only come from that.
    // The hole added to a back nine gets strokes, putts and a fairway mark that are valid in
    // themselves, which leaves the set of holes played as the one thing wrong.
    const std::vector<Case> cases = {
        {"unknown player", with(good, 0, "Pat Smith"), std::string(texts::kSelectPlayer)},
        // The command line names the tee sets there are, not the window's way to a new course.
        {"unknown tees", with(good, 4, "Green"), "No tee set Green at Oak Valley; its tee sets: White, Blue"},
        {"course without these tees", with(good, 3, "Pine Hills"),
         "No tee set " + good_tees + " at Pine Hills; its tee sets: Red"},
        {"course not on file", with(good, 3, "Elm Park"),
         "No tee set " + good_tees + " at Elm Park; no tee set of that course is on file"},
        {"score above 15", with(good, strokes(5), "16"), std::string(texts::kMaxScore)},
        {"score equal to the putts", with(good, strokes(2), "2"), std::string(texts::kScoreBelowPutts)},
        {"strokes not a number", with(good, strokes(3), "x"), std::string(texts::kCheckEntry)},
        {"putts not a number", with(good, strokes(3) + 1, "two"), std::string(texts::kCheckEntry)},
        {"putts missing on a played hole", with(good, strokes(4) + 1, ""), std::string(texts::kCheckEntry)},
        {"negative strokes", with(good, strokes(4), "-4"), std::string(texts::kCheckEntry)},
        {"fairway neither 1 nor 0", with(good, strokes(1) + 2, "yes"), std::string(texts::kCheckEntry)},
        {"sand neither 1 nor 0", with(good, strokes(1) + 3, "2"), std::string(texts::kCheckEntry)},
        {"comment longer than the box", with(good, 5, std::string(51, 'c')), std::string(texts::kCheckEntry)},
        {"hole 1 added to a back nine",
         with(with(with(back_nine_good, strokes(1), "4"), strokes(1) + 1, "2"), strokes(1) + 2, "0"),
         std::string(texts::kCheckEntry)},
        {"a hole missing from 18", with(with(good, strokes(18), ""), strokes(18) + 1, ""),
         std::string(texts::kCheckEntry)},
    };
    for (const auto& refused : cases) {
        TempDataDir data;
        data.copy_from(kCliFixture);
        data.write("pl4r.txt", "");
        // A comment across two lines puts the refused row on line 4 of the file.
        const std::string sam = replaced(with(good, 0, "Sam Ito"), "\"windy\"", "\"windy,\nthen calm\"");
        const std::string csv = header + "\r\n" + sam + "\r\n" + refused.row + "\r\n" + good + "\r\n";
        for (const bool dry_run : {false, true}) {
            const CliRun run = import_into(
                data, csv, dry_run ? std::vector<std::string>{"--dry-run"} : std::vector<std::string>{});
            EXPECT_EQ(run.status, 1) << refused.what;
            EXPECT_EQ(run.out, "") << refused.what;
            EXPECT_EQ(run.err, "line 4: " + refused.reason + "\n") << refused.what;
            EXPECT_EQ(data.read("pl4r.txt"), "") << refused.what;
            for (const auto& name : {"pl1r.txt", "pl2r.txt", "players.txt", "courses.txt"}) {
                EXPECT_EQ(data.read(name), source.read(name)) << refused.what << ": " << name;
            }
        }
    }
}

TEST(Import, WhatTheRoundEntryAcceptsIsStored) {
    TempDataDir data;
    data.copy_from(kCliFixture);
    const std::string exported = export_of(data);
    const std::string header = exported.substr(0, exported.find("\r\n"));
    std::string row = "\"Sam Ito\",\"\",\"8/1/97\",\"Oak Valley\",\"White\",\"chip-ins\",\"\",\"\",\"\"";
    // A chip-in (no putts), a hole in one on a par 3 with its fairway mark, and a 15.
    for (int h = 1; h <= kHoles; ++h) {
        row += h == 1   ? ",\"2\",\"0\",\"1\",\"0\""
               : h == 3 ? ",\" 1 \",\"0\",\"1\",\"\""
               : h == 4 ? ",\"15\",\"3\",\"\",\"1\""
                        : ",\"4\",\"2\",\"0\",\"0\"";
    }
    row += ",\"\"";
    CliRun run = import_into(data, header + "\r\n" + row + "\r\n", {"--dry-run"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"stored\":1,\"skipped\":0,\"undated\":0,\"dry_run\":true}\n");
    EXPECT_EQ(data.read("pl4r.txt"), "");

    // The same row twice in one sheet: the second is matched against the first, though neither was
    // on file when the import began, so one is stored and one skipped.
    run = import_into(data, header + "\r\n" + row + "\r\n" + row + "\r\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"stored\":1,\"skipped\":1,\"undated\":0,\"dry_run\":false}\n");
    // Holes 1 to 4 as stored: the chip-in keeps its fairway; hole 3 loses the blanks around its 1
    // and, being a par 3, its fairway mark; an empty mark becomes 0, so hole 4 has fairway 0 and
    // sand 1.
    std::string expected =
        "1,\"Sam Ito\",\"Oak "
        "Valley\",\"White\",1,0,\"0\",\"2\",0,0,\"2\",\"4\",0,0,\"0\",\"1\",0,1,\"3\",\"15\"";
    for (int h = 5; h <= kHoles; ++h) {
        expected += ",0,0,\"2\",\"4\"";
    }
    expected += ",\"8/1/97\",\"chip-ins\"\r\n";
    EXPECT_EQ(data.read("pl4r.txt"), expected);
}

// Dates stay free text: rows whose date has no season are stored as they are, and counted apart.
TEST(Import, RowsWhoseDateHasNoSeasonAreStoredAndCounted) {
    TempDataDir data;
    data.copy_from(kCliFixture);
    const std::string exported = export_of(data);
    const std::string header = exported.substr(0, exported.find("\r\n"));
    std::string csv = header + "\r\n";
    // Two of the four count as undated: 31/02/25 has no month 31 when read month first, and June
    // 5th is not a numeric date. A year may have two digits or four.
    for (const char* date : {"31/02/25", "8/1/97", "June 5th", "12/16/2026"}) {
        csv += "\"Sam Ito\",\"\",\"" + std::string(date) + "\",\"Oak Valley\",\"White\",\"\",\"\",\"\",\"\"";
        for (int h = 1; h <= kHoles; ++h) {
            csv += ",\"4\",\"2\",\"0\",\"0\"";
        }
        csv += ",\"\"\r\n";
    }
    CliRun run = import_into(data, csv, {"--dry-run"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"stored\":4,\"skipped\":0,\"undated\":2,\"dry_run\":true}\n");
    run = import_into(data, csv);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"stored\":4,\"skipped\":0,\"undated\":2,\"dry_run\":false}\n");
    EXPECT_EQ(run.err, "") << "no question on the command line";
    const auto rounds = parse_rounds(data.read("pl4r.txt"));
    ASSERT_EQ(rounds.size(), 4u);
    EXPECT_EQ(rounds[0].date, "31/02/25");
    EXPECT_EQ(rounds[2].date, "June 5th");
    run = import_into(data, csv);
    EXPECT_EQ(run.out, "{\"stored\":0,\"skipped\":4,\"undated\":0,\"dry_run\":false}\n")
        << "skipped rows are not counted";
}

TEST(Import, RefusedWhileTheProgramHoldsTheFolder) {
    TempDataDir source;
    source.copy_from(kCliFixture);
    const std::string exported = export_of(source);
    TempDataDir data;
    copy_without_rounds(data);
    DataDirHold hold(data.dir());
    ASSERT_TRUE(hold.held());
    const CliRun run = import_into(data, exported);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, held_elsewhere_message(canonical_data_dir(data.dir()).string()) + "\n");
    EXPECT_EQ(data.read("pl1r.txt"), "");
    // The same import goes through once the hold is released, so the hold alone was what stopped
    // it.
    hold.release();
    EXPECT_EQ(import_into(data, exported).status, 0);
    EXPECT_NE(data.read("pl1r.txt"), "");
}

TEST(DataDirectory, AMissingFolderFailsEveryCommandAndAnEmptyOneIsAnEmptySeason) {
    TempDataDir data;
    data.write("players.txt", "");
    const std::string missing = (data.dir().root / "no-such-folder").string();
    const std::string file = data.path("players.txt").string();
    // A path that does not exist and a path that is an ordinary file must give the same message
    // from all four commands. The import is handed a file that exists, so the complaint is about
    // the directory and not the sheet.
    for (const auto& directory : {missing, file}) {
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"players"}, {"export"}, {"rounds", "Pat Doe"}, {"import", file}}) {
            std::vector<std::string> arguments = {"--data", directory};
            arguments.insert(arguments.end(), command.begin(), command.end());
            const CliRun run = run_cli(arguments);
            EXPECT_EQ(run.status, 1) << command[0];
            EXPECT_EQ(run.out, "") << command[0];
            EXPECT_EQ(run.err, "No data directory at " + directory + "\n") << command[0];
        }
    }
    TempDataDir empty;
    const CliRun run = run_cli({"--data", empty.dir().root.string(), "players"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"players\":[]}\n");
}

}  // namespace
}  // namespace hw
