// Taps, drags and goes back at random. Nothing may fail, and there is always a way back to the menu.

#include "base/text.h"
#include "engine/device.h"
#include "soak/soak.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

constexpr int kStepsBetweenWaysBack = 100;

// What a player who wants to get out would tap, the likeliest first. Each is the end of a control's name.
constexpr const char* kWaysOut[] = {"score:menu", "exit:accept", "match:exit", ":cancel", ":decline",
                                    ":close",     "Close",       ":back",      ":ok",     ":accept"};
// An impatient player taps again before the screen has answered.
constexpr double kPauses[] = {0, 0, 0.05, 0.1, 0.3, 0.6, 0.6, 1.5};
constexpr const char* kTypings[] = {"Sara", "a", "سارا", "\n", "\b\b\b", "µ|_-", "<b>%1{}", "12345678901234567890",
                                    " "};

class Monkey : public SoakTest {
 protected:
  void Rampage() {
    for (int round = Rounds(3, 10); round > 0; --round) {
      steps_.clear();
      for (int step = 0; step < kStepsBetweenWaysBack; ++step) {
        Step();
        ASSERT_THAT(game().Errors(), testing::IsEmpty()) << "after " << Join(steps_, ", ");
      }
      ASSERT_TRUE(FindTheMenu()) << "after " << Join(steps_, ", ") << Sight();
    }
  }

 private:
  void Step() {
    const std::vector<std::string> controls = game().Controls();
    if (OneIn(15)) {
      steps_.push_back("back");
      game().Back();
    } else if (OneIn(30)) {
      game().Type(steps_.emplace_back(chance.Pick(kTypings)));
    } else if (controls.empty() || OneIn(15)) {
      steps_.push_back("swipe");
      const Vec2 from = Anywhere();
      game().Drag(from, Anywhere());
    } else if (const std::string& control = chance.Pick(controls); OneIn(10)) {
      const std::string& target = chance.Pick(controls);
      steps_.push_back(control + " > " + target);
      game().Drag(control, target);
    } else {
      Tap(control);
    }
    game().Wait(OneIn(50) ? 12 : chance.Pick(kPauses));
  }

  void Tap(const std::string& control) { game().Tap(steps_.emplace_back(control)); }
  Vec2 Anywhere() { return {chance.Range(0.f, kCanvasSize.x), chance.Range(0.f, kCanvasSize.y)}; }

  bool IsAtTheMenu() {
    const std::vector<std::string> controls = game().Controls();
    return Game().gameState().State == GameState::OnMenu && game().CanTap("settings") && game().CanTap("shop") &&
           std::ranges::any_of(controls, [](const std::string& name) { return name.starts_with("table:"); }) &&
           std::ranges::none_of(controls, [](const std::string& name) { return name.starts_with("match:"); });
  }

  // By taps alone, since a phone need not have a back key.
  bool FindTheMenu() {
    for (int tries = 0; tries < 60; ++tries) {
      game().Wait(1);
      if (IsAtTheMenu()) return true;
      if (const auto control = WayOut()) {
        Tap(*control);
        if (control->ends_with(":name")) game().Type("Sara");
      }
    }
    return false;
  }

  std::optional<std::string> WayOut() {
    const std::vector<std::string> controls = game().Controls();
    for (const char* ending : kWaysOut) {
      for (const std::string& control : controls) {
        if (control.ends_with(ending)) return control;
      }
    }
    return controls.empty() ? std::nullopt : std::optional(chance.Pick(controls));
  }

  std::vector<std::string> steps_;
};

TEST_P(Monkey, WithoutAServer) {
  LaunchToMenu();
  Rampage();
}

TEST_P(Monkey, OnANewDeviceWithAServer) {
  // Game after game comes from this one address.
  TestServer server{TestServer::WithLoopbackLimits()};
  options.settings.backend_port = server.backend_port();
  options.settings.room_port = server.room_port();
  Launch().Wait(5);
  Rampage();
  Quit();
}

SOAK_WITH_SEEDS(Monkey, 25);

}  // namespace
}  // namespace dicehaven
