#include "match/board/backgammon_service.h"

namespace dicehaven {
namespace {

// Lets a match play through unattended: while the match plays the own side by itself, the button it stands on is
// pressed each time it comes into sight, and once more a little later while it is still there.
class AutoButtonClicker final : public View {
  static constexpr float kSecondPressSeconds = 2;

  void OnEnable() override {
    const BackgammonSerivce* match = BackgammonSerivce::instance;
    if (!ClickOnEnable || !match || !match->AutoPlay) return;
    StartRoutine(Press());
  }

  Routine Press() {
    co_await Seconds(ClickAfter);
    const Button button = node().As<Button>();
    if (!button) co_return;
    button.Click();
    co_await Seconds(kSecondPressSeconds);
    // Out of sight, it is out of reach of a finger too.
    if (button.IsActive()) button.Click();
  }

  const bool ClickOnEnable = Field("clickOnEnable");
  // Seconds before the first press.
  const float ClickAfter = Field("clickAfter");
};
REGISTER_VIEW(AutoButtonClicker);

}  // namespace
}  // namespace dicehaven
