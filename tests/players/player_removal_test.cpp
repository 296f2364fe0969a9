/*
 * Runs remove_player and removal_list against real files in a temporary data folder, with a
 * RecordingPrompter answering the questions and keeping the messages. A test lays out players.txt
 * and the files named after the player numbers, makes the call, then compares file contents byte
 * for byte and the messages in order. The fault tests pin down the order of work: the player list
 * is replaced first, and the player's own files go only once that has succeeded.
 */
#include "players/player_removal.hpp"

#include <gtest/gtest.h>

#include "datafiles/file_io.hpp"
#include "players/player_editor.hpp"
#include "support/file_fault.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::ScopedFileFault;
using test::TempDataDir;

// Eight quoted fields and a CRLF, as players.txt stores them: player_line(2, "Ann", "Lee") gives
// "2","Ann","Lee","","","","","m". Whole files are compared with these lines, so a change of the
// record format has to be made here too.
std::string player_line(int number, const std::string& first, const std::string& last) {
    return "\"" + std::to_string(number) + "\",\"" + first + "\",\"" + last +
           "\",\"\",\"\",\"\",\"\",\"m\"\r\n";
}

// Players 1, 2, 3 with their round file, index line and API history.
void three_players(const TempDataDir& data) {
    data.write("players.txt",
               player_line(1, "Pat", "Doe") + player_line(2, "Ann", "Lee") + player_line(3, "Bo", "Kim"));
    // The number in the contents lets a test see that a surviving file is still the one of that
    // player.
    for (const char* n : {"1", "2", "3"}) {
        for (const char* suffix : {"r.txt", "hc.txt", "api.txt"}) {
            data.write(std::string("pl") + n + suffix, std::string("file of ") + n);
        }
    }
}

// Reads players.txt from disk again, so it sees the list as the removal left it.
int next_new_number(const TempDataDir& data) {
    return last_player_number(read_players(data.dir()).records) + 1;
}

TEST(PlayerRemoval, RemovesRecordAndEveryFileOfThePlayer) {
    struct Case {
        std::string name;
        std::string number;
        std::string left;
        int next_number;
    };
    // Taking out 2 leaves 3 as the highest number, so the next is 4. Taking out 3 leaves 2, so 3
    // is given out again, which is why its old files must be gone by then.
    const Case cases[] = {
        {"Ann Lee", "2", player_line(1, "Pat", "Doe") + player_line(3, "Bo", "Kim"), 4},
        {"Bo Kim", "3", player_line(1, "Pat", "Doe") + player_line(2, "Ann", "Lee"), 3},
    };
    for (const auto& c : cases) {
        TempDataDir data;
        three_players(data);
        RecordingPrompter prompter;
        // No answer is scripted here, and the prompter then agrees to the question.
        EXPECT_TRUE(remove_player(data.dir(), prompter, c.name));
        EXPECT_EQ(data.read("players.txt"), c.left);
        for (const char* suffix : {"r.txt", "hc.txt", "api.txt"}) {
            EXPECT_FALSE(data.exists("pl" + c.number + suffix)) << suffix;
            // Player 1 guards against a removal that takes more files than those of the chosen
            // number.
            EXPECT_TRUE(data.exists(std::string("pl1") + suffix)) << suffix;
        }
        EXPECT_FALSE(data.exists("plr.tmp"));
        // An assertion that stops the test, since the lines below index both messages.
        ASSERT_EQ(prompter.messages().size(), 2u);
        EXPECT_EQ(prompter.messages()[0].text, "Really remove " + c.name + "?");
        EXPECT_EQ(prompter.messages()[0].title, "OK to delete?");
        EXPECT_EQ(prompter.messages()[1].text, c.name + " deleted");
        // The freed highest number goes to the next new player, who finds no API history.
        EXPECT_EQ(next_new_number(data), c.next_number);
    }
}

TEST(PlayerRemoval, NoShortNameOrUnknownNameChangesNothing) {
    struct Case {
        std::string name;
        bool answer;
        std::vector<std::string> messages;
    };
    // The question is declined, the name is too short to be asked about, or it is asked about and
    // confirmed but matches no record. The last case still ends with the "deleted" message while
    // the files stay as they were.
    const Case cases[] = {
        {"Ann Lee", false, {"Really remove Ann Lee?"}},
        {"Al", true, {}},
        {"Nobody Here", true, {"Really remove Nobody Here?", "Nobody Here deleted"}},
    };
    for (const auto& c : cases) {
        TempDataDir data;
        three_players(data);
        const std::string before = data.read("players.txt");
        RecordingPrompter prompter;
        prompter.script_answers({c.answer});
        (void)remove_player(data.dir(), prompter, c.name);
        EXPECT_EQ(data.read("players.txt"), before) << c.name;
        EXPECT_TRUE(data.exists("pl2r.txt")) << c.name;
        EXPECT_EQ(prompter.texts(), c.messages) << c.name;
    }
}

TEST(PlayerRemoval, TwoPlayersOfOneNameBothGoWithTheirFiles) {
    TempDataDir data;
    three_players(data);
    // Gives numbers 2 and 3 the same name; their files are already there from three_players.
    data.write("players.txt",
               player_line(1, "Pat", "Doe") + player_line(2, "Ann", "Lee") + player_line(3, "Ann", "Lee"));
    RecordingPrompter prompter;
    EXPECT_TRUE(remove_player(data.dir(), prompter, "Ann Lee"));
    EXPECT_EQ(data.read("players.txt"), player_line(1, "Pat", "Doe"));
    for (const char* file : {"pl2r.txt", "pl2hc.txt", "pl3r.txt", "pl3hc.txt"}) {
        EXPECT_FALSE(data.exists(file)) << file;
    }
}

TEST(PlayerRemoval, CurrentPlayerStaysCurrent) {
    TempDataDir data;
    three_players(data);
    data.write("current.plr", "\"Ann Lee\"\r\n");
    RecordingPrompter prompter;
    EXPECT_TRUE(remove_player(data.dir(), prompter, "Ann Lee"));
    // The file still names the removed player: removal leaves the choice of current player alone.
    EXPECT_EQ(data.read("current.plr"), "\"Ann Lee\"\r\n");
}

TEST(PlayerRemoval, AFailedRewriteDeletesNothing) {
    // The new list is written to plr.tmp and then renamed over players.txt. Each step fails once;
    // the rename fault is keyed by the target name, not by plr.tmp.
    for (const auto& [step, file] :
         {std::pair{FileStep::Open, "plr.tmp"}, std::pair{FileStep::Write, "plr.tmp"},
          std::pair{FileStep::Rename, "players.txt"}}) {
        TempDataDir data;
        three_players(data);
        const std::string before = data.read("players.txt");
        RecordingPrompter prompter;
        {
            // The inner block ends the fault before the files are read back.
            ScopedFileFault fault(step, file);
            EXPECT_FALSE(remove_player(data.dir(), prompter, "Ann Lee"));
        }
        EXPECT_EQ(data.read("players.txt"), before);
        EXPECT_EQ(data.read("pl2r.txt"), "file of 2");
        EXPECT_EQ(data.read("pl2api.txt"), "file of 2");
        EXPECT_EQ(prompter.texts().back(), "Ann Lee was not removed: players.txt could not be rewritten");
    }
}

TEST(PlayerRemoval, AFileThatCannotBeDeletedIsNamed) {
    TempDataDir data;
    three_players(data);
    RecordingPrompter prompter;
    {
        ScopedFileFault fault(FileStep::Remove, "pl2hc.txt");
        // Still true: the record has left players.txt by the time the file fails, and the message
        // names what remains.
        EXPECT_TRUE(remove_player(data.dir(), prompter, "Ann Lee"));
    }
    EXPECT_EQ(data.read("players.txt"), player_line(1, "Pat", "Doe") + player_line(3, "Bo", "Kim"));
    EXPECT_FALSE(data.exists("pl2r.txt"));
    EXPECT_EQ(prompter.texts().back(), "Ann Lee deleted, but these files could not be deleted: pl2hc.txt");
}

TEST(PlayerRemoval, ListAndMissingPlayersFile) {
    TempDataDir data;
    RecordingPrompter prompter;
    EXPECT_TRUE(removal_list(data.dir(), prompter).empty());
    EXPECT_FALSE(remove_player(data.dir(), prompter, "Ann Lee"));
    EXPECT_FALSE(data.exists("players.txt"));
    // removal_list reports the unreadable file once. remove_player asks its question before it
    // reads the list, so the second report comes after the question.
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{std::string(kPlayersFileUnreadable), "Really remove Ann Lee?",
                                        std::string(kPlayersFileUnreadable)}));

    three_players(data);
    prompter.clear();
    // Names come in file order, not sorted.
    EXPECT_EQ(removal_list(data.dir(), prompter), (std::vector<std::string>{"Pat Doe", "Ann Lee", "Bo Kim"}));
    EXPECT_TRUE(prompter.texts().empty());
}

}  // namespace
}  // namespace hw
