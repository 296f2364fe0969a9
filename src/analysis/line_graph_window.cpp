/*
 * Shows one player's rounds as curves chosen by check boxes, and lets the user switch to another
 * player. The constructor builds the controls, then reads the current player, the player list and
 * the rounds, in that order. After that a toggled box leads through redraw_chosen_curves to
 * drawgraphs, which paints trends_ on the surface. Changing player brings up the hidden list, and
 * a pick from it stores the name in selected_ and reads the rounds again.
 */
#include "analysis/line_graph_window.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/line_graph_drawing.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/value_text.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

// Index of the OVERALL box, which follows the five curve boxes. It has no curve of its own, and
// drawgraphs does not pass its state on.
constexpr std::size_t kOverallBox = 5;

// Both roles are set, so the caption takes the colour whichever of the two the widget style paints
// it with.
void set_caption_colour(QCheckBox* box, Rgb colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, to_qcolor(colour));
    palette.setColor(QPalette::ButtonText, to_qcolor(colour));
    box->setPalette(palette);
}

}  // namespace

LineGraphWindow::LineGraphWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), surface_(new CanvasWidget(this)) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Holtwinder Graphs")));

    frame_graph_window(this, surface_, QSize(context_.screen.width, context_.screen.height),
                       HW_TR("Holtwinder", "Line graphs"), context_.prompter, [this] { change_player(); });

    // Box i belongs to kTrendCurves[i]. drawgraphs and draw_line_graphs rely on the same index, so
    // the order must not differ between them.
    for (std::size_t i = 0; i < curve_boxes_.size(); ++i) {
        const std::string_view caption = i < kTrendCurves.size() ? kTrendCurves[i].caption : kOverallCaption;
        curve_boxes_[i] = new QCheckBox(qt_tr(caption), surface_);
        curve_boxes_[i]->setObjectName(QStringLiteral("curve_box_%1").arg(i));
        curve_boxes_[i]->setAutoFillBackground(true);
        QPalette palette = curve_boxes_[i]->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Button, Qt::white);
        curve_boxes_[i]->setPalette(palette);
        // Boxes the window checks or unchecks itself are handled like a click.
        connect(curve_boxes_[i], &QCheckBox::toggled, this, &LineGraphWindow::redraw_chosen_curves);
    }
    list_label_ = new QLabel(qt_tr(HW_TR("Holtwinder", "Select Player")), surface_);
    list_label_->setObjectName(QStringLiteral("list_label"));
    player_list_ = new_choice_list(surface_, "player_list");
    player_list_->setMinimumWidth(context_.screen.width / 5);
    label_control(list_label_, player_list_);
    QPalette list_palette = player_list_->palette();
    list_palette.setColor(QPalette::Base, Qt::white);
    list_palette.setColor(QPalette::Text, Qt::black);
    player_list_->setPalette(list_palette);
    // The activated signal comes from a user's choice and not from filling the list in code, so
    // getplayers starts no reading. It also comes when the same name is picked again.
    connect(player_list_, &QComboBox::activated, this, &LineGraphWindow::show_picked_player);

    status_line_ = new QLabel(surface_);
    status_line_->setObjectName(QStringLiteral("status_line"));
    status_line_->setAutoFillBackground(true);
    QPalette status_palette = status_line_->palette();
    status_palette.setColor(QPalette::Window, Qt::white);
    status_palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    status_line_->setPalette(status_palette);
    QFont status_font(QStringLiteral("MS Sans Serif"));
    status_font.setPointSizeF(9.75);
    status_line_->setFont(status_font);

    // Signals are blocked so that no toggle here can reach redraw_chosen_curves and draw before
    // the rounds have been read.
    for (QCheckBox* box : curve_boxes_) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    surface_->canvas().clear();
    place_for_screen();
    show_status(HW_TR("Holtwinder", "Reading Current Player"));
    // getcurrent has to come first: getplayers hands selected_ to the list, and getrounds reads
    // the rounds of that name.
    getcurrent();
    show_status(HW_TR("Holtwinder", "Reading All Players"));
    getplayers();
    show_status(HW_TR("Holtwinder", "Reading Player Rounds"));
    getrounds();
}

void LineGraphWindow::place_for_screen() {
    const double sw = context_.screen.width;
    const double sh = context_.screen.height;
    list_label_->move(static_cast<int>(0.4 * sw), static_cast<int>(0.2 * sh));
    player_list_->move(static_cast<int>(0.4 * sw), static_cast<int>(0.25 * sh));
    status_line_->move(static_cast<int>(sw / 3), 0);
    const int res_class = resolution_class(context_.screen.width);
    const double x = (res_class == 3 ? 0.9 : 0.85) * sw;
    // Class 1 screens pack the boxes closer. The sixth box stands at 0.10 + 5 * 0.05 = 0.35 of the
    // screen height there, and at 0.20 + 5 * 0.10 = 0.70 otherwise.
    const double first_y = (res_class == 1 ? 0.10 : 0.20) * sh;
    const double step = (res_class == 1 ? 0.05 : 0.10) * sh;
    for (std::size_t i = 0; i < curve_boxes_.size(); ++i) {
        curve_boxes_[i]->move(static_cast<int>(x), static_cast<int>(first_y + static_cast<double>(i) * step));
    }
    // The player list stays out of sight until change_player shows it.
    list_label_->hide();
    player_list_->hide();
    setGeometry(0, 0, context_.screen.width, context_.screen.height);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The label is placed by hand and not by a layout, so it must be resized to fit each new text.
// This does not make a hidden label visible; getrounds does that.
void LineGraphWindow::show_status(const std::string& text) {
    status_line_->setText(qt_tr(text));
    status_line_->adjustSize();
}

// Without a current player the user gets a notice and selected_ keeps its value, which is empty
// when the constructor calls this. The constructor's later steps run all the same.
void LineGraphWindow::getcurrent() {
    if (const auto name = read_current_player(context_.data)) {
        selected_ = *name;
    } else {
        context_.prompter->notice(HW_TR("Holtwinder", "Select Current Player from Main Window"));
    }
}

void LineGraphWindow::getplayers() {
    fill_name_list(player_list_, display_names(read_players(context_.data).records), qt_text(selected_));
}

// Replaces trends_ with the rounds of selected_ but draws nothing; the curves wait for a box to be
// toggled. The status line is shown again first because drawgraphs hides it.
void LineGraphWindow::getrounds() {
    status_line_->show();
    trends_ = read_trends(context_.data, selected_, [this](int n) {
        show_status(fill_in(qt_wording(HW_TR("Holtwinder", "Reading Round %1")), {signed_text(n)}));
    });
    const auto messages = trend_messages(trends_.size(), selected_, wording_of(*context_.prompter));
    // A curve needs two points, so with no round or a single one the boxes are disabled.
    const bool enough = trends_.size() > 1;
    for (QCheckBox* box : curve_boxes_) {
        box->setEnabled(enough);
    }
    if (enough) {
        show_status(std::string(kTrendsReadyStatus));
    }
    // The notices come last, when the boxes and the status line already match the new rounds.
    for (const auto& message : messages) {
        context_.prompter->notice(message);
    }
}

// Checking a box in the loop emits toggled and enters this function again before setChecked
// returns. That ends because a box already checked emits nothing. Clicking OVERALL with the rest
// unchecked nests five calls deep and draws six times, the first time with all five curves already
// chosen.
void LineGraphWindow::redraw_chosen_curves() {
    if (curve_boxes_[kOverallBox]->isChecked()) {
        for (std::size_t i = 0; i < kOverallBox; ++i) {
            curve_boxes_[i]->setChecked(true);
        }
    }
    show_status(HW_TR("Holtwinder", "Working"));
    drawgraphs();
}

void LineGraphWindow::drawgraphs() {
    status_line_->hide();
    // Captions go back to black first, so a box just unchecked loses its colour; the checked ones
    // then take their curve's colour and serve as the legend.
    for (QCheckBox* box : curve_boxes_) {
        set_caption_colour(box, colors::kBlack);
    }
    std::array<bool, 5> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i] = curve_boxes_[i]->isChecked();
        if (shown[i]) {
            set_caption_colour(curve_boxes_[i], kTrendCurves[i].colour);
        }
    }
    draw_line_graphs(surface_->canvas(), trends_, shown, selected_, context_.screen);
    surface_->update();
}

// Until a name is picked, selected_ and trends_ still hold the former player.
void LineGraphWindow::change_player() {
    surface_->canvas().clear();
    surface_->update();
    // OVERALL goes first: while it is checked, unchecking any other box would check it again.
    for (auto box = curve_boxes_.rbegin(); box != curve_boxes_.rend(); ++box) {
        (*box)->setChecked(false);
    }
    list_label_->show();
    player_list_->show();
    player_list_->setFocus();
}

void LineGraphWindow::show_picked_player() {
    const QString name = player_list_->currentText();
    // A text of two characters or fewer counts as no choice: "Al" is refused, "Ann" is taken. The
    // list stays open for another try, and selected_ is unchanged.
    if (name.size() <= 2) {
        context_.prompter->notice(HW_TR("Holtwinder", "Select Player from List"));
        return;
    }
    selected_ = std_text(name);
    player_list_->hide();
    list_label_->hide();
    getrounds();
}

}  // namespace hw
