/*
 * Writes a computer's profile as one text and turns such a text back into player properties. Both
 * generators fill a Persona and hand it to ProfileText, which adds the rank and the default items;
 * ReadSeatProfile splits the result and gives each value the key at the same index in kFields. The
 * format string and kFields must therefore change together.
 */
#include "match/bot/seat_profile.h"

#include "app/player_looks.h"
#include "base/catalogue.h"
#include "base/per_run.h"
#include "base/random.h"
#include "base/text.h"
#include "kit/language/language_service.h"
#include "match/bot/bot_texts.h"
#include "protocol/golden_marks.h"
#include "protocol/property_keys.h"

namespace dicehaven {
namespace {

// The property that each field stands for; three are not read.
constexpr const char* kFields[] = {PlayerKeys::kName,
                                   PlayerKeys::kUniqueId,
                                   PlayerKeys::kType,
                                   PlayerKeys::kAvatar,
                                   PlayerKeys::kCheckerSet,
                                   PlayerKeys::kTitle,
                                   PlayerKeys::kDiceSet,
                                   PlayerKeys::kLevel,
                                   PlayerKeys::kRankMode,
                                   PlayerKeys::kRankDivision,
                                   PlayerKeys::kSeasonalMmr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   PlayerKeys::kFlag,
                                   PlayerKeys::kBadge};

struct Persona {
  std::string name;
  int avatar;
  int level;
  int rating;
  std::string country;
};

std::string ProfileText(const Persona& persona) {
  const auto [league, division] = Core().myRankMode();
  // The three zeros fill the places that kFields leaves null, and the closing '_' makes an empty
  // sixteenth value, the badge; without it the text would have fifteen fields and ReadSeatProfile
  // would refuse it. No value may contain '_' itself, or the ones after it would shift to the
  // wrong keys.
  return fmt::format("{}_BotUniqueId_Player_{}_{}_{}_{}_{}_{}_{}_{}_0_0_0_{}_", persona.name, persona.avatar,
                     PlayerLooks::Get().DefaultItem(CollectionItemType::CheckerSet),
                     PlayerLooks::Get().DefaultItem(CollectionItemType::Title),
                     PlayerLooks::Get().DefaultItem(CollectionItemType::DiceSet), persona.level, EnumName(league),
                     division, persona.rating, persona.country);
}

int AvatarFor(AvatarType sex) {
  const std::vector<AvatarLook> avatars = PlayerLooks::Get().Avatars();
  // Another figure scores 0, the right one 1, and the right one that is also a default 2. The
  // first of equals wins, so with no match at all the first avatar is taken. The list must not be
  // empty.
  const auto fitness = [=](const AvatarLook& avatar) { return avatar.figure == sex ? 1 + avatar.is_default : 0; };
  return std::ranges::max_element(avatars, {}, fitness)->id;
}

int LevelNear(int level) {
  // For a player at level 200 the draw starts at 150 and stands. At level 10 it starts at -40, and
  // a negative result such as -12 is drawn again, from 1 up to the player's level.
  const int drawn = Random().Range(level - 50, level + 50);
  return drawn >= 0 ? drawn : Random().Range(1, level);
}

}  // namespace

FakePlayerPools::FakePlayerPools() {
  const auto pools = ReadCatalogue("bot_names");
  BotNames_English = pools.at("men");
  FemaleBotNames_English = pools.at("women");
  OnlineBotCountryInitials = pools.at("countries");
}

FakePlayerPools& FakePlayerPools::Get() { return PerRun<FakePlayerPools>(); }

std::string GenerateBotMetaDataString() {
  return ProfileText({bot_texts::kComputerName.In(LanguageService::Current()), kComputerAvatarId, 1, 0,
                      Core().hasUserIp() ? Core().userIp().ShortCode : "UNKNOWN"});
}

std::string GenerateFakePlayerMetaDataString() {
  const FakePlayerPools& pools = FakePlayerPools::Get();
  // One toss picks both the name list and the avatar's figure, so that the two agree.
  const bool is_woman = Random().Range(0, 2) == 0;
  return ProfileText({.name = Random().Pick(is_woman ? pools.FemaleBotNames_English : pools.BotNames_English),
                      .avatar = AvatarFor(is_woman ? AvatarType::Woman : AvatarType::Man),
                      .level = LevelNear(Core().experienceEntity()->level().value),
                      .rating = Random().Range(0, 250),
                      .country = Random().Pick(pools.OnlineBotCountryInitials)});
}

std::optional<PropertyTable> ReadSeatProfile(std::string_view text) {
  const auto values = Split(text, "_");
  if (values.size() < std::size(kFields)) return std::nullopt;
  // The text has no field for the golden marks, so a fresh set is put in here. Values past the
  // sixteenth are ignored.
  PropertyTable properties{{PlayerKeys::kGoldenData, GoldenMarks().ToText()}};
  for (size_t i = 0; i < std::size(kFields); ++i) {
    if (kFields[i]) properties.Set(kFields[i], values[i]);
  }
  return properties;
}

}  // namespace dicehaven
