// holtwinder-cli beside a running desktop program: every reading command works as ever and
// sees no lock file; the writing commands refuse while the program holds the data directory
// and leave every file as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "courses/course_fixture.hpp"
#include "datafiles/data_dir_hold.hpp"
#include "datafiles/player_record.hpp"
#include "support/cli_run.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::run_cli;
using test::TempDataDir;

// Pat has played two rounds at Oak Valley.
void season(const TempDataDir& data) {
    data.write("players.txt", encode_player({"1", "Pat", "Doe", "", "", "", "", "m"}));
    data.write("bcourse.txt", test::contact_lines({test::contact(1, "Oak Valley")}));
    data.write("courses.txt", test::tee_set_lines({test::tee_set(1, "Oak Valley", "White")}));
    data.write("pl1r.txt", test::round_lines({test::round_on(1, "Pat Doe", "Oak Valley", "White"),
                                              test::round_on(2, "Pat Doe", "Oak Valley", "White")}));
}

TEST(CliHold, ReadingCommandsIgnoreTheHoldAndItsFile) {
    TempDataDir free_copy;
    TempDataDir held_copy;
    season(free_copy);
    season(held_copy);
    const DataDirHold program(held_copy.dir());
    ASSERT_TRUE(program.held());
    const std::vector<std::vector<std::string>> commands = {{"players"},           {"courses"},
                                                            {"rounds", "Pat Doe"}, {"export"},
                                                            {"api", "Pat Doe"},    {"ratings", "Pat Doe"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        const CliRun free_run = run_cli(free_copy, command);
        const CliRun held_run = run_cli(held_copy, command);
        EXPECT_EQ(held_run.status, 0) << held_run.err;
        EXPECT_EQ(held_run.status, free_run.status);
        EXPECT_EQ(held_run.out, free_run.out);
        EXPECT_EQ(held_run.err, free_run.err);
    }
    EXPECT_FALSE(free_copy.exists(kHoldFile)) << "a reading command takes no hold";
}

TEST(CliHold, WritingCommandsRefuseWhileTheProgramHoldsTheDirectory) {
    const std::vector<std::vector<std::string>> commands = {
        {"api", "Pat Doe", "--record"},
        {"worldstats", "Pat Doe", "--country", "USA", "--state", "CA"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        TempDataDir data;
        season(data);
        {
            const DataDirHold program(data.dir());
            const auto before = data.files();
            const CliRun refused = run_cli(data, command);
            EXPECT_EQ(refused.status, 1);
            EXPECT_EQ(refused.out, "");
            EXPECT_EQ(refused.err, "Holtwinder is open on " + fs::canonical(data.dir().root).string() +
                                       ": close it, then try again\n");
            EXPECT_EQ(data.files(), before);
        }
        // Once the program has ended, the same command writes, and lets go of the directory.
        const CliRun written = run_cli(data, command);
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_TRUE(DataDirHold(data.dir()).held());
    }
}

}  // namespace
}  // namespace hw
