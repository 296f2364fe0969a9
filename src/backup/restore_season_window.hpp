#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "backup/snapshots.hpp"
#include "shell/window_context.hpp"

class QPushButton;
class QTableWidget;

namespace hw {

// File > "Restore Season...": the snapshots of backups/, newest first, with their time, reason,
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

// File > "Back Up Season...": asks where, then writes the backup there.
void back_up_season_to_chosen_file(const WindowContext& context, QWidget* parent);

}  // namespace hw
