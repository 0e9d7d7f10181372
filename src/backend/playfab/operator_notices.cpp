/*
 * Shows what the backend side puts into the Core context and pays out the operator's grants. The
 * views subscribe in Start and from then on only react to components, so none of them asks the
 * backend for anything. A GrantedRecieved entity reaches both GrantedView, which announces it, and
 * GiveLootWithGrantedRecievedSystem, which pays it. Payment waits until the needed part of the
 * account has been read, and only then is the grant settled on the device and removed from the
 * backend.
 */
#include "backend/playfab/operator_notices.h"

#include "app/game_controller.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/playfab/operator_news.h"
#include "backend/playfab/operator_notice_texts.h"
#include "engine/device.h"
#include "engine/view.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace {

// In seconds, counted from the moment the grant is handled to the order given to the shop.
constexpr float kSecondsBeforeAProduct = 1;

// A product is announced once the shop has given it, and not at all when the shop has no such product.
class GrantedView final : public View, public IAnyGrantedRecievedListener, public IAnyShopProductDeliveredListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyGrantedRecieved(CoreEntity&, GrantedType type, int amount) override {
    // Here the amount is a product's id and not a sum. The panel waits for
    // OnAnyShopProductDelivered instead.
    if (type == GrantedType::ShopProduct) return;
    // Only a positive sum of coins has words of its own, in the plural form that fits the amount.
    // Any other grant shows the panel with an empty value.
    const bool coins = type == GrantedType::Credit && amount > 0;
    Show(coins ? LanguageService::Words(operator_notice_texts::kGrantedCoins.For(amount)) : SceneValue());
  }
  void OnAnyShopProductDelivered(CoreEntity&, int) override { Show({}); }

  void Show(const SceneValue& coins) const {
    // Set on every showing, even when empty, so that the sum of an earlier grant does not stay on
    // the panel.
    node().Set("coins", coins);
    node().As<Panel>().Show();
  }
};
REGISTER_VIEW(GrantedView);

// Three kinds of message, each with its own place in the scene. The id and version are parsed
// along with the text but not looked at here: whatever arrives as a component is shown.
class PlayfabMessageView final : public View,
                                 public IAnyServerMessageRecievedListener,
                                 public IAnyClientMessageRecievedListener,
                                 public IAnyChatRoomServerMessageRecievedListener {
  void Start() override { Core().Listen(*this); }
  // No pop-up: the line stands in the public chat room until the next.
  void OnAnyChatRoomServerMessageRecieved(CoreEntity&, const std::string& value) override {
    // Parsing drops the serial and the version, so "12-Welcome back|v2.5.1" puts "Welcome back"
    // into the room.
    LanguageService::SetAllLanguagesString(chat_room_notice_, OperatorMessage::ToEveryone(value).text);
  }
  void OnAnyServerMessageRecieved(CoreEntity&, const std::string& value) override {
    Show(server_message_, OperatorMessage::ToEveryone(value));
  }
  void OnAnyClientMessageRecieved(CoreEntity&, const std::string& value) override {
    Show(client_message_, OperatorMessage::ToPlayer(value));
  }

  static void Show(const Panel& panel, const OperatorMessage& message) {
    // The text is set before the panel opens, so that it never appears with the previous message.
    LanguageService::SetAllLanguagesString(panel.Get("message").As<Text>(), message.text);
    panel.Show();
  }

  const Panel server_message_ = Field("serverMessage");
  const Panel client_message_ = Field("clientMessage");
  const Text chat_room_notice_ = Field("chatRoomNotice");
};
REGISTER_VIEW(PlayfabMessageView);

class BanView final : public View, public IAnyBanListener {
  void Create() override { Expose("OnQuitClicked", Device::Quit); }
  void Start() override { Core().Listen(*this); }
  void OnAnyBan(CoreEntity&, const QnDateTime& expiry, const std::string& reason) override {
    LanguageService::SetAllLanguagesString(reason_, reason);
    // Counted once, when the ban arrives; the number does not go down while the panel stays open.
    LanguageService::SetAllLanguagesString(days_, std::to_string(expiry.DaysBetween(QnDateTime::Now())));
    node().As<Panel>().Show();
  }

  const Text reason_ = Field("reasonText");
  const Text days_ = Field("expirationText");
};
REGISTER_VIEW(BanView);

// Each panel follows its own component, appearing when it is added and hiding when it is removed.
// The two do not affect each other.
class UpdateView final : public View,
                         public IAnyForceUpdateListener,
                         public IAnyForceUpdateRemovedListener,
                         public IAnyOptionalUpdateListener,
                         public IAnyOptionalUpdateRemovedListener {
  void Create() override { Expose("OnQuitClicked", Device::Quit); }
  void Start() override { Core().Listen(*this); }
  void OnAnyForceUpdate(CoreEntity&) override { forced_.Show(); }
  void OnAnyForceUpdateRemoved(CoreEntity&) override { forced_.Hide(); }
  void OnAnyOptionalUpdate(CoreEntity&) override { optional_.Show(); }
  void OnAnyOptionalUpdateRemoved(CoreEntity&) override { optional_.Hide(); }

  const Panel forced_ = Field("forcedUpdate");
  const Panel optional_ = Field("optionalUpdate");
};
REGISTER_VIEW(UpdateView);

// Writes the player's backend id into the label it stands in.
class PlayfabIdView final : public View, public IAnyBackendIdListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyBackendId(CoreEntity&, const std::string& id) override {
    LanguageService::SetAllLanguagesString(node().As<Text>(), id);
  }
};
REGISTER_VIEW(PlayfabIdView);

// The strip that tells how an upload went. While it shows one outcome it ignores the next.
class MyPlayfabView final : public View,
                            public IAnyUploadingDataToServerStartedListener,
                            public IAnyUploadingDataToServerFinishedListener,
                            public IAnyUploadingDataToServerFailedListener {
  void Create() override {
    // The scene passes true to send the statistics and false to fetch them.
    Expose("TestSendAndRecieveStatistics", [](const SceneValue& is_send) {
      CoreEntity& request = Core().CreateEntity();
      is_send.As<bool>() ? request.isSendPlayfabStatistics(true) : request.isRecievePlayfabStatistics(true);
    });
  }
  void Start() override { Core().Listen(*this); }

  void OnAnyUploadingDataToServerStarted(CoreEntity&) override {
    // An outcome still on show is not overwritten by the start of the next upload. Otherwise
    // "started" appears at once and stays until an outcome replaces it.
    if (outcome_.IsRunning()) return;
    node().Set("status", "started");
    node().Set("shown", true);
  }
  void OnAnyUploadingDataToServerFinished(CoreEntity&) override { Report("finished"); }
  void OnAnyUploadingDataToServerFailed(CoreEntity&) override { Report("failed"); }

  void Report(const char* status) {
    // The handle counts as running for the whole routine, about 3.5 seconds, and outcomes that
    // arrive within that time are dropped, not queued.
    if (!outcome_.IsRunning()) outcome_ = StartRoutine(ShowOutcome(status));
  }
  Routine ShowOutcome(const char* status) {
    // Gives "started" half a second on screen even when the upload ends at once.
    co_await Seconds(0.5f);
    node().Set("status", status);
    node().Set("shown", true);
    co_await Seconds(3);
    node().Set("shown", false);
  }

  RoutineHandle outcome_;
};
REGISTER_VIEW(MyPlayfabView);

}  // namespace

// Takes one of three paths by type: a product goes to the shop after a delay, coins wait for the
// statistics, and anything else is settled immediately.
void GiveLootWithGrantedRecievedSystem::Execute(CoreEntity& grant) {
  const auto [type, amount] = grant.grantedRecieved();
  // The shop takes the grant off the backend once it has given the product, and leaves one it has not for the
  // operator to see.
  if (type == GrantedType::ShopProduct) {
    // The id is copied into the callback because the grant's entity may be gone when the delay
    // ends. A grant "ShopProduct-12-3" orders the product "12". Neither SettleGrant nor
    // RemoveGrant is called on this path.
    return GameController::instance->DoActionWithDelay(
        kSecondsBeforeAProduct, [this, id = amount] { core.CreateEntity().AddDeliverShopProduct(std::to_string(id)); });
  }
  // Coins paid before the account's balance is known would be lost to the larger one. The grant stays on the backend
  // until it is paid.
  if (type == GrantedType::Credit) {
    return OnceRead(AccountPart::Statistics, [this, coins = amount] {
      // Payment and settling belong in the same callback. Settling earlier would lose the coins if
      // the game ended before the statistics were read.
      core.CreateEntity().AddIncreaseCredit(coins);
      SettleGrant(GrantedType::Credit);
      RemoveGrant();
    });
  }
  // Nothing has to be paid for the remaining types, so there is nothing to wait for.
  SettleGrant(type);
  RemoveGrant();
}

void RemoveGrant() {
  // May be called before the user data is there; the removal is then sent once it has been read.
  OnceRead(AccountPart::UserData, [] { RemoveOperatorKeys({Grant::kKey}); });
}

}  // namespace dicehaven
