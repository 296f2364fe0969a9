#pragma once

#include <QWidget>
#include <string_view>

#include "shell/window_context.hpp"

class QTextBrowser;

namespace hw {

// The help viewer: the pages of the Hw12 help book, with contents, back and forward. A window
// of its own beside the main window, so it can stay open while the user works.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(ScreenSize screen, QWidget* parent = nullptr);

    // Shows one page of the book by its file name ("rounds.html").
    void show_page(std::string_view page);
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

}  // namespace hw
