#pragma once

#include <QSvgRenderer>
#include <QWidget>

#include "datafiles/data_dir.hpp"
#include "shell/window_context.hpp"

namespace hw {

// The borderless white picture shown while the program starts, in the middle of the screen.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(ScreenSize screen, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSvgRenderer picture_;
};

// Where the data files are kept when no folder is named on the command line: beside the program
// when it can write there, else the user's data location.
DataDir program_data_dir();

}  // namespace hw
