#include "shell/flow/scene_manager.h"

#include "app/prefs_keys.h"
#include "app/settings.h"
#include "backend/facade/logins.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "kit/language/language_service.h"
#include "kit/shell_texts.h"
#include "shell/flow/menu_class.h"

namespace dicehaven {
namespace {

constexpr float kOfflineButtonDelay = 30;

// The scene's field for the festival's picture; not every festival has one.
const char* BackgroundField(FestivalMode festival) {
  switch (festival) {
    case FestivalMode::Christmas: return "christmasBg";
    case FestivalMode::Fall: return "fallBg";
    case FestivalMode::Summer: return "summerBg";
    case FestivalMode::Spring: return "springBg";
    default: return "defaultBg";
  }
}

}  // namespace

REGISTER_VIEW(DorrikSceneManager);

void DorrikSceneManager::Create() {
  Device::SetTargetFrameRate(60);
  // The controller, which switches the log, is not there yet: a player's build is quiet unless a developer turned its
  // log on.
  if (Settings::Current().debug || Prefs::HasKey("UserDebug")) {
    const Vec2 screen = Device::ScreenSize();
    Log::Info("Screen.height {}", static_cast<int>(screen.y));
    Log::Info("Screen.width {}", static_cast<int>(screen.x));
  }

  Expose("OnContinueWithoutInternetClicked", &DorrikSceneManager::OnContinueWithoutInternetClicked);
  // The main scene, which follows the player's language, is not there yet.
  LanguageService::Tell(language_);
  ChooseBackground();
}

void DorrikSceneManager::Start() {
  StartRoutine(Settings::Current().skip_intro ? SkipToMenu() : LoadGame());
  SetUpdating(true);
}

void DorrikSceneManager::Update() {
  // In every language's own digits, and read from the left in every language, as a count of done over all is.
  if (const int percent = static_cast<int>(bar_.Fill() * 100); percent != shown_percent_) {
    shown_percent_ = percent;
    LanguageService::SetAllLanguagesString(progress_text_, fmt::format("{} / 100", percent));
  }
  black_image_.SetOpacity(1 - bar_.Fill());
}

void DorrikSceneManager::ChooseBackground() {
  const std::string stored = Prefs::GetString(PrefsKeys::GetCurrentFestivalKey(), "None");
  const auto festival = ParseEnum<FestivalMode>(stored);
  if (!festival) return Log::Error("The stored festival \"{}\" is unknown", stored);
  const Sprite picture = Field(BackgroundField(*festival));
  background_.SetSprite(picture);
}

Routine DorrikSceneManager::LoadGame() {
  LanguageService::SetText(notice_text_, kCookingPopcorn);
  bar_.SetFill(0);
  // The main scene is made out of sight while the screen waits; the load that follows only brings it in.
  Scenes::Prepare("MainScene");
  co_await Seconds(0.3f);
  co_await LoadMainScene();

  LanguageService::SetText(notice_text_, kCheckingConnection);
  co_await WaitForLogin();

  LanguageService::SetText(notice_text_, kFixingATable);
  co_await Seconds(1);
  co_await bar_.FillTo(1, 1.5f);
  co_await loading_screen_.FadeTo(0, 0.3f);
  Finish();
}

// The first half of the bar.
Routine DorrikSceneManager::LoadMainScene() {
  for (const SceneLoad load = Scenes::LoadAsync("MainScene"); !load.IsDone();) {
    bar_.FillTo(load.Progress() * 0.5f, 1);
    co_await NextFrame();
  }
  bar_.FillTo(0.5f, 1);
}

Routine DorrikSceneManager::WaitForLogin() {
  const RoutineHandle offer = After(kOfflineButtonDelay, [this] { run_without_internet_button_.SetActive(true); });
  co_await Until([this] { return start_offline_ || IsBackendLoggedIn(Core()); });
  offer.Stop();
}

// The driver's clock waits for a live backend, so a login that takes a second of game time is not coming.
Routine DorrikSceneManager::SkipToMenu() {
  co_await LoadMainScene();
  After(1, [this] { start_offline_ = true; });
  co_await WaitForLogin();
  Finish();
}

void DorrikSceneManager::Finish() {
  MenuClass::instance->OnLoadingFinished();
  loading_screen_.SetActive(false);
  SetUpdating(false);
}

void DorrikSceneManager::OnContinueWithoutInternetClicked() {
  start_offline_ = true;
  run_without_internet_button_.SetActive(false);
}

}  // namespace dicehaven
