/*
 * Feeds a finished strokes table to a Qt table view, with its last row in bold. show_table()
 * replaces the table inside a model reset, and the view then reads counts, cells and headings from
 * it. The columns are a fixed list, while the rows and their captions come with the table.
 */
#include "insights/qt_strokes_table_model.hpp"

#include <QFont>

#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

bool is_to_par_row(const StrokesTable& table, std::size_t row) {
    // The To par row is known only by being last: of 6 rows it is row 5. Anything added below it
    // would take over the bold.
    return row + 1 == table.rows.size();
}

QFont bold_font() {
    QFont font;
    font.setBold(true);
    return font;
}

}  // namespace

void StrokesTableModel::show_table(StrokesTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int StrokesTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int StrokesTableModel::columnCount(const QModelIndex& parent) const {
    // The column list is constant, so an empty table has to be tested for, or it would still
    // report columns.
    return parent.isValid() || table_.rows.empty() ? 0 : static_cast<int>(kStrokesTableColumns.size());
}

QVariant StrokesTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const StrokesTableCell& cell = table_.rows[row].cells[column];
    switch (role) {
        case Qt::DisplayRole:
            return qt_text(cell.text);
        case Qt::AccessibleTextRole:
            return qt_text(strokes_cell_name(table_, row, column, qt_wording));
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            // An invalid QVariant tells the view there is no tooltip, where an empty string would
            // be a value.
            return cell.description.empty() ? QVariant() : QVariant(qt_text(cell.description));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            return is_to_par_row(table_, row) ? QVariant(bold_font()) : QVariant();
        default:
            return {};
    }
}

QVariant StrokesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const auto at = static_cast<std::size_t>(section);
    if (orientation == Qt::Horizontal && at < kStrokesTableColumns.size()) {
        // Column heads are constants translated here, while row captions are shown as the table
        // holds them.
        return qt_tr(kStrokesTableColumns[at]);
    }
    if (orientation == Qt::Vertical && at < table_.rows.size()) {
        return qt_text(table_.rows[at].caption);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace hw
