#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"
#include "engine/notifications.h"

namespace dicehaven {

struct DriverOptions {
  Settings settings = Settings::Defaults();
  std::optional<uint64_t> seed;
  // What the device's calendar says at the start; the real time unless set.
  std::optional<std::chrono::system_clock::time_point> start_time;
  Vec2 window_size = {1920, 1080};
  // A QML file to run in place of the game.
  std::string scene;
  // As a window does; see EngineOptions.
  bool paint_ahead = false;
  // No bus unless a test brings its own, the units in the profile's folder "timers" unless named, and the program of
  // the timers the game beside the driver.
  Notifications::Place notifications{.bus = "none"};
};

// The real game with its real scenes, headless, on a virtual clock that waits for the answers a live server owes.
// There is one at a time in a process. Whatever cannot be done throws.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // With `skip_intro`, returns at the main menu.
  explicit Driver(const DriverOptions& options);

  // A frame, and the wait until what it wrote is in its file and its sends have left: whatever the driver answers
  // after it acknowledges what the game keeps.
  void Frame();
  // The frame's two halves, for a bench that times the game's own: the game never waits for its write.
  void FrameWithoutTheWrite();
  void AwaitTheWrite() { engine_.AwaitTheWrite(); }
  void Wait(double seconds);
  // Runs frames until the condition holds; false when it still does not after that much game time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double at_most_seconds = 60);
  // The same, with the game's clock kept in step with the wall's: for what a server sends unasked, on its own time.
  [[nodiscard]] bool WaitUntilInRealTime(const std::function<bool()>& condition, double at_most_seconds);
  // Runs frames until a tap would reach the control.
  void WaitFor(std::string_view control, double at_most_seconds = 60);

  std::vector<std::string> Controls() const;
  bool CanTap(std::string_view control) const;
  // The texts in sight. Persian and Arabic ones are shaped, as the game set them.
  std::vector<std::string> Texts() const;
  bool Shows(std::string_view text) const;

  // Each sends real input events and runs the frame that handles them.
  void Tap(std::string_view control);
  void Drag(std::string_view from_control, std::string_view to_control);
  // On the canvas. Also makes a swipe.
  void Drag(Vec2 from, Vec2 to);
  // "\n" is Enter, "\b" is Backspace and "\x7f" is Delete.
  void Type(std::string_view text);
  void Back();
  void SetPaused(bool paused) { engine_.SetPaused(paused); }

  void Shot(const std::string& path) const;
  // Caught exceptions and QML warnings so far.
  const std::vector<std::string>& Errors() const;

 private:
  Vec2 Reach(std::string_view control) const;

  Engine engine_;
};

}  // namespace dicehaven
