#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <array>

#include "insights/seasons_table.hpp"

namespace hw {

// The Seasons and Courses table for a QTableView: a row per figure headed by its caption, a column
// per group headed by its name. Each cell shows its figure, and a season's mark as a coloured
// arrow beside it; a screen reader hears the cell with its group, its figure and its mark in words
// ("1999, Putts per 18: 31.20, better than 1998").
class SeasonsTableModel : public QAbstractTableModel {
  public:
    explicit SeasonsTableModel(QObject* parent = nullptr);

    void show_table(SeasonsTable table);
    const SeasonsTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    SeasonsTable table_;
    std::array<QPixmap, 3> arrows_;  // better, worse, the same
};

// Draws a season's arrow right after its own figure, at the right of the cell, rather than at its
// left where it stood next to the figure of the season before.
class MarkDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace hw
