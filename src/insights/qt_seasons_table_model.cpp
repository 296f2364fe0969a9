/*
 * Feeds a finished seasons table to a Qt table view and places each mark's arrow to the right of
 * its figure. show_table() swaps in a whole table inside a model reset, after which the view asks
 * for counts, cells and headings. The arrows are drawn once, in the constructor, and data() hands
 * them out as decorations that MarkDelegate moves to the right. No figure or mark is worked out
 * here; both are read from table_.
 */
#include "insights/qt_seasons_table_model.hpp"

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

QColor qt_colour(Rgb colour) {
    return {colour.r, colour.g, colour.b};
}

// The arrow of a mark, drawn rather than written so that it looks the same in every font: a
// triangle pointing up (better), down (worse) or to the right (the same).
QPixmap arrow_picture(Mark mark) {
    // In pixmap coordinates y grows downwards. With a side of 12 the better arrow has its base at
    // (1, 10) and (11, 10) and its tip at (6, 2), and the arrow for the same has its tip at (10,
    // 6).
    constexpr int kSide = 12;
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qt_colour(mark_colour(mark)));
    QPolygonF triangle;
    switch (mark) {
        case Mark::Better:
            triangle << QPointF(1, kSide - 2) << QPointF(kSide - 1, kSide - 2) << QPointF(kSide / 2.0, 2);
            break;
        case Mark::Worse:
            triangle << QPointF(1, 2) << QPointF(kSide - 1, 2) << QPointF(kSide / 2.0, kSide - 2);
            break;
        case Mark::Same:
        case Mark::None:
            triangle << QPointF(2, 1) << QPointF(2, kSide - 1) << QPointF(kSide - 2, kSide / 2.0);
            break;
    }
    painter.drawPolygon(triangle);
    return picture;
}

}  // namespace

// A QPixmap needs a QGuiApplication, so one must exist before this model does. data() relies on
// the order of these pictures.
SeasonsTableModel::SeasonsTableModel(QObject* parent)
    : QAbstractTableModel(parent),
      arrows_{arrow_picture(Mark::Better), arrow_picture(Mark::Worse), arrow_picture(Mark::Same)} {}

void SeasonsTableModel::show_table(SeasonsTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int SeasonsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int SeasonsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant SeasonsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    // The column was checked against table_.columns only, so every row must hold at least that
    // many cells.
    const SeasonsTableCell& cell = table_.rows[row].cells[column];
    switch (role) {
        case Qt::DisplayRole:
            return qt_text(cell.text);
        case Qt::AccessibleTextRole:
            return qt_text(seasons_cell_name(table_, row, column, qt_wording));
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            if (cell.mark == Mark::None) {
                return {};
            }
            return qt_text(mark_against_text(cell.mark, table_.marked_against[column], qt_wording));
        case Qt::DecorationRole:
            if (cell.mark == Mark::None) {
                return {};
            }
            // None has already returned, so index 2 can only mean the same.
            return arrows_[cell.mark == Mark::Better ? 0 : cell.mark == Mark::Worse ? 1 : 2];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant SeasonsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A negative section must be turned away before the cast to std::size_t, which would make it a
    // huge index.
    if (role != Qt::DisplayRole || section < 0) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const auto at = static_cast<std::size_t>(section);
    if (orientation == Qt::Horizontal && at < table_.columns.size()) {
        return qt_text(table_.columns[at]);
    }
    if (orientation == Qt::Vertical && at < table_.rows.size()) {
        return qt_text(table_.rows[at].caption);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void MarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base call fills in the whole option, so the position has to be set after it.
    QStyledItemDelegate::initStyleOption(option, index);
    option->decorationPosition = QStyleOptionViewItem::Right;
}

}  // namespace hw
