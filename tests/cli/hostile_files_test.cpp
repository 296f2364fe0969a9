// Hostile but plausible data directories: every command of holtwinder-cli reads them without a
// crash, a hang or a sanitizer report, and touches nothing outside the data directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

namespace fs = std::filesystem;

// Runs each command of a fixed list against each of a set of odd data directories and accepts only
// an ordinary exit. The cases are built from small helpers that produce correctly shaped round and
// tee set lines, which are then put in the wrong file, repeated or given unusual names. For each
// case one directory is filled and all commands run on it in turn, so a later command sees
// whatever an earlier one wrote. Crashes, hangs and sanitizer reports are told apart from normal
// failures by the exit code, and the directory above the data is listed at the end to find stray
// files.
std::string repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// Builds 78 fields: 4 at the front, 4 for each of 18 holes and 2 at the end. The case that puts
// such a line in the course file depends on this number. The names are quoted but not escaped, so
// they must not contain a double quote.
std::string round_line(const std::string& number, const std::string& player, const std::string& course) {
    std::string line = number + ",\"" + player + "\",\"" + course + "\",\"White\"";
    for (int h = 1; h <= 18; ++h) {
        // 3 + h % 3 gives 4, 5, 3 for holes 1 to 3 and repeats; tee_line uses the same formula, so
        // the two kinds of line agree hole by hole.
        line += ",1,0,\"2\",\"" + std::to_string(3 + h % 3) + "\"";
    }
    return line + ",\"5/3/97\",\"\"\r\n";
}

// Builds 41 fields: 5 at the front and 2 for each of 18 holes, which is how a reader can tell it
// from a round of 78.
std::string tee_line(const std::string& course) {
    std::string line = "1,\"" + course + "\",\"White\",71.2,113";
    for (int h = 1; h <= 18; ++h) {
        line += ",400," + std::to_string(3 + h % 3);
    }
    return line + "\r\n";
}

struct HostileCase {
    const char* name;
    // Pairs of file name and content. The content is a std::string, so it can hold NUL bytes; an
    // empty list stands for a directory without files.
    std::vector<std::pair<std::string, std::string>> files;
};

std::vector<HostileCase> hostile_cases() {
    const std::string pat = "\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\r\n";
    const std::string oak = tee_line("Oak Valley");
    // Where the content has NUL bytes inside a literal, the length is passed explicitly, since the
    // string would otherwise end at the first NUL. The 22 in the players.txt case counts every
    // byte up to and including the final line feed.
    return {
        {"one 1 MB line",
         {{"players.txt", std::string(1 << 20, 'x')}, {"courses.txt", std::string(1 << 20, '7')}}},
        {"100000 empty lines",
         {{"players.txt", std::string(100000, '\n')}, {"pl1r.txt", std::string(100000, '\n')}}},
        {"round of 78 fields in the course file",
         {{"players.txt", pat},
          {"courses.txt", round_line("1", "Pat Doe", "Oak Valley")},
          {"pl1r.txt", round_line("1", "Pat Doe", "Oak Valley")}}},
        {"tee set of 41 fields in the round file",
         {{"players.txt", pat}, {"courses.txt", oak}, {"pl1r.txt", oak + oak}}},
        {"NUL bytes",
         {{"players.txt", std::string("\"1\",\"Pat\0\",\"Doe\"\0\0,,\r\n", 22)},
          {"pl1r.txt", std::string("\0\0\0,\0\"", 6)},
          {"courses.txt", std::string(64, '\0')}}},
        {"player number leading outside",
         {{"players.txt", "\"../../etc/x\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\r\n"},
          {"courses.txt", oak}}},
        {"course name with a comma",
         {{"players.txt", pat},
          {"courses.txt", tee_line("Sandy Dunes, North")},
          {"bcourse.txt", "1,\"Sandy Dunes, North\",\"\",\"\",\"\",\"\",\"\",0,0,\"\",0\r\n"},
          {"pl1r.txt", round_line("1", "Pat Doe", "Sandy Dunes, North")}}},
        {"UTF-8 names",
         {{"players.txt", "\"1\",\"Zoë\",\"Müller-Łukasz\",\"\",\"\",\"\",\"\",\"f\"\r\n"},
          {"courses.txt", tee_line("Mönchhof 球场")},
          {"pl1r.txt", round_line("1", "Zoë Müller-Łukasz", "Mönchhof 球场")}}},
        {"CRLF and LF mixed",
         {{"players.txt",
           "\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\n\"2\",\"Jo\",\"Li\",\"\",\"\",\"\",\"\","
           "\"f\"\r\n"},
          {"courses.txt", oak},
          {"pl1r.txt", repeat(round_line("1", "Pat Doe", "Oak Valley"), 3)}}},
        {"zero pars and yardages",
         {{"players.txt", pat},
          {"courses.txt", "1,\"Oak Valley\",\"White\",0,0" + repeat(",0,0", 18) + "\r\n"},
          {"pl1r.txt", round_line("1", "Pat Doe", "Oak Valley")}}},
        {"absent files", {}},
        {"junk flag files",
         {{"players.txt", pat},
          {"current.plr", std::string("\xff\xfe\0", 3)},
          {"io.tmp", "\"x\""},
          {"pie.tmp", repeat("-1e308,", 50)},
          {"pl1r.txt", round_line("1", "Pat Doe", "Oak Valley")}}},
    };
}

// The order counts, because the commands of a case share one directory: worldstats writes to it
// and therefore comes last.
const std::vector<std::vector<std::string>> kCommands = {
    {"players"},
    {"courses"},
    {"rounds", "Pat Doe"},
    {"export"},
    {"card", "Pat Doe"},
    {"report", "Pat Doe"},
    {"trends", "Pat Doe"},
    {"pie", "Pat Doe"},
    {"api", "Pat Doe"},
    {"ratings", "Pat Doe"},
    {"worldstats", "Pat Doe", "--country", "USA", "--state", "CA"},
};

// Between single quotes the shell takes everything literally except the single quote itself, so
// that one closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string shell_quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::vector<std::string> entries(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted to make the comparison
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(HostileFiles, EveryCommandReadsThemWithoutHarm) {
    const char* cli = std::getenv("HOLTWINDER_CLI");
    ASSERT_NE(cli, nullptr) << "HOLTWINDER_CLI names the holtwinder-cli to run";
    for (const auto& hostile : hostile_cases()) {
        // The data directory sits alone inside a sandbox directory, so anything written outside
        // it would show up beside it.
        test::TempDataDir sandbox;
        const fs::path data = sandbox.path("data");
        fs::create_directories(data);
        for (const auto& [name, content] : hostile.files) {
            // Binary mode keeps CRLF and NUL bytes as given. The temporary stream is closed at the
            // end of the statement, so the file is complete before a command reads it.
            std::ofstream(data / name, std::ios::binary) << content;
        }
        for (const auto& command : kCommands) {
            // AddressSanitizer would by default exit with 1, the same as an ordinary refusal, so
            // its code is set to 99. A command still running after 20 seconds is ended by timeout,
            // which then exits with 124. Leaks are not looked for.
            std::string line = "ASAN_OPTIONS=detect_leaks=0:exitcode=99 timeout 20 " + shell_quote(cli) +
                               " --data " + shell_quote(data.string());
            for (const auto& argument : command) {
                line += " " + shell_quote(argument);
            }
            line += " >/dev/null 2>&1";
            const int status = std::system(line.c_str());
            // A crash can surface in two ways: as a shell that did not exit normally, caught here,
            // or as an exit code above 128, caught by the check below.
            ASSERT_TRUE(WIFEXITED(status)) << hostile.name << ": " << command[0];
            const int code = WEXITSTATUS(status);
            // 1 is allowed because a command may rightly find nothing for Pat Doe in such data, as
            // in the case without files.
            EXPECT_TRUE(code == 0 || code == 1) << hostile.name << ": " << command[0] << " exited " << code;
        }
        EXPECT_EQ(entries(sandbox.dir().root), std::vector<std::string>{"data"}) << hostile.name;
    }
}

}  // namespace
}  // namespace hw
