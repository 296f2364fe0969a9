#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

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

  signals:
    void raised();

  private:
    void answer();

    QLocalServer server_;
    QWidget* window_;
};

// Asks the program holding the data directory to bring its main window to the front; true once
// it has answered that it did.
bool raise_running_program(const DataDir& dir, int timeout_ms = 1000);

}  // namespace hw
