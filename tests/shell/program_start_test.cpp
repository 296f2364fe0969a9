// A starting program takes the data directory, or hands over to the program that holds it and
// ends without touching a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "datafiles/data_dir_hold.hpp"
#include "shell/program_start.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::TempDataDir;

TEST(ProgramStart, FreeDirectoryIsTakenWithoutAWord) {
    TempDataDir data;
    RecordingPrompter prompter;
    int knocks = 0;
    const auto hold = take_hold_or_hand_over(
        data.dir(), [&] { return ++knocks > 0; }, prompter);
    ASSERT_TRUE(hold);
    EXPECT_TRUE(hold->held());
    EXPECT_EQ(knocks, 0);
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(DataDirHold(data.dir()).state(), HoldState::Busy);
}

TEST(ProgramStart, HeldDirectoryHandsOverOrSaysSoOnce) {
    struct Case {
        const char* name;
        bool running_program_answers;
        std::vector<std::string> messages;
    };
    TempDataDir data;
    data.write("players.txt", "\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\r\n");
    data.write("current.plr", "\"Pat Doe\"\r\n");
    const DataDirHold running(data.dir());
    const auto before = data.files();
    const std::string shown_dir = std::filesystem::canonical(data.dir().root).string();
    const Case cases[] = {
        {"raised", true, {}},
        {"no answer", false, {"Holtwinder is already open on " + shown_dir}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrompter prompter;
        int knocks = 0;
        // The directory named through a detour is still the same folder.
        const DataDir detour{data.dir().root / ".." / data.dir().root.filename()};
        const auto hold = take_hold_or_hand_over(
            detour,
            [&] {
                ++knocks;
                return c.running_program_answers;
            },
            prompter, std::chrono::milliseconds(250));
        EXPECT_FALSE(hold);
        EXPECT_EQ(prompter.texts(), c.messages);
        EXPECT_GE(knocks, 1);
        EXPECT_EQ(data.files(), before);
    }
}

// A command of holtwinder-cli holds the directory only for a moment: a program started during
// that moment waits for it instead of giving up.
TEST(ProgramStart, WaitsOutAShortHold) {
    TempDataDir data;
    RecordingPrompter prompter;
    std::optional<DataDirHold> brief(std::in_place, data.dir());
    int knocks = 0;
    const auto hold = take_hold_or_hand_over(
        data.dir(),
        [&] {
            if (++knocks == 2) {
                brief.reset();
            }
            return false;
        },
        prompter);
    ASSERT_TRUE(hold);
    EXPECT_TRUE(hold->held());
    EXPECT_EQ(knocks, 2);
    EXPECT_TRUE(prompter.messages().empty());
}

TEST(ProgramStart, NamedDataDirectoryMustBeADirectory) {
    TempDataDir data;
    data.write("players.txt", "");
    const auto missing = data.dir().root / "no such folder";
    const auto file = data.path("players.txt");
    EXPECT_EQ(data_dir_problem(missing), "No data directory at " + missing.string());
    EXPECT_EQ(data_dir_problem(file), "No data directory at " + file.string());
    EXPECT_EQ(data_dir_problem(data.dir().root), std::nullopt);
}

}  // namespace
}  // namespace hw
