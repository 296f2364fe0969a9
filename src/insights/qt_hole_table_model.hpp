#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QSortFilterProxyModel>

#include "insights/hole_table.hpp"

namespace hw {

// The hole table for a QTableView: each cell's text, the number it sorts by, and what a screen
// reader says of it ("Hole 7, To par: +1.45"); the three hardest holes on a red ground, OUT, IN
// and TOTAL in bold on grey.
class HoleTableModel : public QAbstractTableModel {
  public:
    // The ground of the three hardest holes' rows.
    static const QColor kHardestGround;
    // The number a cell sorts by, under this role; none for "-" and for an empty cell.
    static constexpr int kSortRole = Qt::UserRole;
    // True for the rows of OUT, IN and TOTAL.
    static constexpr int kTotalRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void show_table(HoleTable table);
    const HoleTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    HoleTable table_;
};

// The column heads of the hole table, each as narrow as its words allow: a head of two words or
// more shown on two lines ("Up & down" over "%"; the model and a screen reader keep it on one),
// and room for the sort arrow only in the column the table is sorted by rather than in all twenty.
class HoleTableHeader : public QHeaderView {
  public:
    explicit HoleTableHeader(QWidget* parent = nullptr);

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logical_index) const override;
    QSize sectionSizeFromContents(int logical_index) const override;
};

// Sorts the holes by any column, a figure the holes lack ("-") lowest and equal figures in hole
// order, while OUT, IN and TOTAL stay below the holes in their own order, whichever way it sorts.
class HoleSortModel : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace hw
