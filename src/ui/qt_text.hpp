#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace hw {

// The program keeps its texts in UTF-8; Qt shows them as QStrings. The one conversion each way.
inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string std_text(const QString& text) {
    return text.toUtf8().toStdString();
}

// A text marked with HW_TR("Holtwinder", text) in the computations, in the language of the windows:
// the English text itself where no translation is installed or none has it (a text put together
// from parts, a name from the data).
inline QString qt_tr(std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate("Holtwinder", source.c_str());
}

// The same, for a computation that puts a text together from a translated pattern (a TextWording).
inline std::string qt_wording(std::string_view marked) {
    return std_text(qt_tr(marked));
}

}  // namespace hw
