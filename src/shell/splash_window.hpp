#pragma once

#include <QSvgRenderer>
#include <QWidget>

#include "datafiles/data_dir.hpp"
#include "shell/window_context.hpp"

namespace hw {

// The borderless white picture shown while the program starts, in the middle of the screen.
// It settles where the data files live: beside the program itself.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(ScreenSize screen, QWidget* parent = nullptr);

    const DataDir& data_dir() const { return data_dir_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSvgRenderer picture_;
    DataDir data_dir_;
};

// The directory that holds the running program, where every data file is kept.
DataDir program_data_dir();

}  // namespace hw
