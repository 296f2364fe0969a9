/*
 * Gets a backup written by the program that has the data directory open, at the request of another
 * process, over a Unix domain socket. backup_through_running_program is the asking side: it builds
 * the address, sends one request line and turns the one-line answer into nothing or a message.
 * answer_backup_request is the answering side, which main installs as the request handler. The two
 * meet because the socket's name is derived from the data directory, and they understand each
 * other through the shared constants of the header.
 */
#include "backup/program_backup.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "backup/season_files.hpp"
#include "backup/snapshots.hpp"

namespace hw {

namespace {

// Owns one descriptor and closes it on every return from the function that uses it. Copying is
// deleted because two owners would close the same descriptor twice. When socket() fails the value
// is -1, which the user of the class has to test.
class Socket {
  public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool send_all(int fd, std::string_view data) {
    while (!data.empty()) {
        // send may take only part of the data, so the loop drops what went out and sends the rest.
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE, which would by
        // default end the process.
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// One line from the socket, without its line end; nothing when none came in time.
std::optional<std::string> receive_line(int fd, int timeout_ms) {
    // One deadline for the whole line, not a new timeout for each poll, bounds the wait even when
    // the answer comes in pieces or signals interrupt it: of 120000 ms with 50000 gone, the next
    // poll gets at most 70000.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    std::string line;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        char buffer[512];
        const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the peer has closed the connection; a line begun but not ended is then
        // dropped.
        if (count <= 0) {
            return std::nullopt;
        }
        line.append(buffer, static_cast<std::size_t>(count));
        // The whole text is searched, so it does not matter how the pieces were split; anything
        // behind the line end is discarded.
        if (const std::size_t end = line.find('\n'); end != std::string::npos) {
            line.resize(end);
            return line;
        }
    }
}

}  // namespace

std::string running_program_socket_name(const DataDir& dir) {
    // A hash keeps the socket's path short whatever the folder's path is.
    return "holtwinder-" + sha256_hex(canonical_data_dir(dir).string()).substr(0, 32);
}

std::filesystem::path running_program_socket_path(const DataDir& dir) {
    // Where Qt's local server puts a socket given by name: the temporary folder of TMPDIR.
    const char* temporary = std::getenv("TMPDIR");
    std::filesystem::path folder =
        temporary != nullptr && *temporary != '\0' ? std::filesystem::path(temporary) : "/tmp";
    return folder.lexically_normal() / running_program_socket_name(dir);
}

std::optional<std::string> answer_backup_request(const DataDir& dir, std::string_view line, bool busy) {
    if (!line.starts_with(kBackupRequest)) {
        return std::nullopt;
    }
    // Tested before the file name is used, so nothing is written while a step may be half done.
    if (busy) {
        return std::string(kProgramBusy);
    }
    const std::filesystem::path file(line.substr(kBackupRequest.size()));
    if (const auto problem = write_season_backup(dir, file, kSeasonBackupReason, backup_time_now())) {
        return std::string(kBackupFailed) + *problem;
    }
    return std::string(kBackedUp);
}

std::string backup_in_program_message(std::string_view directory) {
    return "Holtwinder is open on " + std::string(directory) +
           " and could not be asked for the backup: use File > Back Up All Data... in it, or close it and "
           "try "
           "again";
}

std::optional<std::string> backup_through_running_program(const DataDir& dir,
                                                          const std::filesystem::path& file, int timeout_ms) {
    const std::string directory = canonical_data_dir(dir).string();
    // The path must be absolute because the program that writes the file may have another working
    // directory.
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    const std::string socket_path = running_program_socket_path(dir).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A line break in the path would end the request early. The socket path also needs room for
    // its closing zero, so a length equal to the size of sun_path is already too long: 108 bytes
    // would hold 107 characters.
    if (path.find('\n') != std::string::npos || socket_path.size() >= sizeof address.sun_path) {
        return backup_in_program_message(directory);
    }
    std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
    const Socket socket;
    if (socket.get() < 0 ||
        ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !send_all(socket.get(), std::string(kBackupRequest) + path + "\n")) {
        return backup_in_program_message(directory);
    }
    const auto answer = receive_line(socket.get(), timeout_ms);
    if (!answer) {
        return backup_in_program_message(directory);
    }
    if (*answer == kBackedUp) {
        return std::nullopt;
    }
    if (answer->starts_with(kBackupFailed)) {
        return answer->substr(kBackupFailed.size());
    }
    if (*answer == kProgramBusy) {
        return "Holtwinder is open on " + directory +
               " and waits for an answer in a message box: answer it, "
               "then try again";
    }
    return backup_in_program_message(directory);
}

}  // namespace hw
