/*
 * Gathers another player's card through a chain of backend questions and draws it. A click creates
 * a request entity, on which the reactive system asks for the profile, then the statistics, then
 * the user records and, for the top league, the leaderboard; each step starts from the callback of
 * the one before. One shared CardRequest collects the answers until PublishCard replaces the
 * core's shared profile data, which SharedProfileView listens to. The global loading flag rises
 * with the first question, so every way out of the chain has to lower it.
 */
#include "social/identity/shared_profile.h"

#include <algorithm>
#include <memory>

#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "backend/facade/nakama_v2_service.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "meta/collection/item_services.h"
#include "meta/economy/gifts/gift_messages.h"
#include "meta/leaderboard/leaderboard.h"
#include "meta/progression/rank_service.h"
#include "meta/progression/rating.h"
#include "social/friends/friends_feature.h"
#include "social/friends/friends_views.h"
#include "social/identity/flags.h"
#include "social/identity/identity_texts.h"

namespace dicehaven {
namespace {

// One statistic gives the rating and also names the leaderboard, so the league and the place in it
// rest on the same number.
constexpr char kRatingStatistic[] = "MMRS2";
constexpr int kAroundThePlayer = 10;

// A statistic the player does not have counts as 0, so a newcomer's card shows zeros.
int Statistic(const std::vector<StatisticValue>& statistics, std::string_view name) {
  const auto found = std::ranges::find(statistics, name, &StatisticValue::StatisticName);
  return found == statistics.end() ? 0 : found->Value;
}

std::vector<StatisticValue> FromProfile(const std::vector<StatisticModel>& statistics) {
  std::vector<StatisticValue> values;
  for (const auto& [name, value] : statistics) values.push_back({.StatisticName = name, .Value = value});
  return values;
}

// The fallback covers a missing key only: a record that is stored but blank is returned as it is.
std::string RecordOr(const UserDataMap& data, const std::string& key, std::string absent) {
  const auto found = data.find(key);
  return found == data.end() ? absent : found->second.Value;
}

// A player the backend does not know is the computer at the table, which online passes for a private person.
void RefuseUnknownPlayer() {
  // Reached from an empty id, before the loading flag has been raised, and from a failed profile
  // question, after it; lowering the flag here covers both.
  Core().isGlobalLoading(false);
  const bool online = Core().hasCurrentBoard() && CurrentTable().IsOnline();
  ShowPopUp(online ? identity_texts::kPrivateProfile : identity_texts::kJustABot);
}

// What a card is built from, gathered across the backend's answers.
struct CardRequest {
  // The callbacks hold the request through a shared_ptr, so it outlives the Execute that made it
  // and is freed with the last callback that holds it.
  std::string id;
  PlayerProfileModel profile;
  std::vector<StatisticValue> statistics;
};
using PendingCard = std::shared_ptr<CardRequest>;

void PublishCard(const CardRequest& card, const UserDataMap& data, const Standing& standing) {
  const SharedProfileFigures figures = SharedProfileFigures::Of(card.statistics);
  // The fallback has all four fields, so a player without the record gets zeros and causes no log
  // line about a short record.
  const SharedProfileDefaults defaults = SharedProfileDefaults::Of(RecordOr(data, "Defaults", "0-0-0-0"));
  // The avatar id is the part of AvatarUrl before the first bar: "12|x" gives 12. Without a bar,
  // find returns npos and substr keeps the whole text, so "12" gives 12 as well. Text that does
  // not parse becomes 0.
  Core().ReplaceSharedProfileData(
      card.id, card.profile.DisplayName, defaults.titleId,
      ParseInt(card.profile.AvatarUrl.substr(0, card.profile.AvatarUrl.find('|'))).value_or(0), defaults.checkerSetId,
      defaults.diceSetId, figures.totalGames, figures.totalWins, figures.totalGammon, figures.totalBackgammon,
      standing.league, standing.division, standing.bar, figures.currentLevel, RecordOr(data, "Flag", "UNKNOWN"));
}

// The all-stars' division is their place among the best, which takes one more question.
void Rank(const PendingCard& card, const UserDataMap& data) {
  const int rating = SharedProfileFigures::Of(card->statistics).rating;
  // Below the all-stars the rating alone settles league, division and bar, so the card is
  // published without another question.
  if (Standing::Of(rating).league != RankMode::AllStars) {
    Core().isGlobalLoading(false);
    return PublishCard(*card, data, Standing::Of(rating));
  }
  // The answer is a stretch of the leaderboard around the player, not its top, so the player's own
  // row has to be searched for by id. If this question fails, the chain ends with a log line and
  // no card.
  BackendService::GetLeaderboardAroundPlayer(
      {.PlayFabId = card->id, .StatisticName = kRatingStatistic, .MaxResultsCount = kAroundThePlayer},
      [card, data, rating](const GetLeaderboardAroundPlayerResult& around) {
        Core().isGlobalLoading(false);
        const auto own = std::ranges::find(around.Leaderboard, card->id, &PlayerLeaderboardEntry::PlayFabId);
        // If the player's row is not in the answer, the card is still published, with a standing
        // worked out from the rating alone.
        const std::optional<int> place = own == around.Leaderboard.end() ? std::nullopt : std::optional(PlaceOf(*own));
        PublishCard(*card, data, Standing::Of(rating, place));
      },
      [](const PlayFabError& error) {
        Core().isGlobalLoading(false);
        Log::Warning("The card's leaderboard could not be had: {}", error.ErrorMessage);
      });
}

void ReadUserData(const PendingCard& card) {
  BackendService::GetUserData(
      {.PlayFabId = card->id},
      [card](const GetUserDataResult& result) {
        // Privacy is checked before Rank, so a private profile is neither published nor looked up
        // on the leaderboard.
        if (IsPrivateProfile(RecordOr(result.Data, "publicProfile", ""))) {
          Core().isGlobalLoading(false);
          return ShowPopUp(identity_texts::kPrivateProfile);
        }
        Rank(card, result.Data);
      },
      [card](const PlayFabError& error) {
        // A player who has never stored a record has a card all the same.
        if (error.ErrorMessage == Nakama_V2Service::kNoDataFound) return Rank(card, {});
        // Any other failure ends the chain here: the flag comes down and no card is published.
        Core().isGlobalLoading(false);
        Log::Warning("The card's records could not be had: {}", error.ErrorMessage);
      });
}

// A Nakama profile holds no figures: they are the player's public "Statistic" object.
void ReadStatistics(const PendingCard& card) {
  // The statistics come with the profile or from a question of their own, but each path fills
  // card->statistics before ReadUserData, because Rank and PublishCard work out their figures from
  // it.
  if (BackendService::CurrentBackend() != MyCurrentBackend::Nakama) {
    card->statistics = FromProfile(card->profile.Statistics);
    return ReadUserData(card);
  }
  Nakama_V2Service::instance->GetStatisticsUserData(
      [card](const std::vector<StatisticValue>& statistics) {
        card->statistics = statistics;
        ReadUserData(card);
      },
      // One who has never played online has no figures yet.
      [card](const std::string& why) {
        // The statistics stay empty, so each figure and the rating come out as 0 and the card goes
        // on with the standing for rating 0.
        Log::Info("The card of {} has no figures: {}", card->id, why);
        ReadUserData(card);
      },
      card->id);
}

class CreateSharedProfileDataWithOnOpenSharedProfileClickedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateSharedProfileDataWithOnOpenSharedProfileClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnOpenSharedProfileClicked)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasOnOpenSharedProfileClicked(); }
  void Execute(CoreEntity& request) override {
    if (!IsBackendLoggedIn(core)) return Log::Info("No card: no backend is logged in");
    const std::string& id = request.onOpenSharedProfileClicked().id;
    // An empty id would be the player's own.
    if (id.empty()) return RefuseUnknownPlayer();
    // Raised only after both early exits, as no callback would follow them to lower it.
    core.isGlobalLoading(true);
    // `id` refers into the request entity, while the callbacks may run long after Execute. The
    // card therefore gets its own copy, and the later steps read the id from there.
    const PendingCard card = std::make_shared<CardRequest>(CardRequest{.id = id});
    BackendService::GetPlayerProfile(
        {.PlayFabId = id,
         .ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true, .ShowStatistics = true}},
        [card](const GetPlayerProfileResult& result) {
          card->profile = result.PlayerProfile;
          ReadStatistics(card);
        },
        [](const PlayFabError& error) {
          Log::Info("No profile for the card: {}", error.ErrorMessage);
          RefuseUnknownPlayer();
        });
  }
};

// Looks an item up by id and falls back to the first one, so an id that is 0 by default or unknown
// to this client still gives something to draw. The list must hold at least one view, since the
// result is dereferenced without a check.
template <class ItemView>
const ItemView& FoundOrFirst(const std::vector<ItemView*>& views, int id) {
  const auto found = std::ranges::find(views, id, &ItemView::Id);
  return **(found == views.end() ? views.begin() : found);
}

}  // namespace

SharedProfileFigures SharedProfileFigures::Of(const std::vector<StatisticValue>& statistics) {
  return {.totalGames = Statistic(statistics, "Online_GamePlayed"),
          .totalWins = Statistic(statistics, "Online_GameWon"),
          .totalGammon = Statistic(statistics, "Online_Gammon_Win"),
          .totalBackgammon = Statistic(statistics, "Online_Backgammon_Win"),
          .currentLevel = Statistic(statistics, "CurrentLevel"),
          .rating = Statistic(statistics, kRatingStatistic)};
}

// "3-5-7-2" gives checkers 5, title 7 and dice 2. The leading avatar field is passed over, because
// the card takes its avatar from the profile.
SharedProfileDefaults SharedProfileDefaults::Of(std::string_view record) {
  std::vector<std::string> fields = Split(record, "-");
  if (fields.size() < 4) Log::Info("A \"Defaults\" record of {} fields: {}", fields.size(), record);
  // The fields are read by index up to 3, so a short record is padded to four: "3-5" keeps
  // checkers 5 and leaves title and dice at 0. The max keeps a longer record from being cut.
  fields.resize(std::max<size_t>(fields.size(), 4));
  return {.checkerSetId = ParseInt(fields[1]).value_or(0),
          .titleId = ParseInt(fields[2]).value_or(0),
          .diceSetId = ParseInt(fields[3]).value_or(0)};
}

SharedProfileFeature::SharedProfileFeature(Contexts& contexts) : Feature("SharedProfileFeature") {
  Add<CreateSharedProfileDataWithOnOpenSharedProfileClickedSystem>(contexts);
}

REGISTER_VIEW(SharedProfileView);

// Creates only the request; the popup opens later, once the chain has published its data. Being
// static, it can be called without a view at hand.
void SharedProfileView::OnShowPublicProfileClicked(const std::string& id) {
  Core().CreateEntity().AddOnOpenSharedProfileClicked(id);
}

void SharedProfileView::Create() {
  Expose("OnShowPublicProfileClicked", [](const SceneValue& id) { OnShowPublicProfileClicked(id.As<std::string>()); });
  Expose("OnPlayerFaceClicked", &SharedProfileView::OnPlayerFaceClicked);
  Expose("OnCardAddFriendClicked", &SharedProfileView::AddFriend);
}

void SharedProfileView::Start() { Core().Listen(*this); }

void SharedProfileView::AddFriend() {
  // playfabId is that of the card last drawn and is empty until the first one, when there is
  // nobody to befriend.
  if (playfabId.empty() || !FriendsService::instance) return;
  // The id must be set before the call, as AddFriend takes no argument.
  FriendsService::instance->ChosenFriendId = playfabId;
  FriendsService::instance->AddFriend();
}

// The seat's id is the room server's, so the card is that of whoever really sits there. The computer has none.
void SharedProfileView::OnPlayerFaceClicked(int seat) {
  // A click does nothing while the player has no seat, or when it lands on the player's own face.
  // A missing opponent id is passed on as an empty one, which the system answers with a pop-up
  // instead of a card.
  const std::optional<Seat> own = OwnSeat();
  if (!own || static_cast<int>(*own) == seat) return;
  OnShowPublicProfileClicked(OpponentSeatId().value_or(""));
}

void SharedProfileView::OnAnySharedProfileData(CoreEntity&, const std::string& id, const std::string& name, int titleId,
                                               int avatarId, int checkerSetId, int diceSetId, int totalGames,
                                               int totalWins, int totalGammon, int totalBackgammon, RankMode league,
                                               int division, int rankProgress, int currentLevel,
                                               const std::string& flag) {
  Popup.Show();
  // Kept for the card's friend button, which passes no id when clicked.
  playfabId = id;
  LanguageService::SetPlayersText(Name_Text, name);

  const TitleView& title = FoundOrFirst(TitleService::instance->TitleViews, titleId);
  LanguageService::SetText(Title_Text, title.MyText);
  node().Set("titleQuality", static_cast<int>(title.Quality));
  LanguageService::SetAllLanguagesString(level_text_, std::to_string(currentLevel));

  avatarImage.SetSprite(FoundOrFirst(AvatarService::instance->AvatarViews, avatarId).MyImage);
  const CheckerSetView& checkers = FoundOrFirst(CheckerSetService::instance->CheckerSetViews, checkerSetId);
  checkerSetImage_Black.SetSprite(checkers.BlackImage);
  checkerSetImage_White.SetSprite(checkers.WhiteImage);
  // Two faces, never the same.
  const DiceSetView& dice = FoundOrFirst(DiceSetService::instance->DiceSetViews, diceSetId);
  // The second face is the first moved on by 1 to count - 1 places, wrapping at the end, so it
  // cannot land on the same one. With six sprites, first 4 and step 3 give (4 + 3) % 6 = 1. The
  // set needs at least two sprites for such a step to exist.
  const int first = Random().Range(0, std::ssize(dice.MySprites));
  const int second = (first + Random().Range(1, std::ssize(dice.MySprites))) % std::ssize(dice.MySprites);
  diceSetImage_1.SetSprite(dice.MySprites[first]);
  diceSetImage_2.SetSprite(dice.MySprites[second]);

  // The order must match that of the scene's "totals" texts, since they are paired by index. The
  // loop stops at the shorter list, so a scene with fewer texts shows only the leading figures.
  const int totals[] = {totalGames, totalWins, totalGammon, totalBackgammon};
  for (size_t i = 0; i < totals_.size() && i < std::size(totals); ++i) {
    LanguageService::SetAllLanguagesString(totals_[i], std::to_string(totals[i]));
  }
  node().Set("rank", RankService::instance->FrameOf(league, division));
  node().Set("cup", RankService::instance->CupOf(league));
  node().Set("league", static_cast<int>(league));
  node().Set("division", division);
  // The bar runs to 100 and the scene gets a fraction: 45 becomes 0.45. Dividing by 100 as an int
  // would cut that to 0.
  node().Set("progress", rankProgress / 100.0);
  FlagService::instance->SetThisFlagToThisImage(flag, flagImage);

  // Only another player who is no friend yet can be asked.
  const bool own = IsBackendLoggedIn(Core()) && Core().backendEntity()->backendId().value == id;
  add_button_.SetActive(!own && !FindFriend(Core(), id));
}

}  // namespace dicehaven
