#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/data_dir.hpp"

class QWidget;

namespace hw {

// The door through which a second start on the same data directory reaches the program that
// holds it. Its name comes from the directory's canonical path, so two spellings of one folder
// meet at one door and programs on other folders never do.
QString running_program_name(const DataDir& dir);

// Kept by the program that holds the data directory: a knock brings `window` to the front.
class RunningProgramDoor : public QObject {
    Q_OBJECT
  public:
    RunningProgramDoor(const DataDir& dir, QWidget* window, QObject* parent = nullptr);

    bool is_open() const { return server_.isListening(); }

    // Other requests than the knock (one line each, such as the CLI's "backup FILE") go to the
    // handler; what it gives back is the one line of the answer.
    using RequestHandler = std::function<std::optional<std::string>(std::string_view line)>;
    void set_request_handler(RequestHandler handler) { handler_ = std::move(handler); }

  signals:
    void raised();

  private:
    void answer();

    QLocalServer server_;
    QWidget* window_;
    RequestHandler handler_;
};

// Asks the program holding the data directory to bring its main window to the front; true once
// it has answered that it did.
bool raise_running_program(const DataDir& dir, int timeout_ms = 1000);

}  // namespace hw
