// Feeds arbitrary bytes as one of the data files of a small, otherwise sound data directory with
// an archive of old rounds and runs every holtwinder-cli command on it in-process, the analyses of
// a whole history among them. The first byte picks the file; the rest is
// its content. Any crash, hang or sanitizer report is a finding.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 9> kTargets = {"players.txt", "courses.txt", "bcourse.txt",
                                                 "pl1r.txt",    "io.tmp",      "current.plr",
                                                 "pie.tmp",     "pl2r.txt",    "pl1ra.txt"};

const std::vector<std::vector<std::string>> kCommands = {
    {"players"},
    {"courses"},
    {"rounds", "Pat Doe"},
    {"export"},
    {"card", "Pat Doe"},
    {"card", "Pat Doe", "--round", "4"},
    {"report", "Pat Doe"},
    {"trends", "Pat Doe"},
    {"pie", "Pat Doe"},
    {"api", "Pat Doe", "--record"},
    {"ratings", "Pat Doe"},
    {"worldstats", "Pat Doe", "--country", "USA", "--state", "CA"},
    {"holes", "Pat Doe", "--course", "Oak Valley", "--tees", "White"},
    {"holes", "Pat Doe", "--course", "Oak Valley", "--tees", "White", "--last", "5"},
    {"seasons", "Pat Doe"},
    {"seasons", "Pat Doe", "--by", "course"},
    {"strokes", "Pat Doe"},
    {"strokes", "Pat Doe", "--season", "2003"},
};

fs::path work_directory() {
    static const fs::path directory =
        fs::path("/dev/shm").append("holtwinder-fuzz-" + std::to_string(::getpid()));
    return directory;
}

// Silences what the commands print; only their behaviour matters here.
class Silence {
  public:
    Silence() : out_(std::cout.rdbuf(sink_.rdbuf())), err_(std::cerr.rdbuf(sink_.rdbuf())) {}
    ~Silence() {
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

  private:
    std::ostringstream sink_;
    std::streambuf* out_;
    std::streambuf* err_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const fs::path directory = work_directory();
    fs::remove_all(directory);
    fs::create_directories(directory);
    fs::copy(HOLTWINDER_FUZZ_BASE, directory, fs::copy_options::overwrite_existing);
    {
        std::ofstream file(directory / kTargets[data[0] % kTargets.size()],
                           std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }

    const hw::DataDir dir{directory};
    (void)hw::read_players(dir);
    (void)hw::TeeSetIndex::load(dir);
    (void)hw::read_contacts(dir);
    for (const auto& round : hw::read_round_file(dir, "1").records) {
        (void)hw::holes_played(round);
    }
    (void)hw::read_current_player(dir);
    (void)hw::take_window_mode(dir);

    Silence silence;
    for (const auto& command : kCommands) {
        std::vector<const char*> argv = {"holtwinder-cli", "--data", directory.c_str()};
        for (const auto& argument : command) {
            argv.push_back(argument.c_str());
        }
        (void)hw::cli::run_cli(static_cast<int>(argv.size()), argv.data(), directory);
    }
    return 0;
}
