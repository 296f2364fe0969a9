#pragma once

#include <QColor>
#include <QString>
#include <Qt>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/qt_text.hpp"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QObject;
class QWidget;

namespace hw {

// A box whose text may end up in a record shows it as the record will store it: the record gate
// (storable_text) runs on every change, typed, pasted or set through the accessibility
// interface, so a double quote shows as an apostrophe and a control character as a blank.
void gate_record_text(QLineEdit* box);
void gate_record_text(QComboBox* list);

// A list of names to choose from: typing only finds an entry, it never adds one, and its text
// passes the record gate like every text box.
QComboBox* new_choice_list(QWidget* parent, const char* object_name);

// Read-only and a validator hold for the keyboard alone: the accessibility interface still sets
// a read-only box's text, and passes over the validator. A guarded box takes back the last text it
// held by right, shown by the program or typed while it was editable, so that what it shows is
// what the program holds. Guard a box after connecting its handlers, so that they see it last.
void guard_box_text(QLineEdit* box);
// Puts the program's text into a box, guarded or not.
void show_box_text(QLineEdit* box, const QString& text);
// A box's text shown from its start, as a golfer reads it, also when it is longer than the box.
// With `longest`, a text read from the files is shown whole even where it is longer than the box
// takes when typing, so that saving never cuts what was stored.
void show_text(QLineEdit* box, const QString& text, int longest = 0);
inline void show_text(QLineEdit* box, std::string_view text, int longest = 0) {
    show_text(box, qt_text(text), longest);
}

// Names to choose from (players, courses), with none picked and `shown` in the list's box.
void fill_name_list(QComboBox* list, const std::vector<std::string>& names, const QString& shown = {});

// The frame of a task window in the main window's workspace: a title and a close box, no minimise
// or maximise buttons. A fixed frame is also held at its size, as the editors' frames are.
enum class TaskFrame { Sized, Fixed };
void use_task_window_frame(QWidget* window, TaskFrame frame = TaskFrame::Sized);

// A control's own background colour, painted under its children.
void set_background(QWidget* widget, QColor colour);

// The colour of a control's text (and of its children's). Disabled controls keep the style's greyed
// text unless the colour is to stay when disabled too.
enum class WhenDisabled { Greyed, SameColour };
void set_text_colour(QWidget* widget, QColor colour, WhenDisabled disabled = WhenDisabled::Greyed);

// A mark that only shows what the program holds: the mouse cannot reach it, but the accessible
// Toggle action flips it all the same, so it takes back the program's state.
void guard_mark(QAbstractButton* mark);
// Puts the program's state into a mark, guarded or not.
void show_mark(QAbstractButton* mark, bool checked);

// Runs `chosen` each time the option becomes selected, however that happened (a click, the
// keyboard, the accessible Toggle action), and again when it is clicked while selected already.
void on_option_chosen(QAbstractButton* option, QObject* receiver, const std::function<void()>& chosen);

// Ties a visible label to its control: the label's access key moves the focus there and a
// screen reader reads the label's text as the control's name.
void label_control(QLabel* label, QWidget* control);

// Holds a window with a fixed border at the size of its content. The window does not count as
// resized by this, so the main window fits its frame around the content rather than squeezing
// the content into a frame of that size.
void keep_content_size(QWidget* window);

// Escape closes the window, as it does a dialog, from whichever of its controls has the focus.
void close_on_escape(QWidget* window);

// The name a screen reader gives a control that has no visible label ("Players", "Putts 3"), in the
// language of the windows when it is marked with HW_TR.
void name_control(QWidget* control, std::string_view accessible_name);

// The flat arrow an editor browses its records with, named for screen readers ("Previous").
QToolButton* browse_arrow(Qt::ArrowType type, std::string_view accessible_name, QWidget* parent);

}  // namespace hw
