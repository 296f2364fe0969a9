/*
 * Keeps the golfer's choice of yards or metres in the settings and lets it be changed in a small
 * dialog. The dialog itself stores nothing: its caller reads distances() after OK and passes the
 * unit to save_distance_unit, which saved_distance_unit reads back.
 */
#include "shell/preferences_window.hpp"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "ui/qt_text.hpp"

namespace hw {

namespace {

constexpr auto kDistancesKey = "preferences/distances";

}  // namespace

DistanceUnit saved_distance_unit(const QSettings& settings, const QLocale& locale) {
    const std::string key = settings.value(QLatin1String(kDistancesKey)).toString().toStdString();
    if (const auto unit = distance_unit_of_key(key)) {
        return *unit;
    }
    // Reached when the stored text names no unit. Both imperial systems Qt knows, the British and
    // the American, count as not metric here.
    return default_distance_unit(locale.measurementSystem() == QLocale::MetricSystem);
}

void save_distance_unit(QSettings& settings, DistanceUnit unit) {
    settings.setValue(QLatin1String(kDistancesKey), qt_text(distance_unit_key(unit)));
    // Writes the choice out now instead of leaving it to a later turn of the event loop.
    settings.sync();
}

PreferencesDialog::PreferencesDialog(DistanceUnit distances, QWidget* parent)
    : QDialog(parent),
      yards_(new QRadioButton(qt_tr(kYardsOption))),
      metres_(new QRadioButton(qt_tr(kMetresOption))) {
    setWindowTitle(qt_tr(kPreferencesTitle));
    setObjectName(QStringLiteral("preferences"));
    auto* layout = new QVBoxLayout(this);

    // The group's title is the heading a screen reader names the two options by.
    auto* group = new QGroupBox(qt_tr(kDistancesIn), this);
    group->setObjectName(QStringLiteral("distances_in"));
    auto* options = new QVBoxLayout(group);
    yards_->setObjectName(QStringLiteral("yards"));
    metres_->setObjectName(QStringLiteral("metres"));
    // The layout makes the group box the parent of both buttons. Sharing a parent is what makes
    // them exclude each other, so distances() need only ask the metres button.
    options->addWidget(yards_);
    options->addWidget(metres_);
    (distances == DistanceUnit::Metres ? metres_ : yards_)->setChecked(true);
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

DistanceUnit PreferencesDialog::distances() const {
    return metres_->isChecked() ? DistanceUnit::Metres : DistanceUnit::Yards;
}

}  // namespace hw
