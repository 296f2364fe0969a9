/*
 * Shows one player's newly calculated API, the one before it and the change between them. The
 * constructor places the controls at fixed pixel positions, connects the signals and only then
 * fills the player list from disk. Choosing a name runs show_api, which leaves the calculation and
 * the history to pick_api_player and turns its result into box texts, a frame colour and a
 * message. The frame's colour goes through paint_frame, so that its background, its caption and
 * frame_colour_ change together.
 */
#include "ratings/api_window.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "ratings/api_index.hpp"
#include "ratings/qt_rating_controls.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

// With its frame and caption.
constexpr int kApiWidth = 495;
constexpr int kApiHeight = 320;
const QColor kNoticeColour(128, 255, 255);

QLabel* notice_at(QWidget* parent, const QString& text, int x, int y, int width, int height) {
    QLabel* notice = label_at(parent, text, x, y, width, height, Qt::AlignLeft | Qt::AlignTop);
    notice->setWordWrap(true);
    // Small print, as the notices have always been, so that the whole text fits its box.
    QFont font = notice->font();
    // A size in pixels does not grow with the screen's DPI as a point size does, so the text keeps
    // its proportion to a box that is itself measured in pixels.
    font.setPixelSize(10);
    notice->setFont(font);
    set_background(notice, kNoticeColour);
    // The background is a fixed light colour, so the text colour is fixed as well; light text from
    // a dark desktop theme would be hard to read on it.
    set_text_colour(notice, Qt::black, WhenDisabled::SameColour);
    return notice;
}

// The large box inside each API frame.
QLineEdit* api_box_at(QWidget* frame, int x, int y, int width, int height) {
    QLineEdit* box = value_box_at(frame, x, y, width, height);
    QFont font(QStringLiteral("Sans Serif"));
    // The hint steers Qt's font matching to another sans serif face where no family of the
    // requested name is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(24);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

}  // namespace

ApiWindow::ApiWindow(const WindowContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Stroke Adjustment Calculations")));
    use_task_window_frame(this);
    set_background(this, Qt::white);

    QLabel* player_label = label_at(this, qt_tr(HW_TR("Holtwinder", "Player")), 40, 16, 52, 16);
    player_list_ = player_list_at(this, 96, 8, 169);
    label_control(player_label, player_list_);

    done_button_ = new QPushButton(qt_tr(HW_TR("Holtwinder", "DONE")), this);
    done_button_->setGeometry(280, 8, 153, 25);

    notice_at(
        this,
        qt_tr(HW_TR("Holtwinder",
                    "The API calculated by Holtwinder is for bracketing of users within the ZRK World "
                    "Amateur Rankings. The API is in no way affiliated with any other golf organization.")),
        96, 48, 337, 41);
    // Plain text keeps QLabel from applying its automatic rich text detection to a text with angle
    // brackets around F1, so the brackets are printed as they stand.
    notice_at(
        this,
        qt_tr(HW_TR("Holtwinder",
                    "Although we have previously offered a Handicap Calculation routine within Holtwinder, "
                    "we have been forced to remove it for legal reasons. As legal breakthroughs permit, we "
                    "will add Handicap Routines. Press <F1> for the mathematical basis of the API.")),
        96, 96, 337, 57)
        ->setTextFormat(Qt::PlainText);

    new_api_frame_ = frame_at(this, qt_tr(HW_TR("Holtwinder", "NEW API")), 96, 168, 169, 89);
    // Positions inside a frame count from the frame's own corner: this box starts 32 pixels into a
    // frame 169 wide and ends at 137.
    new_api_box_ = api_box_at(new_api_frame_, 32, 28, 105, 45);
    name_control(new_api_box_, HW_TR("Holtwinder", "NEW API"));
    last_api_frame_ = frame_at(this, qt_tr(HW_TR("Holtwinder", "Last API")), 272, 168, 161, 89);
    set_background(last_api_frame_, Qt::white);
    last_api_box_ = api_box_at(last_api_frame_, 24, 28, 113, 45);
    name_control(last_api_box_, HW_TR("Holtwinder", "Last API"));

    QLabel* change_label = label_at(this, qt_tr(HW_TR("Holtwinder", "Change from Last:")), 128, 264, 136, 19,
                                    Qt::AlignRight | Qt::AlignVCenter);
    change_box_ = value_box_at(this, 272, 264, 113, 19);
    label_control(change_label, change_box_);

    connect(done_button_, &QPushButton::clicked, this, &QWidget::close);
    // The activated signal comes only from a choice by the user, so filling the list does not
    // start a calculation, while choosing the same name again does.
    connect(player_list_, &QComboBox::activated, this, &ApiWindow::show_api);

    // Needs new_api_frame_ to exist already, since paint_frame uses it without a check.
    paint_frame(colors::kRed);
    new_api_box_->clear();
    last_api_box_->clear();
    change_box_->clear();
    getplayers();
    centre_on_screen();
}

void ApiWindow::getplayers() {
    fill_name_list(player_list_, display_names(read_players(context_.data).records));
}

void ApiWindow::centre_on_screen() {
    const Rect place = centred(context_.screen, kApiWidth, kApiHeight);
    setGeometry(place.x, place.y, place.width, place.height);
}

void ApiWindow::show_api() {
    const ApiPick pick = pick_api_player(context_.data, std_text(player_list_->currentText()),
                                         ApiHistory::Record, wording_of(*context_.prompter));
    // Returning here leaves the boxes and the frame colour of the previous pick on display.
    if (pick.outcome == ApiPick::Outcome::NoPlayerPicked) {
        context_.prompter->notice(pick.message);
        return;
    }
    // Without an API on file the box says so in words; a value from the file shows as it is.
    show_text(last_api_box_, pick.last == kNoLastApi ? qt_tr(kNoLastApi) : qt_text(pick.last));
    show_text(new_api_box_, qt_text(pick.api));
    show_text(change_box_, qt_text(pick.change));
    // Without a colour in the result the frame keeps the one it had, from the previous pick or
    // from the constructor.
    if (pick.frame) {
        paint_frame(*pick.frame);
    }
    // A pick can bring figures and a message together, so the message waits until the boxes are
    // filled.
    if (!pick.message.empty()) {
        context_.prompter->notice(pick.message);
    }
}

void ApiWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    keep_size(this);
}

void ApiWindow::paint_frame(Rgb colour) {
    frame_colour_ = colour;
    set_background(new_api_frame_, to_qcolor(colour));
    // The caption stays readable on the dark blue
    // (only the caption: the box inside keeps its black text)
    QPalette palette = new_api_frame_->palette();
    // Setting the role without naming a colour group changes it for the active, inactive and
    // disabled states alike; the other roles keep the values copied from the frame.
    palette.setColor(QPalette::WindowText, colour == colors::kBlue ? QColor(Qt::white) : QColor(Qt::black));
    new_api_frame_->setPalette(palette);
}

}  // namespace hw
