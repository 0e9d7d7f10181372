/*
 * Shows the daily reward and the day's credit videos, and turns taps on them into actions. State
 * comes in through listener callbacks on the core context, which redraw signs, values and
 * countdown digits; taps come in through handlers exposed by name. A take first writes its moment
 * to the backend, and only the success callback announces the reward and plays the effects. The
 * dialog for a player short of coins takes its reward through the same CollectDailyReward, so one
 * guard against a double take covers both buttons.
 */
#include "meta/economy/daily/daily_reward_views.h"

#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/number_text.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/mascot/bartender.h"
#include "kit/windows/global_pop_up.h"
#include "meta/economy/currency_flights.h"
#include "meta/economy/daily/daily_rules.h"
#include "meta/economy/daily/daily_texts.h"
#include "social/identity/country.h"

namespace dicehaven {
namespace {

// Of the backend's user data.
constexpr char kCollectedDayKey[] = "NewDailyReward";
constexpr float kPopUpSeconds = 4;

}  // namespace

void DailyRewardView::Create() {
  Expose("OnNewDailyRewardClicked", &DailyRewardView::OnNewDailyRewardClicked);
  Expose("OnDailyRewardClicked", &DailyRewardView::OnDailyRewardClicked);
  Expose("OnEnterNode", &DailyRewardView::OnEnterNode);
}

void DailyRewardView::Start() {
  Core().Listen(*this);
  // Hidden until OnAnyDailyReward turns it on; OnCollected hides it again.
  reward_available_menu_sign_.SetActive(false);
}

void DailyRewardView::OnAnyDailyReward(CoreEntity&) {
  video_reward_panel_.SetActive(false);
  video_menu_sign_.SetActive(false);
  reward_available_menu_sign_.SetActive(true);
  ShowActivated();
  ShowParticleIfDue();
}

void DailyRewardView::OnAnyCurrentValueOfDailyReward(CoreEntity&, int value) {
  LanguageService::SetAllLanguagesString(reward_value_text_, Grouped(value));
}

void DailyRewardView::OnAnyDecreasingTimerCore(CoreEntity& entity, float seconds) {
  // The listener hears every core timer, so those that are not the reward's are dropped here. Away
  // from the main menu the digits are left as they were.
  if (!entity.isDailyRewardRemainingTime() || !Core().isOnMainMenu()) return;
  const std::vector<Sprite> sprites = TimeSprites();
  // At 18753 seconds the digits are 0 5 1 2 3 3. With ten pictures the hours' tens run out at 100
  // hours, and the images then keep what they last showed.
  const auto digits = daily::CountdownDigits(seconds, static_cast<int>(sprites.size()));
  if (!digits) return;
  for (size_t place = 0; place < digits_.size() && place < digits->size(); ++place) {
    digits_[place].SetSprite(sprites.at(static_cast<size_t>((*digits)[place])));
  }
}

// A reward that is due is taken at once; otherwise the pop-up offers the day's videos.
void DailyRewardView::OnNewDailyRewardClicked() {
  if (Core().isDailyReward()) return CollectDailyReward();
  if (!Core().hasUserIp()) return ShowPopUp(daily_texts::kInternetProblem, kPopUpSeconds);
  boosted_popup_.Show();
  const bool english = LanguageService::EnglishLanguage();
  // One of the two pages is on and the other off, so a change of language between two taps leaves
  // no old page behind.
  english_video_page_.SetActive(english);
  video_reward_panel_.SetActive(!english);
}

void DailyRewardView::OnDailyRewardClicked() {
  if (!Core().hasUserIp()) {
    // The exchange returns the old flag, so only the first tap without an address asks for one;
    // later taps just show the pop-up.
    if (!std::exchange(got_ip_once_, true)) QN_UserIp::instance->RetrieveIp();
    return ShowPopUp(daily_texts::kInternetProblem, kPopUpSeconds);
  }
  if (!Core().isDailyReward()) video_reward_panel_.SetActive(false);
}

void DailyRewardView::OnEnterNode() {
  // The reference may be empty, and then the event does nothing.
  if (Bartender* bartender = bartender_.get()) bartender->ShowClapClip();
}

void DailyRewardView::ShowParticleIfDue() const {
  // The page and the reward change independently and in either order, so both callbacks come here
  // and both conditions are tested afresh each time.
  const bool on_menu =
      Core().hasWhatIsPlayerDoing() && Core().whatIsPlayerDoing().BrowsingPage == GamePagesToBrows::MainMenu;
  daily_reward_particle_.SetActive(on_menu && Core().isDailyReward());
  if (daily_reward_particle_.IsActive()) daily_reward_particle_.Play();
}

// A take waits for the backend, and a second tap meanwhile would pay twice: it is ignored until the answer. Without a
// login the call would never be answered, so it is not made.
void DailyRewardView::CollectDailyReward() {
  CoreContext& core = Core();
  if (!core.isInternetAvailable()) return core.isNoInternet(true);
  // The method is public: a caller that has not looked for a due reward ends in this pop-up and
  // writes nothing.
  if (!core.isDailyReward()) return ShowPopUp(daily_texts::kCheckBackLater, kPopUpSeconds);
  if (collecting_) return;
  if (!IsBackendLoggedIn(core)) return ShowPopUp(daily_texts::kInternetProblem, kPopUpSeconds);
  // Set before the call leaves, and cleared by both callbacks. An ending that did not clear it
  // would leave every later tap ignored.
  collecting_ = true;
  core.isGlobalLoading(true);
  // The record is the moment of the take as text. SecondsUntilReward reads such a record back and
  // adds the waiting hours to it.
  BackendService::UpdateUserData({.Data = {{kCollectedDayKey, QnDateTime::Now().ToNewString()}}},
                                 WhileAlive([this](const auto&) { OnCollected(); }),
                                 WhileAlive([this](const PlayFabError&) { OnCollectionFailed(); }));
}

void DailyRewardView::OnCollected() {
  collecting_ = false;
  Core().isGlobalLoading(false);
  // This entity announces the take. NotEnoughCoinsView listens for it, to show the reward as taken
  // until a countdown runs.
  Core().CreateEntity().isReceivedDailyReward(true);
  menu_button_animator_.SetTrigger("Collect");
  AudioService::instance->PlaySound(Clips::Explode);
  reward_available_menu_sign_.SetActive(false);
  daily_reward_particle_.SetActive(false);
  CreditCoinsParent::instance->ShowCoins(menu_button_);
}

void DailyRewardView::OnCollectionFailed() {
  // No received entity is created and the menu sign stays on, so the player can tap again.
  collecting_ = false;
  Core().isGlobalLoading(false);
  ShowPopUp(daily_texts::kInternetProblem, kPopUpSeconds);
}

REGISTER_VIEW(DailyRewardView);

void DailyCreditVideoView::OnAnyDailyCreditVideo(CoreEntity&, int remaining_chances) {
  LanguageService::SetText(remaining_chances_text_, daily_texts::kChancesLeft.For(remaining_chances));
  video_button_.SetInteractable(remaining_chances > 0);
}

void DailyCreditVideoView::OnAnyCurrentValueOfDailyCreditVideo(CoreEntity&, int value) {
  LanguageService::SetAllLanguagesString(credit_text_, Grouped(value));
}

REGISTER_VIEW(DailyCreditVideoView);

void FreeCoinView::OnDailyRewardClicked() {
  // Without this, the fade-out of an earlier tap would hide the notice that the new tap has just
  // shown.
  showing_.Stop();
  showing_ = StartRoutine(ShowNotice());
}

// Gone five seconds after the tap.
Routine FreeCoinView::ShowNotice() {
  // A stopped run can leave any opacity behind, so it is reset before the notice becomes active.
  notice_.SetOpacity(0);
  notice_.SetActive(true);
  // Not awaited: this second runs within the four waited next, and the awaited fade-out adds the
  // fifth.
  notice_.FadeTo(1, 1);
  co_await Seconds(4);
  co_await notice_.FadeTo(0, 1);
  notice_.SetActive(false);
}

REGISTER_VIEW(FreeCoinView);

void NotEnoughCoinsView::Create() {
  Expose("OnDailyRewardButtonClicked", &NotEnoughCoinsView::OnDailyRewardButtonClicked);
  SetUpdating(true);
}

// While the dialog shows, once a frame.
void NotEnoughCoinsView::Refresh() { node().Set("phase", static_cast<int>(Follow())); }

// A due reward comes first, then a running countdown. With neither, taken_ tells a reward just
// taken from a state not yet known, and either of the first two clears it.
NotEnoughCoinsView::Phase NotEnoughCoinsView::Follow() {
  const CoreContext& core = Core();
  if (core.isDailyReward()) {
    taken_ = false;
    return Phase::Due;
  }
  const CoreEntity* countdown =
      core.isDailyRewardRemainingTime() ? core.dailyRewardRemainingTimeEntity().get() : nullptr;
  if (!countdown || !countdown->hasDecreasingTimerCore()) return taken_ ? Phase::Taken : Phase::Unknown;
  taken_ = false;
  // Its words change once a second.
  const std::string text = daily::CountdownText(countdown->decreasingTimerCore().Value);
  if (text != std::exchange(countdown_, text)) {
    node().Set("countdownWords", LanguageService::Words(daily_texts::kNextRewardIn.With(text)));
  }
  return Phase::CountingDown;
}

void NotEnoughCoinsView::OnDailyRewardButtonClicked() {
  if (Core().isDailyReward()) DailyRewardView::instance->CollectDailyReward();
  dialog_.Hide();
}

REGISTER_VIEW(NotEnoughCoinsView);

void DailyRewardAudioMono::Create() {
  // The inner lambda holds a reference to the clip, not a copy, so a clip passed here must live as
  // long as the handlers do.
  const auto play = [](const AudioClip& clip) { return [&clip] { AudioService::instance->PlaySound(clip); }; };
  Expose("OnEnvelopeApear", [] {
    AudioService::instance->PlaySound(Clips::Woosh);
    AudioService::instance->PlayeSoundAfterDelay(Clips::Gammon, 0.3f);
  });
  Expose("OnBubble", play(Clips::Notif));
  Expose("OnDiscount", play(Clips::DiceDouble));
  Expose("Chimney", play(Clips::Pand));
  Expose("Woosh", play(Clips::Woosh));
  Expose("Dump", play(Clips::Gammon));
}

REGISTER_VIEW(DailyRewardAudioMono);

}  // namespace dicehaven
