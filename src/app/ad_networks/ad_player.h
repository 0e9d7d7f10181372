#pragma once

// What the three network clients need of the screen: something that plays a full-screen ad, asks for consent and
// holds the banner. The ad screen hands itself in as it starts; the clients never know more of it than this.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ad_networks/ad_networks.h"
#include "base/localized_text.h"
#include "engine/sprite.h"

namespace dicehaven {

// The five shapes an ad server's ad comes in.
enum class AdKind { Rewarded, RewardedInterstitial, Interstitial, AppOpen, Banner };

// As the ad server names it: "rewarded", "rewarded_interstitial", "interstitial", "app_open", "banner".
std::string_view WireName(AdKind kind);
std::optional<AdKind> ParseAdKind(std::string_view name);
constexpr bool PaysReward(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

// One ad as the ad server sent it, its pictures already decoded.
struct AdCreative {
  std::string id;
  AdKind kind = AdKind::Interstitial;
  // A clip's length; 0 for a still card or a banner.
  double seconds = 0;
  std::vector<Sprite> frames;
  LocalizedText line;
  AdValue value;
};

class AdPlayer {
 public:
  virtual ~AdPlayer() = default;

  // Puts the ad over everything; false when another is on the screen already. `ended` runs once the clip has played
  // to its end, `closed` when the player closes it; each at most once, from a tap or a frame, never inline.
  virtual bool PlayFullScreen(const AdCreative& ad, std::function<void()> ended, std::function<void()> closed) = 0;
  // From the start of a full-screen ad until it is closed. A reward paid in between, once the clip has played, would
  // show itself beneath it.
  virtual bool CoversTheGame() const { return false; }
  // Asks the player whether the ads may use their data; `answered` runs once, with the answer.
  virtual void AskConsent(std::function<void(bool agreed)> answered) = 0;
  // One banner at a time: a new one takes the strip of the old.
  virtual void ShowBanner(const AdCreative& ad, admob::BannerPosition position) = 0;
  // Only if the banner on the strip is this one.
  virtual void HideBanner(const std::string& ad_id) = 0;
};

// For the rest of the run, or until it hands in nullptr. Until then every show fails.
void UseAdPlayer(AdPlayer* player);
AdPlayer* CurrentAdPlayer();
// Whether a full-screen ad is over the game now: what celebrates itself waits for it to close.
bool AnAdCoversTheGame();

}  // namespace dicehaven
