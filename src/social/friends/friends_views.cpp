/*
 * Fills the friends page and turns its button presses into new entities, marks on existing ones or
 * calls to the backend. Rows hand themselves to FriendsService as they are created, so that
 * service must exist before them; a bound row then follows the events of its one entity. Many
 * presses only create or mark an entity and leave the work to its listeners, as when a press on
 * the panel's button comes back to FriendsPanelView as an event that opens the panel. The name
 * search and the answers to requests call the backend directly and finish in callbacks. What the
 * parts share is the service's row lists and chosen friend id, and the panel view's count of what
 * is waiting.
 */
#include "social/friends/friends_views.h"

#include <algorithm>
#include <iterator>

#include "app/analytics/analytics_service.h"
#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "backend/facade/nakama_service.h"
#include "backend/facade/nakama_v2_service.h"
#include "base/log.h"
#include "base/random.h"
#include "kit/language/language_service.h"
#include "kit/navigation/panelflow_service.h"
#include "kit/shell_texts.h"
#include "kit/windows/global_pop_up.h"
#include "meta/collection/item_services.h"
#include "net/client/room_client.h"
#include "social/friends/friends_feature.h"
#include "social/friends/friends_texts.h"
#include "social/identity/country.h"
#include "social/identity/shared_profile.h"
#include "values/guest_names.h"

namespace dicehaven {
namespace {

// Delay per spot, so a friend at spot 5 has the rows arranged 0.1 seconds after the spot arrives.
constexpr float kRowSettleSeconds = 0.02f;
constexpr int kSearchTab = 1;
// Stands in wherever a player's name is not known yet or could not be fetched.
constexpr char kUnknownName[] = "...";

const Rgba kGreen{0, 1, 0, 1};
const Rgba kYellow{1, 0.92156863f, 0.015686275f, 1};
const Rgba kRed{1, 0, 0, 1};

// An id that the avatar service does not know, such as the -1 used for a missing or unreadable id,
// leaves the image as it was.
void ShowAvatar(const Image& image, int id) {
  if (const AvatarView* avatar = AvatarService::instance->Find(id)) image.SetSprite(avatar->MyImage);
}

// How each page a friend can be on shows in their row.
struct PageLook {
  Rgba color;
  // Whether a friend on this page can be invited: Takes and Refuses set the row's flag, Keeps
  // leaves the flag as the last page set it.
  enum { Takes, Refuses, Keeps } invitations;
};
// Statuses from this value up are pages; subtracting it gives the index into kPageLooks and into
// the texts of kOnPage.
constexpr int kFirstPage = static_cast<int>(GamePagesToBrows::MainMenu);
// The order is that of the pages from kFirstPage on. An entry added, removed or moved here needs
// the same change in friends_texts::kOnPage, since both are read with one index.
const PageLook kPageLooks[] = {
    {kGreen, PageLook::Takes},     // the main menu
    {kGreen, PageLook::Takes},     // the collection
    {kGreen, PageLook::Takes},     // boxes
    {kGreen, PageLook::Takes},     // the shop
    {kYellow, PageLook::Refuses},  // against the computer
    {kYellow, PageLook::Keeps},    // a quick match
    {kYellow, PageLook::Refuses},  // with a friend
    {kGreen, PageLook::Takes},     // leaderboards
    {kYellow, PageLook::Refuses},  // a ranked match
    {kGreen, PageLook::Takes},     // the chat room
    {kYellow, PageLook::Refuses},  // looking for a match
    {kGreen, PageLook::Takes},     // the friends
    {kGreen, PageLook::Takes},     // the profile
    {kGreen, PageLook::Takes},     // achievements
    {kYellow, PageLook::Takes},    // watching
    {kYellow, PageLook::Takes},    // the festival
};
// Catches a page added to one table and not the other. It compares the lengths only, so two
// swapped entries still compile.
static_assert(std::size(kPageLooks) == std::size(friends_texts::kOnPage));

}  // namespace

// --- FriendsService ---------------------------------------------------------------------------------------------

REGISTER_VIEW(FriendsService);

// The list stays sorted after each insertion: with rows 0 and 2 in it, row 1 lands between them.
// Rows with equal indices keep the order in which they came, because upper_bound points past the
// equals.
template <class Row>
void InsertByIndex(std::vector<Row*>& rows, Row& row) {
  rows.insert(std::ranges::upper_bound(rows, row.Index(), {}, &Row::Index), &row);
}

void FriendsService::AddRow(FriendView& row) { InsertByIndex(friend_views_, row); }
void FriendsService::AddRequestRow(FriendRequestView& row) { InsertByIndex(request_rows_, row); }
void FriendsService::AddSearchedRow(SearchedFriendObject& row) { InsertByIndex(searched_rows_, row); }

// The list is sorted by index, so the first match is the free row with the lowest index and
// friends fill the page from its start.
FriendView* FriendsService::FreeRow() const {
  const auto free = std::ranges::find_if(friend_views_, &FriendView::IsFree);
  return free == friend_views_.end() ? nullptr : *free;
}

FriendRequestView* FriendsService::FreeRequestRow() const {
  const auto free = std::ranges::find_if(request_rows_, &FriendRequestView::IsFree);
  return free == request_rows_.end() ? nullptr : *free;
}

// The exposed names are plain strings, so renaming a method does not rename what is exposed under
// it.
void FriendsService::Create() {
  Expose("SearchTheIntendedFriend", &FriendsService::SearchTheIntendedFriend);
  // The analytics event belongs to the press alone; code that calls AddFriend directly does not
  // send it.
  Expose("AddFriend", [this] {
    AnalyticsService::SendCustomEvent("Friends_Add");
    AddFriend();
  });
  Expose("AddGlobalFriend", &FriendsService::AddGlobalFriend);
  Expose("OnShowSearchedFriendProfileClicked",
         [this] { SharedProfileView::OnShowPublicProfileClicked(ChosenFriendId); });
  Expose("OnRefreshFriendListClicked", [] { Core().CreateEntity().isOnRefreshFriendListRequestClicked(true); });
}

void FriendsService::Start() {
  Core().Listen(*this);
  found_card_.SetActive(false);
  // Sets the loading sign from the present state once; after that the two subscription handlers
  // turn it on and off.
  MenuLoading.SetActive(Core().isChatSubscriptionUnderWay());
}

// Each row is told of the selected entity, so the one that shows it lights up and the others go
// dark in the same pass.
void FriendsService::OnAnySelectedFriendForChat(CoreEntity& friend_) {
  for (const FriendView* row : friend_views_) row->ShowSelected(&friend_);
}

// Null matches no row, which clears the highlight everywhere without opening the chat panel.
void FriendsService::OnAnySelectedFriendForChatRemoved(CoreEntity&) {
  for (const FriendView* row : friend_views_) row->ShowSelected(nullptr);
}

// Turns spots into gapless sibling positions: rows at spots 7, 0 and 3 end up at positions 2, 0
// and 1. Free rows report -1 and are left out. Friends that share a spot keep the order of their
// rows' indices, thanks to the stable sort.
void FriendsService::ArrangeRows() const {
  std::vector<FriendView*> shown;
  std::ranges::copy_if(friend_views_, std::back_inserter(shown),
                       [](const FriendView* row) { return row->Spot() >= 0; });
  std::ranges::stable_sort(shown, {}, &FriendView::Spot);
  for (int index = 0; index < std::ssize(shown); ++index) shown[index]->node().SetSiblingIndex(index);
}

void FriendsService::HideFoundPlayer() { found_card_.SetActive(false); }

// Does nothing until a search or another caller has set ChosenFriendId. The new entity only
// carries the request; the adding itself is left to what listens for it.
void FriendsService::AddFriend() {
  if (!ChosenFriendId.empty()) Core().CreateEntity().AddAddOnlineFriend(ChosenFriendId);
}

// Clears the other rows only. The chosen row marks itself right afterwards in SelectMe, so at most
// one row is selected at a time.
void FriendsService::SelectOnly(const SearchedFriendObject& chosen) {
  for (SearchedFriendObject* row : searched_rows_) {
    if (row != &chosen) row->DeSelectMe();
  }
}

void FriendsService::AddGlobalFriend() {
  // Taking the first match is enough, since SelectMe clears the other rows before it selects its
  // own.
  const auto picked = std::ranges::find_if(searched_rows_, &SearchedFriendObject::Selected);
  if (picked == searched_rows_.end()) return ShowPopUp(friends_texts::kPickAPlayer, 3, Rgba::Red());
  Core().CreateEntity().AddAddOnlineFriend((*picked)->MyPlayfabId());
}

// A search that the backend would drop is not begun, so that the button never stays dead. A guest's name as an older
// game showed it, in its language, finds the guest's one name.
void FriendsService::SearchTheIntendedFriend() {
  // The name is translated before the check for emptiness, so that check applies to what would
  // really be searched for.
  const std::string name = AccountNameOf(input_field_.GetText());
  if (name.empty()) return;
  if (!IsBackendLoggedIn(Core())) return ShowPopUp(friends_texts::kNotLoggedIn, 3, Rgba::Red());
  // Both early returns come before this line. From here on each outcome has to pass through
  // SearchEnded, or the button stays disabled: the two Nakama callbacks, not_found and
  // ShowFoundPlayer all do so.
  search_button_.SetInteractable(false);
  BackendService::CurrentBackend() == MyCurrentBackend::Nakama ? SearchOnNakama(name) : SearchOnPlayfab(name);
}

// On Nakama a search is a request: the player shows up once the other side has accepted it.
void FriendsService::SearchOnNakama(const std::string& name) {
  // Both callbacks use this view and so are bound to lifetime_; the name is captured by value
  // because the reference parameter may be gone when the answer arrives.
  Nakama_V2Service::instance->AddFriendByUsername(name, lifetime_.Bind([this] {
    SearchEnded();
    ShowPopUp(friends_texts::kRequestSent, 3, Rgba::Green());
  }),
                                                  lifetime_.Bind([this, name](const std::string& why) {
                                                    Log::Info("No friend request to {}: {}", name, why);
                                                    SearchEnded();
                                                    ShowPopUp(friends_texts::kPlayerNotFound, 3, Rgba::Red());
                                                  }));
}

// Two calls in a chain: the display name gives the account's id, and the id gives the profile with
// name and avatar. The old card is hidden first, so an earlier result is not on show while the new
// search runs.
void FriendsService::SearchOnPlayfab(const std::string& name) {
  HideFoundPlayer();
  ChosenFriendName = name;
  // Shared by both calls, so a failure at either step frees the button, hides the card and shows
  // the same message.
  const auto not_found = lifetime_.Bind([this](const PlayFabError& error) {
    Log::Info("Player search: {}", error.ErrorMessage);
    SearchEnded();
    HideFoundPlayer();
    ShowPopUp(friends_texts::kPlayerNotFound, 3, Rgba::Red());
  });
  BackendService::GetAccountInfo(
      {.TitleDisplayName = name}, lifetime_.Bind([this, not_found](const GetAccountInfoResult& account) {
        // Kept in the member because the card's add and profile buttons read it from there, as
        // does the second call.
        ChosenFriendId = account.AccountInfo.PlayFabId;
        BackendService::GetPlayerProfile(
            {.PlayFabId = ChosenFriendId, .ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true}},
            lifetime_.Bind([this](const GetPlayerProfileResult& result) { ShowFoundPlayer(result.PlayerProfile); }),
            not_found);
      }),
      not_found);
}

void FriendsService::ShowFoundPlayer(const PlayerProfileModel& profile) {
  SearchEnded();
  found_card_.SetActive(true);
  // A missing or unreadable avatar id becomes -1; if the game has no avatar of that id, the card
  // keeps its previous picture.
  ShowAvatar(found_avatar_, AvatarIdOf(profile.AvatarUrl).value_or(-1));
  LanguageService::SetPlayersText(found_name_, profile.DisplayName);
  ShowPopUp(friends_texts::kPlayerFound, 4, Rgba::Green());
}

// --- FriendsPanelView -------------------------------------------------------------------------------------------

REGISTER_VIEW(FriendsPanelView);

void FriendsPanelView::Create() {
  Expose("OnHeadersClicked", &FriendsPanelView::OnHeadersClicked);
  Expose("OnFriendsPanelClicked", &FriendsPanelView::OnFriendsPanelClicked);
  Expose("OnRemoveFriendAcceptClicked", [] {
    // The cover goes up before the removal is asked for. It comes down again in
    // OnAnyRemoveingOnlineFriendFailed, or when the friend list has been updated.
    Core().isGlobalLoading(true);
    Core().CreateEntity().isAcceptedRemoveOnlineFriend(true);
  });
  Expose("OnRemoveFriendDeclineClicked", [] { Core().CreateEntity().isDeclinedRemoveOnlineFriend(true); });
  Expose("OnNoneFriendMessagePanelAcceptClicked",
         [] { Core().CreateEntity().isOnAcceptNewFriendRequestFromANoneFriendClicked(true); });
  Expose("OnNoneFriendMessagePanelDeclinedClicked",
         [] { Core().CreateEntity().isOnDeclineNewFriendRequestFromANoneFriendClicked(true); });
}

// The store's build has no friends. Elsewhere who is online comes over the chat client, so the press connects it when
// it is not, and opens the list all the same: the list fills from the backend, and the chat follows once it is there.
void FriendsPanelView::OnFriendsPanelClicked() {
  if (GameController::instance->BazaarBuild) {
    AnalyticsService::SendCustomEvent("Friends_Chat_FailedFromB");
    return ShowPopUp(kFeatureClosed, 3);
  }
  AnalyticsService::SendCustomEvent("Friends_Chat");
  if (!DizozezaMirror::IsConnectingOrConnected())
    DizozezaMirror::ConnectToNetwork("Input service, OnFriendsPanelClickedAction");
  // The panel is not opened here: this view hears the mark in OnAnyOnFriendsPanelClicked, which
  // opens it after the internet check.
  Core().CreateEntity().isOnFriendsPanelClicked(true);
}

void FriendsPanelView::Start() {
  Core().Listen(*this);
  stranger_card_.SetActive(false);
  // Opens the first tab. As that is not kSearchTab, starting the view does not set off a search
  // for players.
  OnHeadersClicked(0);
}

// A mark starts hidden and takes part from the next ShowWaitingMarks on.
void FriendsPanelView::AddWaitingMark(Node mark) {
  mark.SetActive(false);
  waiting_marks_.push_back(mark);
}

void FriendsPanelView::ShowWaitingMarks() {
  // A stranger's chat counts as one on top of the requests: 3 unanswered requests and a stranger's
  // message show 4. At 0 the marks are hidden.
  const int waiting = unanswered_ + (Core().hasGotNewChatMessageFromANoneFriend() ? 1 : 0);
  for (const Node& mark : waiting_marks_) {
    mark.SetActive(waiting > 0);
    LanguageService::SetAllLanguagesString(mark, std::to_string(waiting));
  }
}

void FriendsPanelView::OnHeadersClicked(int header) {
  tabs_.Set("currentIndex", header);
  // Exactly the content whose position equals the header is shown; a header beyond the list hides
  // them all.
  for (int i = 0; i < std::ssize(contents_); ++i) contents_[i].SetActive(i == header);
  // The players around are looked for again each time the search is opened.
  if (header == kSearchTab) Core().CreateEntity().isOnSearchGlobalFriendsClicked(true);
}

void FriendsPanelView::OnAnyOnFriendsPanelClicked(CoreEntity&) {
  PanelflowService::instance->OpenPanelflowPanelAfterInternetCheck("Open_FriendsMainPanel");
  // From now on list updates may take the global loading cover down.
  FirstTime = false;
}

void FriendsPanelView::OnAnyUpdateFriendListSuccessful(CoreEntity&) {
  // Until the friends panel has been opened once, an update of the list leaves the global cover
  // alone, so it does not uncover a screen that something else is loading.
  if (!FirstTime) Core().isGlobalLoading(false);
}

void FriendsPanelView::OnAnyUpdateFriendListFailed(CoreEntity&) {
  if (!FirstTime) Core().isGlobalLoading(false);
}

void FriendsPanelView::OnAnyAddingOnlineFriendFailed(CoreEntity&) {
  Core().isGlobalLoading(false);
  ShowPopUp(friends_texts::kAnyAddFailed, 3, Rgba::Red());
}

void FriendsPanelView::OnAnyRequestRemoveOnlineFriend(CoreEntity&, const std::string& id) {
  // The friend may be gone from Core by the time the question is shown; the name then falls back
  // to kUnknownName instead of reading through null.
  const CoreEntity* friend_ = FindFriend(Core(), id);
  LanguageService::SetPlayersText(remove_name_, friend_ ? friend_->onlineFriendName().Name : kUnknownName);
  RemoveFriendPanel.Show();
}

void FriendsPanelView::OnAnyRemoveingOnlineFriendFailed(CoreEntity&) { Core().isGlobalLoading(false); }

void FriendsPanelView::OnAnyReachedMaximumAmountOfFriends(CoreEntity&) { ReachedMaximumNumberOfFriendsPanel.Show(); }

void FriendsPanelView::OnAnyOnlineFriendsListInfo(CoreEntity&, const std::vector<FriendInfo>& list) {
  // The shown count stops at the limit: with a limit of 50, a list of 52 counts as 50.
  node().Set("friendCount", std::min<int>(std::ssize(list), FriendLimit()));
}

// A stranger has written: befriend them, or let it be.
void FriendsPanelView::OnAnyGotNewChatMessageFromANoneFriend(CoreEntity&, const std::string& sender) {
  stranger_card_.SetActive(true);
  LanguageService::SetAllLanguagesString(stranger_name_, kUnknownName);
  BackendService::GetAccountInfo(
      {.PlayFabId = sender},
      [name = stranger_name_](const GetAccountInfoResult& account) {
        LanguageService::SetPlayersText(name, account.AccountInfo.TitleInfo.DisplayName);
      },
      [](const PlayFabError& error) { Log::Info("A stranger's name could not be had: {}", error.ErrorMessage); });
  ShowWaitingMarks();
}

void FriendsPanelView::OnAnyGotNewChatMessageFromANoneFriendRemoved(CoreEntity&) {
  stranger_card_.SetActive(false);
  ShowWaitingMarks();
}

void FriendsPanelView::OnAnyUnAnsweredFriendRequest(CoreEntity&, int how_many) {
  unanswered_ = how_many;
  // The page gets the requests alone, while the waiting marks add a stranger's chat to them.
  node().Set("requestCount", how_many);
  ShowWaitingMarks();
}

// The dock button's mark.
class FriendsWaitingMark final : public View {
  // FriendsPanelView must already exist here, as its instance is used without a check.
  void Create() override { FriendsPanelView::instance->AddWaitingMark(Field("mark")); }
};
REGISTER_VIEW(FriendsWaitingMark);

// --- FriendView -------------------------------------------------------------------------------------------------

REGISTER_VIEW(FriendView);

void FriendView::Create() {
  FriendsService::instance->AddRow(*this);
  Expose("ClickMe", &FriendView::ClickMe);
  Expose("RemoveMe", &FriendView::RemoveMe);
  Expose("SendGameInvitationToMe", &FriendView::SendGameInvitationToMe);
  Expose("SendPlusGiftToMe", &FriendView::SendPlusGiftToMe);
  Expose("OnShowMyProfileClicked", &FriendView::OnShowMyProfileClicked);
}

void FriendView::Start() {
  ShowEmpty();
  // The list of avatars must not be empty, since front() of an empty vector is undefined.
  AvatarImage.SetSprite(AvatarService::instance->AvatarViews.front()->MyImage);
  ChatMessageNotifIcon.SetActive(false);
  SelectedForChatGameObject.SetActive(false);
}

// The link is set before listening, because every handler first asks Shows and would drop an event
// that came earlier. Listening to a previous entity is not ended here, which is another reason for
// that check.
void FriendView::Bind(CoreEntity& friend_) {
  LinkedEntity = friend_;
  friend_.Listen(*this);
}

// Worked out from the entity and not stored: a row is free if it was never bound, if its entity is
// destroyed, or if the entity is no longer an online friend. Hiding the row therefore needs no
// clearing of the link.
bool FriendView::IsFree() const {
  return !LinkedEntity || LinkedEntity->isCoreDestroyed() || !LinkedEntity->hasOnlineFriend();
}

// Called for every row in turn. Only the row that shows the selected friend sends the event that
// opens the chat panel; with null or another friend the highlight just goes off.
void FriendView::ShowSelected(const CoreEntity* selected) const {
  const bool mine = selected && Shows(*selected);
  SelectedForChatGameObject.SetActive(mine);
  if (mine) PanelflowService::instance->SendPanelflowEvent("Open_FriendsChatPanel");
}

void FriendView::ShowEmpty() { node().SetActive(false); }

void FriendView::OnOnlineFriend(CoreEntity& friend_, const std::string& id) {
  if (!Shows(friend_)) return;
  node().SetActive(true);
  MyId = id;
  // Both signs are read from the entity, so nothing is left over from a friend that the row showed
  // before.
  ChatMessageNotifIcon.SetActive(friend_.isFriendNewMessageNotification());
  SelectedForChatGameObject.SetActive(friend_.isSelectedFriendForChat());
}

void FriendView::OnOnlineFriendRemoved(CoreEntity& friend_) {
  if (Shows(friend_)) ShowEmpty();
}

void FriendView::OnCoreDestroyed(CoreEntity& friend_) {
  if (Shows(friend_)) ShowEmpty();
}

void FriendView::OnOnlineFriendName(CoreEntity& friend_, const std::string& name) {
  if (!Shows(friend_)) return;
  MyName = name;
  LanguageService::SetPlayersText(NameText, name);
}

// The rows settle top to bottom, one after the other.
void FriendView::OnOnlineFriendUiSpot(CoreEntity& friend_, int spot) {
  if (!Shows(friend_)) return;
  // Stored before the delay starts, as ArrangeRows reads the spot of each row when it runs.
  spot_ = spot;
  // The callback captures nothing and checks the service's instance, because the page may be gone
  // when the delay ends. Each call arranges all rows, not just this one.
  GameController::instance->DoActionWithDelay(spot * kRowSettleSeconds, [] {
    if (FriendsService::instance) FriendsService::instance->ArrangeRows();
  });
}

// An avatar that the game does not have shows as one of those it has.
void FriendView::OnOnlineFriendAvatarId(CoreEntity& friend_, int id) {
  if (!Shows(friend_)) return;
  MyAvatarId = id;
  const std::vector<AvatarView*>& avatars = AvatarService::instance->AvatarViews;
  const AvatarView* avatar = AvatarService::instance->Find(id);
  // The pick is made anew each time an unknown id arrives, while MyAvatarId keeps the id that was
  // received.
  if (!avatar) avatar = avatars[Random().Range(0, std::ssize(avatars))];
  AvatarImage.SetSprite(avatar->MyImage);
}

// Status 0 is offline, 1 is online, and from kFirstPage on it names the page the friend is on. Any
// other value changes nothing in the row.
void FriendView::OnFriendStatus(CoreEntity& friend_, int status) {
  if (!Shows(friend_)) return;
  // A page beyond the table still counts as online: signs and buttons change, while the text and
  // its color stay as they were.
  const bool online = status == 1 || status >= kFirstPage;
  if (status == 0 || online) {
    InvButton.SetInteractable(online);
    GiftButton.SetInteractable(online);
    OnlineSign.SetActive(online);
    OfflineSign.SetActive(!online);
  }
  if (status == 0) {
    LanguageService::SetText(StatusText, friends_texts::kOffline);
    StatusText.SetColor(kRed);
  } else if (status == 1) {
    LanguageService::SetText(StatusText, friends_texts::kOnline);
    StatusText.SetColor(kGreen);
  } else if (status >= kFirstPage && status < kFirstPage + std::ssize(kPageLooks)) {
    // With status kFirstPage + 4 the index is 4: a friend playing against the computer, shown in
    // yellow and refusing invitations.
    const PageLook& look = kPageLooks[status - kFirstPage];
    LanguageService::SetText(StatusText, friends_texts::kOnPage[status - kFirstPage]);
    StatusText.SetColor(look.color);
    // A quick match keeps the flag: a friend who came from the shop still takes invitations, one
    // who came from a ranked match still refuses them.
    if (look.invitations != PageLook::Keeps) IAcceptGameInvitaions = look.invitations == PageLook::Takes;
  }
}

void FriendView::OnFriendNewMessageNotification(CoreEntity& friend_) {
  if (Shows(friend_)) ChatMessageNotifIcon.SetActive(true);
}

void FriendView::OnFriendNewMessageNotificationRemoved(CoreEntity& friend_) {
  if (Shows(friend_)) ChatMessageNotifIcon.SetActive(false);
}

void FriendView::ClickMe() {
  // The click passes on the friend's id in a new entity; the highlight follows later, through
  // ShowSelected, when the friend is marked as selected.
  if (LinkedEntity && LinkedEntity->hasOnlineFriend()) Core().CreateEntity().AddOnFriendClickedForChat(MyId);
}

void FriendView::RemoveMe() {
  if (MyId.empty()) return;
  AnalyticsService::SendCustomEvent("Friends_Remove");
  Core().CreateEntity().AddOnFriendRemoveRequestClicked(MyId);
}

// The account is checked first, so a player without plus sees that message even if the friend is
// busy. A busy friend leads to a notice instead of a request.
void FriendView::SendGameInvitationToMe() {
  CoreContext& core = Core();
  if (!core.isPlusAccount()) return ShowPopUp(friends_texts::kPlusNeededToInvite, 5);
  if (!IAcceptGameInvitaions) return core.CreateEntity().isFriendIsCurrentlyBusyAndCantReceiveGameInvitaion(true);
  // Replace and not Add: a request to another friend takes the place of the one before it.
  core.ReplaceSentGameRequestFromFriend(MyId);
}

// Unlike an invitation, a gift does not ask for a plus account here, but it respects the same busy
// flag. The mark goes on the friend's own entity, which tells the listener who was chosen.
void FriendView::SendPlusGiftToMe() {
  if (!IAcceptGameInvitaions) return Core().CreateEntity().isFriendIsCurrentlyBusyAndCantReceiveGameInvitaion(true);
  if (LinkedEntity && LinkedEntity->hasOnlineFriend()) LinkedEntity->isOnFriendChosenToSendGiftClicked(true);
}

void FriendView::OnShowMyProfileClicked() { SharedProfileView::OnShowPublicProfileClicked(MyId); }

// --- FriendRequestView ------------------------------------------------------------------------------------------

REGISTER_VIEW(FriendRequestView);

void FriendRequestView::Create() {
  FriendsService::instance->AddRequestRow(*this);
  // The buttons only mark the request. The mark comes back through OnAcceptRequest or
  // OnDeclineRequest, so code that marks the entity itself gets the same answer sent.
  Expose("OnAcceptClicked", [this] {
    if (LinkedEntity) LinkedEntity->isAcceptRequest(true);
  });
  Expose("OnDeclineClicked", [this] {
    if (LinkedEntity) LinkedEntity->isDeclineRequest(true);
  });
}

void FriendRequestView::Start() {
  LoadinGameObject.SetActive(false);
  node().SetActive(false);
}

// Linked before listening, since the handlers ignore any entity other than the linked one.
void FriendRequestView::Bind(CoreEntity& request) {
  LinkedEntity = request;
  request.Listen(*this);
}

void FriendRequestView::OnFriendRequest(CoreEntity& request, const std::string& sender) {
  if (LinkedEntity.get() != &request) return;
  node().SetActive(true);
  // Puts the latest request at the top of the list.
  node().SetSiblingIndex(0);
  LoadinGameObject.SetActive(true);
  LanguageService::SetAllLanguagesString(nameText, "");
  // Uses members of the row and so is bound to lifetime_, whereas failed below works on copied
  // handles alone.
  const auto shown = lifetime_.Bind([this](const NakamaUser& user) {
    LoadinGameObject.SetActive(false);
    // A missing or unknown avatar gets the service's default here, so the row does not keep the
    // picture of an earlier sender.
    avatar.SetSprite(AvatarService::instance->FindOrDefault(AvatarIdOf(user.AvatarUrl).value_or(-1)).MyImage);
    LanguageService::SetPlayersText(nameText, user.DisplayName);
  });
  const auto failed = [name = nameText, loading = LoadinGameObject] {
    loading.SetActive(false);
    LanguageService::SetAllLanguagesString(name, kUnknownName);
  };
  NakamaService::instance->GetUserProfile(sender, shown, failed);
}

void FriendRequestView::OnAcceptRequest(CoreEntity& request) {
  if (LinkedEntity.get() == &request) Answer(true);
}

void FriendRequestView::OnDeclineRequest(CoreEntity& request) {
  if (LinkedEntity.get() == &request) Answer(false);
}

// An accept adds the sender back, a decline deletes the relation. Either way the request is done once the backend
// has taken it; a failure leaves it to be answered again.
void FriendRequestView::Answer(bool accept) {
  LoadinGameObject.SetActive(true);
  const std::string sender = LinkedEntity->friendRequest().SenderId;
  // Holds the entity by reference handle and tests it again, as the request may be destroyed
  // before the backend answers. Only an accept changes the friend list, so only an accept asks for
  // its update.
  const auto answered = [request = LinkedEntity, loading = LoadinGameObject, accept] {
    loading.SetActive(false);
    if (accept) Core().CreateEntity().isUpdateFriendList(true);
    if (request) request->isRequestAnswered(true);
  };
  const auto failed = [loading = LoadinGameObject, accept](const std::string& why) {
    loading.SetActive(false);
    // A refused acceptance is an error; a refused decline leaves only the request.
    Log::Write(accept ? LogLevel::Error : LogLevel::Info,
               fmt::format("error {} request: {}", accept ? "accepting" : "decline", why));
  };
  accept ? NakamaService::instance->AddFriend(sender, answered, failed)
         : NakamaService::instance->RemoveFriend(sender, answered, failed);
}

// The row is free again for the next request.
void FriendRequestView::OnCoreDestroyed(CoreEntity& request) {
  if (LinkedEntity.get() != &request) return;
  Log::Info("OnDestroyed: {}", node().Get(Handle::kMark).As<std::string>());
  node().SetActive(false);
  // Clearing the link makes IsFree true, and FreeRequestRow can hand the row out again.
  LinkedEntity = {};
}

// --- SearchedFriendObject ---------------------------------------------------------------------------------------

REGISTER_VIEW(SearchedFriendObject);

void SearchedFriendObject::Create() {
  FriendsService::instance->AddSearchedRow(*this);
  Expose("SelectMe", &SearchedFriendObject::SelectMe);
  Expose("DeSelectMe", &SearchedFriendObject::DeSelectMe);
  Expose("OnShowMyProfileClicked", [this] { SharedProfileView::OnShowPublicProfileClicked(id_); });
  SelectedBorder.SetActive(false);
}

// Fills the row for one player but does not touch its selection.
void SearchedFriendObject::SetMyInfo(const std::string& id, int avatar_id, int place_index, const std::string& name) {
  id_ = id;
  node().Set("placeIndex", place_index);
  // Without a known userIp the row counts as in Iran; with one, only the country name "Iran" does.
  node().Set("inIran", !Core().hasUserIp() || Core().userIp().Country == "Iran");
  const LocalizedText country =
      Core().hasUserIp() ? CountryName(Core().userIp().ShortCode, Core().userIp().Country) : LocalizedText{};
  node().Set("country", LanguageService::Words(country));
  LanguageService::SetPlayersText(NameText, name);
  // An unknown avatar leaves the picture and both signs as they were. For a known one exactly one
  // sign shows, and any type other than Woman shows the male one.
  if (const AvatarView* avatar = AvatarService::instance->Find(avatar_id)) {
    MyAvatar.SetSprite(avatar->MyImage);
    FeMaleGameObject.SetActive(avatar->MyType == AvatarType::Woman);
    MaleGameObject.SetActive(avatar->MyType != AvatarType::Woman);
  }
}

void SearchedFriendObject::SelectMe() {
  // The other rows are cleared first, which keeps the selection single for AddGlobalFriend.
  FriendsService::instance->SelectOnly(*this);
  selected_ = true;
  SelectedBorder.SetActive(true);
}

void SearchedFriendObject::DeSelectMe() {
  selected_ = false;
  SelectedBorder.SetActive(false);
}

}  // namespace dicehaven
