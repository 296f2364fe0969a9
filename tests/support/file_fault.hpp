#pragma once

#include <filesystem>
#include <string>

#include "datafiles/file_io.hpp"

namespace hw::test {

// Makes one step of the file operations on one file name fail while it is in scope, to show that
// a failure part-way leaves every data file whole and is told to the user.
class ScopedFileFault : public FileFaultInjector {
  public:
    ScopedFileFault(FileStep step, std::string file_name) : step_(step), file_name_(std::move(file_name)) {
        set_file_fault_injector(this);
    }
    ~ScopedFileFault() override { set_file_fault_injector(nullptr); }
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;

    bool should_fail(FileStep step, const std::filesystem::path& path) override {
        if (step == step_ && path.filename() == file_name_) {
            ++failures_;
            return true;
        }
        return false;
    }
    // How often the step was refused: 0 means the fault never struck.
    int failures() const { return failures_; }

  private:
    FileStep step_;
    std::string file_name_;
    int failures_ = 0;
};

}  // namespace hw::test
