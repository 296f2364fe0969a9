/*
 * Checks which directory is chosen for the data. The program's own directory wins when it can be
 * written and does not belong to an installed copy; otherwise the choice falls on the user's
 * location, which is created when needed. Temporary directories play both parts, and the tests
 * compare the returned root and look for the user's directory on disk. The last test covers how
 * that user location is derived from the environment.
 */
#include "shell/data_location.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

TEST(DataLocation, PortableCopyKeepsItsDataBesideTheProgram) {
    test::TempDataDir program;
    test::TempDataDir user;
    EXPECT_EQ(choose_data_dir(program.dir().root, user.path("Holtwinder")).root, program.dir().root);
    EXPECT_FALSE(user.exists("Holtwinder"));
}

TEST(DataLocation, ReadOnlyInstallKeepsTheDataInTheUsersLocation) {
    test::TempDataDir program;
    test::TempDataDir user;
    ::chmod(program.dir().root.c_str(), 0555);
    // Asked while the mode is still 0555. The skip waits until 0755 is back, because it leaves the
    // test at once and the temporary directory would stay read-only.
    const bool root_writes_anyway = directory_is_writable(program.dir().root);  // root ignores modes
    const DataDir chosen = choose_data_dir(program.dir().root, user.path("Holtwinder"));
    ::chmod(program.dir().root.c_str(), 0755);
    if (root_writes_anyway) {
        GTEST_SKIP() << "running as root: every directory can be written";
    }
    EXPECT_EQ(chosen.root, user.path("Holtwinder"));
    EXPECT_TRUE(user.exists("Holtwinder"));
}

TEST(DataLocation, InstalledProgramNeverWritesBesideItselfEvenWhenItCould) {
    test::TempDataDir prefix;
    test::TempDataDir user;
    std::filesystem::create_directories(prefix.path("bin"));
    const std::filesystem::path program = prefix.path("bin");
    EXPECT_EQ(choose_data_dir(program, user.path("Holtwinder")).root, program)
        << "a bare bin folder is portable";

    // A desktop entry under share/applications next to bin marks the copy as installed. The bin
    // directory that was portable a moment ago now sends its data to the user's location, though
    // it is still writable.
    std::filesystem::create_directories(prefix.path("share/applications"));
    prefix.write("share/applications/holtwinder.desktop", "[Desktop Entry]\n");
    ASSERT_TRUE(directory_is_writable(program));
    EXPECT_TRUE(program_is_installed(program));
    EXPECT_EQ(choose_data_dir(program, user.path("Holtwinder")).root, user.path("Holtwinder"));
    EXPECT_TRUE(user.exists("Holtwinder"));
    EXPECT_FALSE(program_is_installed(prefix.dir().root));
}

TEST(DataLocation, MissingProgramDirectoryCountsAsReadOnly) {
    test::TempDataDir user;
    EXPECT_EQ(choose_data_dir("/nonexistent/holtwinder/bin", user.path("Holtwinder")).root,
              user.path("Holtwinder"));
}

TEST(DataLocation, UserLocationFollowsXdgDataHome) {
    ::setenv("XDG_DATA_HOME", "/srv/golfer/data", 1);
    EXPECT_EQ(user_data_directory(), std::filesystem::path("/srv/golfer/data/Holtwinder"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/pat", 1);
    EXPECT_EQ(user_data_directory(), std::filesystem::path("/home/pat/.local/share/Holtwinder"));
}

}  // namespace
}  // namespace hw
