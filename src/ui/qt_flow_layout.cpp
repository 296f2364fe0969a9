/*
 * Lays widgets out like words in a paragraph, left to right and onto a new line when the width
 * runs out. arrange does the work in one pass: heightForWidth runs it only to measure and
 * setGeometry runs it to place the items, so both follow the same line breaks. The layout owns its
 * items until takeAt hands them out.
 */
#include "ui/qt_flow_layout.hpp"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace hw {

FlowLayout::FlowLayout(int spacing) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

FlowLayout::~FlowLayout() {
    // takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int FlowLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    // As narrow as its widest item: the others can go on lines of their own.
    QSize least;
    for (const QLayoutItem* item : items_) {
        least = least.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    // All on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        width += (width > 0 ? gap() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::gap() const {
    // A negative spacing defers to the parent widget's style.
    if (spacing() >= 0) {
        return spacing();
    }
    const QWidget* owner = parentWidget();
    return owner != nullptr ? owner->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, owner)
                            : 6;
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int line_height = 0;
    for (QLayoutItem* item : items_) {
        const QSize size = item->sizeHint();
        // right() is x + width - 1, hence the + 1: an item ending exactly at the edge still fits.
        // At width 100 with a gap of 6, items 40 wide start at 0 and 46; a third at 92 would end
        // at 132, so it wraps. The first test keeps an item wider than the area from leaving an
        // empty line above it.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += line_height + gap();
            line_height = 0;
        }
        if (place) {
            item->setGeometry(QRect(QPoint(x, y), size));
        }
        x += size.width() + gap();
        line_height = std::max(line_height, size.height());
    }
    // area.y() already lies below the top margin, so only the bottom one is added.
    return y + line_height - rect.y() + contentsMargins().bottom();
}

}  // namespace hw
