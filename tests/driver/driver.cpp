/*
 * Steps the real game by frames of a sixtieth of a second and feeds it input through Probe. The
 * constructor prepares settings and seed before the engine is built, then runs one frame or goes
 * on to the main menu. Waits are counted in frames and go through Frame, which serves the network,
 * steps the engine and then waits for the write. Taps and drags by name look up their controls
 * before they send an event, so a control out of reach throws with no finger left down.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "app/version.h"
#include "base/guard.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/net/network.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "main/launch.h"
#include "shell/flow/scene_manager.h"

namespace dicehaven {
namespace {

constexpr int kDragFrames = 12;
constexpr double kMenuEntranceSeconds = 0.6;

void MarkIntroAsSeen() {
  Prefs::SetInt("FirstTimeStep", 7);
  Prefs::SetString("PatchNotes", kGameVersion);
}

// Besides building the options it sets the current settings and seeds the shared random source,
// which has to happen before engine_ is constructed; the constructor's initializer keeps that
// order.
EngineOptions Prepare(const DriverOptions& options) {
  Settings::Current() = options.settings;
  if (options.seed) Random().Seed(*options.seed);

  EngineOptions engine = EngineOptionsFor(options.settings);
  engine.headless = true;
  engine.paint_ahead = options.paint_ahead;
  engine.window_size = options.window_size;
  engine.start_time = options.start_time;
  engine.notifications = options.notifications;
  if (engine.notifications.units_folder.empty()) {
    engine.notifications.units_folder = options.settings.profile + "/timers";
  }
  // The timers run the game, which lies beside the driver.
  if (engine.notifications.program.empty()) {
    // The link names the running program, so a driver at /build/driver gives /build/dicehaven.
    engine.notifications.program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dicehaven");
  }
  if (!options.scene.empty()) engine.first_scene = options.scene;
  return engine;
}

}  // namespace

Driver::Driver(const DriverOptions& options) : engine_(Prepare(options)) {
  if (!options.settings.skip_intro || !options.scene.empty()) {
    Frame();
    return;
  }
  MarkIntroAsSeen();
  if (!WaitUntil([] { return DorrikSceneManager::instance->IsFinished(); })) {
    throw std::runtime_error("the main menu did not come: " + Join(Errors(), "; "));
  }
  Wait(kMenuEntranceSeconds);
}

void Driver::Frame() {
  FrameWithoutTheWrite();
  AwaitTheWrite();
}

void Driver::FrameWithoutTheWrite() {
  Network::Pump();
  Network::AwaitOwedAnswers();
  engine_.Frame(kFrameSeconds);
}

void Driver::Wait(double seconds) {
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double at_most_seconds) {
  // The condition is tested before the first frame and again after the last: one that already
  // holds costs no frame, and a limit of 2 seconds allows 120 frames and 121 tests.
  for (auto frames = std::llround(at_most_seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

bool Driver::WaitUntilInRealTime(const std::function<bool()>& condition, double at_most_seconds) {
  const auto start = std::chrono::steady_clock::now();
  for (auto frame = 0LL, frames = std::llround(at_most_seconds / kFrameSeconds); !condition(); ++frame) {
    if (frame >= frames) return false;
    Frame();
    // The wake-up times are counted from the start and not from the last frame, so after a slow
    // frame the next sleeps shrink until the game has caught up.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>((frame + 1) * kFrameSeconds)));
  }
  return true;
}

void Driver::WaitFor(std::string_view control, double at_most_seconds) {
  if (!WaitUntil([&] { return CanTap(control); }, at_most_seconds)) Reach(control);
}

std::vector<std::string> Driver::Controls() const { return Probe::Controls(); }
bool Driver::CanTap(std::string_view control) const { return Probe::Reach(control).has_value(); }
std::vector<std::string> Driver::Texts() const { return Probe::Texts(); }
bool Driver::Shows(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }

Vec2 Driver::Reach(std::string_view control) const {
  if (const auto spot = Probe::Reach(control)) return *spot;
  throw std::runtime_error(fmt::format("no tap reaches \"{}\"; in reach: {}", control, Join(Controls(), ", ")));
}

void Driver::Tap(std::string_view control) {
  const Vec2 spot = Reach(control);
  Probe::Press(spot);
  Probe::Release(spot);
  Frame();
}

void Driver::Drag(std::string_view from_control, std::string_view to_control) {
  // The goal of a drag only has to be in sight; the start has to be in reach, as the press lands
  // there.
  const auto to = Probe::Locate(to_control);
  if (!to) throw std::runtime_error(fmt::format("\"{}\" is not in sight", to_control));
  Drag(Reach(from_control), *to);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Probe::Press(from);
  // The press gets a frame of its own before the first move. Step 12 of 12 lands on the goal: over
  // 120 units the moves are 10 apart.
  for (int step = 1; step <= kDragFrames; ++step) {
    Frame();
    Probe::Move(from + (to - from) * static_cast<float>(step) / kDragFrames);
  }
  // A finger rests a moment before it lifts.
  Wait(0.1);
  Probe::Release(to);
  Frame();
}

void Driver::Type(std::string_view text) {
  Probe::Type(text);
  Frame();
}

void Driver::Back() {
  Probe::PressEscape();
  Frame();
}

void Driver::Shot(const std::string& path) const { Probe::SaveScreenshot(path); }
const std::vector<std::string>& Driver::Errors() const { return Faults(); }

}  // namespace dicehaven
