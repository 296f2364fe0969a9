#pragma once

#include "ui/prompter.hpp"

class QWidget;

namespace hw {

// Shows the program's messages as modal message boxes over `parent`.
class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}

    void notice(std::string_view text, std::string_view title = kProgramName) override;
    bool ask(std::string_view text, std::string_view title = kProgramName) override;
    void stop_notice(std::string_view text, std::string_view title = kProgramName) override;
    std::string wording(std::string_view marked) const override;

  private:
    QWidget* parent_;
};

}  // namespace hw
