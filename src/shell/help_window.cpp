/*
 * Shows the help book's pages in a text browser, with buttons that follow its history. The
 * language is fixed when the window is built, and each call of show_page picks the page's file in
 * that language. The constructor loads no page, so a caller has to call show_page before there is
 * anything to read.
 */
#include "shell/help_window.hpp"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "datafiles/marked_text.hpp"
#include "shell/help_topics.hpp"
#include "shell/qt_translations.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

HelpLanguage help_language_of(const QLocale& locale) {
    // The help speaks the windows' language where it has pages in it.
    return windows_language(locale) == QLatin1String("de") ? HelpLanguage::German : HelpLanguage::English;
}

HelpWindow::HelpWindow(ScreenSize screen, QWidget* parent, HelpLanguage language)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)), language_(language) {
    setObjectName(qt_text(kHelpBook));
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Holtwinder Help")));
    name_control(browser_, HW_TR("Holtwinder", "Help page"));
    browser_->setOpenExternalLinks(false);

    auto* contents = new QPushButton(qt_tr(HW_TR("Holtwinder", "&Contents")), this);
    auto* back = new QPushButton(qt_tr(HW_TR("Holtwinder", "&Back")), this);
    auto* forward = new QPushButton(qt_tr(HW_TR("Holtwinder", "&Forward")), this);
    // The browser's signals report changes in its history, so the state before the first page is
    // set by hand.
    back->setEnabled(false);
    forward->setEnabled(false);
    // Goes through show_page rather than the browser's home, so the contents page too is looked up
    // in the window's language.
    connect(contents, &QPushButton::clicked, this, [this] { show_page(kHelpIndexPage); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        // A page without a title of its own gets the plain window title, not one ending in a bare
        // dash.
        setWindowTitle(title.isEmpty() ? qt_tr(HW_TR("Holtwinder", "Holtwinder Help"))
                                       : qt_tr(HW_TR("Holtwinder", "Holtwinder Help - %1")).arg(title));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    close_on_escape(this);

    // Multiplying before dividing keeps the fraction in whole numbers: a 1920 by 1080 screen gives
    // 1056 by 810.
    const Rect place = centred(screen, screen.width * 11 / 20, screen.height * 3 / 4);
    setGeometry(place.x, place.y, place.width, place.height);
}

void HelpWindow::show_page(std::string_view page) {
    // QFile reads resources under ":/" while the browser's URL needs "qrc:/", so both must name
    // the same folder. For "api.html#basis" in German, ":/Hw12/de/api.html" is tested and
    // "qrc:/Hw12/de/api.html#basis" opened.
    const std::string source = help_source(page, language_, [](std::string_view book_page) {
        return QFile::exists(QStringLiteral(":/") + qt_text(kHelpBook) + QStringLiteral("/") +
                             qt_text(book_page));
    });
    browser_->setSource(QUrl(qt_text(kHelpRoot) + qt_text(source)));
}

}  // namespace hw
