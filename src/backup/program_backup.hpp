#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/data_dir.hpp"

namespace hw {

// `holtwinder-cli backup` while the desktop program holds the data directory: the CLI must not
// read the files beside a program that may be half way through a course deletion, so it asks the
// program, over the local socket through which a second start reaches it, to write the backup
// itself. The program answers between two of its own steps, so the backup is always whole.
//
// The request is one line, "backup FILE"; the answer one line: "backed-up", "failed MESSAGE", or
// "busy" while a message box waits for the golfer (a step may be under way behind it).
inline constexpr std::string_view kBackupRequest = "backup ";
inline constexpr std::string_view kBackedUp = "backed-up";
inline constexpr std::string_view kBackupFailed = "failed ";
inline constexpr std::string_view kProgramBusy = "busy";

// The socket's name and path, as the program's door (shell/qt_running_program.hpp) opens it.
std::string running_program_socket_name(const DataDir& dir);
std::filesystem::path running_program_socket_path(const DataDir& dir);

// The program's answer to one request line; nothing for a line that is no backup request.
std::optional<std::string> answer_backup_request(const DataDir& dir, std::string_view line, bool busy);

// The CLI's side: nothing when the program wrote the backup, otherwise the golfer's message.
std::optional<std::string> backup_through_running_program(const DataDir& dir,
                                                          const std::filesystem::path& file,
                                                          int timeout_ms = 120000);

// What the CLI says when the program could not be asked.
std::string backup_in_program_message(std::string_view directory);

}  // namespace hw
