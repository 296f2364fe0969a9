#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

// The one small layer through which every data file is read and written. Every change of a file
// is either an append of whole records in one write, or a replacement: the new content goes to a
// temporary file, is flushed and synced, and is renamed over the data file, so a crash at any
// moment leaves the old file or the new one, never none.

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// The same into `content`, whose room is kept from one file to the next: for reading many files
// in a row without a new text for each. False, and `content` empty, when the file cannot be read.
bool read_file_into(const std::filesystem::path& path, std::string& content);

class DeferredSync;

// With `sync`, the data is written now and synced by sync->finish().
[[nodiscard]] bool append_to_file(const std::filesystem::path& path, std::string_view data,
                                  DeferredSync* sync = nullptr);

// Replaces `target` with `content` through the temporary file `temporary` (same directory).
[[nodiscard]] bool replace_file(const std::filesystem::path& target, const std::filesystem::path& temporary,
                                std::string_view content);

// Creates an empty file unless it exists; an existing file stays unchanged.
[[nodiscard]] bool create_file_if_absent(const std::filesystem::path& path);

// Moves a file over another in the same file system, as one step (a restore swaps its files in
// so). Many moves into one folder reach the disk together with sync_folder().
[[nodiscard]] bool move_file(const std::filesystem::path& from, const std::filesystem::path& to);
void sync_folder(const std::filesystem::path& folder);

// Removes a file; a file that does not exist counts as removed.
[[nodiscard]] bool remove_file(const std::filesystem::path& path);

// The syncs of appends to many files (an import), made together at the end: synced side by side,
// the files share the journal commits that one sync after another would each wait for. Appends
// given this object leave their sync to finish(); nothing may be reported stored before it.
class DeferredSync {
  public:
    // Syncs every file appended to since the last finish(); false when one could not be synced.
    [[nodiscard]] bool finish();

  private:
    std::vector<std::filesystem::path> appended_;
    friend bool append_to_file(const std::filesystem::path& path, std::string_view data, DeferredSync* sync);
};

// Lets a test make the Nth step of a file operation fail, to prove that a failure part-way never
// leaves a damaged data file. Not used by the program itself.
enum class FileStep { Open, Write, Sync, Rename, Remove };

class FileFaultInjector {
  public:
    virtual ~FileFaultInjector() = default;
    // Asked before every step; true makes the step fail.
    virtual bool should_fail(FileStep step, const std::filesystem::path& path) = 0;
};

void set_file_fault_injector(FileFaultInjector* injector);

}  // namespace hw
