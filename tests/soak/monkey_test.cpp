// Taps, drags and goes back at random. Nothing may fail or stall, there is always a way back to the menu, and a long
// run reaches most of the game's controls.

#include <chrono>
#include <set>

#include "base/text.h"
#include "engine/device.h"
#include "soak/soak.h"
#include "support/test_server.h"

namespace dicehaven {
namespace monkey_test {

constexpr int kStepsBetweenWaysBack = 100;
// A soak's run of a seed taps its way through the whole game: every screen has a few controls, and most have many.
// Without a server the screens of friends, chats and the test panel stay shut, and so do the online tables, but the
// tables against the computer and their matches are open.
constexpr int kControlsOfALongRun = 250;
// Of real time, for one step and its pause: the longest pause is 12 s of game time, which a live server may stretch
// only by what it owes, and a game under the sanitizers runs frames many times slower.
constexpr auto kStall = std::chrono::seconds(60);

// What a player who wants to get out would tap, the likeliest first. Each is the end of a control's name.
constexpr const char* kWaysOut[] = {"score:menu", "exit:accept", "match:exit", ":cancel", ":decline",
                                    ":close",     "Close",       ":back",      ":ok",     ":accept"};
// An impatient player taps again before the screen has answered.
constexpr double kPauses[] = {0, 0, 0.05, 0.1, 0.3, 0.6, 0.6, 1.5};
// Longer than the search for an opponent at a table against the computer shows its cancel.
constexpr double kMomentForWhatComes = 2;
constexpr const char* kTypings[] = {"Sara", "a", "سارا", "\n", "\b\b\b", "µ|_-", "<b>%1{}", "12345678901234567890",
                                    " "};

class Monkey : public SoakTest {
 protected:
  // `now_and_then` runs between steps, with the number of the step.
  void Rampage(int controls_to_reach, const std::function<void(int)>& now_and_then = {}) {
    for (int round = 0, step = 0; round < Rounds(3, 34); ++round) {
      steps_.clear();
      for (int in_round = 0; in_round < kStepsBetweenWaysBack; ++in_round, ++step) {
        if (now_and_then) now_and_then(step);
        const auto began = std::chrono::steady_clock::now();
        Step();
        ASSERT_LT(std::chrono::steady_clock::now() - began, kStall) << "after " << Join(steps_, ", ") << Sight();
        ASSERT_THAT(game().Errors(), testing::IsEmpty()) << "after " << Join(steps_, ", ") << Sight();
      }
      ASSERT_TRUE(FindTheMenu()) << "after " << Join(steps_, ", ") << Sight();
    }
    std::cout << fmt::format("{} steps, {} of them taps, {} controls reached\n", Rounds(3, 34) * kStepsBetweenWaysBack,
                             taps_, reached_.size());
    if (const bool at_length = Rounds(0, 1) == 1; at_length) {
      EXPECT_GT(reached_.size(), controls_to_reach) << Join({reached_.begin(), reached_.end()}, ", ");
    }
  }

 private:
  void Step() {
    std::vector<std::string> controls = game().Controls();
    // With nothing new in sight, it may wait a moment for what comes, as one waits for an opponent to be found.
    if (IsNothingNew(controls) && OneIn(2)) {
      game().Wait(kMomentForWhatComes);
      controls = game().Controls();
    }
    if (OneIn(15)) {
      steps_.push_back("back");
      game().Back();
    } else if (OneIn(30)) {
      game().Type(steps_.emplace_back(chance.Pick(kTypings)));
    } else if (const bool nothing_new = IsNothingNew(controls); controls.empty() || OneIn(nothing_new ? 6 : 15)) {
      nothing_new ? Sweep(controls) : Swipe();
    } else if (const std::string& control = Choose(controls); OneIn(10)) {
      const std::string& target = chance.Pick(controls);
      steps_.push_back(control + " > " + target);
      game().Drag(control, target);
    } else {
      Tap(control);
      ++taps_;
    }
    game().Wait(OneIn(50) ? 12 : chance.Pick(kPauses));
  }

  // A curious monkey: every other time it looks for what it has not tapped yet, so that a long run goes everywhere.
  const std::string& Choose(const std::vector<std::string>& controls) {
    if (OneIn(2)) {
      std::vector<const std::string*> new_ones;
      for (const std::string& control : controls) {
        if (!reached_.contains(control)) new_ones.push_back(&control);
      }
      if (!new_ones.empty()) return *chance.Pick(new_ones);
    }
    return chance.Pick(controls);
  }

  void Swipe() {
    steps_.push_back("swipe");
    const Vec2 from = Anywhere();
    game().Drag(from, Anywhere());
  }

  bool IsNothingNew(const std::vector<std::string>& controls) const {
    return std::ranges::all_of(controls, [&](const std::string& control) { return reached_.contains(control); });
  }

  // With nothing new in sight, it looks further, as one goes through a row of tables or a list: it swipes on the way
  // it swiped last, and turns another way once a swipe shows nothing else.
  void Sweep(const std::vector<std::string>& in_sight) {
    constexpr Vec2 kWays[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    steps_.push_back("sweep");
    const Vec2 middle = kCanvasSize / 2, reach = kCanvasSize * 0.3f;
    const Vec2 along = {kWays[sweep_way_].x * reach.x, kWays[sweep_way_].y * reach.y};
    game().Drag(middle - along, middle + along);
    game().Wait(0.5);
    if (game().Controls() == in_sight) sweep_way_ = (sweep_way_ + chance.Range(1, 4)) % 4;
  }

  void Tap(const std::string& control) {
    reached_.insert(control);
    game().Tap(steps_.emplace_back(control));
  }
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
  // Of `Sweep`'s four.
  int sweep_way_ = 0;
  // Every control tapped, on the way out too.
  std::set<std::string> reached_;
  // Those of the steps, not of the ways back.
  int taps_ = 0;
};

TEST_P(Monkey, WithoutAServer) {
  LaunchToMenu();
  Rampage(kControlsOfALongRun);
}

TEST_P(Monkey, OnANewDeviceWithAServer) {
  // Game after game comes from this one address.
  TestServer server{TestServer::WithLoopbackLimits()};
  options.settings.backend_port = server.backend_port();
  options.settings.room_port = server.room_port();
  // Every other seed with the developers' tools, whose test panel fills once the backend has logged in.
  options.settings.debug = GetParam() % 2 == 0;
  Launch().Wait(5);
  Rampage(kControlsOfALongRun);
  Quit();
}

TEST_P(Monkey, WithAServerThatComesAndGoes) {
  TestServer server{TestServer::WithLoopbackLimits()};
  options.settings.backend_port = server.backend_port();
  options.settings.room_port = server.room_port();
  Launch().Wait(5);
  bool up = true;
  // Down for a while, killed in the middle of whatever it was answering or stopped as an operator would; back again
  // on the same ports and data, with the game's connections to make anew.
  Rampage(kControlsOfALongRun, [&](int step) {
    if (step % 37 != 36 || !OneIn(up ? 2 : 3)) return;
    if (!up) {
      server.Start();
    } else if (OneIn(2)) {
      server.Kill();
    } else {
      server.Stop();
    }
    up = !up;
  });
  Quit();
}

SOAK_WITH_SEEDS(Monkey, 15);

}  // namespace monkey_test
}  // namespace dicehaven
