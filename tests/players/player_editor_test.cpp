/*
 * Checks how a player is browsed, shown and stored, working on real files in a temporary folder
 * that each test makes for itself. browse_player turns an arrow press into a number, getinfo turns
 * that number into the texts of the boxes, and saveplayer takes boxes back, checks and trims them,
 * and appends or replaces a record. Most tests write players.txt first, make the call and then
 * compare whole file contents, so quoting and line ends count too. What the user is told is
 * collected by RecordingPrompter, and ScopedFileFault makes one step on one named file fail.
 */
#include "players/player_editor.hpp"

#include <gtest/gtest.h>

#include "datafiles/file_io.hpp"
#include "support/file_fault.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::ScopedFileFault;
using test::TempDataDir;

// The fields are number, first name, last name, nickname, home course, phone, strengths and sex,
// each in quotes. This record fills them all, so damage to any field by a change elsewhere in the
// file would show.
const std::string kOne =
    "\"1\",\"Pat\",\"Doe\",\"Paddy\",\"Oak Valley\",\"555-1234\",\"long drives\",\"m\"\r\n";
// Empty fields are written as a pair of quotes and not dropped. This makes the line also the exact
// text expected when Ann Lee is added as a new player.
const std::string kTwo = "\"2\",\"Ann\",\"Lee\",\"\",\"\",\"\",\"\",\"f\"\r\n";
const std::string kThree = "\"3\",\"Bo\",\"Kim\",\"\",\"\",\"\",\"\",\"m\"\r\n";

// Fills only what a save requires and leaves the other boxes empty. Sex has a default because a
// record without it is refused.
PlayerRecord entry(std::string number, std::string first, std::string last, std::string sex = "m") {
    PlayerRecord player;
    player.number = std::move(number);
    player.first_name = std::move(first);
    player.last_name = std::move(last);
    player.sex = std::move(sex);
    return player;
}

// The last number is the highest one in use and not the count: two records, 1 and 3, give 3.
// Browsing moves through numbers, so 2 is still a stop although nobody has it.
TEST(PlayerBrowsing, ArrowsStayWithinOneToLastAndStopAtGaps) {
    TempDataDir data;
    data.write("players.txt", kOne + kThree);
    const auto players = read_players(data.dir()).records;
    const int last = last_player_number(players);
    ASSERT_EQ(last, 3);

    struct Step {
        int step;
        int shown;
        bool found;
        std::string first_name;
    };
    const Step steps[] = {
        {-1, 2, false, "Player Deleted"}, {-1, 1, true, "Pat"}, {-1, 1, true, "Pat"},
        {+1, 2, false, "Player Deleted"}, {+1, 3, true, "Bo"},  {+1, 3, true, "Bo"},
    };
    // Each step starts from the number the one before it reached, so the rows have to stay in
    // order: 3, 2, 1, 1 going down, then 2, 3, 3 going up. The repeated ends show that a press
    // beyond them changes nothing.
    int shown = last;
    for (const auto& step : steps) {
        shown = browse_player(shown, step.step, last);
        const PlayerView view = getinfo(players, shown);
        EXPECT_EQ(shown, step.shown);
        EXPECT_EQ(view.found, step.found) << shown;
        EXPECT_EQ(view.boxes.first_name, step.first_name) << shown;
    }
}

// The gap keeps its number so that browsing can go on from it, and the strengths box tells the
// user how to create a player.
TEST(PlayerBrowsing, GapShowsDeletedTextsAndNumber) {
    const PlayerView gap = getinfo({}, 2);
    EXPECT_FALSE(gap.found);
    EXPECT_EQ(gap.boxes.number, "2");
    for (const auto* box : {&gap.boxes.first_name, &gap.boxes.last_name, &gap.boxes.nickname,
                            &gap.boxes.home_course, &gap.boxes.phone}) {
        EXPECT_EQ(*box, "Player Deleted");
    }
    EXPECT_EQ(gap.boxes.strengths, "Create new player under Player > New");
    // With no players the last number is 0, and both arrows have to stay there instead of moving
    // to a number 1 that does not exist.
    EXPECT_EQ(browse_player(0, -1, 0), 0);
    EXPECT_EQ(browse_player(0, +1, 0), 0);
}

// Only m and f are passed on to the boxes; the x in the file comes back as an empty text. An empty
// list gives 0 as the last number, which makes 1 the number of the first new player.
TEST(PlayerBrowsing, SexOtherThanMOrFLeavesTheOptionsAlone) {
    TempDataDir data;
    data.write("players.txt", "\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"x\"\r\n" + kTwo);
    const auto players = read_players(data.dir()).records;
    EXPECT_EQ(getinfo(players, 1).boxes.sex, "");
    EXPECT_EQ(getinfo(players, 2).boxes.sex, "f");
    EXPECT_EQ(last_player_number({}), 0);
}

TEST(NewPlayer, FirstPlayerEverGetsNumberOneAndHisFiles) {
    struct Case {
        std::string sex;
        std::string date;
        std::string index_line;
    };
    // The index file opens with one line, the clock's date in quotes and a starting figure that
    // depends on the sex, 36.4 for m and 40.4 for f.
    const Case cases[] = {
        {"m", "12/21/97", "\"12/21/97\",36.4\r\n"},
        {"f", "5/3/97", "\"5/3/97\",40.4\r\n"},
        {"m", "12/21/1997", "\"12/21/19\",36.4\r\n"},  // a long date form is cut to 8 characters
    };
    for (const auto& c : cases) {
        TempDataDir data;
        data.write("players.txt", "");
        RecordingPrompter prompter;
        const FixedClock clock(c.date);
        // The caller picks the number, one above the highest in use: an empty file gives 0 + 1 =
        // 1. The same number goes into the names of the player's own files, pl1hc.txt and
        // pl1r.txt.
        const std::string number = std::to_string(last_player_number(read_players(data.dir()).records) + 1);
        // The names go in with spaces around them. The returned record, the stored line and the
        // message must all have the trimmed form.
        const auto saved = saveplayer(data.dir(), prompter, clock, PlayerEditorMode::NewPlayer,
                                      entry(number, "  Pat ", " Doe", c.sex));
        EXPECT_TRUE(saved.stored);
        EXPECT_EQ(saved.trimmed.first_name, "Pat");
        EXPECT_EQ(data.read("players.txt"),
                  "\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"" + c.sex + "\"\r\n");
        EXPECT_EQ(data.read("pl1hc.txt"), c.index_line);
        EXPECT_EQ(data.read("pl1r.txt"), "");
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Player Pat Doe added to files"});
    }
}

// Files left under the new number by a former player (a removal that could not delete them) are
// not the new player's: the round file starts empty, the archive and API history are gone.
TEST(NewPlayer, FilesLeftUnderTheNumberAreClearedAndRecordIsAppended) {
    TempDataDir data;
    data.write("players.txt", kOne);
    data.write("pl2r.txt", "left");
    data.write("pl2ra.txt", "left");
    data.write("pl2api.txt", "left");
    RecordingPrompter prompter;
    const FixedClock clock("1/2/03");
    ASSERT_TRUE(
        saveplayer(data.dir(), prompter, clock, PlayerEditorMode::NewPlayer, entry("2", "Ann", "Lee", "f"))
            .stored);
    EXPECT_EQ(data.read("players.txt"), kOne + kTwo);
    EXPECT_EQ(data.read("pl2r.txt"), "");
    EXPECT_FALSE(data.exists("pl2ra.txt"));
    EXPECT_FALSE(data.exists("pl2api.txt"));
}

// A name of spaces alone counts as empty, and an empty sex is refused with the same message. The
// folder starts without files, so finding none afterwards shows that the check comes before any
// file is created.
TEST(NewPlayer, MissingNamesAreRefusedAndNothingIsStored) {
    const PlayerRecord refused[] = {entry("1", "   ", "Doe"), entry("1", "Pat", ""),
                                    entry("1", "Pat", "Doe", "")};
    for (const auto& boxes : refused) {
        TempDataDir data;
        RecordingPrompter prompter;
        const FixedClock clock("1/2/03");
        EXPECT_FALSE(saveplayer(data.dir(), prompter, clock, PlayerEditorMode::NewPlayer, boxes).stored);
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{std::string(kPlayerNamesRequired)});
        for (const char* file : {"players.txt", "pl1hc.txt", "pl1r.txt"}) {
            EXPECT_FALSE(data.exists(file)) << file;
        }
    }
}

// Adding a player touches several files, and a failure in any of them has to undo the rest. When
// pl2r.txt cannot be opened, players.txt must still hold only the old record and pl2hc.txt must
// not remain. The message names the file that failed.
TEST(NewPlayer, AFailedWriteLeavesNoFilesAndIsTold) {
    struct Case {
        FileStep step;
        const char* file;
    };
    const Case cases[] = {
        {FileStep::Open, "players.txt"}, {FileStep::Write, "players.txt"}, {FileStep::Sync, "players.txt"},
        {FileStep::Write, "pl2hc.txt"},  {FileStep::Open, "pl2r.txt"},
    };
    for (const auto& c : cases) {
        TempDataDir data;
        data.write("players.txt", kOne);
        RecordingPrompter prompter;
        const FixedClock clock("1/2/03");
        // Starts as true, so the check below can pass only if saveplayer reported the failure
        // itself.
        bool stored = true;
        {
            ScopedFileFault fault(c.step, c.file);
            stored =
                saveplayer(data.dir(), prompter, clock, PlayerEditorMode::NewPlayer, entry("2", "Ann", "Lee"))
                    .stored;
            // Shows that the fault was really met; without this, a file name that is never opened
            // would leave the case testing nothing.
            EXPECT_GT(fault.failures(), 0) << c.file;
        }
        EXPECT_FALSE(stored) << c.file;
        EXPECT_EQ(data.read("players.txt"), kOne) << c.file;
        EXPECT_FALSE(data.exists("pl2hc.txt")) << c.file;
        EXPECT_FALSE(data.exists("pl2r.txt")) << c.file;
        ASSERT_EQ(prompter.texts().size(), 1u);
        EXPECT_EQ(prompter.texts()[0],
                  "Player Ann Lee was not added: " + std::string(c.file) + " could not be written");
    }
}

// The record is found by its number and replaced where it stands, with the records around it
// unchanged to the byte. The comma in the strengths stays inside its quotes and does not start a
// new field. A successful edit gives no message, leaves no temporary file and does not create the
// files of a new player.
TEST(EditPlayer, OnlyTheEditedRecordChangesInPlace) {
    TempDataDir data;
    data.write("players.txt", kOne + kTwo + kThree);
    RecordingPrompter prompter;
    const FixedClock clock("1/2/03");
    PlayerRecord boxes = entry("2", " Anne ", "Lee-Park", "f");
    boxes.strengths = "chips, putts";
    ASSERT_TRUE(saveplayer(data.dir(), prompter, clock, PlayerEditorMode::EditPlayers, boxes).stored);
    EXPECT_EQ(data.read("players.txt"),
              kOne + "\"2\",\"Anne\",\"Lee-Park\",\"\",\"\",\"\",\"chips, putts\",\"f\"\r\n" + kThree);
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_FALSE(data.exists("plrs.tmp"));
    EXPECT_FALSE(data.exists("pl2hc.txt"));
}

TEST(EditPlayer, AFailedRewriteKeepsTheOldFileAndIsTold) {
    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync}) {
        TempDataDir data;
        data.write("players.txt", kOne + kTwo);
        RecordingPrompter prompter;
        const FixedClock clock("1/2/03");
        {
            // The new contents go to plrs.tmp first, so a failure at any step there leaves
            // players.txt as it was. The message still names players.txt, the file whose change
            // was lost.
            ScopedFileFault fault(step, "plrs.tmp");
            EXPECT_FALSE(
                saveplayer(data.dir(), prompter, clock, PlayerEditorMode::EditPlayers, entry("2", "X", "Y"))
                    .stored);
        }
        EXPECT_EQ(data.read("players.txt"), kOne + kTwo);
        EXPECT_FALSE(data.exists("plrs.tmp"));
        EXPECT_EQ(prompter.texts(),
                  std::vector<std::string>{
                      "Changes to player X Y were not saved: players.txt could not be written"});
    }
}

}  // namespace
}  // namespace hw
