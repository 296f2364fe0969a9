// holtwinder-cli answers in the words of a command line: its version, the tee sets a course has
// when the one asked for is not on file, and the player meant when a name differs only in case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/version.hpp"
#include "support/cli_run.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

using test::CliRun;
using test::run_cli;
using test::TempDataDir;

TEST(CliWords, VersionIsTheProgramsNameAndVersion) {
    const CliRun run = run_cli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("holtwinder-cli ") + kProgramVersion + "\n");
    EXPECT_EQ(run.err, "");
}

// The fixture's Pat Doe has played Oak Valley (White and Blue tees); Pine Hills has Red tees.
TEST(CliWords, FailuresNameWhatThereIsToAskFor) {
    TempDataDir data;
    data.copy_from(test::kCliFixture);
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"holes", "Pat Doe", "--course", "Oak Valley", "--tees", "Gold"},
         "No tee set Gold at Oak Valley; its tee sets: White, Blue"},
        {{"picture", "holes", "Pat Doe", "--course", "Pine Hills", "--tees", "White", "--out", "h.svg"},
         "No tee set White at Pine Hills; its tee sets: Red"},
        {{"holes", "Pat Doe", "--course", "Elm Park", "--tees", "White"},
         "No tee set White at Elm Park; no tee set of that course is on file"},
        {{"rounds", "pat doe"}, "No rounds for pat doe found (did you mean \"Pat Doe\"?)"},
        {{"holes", "PAT DOE", "--course", "Oak Valley", "--tees", "White"},
         "No rounds for PAT DOE found (did you mean \"Pat Doe\"?)"},
        {{"rounds", "Pat Do"}, "No rounds for Pat Do found"},
        {{"rounds", "Nobody Here"}, "No rounds for Nobody Here found"},
    };
    for (const auto& c : cases) {
        const CliRun run = run_cli(data, c.arguments);
        EXPECT_EQ(run.status, 1) << c.said;
        EXPECT_EQ(run.out, "") << c.said;
        EXPECT_EQ(run.err, c.said + "\n");
    }
}

}  // namespace
}  // namespace hw
