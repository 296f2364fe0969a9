/*
 * Supplies what windows over a player's history have in common: player lists, title lines, table
 * settings, a File menu and CSV export, all as free functions that keep no state of their own. New
 * widgets are made under a Qt parent, which deletes them. One function fills a player list afresh;
 * another refills it after the files changed and reports whether the player shown is still there.
 * Failures reach the golfer through the prompter, not through exceptions or return values.
 */
#include "insights/qt_history_window.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "analysis/round_card.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"

namespace hw {

std::string current_player_or_notice(const WindowContext& context) {
    // A stored name that is empty counts as no player, so a caller has only the empty result to
    // test for.
    if (auto name = read_current_player(context.data); name && !name->empty()) {
        return std::move(*name);
    }
    context.prompter->notice(kSelectCurrentPlayerFromMain);
    return {};
}

void fill_player_list(QComboBox* list, const DataDir& dir, const std::string& current_player) {
    // Filling a combo box changes its current entry several times. With its signals held back no
    // slot runs on a half-filled list, but the caller must bring the figures up to date itself.
    const QSignalBlocker quiet(list);
    fill_name_list(list, names_current_first(read_players(dir).records, current_player));
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

QComboBox* new_pick_list(QWidget* parent, const char* object_name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(object_name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

void add_labelled_list(QLayout* row, const char* caption, QComboBox* list) {
    // The list must already have a parent: the pair takes its place there.
    auto* pair = new QWidget(list->parentWidget());
    auto* together = new QHBoxLayout(pair);
    // The room after the list keeps it apart from the next caption.
    together->setContentsMargins(0, 0, 12, 0);
    auto* label = new QLabel(qt_tr(caption), pair);
    label_control(label, list);
    // From here on the list's parent is the pair, so moving or hiding the pair takes label and
    // list together.
    list->setParent(pair);
    together->addWidget(label);
    together->addWidget(list);
    row->addWidget(pair);
}

bool refill_player_list(QComboBox* list, const DataDir& dir, const std::string& current_player,
                        const std::string& shown_player) {
    const QSignalBlocker quiet(list);
    // A current player removed since is no longer offered.
    const std::vector<PlayerRecord> players = read_players(dir).records;
    const bool current_on_file = std::any_of(players.begin(), players.end(), [&](const PlayerRecord& player) {
        return player.display_name() == current_player;
    });
    fill_name_list(list, names_current_first(players, current_on_file ? current_player : std::string()));
    // findText gives -1 for a name no longer listed, and setting index -1 clears the choice, which
    // makes the result false.
    list->setCurrentIndex(list->findText(qt_text(shown_player)));
    return list->currentIndex() >= 0;
}

QLabel* new_title_line(QWidget* parent) {
    auto* title = new QLabel(parent);
    title->setObjectName(QStringLiteral("title_line"));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return title;
}

QLabel* new_showing_line(QWidget* parent) {
    QLabel* line = new_title_line(parent);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow the text flags, because QLabel picks a focus policy of its own whenever those
    // are set. StrongFocus lets Tab reach the line.
    line->setFocusPolicy(Qt::StrongFocus);
    name_control(line, HW_TR("Holtwinder", "Showing"));
    return line;
}

void set_up_figure_table(QTableView* table) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setTabKeyNavigation(false);
}

void show_title(QLabel* title_line, const std::string& text) {
    title_line->setText(qt_text(text));
    // The accessible name tells the two kinds of line apart: new_showing_line sets one,
    // new_title_line does not.
    if (!title_line->accessibleName().isEmpty()) {
        title_line->setAccessibleDescription(qt_text(text));
    }
}

void add_history_file_menu(QMenuBar* menus, QWidget* window, const HistoryFileActions& actions) {
    QMenu* file = menus->addMenu(qt_tr(HW_TR("Holtwinder", "&File")));
    // Each function is copied into its connection, so `actions` need not outlive this call. With
    // `window` as the context, the connections end when it is destroyed.
    file->addAction(qt_tr(HW_TR("Holtwinder", "&Save Picture...")), window, actions.save_picture);
    file->addAction(qt_tr(HW_TR("Holtwinder", "&Print...")), window, actions.print);
    file->addAction(qt_tr(HW_TR("Holtwinder", "&Export Table...")), window, actions.export_table);
    file->addSeparator();
    file->addAction(qt_tr(HW_TR("Holtwinder", "E&xit")), window, &QWidget::close);
    // Shown only when the menus do not fit; a screen reader still needs its name.
    if (auto* more = menus->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))) {
        name_control(more, HW_TR("Holtwinder", "More menus"));
    }
}

void export_table_file(QWidget* window, Prompter& prompter, std::string_view title, const std::string& csv) {
    const QString file = picture_dialogs().table_file(window->window(), qt_text(title) + ".csv");
    // No file was chosen: nothing is written and nothing is said.
    if (file.isEmpty()) {
        return;
    }
    const std::filesystem::path path = file.toStdString();
    std::filesystem::path temporary = path;
    // Added to the whole name, "Oak.csv" giving "Oak.csv.tmp", so the temporary file lies in the
    // same folder as the final one.
    temporary += ".tmp";
    if (!replace_file(path, temporary, csv)) {
        prompter.notice(
            fill_in(prompter.wording(HW_TR("Holtwinder", "%1 cannot be written ... check the folder")),
                    {path.string()}));
    }
}

}  // namespace hw
