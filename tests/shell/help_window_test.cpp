// The help window reads the book in the desktop's language: German pages for a German desktop,
// the English ones for every other, and the English page where a German one is missing.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTextBrowser>
#include <QUrl>

#include "shell/help_window.hpp"
#include "shell/qt_translations.hpp"

namespace hw {
namespace {

TEST(HelpLanguageOfLocale, GermanForEveryGermanSpeakingDesktopEnglishForTheRest) {
    struct Case {
        QLocale locale;
        HelpLanguage expected;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), HelpLanguage::German},
        {QLocale(QLocale::German, QLocale::Austria), HelpLanguage::German},
        {QLocale(QLocale::German, QLocale::Switzerland), HelpLanguage::German},
        {QLocale(QStringLiteral("de_DE.UTF-8")), HelpLanguage::German},
        {QLocale(QLocale::English, QLocale::UnitedStates), HelpLanguage::English},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), HelpLanguage::English},
        {QLocale(QLocale::French, QLocale::Switzerland), HelpLanguage::English},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), HelpLanguage::English},
        {QLocale::c(), HelpLanguage::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(help_language_of(c.locale), c.expected) << c.locale.name().toStdString();
        // The help and the windows speak one language.
        EXPECT_EQ(windows_language(c.locale) == QLatin1String("de"), c.expected == HelpLanguage::German)
            << c.locale.name().toStdString();
    }
}

TEST(HelpWindowLanguage, GermanWindowOpensTheGermanPagesAndTheirPlaces) {
    HelpWindow help({1280, 1024}, nullptr, HelpLanguage::German);
    help.show_page("api.html#basis");
    EXPECT_EQ(help.browser()->source(), QUrl(QStringLiteral("qrc:/Hw12/de/api.html#basis")));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Schläge")))
        << "the German page itself is shown";
    help.show_page("index.html");
    EXPECT_EQ(help.browser()->source(), QUrl(QStringLiteral("qrc:/Hw12/de/index.html")));
    EXPECT_TRUE(help.windowTitle().startsWith(QStringLiteral("Holtwinder")));
}

TEST(HelpWindowLanguage, EnglishWindowAndMissingGermanPagesOpenTheEnglishBook) {
    HelpWindow english({1280, 1024}, nullptr, HelpLanguage::English);
    english.show_page("rounds.html");
    EXPECT_EQ(english.browser()->source(), QUrl(QStringLiteral("qrc:/Hw12/rounds.html")));

    // A page the German book lacks falls back on the English one.
    HelpWindow german({1280, 1024}, nullptr, HelpLanguage::German);
    german.show_page("no-such-page.html");
    EXPECT_EQ(german.browser()->source(), QUrl(QStringLiteral("qrc:/Hw12/no-such-page.html")));
}

}  // namespace
}  // namespace hw
