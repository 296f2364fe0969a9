/*
 * Finds the first of a locale's languages that the program can speak and keeps the matching
 * translators installed for as long as a ProgramTranslations object lives. The choice rests on the
 * file names under the resource path, so the names written there and the name used for loading
 * must keep the same prefix. The application object has to exist before the translators are
 * installed.
 */
#include "shell/qt_translations.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace hw {

namespace {

const QString kOwnTranslations = QStringLiteral(":/translations");

QString own_translation_file(const QString& language) {
    return QStringLiteral("holtwinder_") + language;
}

}  // namespace

QString windows_language(const QLocale& locale) {
    const QStringList translated = translated_languages();
    for (const QString& name : locale.uiLanguages()) {
        // Only the part before the first dash counts: "de-AT" becomes "de", and the C locale
        // becomes "c".
        const QString language = name.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) {
            return {};  // English comes first: the program's own texts
        }
        if (translated.contains(language)) {
            return language;
        }
    }
    return {};
}

QStringList translated_languages() {
    QStringList languages;
    const QDir directory(kOwnTranslations);
    for (const QString& file :
         directory.entryList({QStringLiteral("holtwinder_*.qm")}, QDir::Files, QDir::Name)) {
        // "holtwinder_de.qm" loses eleven characters in front and three at the end, which leaves
        // "de".
        languages.append(file.mid(QStringLiteral("holtwinder_").size()).chopped(3));
    }
    return languages;
}

ProgramTranslations::ProgramTranslations(const QLocale& locale) : language_(windows_language(locale)) {
    if (language_.isEmpty()) {
        return;
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(own_translation_file(language_), kOwnTranslations)) {
        // Cleared so that language() reports English when nothing was installed.
        language_.clear();
        return;
    }
    // Qt's own texts (the buttons of message boxes, the print and file dialogs); where Debian's
    // qt6-translations-l10n is missing they stay English.
    auto qt_own = std::make_unique<QTranslator>();
    if (qt_own->load(QStringLiteral("qtbase_") + language_,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt_own.get());
        installed_.push_back(std::move(qt_own));
    }
    // Qt asks the translator installed last first, so the program's own wording wins over Qt's for
    // a text both contain.
    QCoreApplication::installTranslator(own.get());
    installed_.push_back(std::move(own));
}

ProgramTranslations::~ProgramTranslations() {
    // The application holds plain pointers, so the translators are taken out before installed_
    // destroys them.
    for (const auto& translator : installed_) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

}  // namespace hw
