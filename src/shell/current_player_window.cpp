#include "shell/current_player_window.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "datafiles/flag_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

constexpr int kCloseDelay = 100;

}  // namespace

CurrentPlayerWindow::CurrentPlayerWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), player_list_(new QComboBox(this)) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Current Player")));
    use_task_window_frame(this);

    player_list_->setObjectName(QStringLiteral("player_list"));
    player_list_->setEditable(true);
    // Typing is only a way to find a name; what is typed never becomes a new entry.
    player_list_->setInsertPolicy(QComboBox::NoInsert);
    gate_record_text(player_list_);
    // Leaving the text line with a listed name in it would count as choosing that entry; here
    // only a real choice stores a player.
    QObject::disconnect(player_list_->lineEdit(), &QLineEdit::editingFinished, player_list_, nullptr);
    name_control(player_list_, HW_TR("Holtwinder", "Player"));
    QFont list_font = player_list_->font();
    list_font.setPointSize(12);
    player_list_->setFont(list_font);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(player_list_);
    layout->addStretch();

    close_timer_.setInterval(kCloseDelay);
    connect(&close_timer_, &QTimer::timeout, this, [this] {
        close_timer_.stop();
        close();
    });
    // Only choosing an entry, with the mouse or the arrow keys, stores a player.
    connect(player_list_, &QComboBox::activated, this, &CurrentPlayerWindow::store_picked_player);

    close_timer_.stop();
    const Rect place = current_player_rect(context_.screen);
    setGeometry(place.x, place.y, place.width, place.height);
    player_list_->setEnabled(false);
    getplayers();
    player_list_->setEnabled(true);
}

CurrentPlayerWindow::~CurrentPlayerWindow() {
    // The list goes down after this window; nothing it reports on the way may reach us.
    player_list_->disconnect(this);
}

void CurrentPlayerWindow::getplayers() {
    const auto players = read_players(context_.data);
    fill_name_list(player_list_, display_names(players.records));
    if (!players.found) {
        context_.prompter->notice(HW_TR("Holtwinder", "Players file not found .... create players first"));
    }
}

void CurrentPlayerWindow::storefile() {
    const QString name = player_list_->currentText();
    if (name.size() <= 1) {
        context_.prompter->notice(HW_TR("Holtwinder", "Select Player"));
        return;
    }
    if (!write_current_player(context_.data, std_text(name))) {
        context_.prompter->stop_notice(not_written_in_data_dir_message(context_.data, kCurrentPlayerFile,
                                                                       wording_of(*context_.prompter)));
    }
}

void CurrentPlayerWindow::store_picked_player() {
    storefile();
    close_timer_.start();
}

}  // namespace hw
