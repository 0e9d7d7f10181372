#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/vec2.h"
#include "engine/notifications.h"

namespace dicehaven {

enum class Renderer { Automatic, Software, OpenGl };

struct EngineOptions {
  std::string profile;
  // A QML type of the game, or the path of a .qml file.
  std::string first_scene;
  // The sprites that the first scene's `BorderImage`s draw. In a window they are decoded on Qt's pool while that
  // scene compiles, and handed to Qt's cache of pictures as it is made, so that its first frame does not decode them.
  std::vector<std::string> first_scene_frames;
  // The sprites that its pictures show first, decoded on Qt's pool from the window's making on.
  std::vector<std::string> first_scene_pictures;
  Vec2 window_size = {1600, 900};
  Renderer renderer = Renderer::Automatic;
  // No window and no sound device; time moves only with Frame.
  bool headless = false;
  // Pictures are painted on other threads as soon as they are made in sight, so that the frame that first draws them
  // does not wait for their decoding. Without a window nothing is drawn until asked, so that the driver leaves it off.
  bool paint_ahead = true;
  // A developer's build, whose log tells of the engine's start too; any other is quiet until something goes wrong.
  bool logs_its_start = false;

  // What a headless device's calendar says at the start; the real time unless set.
  std::optional<std::chrono::system_clock::time_point> start_time;
  Notifications::Place notifications;
};

// Makes the profile folder, locks it until EndRun and opens its stored settings. The engine does this first of all.
void OpenProfile(const std::string& folder);

// One run of the game, from its first scene to EndRun. Throws when the profile is in use or a scene cannot be loaded.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

  // Runs frames in real time until the window is closed.
  void Run();
  // Animations advance; input and network callbacks are delivered; views start and update; routines resume; tweens
  // move; stored settings are handed over to be written, and the frame's sends leave once they are.
  void Frame(double seconds);
  void SetPaused(bool paused);
  // Waits until the last frame's stored settings are written and its sends have left, for whoever drives the game
  // frame by frame and answers for it: an answer acknowledges what the game keeps.
  void AwaitTheWrite();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace dicehaven
