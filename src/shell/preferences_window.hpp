#pragma once

#include <QDialog>

#include "datafiles/distance_units.hpp"
#include "datafiles/marked_text.hpp"

class QLocale;
class QRadioButton;
class QSettings;

namespace hw {

inline constexpr std::string_view kPreferencesTitle = HW_TR("Holtwinder", "Preferences");
inline constexpr std::string_view kDistancesIn = HW_TR("Holtwinder", "Distances in");
inline constexpr std::string_view kYardsOption = HW_TR("Holtwinder", "&Yards");
inline constexpr std::string_view kMetresOption = HW_TR("Holtwinder", "&Metres");

// The unit the golfer chose in File > Preferences..., kept in the program's settings; before any
// choice, metres where the locale measures in metres and yards elsewhere.
DistanceUnit saved_distance_unit(const QSettings& settings, const QLocale& locale);
void save_distance_unit(QSettings& settings, DistanceUnit unit);

// File > Preferences...: "Distances in" yards or metres, as two options a screen reader hears
// under that heading, with OK and Cancel.
class PreferencesDialog : public QDialog {
  public:
    PreferencesDialog(DistanceUnit distances, QWidget* parent = nullptr);

    // The unit the options show.
    DistanceUnit distances() const;
    QRadioButton* yards_option() const { return yards_; }
    QRadioButton* metres_option() const { return metres_; }

  private:
    QRadioButton* yards_;
    QRadioButton* metres_;
};

}  // namespace hw
