/*
 * Draws the toolbar and turns pointer and keyboard input into signals. An icon button reports its
 * kind whenever the pointer enters or moves over it, and the strip passes that on, together with
 * clicks, under its own signals. Moves that no icon accepts count as moves over the bare strip.
 * The tip box is only created and styled here, and stays hidden until the strip's owner shows it.
 */
#include "shell/toolbar_widget.hpp"

#include <QEnterEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "datafiles/marked_text.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

ToolbarIconButton::ToolbarIconButton(const ToolbarIcon& icon, QWidget* parent)
    : QAbstractButton(parent), kind_(icon.kind) {
    // Pictures are compiled into the program; a build without them still gets working buttons.
    if (QFile::exists(qt_text(icon.picture))) {
        picture_.load(qt_text(icon.picture));
    }
    setObjectName(QStringLiteral("icon%1").arg(icon.kind));
    name_control(this, icon.tip);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends moves only while a mouse button is held.
    setMouseTracking(true);
}

QSize ToolbarIconButton::sizeHint() const {
    // The strip sets the size directly from its plan, so the hint simply repeats the current size.
    return size();
}

void ToolbarIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = rect();
    if (isDown()) {
        // A pressed icon is drawn one pixel to the right and down, so it seems to sink.
        area.translate(1, 1);
    }
    if (picture_.isValid()) {
        picture_.render(&painter, area);
    }
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // Once the keyboard is in use, the focus shows as a yellow frame like the tips: the strip is
        // dark green.
        painter.setPen(QPen(to_qcolor(colors::kYellow), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The outline reaches one pixel beyond the rectangle's width and height, so both are cut
        // by one to keep the right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ToolbarIconButton::enterEvent(QEnterEvent* event) {
    // Sent on entry and again for every move, so a receiver must expect the same kind many times
    // in a row.
    emit pointed(kind_);
    QAbstractButton::enterEvent(event);
}

void ToolbarIconButton::mouseMoveEvent(QMouseEvent* event) {
    emit pointed(kind_);
    // The base class ignores a move made without the left button held, and an ignored move goes on
    // to the parent. The event is therefore accepted after this call, not before it.
    QAbstractButton::mouseMoveEvent(event);
    // Accepted here so the strip under the icon does not take the move for its bare part.
    event->accept();
}

void ToolbarIconButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The button goes down briefly and then emits clicked, so the keyboard reaches icon_chosen
        // by the same path as the mouse.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

ToolbarStrip::ToolbarStrip(int icon_size, QWidget* parent)
    : QWidget(parent), plan_(toolbar_geometry(icon_size)), tip_box_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("Toolbar"));
    setAutoFillBackground(true);
    QPalette strip_palette = palette();
    strip_palette.setColor(QPalette::Window, to_qcolor(colors::kDarkGreen));
    setPalette(strip_palette);
    setFixedHeight(plan_.strip_height);
    setMouseTracking(true);

    // The plan was computed from this same table, so index i means the same icon in both.
    for (std::size_t i = 0; i < toolbar_icons().size(); ++i) {
        auto* button = new ToolbarIconButton(toolbar_icons()[i], this);
        const Rect& place = plan_.icons[i];
        button->setGeometry(place.x, place.y, place.width, place.height);
        connect(button, &ToolbarIconButton::pointed, this, &ToolbarStrip::icon_pointed);
        connect(button, &QAbstractButton::clicked, this,
                [this, kind = button->kind()] { emit icon_chosen(kind); });
        // The strip owns the buttons as their parent; this list only refers to them.
        icons_.push_back(button);
    }

    tip_box_->setObjectName(QStringLiteral("ToolTip"));
    name_control(tip_box_, HW_TR("Holtwinder", "Tip"));
    tip_box_->setFrame(false);
    tip_box_->setReadOnly(true);
    tip_box_->setEnabled(false);
    tip_box_->setFocusPolicy(Qt::NoFocus);
    // The tip lies over its icon; clicks and moves must still reach the icon beneath.
    tip_box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip_box_->setAutoFillBackground(true);
    QPalette tip_palette = tip_box_->palette();
    // The box is disabled, so it is drawn with the Disabled colours; setting all three groups
    // keeps it black on yellow in every state.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tip_palette.setColor(group, QPalette::Base, to_qcolor(colors::kYellow));
        tip_palette.setColor(group, QPalette::Window, to_qcolor(colors::kYellow));
        tip_palette.setColor(group, QPalette::Text, to_qcolor(colors::kBlack));
    }
    tip_box_->setPalette(tip_palette);
    tip_box_->setTextMargins(2, 0, 2, 0);
    tip_box_->hide();
}

ToolbarIconButton* ToolbarStrip::icon(int kind) const {
    for (auto* button : icons_) {
        if (button->kind() == kind) {
            return button;
        }
    }
    return nullptr;
}

void ToolbarStrip::enterEvent(QEnterEvent* event) {
    // Entering straight onto an icon is the icon's business, not the bare strip's.
    if (qobject_cast<ToolbarIconButton*>(childAt(event->position().toPoint())) == nullptr) {
        emit bare_strip_pointed();
    }
    QWidget::enterEvent(event);
}

void ToolbarStrip::mouseMoveEvent(QMouseEvent* event) {
    // Needed besides enterEvent, because Qt sends the strip no new enter event when the pointer
    // comes back from an icon.
    emit bare_strip_pointed();
    QWidget::mouseMoveEvent(event);
}

void ToolbarStrip::leaveEvent(QEvent* event) {
    // Moving from the strip onto one of its icons does not count as leaving it.
    emit strip_left();
    QWidget::leaveEvent(event);
}

}  // namespace hw
