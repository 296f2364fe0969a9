/*
 * Builds the accessible children of a canvas widget from its description. canvas_factory gives a
 * CanvasWidget a CanvasAccessible, whose child queries first call sync; when the widget's version
 * number differs from the one last built, sync drops the old pieces and makes a DescribedLine or a
 * DescribedTableView for each described piece. A table in turn makes its headings and cells and
 * deletes them with itself. The pieces copy their texts when built and do not go back to the
 * description, and they hold plain pointers to their parents, which must outlive them.
 */
#include "ui/qt_canvas_accessibility.hpp"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <variant>
#include <vector>

#include "ui/qt_canvas.hpp"
#include "ui/qt_read_only_text.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

// A described text, as it was when the canvas was drawn.
class ReadOnlyText : public ReadOnlyAccessibleText {
  public:
    explicit ReadOnlyText(QString shown) : shown_(std::move(shown)) {}

  protected:
    const QString& shown() const { return shown_; }
    QString shown_text() const override { return shown_; }

  private:
    QString shown_;
};

// What every described piece shares: it belongs to one canvas widget, lies on it and has no
// object of its own.
class DescribedPiece : public QAccessibleInterface {
  public:
    DescribedPiece(CanvasWidget* canvas, QAccessibleInterface* parent) : canvas_(canvas), parent_(parent) {}

    bool isValid() const override { return !canvas_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    // The recipes say what is drawn, not where; the whole surface is the best place to point at.
    QRect rect() const override {
        return canvas_ ? QRect(canvas_->mapToGlobal(QPoint(0, 0)), canvas_->size()) : QRect();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

  private:
    // Turns null when the widget is destroyed; isValid, window and rect test it, since a piece can
    // still be asked after that.
    QPointer<CanvasWidget> canvas_;
    // Not owned. It is the interface that deletes this piece, so the pointer stays good for the
    // piece's whole life.
    QAccessibleInterface* parent_;
};

// One line of the description, heard as it stands.
class DescribedLine : public DescribedPiece, public ReadOnlyText {
  public:
    DescribedLine(CanvasWidget* canvas, QAccessibleInterface* parent, const std::string& line)
        : DescribedPiece(canvas, parent), ReadOnlyText(qt_tr(line)) {}

    // Overriding this overload hides the ones inherited from ReadOnlyText, which is why the using
    // line below brings them back.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? shown() : QString();
    }
    using ReadOnlyText::text;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void* interface_cast(QAccessible::InterfaceType kind) override {
        // The void pointer must point at the QAccessibleTextInterface part. With several base
        // classes its address can differ from this, so the cast comes before the conversion to
        // void*.
        return kind == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
};

// A row or column heading of a described table.
class DescribedHeader : public DescribedPiece {
  public:
    DescribedHeader(CanvasWidget* canvas, QAccessibleInterface* table, const std::string& heading,
                    QAccessible::Role role)
        : DescribedPiece(canvas, table), heading_(qt_tr(heading)), role_(role) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? heading_ : QString();
    }
    QAccessible::Role role() const override { return role_; }

  private:
    QString heading_;
    QAccessible::Role role_;
};

// Declared ahead because a cell points at its table while the table's constructor creates cells;
// the cell methods that call the table are defined after it.
class DescribedTableView;

// A cell: its name is the whole sentence a reader needs ("Fairways, LAST 5: 54.2, better than
// the average"); its text is what it shows, its description what its colour means.
class DescribedTableCell : public DescribedPiece, public QAccessibleTableCellInterface, public ReadOnlyText {
  public:
    DescribedTableCell(CanvasWidget* canvas, DescribedTableView* table, const DescribedTable& described,
                       int row, int column);

    QString text(QAccessible::Text kind) const override;
    using ReadOnlyText::text;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType kind) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    DescribedTableView* table_;
    int row_;
    int column_;
    QString sentence_;
    QString meaning_;
};

// A described table: its cells are its children, row by row; its headings hang beside them.
class DescribedTableView : public DescribedPiece, public QAccessibleTableInterface {
  public:
    // Headings and cells get this while the table is still under construction, so their
    // constructors may only store the pointer, not call through it.
    DescribedTableView(CanvasWidget* canvas, QAccessibleInterface* parent, const DescribedTable& described)
        : DescribedPiece(canvas, parent), name_(qt_tr(described.name)) {
        for (const auto& heading : described.row_headers) {
            row_headers_.push_back(adopt(new DescribedHeader(canvas, this, heading, QAccessible::RowHeader)));
        }
        for (const auto& heading : described.column_headers) {
            column_headers_.push_back(
                adopt(new DescribedHeader(canvas, this, heading, QAccessible::ColumnHeader)));
        }
        rows_ = static_cast<int>(described.cells.size());
        // The column count comes from the headings, so each row in cells needs at least that many
        // entries: the cell constructor indexes them without a check. With 4 headings, entries
        // past the fourth in a row are left out.
        columns_ = static_cast<int>(described.column_headers.size());
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                cells_.push_back(adopt(new DescribedTableCell(canvas, this, described, row, column)));
            }
        }
    }
    ~DescribedTableView() override {
        // deleteAccessibleInterface drops the id from Qt's cache and deletes the object too, so
        // the raw pointers in the other vectors need no delete of their own.
        for (const QAccessible::Id id : owned_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // A copy would delete the same ids a second time.
    DescribedTableView(const DescribedTableView&) = delete;
    DescribedTableView& operator=(const DescribedTableView&) = delete;

    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? name_ : QString();
    }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(index)]
                                                                     : nullptr;
    }
    int childCount() const override { return static_cast<int>(cells_.size()); }
    // A heading gives -1: its parent is the table, but it is not among the children.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto found = std::find(cells_.begin(), cells_.end(), child);
        return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
    }
    void* interface_cast(QAccessible::InterfaceType kind) override {
        return kind == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The column is checked before the index is computed. With 3 columns, cell (1, 2) is child
        // 1 * 3 + 2 = 5, while an unchecked (0, 3) would give child 3, the first cell of row 1.
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
            return nullptr;
        }
        return child(row * columns_ + column);
    }
    // Nothing here can be selected, so the selection queries answer none and the requests to
    // change it return false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return heading(column_headers_, column); }
    QString rowDescription(int row) const override { return heading(row_headers_, row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return columns_; }
    int rowCount() const override { return rows_; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A table's contents do not change after construction; sync replaces the whole table, so there
    // is no model change to follow.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* row_header(int row) const { return at(row_headers_, row); }
    QAccessibleInterface* column_header(int column) const { return at(column_headers_, column); }

  private:
    // Registering puts the piece in Qt's cache and yields the id by which the destructor deletes
    // it. A heading or cell made without adopt would be left behind when the table goes.
    QAccessibleInterface* adopt(QAccessibleInterface* piece) {
        owned_.push_back(QAccessible::registerAccessibleInterface(piece));
        return piece;
    }
    static QAccessibleInterface* at(const std::vector<QAccessibleInterface*>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                                   : nullptr;
    }
    static QString heading(const std::vector<QAccessibleInterface*>& list, int index) {
        const QAccessibleInterface* header = at(list, index);
        return header ? header->text(QAccessible::Name) : QString();
    }

    QString name_;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<QAccessibleInterface*> row_headers_;
    std::vector<QAccessibleInterface*> column_headers_;
    std::vector<QAccessibleInterface*> cells_;
    std::vector<QAccessible::Id> owned_;
};

// The shown text is trimmed, so padding around a figure is not read out. cell_sentence words the
// parts with qt_wording as it joins them, so the finished sentence goes through qt_text rather
// than qt_tr.
DescribedTableCell::DescribedTableCell(CanvasWidget* canvas, DescribedTableView* table,
                                       const DescribedTable& described, int row, int column)
    : DescribedPiece(canvas, table),
      ReadOnlyText(
          qt_tr(described.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].text)
              .trimmed()),
      table_(table),
      row_(row),
      column_(column),
      sentence_(qt_text(cell_sentence(described, static_cast<std::size_t>(row),
                                      static_cast<std::size_t>(column), qt_wording))),
      meaning_(
          qt_tr(described.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].meaning)) {}

QString DescribedTableCell::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return sentence_;
        case QAccessible::Value:
            return shown();
        case QAccessible::Description:
            return meaning_;
        default:
            return {};
    }
}

void* DescribedTableCell::interface_cast(QAccessible::InterfaceType kind) {
    if (kind == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    if (kind == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return nullptr;
}

QList<QAccessibleInterface*> DescribedTableCell::columnHeaderCells() const {
    // A missing heading gives an empty list, so no null pointer reaches the caller.
    QAccessibleInterface* header = table_->column_header(column_);
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> DescribedTableCell::rowHeaderCells() const {
    QAccessibleInterface* header = table_->row_header(row_);
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* DescribedTableCell::table() const {
    return table_;
}

// The drawing surface: its own controls first, then the described pieces.
class CanvasAccessible : public QAccessibleWidget {
  public:
    explicit CanvasAccessible(CanvasWidget* canvas) : QAccessibleWidget(canvas) {}
    // Deletes without announcing: the surface itself is going, and its pieces hold pointers to it.
    ~CanvasAccessible() override { forget_pieces(false); }
    CanvasAccessible(const CanvasAccessible&) = delete;
    CanvasAccessible& operator=(const CanvasAccessible&) = delete;

    int childCount() const override {
        // Syncing before counting gives the current pieces even to a reader that asks before the
        // queued refresh has run.
        sync();
        return QAccessibleWidget::childCount() + static_cast<int>(pieces_.size());
    }
    QAccessibleInterface* child(int index) const override {
        sync();
        // The widget's own controls take the first indexes. With 2 controls and 3 pieces, index 3
        // is piece 3 - 2 = 1, and index 5 is past the end and gives null. A negative index goes to
        // QAccessibleWidget.
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) {
            return QAccessibleWidget::child(index);
        }
        const auto piece = static_cast<std::size_t>(index - controls);
        return piece < pieces_.size() ? pieces_[piece] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        sync();
        // Pieces are looked for first, because QAccessibleWidget knows only the widget's own
        // children. A found piece counts on from the controls, the reverse of child.
        const auto found = std::find(pieces_.begin(), pieces_.end(), child);
        if (found != pieces_.end()) {
            return QAccessibleWidget::childCount() + static_cast<int>(found - pieces_.begin());
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    // Rebuilds the pieces when the canvas has said something new since they were built.
    void sync() const {
        auto* canvas = static_cast<CanvasWidget*>(widget());
        // widget() is null once the widget is gone. Both version numbers begin at 0, so a canvas
        // that has described nothing causes no rebuild.
        if (canvas == nullptr || canvas->description_version() == built_version_) {
            return;
        }
        forget_pieces(true);
        // Recorded before the new pieces are announced: a reader that answers an event with a
        // query comes back into sync, which then returns at once instead of rebuilding in the
        // middle of this loop.
        built_version_ = canvas->description_version();
        for (const auto& piece : canvas->canvas().description().pieces()) {
            QAccessibleInterface* made = nullptr;
            if (const auto* line = std::get_if<std::string>(&piece)) {
                made = new DescribedLine(canvas, parent_of_pieces(), *line);
            } else {
                made = new DescribedTableView(canvas, parent_of_pieces(), std::get<DescribedTable>(piece));
            }
            QAccessible::registerAccessibleInterface(made);
            // In the list before its event goes out, so that indexOfChild finds it.
            pieces_.push_back(made);
            QAccessibleEvent created(made, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
    }

  private:
    // The pieces hang under this interface; asking for children never changes what it is.
    QAccessibleInterface* parent_of_pieces() const { return const_cast<CanvasAccessible*>(this); }

    void forget_pieces(bool announce) const {
        for (QAccessibleInterface* piece : pieces_) {
            if (announce) {
                // Sent while the piece still exists, since the event refers to it.
                QAccessibleEvent destroyed(piece, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&destroyed);
            }
            // This deletes the piece as well, and a table's destructor then deletes its headings
            // and cells.
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(piece));
        }
        pieces_.clear();
    }

    // Built on demand from the canvas's description, so kept even by the const queries.
    mutable std::vector<QAccessibleInterface*> pieces_;
    mutable std::uint64_t built_version_ = 0;
};

// Qt asks the installed factories when an object needs an interface; null leaves the object to the
// others. The cast decides rather than the class name passed in, so classes derived from
// CanvasWidget match too.
QAccessibleInterface* canvas_factory(const QString&, QObject* object) {
    if (auto* canvas = dynamic_cast<CanvasWidget*>(object)) {
        return new CanvasAccessible(canvas);
    }
    return nullptr;
}

}  // namespace

void install_canvas_accessibility() {
    // A function's static is initialised once, so the first call installs the factory and later
    // widgets add no second one.
    static const bool installed = [] {
        QAccessible::installFactory(canvas_factory);
        return true;
    }();
    (void)installed;
}

void refresh_canvas_accessibility(CanvasWidget* widget) {
    // The query makes the interface if there is none yet; a new one starts at version 0, so sync
    // then builds the pieces for whatever has been described. Any other kind of interface makes
    // the cast null and is left alone.
    if (auto* canvas = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(widget))) {
        canvas->sync();
    }
}

}  // namespace hw
