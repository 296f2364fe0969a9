#pragma once

#include <QAbstractTableModel>

#include "insights/strokes_table.hpp"

namespace hw {

// The Where the Strokes Go table for a QTableView: a row per part and "To par" headed by its name,
// a column per group and To gain. A screen reader hears each cell with its part, its column and
// its figure in words ("After fairways missed, All rounds: +3.25 strokes per 18") and, as its
// description, what the figure is taken over ("42 holes, +0.31 per hole"); the To par row is bold.
class StrokesTableModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void show_table(StrokesTable table);
    const StrokesTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    StrokesTable table_;
};

}  // namespace hw
