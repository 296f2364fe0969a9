#pragma once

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

}  // namespace hw
