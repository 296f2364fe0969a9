#pragma once

#include <string>

namespace hw {

// Today's date as the system's short date text (month/day/two-digit year, "5/3/97").
// Injectable so that tests can fix the day a player or a round is entered.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::string short_date() const = 0;
};

class SystemClock : public Clock {
  public:
    std::string short_date() const override;
};

class FixedClock : public Clock {
  public:
    explicit FixedClock(std::string date) : date_(std::move(date)) {}
    std::string short_date() const override { return date_; }

  private:
    std::string date_;
};

std::string short_date_text(int year, unsigned month, unsigned day);

}  // namespace hw
