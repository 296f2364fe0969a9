#pragma once

#include <QLocale>
#include <QWidget>
#include <string_view>

#include "shell/help_topics.hpp"
#include "shell/window_context.hpp"

class QTextBrowser;

namespace hw {

// The language the help is read in: the windows' language (the first of the desktop's languages, in
// LANGUAGE, LC_MESSAGES or LANG, that the program speaks, whatever the country) where the help has
// pages in it, German today, and English on every other desktop.
HelpLanguage help_language_of(const QLocale& locale);

// The help viewer: the pages of the Hw12 help book, with contents, back and forward. A window
// of its own beside the main window, so it can stay open while the user works.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(ScreenSize screen, QWidget* parent = nullptr,
                        HelpLanguage language = help_language_of(QLocale()));

    // Shows one page of the book by its file name ("rounds.html"), in the window's language
    // where the book has that page in it.
    void show_page(std::string_view page);
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
    HelpLanguage language_;
};

}  // namespace hw
