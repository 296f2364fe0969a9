/*
 * Lists the snapshots in a table and hands the chosen one, or a backup file picked elsewhere, to
 * restore_from; the functions at the end do the same for writing a backup. A table row and the
 * entry of snapshots_ at the same index belong together, so list_snapshots refills both, and it
 * runs again after each restore attempt. The folder of the last written backup is kept in the
 * settings, and both file dialogs open there.
 */
#include "backup/restore_season_window.hpp"

#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "backup/backup_prompts.hpp"
#include "datafiles/marked_text.hpp"
#include "ui/prompter.hpp"
#include "ui/qt_text.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

QString backup_filter() {
    return qt_tr(HW_TR("Holtwinder", "Holtwinder backups (*.zip)"));
}

// encodeName gives the bytes Qt uses for file names, so a name with accented letters is not put
// through a different conversion on its way to std::filesystem.
std::filesystem::path file_path(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

constexpr auto kBackupFolderKey = "backups/folder";

// A QSettings cannot be copied; the returned temporary is built directly in the caller. Every call
// opens the same store, so a value set through one object is found by the next.
QSettings settings() {
    return QSettings(QStringLiteral("Holtwinder"), QStringLiteral("Holtwinder"));
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    // The flags leave out ItemIsEditable, so the cell can be selected but not typed into. The
    // table owns the item once setItem has taken it.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}

}  // namespace

RestoreSeasonWindow::RestoreSeasonWindow(const WindowContext& context,
                                         std::function<bool()> close_task_windows, QWidget* parent)
    : QDialog(parent),
      context_(context),
      close_task_windows_(std::move(close_task_windows)),
      table_(new QTableWidget(0, 4, this)),
      restore_button_(new QPushButton(qt_tr(HW_TR("Holtwinder", "&Restore")), this)) {
    setWindowTitle(qt_tr(kRestoreTitle));
    setObjectName(QStringLiteral("RestoreSeasonWindow"));

    auto* caption = new QLabel(
        qt_tr(HW_TR("Holtwinder", "&Snapshots of all data, taken before changes (the newest %1 are kept):"))
            .arg(static_cast<int>(kSnapshotsKept)),
        this);
    label_control(caption, table_);
    table_->setObjectName(QStringLiteral("Snapshots"));
    table_->setHorizontalHeaderLabels(
        {qt_tr(HW_TR("Holtwinder", "Time")), qt_tr(HW_TR("Holtwinder", "Reason")),
         qt_tr(HW_TR("Holtwinder", "Players")), qt_tr(HW_TR("Holtwinder", "Rounds"))});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // The reason is the column of free text, so it takes the width the others leave.
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    auto* from_file = new QPushButton(qt_tr(HW_TR("Holtwinder", "&From a file...")), this);
    auto* close = new QPushButton(qt_tr(HW_TR("Holtwinder", "&Close")), this);
    restore_button_->setObjectName(QStringLiteral("Restore"));
    from_file->setObjectName(QStringLiteral("FromFile"));
    close->setObjectName(QStringLiteral("Close"));
    auto* buttons = new QDialogButtonBox(this);
    // The action role neither accepts nor rejects the dialog, so it stays open after a restore and
    // shows the new list.
    buttons->addButton(restore_button_, QDialogButtonBox::ActionRole);
    buttons->addButton(from_file, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);

    // currentRow is -1 when no cell is current; restore_row turns that down.
    connect(restore_button_, &QPushButton::clicked, this, [this] { restore_row(table_->currentRow()); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { restore_row(row); });
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { restore_button_->setEnabled(!table_->selectedItems().isEmpty()); });
    connect(from_file, &QPushButton::clicked, this, &RestoreSeasonWindow::choose_file);
    // The box's own rejected signal is not connected, so the button has to close the dialog
    // itself.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Runs once the columns, the button and the connections exist, since it fills the table,
    // selects a row and sets the button's state.
    list_snapshots();
    resize(720, 420);
}

void RestoreSeasonWindow::list_snapshots() {
    // The hw:: is needed: without it the name would find this member function, which hides the
    // free one.
    snapshots_ = hw::list_snapshots(context_.data);
    table_->setRowCount(static_cast<int>(snapshots_.size()));
    // The member pointer lets one lambda serve both count columns. A snapshot without counts shows
    // a question mark, so it is not mistaken for an empty season with 0 players.
    const auto number = [](const std::optional<SeasonCounts>& counts, int SeasonCounts::*field) {
        return counts ? QString::number((*counts).*field) : QStringLiteral("?");
    };
    for (int row = 0; row < table_->rowCount(); ++row) {
        const SnapshotEntry& snapshot = snapshots_[static_cast<std::size_t>(row)];
        const auto right = Qt::AlignRight | Qt::AlignVCenter;
        table_->setItem(row, 0, cell(qt_text(shown_time(snapshot.time))));
        table_->setItem(row, 1, cell(qt_text(shown_reason(snapshot.reason, qt_wording))));
        table_->setItem(row, 2, cell(number(snapshot.counts, &SeasonCounts::players), right));
        table_->setItem(row, 3, cell(number(snapshot.counts, &SeasonCounts::rounds), right));
    }
    // Measured after the rows are filled, because the width comes from the cells' contents.
    table_->resizeColumnToContents(0);
    if (table_->rowCount() > 0) {
        table_->selectRow(0);
    }
    // An empty table has no selection to change, so the selection signal may not come; without
    // this line the button would stay enabled with nothing to restore.
    restore_button_->setEnabled(table_->rowCount() > 0);
}

bool RestoreSeasonWindow::restore_row(int row) {
    if (row < 0 || row >= static_cast<int>(snapshots_.size())) {
        return false;
    }
    // A copy, so the entry does not depend on snapshots_, which list_snapshots replaces.
    const SnapshotEntry snapshot = snapshots_[static_cast<std::size_t>(row)];
    const bool restored =
        restore_from(context_.data, *context_.prompter, snapshot.file,
                     snapshot_description(snapshot, wording_of(*context_.prompter)), close_task_windows_);
    // Listed again whatever the result, as the attempt may have added a snapshot. This also moves
    // the selection back to the first row.
    list_snapshots();
    return restored;
}

bool RestoreSeasonWindow::restore_file(const QString& file) {
    const auto path = file_path(file);
    const bool restored =
        restore_from(context_.data, *context_.prompter, path,
                     backup_file_description(path, wording_of(*context_.prompter)), close_task_windows_);
    list_snapshots();
    return restored;
}

void RestoreSeasonWindow::choose_file() {
    const QString file = QFileDialog::getOpenFileName(
        this, qt_tr(HW_TR("Holtwinder", "Restore All Data From a File")), backup_folder(), backup_filter());
    // A cancelled dialog gives an empty name.
    if (!file.isEmpty()) {
        restore_file(file);
    }
}

QString backup_folder() {
    const QString folder = settings().value(kBackupFolderKey).toString();
    // The home folder also stands in when the remembered folder is gone, such as one on a drive no
    // longer attached.
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

bool back_up_to_file(const WindowContext& context, const QString& file) {
    // A failed backup returns before the settings are touched, so the folder of the last good one
    // stays remembered.
    if (!back_up_season(context.data, *context.prompter, file_path(file))) {
        return false;
    }
    // A restore from a file starts where the golfer keeps the backups.
    settings().setValue(kBackupFolderKey, QFileInfo(file).absolutePath());
    return true;
}

void back_up_season_to_chosen_file(const WindowContext& context, QWidget* parent) {
    // The ISO date gives names such as Holtwinder backup 2026-12-16.zip, which sort by day.
    const std::string name = fill_in(qt_wording(HW_TR("Holtwinder", "Holtwinder backup %1.zip")),
                                     {QDate::currentDate().toString(Qt::ISODate).toStdString()});
    const QString suggested = backup_folder() + QLatin1Char('/') + QString::fromStdString(name);
    QString file = QFileDialog::getSaveFileName(parent, qt_tr(kBackUpTitle), suggested, backup_filter());
    if (file.isEmpty()) {
        return;
    }
    if (!file.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) {
        file += QStringLiteral(".zip");
    }
    // The result can be dropped here, because back_up_season has already told the golfer how it
    // went.
    back_up_to_file(context, file);
}

}  // namespace hw
