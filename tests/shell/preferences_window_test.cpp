/*
 * Checks how the distance unit is chosen, stored and picked in the dialog. The first test asks for
 * the unit before and after saving, so its steps build on each other and their order matters. The
 * second drives the dialog alone, with no settings behind it. Settings go to an INI file in a
 * temporary directory, which keeps the golfer's own configuration out of the tests.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include "shell/preferences_window.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// A QSettings can be neither copied nor moved, so it has to be built in the return statement
// itself.
QSettings settings_in(const TempDataDir& data) {
    return QSettings(QString::fromStdString(data.path("settings.ini").string()), QSettings::IniFormat);
}

TEST(DistancePreference, TheLocaleDecidesUntilTheGolferChooses) {
    TempDataDir data;
    QSettings settings = settings_in(data);
    const QLocale germany(QLocale::German, QLocale::Germany);
    const QLocale united_states(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(saved_distance_unit(settings, germany), DistanceUnit::Metres);
    EXPECT_EQ(saved_distance_unit(settings, united_states), DistanceUnit::Yards);

    save_distance_unit(settings, DistanceUnit::Yards);
    EXPECT_EQ(saved_distance_unit(settings, germany), DistanceUnit::Yards);
    save_distance_unit(settings, DistanceUnit::Metres);
    // This is a second QSettings on the same file. Qt shares pending changes between such objects
    // within one process, so no sync() is needed first.
    EXPECT_EQ(saved_distance_unit(settings_in(data), united_states), DistanceUnit::Metres)
        << "read back from the file";
}

TEST(PreferencesDialog, TwoOptionsUnderDistancesInAScreenReaderHears) {
    // Starting from each unit in turn makes the click at the end of the loop go both ways.
    for (const DistanceUnit start : {DistanceUnit::Yards, DistanceUnit::Metres}) {
        PreferencesDialog dialog(start);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Preferences");
        EXPECT_EQ(dialog.distances(), start);
        EXPECT_EQ(dialog.yards_option()->isChecked(), start == DistanceUnit::Yards);
        auto* group = dialog.findChild<QGroupBox*>(QStringLiteral("distances_in"));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), "Distances in");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(group)->text(QAccessible::Name), "Distances in");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.yards_option())->text(QAccessible::Name),
                  "Yards");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.metres_option())->text(QAccessible::Name),
                  "Metres");
        EXPECT_NE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), nullptr);
        EXPECT_NE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), nullptr);

        (start == DistanceUnit::Yards ? dialog.metres_option() : dialog.yards_option())->click();
        EXPECT_NE(dialog.distances(), start);
    }
}

}  // namespace
}  // namespace hw
