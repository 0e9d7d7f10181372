/*
 * Gives a test its own temporary profile and at most one running game on it. The constructor only
 * fills `options`, so a test can change them before it launches; the launchers all end in Start,
 * which quits a running game and builds a Driver from the options. Quit also checks the errors
 * collected so far, and the destructor calls it before the folder is deleted.
 */
#include "driver/game_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/per_run.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "engine/widgets.h"

namespace dicehaven {
namespace game_test {

// Depth first, a parent before its children; an inactive node hides its whole subtree, and an
// empty group matches any name.
void CollectPictures(std::string_view group, const Node& root, std::vector<std::string>& names) {
  if (!root.IsActive()) return;
  if (const Sprite sprite = root.As<Image>().GetSprite(); sprite && sprite.name.starts_with(group))
    names.push_back(sprite.name);
  for (const Node& child : root.Children()) CollectPictures(group, child, names);
}

// Refuses every connection, where the default ports might reach a developer's own server.
constexpr int kClosedPort = 1;

}  // namespace game_test

GameTest::GameTest() {
  std::string folder = std::filesystem::temp_directory_path() / "dicehaven-profile-XXXXXX";
  options.settings.profile = mkdtemp(folder.data());
  options.settings.backend_port = options.settings.room_port = game_test::kClosedPort;
  // An interstitial would cover what a test taps; the tests of the ads name their server.
  options.settings.ads.server = "http://127.0.0.1:" + std::to_string(game_test::kClosedPort) + "/ads";
  options.seed = 1;
}

GameTest::~GameTest() {
  Quit();
  std::filesystem::remove_all(options.settings.profile);
}

Driver& GameTest::Launch() { return Start(false); }
Driver& GameTest::LaunchToMenu() { return Start(true); }

Driver& GameTest::LaunchScene(const std::string& items) {
  options.scene = options.settings.profile + "/Scene.qml";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game reads it.
  std::ofstream(options.scene) << "import QtQuick\nimport Dicehaven\nItem { " << items << " }";
  return Launch();
}

Driver& GameTest::Start(bool skip_intro) {
  // emplace would end the old game as well, but without the check of its errors.
  Quit();
  options.settings.skip_intro = skip_intro;
  return game_.emplace(options);
}

void GameTest::Quit() {
  if (!game_) return;
  EXPECT_THAT(game_->Errors(), testing::IsEmpty());
  game_.reset();
}

void GameTest::EditStoredSettings(const std::function<void()>& edit) {
  Quit();
  OpenProfile(options.settings.profile);
  edit();
  Prefs::Flush();
  EndRun();
}

std::vector<std::string> PicturesInSight(std::string_view group) {
  std::vector<std::string> names;
  game_test::CollectPictures(group, Scenes::Canvas(), names);
  return names;
}

}  // namespace dicehaven
