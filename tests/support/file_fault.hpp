#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

inline const char* step_name(FileStep step) {
    switch (step) {
        case FileStep::Open:
            return "open";
        case FileStep::Write:
            return "write";
        case FileStep::Sync:
            return "sync";
        case FileStep::Rename:
            return "rename";
        case FileStep::Remove:
            return "remove";
    }
    return "?";
}

// Counts the file steps while it is installed and refuses the one at `fail_at` (never for 0).
// Installed for the duration of one operation; the destructor takes it away again even when an
// assertion returns early, so that no later test runs with a failing file layer.
class StepWalker : public FileFaultInjector {
  public:
    explicit StepWalker(int fail_at) : fail_at_(fail_at) { set_file_fault_injector(this); }
    ~StepWalker() override { set_file_fault_injector(nullptr); }
    StepWalker(const StepWalker&) = delete;
    StepWalker& operator=(const StepWalker&) = delete;

    bool should_fail(FileStep step, const std::filesystem::path& path) override {
        steps_.push_back(std::string(step_name(step)) + " " + path.filename().string());
        return static_cast<int>(steps_.size()) == fail_at_;
    }
    const std::vector<std::string>& steps() const { return steps_; }

  private:
    int fail_at_;
    std::vector<std::string> steps_;
};

}  // namespace hw::test
