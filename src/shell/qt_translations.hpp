#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace hw {

// The languages the windows speak besides English, by their two-letter names.
QStringList translated_languages();

// The language the windows speak for `locale`: the first of its languages, in the desktop's order
// (LANGUAGE=fr:de:en), that the program has a translation for, e.g. "de"; empty for English.
QString windows_language(const QLocale& locale);

// The translations the program runs with: its own and Qt's (the print and file dialogs), for the
// first language of `locale` that has one of the program's. Under English, or a language without
// a translation, nothing is installed and every text is the English one.
class ProgramTranslations {
  public:
    // Installs the translations for `locale` (by default the desktop's: LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG) into the running application.
    explicit ProgramTranslations(const QLocale& locale = QLocale::system());
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // The language installed, e.g. "de"; empty under English.
    const QString& language() const { return language_; }

  private:
    QString language_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace hw
