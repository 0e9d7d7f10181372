#include "kit/windows/global_pop_up.h"

#include <utility>

#include "base/text.h"
#include "engine/clock.h"
#include "engine/view.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/shell_texts.h"
#include "kit/windows/over_screen.h"
#include "values/game_pages.h"

namespace dicehaven {
namespace {

constexpr float kEaseSeconds = 0.5f;

class GlobalPopUpView final : public View,
                              public IAnyShowGlobalPopUpListener,
                              public IAnyShowGlobalSyncWindowListener,
                              public IAnyShowGlobalHeaderListener {
  static constexpr size_t kShortestMessage = 4;

  void Start() override { Core().Listen(*this); }

  void OnAnyShowGlobalPopUp(CoreEntity& report, const LocalizedText& message, float duration, Rgba color) override {
    AudioService::instance->PlaySound(Clips::Woosh);
    if (CodePointCount(message.In(LanguageService::Current())) < kShortestMessage) return;
    LanguageService::SetText(popup_, message);
    popup_.Set("textColor", override_color_ == Rgba::Black() ? color : override_color_);
    // An answer takes a turn of its own, before the line; news keeps the place of the one before it.
    const bool answer = !report.isOfItsOwnAccord();
    if (answer) message_turn_ = OverScreenTurn({.clear_of_dialogs = true, .answers_a_tap = true});
    Restart(popup_routine_, ShowMessage(duration));
  }

  void OnAnyShowGlobalSyncWindow(CoreEntity&) override { Restart(sync_routine_, ShowSync()); }

  void OnAnyShowGlobalHeader(CoreEntity&, const std::function<void()>& action, GlobalHeaderType type) override {
    header_purse_.SetActive(type == GlobalHeaderType::Default);
    Restart(header_routine_, ShowHeader(action));
  }

  void Restart(RoutineHandle& running, Routine routine) {
    running.Stop();
    running = StartRoutine(std::move(routine));
  }

  // A message over a dialog stands clear of its frame, above it or on the top of its body; the score screen keeps its
  // title at the top and its buttons at the bottom; the battle pass keeps its title and its points bar at the top and
  // the price of its next level and its buttons low; the shop keeps its items down to the line of tips at its foot, and
  // the settings their switches down to the Plus hint, and each gives way there to the message.
  static const char* Place() {
    const CoreContext& core = Core();
    if (OpenDialogs() > 0) return "dialog";
    if (core.isOnScoringSectionState()) return "score";
    const auto page = core.hasWhatIsPlayerDoing() ? core.whatIsPlayerDoing().BrowsingPage : GamePagesToBrows::MainMenu;
    if (page == GamePagesToBrows::BattlePass) return "pass";
    if (page == GamePagesToBrows::Shop) return "shop";
    if (page == GamePagesToBrows::Settings) return "settings";
    return "low";
  }

  // A page over the menu, whose title and back button stand at its top.
  static bool OnATitledPage() {
    const CoreContext& core = Core();
    if (core.isOnScoringSectionState() || !core.hasWhatIsPlayerDoing()) return false;
    using enum GamePagesToBrows;
    switch (core.whatIsPlayerDoing().BrowsingPage) {
      case MainMenu:
      case InOfflineGame:
      case InOnlineQM:
      case InOnlineFM:
      case InOnlineRM:
      case SearchingForMatch:
      case Spectating: return false;
      default: return true;
    }
  }

  // A newer message takes the place of the one that shows, in its turn; one that waits for its turn waits on.
  // The news of a match won comes a moment before its score screen, to which the order gives its turn.
  Routine ShowMessage(float duration) {
    co_await OwnTurn(message_turn_, {.clear_of_dialogs = true});
    if (message_turn_.Gone()) co_return;
    popup_.Set("place", Place());
    popup_.KillTweens();
    popup_.SetActive(true);
    popup_.SetOpacity(0);
    popup_.SetScale(0);
    popup_.FadeTo(1, kEaseSeconds);
    popup_.ScaleTo(1, kEaseSeconds).SetEase(Ease::OutBack);
    co_await Stay(message_turn_, duration);
    popup_.ScaleTo(0, kEaseSeconds).SetEase(Ease::InBack);
    co_await popup_.FadeTo(0, kEaseSeconds);
    popup_.SetActive(false);
    message_turn_.End();
  }

  // Keeps the turn that shows or waits, or asks for one.
  static Wait OwnTurn(OverScreenTurn& turn, OverScreenAsk ask) {
    if (turn.Gone()) turn = OverScreenTurn(ask);
    return TurnComes(turn);
  }

  Routine ShowSync() {
    SlideIn(sync_panel_);
    co_await Seconds(3);
    SlideOut(sync_panel_);
  }

  // It stands at the top, where a dialog keeps its title and its close button, and a match its exit and settings: it
  // waits for an open dialog to close and for the board to go. A dialog or a board that comes over it, or an answer to
  // a tap, sends it away at once; it comes again after them, for the reward it brought counters for may still be on
  // its way.
  Routine ShowHeader(std::function<void()> action) {
    const auto gives_way = [this] { return header_turn_.Gone() || OnAMatchBoard(); };
    const auto stay = [&gives_way](float seconds) {
      return Until([&gives_way, due = Clock::Now() + seconds] { return Clock::Now() >= due || gives_way(); });
    };
    for (;;) {
      co_await Until([] { return !OnAMatchBoard(); });
      co_await OwnTurn(header_turn_, {.with_its_screen = false});
      if (!gives_way()) {
        header_.Set("besideTheTitle", OnATitledPage());
        SlideIn(header_);
        co_await stay(kEaseSeconds);
      }
      if (!gives_way()) {
        if (action) std::exchange(action, nullptr)();
        co_await stay(3.5f);
      }
      if (gives_way()) {
        header_.KillTweens();
        header_.Set("slide", 0);
        header_turn_.End();
        continue;
      }
      co_await SlideOut(header_);
      header_turn_.End();
      co_return;
    }
  }

  static void SlideIn(const Node& strip) {
    strip.KillTweens();
    strip.Set("slide", 0);
    strip.TweenTo("slide", 1, kEaseSeconds);
  }
  static Tween SlideOut(const Node& strip) { return strip.TweenTo("slide", 0, kEaseSeconds); }

  Node popup_ = Field("popup");
  Rgba override_color_ = Field("overrideColor");
  Node sync_panel_ = Field("syncPanel");
  Node header_ = Field("header");
  Node header_purse_ = Field("headerPurse");
  RoutineHandle popup_routine_, sync_routine_, header_routine_;
  OverScreenTurn message_turn_, header_turn_;
};
REGISTER_VIEW(GlobalPopUpView);

// Covers the screen while somebody waits for a remote answer.
class GlobalLoadingView final : public View, public IAnyGlobalLoadingListener, public IAnyGlobalLoadingRemovedListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyGlobalLoading(CoreEntity&) override { Follow(); }
  void OnAnyGlobalLoadingRemoved(CoreEntity&) override { Follow(); }
  // One wait may end and the next begin within a frame.
  void Follow() { node().SetActive(Core().isGlobalLoading()); }
};
REGISTER_VIEW(GlobalLoadingView);

class CreateGeneralPopUpNotificationWithNotEnoughCreditSystem final : public CoreReactiveSystem {
 public:
  explicit CreateGeneralPopUpNotificationWithNotEnoughCreditSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NotEnoughCredit)) {}

 private:
  bool Filter(const CoreEntity& report) const override { return report.isNotEnoughCredit(); }
  void ExecuteBatch(Batch<CoreEntity>) override { ShowPopUp(kNotEnoughCoins, 3, Rgba::Red()); }
};

}  // namespace

void ShowPopUp(const LocalizedText& message, float seconds, Rgba color) {
  Core().CreateEntity().AddShowGlobalPopUp(message, seconds, color);
}

void ShowNotice(const LocalizedText& message, float seconds, Rgba color) {
  CoreEntity& notice = Core().CreateEntity();
  notice.isOfItsOwnAccord(true);
  notice.AddShowGlobalPopUp(message, seconds, color);
}

GlobalPopUpsFeature::GlobalPopUpsFeature(Contexts& contexts) {
  Add<CreateGeneralPopUpNotificationWithNotEnoughCreditSystem>(contexts);
}

}  // namespace dicehaven
