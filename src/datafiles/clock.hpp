#pragma once

#include <string>

namespace hw {

// Today's date as the system's short date text (month/day/two-digit year, "5/3/97"), and the
// current year in full, against which a two-digit year of a stored date is read. Injectable so
// that tests can fix the day a player or a round is entered, and the year seasons are read in.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::string short_date() const = 0;
    virtual int current_year() const = 0;
};

class SystemClock : public Clock {
  public:
    std::string short_date() const override;
    int current_year() const override;
};

class FixedClock : public Clock {
  public:
    // Without a year, the year the date itself names: its four digits, or two digits taken in
    // this century ("5/3/97" is in 2097); a test that reads seasons gives the year it means.
    explicit FixedClock(std::string date, int current_year = 0);
    std::string short_date() const override { return date_; }
    int current_year() const override { return year_; }

  private:
    std::string date_;
    int year_;
};

std::string short_date_text(int year, unsigned month, unsigned day);

}  // namespace hw
