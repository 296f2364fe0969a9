// A restore made to fail, and made to crash, at each of its file steps in turn: after the next
// start the season is either the old one or the restored one, whole, never a mix, and nothing of
// the restore is left lying about.
#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

#include "backup/backup_fixture.hpp"
#include "backup/season_restore.hpp"
#include "support/file_fault.hpp"

namespace hw {
namespace {

using test::kNoon;
using test::season_of;
using test::StepWalker;
using test::TempDataDir;

struct Crash : std::runtime_error {
    Crash() : std::runtime_error("crash") {}
};

// The program ends at the Nth file step: nothing after it runs, no clean-up included.
class CrashAt : public FileFaultInjector {
  public:
    explicit CrashAt(int step) : step_(step) { set_file_fault_injector(this); }
    ~CrashAt() override { set_file_fault_injector(nullptr); }
    CrashAt(const CrashAt&) = delete;
    CrashAt& operator=(const CrashAt&) = delete;

    bool should_fail(FileStep, const std::filesystem::path&) override {
        if (++steps_ == step_) {
            throw Crash();
        }
        return false;
    }

  private:
    int step_;
    int steps_ = 0;
};

// The season of five generated players, to be replaced by the sample season (other players,
// no archives): files are swapped in and files are removed.
struct Walk {
    TempDataDir backup_home;
    std::filesystem::path backup = backup_home.path("sample.zip");
    SeasonFiles old_season;
    SeasonFiles new_season;

    Walk() {
        TempDataDir sample;
        sample.copy_from(test::kSampleSeason);
        new_season = season_of(sample);
        EXPECT_EQ(write_season_backup(sample.dir(), backup, "sample", kNoon), std::nullopt);
        TempDataDir old;
        test::generated_season(old, 5);
        old_season = season_of(old);
    }

    void start(const TempDataDir& data) const {
        for (const auto& [name, content] : old_season) {
            data.write(name, content);
        }
    }

    // The next start finishes or clears the restore; then the season is one or the other.
    void check_after_next_start(const TempDataDir& data, const std::string& expected) const {
        ASSERT_TRUE(finish_pending_restore(data.dir()));
        const SeasonFiles now = season_of(data);
        const bool old = now == old_season;
        const bool restored = now == new_season;
        EXPECT_TRUE(old || restored) << "a mix of the old season and the restored one";
        if (expected == "old") {
            EXPECT_TRUE(old);
        } else if (expected == "restored") {
            EXPECT_TRUE(restored);
        }
        EXPECT_FALSE(data.exists(kRestoreFolder));
        EXPECT_FALSE(data.exists(kRestoreNote));
        EXPECT_FALSE(data.exists(std::string(kRestoreNote) + ".tmp"));
    }
};

std::vector<std::string> clean_steps(const Walk& walk) {
    TempDataDir data;
    walk.start(data);
    StepWalker counter(0);
    const RestoreOutcome outcome = restore_season(data.dir(), walk.backup, kNoon);
    EXPECT_EQ(outcome.state, RestoreOutcome::State::Restored) << outcome.message;
    EXPECT_EQ(season_of(data), walk.new_season);
    return counter.steps();
}

TEST(RestoreFaultWalk, AFailureAtAnyStepLeavesOneSeasonOrTheOther) {
    const Walk walk;
    const auto steps = clean_steps(walk);
    ASSERT_GT(steps.size(), walk.new_season.size() + walk.old_season.size());
    std::cout << "[ restore walk ] " << steps.size() << " steps\n";
    for (int n = 1; n <= static_cast<int>(steps.size()); ++n) {
        SCOPED_TRACE("step " + std::to_string(n) + ": " + steps[static_cast<std::size_t>(n - 1)]);
        TempDataDir data;
        walk.start(data);
        RestoreOutcome outcome;
        {
            StepWalker walker(n);
            outcome = restore_season(data.dir(), walk.backup, kNoon);
        }
        switch (outcome.state) {
            case RestoreOutcome::State::Refused:
                EXPECT_NE(outcome.message.find("could not be"), std::string::npos) << outcome.message;
                EXPECT_EQ(season_of(data), walk.old_season) << "refused, yet changed";
                walk.check_after_next_start(data, "old");
                break;
            case RestoreOutcome::State::Restored:
                EXPECT_EQ(season_of(data), walk.new_season);
                walk.check_after_next_start(data, "restored");
                break;
            case RestoreOutcome::State::Pending:
                walk.check_after_next_start(data, "restored");
                break;
        }
    }
}

TEST(RestoreFaultWalk, ACrashAtAnyStepIsFinishedOrUndoneAtTheNextStart) {
    const Walk walk;
    const auto steps = clean_steps(walk);
    for (int n = 1; n <= static_cast<int>(steps.size()); ++n) {
        SCOPED_TRACE("step " + std::to_string(n) + ": " + steps[static_cast<std::size_t>(n - 1)]);
        TempDataDir data;
        walk.start(data);
        bool crashed = false;
        {
            CrashAt crash(n);
            try {
                (void)restore_season(data.dir(), walk.backup, kNoon);
            } catch (const Crash&) {
                crashed = true;
            }
        }
        EXPECT_TRUE(crashed);
        walk.check_after_next_start(data, "either");
        // The golfer tries again after the start: it ends as a clean run.
        const RestoreOutcome again = restore_season(data.dir(), walk.backup, kNoon);
        EXPECT_EQ(again.state, RestoreOutcome::State::Restored) << again.message;
        EXPECT_EQ(season_of(data), walk.new_season);
    }
}

}  // namespace
}  // namespace hw
