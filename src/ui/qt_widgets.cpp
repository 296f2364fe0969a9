/*
 * Sets up Qt controls and windows the way the program uses them: text gates, guards, frames,
 * colours, accessible names. A guarded box or mark keeps the program's value in a dynamic property
 * on the control itself. show_box_text and show_mark write that property before they change the
 * control, and the guard's handler compares each change with it and puts back what does not match.
 * A gate therefore belongs on a box before its text is shown.
 */
#include "ui/qt_widgets.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QShortcut>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <memory>

#include "datafiles/record_codec.hpp"

namespace hw {

namespace {

// A line edit runs its validator on every change of its text, setText included (which is what the
// accessibility interface calls), and shows the text the validator hands back: the gate rewrites
// the text rather than turning it down, so nothing gets past it.
class RecordTextGate : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        const std::string text = std_text(input);
        if (!is_storable_text(text)) {
            input = qt_text(storable_text(text));
            // The rewritten text may be shorter, and the cursor must not lie behind its end.
            position = std::min(position, static_cast<int>(input.size()));
        }
        return Acceptable;
    }
};

}  // namespace

void gate_record_text(QLineEdit* box) {
    // The box is the validator's parent and deletes it.
    box->setValidator(new RecordTextGate(box));
}

void gate_record_text(QComboBox* list) {
    if (list->lineEdit() != nullptr) {
        gate_record_text(list->lineEdit());
    }
}

QComboBox* new_choice_list(QWidget* parent, const char* object_name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(object_name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Only an editable list has a line edit, so the gate would do nothing if this came before
    // setEditable.
    gate_record_text(list);
    return list;
}

namespace {

constexpr const char* kHeldText = "hw_held_text";
constexpr const char* kHeldMark = "hw_held_mark";

// Takes a copy because validate may rewrite its argument; here only the verdict counts, and
// anything but Invalid passes.
bool acceptable(const QLineEdit* box, QString text) {
    int position = 0;
    return box->validator() == nullptr || box->validator()->validate(text, position) != QValidator::Invalid;
}

}  // namespace

void guard_box_text(QLineEdit* box) {
    box->setProperty(kHeldText, box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const QString held = box->property(kHeldText).toString();
        // Ends the round trip. If "12" is held and a read-only box is set to "15", setText below
        // brings "12" back and this handler runs again, now with a match. Text from show_box_text
        // matches at once.
        if (text == held) {
            return;
        }
        if (!box->isReadOnly() && acceptable(box, text)) {
            box->setProperty(kHeldText, text);
            return;
        }
        box->setText(held);
    });
}

void show_box_text(QLineEdit* box, const QString& text) {
    // The box holds the text as its gate lets it through, so that the guard takes that back.
    QString shown = text;
    int position = 0;
    if (box->validator() != nullptr) {
        box->validator()->validate(shown, position);
    }
    // The guard runs inside setText, so the new text must be held by then; otherwise a read-only
    // box would go back to the old one.
    box->setProperty(kHeldText, shown);
    box->setText(shown);
}

void show_text(QLineEdit* box, const QString& text, int longest) {
    if (longest > 0) {
        // Must come before the text is set, as a line edit cuts text to its maximum length. With
        // `longest` 10 and a stored text of 14 characters the limit becomes 14; with 0 the limit
        // stays as it was.
        box->setMaxLength(std::max<int>(longest, static_cast<int>(text.size())));
    }
    show_box_text(box, text);
    // setText leaves the cursor at the end, which would scroll a long text away from its start.
    box->setCursorPosition(0);
}

void fill_name_list(QComboBox* list, const std::vector<std::string>& names, const QString& shown) {
    list->clear();
    for (const std::string& name : names) {
        list->addItem(qt_text(name));
    }
    // Qt selects the first item added to an empty list. Clearing the choice also clears the edit
    // text, so `shown` has to be set last.
    list->setCurrentIndex(-1);
    list->setEditText(shown);
}

void use_task_window_frame(QWidget* window, TaskFrame frame) {
    // CustomizeWindowHint drops the default title bar buttons, leaving just those listed here.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame == TaskFrame::Fixed) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    // Changing the flags hides a window that is already showing, so call this before show().
    window->setWindowFlags(flags);
}

void set_background(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget would not paint the palette's Window colour itself.
    widget->setAutoFillBackground(true);
}

void set_text_colour(QWidget* widget, QColor colour, WhenDisabled disabled) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
    }
    if (disabled == WhenDisabled::SameColour) {
        palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    }
    widget->setPalette(palette);
}

void guard_mark(QAbstractButton* mark) {
    mark->setProperty(kHeldMark, mark->isChecked());
    QObject::connect(mark, &QAbstractButton::toggled, mark, [mark](bool checked) {
        // show_mark stores its state first, so its own toggle matches here. Any other toggle is
        // reversed, and the second signal this causes matches and stops.
        const bool held = mark->property(kHeldMark).toBool();
        if (checked != held) {
            mark->setChecked(held);
        }
    });
}

void show_mark(QAbstractButton* mark, bool checked) {
    mark->setProperty(kHeldMark, checked);
    mark->setChecked(checked);
}

void on_option_chosen(QAbstractButton* option, QObject* receiver, const std::function<void()>& chosen) {
    // A click that selects the option also reports the toggle first: it counts once. Every click
    // begins with a press, which starts the reckoning afresh.
    auto toggled_by_this_click = std::make_shared<bool>(false);
    // The three handlers share one flag. Clicking an unselected option gives press, toggle, click:
    // the toggle runs `chosen` and the click is skipped. Clicking a selected one gives no toggle,
    // so the click runs it.
    QObject::connect(option, &QAbstractButton::pressed, receiver,
                     [toggled_by_this_click] { *toggled_by_this_click = false; });
    QObject::connect(option, &QAbstractButton::toggled, receiver,
                     [toggled_by_this_click, chosen](bool checked) {
                         if (checked) {
                             *toggled_by_this_click = true;
                             chosen();
                         }
                     });
    QObject::connect(option, &QAbstractButton::clicked, receiver, [toggled_by_this_click, chosen] {
        if (!*toggled_by_this_click) {
            chosen();
        }
    });
}

void label_control(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    QString name = label->text();
    // The access key marker would otherwise be part of the spoken name: "&Players" becomes
    // "Players".
    name.remove(QLatin1Char('&'));
    control->setAccessibleName(name);
}

void keep_content_size(QWidget* window) {
    // The hint is read once, so call this when the content is complete.
    const QSize size = window->sizeHint();
    window->setMinimumSize(size);
    window->setMaximumSize(size);
}

void close_on_escape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Escape counts only while the focus is in this window or its children, so other task windows
    // stay open.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void name_control(QWidget* control, std::string_view accessible_name) {
    control->setAccessibleName(qt_tr(accessible_name));
}

QToolButton* browse_arrow(Qt::ArrowType type, std::string_view accessible_name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAutoRaise(true);
    name_control(button, accessible_name);
    return button;
}

}  // namespace hw
