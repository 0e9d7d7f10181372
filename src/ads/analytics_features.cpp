/*
 * Gathers what happens in the game and passes it to AnalyticsService as events. Part of it goes in
 * two steps: a button tap or a collection choice creates a request entity, and the systems of
 * NewAnalyticsFeature turn that entity into an event and destroy it. The end of a match and a coin
 * change skip the request and call the service directly. Button and collection events therefore
 * need NewAnalyticsFeature to run, or their requests stay unsent.
 */
#include "ads/analytics_features.h"

#include "app/analytics/analytics_service.h"
#include "base/enum_names.h"
#include "engine/view.h"
#include "match/flow/board_data.h"

namespace dicehaven {
namespace {

void Request(NewAnalyticEventType type, const AnalyticsParameter& parameter) {
  Core().CreateEntity().AddSendNewAnalyticEvent(type, parameter);
}

// Reports each tap on the button it stands in.
class NewAnalytics_Button_EventSender final : public View {
  void Start() override {
    const auto button = node().As<Button>();
    // Fails at start, because a sender placed outside a button would otherwise lose its clicks
    // without a sign.
    if (!button) throw SceneError("the sender of \"" + click_.name + "\" clicks does not stand in a button");
    // The handler keeps its own copy of the parameter and does not refer back to the view.
    button.OnClick([click = click_] { Request(NewAnalyticEventType::Click, click); });
  }

  std::string panel_name_ = Field("parentPanelName");
  std::string button_name_ = Field("buttonEventName");
  // Built from the two names above, so it must stay declared after them: members are initialised
  // in the order of declaration.
  AnalyticsParameter click_{panel_name_, button_name_};
};
REGISTER_VIEW(NewAnalytics_Button_EventSender);

class SendDorrikMoneyEventSystem final : public CoreReactiveSystem {
 public:
  explicit SendDorrikMoneyEventSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DorrikAnalyticEvent)) {}

 private:
  bool Filter(const CoreEntity& change) const override { return change.hasDorrikAnalyticEvent(); }
  void Execute(CoreEntity& change) override {
    const auto& event = change.dorrikAnalyticEvent();
    // The entity is left alive, unlike the requests further down, because the coins still have to
    // destroy it.
    AnalyticsService::LogEvent(event.Name, {{event.Parameter, int64_t{event.Value}}});
  }
};

// Who won, when the computer was one of the two.
class GameFinishAnalyticsEventSystem final : public GameReactiveSystem {
 public:
  explicit GameFinishAnalyticsEventSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  bool Filter(const GameEntity& player) const override {
    if (!player.isWinner() || !core.hasCurrentBoard()) return false;
    using enum TableValues::SubGameMode;
    const TableValues& table = core.currentBoard().value;
    // Custom and spectated matches give no event, even with a bot at the table.
    if (table.MySubGameMode == Custom || table.MySubGameMode == Spectate) return false;
    // An offline match passes at once, an online one only if either seat holds a bot. An online
    // match between two people is left out.
    return !table.IsOnline() || IsBot(game.player1Entity()) || IsBot(game.player2Entity());
  }
  void Execute(GameEntity& winner) override {
    const char* where = core.currentBoard().value.IsOnline() ? "Online" : "Offline";
    // A winner other than the player himself is reported as the bot: a loss in an online match
    // gives "Online_finished_bot", a win offline "Offline_finished_player".
    AnalyticsService::SendCustomEvent(fmt::format("{}_finished_{}", where, winner.isSelf() ? "player" : "bot"));
    if (!winner.isSelf() && game.hasBotPlayMode()) {
      AnalyticsService::SendCustomEvent(fmt::format("BotWin_{}", EnumName(game.botPlayMode().Mode)));
    }
  }

  static bool IsBot(const GameEntityRef& player) { return player && player->hasBot(); }
};

class SendCollectionItemsSelectedEventsSystem final : public CoreReactiveSystem {
 public:
  explicit SendCollectionItemsSelectedEventsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Selected)) {}

 private:
  bool Filter(const CoreEntity& item) const override { return item.isSelected(); }
  // The first kind found decides, so an item gives one report at most; an item of none of the four
  // kinds gives none.
  void Execute(CoreEntity& item) override {
    if (item.hasTitle()) return Report(item, "Title", item.title().Index);
    if (item.hasAvatar()) return Report(item, "Avatar", item.avatar().Index);
    if (item.hasCheckerSet()) return Report(item, "Cset", item.checkerSet().Index);
    if (item.hasDiceSet()) return Report(item, "Dset", item.diceSet().Index);
  }

  static void Report(const CoreEntity& item, const std::string& kind, int64_t index) {
    // The click's value is the first letter of the kind followed by the index: avatar 3 sends "A3"
    // and dice set 12 sends "D12", both under the name "collection".
    Request(NewAnalyticEventType::Click, {"collection", kind.front() + std::to_string(index)});
    // A locked item can be clicked but not chosen, so it gives the click alone. Unlocked avatar 3
    // gives a second request, Select with Avatar = 3.
    if (item.isUnlocked()) Request(NewAnalyticEventType::Select, {kind, index});
  }
};

class SendNewAnalyticsSystem final : public CoreReactiveSystem {
 public:
  explicit SendNewAnalyticsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendNewAnalyticEvent)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasSendNewAnalyticEvent(); }
  void Execute(CoreEntity& request) override {
    const auto& event = request.sendNewAnalyticEvent();
    AnalyticsService::LogEvent(EnumName(event.type), {event.param});
    // Destroyed last, since the event above is a reference into this entity.
    request.Destroy();
  }
};

class SendNewAnalyticsMultiParamSystem final : public CoreReactiveSystem {
 public:
  explicit SendNewAnalyticsMultiParamSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendNewAnalyticMultipleParamEvent)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasSendNewAnalyticMultipleParamEvent(); }
  void Execute(CoreEntity& request) override {
    const auto& event = request.sendNewAnalyticMultipleParamEvent();
    // Passes the whole list in one call, so several parameters make one event and not one event
    // each.
    AnalyticsService::LogEvent(EnumName(event.type), event.parameters);
    request.Destroy();
  }
};

}  // namespace

DorrikSharedFeature::DorrikSharedFeature(Contexts& contexts) { Add<SendDorrikMoneyEventSystem>(contexts); }

AnalyticsFeature::AnalyticsFeature(Contexts& contexts) {
  Add<GameFinishAnalyticsEventSystem>(contexts);
  Add<SendCollectionItemsSelectedEventsSystem>(contexts);
}

NewAnalyticsFeature::NewAnalyticsFeature(Contexts& contexts) {
  Add<SendNewAnalyticsSystem>(contexts);
  Add<SendNewAnalyticsMultiParamSystem>(contexts);
}

}  // namespace dicehaven
