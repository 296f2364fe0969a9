#include "players/player_removal_window.hpp"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "players/player_removal.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

PlayerRemovalWindow::PlayerRemovalWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), Combo1(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Remove Player"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    auto* label = new QLabel(QStringLiteral("Select Player to Delete"), this);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);

    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumContentsLength(28);
    refuse_double_quotes(Combo1);
    label_control(label, Combo1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Combo1);
    layout->addStretch();

    connect(Combo1, &QComboBox::activated, this, &PlayerRemovalWindow::picked);

    keep_content_size(this);
    const Rect place = upper_centred(context_.screen, width(), height());
    move(place.x, place.y);
    getplayers();
}

void PlayerRemovalWindow::getplayers() {
    Combo1->clear();
    for (const auto& name : removal_list(context_.data, *context_.prompter)) {
        Combo1->addItem(qt_text(name));
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

void PlayerRemovalWindow::picked() {
    // The window stays open and its list is not read again.
    (void)remove_player(context_.data, *context_.prompter, std_text(Combo1->currentText()));
}

}  // namespace hw
