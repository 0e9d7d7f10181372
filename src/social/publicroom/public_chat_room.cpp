/*
 * Runs the public chat room as a chain of reactive systems that hand work to each other through
 * components in the core context. Title data opens the room, a tap or a fresh connection
 * subscribes to it, and each accepted chat text becomes an entity with its own row, whose index
 * then sets off the trimming of old messages. Force mutes take a separate path, through a check of
 * the sender, and end in a component that blocks joining. OpenPublicChatRoomProfile stands apart
 * and reads back the figures that each player publishes on entering the room.
 */
#include "social/publicroom/public_chat_room.h"

#include <algorithm>
#include <vector>

#include "app/game_controller.h"
#include "app/title_data_system.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "kit/windows/global_pop_up.h"
#include "match/match_room.h"
#include "meta/economy/gifts/gift_messages.h"
#include "net/client/chat_client.h"
#include "protocol/public_chat_record.h"
#include "social/publicroom/public_chat_element.h"
#include "social/publicroom/public_chat_room_service.h"
#include "social/publicroom/public_chat_room_view.h"
#include "social/publicroom/public_chat_texts.h"
#include "values/game_pages.h"

namespace dicehaven {
namespace {

// The least that a stored message carries; a fifth flag is kept when the sender gives one.
constexpr size_t kBadgeFlags = 4;
constexpr char kMuteReason[] = "مزاحمت برای بقیه بازیکنان در چت روم";
constexpr char kModeratorKey[] = "Moderator";

// Settings that have not arrived count as a closed room.
bool IsRoomOpen(const CoreContext& core) {
  return core.hasPublicChatRoomTitleData() && core.publicChatRoomTitleData().Allowed == 1;
}

// The flag goes up with the request, not with its confirmation, so a second trigger in the
// meantime does not subscribe again.
void Subscribe(CoreContext& core) {
  core.isSubscribedToPublicChatRoom(true);
  DizozezaMirrorClientManager_CHAT::instance->SendPublicChatRoomSubscriptionToUpdateOnServer();
}

class CreatePublicChatRoomTitleDataPlayfabTitleDataSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    const std::string value = ValueOf(data, "ChatRoomDataNew");
    // A missing value, like an unreadable one below, leaves the settings already in force as they
    // are.
    if (value.empty()) return;
    const std::optional<PublicRoomSettings> settings = PublicRoomSettings::Parse(value);
    if (!settings) return Log::Warning("Skipping the chat room's settings, which are no six numbers: {}", value);
    core.ReplacePublicChatRoomTitleData(settings->allowed, settings->entry, settings->stored_messages,
                                        settings->spam_delay, settings->spam_attempts, settings->minimum_level);
  }
};

class SubscribeToPublicChatRoomWithOnPublicChatRoomClickedSystem final : public CoreReactiveSystem {
 public:
  explicit SubscribeToPublicChatRoomWithOnPublicChatRoomClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPublicChatRoomPanelClicked)) {}

 private:
  bool Filter(const CoreEntity& tap) const override { return tap.isOnPublicChatRoomPanelClicked(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Without a login the room's settings never came, which is no closing of the room by the server: the player is
    // told of the internet, as at a table online.
    if (!core.isInternetAvailable() || !IsBackendLoggedIn(core)) return void(core.CreateEntity().isNoInternet(true));
    // Debug mode opens a room that its settings close, but not one whose settings have not come:
    // both modes refuse that.
    if (!IsRoomOpen(core) && !(core.hasPublicChatRoomTitleData() && GameController::instance->DebugMode)) {
      return ShowPopUp(public_chat_texts::kClosed, 3);
    }
    // This tap only starts the connection. Once it is up, the automatic joining below subscribes,
    // provided the room is open and the player is not muted.
    if (!core.isPhotonChatConnected()) {
      DizozezaMirror::ConnectToTheMaster("SubscribeToPublicChatRoomWithOnPublicChatRoomClickedSystem", false);
      return PublicChatRoomButton::instance->ShowLoading(true);
    }
    if (core.hasForceMute()) return ShowPopUp(public_chat_texts::kMuted, 5);
    if (core.isSubscribedToPublicChatRoom()) {
      // Entering the room counts everything that arrived as read.
      core.ReplaceChatRoomNotification(0);
      return PublicChatRoomView::instance->ShowMainPanel();
    }
    // Not joined on this connection yet: the room opens when the subscription is confirmed.
    core.isJoiningPublicChatRoomAutomatically(false);
    core.isGlobalLoading(true);
    Subscribe(core);
  }
};

// Joins the room as soon as the chat is up and the room is open, whichever of the two comes last, once a connection.
class SubscribeToPublicChatRoomWithOnPhotonChatConnectedSystem final : public CoreReactiveSystem {
 public:
  explicit SubscribeToPublicChatRoomWithOnPhotonChatConnectedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PhotonChatConnected),
                           Added(CoreMatcher::PublicChatRoomTitleData)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Either trigger may come first, so both conditions are checked each time. If the chat
    // connects before the settings arrive, the first run stops here and the settings cause the
    // second.
    if (!core.isPhotonChatConnected() || !IsRoomOpen(core) || core.hasForceMute()) return;
    if (core.isSubscribedToPublicChatRoom()) return;
    // True marks an automatic joining, false one the player asked for by a tap; it is written
    // before the request goes out.
    core.isJoiningPublicChatRoomAutomatically(true);
    Subscribe(core);
  }
};

// The server forgets the subscriptions of a connection that has gone.
class ForgetPublicChatRoomSubscriptionWithPhotonChatConnectedRemovedSystem final : public CoreReactiveSystem {
 public:
  explicit ForgetPublicChatRoomSubscriptionWithPhotonChatConnectedRemovedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Removed(CoreMatcher::PhotonChatConnected)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // While the flag stays up the automatic joining returns early, so it must fall for the next
    // connection to subscribe again.
    if (!core.isPhotonChatConnected()) core.isSubscribedToPublicChatRoom(false);
  }
};

// Subscription notices can list several channels; only the room of the player's own region matters
// here.
bool NamesTheRoom(const std::vector<std::string>& channels) {
  return std::ranges::find(channels, PublicChatRoomService::GetMyRegionChatRoomName()) != channels.end();
}

class CreateJoiningPublicChatRoomPanelSuccessfulWithOnPhotonSubscribedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateJoiningPublicChatRoomPanelSuccessfulWithOnPhotonSubscribedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPhotonSubscribed)) {}

 private:
  bool Filter(const CoreEntity& notice) const override {
    return notice.hasOnPhotonSubscribed() && NamesTheRoom(notice.onPhotonSubscribed().channels);
  }
  // The result is an entity of its own, so whoever reacts to the joining need not know the channel
  // names.
  void Execute(CoreEntity&) override { core.CreateEntity().isJoiningPublicChatRoomPanelSuccessful(true); }
};

class CreateJoiningPublicChatRoomPanelFailedWithOnPhotonSubscribedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateJoiningPublicChatRoomPanelFailedWithOnPhotonSubscribedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPhotonUnSubscribed)) {}

 private:
  // This one wakes on an unsubscribed notice that names the room, and reports it as a failed
  // joining.
  bool Filter(const CoreEntity& notice) const override {
    return notice.hasOnPhotonUnSubscribed() && NamesTheRoom(notice.onPhotonUnSubscribed().channels);
  }
  void Execute(CoreEntity&) override { core.CreateEntity().isJoiningPublicChatRoomPanelFailed(true); }
};

// A force mute has no type here, as Execute turns it aside before asking; an unknown kind gives
// nothing and the text is skipped.
std::optional<PublicChatMessageType> TypeOf(std::string_view kind) {
  if (kind == PublicChatRecord::kText) return PublicChatMessageType::Regular;
  if (kind == PublicChatRecord::kBan) return PublicChatMessageType::BanMessage;
  if (kind == PublicChatRecord::kGift) return PublicChatMessageType::ChatRoomGift;
  if (kind == PublicChatRecord::kSticker) return PublicChatMessageType::Sticker;
  return std::nullopt;
}

// Four flags at least; a receiver of an older or a shorter sender reads those that are missing as "0".
std::string WithAllBadgeFlags(const std::string& badges) {
  std::vector<std::string> flags = Split(badges, ",");
  // Four or more flags pass unchanged. "1,2" becomes "1,2,0,0", and an empty text becomes
  // "0,0,0,0", since the loop below also fills a field that is there but empty.
  if (flags.size() >= kBadgeFlags) return badges;
  Log::Warning("A public chat text has fewer than four badge flags, the rest read as none: {}", badges);
  flags.resize(kBadgeFlags, "0");
  for (std::string& flag : flags) {
    if (flag.empty()) flag = "0";
  }
  return Join(flags, ",");
}

// Writes the mute into the player's own data first, so that it outlasts the run, and then applies it: the player, put
// out of the room if there, is told why as it happens.
void ObeyForceMute(int days) {
  // Saved as the end time, a bar and the reason. The end is worked out again when the answer
  // comes, so the running mute counts its days from then.
  const std::string until = QnDateTime::Now().AddDays(days).ToNewString();
  BackendService::UpdateUserData({.Data = {{"Mute", fmt::format("{}|{}", until, kMuteReason)}}}, [days](const auto&) {
    CoreContext& core = Core();
    // Leaving the panel also ends the spam window, through
    // RemoveSpamTimerWithOnChatPanelRemovedSystem.
    if (core.isOnPublicChatRoomPanel()) core.isOnPublicChatRoomPanel(false);
    core.ReplaceForceMute(QnDateTime::Now().AddDays(days), kMuteReason);
    // Once the room has gone, which would take with it what shows over it.
    GameController::instance->DoActionWithDelay(
        [] {
          // The context is read afresh at each test, and a player with no known page counts as
          // having left the room.
          const CoreContext& now = Core();
          return !now.hasWhatIsPlayerDoing() || now.whatIsPlayerDoing().BrowsingPage != GamePagesToBrows::ChatRoom;
        },
        [] { ShowNotice(public_chat_texts::kMuted, 5); });
  });
}

// A mute obeys only a sender whom the operator has made a moderator. The chat server stamped the sender; what the
// operator set, other players read among the sender's public data, where no player can write it.
void CheckModeratorAndObey(const std::string& sender, int days) {
  BackendService::GetUserData(
      {.PlayFabId = sender},
      [=](const GetUserDataResult& data) {
        // The key's presence is what counts; its value is not read.
        if (!data.Data.contains(kModeratorKey)) {
          return Log::Warning("Ignoring a force mute from {}, who does not moderate", sender);
        }
        ObeyForceMute(days);
      },
      [sender](const auto&) { Log::Warning("Ignoring a force mute from {}, whose data could not be read", sender); });
}

class CreatePublicChatMessageReceivedWithOnPhotonChatGetPublicMessageSystem final : public CoreReactiveSystem {
 public:
  explicit CreatePublicChatMessageReceivedWithOnPhotonChatGetPublicMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPhotonChatGetPublicMessages)) {}

 private:
  bool Filter(const CoreEntity& notice) const override { return notice.hasOnPhotonChatGetPublicMessages(); }

  void Execute(CoreEntity& notice) override {
    const auto& [channel, sender, text] = notice.onPhotonChatGetPublicMessages();
    // A force mute has a layout of its own, so it must be turned aside before the text is parsed
    // as a record.
    if (PublicChatRecord::KindOf(text) == PublicChatRecord::kForceMute) return ReadForceMute(sender, text);

    const std::optional<PublicChatRecord> record = PublicChatRecord::Parse(text);
    if (!record) return Log::Warning("Skipping a public chat text of too few fields: {}", text);
    const std::optional<QnTimeSpan> time = PublicChatRecord::ParseTime(record->time);
    if (!time) return Log::Warning("Skipping a public chat text whose time is no time of day: {}", text);
    const std::optional<PublicChatMessageType> type = TypeOf(record->kind);
    if (!type) return Log::Warning("Skipping a public chat text of an unknown kind: {}", text);
    // The record's sender field carries more than the id, so IdOf takes the id out before it is
    // compared with the sender the chat server gave. A mismatch would show words under another
    // player's name.
    if (PublicChatRecord::IdOf(record->sender) != sender) {
      return Log::Warning("Skipping a public chat text of {} that speaks for {}", sender, record->sender);
    }
    if (IsShown(*record, *time)) return;
    Show(*type, *record, *time);
  }

  void ReadForceMute(const std::string& sender, const std::string& text) const {
    const std::optional<ForceMuteNotice> mute = ForceMuteNotice::Parse(text);
    if (!mute) return Log::Warning("Skipping a force mute that is no whole number of days: {}", text);
    const std::string own = OwnBackendId();
    // Everyone in the channel receives the notice, but only its target acts on it; with no login
    // there is no id to match.
    if (own.empty() || mute->target != own) return;
    CheckModeratorAndObey(sender, mute->days);
  }

  // A repeat has the same body, time and full sender field. The same words sent at another time
  // show again, and messages already trimmed away are not remembered.
  bool IsShown(const PublicChatRecord& record, const QnTimeSpan& time) const {
    return !core.GetGroup(CoreMatcher::PublicChatMessageReceived)
                .Where([&](const CoreEntity& shown) {
                  const auto& message = shown.publicChatMessageReceived();
                  return message.msg == record.body && message.TimeSpan == time && message.playfabId == record.sender;
                })
                .empty();
  }

  void Show(PublicChatMessageType type, const PublicChatRecord& record, const QnTimeSpan& time) {
    // One above the highest index in use, not the number of messages: with 4, 5 and 6 left after
    // trimming the next is 7, where a count would give 3 and sort the new message as the oldest.
    // The first message gets 0.
    int next_index = 0;
    for (const CoreEntity& shown :
         core.GetGroup(CoreMatcher::AllOf(CoreMatcher::PublicChatMessageReceived, CoreMatcher::Index))) {
      next_index = std::max(next_index, shown.index().value + 1);
    }
    CoreEntity& message = core.CreateEntity();
    message.AddPublicChatMessageReceived(type, record.sender, record.name, WithAllBadgeFlags(record.badges), time,
                                         record.body);
    message.Listen(PublicChatRoomService::instance->InstantiateChatPrefab());
    // Messages count as unread only while the room's panel is closed.
    if (!core.isOnPublicChatRoomPanel()) {
      core.ReplaceChatRoomNotification(
          core.hasChatRoomNotification() ? core.chatRoomNotification().NumberOfNewMessages + 1 : 1);
    }
    // The index comes last because it wakes DestroyOlderPublicChatMessagesSystem; by then the
    // message has its fields and its row.
    message.AddIndex(next_index);
  }
};

class DestroyOlderPublicChatMessagesSystem final : public CoreReactiveSystem {
 public:
  explicit DestroyOlderPublicChatMessagesSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Index)) {}

 private:
  bool Filter(const CoreEntity& message) const override {
    // Only chat messages are trimmed, so an index alone is not enough.
    return message.hasIndex() && message.hasPublicChatMessageReceived();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!core.hasPublicChatRoomTitleData()) return;
    std::vector<CoreEntity*> messages =
        core.GetGroup(CoreMatcher::AllOf(CoreMatcher::PublicChatMessageReceived, CoreMatcher::Index))
            .Where([](const CoreEntity& message) { return !message.isCoreDestroyed(); });
    // A negative setting becomes 0 here; converted straight to size_t it would be a huge number
    // and nothing would ever be trimmed.
    const size_t kept = std::max(0, core.publicChatRoomTitleData().StoredMessages);
    if (messages.size() <= kept) return;
    std::ranges::sort(messages, {}, [](const CoreEntity* message) { return message->index().value; });
    // With 53 messages and 50 kept, the three lowest indexes are marked. The early return above
    // keeps the subtraction from wrapping below zero. Messages already marked were left out of the
    // count, so they do not take the place of live ones.
    for (size_t older = 0; older < messages.size() - kept; ++older) messages[older]->isCoreDestroyed(true);
  }
};

class AddTimerToSpamTimerSystem final : public CoreReactiveSystem {
 public:
  explicit AddTimerToSpamTimerSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SpamTimer)) {}

 private:
  bool Filter(const CoreEntity& window) const override {
    // Only a count of 1 starts the countdown. Counts of 2 and more leave it running, so the window
    // is measured from its first message.
    return window.hasSpamTimer() && window.spamTimer().numbers == 1;
  }
  void Execute(CoreEntity& window) override { window.ReplaceDecreasingTimerCore(SpamDelay()); }

  float SpamDelay() const {
    return core.hasPublicChatRoomTitleData() ? static_cast<float>(core.publicChatRoomTitleData().SpamDelay) : 0;
  }
};

class ResetSpamTimerWithTimerSystem final : public CoreReactiveSystem {
 public:
  explicit ResetSpamTimerWithTimerSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DecreasingTimerCore)) {}

 private:
  bool Filter(const CoreEntity& window) const override {
    return window.hasSpamTimer() && window.hasDecreasingTimerCore() && window.decreasingTimerCore().Value < 0;
  }
  void Execute(CoreEntity& window) override {
    // A count of 0 does not pass the filter of AddTimerToSpamTimerSystem, so the timer is set
    // here. Back at the full delay, it no longer passes this system's own filter until it runs out
    // again.
    window.ReplaceSpamTimer(0);
    const int delay = core.hasPublicChatRoomTitleData() ? core.publicChatRoomTitleData().SpamDelay : 0;
    window.ReplaceDecreasingTimerCore(static_cast<float>(delay));
  }
};

class RemoveSpamTimerWithOnChatPanelRemovedSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveSpamTimerWithOnChatPanelRemovedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Removed(CoreMatcher::OnPublicChatRoomPanel)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Checked again because the panel may have been opened once more by the time the batch runs.
    if (!core.isOnPublicChatRoomPanel() && core.hasSpamTimer()) core.RemoveSpamTimer();
  }
};

class SendMyPublicDataToPlayfabWithOnPublicChatRoomSystem final : public CoreReactiveSystem {
 public:
  explicit SendMyPublicDataToPlayfabWithOnPublicChatRoomSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPublicChatRoomPanel)) {}

 private:
  bool Filter(const CoreEntity&) const override { return core.isOnPublicChatRoomPanel(); }
  void Execute(CoreEntity&) override {
    // Figures without a statistic keep their defaults, so a new player still publishes a record
    // that others can open.
    PublicChatFigures figures;
    if (core.isStatistic()) {
      const CoreEntity& statistics = *core.statisticEntity();
      if (statistics.hasOnlineGameGammonWon()) figures.gammons = statistics.onlineGameGammonWon().value;
      if (statistics.hasOnlineGameBackGammonWon()) figures.backgammons = statistics.onlineGameBackGammonWon().value;
    }
    const CoreEntityRef rating = core.mMREntity();
    // No rating entity, or one without a league, reads as Bronze.
    figures.league = EnumName(rating && rating->hasLeague() ? rating->league().value : RankMode::Bronze);
    // Public permission is what lets other players' OpenPublicChatRoomProfile read the record.
    BackendService::UpdateUserData(
        {.Data = {{PublicChatFigures::kKey, figures.ToText()}}, .Permission = UserDataPermission::Public});
  }
};

// For failures after the loading screen went up: it has to come down, or it would stay over the
// pop-up.
void Fail() {
  Core().isGlobalLoading(false);
  ShowPopUp(public_chat_texts::kError, 2);
}

}  // namespace

void OpenPublicChatRoomProfile(const std::string& playfab_id, const std::string& name) {
  if (!IsBackendLoggedIn(Core())) return ShowPopUp(public_chat_texts::kError, 2);
  Core().isGlobalLoading(true);
  // Runs after this function has returned, so it holds its own copies of the id and the name.
  const auto show = [playfab_id, name](const UserDataMap& data, const GetLeaderboardAroundPlayerResult& page) {
    // Looked up by id, because an entry on the page may belong to someone else; without a match
    // the wins are 0 and the passed name is used.
    const auto player = std::ranges::find(page.Leaderboard, playfab_id, &PlayerLeaderboardEntry::PlayFabId);
    const bool has_won = player != page.Leaderboard.end();
    const auto defaults = data.find("Defaults");
    const auto record = data.find(PublicChatFigures::kKey);
    const auto figures = record == data.end() ? std::nullopt : PublicChatFigures::Parse(record->second.Value);
    // Missing and unreadable figures both fail, but only unreadable ones are logged.
    if (defaults == data.end() || !figures) {
      if (record != data.end() && !figures)
        Log::Warning("Skipping public figures that cannot be read: {}", record->second.Value);
      return Fail();
    }
    Core().isGlobalLoading(false);
    Core().ReplaceShowPublicChatRoomProfile(playfab_id, defaults->second.Value, has_won ? player->DisplayName : name,
                                            figures->league, has_won ? player->StatValue : 0, figures->gammons,
                                            figures->backgammons);
  };
  BackendService::GetUserData(
      {.PlayFabId = playfab_id},
      [=](const GetUserDataResult& data) {
        // The second request starts inside the first one's answer, so the card is filled only when
        // both have succeeded. The inner capture copies the data, which must last until the board
        // arrives.
        BackendService::GetLeaderboardAroundPlayer(
            {.PlayFabId = playfab_id, .StatisticName = "Online_GameWon", .MaxResultsCount = 1},
            [=](const GetLeaderboardAroundPlayerResult& page) { show(data.Data, page); }, [](const auto&) { Fail(); });
      },
      [](const auto&) { Fail(); });
}

// The systems are added in the order the data flows: settings before joining, joining before
// messages, and new messages before the trimming of old ones.
ChatRoomFeature::ChatRoomFeature(Contexts& contexts) : Feature("ChatRoomFeature") {
  Add<CreateAllGiftRequestsWithOnlineMessageReceivedSystem>(contexts);
  Add<CreatePublicChatRoomTitleDataPlayfabTitleDataSystem>(contexts);
  Add<SubscribeToPublicChatRoomWithOnPublicChatRoomClickedSystem>(contexts);
  Add<SubscribeToPublicChatRoomWithOnPhotonChatConnectedSystem>(contexts);
  Add<ForgetPublicChatRoomSubscriptionWithPhotonChatConnectedRemovedSystem>(contexts);
  Add<CreateJoiningPublicChatRoomPanelSuccessfulWithOnPhotonSubscribedSystem>(contexts);
  Add<CreateJoiningPublicChatRoomPanelFailedWithOnPhotonSubscribedSystem>(contexts);
  Add<CreatePublicChatMessageReceivedWithOnPhotonChatGetPublicMessageSystem>(contexts);
  Add<DestroyOlderPublicChatMessagesSystem>(contexts);
  Add<AddTimerToSpamTimerSystem>(contexts);
  Add<ResetSpamTimerWithTimerSystem>(contexts);
  Add<RemoveSpamTimerWithOnChatPanelRemovedSystem>(contexts);
  Add<SendMyPublicDataToPlayfabWithOnPublicChatRoomSystem>(contexts);
}

}  // namespace dicehaven
