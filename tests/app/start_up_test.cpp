#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <set>
#include <tuple>

#include "app/game_controller.h"
#include "base/arabic_script.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "kit/shell_texts.h"
#include "main/launch.h"
#include "shell/flow/scene_manager.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace start_up_test {

using StartUp = GameTest;
using Smoke = GameTest;

TEST_F(Smoke, TheGameReachesItsMenuWithNoServer) {
  LaunchToMenu().Wait(2);
  EXPECT_TRUE(Core().isOnMainMenu());
  EXPECT_EQ(Core().whatIsPlayerDoing().BrowsingPage, GamePagesToBrows::MainMenu);
}

TEST_F(StartUp, WithNoBackendThePlayerMayGoOnAfterHalfAMinute) {
  EXPECT_TRUE(Launch().Shows("Cooking popcorn..."));
  ASSERT_TRUE(game().WaitUntil([&] { return game().Shows("Checking the internet connection..."); }));
  game().Wait(29.9);
  EXPECT_TRUE(game().Shows("50 / 100"));
  EXPECT_THAT(game().Controls(), testing::IsEmpty());

  game().Wait(0.2);
  // Above the bar, of its own size, with its words.
  const auto offer = Probe::Bounds("continueOffline");
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->top_left, (Vec2{(kCanvasSize.x - 900) / 2, 1060}));
  EXPECT_EQ(offer->size, (Vec2{900, 128}));
  EXPECT_TRUE(game().Shows("Continue without internet"));
  game().Tap("continueOffline");
  game().Wait(2.7);
  EXPECT_TRUE(game().Shows("100 / 100"));
  game().Wait(0.3);
  EXPECT_TRUE(DorrikSceneManager::instance->IsFinished());
}

// The count too, in the digits of the words beside it; it reads from the left, as every count of done over all does.
TEST_F(StartUp, TheLoadingScreenSpeaksTheStoredLanguageFromItsFirstFrame) {
  EditStoredSettings([] { Prefs::SetString("Lang", "Russian"); });
  EXPECT_TRUE(Launch().Shows(kCookingPopcorn.ru));
  EXPECT_TRUE(game().Shows("0 / 100"));
  for (const char* language : {"Farsi", "Arabic"}) {
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    Launch();
    const GameLanguage shown = *ParseGameLanguage(language);
    EXPECT_TRUE(game().Shows(ReverseText(Fix(kCookingPopcorn.In(shown), shown)))) << language;
    EXPECT_TRUE(game().Shows(LocalDigits("0 / 100", shown))) << language;
    EXPECT_FALSE(game().Shows(ReverseText(Fix("0 / 100", shown)))) << language;
    EXPECT_FALSE(game().Shows("0 / 100")) << language;
  }
}

void CollectFrames(const QQuickItem& item, std::set<std::string>& sprites) {
  if (item.inherits("QQuickBorderImage")) {
    const std::string path = item.property("source").toUrl().toLocalFile().toStdString();
    sprites.insert(path.substr(path.rfind("/art/") + 5, path.size() - path.rfind("/art/") - 9));
  }
  for (const QQuickItem* child : item.childItems()) CollectFrames(*child, sprites);
}

// A window decodes them ahead of the loading screen's first frame, which decodes any other one itself.
TEST_F(StartUp, TheFramesDecodedAheadAreThoseThatTheLoadingScreenDraws) {
  Launch();
  std::set<std::string> drawn;
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) CollectFrames(*quick->contentItem(), drawn);
  }
  const std::vector<std::string> ahead = EngineOptionsFor(options.settings).first_scene_frames;
  EXPECT_EQ(drawn, std::set(ahead.begin(), ahead.end()));
}

void CollectPictures(const QQuickItem& item, std::set<std::string>& sprites) {
  if (!item.isVisible()) return;
  if (item.inherits("dicehaven::Picture")) sprites.insert(item.property("sprite").toString().toStdString());
  for (const QQuickItem* child : item.childItems()) CollectPictures(*child, sprites);
}

// A window starts decoding them before the loading screen is compiled, and any other is decoded once it is made.
TEST_F(StartUp, ThePicturesDecodedFirstAreThoseThatTheLoadingScreenShows) {
  Launch();
  std::set<std::string> shown;
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) CollectPictures(*quick->contentItem(), shown);
  }
  const std::vector<std::string> first = EngineOptionsFor(options.settings).first_scene_pictures;
  EXPECT_EQ(shown, std::set(first.begin(), first.end()));
}

void CollectFonts(const QQuickItem& item, std::set<std::tuple<QString, int, int>>& fonts) {
  if (item.inherits("QQuickText")) {
    const auto font = item.property("font").value<QFont>();
    fonts.emplace(font.family(), font.pixelSize(), static_cast<int>(font.weight()));
  }
  for (const QQuickItem* child : item.childItems()) CollectFonts(*child, fonts);
}

// Each font costs the first frame a search of the system's fonts, and Qt measures every text with the application's
// font as well: the loading screen's words, in any language, are all in that one.
TEST_F(StartUp, TheLoadingScreenWritesInTheApplicationsFontAlone) {
  for (const char* language : {"English", "Farsi"}) {
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    Launch();
    std::set<std::tuple<QString, int, int>> fonts;
    for (QWindow* window : QGuiApplication::allWindows()) {
      if (auto* quick = qobject_cast<QQuickWindow*>(window)) CollectFonts(*quick->contentItem(), fonts);
    }
    const QFont font = QGuiApplication::font();
    const std::tuple application(font.family(), font.pixelSize(), static_cast<int>(font.weight()));
    EXPECT_EQ(fonts, std::set{application}) << language;
  }
}

// Behind the canvas, beside its content.
int ItemsBehindTheCanvas() {
  int behind = 0;
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
      for (const QQuickItem* item : quick->contentItem()->childItems()) behind += item->z() < 0;
    }
  }
  return behind;
}

// The bars show the wall going on beside the canvas. A window of the canvas's shape, which would show nothing of it,
// does not make it for its first frame.
TEST_F(StartUp, AWideWindowGetsBarsBesideTheCanvas) {
  options.window_size = {2340, 1080};
  Launch();
  EXPECT_EQ((Device::ScreenSize() - Device::ViewportSize()) / 2, (Vec2{210, 0}));
  EXPECT_EQ(ItemsBehindTheCanvas(), 1);
  const std::string path = options.settings.profile + "/shot.png";
  Probe::SaveScreenshot(path);
  const QImage shot(QString::fromStdString(path));
  EXPECT_NE(shot.pixelColor(100, 540), QColor(Qt::black));
  EXPECT_NE(shot.pixelColor(2240, 540), QColor(Qt::black));

  options.window_size = {1920, 1080};
  Launch();
  EXPECT_EQ(ItemsBehindTheCanvas(), 0);
}

TEST_F(StartUp, ALoginLiftsTheLoadingScreenWithoutTheOfflineButton) {
  Launch().Wait(2);
  Core().isBackend(true);
  Core().backendEntity()->ReplaceBackendAuthenticate(false, true);
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("Fixing a table for you..."));
  EXPECT_TRUE(game().WaitUntil([] { return DorrikSceneManager::instance->IsFinished(); }, 3));
}

TEST_F(StartUp, TheLogAndThePrivacyPolicyAreOfferedOnlyWhereTheyExist) {
  const auto open_settings = [&] {
    LaunchToMenu().Tap("settings");
    game().Wait(0.5);
  };
  open_settings();
  EXPECT_FALSE(game().CanTap("setting:log"));
  EXPECT_FALSE(game().CanTap("setting:privacy"));
  EXPECT_FALSE(game().Shows("Log is on"));

  Prefs::SetString("UserDebug", "");
  options.settings.privacy_policy = "https://example.org/privacy";
  open_settings();
  EXPECT_TRUE(game().Shows("Log is on"));
  game().Tap("setting:privacy");
  game().Tap("setting:log");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Opening https://example.org/privacy"));
  game().Tap("log:copy");
  EXPECT_THAT(Device::Clipboard(), testing::HasSubstr("Opening https://example.org/privacy\n"));
}

TEST_F(StartUp, TestSwitchesActOnOneStartAndTheSeedIsStoredOnce) {
  options.settings.debug = true;
  EditStoredSettings([] {
    for (const char* key : {"UnlockOnlineFeatures", "TEST_Bazaar", "TEST_debug_off"}) Prefs::SetInt(key, 1);
  });
  LaunchToMenu();
  EXPECT_TRUE(GameController::instance->BazaarBuild);
  EXPECT_FALSE(GameController::instance->DebugMode);
  EXPECT_EQ(Prefs::GetInt("RandomSeed", -1), Prefs::GetInt("FirstRandomSeed", -2));
  Prefs::SetInt("RandomSeed", -7);

  LaunchToMenu();
  EXPECT_FALSE(GameController::instance->BazaarBuild);
  EXPECT_TRUE(GameController::instance->DebugMode);
  EXPECT_EQ(Prefs::GetInt("RandomSeed"), -7);
}

// A developer's build logs each step of its start; the seed's is taken at the first start alone. The log's lines are
// heard until the game has stopped, since its log page stands in front of them meanwhile.
TEST_F(StartUp, AStartLogsEachOfItsSteps) {
  options.settings.debug = true;
  std::vector<std::string> steps = {"Start1", "Start2", "Start3", "Start4", "Start5", "Start7", "Start9", "Start10"};
  {
    const LogLines log;
    LaunchToMenu();
    Quit();
    EXPECT_THAT(log(), testing::IsSupersetOf({InfoLine("[CultureFix] Forced invariant culture: "),
                                              InfoLine("Screen.height 1080"), InfoLine("Screen.width 1920")}));
    EXPECT_EQ(log.Starting("Start"), steps);
    EXPECT_THAT(log.Starting("2_"), testing::ElementsAre(testing::StartsWith("2_20")));
  }
  const LogLines log;
  LaunchToMenu();
  Quit();
  std::erase(steps, "Start3");
  EXPECT_EQ(log.Starting("Start"), steps);
}

// A player's build that a developer has turned on logs too, and its start is a release's.
TEST_F(StartUp, AUserDebugStartLogsAReleasesSteps) {
  EditStoredSettings([] { Prefs::SetInt("UserDebug", 1); });
  const LogLines log;
  LaunchToMenu();
  Quit();
  EXPECT_EQ(log.Starting("Start"), (std::vector<std::string>{"Start1", "Start2", "Start3", "Start4", "Start5", "Start8",
                                                             "Start9", "Start10"}));
}

}  // namespace start_up_test
}  // namespace dicehaven
