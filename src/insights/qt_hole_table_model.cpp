/*
 * Presents a HoleTable in a Qt table view. The model holds the table and answers for each cell's
 * text, colours, font and spoken name; the header breaks long heads over two lines; the sort model
 * orders the holes and keeps the total rows beneath them. Sorting never reads the shown text: the
 * model offers the number and the total mark under roles of their own, and the sort model compares
 * those.
 */
#include "insights/qt_hole_table_model.hpp"

#include <QColor>
#include <QFont>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

#include "datafiles/marked_text.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

const QColor kTotalGround(230, 230, 230);
constexpr std::string_view kHardestMeaning = HW_TR("Holtwinder", "one of the three hardest holes");

// "Up & down %" as "Up & down" over "%": the last word on a line of its own.
QString two_line_caption(QString text) {
    // The space itself becomes the line break, so the length stays the same. A head of one word,
    // such as "Par", is left alone.
    const qsizetype last_space = text.lastIndexOf(QLatin1Char(' '));
    if (last_space > 0) {
        text[last_space] = QLatin1Char('\n');
    }
    return text;
}

}  // namespace

const QColor HoleTableModel::kHardestGround(255, 215, 215);

void HoleTableModel::show_table(HoleTable table) {
    // The table must change between the two reset calls: views then drop their old indexes and ask
    // again for rows, cells and heads, which may now be in another unit.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int HoleTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int HoleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kHoleTableColumnCount);
}

QVariant HoleTableModel::data(const QModelIndex& index, int role) const {
    // The subscripts below are unchecked and rely on this test.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const HoleTableRow& row = table_.rows[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    const HoleTableCell& cell = row.cells[column];
    switch (role) {
        case Qt::DisplayRole:
            return qt_text(cell.text);
        case Qt::AccessibleTextRole:
            return qt_text(hole_cell_name(row, column, table_.distances, qt_wording));
        case Qt::AccessibleDescriptionRole:
            return row.hardest ? qt_tr(kHardestMeaning) : QVariant();
        case kSortRole:
            // A cell without a number gives an invalid QVariant, not 0, so that lessThan can tell
            // "-" from a real 0.00.
            return cell.value ? QVariant(*cell.value) : QVariant();
        case kTotalRole:
            return row.total;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // Asked first, so the hardest ground would win over the total ground.
            if (row.hardest) {
                return QVariant::fromValue(kHardestGround);
            }
            return row.total ? QVariant::fromValue(kTotalGround) : QVariant();
        case Qt::FontRole:
            if (row.total || row.hardest) {
                QFont font;
                font.setBold(true);
                return QVariant::fromValue(font);
            }
            return {};
        default:
            return {};
    }
}

QVariant HoleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < static_cast<int>(kHoleTableColumnCount)) {
        return qt_tr(hole_column_head(static_cast<std::size_t>(section), table_.distances));
    }
    // Other requests, such as the row numbers of a vertical header, get Qt's standard answer.
    return QAbstractTableModel::headerData(section, orientation, role);
}

HoleTableHeader::HoleTableHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // QTableView makes only its own built-in header clickable and highlighted; a header put in its
    // place has to ask for both.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void HoleTableHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logical_index) const {
    QHeaderView::initStyleOptionForIndex(option, logical_index);
    // Done after the base class has filled in the text. Measuring below goes through here too, so
    // a section is sized for the two lines it shows.
    option->text = two_line_caption(option->text);
}

QSize HoleTableHeader::sectionSizeFromContents(int logical_index) const {
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logical_index);
    // As wide as the head in bold, as it is shown while a cell of its column is current.
    QFont bold = font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    // The style makes room for the sort arrow beside every head it is asked about, as wide as the
    // head is high: only the sorted column shows one.
    const bool sorted = isSortIndicatorShown() && logical_index == sortIndicatorSection();
    // Either arrow direction would do, since this option only measures and is not painted.
    option.sortIndicator = sorted ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

bool HoleSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Qt sorts downward by asking lessThan(right, left): what stays below the holes and what keeps
    // hole order has to be answered for either way.
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    const bool left_total = left.data(HoleTableModel::kTotalRole).toBool();
    const bool right_total = right.data(HoleTableModel::kTotalRole).toBool();
    // These are rows of the source table, so ties keep hole order both ways. If holes 3 and 12
    // (rows 2 and 11) share an average, upward asks about (3, 12) and 2 < 11 holds; downward asks
    // about (12, 3) and 11 > 2 holds. Hole 3 comes first each time.
    const bool in_row_order = ascending ? left.row() < right.row() : left.row() > right.row();
    if (left_total != right_total) {
        // Downward, "less" means shown later: for TOTAL against Hole 7 the total has to count as
        // less to stay at the bottom.
        return ascending ? right_total : left_total;
    }
    if (left_total) {
        return in_row_order;
    }
    const QVariant a = left.data(HoleTableModel::kSortRole);
    const QVariant b = right.data(HoleTableModel::kSortRole);
    if (a.isValid() != b.isValid()) {
        // A cell without a number counts as less than any number: first among the holes upward,
        // last among them downward.
        return !a.isValid();
    }
    if (!a.isValid() || a.toDouble() == b.toDouble()) {
        return in_row_order;
    }
    return a.toDouble() < b.toDouble();
}

}  // namespace hw
