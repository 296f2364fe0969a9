#pragma once

#include <QLayout>
#include <QList>

namespace hw {

// Lays its widgets out side by side, as a row of a toolbar does, and carries on on a new line
// where the next one does not fit: a row of choices whose captions are longer in another language
// or at a larger font keeps every caption whole instead of widening the window past the screen.
class FlowLayout : public QLayout {
  public:
    explicit FlowLayout(int spacing = -1);
    ~FlowLayout() override;
    FlowLayout(const FlowLayout&) = delete;
    FlowLayout& operator=(const FlowLayout&) = delete;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

  private:
    // Places the items in `rect` (only measures when `place` is false); the height they take.
    int arrange(const QRect& rect, bool place) const;
    int gap() const;

    QList<QLayoutItem*> items_;
};

}  // namespace hw
