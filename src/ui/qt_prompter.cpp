#include "ui/qt_prompter.hpp"

#include <QMessageBox>
#include <QString>

#include "ui/qt_text.hpp"

namespace hw {

void QtPrompter::notice(std::string_view text, std::string_view title) {
    QMessageBox::information(parent_, qt_text(title), qt_text(text), QMessageBox::Ok);
}

bool QtPrompter::ask(std::string_view text, std::string_view title) {
    return QMessageBox::question(parent_, qt_text(title), qt_text(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtPrompter::stop_notice(std::string_view text, std::string_view title) {
    QMessageBox::critical(parent_, qt_text(title), qt_text(text), QMessageBox::Ok);
}

}  // namespace hw
