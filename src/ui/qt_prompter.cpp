#include "ui/qt_prompter.hpp"

#include <QMessageBox>
#include <QString>

namespace hw {

namespace {

QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtPrompter::notice(std::string_view text, std::string_view title) {
    QMessageBox::information(parent_, to_qt(title), to_qt(text), QMessageBox::Ok);
}

bool QtPrompter::ask(std::string_view text, std::string_view title) {
    return QMessageBox::question(parent_, to_qt(title), to_qt(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtPrompter::stop_notice(std::string_view text, std::string_view title) {
    QMessageBox::critical(parent_, to_qt(title), to_qt(text), QMessageBox::Ok);
}

}  // namespace hw
