/*
 * The room's page reacts to components in the shared context: joining, losing the connection,
 * opening a sender card and receiving the title data each arrive as a listener call that fills
 * texts or sends a navigation event. `PublicChatPanelMonoHandler` keeps `OnPublicChatRoomPanel` in
 * step with the page, and that component in turn makes the view load the gift givers or close the
 * card and the page. The card's buttons act on the id stored when the card was filled. The menu
 * button only asks for the room and shows the unread count, which a successful join sets back to
 * zero.
 */
#include "social/publicroom/public_chat_room_view.h"

#include <algorithm>

#include "app/game_controller.h"
#include "app/player_looks.h"
#include "app/settings.h"
#include "backend/facade/backend_service.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/navigation.h"
#include "kit/language/language_service.h"
#include "kit/shell_texts.h"
#include "kit/windows/global_pop_up.h"
#include "match/match_room.h"
#include "social/publicroom/public_chat_texts.h"
#include "values/collection_records.h"
#include "values/progression_types.h"

namespace dicehaven {
namespace {

// The first count that is no longer written out: 998 shows as "998", 999 and above as "+999".
constexpr int kMostUnreadShown = 999;
constexpr float kBadgePop = 0.3f;

// A number reads the same in each language, so one string is set for all of them.
void SetNumber(const Node& text, int number) { LanguageService::SetAllLanguagesString(text, std::to_string(number)); }

// A friend already is one; asking again would only send a request that nobody needs to answer.
bool IsAFriend(const std::string& playfab_id) {
  // Before the friends list has arrived the answer is false, and the card then offers to add the
  // player.
  return Core().hasOnlineFriendsListInfo() &&
         std::ranges::count(Core().onlineFriendsListInfo().InfoList, playfab_id, &FriendInfo::FriendPlayFabId) > 0;
}

}  // namespace

void PublicChatRoomView::Create() {
  Expose("OnOpenedProfileSendGiftClicked", &PublicChatRoomView::OnOpenedProfileSendGiftClicked);
  Expose("OnOpenedProfileAddFriendClicked", &PublicChatRoomView::OnOpenedProfileAddFriendClicked);
}

void PublicChatRoomView::Start() {
  LanguageService::ListenWithTheLanguage(*this);
  // The state at the start; a player made moderator later gets the controls through
  // `OnAnyModerator`.
  ModeratorControls.SetActive(Core().isModerator());
  // Hidden when no page is set, as `OpenPlayfabProfile` would then do nothing.
  PlayerPageButton.SetActive(!Settings::Current().player_page.empty());
}

void PublicChatRoomView::ShowMainPanel() const { Navigation::Send("Open_PublicChatRoom"); }

void PublicChatRoomView::OnAnyJoiningPublicChatRoomPanelSuccessful(CoreEntity&) {
  CoreContext& core = Core();
  // A join that the player asked for opens the page and lifts the loading screen; an automatic one
  // happens in the background and leaves both alone.
  if (!core.isJoiningPublicChatRoomAutomatically()) {
    ShowMainPanel();
    core.isGlobalLoading(false);
  }
  core.ReplaceChatRoomNotification(0);
  // Cleared only after the check above has read it, so that the next join counts as the player's
  // own unless it is marked again.
  core.isJoiningPublicChatRoomAutomatically(false);
}

void PublicChatRoomView::OnAnyPhotonChatConnectedRemoved(CoreEntity&) {
  if (Core().isOnPublicChatRoomPanel()) Navigation::Send("Close_PublicChatRoom");
}

void PublicChatRoomView::OnAnyShowPublicChatRoomProfile(CoreEntity&, const std::string& playfabId,
                                                        const std::string& defaults, const std::string& name,
                                                        const std::string& league, int wins, int gammons,
                                                        int backGammons) {
  // Stored first, because the gift and friend buttons take their target from here and get no id of
  // their own.
  OpenedProfilePlayfabId = playfabId;
  GiftNoticeButton.SetActive(GiftedPlayers.contains(playfabId));
  AddFriendButton.SetActive(!IsAFriend(playfabId));
  if (const std::optional<ChosenItems> looks = ChosenItems::Parse(defaults)) {
    PlayerLooks& of = PlayerLooks::Get();
    ProfilePanelAvatarImage.SetSprite(of.AvatarImage(looks->avatar));
    ProfilePanelCheckerSetWhiteImage.SetSprite(of.CheckerImage(looks->checker_set, true));
    ProfilePanelCheckerSetBlackImage.SetSprite(of.CheckerImage(looks->checker_set, false));
    LanguageService::SetText(ProfilePanelTitle, of.TitleWords(looks->title));
  } else {
    // Items that do not parse are only logged; the name, numbers and league are still filled and
    // the card still opens.
    Log::Warning("A sender's chosen items cannot be read: {}", defaults);
  }
  LanguageService::SetPlayersText(ProfilePanelName, name);
  LanguageService::SetAllLanguagesString(ProfilePanelId, playfabId);
  SetNumber(ProfilePanelWins, wins);
  SetNumber(ProfilePanelGammons, gammons);
  SetNumber(ProfilePanelBackGammons, backGammons);
  // The league is the sender's own word for it, and shows in the player's language.
  const std::optional<RankMode> rank = ParseEnum<RankMode>(league);
  if (!rank) Log::Warning("A sender's league cannot be read: {}", league);
  // The card's league is the enum's number, or -1 for a word that names no league.
  ProfilePanel.Set("league", rank ? static_cast<int>(*rank) : -1);
  // Sent last, so that the card opens with its fields already set.
  Navigation::Send("Open_PublicChatRoomProfile");
}

void PublicChatRoomView::OnAnySendActualGift(CoreEntity&, const std::string& target) {
  GiftedPlayers.insert(target);
  // The gift may be confirmed while the receiver's card is still open; the button then appears
  // without opening the card again.
  if (target == OpenedProfilePlayfabId) GiftNoticeButton.SetActive(true);
}

void PublicChatRoomView::OnAnyOnPublicChatRoomPanel(CoreEntity&) { RefreshGiftGivers(); }

void PublicChatRoomView::OnAnyOnPublicChatRoomPanelRemoved(CoreEntity&) {
  Navigation::Send("Close_PublicChatRoomProfile");
  Navigation::Send("Close_PublicChatRoom");
}

void PublicChatRoomView::ShowServerMessage() {
  // A change of language can call this before the title data has come, when there is nothing to
  // show yet.
  if (!Core().hasChatRoomServerMessage()) return;
  const LocalizedText& rules = Core().chatRoomServerMessage().Rules;
  // A language that the title data gives no rules in reads the English ones; Arabic, which reads the letters of
  // Persian, the Persian ones when there are no English.
  LocalizedText line;
  for (const GameLanguage language : kGameLanguages) {
    const std::string& own = rules.In(language);
    // With only Persian rules given, Persian reads them as they are, Arabic reads them with the
    // yeh swapped, and the other languages stay empty.
    line.In(language) = !own.empty()                       ? own
                        : !rules.en.empty()                ? rules.en
                        : language == GameLanguage::Arabic ? ReplaceAll(rules.fa, "\u06CC", "\u064A")
                                                           : std::string();
  }
  // When the current language has ended up without a line, the text in the scene is left as it is.
  if (!line.In(LanguageService::Current()).empty()) LanguageService::SetText(ChatRoomServerMessage, line);
}

void PublicChatRoomView::OnOpenedProfileSendGiftClicked() {
  if (OpenedProfilePlayfabId == OwnBackendId()) return ShowPopUp(public_chat_texts::kNoGiftToYourself, 4, Rgba::Red());
  CoreContext& core = Core();
  // With no stock, or before it is known, the click does nothing. The request alone does not bring
  // up the notice button; that waits for `OnAnySendActualGift`.
  if (core.hasMyCurrentGiftsStock() && core.myCurrentGiftsStock().Number > 0) {
    core.ReplaceGiftRequestSent(OpenedProfilePlayfabId);
  }
}

void PublicChatRoomView::OnOpenedProfileAddFriendClicked() {
  if (OpenedProfilePlayfabId == OwnBackendId()) return ShowPopUp(public_chat_texts::kNoAddingYourself, 4, Rgba::Red());
  Core().CreateEntity().AddAddOnlineFriend(OpenedProfilePlayfabId);
}

void PublicChatRoomView::RefreshGiftGivers() {
  const auto clear = WhileAlive([this](const auto&) {
    // A board that could not be loaded leaves empty rows, not the names of an earlier visit.
    for (const std::vector<Node>* texts : {&LeaderboardNameTexts, &LeaderboardScoreTexts}) {
      for (const Node& text : *texts) LanguageService::SetAllLanguagesString(text, "");
    }
  });
  const auto fill = WhileAlive([this](const GetLeaderboardResult& board) {
    // Runs over the rows of the scene, not of the answer, so spare rows are blanked: with 10 rows
    // and 3 givers, rows 3 to 9 become empty.
    for (size_t row = 0; row < LeaderboardNameTexts.size(); ++row) {
      const bool filled = row < board.Leaderboard.size();
      LanguageService::SetPlayersText(LeaderboardNameTexts[row], filled ? board.Leaderboard[row].DisplayName : "");
      LanguageService::SetAllLanguagesString(LeaderboardScoreTexts[row],
                                             filled ? std::to_string(board.Leaderboard[row].StatValue) : "");
    }
  });
  BackendService::GetLeaderboard({.StatisticName = "GiftsGiven",
                                  .MaxResultsCount = static_cast<int>(LeaderboardNameTexts.size()),
                                  .ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true}},
                                 fill, clear);
}

REGISTER_VIEW(PublicChatRoomView);

void PublicChatPanelMonoHandler::OnDisable() {
  // The flag may already have been taken away, which is what closes the page in the first place;
  // it is then not removed again.
  if (Core().isOnPublicChatRoomPanel()) Core().isOnPublicChatRoomPanel(false);
}

REGISTER_VIEW(PublicChatPanelMonoHandler);

void PublicChatRoomButton::Create() {
  // The store's build has no chat room.
  Expose("OnChatRoomClicked", [] {
    if (GameController::instance->BazaarBuild) return ShowPopUp(kFeatureClosed, 3);
    Core().CreateEntity().isOnPublicChatRoomPanelClicked(true);
  });
}

void PublicChatRoomButton::OnAnyChatRoomNotification(CoreEntity&, int NumberOfNewMessages) {
  if (NumberOfNewMessages == 0) return NotifTransform.SetScale(0);
  // A pop still running from the previous count would go on scaling the badge, so it is stopped
  // before the new one starts from zero.
  NotifTransform.KillTweens();
  NotifTransform.SetScale(0);
  NotifTransform.ScaleTo(1, kBadgePop);
  LanguageService::SetAllLanguagesString(
      NotifText, NumberOfNewMessages < kMostUnreadShown ? std::to_string(NumberOfNewMessages) : "+999");
}

REGISTER_VIEW(PublicChatRoomButton);

}  // namespace dicehaven
