/*
 * Three views share the state of the chat room's page through the context and do not call one
 * another. `PublicChatPanelMonoHandler` sets and clears `OnPublicChatRoomPanel` as the page's
 * object is enabled and disabled, and `PublicChatRoomView` answers both changes.
 * `PublicChatRoomButton` stays in the menu and follows the connection and the unread count. The
 * `Field` names tie each member to an object of the scene, so they must match the names used
 * there.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// The room's page: its notice line, the board of the top gift givers, the sender card and the moderator's controls.
class PublicChatRoomView final : public Service<PublicChatRoomView>,
                                 public IAnyJoiningPublicChatRoomPanelSuccessfulListener,
                                 public IAnyJoiningPublicChatRoomPanelFailedListener,
                                 public IAnyPhotonChatConnectedRemovedListener,
                                 public IAnyShowPublicChatRoomProfileListener,
                                 public IAnyOnPublicChatRoomPanelListener,
                                 public IAnyOnPublicChatRoomPanelRemovedListener,
                                 public IAnyChatRoomServerMessageListener,
                                 public IAnyCurrentLanguageListener,
                                 public IAnyModeratorListener,
                                 public IAnySendActualGiftListener {
 public:
  void ShowMainPanel() const;

 private:
  void Create() override;
  void Start() override;
  void OnAnyJoiningPublicChatRoomPanelSuccessful(CoreEntity&) override;
  // A failed join only lifts the loading screen; no page is opened.
  void OnAnyJoiningPublicChatRoomPanelFailed(CoreEntity&) override { Core().isGlobalLoading(false); }
  void OnAnyPhotonChatConnectedRemoved(CoreEntity&) override;
  // The last three numbers are all plain ints, so the compiler does not notice when wins, gammons
  // and backgammons change places.
  void OnAnyShowPublicChatRoomProfile(CoreEntity&, const std::string& playfabId, const std::string& defaults,
                                      const std::string& name, const std::string& league, int wins, int gammons,
                                      int backGammons) override;
  void OnAnyOnPublicChatRoomPanel(CoreEntity&) override;
  void OnAnyOnPublicChatRoomPanelRemoved(CoreEntity&) override;
  // The text passed in is ignored: `ShowServerMessage` reads the rules from the context, which
  // lets a change of language use it too.
  void OnAnyChatRoomServerMessage(CoreEntity&, const LocalizedText&) override { ShowServerMessage(); }
  // A language chosen after the title data has brought the line.
  void OnAnyCurrentLanguage(CoreEntity&, GameLanguage) override { ShowServerMessage(); }
  // Only ever switches the controls on; `Start` sets how they begin.
  void OnAnyModerator(CoreEntity&) override { ModeratorControls.SetActive(true); }
  void OnAnySendActualGift(CoreEntity&, const std::string& target) override;

  // This and the next method take no player: both act on `OpenedProfilePlayfabId`, so a card must
  // have been filled before.
  void OnOpenedProfileSendGiftClicked();
  void OnOpenedProfileAddFriendClicked();
  void RefreshGiftGivers();
  void ShowServerMessage();

  const Node ChatRoomServerMessage = Field("serverMessage");
  const std::vector<Node> LeaderboardNameTexts = Field("giverNames");
  // Walked with the same row index as `LeaderboardNameTexts`, so the scene must give at least as
  // many scores as names.
  const std::vector<Node> LeaderboardScoreTexts = Field("giverScores");
  const Node ProfilePanelId = Field("cardId");
  const Node ProfilePanelName = Field("cardName");
  const Node ProfilePanelWins = Field("cardWins");
  const Node ProfilePanelTitle = Field("cardTitle");
  const Node ProfilePanelGammons = Field("cardGammons");
  const Node ProfilePanelBackGammons = Field("cardBackgammons");
  // Besides being the card's root, it holds the "league" value that is set when a card is filled.
  const Node ProfilePanel = Field("card");
  const Image ProfilePanelAvatarImage = Field("cardAvatar");
  const Image ProfilePanelCheckerSetWhiteImage = Field("cardWhiteChecker");
  const Image ProfilePanelCheckerSetBlackImage = Field("cardBlackChecker");
  const Node ModeratorControls = Field("moderatorControls");
  const Node PlayerPageButton = Field("playerPageButton");
  // Shown only for players in `GiftedPlayers`.
  const Node GiftNoticeButton = Field("giftNoticeButton");
  const Node AddFriendButton = Field("addFriendButton");
  // The player of the card filled last. It is empty until the first card and keeps its value after
  // a card closes.
  std::string OpenedProfilePlayfabId;
  // Those to whom a gift has gone in this run: their cards offer to announce it.
  std::set<std::string> GiftedPlayers;
};

// Holds `OnPublicChatRoomPanel` while the room's page is open.
class PublicChatPanelMonoHandler final : public View {
  // Setting the flag is what makes `PublicChatRoomView` load the board, so the board is fetched
  // anew each time the page opens.
  void OnEnable() override { Core().isOnPublicChatRoomPanel(true); }
  void OnDisable() override;
};

// The menu's button of the room: it asks to open the room, counts the unread messages, and shows a loading mark while
// the chat connects.
class PublicChatRoomButton final : public Service<PublicChatRoomButton>,
                                   public IAnyChatRoomNotificationListener,
                                   public IAnyPhotonChatConnectedListener,
                                   public IAnyPhotonChatConnectedRemovedListener {
 public:
  void ShowLoading(bool shown) const { IngameButtonLoading.SetActive(shown); }

 private:
  void Create() override;
  void Start() override { Core().Listen(*this); }
  void OnAnyChatRoomNotification(CoreEntity&, int NumberOfNewMessages) override;
  // The loading mark is the reverse of the connection: hidden once the chat connects, shown again
  // when the connection is lost.
  void OnAnyPhotonChatConnected(CoreEntity&) override { ShowLoading(false); }
  void OnAnyPhotonChatConnectedRemoved(CoreEntity&) override { ShowLoading(true); }

  // Hidden by a scale of 0, not by being switched off, so that it can pop up from nothing to full
  // size.
  const Node NotifTransform = Field("unreadBadge");
  const Node NotifText = Field("unreadCount");
  const Node IngameButtonLoading = Field("loading");
};

}  // namespace dicehaven
