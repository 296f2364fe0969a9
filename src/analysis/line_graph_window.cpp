#include "analysis/line_graph_window.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/line_graph_drawing.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/value_text.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

constexpr std::size_t kOverallBox = 5;

void set_caption_colour(QCheckBox* box, Rgb colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, to_qcolor(colour));
    palette.setColor(QPalette::ButtonText, to_qcolor(colour));
    box->setPalette(palette);
}

}  // namespace

LineGraphWindow::LineGraphWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), surface_(new CanvasWidget(this)) {
    setWindowTitle(QStringLiteral("Holtwinder Graphs"));

    frame_graph_window(this, surface_, QSize(context_.screen.width, context_.screen.height), "Line graphs",
                       [this] { mnuchange(); });

    for (std::size_t i = 0; i < Check1.size(); ++i) {
        const std::string_view caption = i < kTrendCurves.size() ? kTrendCurves[i].caption : kOverallCaption;
        Check1[i] = new QCheckBox(qt_text(caption), surface_);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setAutoFillBackground(true);
        QPalette palette = Check1[i]->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Button, Qt::white);
        Check1[i]->setPalette(palette);
        // Boxes the window checks or unchecks itself are handled like a click.
        connect(Check1[i], &QCheckBox::toggled, this, &LineGraphWindow::box_clicked);
    }
    Label1 = new QLabel(QStringLiteral("Select Player"), surface_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(surface_);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(context_.screen.width / 5);
    refuse_double_quotes(Combo1);
    label_control(Label1, Combo1);
    QPalette list_palette = Combo1->palette();
    list_palette.setColor(QPalette::Base, Qt::white);
    list_palette.setColor(QPalette::Text, Qt::black);
    Combo1->setPalette(list_palette);
    connect(Combo1, &QComboBox::activated, this, &LineGraphWindow::picked);

    Status = new QLabel(surface_);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setAutoFillBackground(true);
    QPalette status_palette = Status->palette();
    status_palette.setColor(QPalette::Window, Qt::white);
    status_palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Status->setPalette(status_palette);
    QFont status_font(QStringLiteral("MS Sans Serif"));
    status_font.setPointSizeF(9.75);
    Status->setFont(status_font);

    for (QCheckBox* box : Check1) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    surface_->canvas().clear();
    setres();
    show_status("Reading Current Player");
    getcurrent();
    show_status("Reading All Players");
    getplayers();
    show_status("Reading Player Rounds");
    getrounds();
}

void LineGraphWindow::setres() {
    const double sw = context_.screen.width;
    const double sh = context_.screen.height;
    Label1->move(static_cast<int>(0.4 * sw), static_cast<int>(0.2 * sh));
    Combo1->move(static_cast<int>(0.4 * sw), static_cast<int>(0.25 * sh));
    Status->move(static_cast<int>(sw / 3), 0);
    const int res_class = resolution_class(context_.screen.width);
    const double x = (res_class == 3 ? 0.9 : 0.85) * sw;
    const double first_y = (res_class == 1 ? 0.10 : 0.20) * sh;
    const double step = (res_class == 1 ? 0.05 : 0.10) * sh;
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        Check1[i]->move(static_cast<int>(x), static_cast<int>(first_y + static_cast<double>(i) * step));
    }
    Label1->hide();
    Combo1->hide();
    setGeometry(0, 0, context_.screen.width, context_.screen.height);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void LineGraphWindow::show_status(const std::string& text) {
    Status->setText(qt_text(text));
    Status->adjustSize();
}

void LineGraphWindow::getcurrent() {
    if (const auto name = read_current_player(context_.data)) {
        selected_ = *name;
    } else {
        context_.prompter->notice("Select Current Player from Main Window");
    }
}

void LineGraphWindow::getplayers() {
    Combo1->clear();
    for (const auto& record : read_players(context_.data).records) {
        Combo1->addItem(qt_text(record.display_name()));
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(qt_text(selected_));
}

void LineGraphWindow::getrounds() {
    Status->show();
    trends_ = read_trends(context_.data, selected_,
                          [this](int n) { show_status("Reading Round " + signed_text(n)); });
    const auto messages = trend_messages(trends_.size(), selected_);
    const bool enough = trends_.size() > 1;
    for (QCheckBox* box : Check1) {
        box->setEnabled(enough);
    }
    if (enough) {
        show_status(std::string(kTrendsReadyStatus));
    }
    for (const auto& message : messages) {
        context_.prompter->notice(message);
    }
}

void LineGraphWindow::box_clicked() {
    if (Check1[kOverallBox]->isChecked()) {
        for (std::size_t i = 0; i < kOverallBox; ++i) {
            Check1[i]->setChecked(true);
        }
    }
    show_status("Working");
    drawgraphs();
}

void LineGraphWindow::drawgraphs() {
    Status->hide();
    for (QCheckBox* box : Check1) {
        set_caption_colour(box, colors::kBlack);
    }
    std::array<bool, 5> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i] = Check1[i]->isChecked();
        if (shown[i]) {
            set_caption_colour(Check1[i], kTrendCurves[i].colour);
        }
    }
    draw_line_graphs(surface_->canvas(), trends_, shown, selected_, context_.screen);
    surface_->update();
}

void LineGraphWindow::mnuchange() {
    surface_->canvas().clear();
    surface_->update();
    // OVERALL goes first: while it is checked, unchecking any other box would check it again.
    for (auto box = Check1.rbegin(); box != Check1.rend(); ++box) {
        (*box)->setChecked(false);
    }
    Label1->show();
    Combo1->show();
    Combo1->setFocus();
}

void LineGraphWindow::picked() {
    const QString name = Combo1->currentText();
    if (name.size() <= 2) {
        context_.prompter->notice("Select Player from List");
        return;
    }
    selected_ = std_text(name);
    Combo1->hide();
    Label1->hide();
    getrounds();
}

}  // namespace hw
