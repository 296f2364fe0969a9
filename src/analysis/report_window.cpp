#include "analysis/report_window.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "analysis/report_drawing.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/value_text.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

constexpr int kStartDelay = 10;

}  // namespace

ReportWindow::ReportWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), surface_(new CanvasWidget(this)) {
    setWindowTitle(QStringLiteral("Player Performance Report"));
    const double w = context_.screen.width;
    const double h = context_.screen.height;

    frame_graph_window(this, surface_, QSize(context_.screen.width, context_.screen.height),
                       "Performance report", [this] { mnuchange(); });

    Status = new QLabel(surface_);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Status->setMinimumWidth(static_cast<int>(w / 2));
    Status->move(static_cast<int>(w / 2), 0);

    Label1 = new QLabel(QStringLiteral("Select Player"), surface_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(static_cast<int>(0.4 * w), static_cast<int>(0.2 * h));
    Combo1 = new QComboBox(surface_);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(static_cast<int>(0.2 * w));
    refuse_double_quotes(Combo1);
    label_control(Label1, Combo1);
    Combo1->move(static_cast<int>(0.4 * w), static_cast<int>(0.25 * h));
    connect(Combo1, &QComboBox::activated, this, &ReportWindow::picked);

    setGeometry(0, 0, context_.screen.width, context_.screen.height);
    setWindowState(windowState() | Qt::WindowMaximized);

    clear_drawing();
    Combo1->clear();
    Label1->hide();
    Combo1->hide();
    show_status("Reading Current Player");
    getcurrent();
    show_status("Reading Player File");
    getplayers();

    // The report is produced once the window is on screen, not while it is being built.
    timer_.setInterval(kStartDelay);
    connect(&timer_, &QTimer::timeout, this, [this] {
        timer_.stop();
        getrounds();
    });
    timer_.start();
}

QString ReportWindow::status_text() const {
    return Status->text();
}

void ReportWindow::show_status(const std::string& text) {
    Status->setText(qt_text(text));
    Status->adjustSize();
}

void ReportWindow::clear_drawing() {
    surface_->canvas().clear();
    draw_report_band(surface_->canvas(), context_.screen);
    surface_->update();
}

void ReportWindow::getcurrent() {
    if (const auto name = read_current_player(context_.data)) {
        player_ = *name;
    } else {
        context_.prompter->notice("Select Current Player from Startup Window");
    }
    Combo1->setEditText(qt_text(player_));
}

void ReportWindow::getplayers() {
    const QString text = Combo1->currentText();
    for (const auto& record : read_players(context_.data).records) {
        Combo1->addItem(qt_text(record.display_name()));
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(text);
}

void ReportWindow::getrounds() {
    clear_drawing();
    report_.reset();
    Status->move(static_cast<int>(context_.screen.width / 2), 0);
    const auto rounds = read_report_rounds(
        context_.data, player_, [this](int k) { show_status("Analyzing Round " + signed_text(k)); });
    show_status("Performance Report for " + player_);
    if (rounds.empty()) {
        context_.prompter->notice(no_rounds_message(player_));
        return;
    }
    report_ = performance_report(rounds);
    QtCanvas& canvas = surface_->canvas();
    draw_report_table(canvas, *report_, context_.screen);
    if (report_->graph) {
        const ScoreGraphBox box = score_graph_box(context_.screen);
        Status->move(static_cast<int>(box.title_x), 0);
        draw_score_graph(canvas, report_->scores, *report_->graph, context_.screen);
    }
    surface_->update();
}

void ReportWindow::mnuchange() {
    clear_drawing();
    Label1->show();
    Combo1->show();
    Combo1->setEnabled(true);
    Combo1->setFocus();
}

void ReportWindow::picked() {
    const QString name = Combo1->currentText();
    if (name.size() <= 2) {
        context_.prompter->notice("Select Player from List");
        return;
    }
    Combo1->hide();
    Combo1->setEnabled(false);
    Label1->hide();
    player_ = std_text(name);
    getrounds();
}

}  // namespace hw
