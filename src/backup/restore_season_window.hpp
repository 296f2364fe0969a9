#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "backup/snapshots.hpp"
#include "shell/window_context.hpp"

class QPushButton;
class QTableWidget;

namespace hw {

// File > "Restore All Data...": the snapshots of backups/, newest first, with their time, reason,
// players and rounds, and "From a file..." for a backup kept elsewhere.
class RestoreSeasonWindow : public QDialog {
    Q_OBJECT
  public:
    RestoreSeasonWindow(const WindowContext& context, std::function<bool()> close_task_windows,
                        QWidget* parent = nullptr);

    QTableWidget* snapshot_table() const { return table_; }
    // Restores the snapshot of that row, after the golfer's yes. True when restored.
    bool restore_row(int row);
    // Restores a backup file picked elsewhere, after the golfer's yes. True when restored.
    bool restore_file(const QString& file);

  private:
    void list_snapshots();
    void choose_file();

    WindowContext context_;
    std::function<bool()> close_task_windows_;
    QTableWidget* table_;
    QPushButton* restore_button_;
    std::vector<SnapshotEntry> snapshots_;
};

// File > "Back Up All Data...": asks where, then writes the backup there.
void back_up_season_to_chosen_file(const WindowContext& context, QWidget* parent);
// Writes the backup into the file and tells the golfer; once written, its folder is where the
// next backup is suggested and where "From a file..." opens. True when written.
bool back_up_to_file(const WindowContext& context, const QString& file);
// The folder the last backup was written to, or the home folder before the first one.
QString backup_folder();

}  // namespace hw
