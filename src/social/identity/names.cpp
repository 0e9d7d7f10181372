#include "social/identity/names.h"

#include <algorithm>

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "base/arabic_script.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "match/bot/seat_profile.h"
#include "shell/language/language_service.h"
#include "social/identity/account_profile.h"

namespace dicehaven {
namespace {

struct CharacterRange {
  char32_t first;
  char32_t last = first;
};

// clang-format off
constexpr CharacterRange kAllowedCharacters[] = {
    {'A', 'Z'}, {'a', 'z'}, {'0', '9'}, {' '},
    {0x0660, 0x0669},                                                          // Arabic-Indic digits
    {0x0621}, {0x0626, 0x063A}, {0x0641, 0x0642}, {0x0644, 0x0648}, {0x064A},  // Arabic letters
    {0x067E}, {0x0686}, {0x0698}, {0x06A9}, {0x06AF}, {0x06CC},                // Persian letters
    {0x064E}, {0x0650}, {0x0652},                                              // fatha, kasra, sukun
    {0xFEF4},                                                                  // a yeh that is already joined
};
// clang-format on

bool IsAllowed(char32_t character) {
  return std::ranges::any_of(kAllowedCharacters,
                             [=](CharacterRange range) { return range.first <= character && character <= range.last; });
}

class CreateForceRenameSystem final : public CoreReactiveSystem {
 public:
  explicit CreateForceRenameSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendId)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendId(); }

  // A new account has no name until the login has given it one.
  void Execute(CoreEntity&) override {
    GameController::instance->DoActionWithDelay(Random().Range(0.1f, 0.2f), [] {
      GameController::instance->DoActionWithDelay(&AccountProfile::IsSettled, [] { AccountProfile::Fetch(&Judge); });
    });
  }

  static void Judge(const PlayerProfileModel& profile) {
    if (profile.DisplayName.empty()) {
      Core().CreateEntity().AddForceRename(RenameReson::EmptyName);
    } else if (!NameService::IsNameAllowed(profile.DisplayName)) {
      Core().CreateEntity().AddForceRename(RenameReson::UnAllowedCharacters);
    }
  }
};

}  // namespace

bool NameService::IsNameAllowed(std::string_view name) {
  for (const char32_t character : DecodeUtf8(name)) {
    if (IsAllowed(character)) continue;
    Log::Error("character is not allowed: {}", EncodeUtf8({&character, 1}));
    return false;
  }
  return true;
}

void NameService::SetPlayfabNames(const GetLeaderboardAroundPlayerResult& page) {
  constexpr size_t kWeight = 5;
  FakePlayerPools& pools = FakePlayerPools::Get();
  for (const PlayerLeaderboardEntry& entry : page.Leaderboard) {
    const std::string& name = entry.DisplayName;
    if (entry.PlayFabId == Core().backendEntity()->backendId().value) continue;
    // Fake opponents have Latin names, and a stray '_' would break the text of their profile.
    if (name.empty() || IsPersianWord(name) || !IsNameAllowed(name)) continue;
    for (auto* pool : {&pools.BotNames_English, &pools.FemaleBotNames_English})
      pool->insert(pool->end(), kWeight, name);
  }
}

void NameService::ShowDisplayNameOf(const std::string& id, const Text& element, std::string_view unknown) {
  LanguageService::SetAllLanguagesString(element, "");
  BackendService::GetAccountInfo(
      {.PlayFabId = id},
      [element, unknown = std::string(unknown)](const GetAccountInfoResult& result) {
        const std::string& name = result.AccountInfo.TitleInfo.DisplayName;
        LanguageService::SetAllLanguagesString(element, name.empty() ? unknown : name);
      },
      [element, id, unknown = std::string(unknown)](const PlayFabError& error) {
        Log::Warning("The name of {} could not be looked up: {}", id, error.ErrorMessage);
        LanguageService::SetAllLanguagesString(element, unknown);
      });
}

NameFeature::NameFeature(Contexts& contexts) : Feature("NameFeature") { Add<CreateForceRenameSystem>(contexts); }

}  // namespace dicehaven
