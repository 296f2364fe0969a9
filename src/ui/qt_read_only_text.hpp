#pragma once

#include <QAccessibleTextInterface>
#include <QRect>
#include <QString>

namespace hw {

// What a reader hears of a text it can read but not change: spoken whole or walked by character,
// word or line, with nothing to select, no cursor and no geometry per character. Whoever shows
// the text says what it is now.
class ReadOnlyAccessibleText : public QAccessibleTextInterface {
  public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return shown_text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown_text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  protected:
    virtual QString shown_text() const = 0;
};

}  // namespace hw
