/*
 * Takes an exclusive flock on the lock file and keeps the descriptor open for as long as the hold
 * lasts. The constructor makes the one attempt and settles the state. From then on an open
 * descriptor and Held go together, and moving and release() keep them so.
 */
#include "datafiles/data_dir_hold.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace hw {

namespace {

int open_hold_file(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        return fd;
    }
    // A lock file left by someone else and not writable for us can still be locked.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

DataDirHold::DataDirHold(const DataDir& dir) {
    fd_ = open_hold_file(dir.file(kHoldFile));
    if (fd_ < 0) {
        state_ = HoldState::Failed;
        return;
    }
    int result = 0;
    // A signal may interrupt the call before it has an answer, so EINTR asks again.
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = HoldState::Held;
        return;
    }
    // errno is read before close(), which may overwrite it.
    state_ = errno == EWOULDBLOCK ? HoldState::Busy : HoldState::Failed;
    ::close(fd_);
    fd_ = -1;
}

DataDirHold::~DataDirHold() {
    release();
}

// The source keeps -1 and Failed, so its destructor cannot close the descriptor taken over here.
DataDirHold::DataDirHold(DataDirHold&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, HoldState::Failed)) {}

DataDirHold& DataDirHold::operator=(DataDirHold&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, HoldState::Failed);
    }
    return *this;
}

void DataDirHold::release() {
    if (fd_ >= 0) {
        // Closing the only descriptor of the open file drops the lock.
        ::close(fd_);
        fd_ = -1;
    }
    // Busy and Failed stay as they are, and a second call changes nothing.
    if (state_ == HoldState::Held) {
        state_ = HoldState::Failed;
    }
}

std::string already_open_message(std::string_view directory, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "Holtwinder is already open on %1")), {directory});
}

std::string held_elsewhere_message(std::string_view directory) {
    return "Holtwinder is open on " + std::string(directory) + ": close it, then try again";
}

}  // namespace hw
