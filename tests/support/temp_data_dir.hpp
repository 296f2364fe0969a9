#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "datafiles/data_dir.hpp"

namespace hw::test {

// The small data folder the command line's golden files run on; many tests start from a copy of
// it, and window tests open on it too.
inline const std::filesystem::path kCliFixture =
    std::filesystem::path(HOLTWINDER_TESTS_DIR) / "cli" / "fixture";

// A fresh, empty data directory for one test, removed again afterwards.
class TempDataDir {
  public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const DataDir& dir() const { return dir_; }
    std::filesystem::path path(std::string_view name) const { return dir_.file(name); }

    void write(std::string_view name, std::string_view content) const;
    // The file's content, or "<absent>" when it does not exist.
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;
    // Copies every file of another directory in (the sample data, a fixture).
    void copy_from(const std::filesystem::path& source) const;
    // Every file of the directory by name, with its bytes: what a test compares before and after
    // an operation that must leave the directory as it was.
    std::map<std::string, std::string> files() const;

  private:
    DataDir dir_;
};

}  // namespace hw::test
