/*
 * Offers the player names in an editable combo box and passes the activated one to remove_player,
 * which asks, removes and reports. The constructor builds and places the form and fills the list
 * last. Because the list is not refreshed, a removed name can be picked again, a case
 * remove_player handles.
 */
#include "players/player_removal_window.hpp"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "datafiles/marked_text.hpp"
#include "players/player_removal.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

PlayerRemovalWindow::PlayerRemovalWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), player_list_(new QComboBox(this)) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Remove Player")));
    use_task_window_frame(this, TaskFrame::Fixed);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    auto* label = new QLabel(qt_tr(HW_TR("Holtwinder", "Select Player to Delete")), this);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);

    player_list_->setObjectName(QStringLiteral("player_list"));
    player_list_->setEditable(true);
    // Text typed into the box never becomes an entry, so the list holds only what getplayers put
    // there.
    player_list_->setInsertPolicy(QComboBox::NoInsert);
    player_list_->setMinimumContentsLength(28);
    gate_record_text(player_list_);
    label_control(label, player_list_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(player_list_);
    layout->addStretch();

    // activated is emitted for a user's choice only, so filling the list from code cannot start a
    // removal.
    connect(player_list_, &QComboBox::activated, this, &PlayerRemovalWindow::remove_picked_player);

    keep_content_size(this);
    const Rect place = upper_centred(context_.screen, width(), height());
    move(place.x, place.y);
    getplayers();
}

void PlayerRemovalWindow::getplayers() {
    fill_name_list(player_list_, removal_list(context_.data, *context_.prompter));
}

void PlayerRemovalWindow::remove_picked_player() {
    // The window stays open and its list is not read again.
    (void)remove_player(context_.data, *context_.prompter, std_text(player_list_->currentText()));
}

}  // namespace hw
