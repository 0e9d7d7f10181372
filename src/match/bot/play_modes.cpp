/*
 * Keeps three percentages and the drawn mode as components on the game context. The chances begin
 * as an even split, give way to the stored text if it parses, and again to the title data when
 * that arrives; what results is written back to the stored settings. A player who gets a computer
 * controller sets off a draw against them, and a winner sends the current mode to analytics with
 * the outcome.
 */
#include "match/bot/play_modes.h"

#include "app/analytics/analytics_service.h"
#include "app/title_data_system.h"
#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

// In the title data and in the stored settings.
constexpr char kChancesKey[] = "BotPlayModeChances";
constexpr char kEvenChances[] = "33-33-34";

// "Defensive-Normal-Aggressive", in percent. Any other text leaves the chances as they are.
void SetChances(GameContext& game, std::string_view text) {
  auto parts = Split(text, "-");
  // A text such as "50-50" gives two parts, so an empty third is added to keep the reads below in
  // range. Parts beyond the third are dropped.
  parts.resize(3);
  const auto defensive = ParseInt(parts[0]), normal = ParseInt(parts[1]), aggressive = ParseInt(parts[2]);
  if (!defensive || !normal || !aggressive) return Log::Warning("Ignoring the {} \"{}\"", kChancesKey, text);
  game.ReplaceBotPlayModeChances(*defensive, *normal, *aggressive);
}

bool IsComputer(const GameEntity& player) {
  return player.hasController() && player.controller().Controller == PlayerController::Bot;
}

struct CreateBotPlayModeInitializeSystem final : InitializeSystem {
  using InitializeSystem::ContextSystem;
  // Gives the mode a value before any draw, since the analytics read it without asking whether it
  // is there.
  void Initialize() override { game.ReplaceBotPlayMode(BotPlayMode::Normal); }
};

struct CreateBotPlayModeChancesWithPlayfabTitleDataSystem final : TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;
  void OnTitleData(const TitleData& data) override {
    if (const std::string text = ValueOf(data, kChancesKey); !text.empty()) SetChances(game, text);
  }
};

struct LoadBotPlayModeChancesSystem final : InitializeSystem {
  using InitializeSystem::ContextSystem;
  void Initialize() override {
    // Set first, so that chances exist even when the stored text is refused: with "abc" stored,
    // 33-33-34 stands.
    SetChances(game, kEvenChances);
    SetChances(game, Prefs::GetString(kChancesKey, kEvenChances));
  }
};

struct SaveBotPlayModeChancesSystem final : FlagSystem {
  explicit SaveBotPlayModeChancesSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::BotPlayModeChances) {}
  void Execute(GameEntity& entity) override {
    const auto [defensive, normal, aggressive] = entity.botPlayModeChances();
    // Same order and dashes as SetChances reads.
    Prefs::SetString(kChancesKey, fmt::format("{}-{}-{}", defensive, normal, aggressive));
  }
};

struct CreateBotPlayModeWithAiSystem final : GameReactiveSystem {
  explicit CreateBotPlayModeWithAiSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Controller)) {}
  bool Filter(const GameEntity& player) const override { return IsComputer(player); }
  // A draw above the sum of the chances keeps the last mode.
  void ExecuteBatch(Batch<GameEntity>) override {
    const auto [defensive, normal, aggressive] = game.botPlayModeChances();
    // One draw serves the whole batch. With 33-33-34, a draw of 50 falls to 17 after Defensive and
    // to -16 after Normal, so Normal is taken; a draw of 33 reaches 0 at once and is still
    // Defensive.
    int draw = Random().Range(0, 101);
    for (const auto& [mode, chance] :
         {std::pair(BotPlayMode::Defensive, defensive), std::pair(BotPlayMode::Normal, normal),
          std::pair(BotPlayMode::Aggressive, aggressive)}) {
      draw -= chance;
      if (draw <= 0) return game.ReplaceBotPlayMode(mode);
    }
  }
};

struct SendBotPlayModeAnalyticEventSystem final : FlagSystem {
  explicit SendBotPlayModeAnalyticEventSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}
  void Execute(GameEntity& winner) override {
    // Named from the computer's side: a person who wins gives "Bot_Lose".
    AnalyticsService::SendCustomEvent(
        fmt::format("{}: {}", IsComputer(winner) ? "Bot_Win" : "Bot_Lose", EnumName(game.botPlayMode().Mode)));
  }
};

}  // namespace

BotPlayModeFeature::BotPlayModeFeature(Contexts& contexts) : Feature("BotPlayModeFeature") {
  Add<CreateBotPlayModeInitializeSystem>(contexts);
  Add<CreateBotPlayModeChancesWithPlayfabTitleDataSystem>(contexts);
  Add<LoadBotPlayModeChancesSystem>(contexts);
  Add<SaveBotPlayModeChancesSystem>(contexts);
  Add<CreateBotPlayModeWithAiSystem>(contexts);
  Add<SendBotPlayModeAnalyticEventSystem>(contexts);
}

}  // namespace dicehaven
