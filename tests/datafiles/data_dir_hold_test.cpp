// One program at a time writes a data directory: a second hold on the same directory is busy,
// another directory is free, and a holder that is killed lets the next program in at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "datafiles/data_dir_hold.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

using test::TempDataDir;

TEST(DataDirHold, SecondHoldOnTheSameDirectoryIsBusyUntilTheFirstEnds) {
    TempDataDir data;
    TempDataDir other;
    {
        DataDirHold first(data.dir());
        ASSERT_EQ(first.state(), HoldState::Held);
        EXPECT_EQ(DataDirHold(data.dir()).state(), HoldState::Busy);
        EXPECT_EQ(DataDirHold(other.dir()).state(), HoldState::Held);

        // A move keeps the one hold; the moved-from object holds nothing.
        DataDirHold moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_FALSE(first.held());
        EXPECT_EQ(DataDirHold(data.dir()).state(), HoldState::Busy);
    }
    DataDirHold after(data.dir());
    EXPECT_TRUE(after.held());
    after.release();
    EXPECT_TRUE(DataDirHold(data.dir()).held());
    EXPECT_TRUE(data.exists(kHoldFile));
}

TEST(DataDirHold, NoDirectoryNoHold) {
    TempDataDir data;
    const DataDir missing{data.dir().root / "no such folder"};
    EXPECT_EQ(DataDirHold(missing).state(), HoldState::Failed);
}

// A program that holds the directory is killed without a chance to clean up: the lock file
// stays behind, and the next program takes the directory over without waiting.
TEST(DataDirHold, KilledHolderLetsTheNextOneInAtOnce) {
    TempDataDir data;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        DataDirHold hold(data.dir());
        const char state = hold.held() ? 'h' : 'x';
        if (::write(ready[1], &state, 1) != 1) {
            ::_exit(1);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(state, 'h');

    EXPECT_EQ(DataDirHold(data.dir()).state(), HoldState::Busy);

    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(data.exists(kHoldFile));

    const auto start = std::chrono::steady_clock::now();
    DataDirHold next(data.dir());
    EXPECT_TRUE(next.held());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST(DataDirHold, MessagesNameTheDirectory) {
    EXPECT_EQ(already_open_message("/home/pat/golf"), "Holtwinder is already open on /home/pat/golf");
    EXPECT_EQ(held_elsewhere_message("/home/pat/golf"),
              "Holtwinder is open on /home/pat/golf: close it, then try again");
}

}  // namespace
}  // namespace hw
