#pragma once

#include <QAbstractButton>
#include <QSvgRenderer>
#include <QWidget>
#include <vector>

#include "shell/toolbar_layout.hpp"

class QLineEdit;

namespace hw {

// One toolbar picture. A real button, so it can be reached with the keyboard and is announced
// by screen readers under its tip text; it reports the pointer moving over it.
class ToolbarIconButton : public QAbstractButton {
    Q_OBJECT
  public:
    ToolbarIconButton(const ToolbarIcon& icon, QWidget* parent = nullptr);

    int kind() const { return kind_; }
    QSize sizeHint() const override;

  signals:
    void pointed(int kind);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int kind_;
    QSvgRenderer picture_;
};

// The dark green strip across the top of the main window with its icons and the yellow tip
// box. It only reports where the pointer is and which icon was chosen; the main window decides.
class ToolbarStrip : public QWidget {
    Q_OBJECT
  public:
    explicit ToolbarStrip(int icon_size, QWidget* parent = nullptr);

    const ToolbarGeometry& geometry_plan() const { return plan_; }
    const std::vector<ToolbarIconButton*>& icons() const { return icons_; }
    ToolbarIconButton* icon(int kind) const;
    // `ToolTip`: borderless, yellow, one line, disabled and not editable; hidden at first.
    QLineEdit* tip_box() const { return tip_box_; }

  signals:
    void icon_pointed(int kind);
    void bare_strip_pointed();
    // The pointer has gone off the strip, into the workspace or out of the window.
    void strip_left();
    void icon_chosen(int kind);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    ToolbarGeometry plan_;
    std::vector<ToolbarIconButton*> icons_;
    QLineEdit* tip_box_;
};

}  // namespace hw
