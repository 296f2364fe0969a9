#include "datafiles/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

namespace hw {

namespace {

FileFaultInjector* fault_injector = nullptr;
constexpr std::size_t kSyncWorkers = 8;

bool injected_failure(FileStep step, const std::filesystem::path& path) {
    return fault_injector != nullptr && fault_injector->should_fail(step, path);
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool close_checked() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

int open_checked(const std::filesystem::path& path, int flags) {
    if (injected_failure(FileStep::Open, path)) {
        return -1;
    }
    return ::open(path.c_str(), flags | O_CLOEXEC, 0644);
}

bool write_all(int fd, std::string_view data, const std::filesystem::path& path) {
    if (injected_failure(FileStep::Write, path)) {
        return false;
    }
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool sync_checked(int fd, const std::filesystem::path& path) {
    if (injected_failure(FileStep::Sync, path)) {
        return false;
    }
    return ::fsync(fd) == 0;
}

// After a rename the directory entry itself must reach the disk.
void sync_directory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::string content;
    if (!read_file_into(path, content)) {
        return std::nullopt;
    }
    return content;
}

namespace {

// Whether a read has reached the end of a regular file without asking once more for the nothing
// that follows: it gave fewer bytes than asked and all the file had when it was opened. A file that
// grew meanwhile, or a read cut short before the end (a network file system may do that), is read
// on until a read gives nothing.
bool read_to_end(const struct stat& status, std::size_t filled, std::size_t count, std::size_t asked) {
    return count < asked && filled == static_cast<std::size_t>(status.st_size);
}

}  // namespace

bool read_file_into(const std::filesystem::path& path, std::string& content) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // A directory or a device where a data file should be is no data file.
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        content.clear();
        return false;
    }
    // Read straight into the text, sized by the file's length; a file that grows meanwhile is
    // read to its end all the same. The text keeps what it held until the file's bytes replace
    // it, so that a text read file after file is not first cleared to zeros each time: only
    // room it never had is.
    content.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            content.resize(content.size() * 2);
        }
        const ssize_t count = ::read(fd.get(), content.data() + filled, content.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            content.clear();
            return false;
        }
        const std::size_t asked = content.size() - filled;
        filled += static_cast<std::size_t>(count);
        if (count == 0 || read_to_end(status, filled, static_cast<std::size_t>(count), asked)) {
            content.resize(filled);
            return true;
        }
    }
}

bool append_to_file(const std::filesystem::path& path, std::string_view data, DeferredSync* sync) {
    Descriptor fd(open_checked(path, O_WRONLY | O_APPEND | O_CREAT));
    if (fd.get() < 0) {
        return false;
    }
    if (!write_all(fd.get(), data, path)) {
        return false;
    }
    if (sync != nullptr) {
        sync->appended_.push_back(path);
        return fd.close_checked();
    }
    return sync_checked(fd.get(), path) && fd.close_checked();
}

bool DeferredSync::finish() {
    // Files synced one after the other wait for one journal commit each; synced side by side they
    // share the commits. The steps are checked in order first, so a test's fault strikes at the same
    // place every time.
    bool synced = true;
    std::vector<int> descriptors;
    for (const auto& path : appended_) {
        const int fd = open_checked(path, O_WRONLY);
        if (fd < 0 || injected_failure(FileStep::Sync, path)) {
            synced = false;
            if (fd >= 0) {
                ::close(fd);
            }
            continue;
        }
        descriptors.push_back(fd);
    }
    appended_.clear();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> all_synced{true};
    const auto sync_some = [&] {
        for (std::size_t i = next++; i < descriptors.size(); i = next++) {
            if (::fsync(descriptors[i]) != 0) {
                all_synced = false;
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        for (std::size_t w = 1; w < std::min<std::size_t>(kSyncWorkers, descriptors.size()); ++w) {
            workers.emplace_back(sync_some);
        }
        sync_some();
    }
    for (const int fd : descriptors) {
        synced = ::close(fd) == 0 && synced;
    }
    return synced && all_synced;
}

bool replace_file(const std::filesystem::path& target, const std::filesystem::path& temporary,
                  std::string_view content) {
    {
        Descriptor fd(open_checked(temporary, O_WRONLY | O_CREAT | O_TRUNC));
        if (fd.get() < 0) {
            return false;
        }
        if (!write_all(fd.get(), content, temporary) || !sync_checked(fd.get(), temporary) ||
            !fd.close_checked()) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    if (injected_failure(FileStep::Rename, target) || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_directory(target.parent_path());
    return true;
}

bool create_file_if_absent(const std::filesystem::path& path) {
    Descriptor fd(open_checked(path, O_WRONLY | O_APPEND | O_CREAT));
    return fd.get() >= 0 && fd.close_checked();
}

bool move_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    return !injected_failure(FileStep::Rename, to) && ::rename(from.c_str(), to.c_str()) == 0;
}

void sync_folder(const std::filesystem::path& folder) {
    sync_directory(folder);
}

bool remove_file(const std::filesystem::path& path) {
    if (injected_failure(FileStep::Remove, path)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

void set_file_fault_injector(FileFaultInjector* injector) {
    fault_injector = injector;
}

}  // namespace hw
