#include "social/identity/names.h"

#include <algorithm>
#include <optional>

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "base/arabic_script.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "kit/language/language_service.h"
#include "match/bot/seat_profile.h"
#include "social/identity/account_profile.h"

namespace dicehaven {
namespace {

struct CharacterRange {
  char32_t first;
  char32_t last = first;

  bool Holds(char32_t character) const { return first <= character && character <= last; }
};

// clang-format off
constexpr CharacterRange kLetters[] = {
    {'A', 'Z'}, {'a', 'z'}, {'0', '9'}, {' '},
    {0x0660, 0x0669}, {0x06F0, 0x06F9},                                           // Arabic-Indic and Persian digits
    {0x0621, 0x063A}, {0x0641, 0x064A},                                           // Arabic letters
    {0x067E}, {0x0686}, {0x0698}, {0x06A9}, {0x06AF}, {0x06C0}, {0x06CC},         // Persian letters
    {0xFEF4},                                                                     // a yeh that is already joined
};
// Signs over and under a letter: the short vowels, the doubling, the silence, the hamza above.
constexpr CharacterRange kMarks[] = {{0x064B, 0x0652}, {0x0654}};
// clang-format on
// Parts a Persian word is written in, as "مهر‌ناز"; between two letters of its script, and nowhere else.
constexpr char32_t kNonJoiner = 0x200C;

bool IsInRanges(const auto& ranges, char32_t character) {
  return std::ranges::any_of(ranges, [=](CharacterRange range) { return range.Holds(character); });
}

// Of the allowed characters, those of the script that are not digits.
bool IsArabicScriptLetter(char32_t character) {
  const bool digit = (character >= 0x0660 && character <= 0x0669) || (character >= 0x06F0 && character <= 0x06F9);
  return character >= 0x0621 && !digit && IsInRanges(kLetters, character);
}

// Why the character at `at` has no place in a name; nothing when it has.
std::optional<std::string_view> Refusal(const std::u32string& name, size_t at) {
  const char32_t character = name[at];
  if (IsInRanges(kLetters, character)) return std::nullopt;
  const auto letter_before = [&] {
    size_t before = at;
    while (before > 0 && IsInRanges(kMarks, name[before - 1])) --before;
    return before > 0 && IsArabicScriptLetter(name[before - 1]);
  };
  if (IsInRanges(kMarks, character)) {
    if (letter_before()) return std::nullopt;
    return "a mark belongs over or under a letter";
  }
  if (character == kNonJoiner) {
    if (letter_before() && at + 1 < name.size() && IsArabicScriptLetter(name[at + 1])) return std::nullopt;
    return "a non-joiner belongs between two letters";
  }
  return "character is not allowed";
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

// A guest has one name, the account's, in every language: one that a device stored in its language before comes back
// to it.
class KeepTheAccountsGuestNameSystem final : public CoreReactiveSystem {
 public:
  explicit KeepTheAccountsGuestNameSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyName)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!core.hasMyName()) return;
    const std::string& name = core.myName().Value;
    std::string account = AccountNameOf(name);
    if (account != name) core.ReplaceMyName(std::move(account));
  }
};

}  // namespace

bool NameService::IsNameAllowed(std::string_view name) {
  const std::u32string characters = DecodeUtf8(name);
  for (size_t at = 0; at < characters.size(); ++at) {
    if (const auto why = Refusal(characters, at)) {
      Log::Error("{}: {}", *why, EncodeUtf8({&characters[at], 1}));
      return false;
    }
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
        LanguageService::SetPlayersText(element, name.empty() ? unknown : name);
      },
      [element, id, unknown = std::string(unknown)](const PlayFabError& error) {
        Log::Warning("The name of {} could not be looked up: {}", id, error.ErrorMessage);
        LanguageService::SetAllLanguagesString(element, unknown);
      });
}

NameFeature::NameFeature(Contexts& contexts) : Feature("NameFeature") {
  Add<CreateForceRenameSystem>(contexts);
  Add<KeepTheAccountsGuestNameSystem>(contexts);
}

}  // namespace dicehaven
