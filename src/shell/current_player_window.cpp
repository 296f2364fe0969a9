#include "shell/current_player_window.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

constexpr int kCloseDelay = 100;

}  // namespace

CurrentPlayerWindow::CurrentPlayerWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), Combo1(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Current Player"));
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Typing is only a way to find a name; what is typed never becomes a new entry.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    refuse_double_quotes(Combo1);
    // Leaving the text line with a listed name in it would count as choosing that entry; here
    // only a real choice stores a player.
    QObject::disconnect(Combo1->lineEdit(), &QLineEdit::editingFinished, Combo1, nullptr);
    name_control(Combo1, "Player");
    QFont list_font = Combo1->font();
    list_font.setPointSize(12);
    Combo1->setFont(list_font);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Combo1);
    layout->addStretch();

    close_timer_.setInterval(kCloseDelay);
    connect(&close_timer_, &QTimer::timeout, this, [this] {
        close_timer_.stop();
        close();
    });
    // Only choosing an entry, with the mouse or the arrow keys, stores a player.
    connect(Combo1, &QComboBox::activated, this, &CurrentPlayerWindow::picked);

    close_timer_.stop();
    const Rect place = current_player_rect(context_.screen);
    setGeometry(place.x, place.y, place.width, place.height);
    Combo1->setEnabled(false);
    getplayers();
    Combo1->setEnabled(true);
}

CurrentPlayerWindow::~CurrentPlayerWindow() {
    // The list goes down after this window; nothing it reports on the way may reach us.
    Combo1->disconnect(this);
}

void CurrentPlayerWindow::getplayers() {
    Combo1->clear();
    const auto players = read_players(context_.data);
    for (const auto& player : players.records) {
        Combo1->addItem(qt_text(player.display_name()));
    }
    if (!players.found) {
        context_.prompter->notice("Players file not found .... create players first");
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

void CurrentPlayerWindow::storefile() {
    const QString name = Combo1->currentText();
    if (name.size() <= 1) {
        context_.prompter->notice("Select Player");
        return;
    }
    if (!write_current_player(context_.data, std_text(name))) {
        context_.prompter->stop_notice("current.plr cannot be written in the data directory " +
                                       context_.data.root.string() + " ... check installation");
    }
}

void CurrentPlayerWindow::picked() {
    storefile();
    close_timer_.start();
}

}  // namespace hw
