#include "ui/qt_prompter.hpp"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

#include "ui/qt_text.hpp"

namespace hw {

namespace {

// A message box is as wide as its text, and a short text under a long title ("Permanent Record
// Deletion") would leave the window manager too little room to show the title whole. The title bar
// draws the title in its own font, often bold and larger, beside its buttons; the box is made wide
// enough for the title in the larger of the two fonts with room for three buttons and an icon.
int width_for_title(const QMessageBox& box) {
    QFont title_font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title_font.setBold(true);
    int widest = 0;
    for (const QFont& font : {title_font, box.font()}) {
        QFont bold = font;
        bold.setBold(true);
        widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(box.windowTitle()));
    }
    const int line = QFontMetrics(box.font()).height();
    return widest + 6 * line;
}

int show_box(QWidget* parent, QMessageBox::Icon icon, std::string_view title, std::string_view text,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button) {
    // Messages and titles the computations mark with HW_TR("Holtwinder", ...) speak the program's
    // language; a message put together from parts stays as it is.
    QMessageBox box(icon, qt_tr(title), qt_tr(text), buttons, parent);
    box.setDefaultButton(default_button);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width_for_title(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box.exec();
}

}  // namespace

void QtPrompter::notice(std::string_view text, std::string_view title) {
    show_box(parent_, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtPrompter::ask(std::string_view text, std::string_view title) {
    return show_box(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Yes) == QMessageBox::Yes;
}

void QtPrompter::stop_notice(std::string_view text, std::string_view title) {
    show_box(parent_, QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::string QtPrompter::wording(std::string_view marked) const {
    return qt_wording(marked);
}

}  // namespace hw
