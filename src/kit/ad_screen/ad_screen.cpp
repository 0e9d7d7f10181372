// The ad screen: plays the networks' full-screen ads, asks for consent and holds the banner. It is what the clients
// call their `AdPlayer`, handed in as it starts.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/ad_networks/ad_player.h"
#include "engine/clock.h"
#include "engine/view.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace {

// Where a clip is after `elapsed` seconds: which frame shows, and how far through it.
struct ClipPlace {
  size_t frame = 0;
  double through_frame = 0;
};

// For a still the share grows over at least five seconds: with no length, 2 seconds in is 0.4. A
// clip of 4 frames and 12 seconds gives each frame 3 seconds, so 7.5 is frame 2, half through.
// From 12 on, the caps hold the last frame at 1.
ClipPlace PlaceIn(const AdCreative& ad, double elapsed) {
  if (ad.frames.size() < 2 || ad.seconds <= 0) return {0, std::min(1.0, elapsed / std::max(ad.seconds, 5.0))};
  const double per_frame = ad.seconds / static_cast<double>(ad.frames.size());
  const double at = std::min(elapsed, ad.seconds) / per_frame;
  const size_t frame = std::min(ad.frames.size() - 1, static_cast<size_t>(at));
  return {frame, std::min(1.0, at - static_cast<double>(frame))};
}

// Plays one ad at a time: `playing_` is set from PlayFullScreen to Close. An ad's end and its
// closing are separate: `ended` is called once when its length is up, `closed` when it is
// dismissed.
class AdScreenView final : public Service<AdScreenView>, public AdPlayer {
 public:
  ~AdScreenView() override {
    if (CurrentAdPlayer() == this) UseAdPlayer(nullptr);
  }

  bool PlayFullScreen(const AdCreative& ad, std::function<void()> ended, std::function<void()> closed) override {
    if (playing_) return false;
    playing_ = Playing{ad, std::move(ended), std::move(closed), Clock::Now()};
    LanguageService::SetText(line_, ad.line);
    cover_.Set("rewarded", PaysReward(ad.kind));
    cover_.Set("isClip", ad.seconds > 0);
    cover_.Set("earned", false);
    // Makes ShowFrame treat frame 0 as new even if the last ad stopped on it.
    shown_frame_.reset();
    ShowFrame(0);
    // Sets the countdown and the close button before the cover shows. An ad of no length ends
    // here, so its `ended` runs before this method returns.
    Follow();
    cover_.Show();
    SetUpdating(true);
    return true;
  }

  bool CoversTheGame() const override { return playing_.has_value(); }

  void AskConsent(std::function<void(bool agreed)> answered) override {
    answer_consent_ = std::move(answered);
    consent_.Show();
  }

  void ShowBanner(const AdCreative& ad, admob::BannerPosition position) override {
    banner_ = ad.id;
    banner_picture_.SetSprite(ad.frames.front());
    banner_strip_.Set("atTop", position == admob::BannerPosition::Top);
    banner_strip_.SetActive(true);
  }

  void HideBanner(const std::string& ad_id) override {
    // A late call for a banner already replaced must not hide its successor.
    if (ad_id != banner_) return;
    banner_.clear();
    banner_strip_.SetActive(false);
  }

 private:
  struct Playing {
    AdCreative ad;
    std::function<void()> ended, closed;
    double started = 0;
    bool has_ended = false;
  };

  void Create() override {
    Expose("OnAdCloseClicked", &AdScreenView::Close);
    Expose("OnConsentAgreed", [this] { AnswerConsent(true); });
    Expose("OnConsentDeclined", [this] { AnswerConsent(false); });
  }
  void Start() override { UseAdPlayer(this); }
  void Update() override { Follow(); }

  // Moves the clip, the countdown and the close button on to where the clock says the ad is.
  void Follow() {
    if (!playing_) return SetUpdating(false);
    const double elapsed = Clock::Now() - playing_->started;
    const AdCreative& ad = playing_->ad;
    const ClipPlace place = PlaceIn(ad, elapsed);
    ShowFrame(place.frame);
    frames_[shown_side_].SetScale(static_cast<float>(1 + frame_drift_ * place.through_frame));
    const bool rewarded = PaysReward(ad.kind);
    const double due = rewarded ? ad.seconds : closable_after_;
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time is up.
    cover_.Set("remaining", static_cast<int>(std::ceil(std::max(0.0, due - elapsed))));
    cover_.Set("played", ad.seconds > 0 ? std::min(1.0, elapsed / ad.seconds) : 0.0);
    // A rewarded ad can be closed from the start, but closing it early means that `ended` is never
    // called.
    cover_.Set("closable", rewarded || elapsed >= closable_after_);
    if (elapsed >= ad.seconds && !playing_->has_ended) End();
  }

  // A new frame comes in over the old one.
  void ShowFrame(size_t frame) {
    if (shown_frame_ == frame) return;
    const bool first = !shown_frame_;
    shown_frame_ = frame;
    // Two pictures take turns: 0, 1, 0 and so on. The old one stays in place beneath while the new
    // one fades in.
    shown_side_ = first ? 0 : 1 - shown_side_;
    const Image& incoming = frames_[shown_side_];
    incoming.SetSprite(playing_->ad.frames[frame]);
    incoming.SetScale(1);
    incoming.BringToFront();
    if (first) {
      incoming.SetOpacity(1);
      frames_[1].SetOpacity(0);
      return;
    }
    incoming.SetOpacity(0);
    incoming.FadeTo(1, cross_fade_seconds_);
  }

  void End() {
    playing_->has_ended = true;
    if (PaysReward(playing_->ad.kind)) cover_.Set("earned", true);
    if (playing_->ended) playing_->ended();
  }

  void Close() {
    if (!playing_) return;
    // Taken out first, because the reset destroys it. It is called last so that it may start the
    // next ad: PlayFullScreen refuses one while `playing_` is set, and a later Hide would take the
    // new ad's cover away.
    const std::function<void()> closed = std::move(playing_->closed);
    playing_.reset();
    SetUpdating(false);
    cover_.Hide();
    if (closed) closed();
  }

  void AnswerConsent(bool agreed) {
    consent_.Hide();
    // Emptied before the call, so a second tap does not answer twice and the callback may ask
    // again.
    if (auto answered = std::exchange(answer_consent_, {})) answered(agreed);
  }

  std::optional<Playing> playing_;
  std::optional<size_t> shown_frame_;
  int shown_side_ = 0;
  std::function<void(bool)> answer_consent_;
  std::string banner_;

  Panel cover_ = Field("adCover");
  Node line_ = Field("adLine");
  // Needs two pictures, one for each side of the cross-fade.
  std::vector<Image> frames_ = Field("frames");
  Panel consent_ = Field("consentForm");
  Node banner_strip_ = Field("bannerStrip");
  Image banner_picture_ = Field("bannerPicture");
  float closable_after_ = Field("closableAfter");
  float cross_fade_seconds_ = Field("crossFadeSeconds");
  // The scale gained over one frame: 0.1 takes the picture from 1 to 1.1.
  float frame_drift_ = Field("frameDrift");
};
REGISTER_VIEW(AdScreenView);

}  // namespace
}  // namespace dicehaven
