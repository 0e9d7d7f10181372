// What the match shows of the mutes, the force mutes, the chat settings and the report.

#include "backend/facade/backend_service.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "kit/language/language_service.h"
#include "match/flow/board_data.h"
#include "social/ingamechat/ingame_chat_texts.h"

namespace dicehaven {
namespace {

constexpr float kMuteNoticeSeconds = 3;
constexpr float kExplanationSeconds = 4;

// The board is tested first, so CurrentTable is not asked while there is none.
bool AtAnOnlineTable() { return Core().hasCurrentBoard() && CurrentTable().IsOnline(); }

// A note that shows for a while; shown again, it starts its while again.
struct Notice {
  void Hide() const { node.SetActive(false); }
  void Show(RoutineOwner& owner, float seconds) {
    // The earlier routine must stop first, or it would hide the node in the middle of the new
    // showing. With 3 seconds, a notice shown at 0 and again at 2 stays until 5; the old routine
    // would have hidden it at 3.
    showing.Stop();
    showing = owner.StartRoutine(ShowFor(node, seconds));
  }

  // Static, with the node taken by value: a coroutine keeps copies of such parameters in its
  // frame, so the routine does not reach back into the Notice while it waits.
  static Routine ShowFor(Node node, float seconds) {
    node.SetActive(true);
    co_await Seconds(seconds);
    node.SetActive(false);
  }

  Node node;
  RoutineHandle showing;
};

// Hiding comes first, so a node that is in both lists ends up shown.
void Show(const std::vector<Node>& shown, const std::vector<Node>& hidden) {
  SetActive(hidden, false);
  SetActive(shown, true);
}

// Shows who has shut the chat, with separate marks for the player and the opponent. Each side has
// two opposite lists of nodes, of which one is shown at a time, and a short notice for each change
// of its mute. The player's marks answer to the mute button and the text chat setting alike, but a
// change of the setting brings no notice.
class IngameChatMuteView final : public View,
                                 public IAnySelfIngameChatMuteListener,
                                 public IAnySelfIngameChatMuteRemovedListener,
                                 public IAnyOpponentIngameChatMuteListener,
                                 public IAnyOpponentIngameChatMuteRemovedListener,
                                 public IAnyCurrentBoardListener,
                                 public IAnySettingTextChatListener,
                                 public IAnySettingTextChatRemovedListener {
  void Start() override {
    Core().Listen(*this);
    for (Notice* notice : {&mute_self_, &unmute_self_, &mute_opponent_, &unmute_opponent_}) notice->Hide();
    // The listeners report changes, so the state that already holds is read from the core once.
    ShowOpponentState(Core().isOpponentIngameChatMute());
    // At the start, either cause is enough to show the player's chat as shut: the mute button or
    // text chat being off.
    ShowOwnState(Core().isSelfIngameChatMute() || !Core().isSettingTextChat());
  }

  void OnAnyCurrentBoard(CoreEntity&, TableValues) override {
    // The mute marks and the chat button belong to online tables, so each change of board switches
    // them on or off together.
    SetActive(groups_, AtAnOnlineTable());
    chat_button_.SetActive(AtAnOnlineTable());
  }

  void OnAnySelfIngameChatMute(CoreEntity&) override { OnOwnMute(true); }
  void OnAnySelfIngameChatMuteRemoved(CoreEntity&) override { OnOwnMute(false); }
  void OnAnyOpponentIngameChatMute(CoreEntity&) override { OnOpponentMute(true); }
  void OnAnyOpponentIngameChatMuteRemoved(CoreEntity&) override { OnOpponentMute(false); }
  void OnAnySettingTextChat(CoreEntity&) override { ShowOwnState(false); }
  void OnAnySettingTextChatRemoved(CoreEntity&) override { ShowOwnState(true); }

  void ShowOwnState(bool muted) { muted ? Show(own_muted_, own_open_) : Show(own_open_, own_muted_); }
  void ShowOpponentState(bool muted) {
    muted ? Show(opponent_muted_, opponent_open_) : Show(opponent_open_, opponent_muted_);
  }

  void OnOwnMute(bool muted) {
    // Away from an online table a change of mute is passed over, so neither the marks move nor a
    // notice appears.
    if (!AtAnOnlineTable()) return;
    ShowOwnState(muted);
    (muted ? mute_self_ : unmute_self_).Show(*this, kMuteNoticeSeconds);
  }

  void OnOpponentMute(bool muted) {
    // The opponent's flag is also cleared on the way to the main menu; without an online table
    // that brings no notice.
    if (!AtAnOnlineTable()) return;
    ShowOpponentState(muted);
    (muted ? mute_opponent_ : unmute_opponent_).Show(*this, kMuteNoticeSeconds);
  }

  const std::vector<Node> groups_ = Field("muteGroups");
  const Node chat_button_ = Field("chatPanelButton");
  const std::vector<Node> own_muted_ = Field("myChatMute");
  const std::vector<Node> own_open_ = Field("myChatUnMute");
  const std::vector<Node> opponent_muted_ = Field("opChatMute");
  const std::vector<Node> opponent_open_ = Field("opChatUnMute");
  Notice mute_self_{Field("mutePanelSelf")};
  Notice unmute_self_{Field("unMutePanelSelf")};
  Notice mute_opponent_{Field("mutePanelOp")};
  Notice unmute_opponent_{Field("unMutePanelOp")};
};
REGISTER_VIEW(IngameChatMuteView);

// The switches are the settings' own rows; this covers the chat while text chat is off. Rude stickers come and go
// with the sticker service.
class IngameChatSettingsView final : public View,
                                     public IAnySettingTextChatListener,
                                     public IAnySettingTextChatRemovedListener {
  // The setting is a flag whose presence means text chat is on, so the cover is its opposite:
  // removed when the flag is added, and back when it goes. The first state is read here, as no
  // event reports it.
  void Start() override {
    Core().Listen(*this);
    prohibitor_.SetActive(!Core().isSettingTextChat());
  }

  void OnAnySettingTextChat(CoreEntity&) override { prohibitor_.SetActive(false); }
  void OnAnySettingTextChatRemoved(CoreEntity&) override { prohibitor_.SetActive(true); }

  const Node prohibitor_ = Field("ingameTextChatProhibittor");
};
REGISTER_VIEW(IngameChatSettingsView);

// Shows force mutes, which the player cannot lift, for both sides. The player's own marks depend
// on the mute and on the table, the opponent's on a flag alone. The explanations are timed notices
// opened by a click.
class ChatForceMuteView final : public View,
                                public IAnyForceMuteListener,
                                public IAnyOpponentForceMutedListener,
                                public IAnyOpponentForceMutedRemovedListener,
                                public IAnyCurrentBoardListener {
  void Create() override {
    Expose("OnSelfForcedMuteExplainedClicked", [this] { self_explanation_.Show(*this, kExplanationSeconds); });
    Expose("OnOpponentForcedMuteExplainedClicked", [this] { opponent_explanation_.Show(*this, kExplanationSeconds); });
  }

  void Start() override {
    Core().Listen(*this);
    // A mute already in force is not drawn here; OnAnyCurrentBoard brings its marks out at an
    // online table.
    SetActive(own_, false);
    SetActive(opponent_, false);
    self_explanation_.Hide();
    opponent_explanation_.Hide();
  }

  // Reason and days left are written only here, so OnAnyCurrentBoard just has to switch the marks.
  // The days are counted at the moment of the event and do not run down while the text is on show.
  void OnAnyForceMute(CoreEntity&, const QnDateTime& expiry, const std::string& reason) override {
    SetActive(own_, true);
    const int days = expiry.DaysBetween(QnDateTime::Now());
    LanguageService::SetAllLanguagesString(reason_, reason);
    LanguageService::SetText(expiration_, ingame_chat_texts::kDaysLeft.For(days));
    CountNewReason(reason);
  }

  // The statistic tells the operator how many different mutes a player has seen.
  static void CountNewReason(const std::string& reason) {
    // Only the last reason is remembered, so the same mute announced again, after a restart for
    // instance, is not counted twice. Starting from 0, the reasons A, A, B, A count 1, 1, 2, 3: a
    // reason that returns after another counts anew.
    if (Prefs::GetString(kMuteReasonKey) == reason) return;
    const int times = Prefs::GetInt(kMuteTimesKey) + 1;
    Prefs::SetInt(kMuteTimesKey, times);
    Prefs::SetString(kMuteReasonKey, reason);
    // What is sent is the running total kept in the preferences, not a step of one.
    BackendService::UpdatePlayerStatistics({.Statistics = {{kMuteTimesKey, times}}});
  }

  void OnAnyCurrentBoard(CoreEntity&, TableValues) override {
    // Only the player's own marks are touched: those of the opponent follow their flag, which the
    // main menu clears.
    if (!AtAnOnlineTable()) return SetActive(own_, false);
    if (Core().hasForceMute()) SetActive(own_, true);
  }

  void OnAnyOpponentForceMuted(CoreEntity&) override { SetActive(opponent_, true); }
  void OnAnyOpponentForceMutedRemoved(CoreEntity&) override { SetActive(opponent_, false); }

  static constexpr char kMuteReasonKey[] = "MuteReason";
  // Names both the local counter and the backend statistic; another value would start the count
  // afresh and report it under a new name.
  static constexpr char kMuteTimesKey[] = "MuteTimes";

  const std::vector<Node> own_ = Field("ownList");
  const std::vector<Node> opponent_ = Field("opponentList");
  const Handle reason_ = Field("reasonText");
  const Handle expiration_ = Field("expirationText");
  Notice self_explanation_{Field("selfExplanation")};
  Notice opponent_explanation_{Field("opponentExplanation")};
};
REGISTER_VIEW(ChatForceMuteView);

// Follows a report from click to answer: the loading mark stands from the click until success is
// announced, when the reported mark takes its place. Whether the button can be pressed is decided
// elsewhere and arrives as an event.
class IngameChatReportView final : public View,
                                   public IAnyChatReportAvailableListener,
                                   public IAnyChatReportAvailableRemovedListener,
                                   public IAnyOnReportPlayerForChatClickedListener,
                                   public IAnyOpponentReportedForChatSuccessfulyListener,
                                   public IAnyOnMainMenuListener {
  void Start() override {
    Core().Listen(*this);
    // The button stays off until a report is announced as available.
    report_button_.SetInteractable(false);
    reported_.SetActive(false);
    loading_.SetActive(false);
  }

  void OnAnyChatReportAvailable(CoreEntity&) override { report_button_.SetInteractable(true); }
  void OnAnyChatReportAvailableRemoved(CoreEntity&) override { report_button_.SetInteractable(false); }
  void OnAnyOnReportPlayerForChatClicked(CoreEntity&) override { loading_.SetActive(true); }
  void OnAnyOpponentReportedForChatSuccessfuly(CoreEntity&) override {
    reported_.SetActive(true);
    loading_.SetActive(false);
  }
  // Clears the marks for the next match, including a loading mark whose report was never announced
  // as successful. The button is left alone, as the availability events govern it.
  void OnAnyOnMainMenu(CoreEntity&) override {
    reported_.SetActive(false);
    loading_.SetActive(false);
  }

  const Button report_button_ = Field("reportButton");
  const Node reported_ = Field("reportedMark");
  const Node loading_ = Field("loading");
};
REGISTER_VIEW(IngameChatReportView);

}  // namespace
}  // namespace dicehaven
