#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "ecs/ecs.h"
#include "engine/view.h"

// The friends page: its tabs (the friends, the search, the requests), its rows and its notices.
namespace dicehaven {

class FriendView;
class FriendRequestView;
class SearchedFriendObject;

// Holds the page's rows, which hand themselves in as they are made, and the search by name.
class FriendsService final : public Service<FriendsService>,
                             public IAnySelectedFriendForChatListener,
                             public IAnySelectedFriendForChatRemovedListener,
                             public IAnyChatSubscriptionUnderWayListener,
                             public IAnyChatSubscriptionUnderWayRemovedListener {
 public:
  // Each list is kept in the order of the rows' indices, whatever order they are made in.
  void AddRow(FriendView& row);
  void AddRequestRow(FriendRequestView& row);
  void AddSearchedRow(SearchedFriendObject& row);

  const std::vector<FriendView*>& FriendViews() const { return friend_views_; }
  const std::vector<SearchedFriendObject*>& SearchedFriendObjects() const { return searched_rows_; }
  // Null when every row is taken.
  FriendView* FreeRow() const;
  FriendRequestView* FreeRequestRow() const;

  // The found player's card.
  void HideFoundPlayer();
  // Befriends `ChosenFriendId`, as the card's add button and another player's card do.
  void AddFriend();
  void SelectOnly(const SearchedFriendObject& row);
  // Stacks the rows that show a friend in the order of their spots.
  void ArrangeRows() const;

  std::string ChosenFriendId;
  std::string ChosenFriendName;
  // Shown while the chat's subscription is under way.
  const Node MenuLoading = Field("menuLoading");

 private:
  void Create() override;
  void Start() override;

  void OnAnySelectedFriendForChat(CoreEntity& friend_) override;
  void OnAnySelectedFriendForChatRemoved(CoreEntity&) override;
  void OnAnyChatSubscriptionUnderWay(CoreEntity&) override { MenuLoading.SetActive(true); }
  void OnAnyChatSubscriptionUnderWayRemoved(CoreEntity&) override { MenuLoading.SetActive(false); }

  void SearchTheIntendedFriend();
  void SearchOnNakama(const std::string& name);
  void SearchOnPlayfab(const std::string& name);
  void ShowFoundPlayer(const PlayerProfileModel& profile);
  void SearchEnded() { search_button_.SetInteractable(true); }
  void AddGlobalFriend();

  std::vector<FriendView*> friend_views_;
  std::vector<FriendRequestView*> request_rows_;
  std::vector<SearchedFriendObject*> searched_rows_;
  Lifetime lifetime_;

  const InputField input_field_ = Field("addFriendInputField");
  const Button search_button_ = Field("friendSearchButton");
  const Node found_card_ = Field("foundCard");
  const Text found_name_ = Field("searchedFriendNameText");
  const Image found_avatar_ = Field("searchedFriendAvatarImage");
};

// The page's tabs, its loading cover and its two notices.
class FriendsPanelView final : public Service<FriendsPanelView>,
                               public IAnyUpdateFriendListSuccessfulListener,
                               public IAnyUpdateFriendListFailedListener,
                               public IAnyAddingOnlineFriendFailedListener,
                               public IAnyRequestRemoveOnlineFriendListener,
                               public IAnyRemoveingOnlineFriendFailedListener,
                               public IAnyOnFriendsPanelClickedListener,
                               public IAnyReachedMaximumAmountOfFriendsListener,
                               public IAnyOnlineFriendsListInfoListener,
                               public IAnyGotNewChatMessageFromANoneFriendListener,
                               public IAnyGotNewChatMessageFromANoneFriendRemovedListener,
                               public IAnyUnAnsweredFriendRequestListener {
 public:
  void OnHeadersClicked(int header);
  void OnFriendsPanelClicked();
  // A mark that shows while someone waits for an answer: a request, or a stranger's chat.
  void AddWaitingMark(Node mark);

 private:
  void Create() override;
  void Start() override;

  void OnAnyUpdateFriendListSuccessful(CoreEntity&) override;
  void OnAnyUpdateFriendListFailed(CoreEntity&) override;
  void OnAnyAddingOnlineFriendFailed(CoreEntity&) override;
  void OnAnyRequestRemoveOnlineFriend(CoreEntity&, const std::string& id) override;
  void OnAnyRemoveingOnlineFriendFailed(CoreEntity&) override;
  void OnAnyOnFriendsPanelClicked(CoreEntity&) override;
  void OnAnyReachedMaximumAmountOfFriends(CoreEntity&) override;
  void OnAnyOnlineFriendsListInfo(CoreEntity&, const std::vector<FriendInfo>& list) override;
  void OnAnyGotNewChatMessageFromANoneFriend(CoreEntity&, const std::string& sender) override;
  void OnAnyGotNewChatMessageFromANoneFriendRemoved(CoreEntity&) override;
  void OnAnyUnAnsweredFriendRequest(CoreEntity&, int how_many) override;

  void ShowWaitingMarks();

  bool FirstTime = true;
  int unanswered_ = 0;
  std::vector<Node> waiting_marks_;

  const Node tabs_ = Field("tabs");
  const std::vector<Node> contents_ = Field("contents");
  const Panel RemoveFriendPanel = Field("removeFriendPanel");
  const Text remove_name_ = Field("removeName");
  const Panel ReachedMaximumNumberOfFriendsPanel = Field("reachedMaximumNumberOfFriendsPanel");
  const Node stranger_card_ = Field("strangerCard");
  const Text stranger_name_ = Field("strangerName");
};

// One row of the friend list, bound to one friend entity at a time.
class FriendView final : public View,
                         public IOnlineFriendListener,
                         public IOnlineFriendRemovedListener,
                         public IOnlineFriendNameListener,
                         public IOnlineFriendUiSpotListener,
                         public IOnlineFriendAvatarIdListener,
                         public IFriendStatusListener,
                         public ICoreDestroyedListener,
                         public IFriendNewMessageNotificationListener,
                         public IFriendNewMessageNotificationRemovedListener {
 public:
  void Bind(CoreEntity& friend_);
  bool IsFree() const;
  int Index() const { return index_; }
  void ShowSelected(const CoreEntity* selected) const;
  // Where the friend stands in the list; -1 while the row shows nobody.
  int Spot() const { return IsFree() ? -1 : spot_; }

 private:
  void Create() override;
  void Start() override;

  void OnOnlineFriend(CoreEntity& friend_, const std::string& id) override;
  void OnOnlineFriendRemoved(CoreEntity& friend_) override;
  void OnCoreDestroyed(CoreEntity& friend_) override;
  void OnOnlineFriendName(CoreEntity& friend_, const std::string& name) override;
  void OnOnlineFriendUiSpot(CoreEntity& friend_, int spot) override;
  void OnOnlineFriendAvatarId(CoreEntity& friend_, int id) override;
  void OnFriendStatus(CoreEntity& friend_, int status) override;
  void OnFriendNewMessageNotification(CoreEntity& friend_) override;
  void OnFriendNewMessageNotificationRemoved(CoreEntity& friend_) override;

  // Events of an entity that the row no longer shows are not its business.
  bool Shows(const CoreEntity& friend_) const { return LinkedEntity && LinkedEntity.get() == &friend_; }
  void ShowEmpty();
  void Settle(int spot);

  void ClickMe();
  void RemoveMe();
  void SendGameInvitationToMe();
  void SendPlusGiftToMe();
  void OnShowMyProfileClicked();

  CoreEntityRef LinkedEntity;
  std::string MyId;
  std::string MyName;
  int MyAvatarId = 0;
  bool IAcceptGameInvitaions = false;
  int spot_ = 0;
  // Its place among the rows, which friends fill from the first.
  const int index_ = Field("index");

  const Text NameText = Field("nameText");
  const Text StatusText = Field("statusText");
  const Node ChatMessageNotifIcon = Field("chatMessageNotifIcon");
  const Node SelectedForChatGameObject = Field("selectedForChatGameObject");
  const Node OnlineSign = Field("onlineSign");
  const Node OfflineSign = Field("offlineSign");
  const Image AvatarImage = Field("avatarImage");
  const Button InvButton = Field("invButton");
  const Button GiftButton = Field("giftButton");
};

// One received request, with its two answers.
class FriendRequestView final : public View,
                                public IFriendRequestListener,
                                public IAcceptRequestListener,
                                public IDeclineRequestListener,
                                public ICoreDestroyedListener {
 public:
  void Bind(CoreEntity& request);
  bool IsFree() const { return !LinkedEntity || LinkedEntity->isCoreDestroyed(); }
  int Index() const { return index_; }

 private:
  void Create() override;
  void Start() override;

  void OnFriendRequest(CoreEntity& request, const std::string& sender) override;
  void OnAcceptRequest(CoreEntity& request) override;
  void OnDeclineRequest(CoreEntity& request) override;
  void OnCoreDestroyed(CoreEntity& request) override;

  void Answer(bool accept);

  CoreEntityRef LinkedEntity;
  Lifetime lifetime_;
  const int index_ = Field("index");

  const Node LoadinGameObject = Field("loadinGameObject");
  const Text nameText = Field("nameText");
  const Image avatar = Field("avatar");
};

// One player of the search's list, to pick and befriend.
class SearchedFriendObject final : public View {
 public:
  int Index() const { return index_; }
  void SetMyInfo(const std::string& id, int avatar_id, int place_index, const std::string& name);
  void SelectMe();
  void DeSelectMe();
  bool Selected() const { return selected_; }
  const std::string& MyPlayfabId() const { return id_; }

 private:
  void Create() override;

  std::string id_;
  bool selected_ = false;
  const int index_ = Field("index");

  const Image MyAvatar = Field("myAvatar");
  const Node MaleGameObject = Field("maleGameObject");
  const Node FeMaleGameObject = Field("feMaleGameObject");
  const Text NameText = Field("nameText");
  const Node SelectedBorder = Field("selectedBorder");
};

}  // namespace dicehaven
