// Measures the whole game, and prints rows for the table of docs/performance.md. The launches need a display.
//
//   game-bench [frames | launches]
//   game-bench drawings [TAPS] only the match, each drawing on a line: its milliseconds, the tap before it and the
//                              items that Qt held changed before it
//   game-bench grab FIRST LAST FOLDER
//                              the same match up to the tap LAST, each drawing from the tap FIRST on saved as
//                              FOLDER/N.png, N being its line in the listing of `drawings`: what a slow drawing draws
//   game-bench logic [TAPS]    only the match, none of its frames drawn and nothing printed: to be run under
//                              callgrind with --collect-atstart=no --toggle-collect='*FrameOfTheMatch*'
//                              `drawings` under callgrind so, with --cache-sim=yes, counts the misses of the match's
//                              frames as they are when the drawing between them has had the caches

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/game_controller.h"
#include "base/files.h"
#include "base/text.h"
#include "bench/allocations.h"
#include "driver/random_player.h"
#include "engine/probe.h"
#include "main/launch.h"

namespace dicehaven {
namespace {

constexpr int kTable = 5;
constexpr int kIdleFrames = 6000;
constexpr int kFramesLeftAlone = 600;
constexpr int kFramesBetweenTaps = 30;
// A minute of play, from the opening of the board.
constexpr int kTapsInAMatch = 120;
constexpr int kLaunches = 5;

class Timings {
 public:
  void Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  double Percentile(int percent) {
    std::ranges::sort(milliseconds_);
    return milliseconds_.at((milliseconds_.size() - 1) * percent / 100);
  }

 private:
  std::vector<double> milliseconds_;
};

// Removes a profile that the game's storing thread may still be writing into: a file that goes while the folder is
// being emptied makes one pass fail, and the next finds it gone.
void RemoveProfile(const std::filesystem::path& profile) {
  std::error_code error;
  for (int pass = 0; pass < 3; ++pass) {
    if (std::filesystem::remove_all(profile, error); !error) return;
  }
  fmt::print(stderr, "The profile {} could not be removed: {}\n", profile.string(), error.message());
}

// A device of its own, with no server in reach.
struct FreshDevice {
  FreshDevice() {
    std::string folder = std::filesystem::temp_directory_path() / "dicehaven-profile-XXXXXX";
    settings.profile = mkdtemp(folder.data());
    settings.backend_port = settings.room_port = 1;
    settings.renderer = Renderer::Software;
  }
  ~FreshDevice() { RemoveProfile(settings.profile); }

  Settings settings = Settings::Defaults();
};

void Row(std::string_view what, std::string_view figure, std::string_view aim = "") {
  fmt::print("| {} | {} | {} |\n", what, figure, aim);
  std::fflush(stdout);
}

int PeakMegabytes() {
  const std::string status = ReadFile("/proc/self/status").value();
  return std::stoi(Split(status, "VmHWM:").at(1)) / 1024;
}

void MeasureIdleFrames(Driver& game) {
  game.Wait(5);
  Timings frames;
  int allocating = 0;
  for (int frame = 0; frame < kIdleFrames; ++frame) {
    frames.Time([&] {
      const size_t before = Allocations::SoFar().count;
      game.Frame();
      allocating += Allocations::SoFar().count != before;
    });
  }
  Row("Logic of an idle frame at the menu, median",
      fmt::format("{:.3f} ms; {} of {} frames allocate", frames.Percentile(50), allocating, kIdleFrames),
      "under 0.1 ms, no allocation");
}

void MeasureRedraws(Driver& game, std::string_view screen) {
  game.Wait(3);
  Probe::DrawFrame();
  int redraws = 0;
  for (int frame = 0; frame < kFramesLeftAlone; ++frame) {
    game.Frame();
    if (!Probe::NeedsDrawing()) continue;
    ++redraws;
    Probe::DrawFrame();
  }
  Row(fmt::format("Redraws of {}, left alone", screen), fmt::format("{} in {} frames", redraws, kFramesLeftAlone),
      "none while nothing moves");
}

void MeasureMatch(Driver& game) {
  RandomSource chance(1);
  RandomPlayer player(game, chance);
  player.ChooseTable(kTable);
  Timings logic, drawing;
  for (int taps = 0; taps < kTapsInAMatch; ++taps) {
    player.Act();
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
      logic.Time([&] { game.FrameWithoutTheWrite(); });
      game.AwaitTheWrite();
      if (Probe::NeedsDrawing()) drawing.Time(Probe::DrawFrame);
    }
  }
  Row("Logic of a match frame, 99 in 100", fmt::format("{:.2f} ms", logic.Percentile(99)), "at most 0.3 ms");
  Row("A match frame drawn at 1920 × 1080 in software, 99 in 100",
      fmt::format("{:.1f} ms (median {:.1f}, 95 in 100 {:.1f})", drawing.Percentile(99), drawing.Percentile(50),
                  drawing.Percentile(95)),
      "under 12 ms");
  Row("Peak memory in a match", fmt::format("{} MB", PeakMegabytes()), "at most 220 MB");
}

// Apart, so that a profiler can count the match's frames alone.
[[gnu::noinline]] void FrameOfTheMatch(Driver& game) { game.Frame(); }

// The bench's match from a fresh start, with nothing drawn before it: `draw` is given each drawing that a real window
// would make, with the tap before it, and draws it.
void ForEachMatchDrawing(int taps, const std::function<void(int tap, int drawing)>& draw) {
  FreshDevice device;
  device.settings.skip_intro = true;
  Driver game({.settings = device.settings, .seed = 1});
  game.Wait(5);
  RandomSource chance(1);
  RandomPlayer player(game, chance);
  player.ChooseTable(kTable);
  int drawing = 0;
  for (int tap = 0; tap < taps; ++tap) {
    player.Act();
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
      FrameOfTheMatch(game);
      if (Probe::NeedsDrawing()) draw(tap, ++drawing);
    }
  }
}

void ListMatchDrawings(int taps) {
  ForEachMatchDrawing(taps, [](int tap, int) {
    const std::vector<std::string> changed = Probe::DirtyItems();
    Timings drawing;
    drawing.Time(Probe::DrawFrame);
    fmt::print("{:.2f}\t{}\t{}\n", drawing.Percentile(50), tap, fmt::join(changed, " | "));
  });
}

// The listing's drawings as pictures, to look at an animation frame by frame beside its times. No run of the bench
// calls it, and it is kept all the same: a time says that a drawing is slow, and only its picture says what the
// drawing drew, which a shot of the screens, taken at its own moments, does not show. Those before the tap FIRST are
// drawn all the same, so that each picture shows what the listing timed.
void GrabDrawings(int first, int last, const std::string& folder) {
  ForEachMatchDrawing(last + 1, [&](int tap, int drawing) {
    if (tap < first) {
      Probe::DrawFrame();
    } else {
      Probe::SaveScreenshot(fmt::format("{}/{:04d}.png", folder, drawing));
    }
  });
}

void PlayMatchUndrawn(int taps) {
  FreshDevice device;
  device.settings.skip_intro = true;
  Driver game({.settings = device.settings, .seed = 1});
  RandomSource chance(1);
  RandomPlayer player(game, chance);
  player.ChooseTable(kTable);
  for (int tap = 0; tap < taps; ++tap) {
    player.Act();
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) FrameOfTheMatch(game);
  }
}

void MeasureFrames() {
  FreshDevice device;
  device.settings.skip_intro = true;
  Driver game({.settings = device.settings, .seed = 1});
  MeasureIdleFrames(game);
  MeasureRedraws(game, "the menu");
  for (const std::string page : {"settings", "shop", "profile"}) {
    game.WaitFor(page);
    game.Tap(page);
    MeasureRedraws(game, fmt::format("the {} page", page));
    game.Back();
  }
  game.Wait(1);
  MeasureMatch(game);
}

// The game as `dicehaven` starts it, in a real window, ended by the first frame that shows the scene.
void LaunchUntilDrawn(bool main_scene) {
  const FreshDevice device;
  Settings::Current() = device.settings;
  Engine engine(EngineOptionsFor(device.settings));
  Probe::OnFrameDrawn([&] {
    if (main_scene && !GameController::instance) return;
    RemoveProfile(device.settings.profile);
    std::_Exit(EXIT_SUCCESS);
  });
  engine.Run();
}

double MillisecondsToRun(const char* program, const char* argument = "") {
  const std::string command = fmt::format("exec '{}/{}' {}", DataPath(".."), program, argument);
  Timings runs;
  for (int run = 0; run < kLaunches; ++run) {
    runs.Time([&] {
      if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
    });
  }
  return runs.Percentile(50);
}

void MeasureLaunches() {
  const double empty = MillisecondsToRun("empty-window"), first = MillisecondsToRun("game-bench", "first-frame");
  Row("Launch to the first drawn frame",
      fmt::format("{:.0f} ms, {:.1f} times an empty window's {:.0f} ms", first, first / empty, empty),
      "at most 1.5 times");
  Row("Launch to the main scene loaded", fmt::format("{:.2f} s", MillisecondsToRun("game-bench", "main-scene") / 1000),
      "under 1.5 s");
}

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) {
  using namespace dicehaven;
  const std::string_view part = argc > 1 ? argv[1] : "";
  if (part == "first-frame" || part == "main-scene") LaunchUntilDrawn(part == "main-scene");
  if (part == "drawings") ListMatchDrawings(argc > 2 ? std::stoi(argv[2]) : kTapsInAMatch);
  if (part == "grab") GrabDrawings(std::stoi(argv[2]), std::stoi(argv[3]), argv[4]);
  if (part == "logic") PlayMatchUndrawn(argc > 2 ? std::stoi(argv[2]) : kTapsInAMatch);
  if (part.empty() || part == "frames") MeasureFrames();
  if (part.empty() || part == "launches") MeasureLaunches();
}
