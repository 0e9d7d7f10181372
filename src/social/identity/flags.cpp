/*
 * Gets flag pictures by country code and puts them on the images of players and into `MyFlag`.
 * Both paths meet in `Download`, which answers from the pictures already held or from the network,
 * and hands over an empty sprite when there is none. `MyFlag` begins as the default picture, is
 * replaced once `UserIp` is known, and `MyFlagView` fades over to it. Title data may replace
 * either part of the address, which changes later downloads only.
 */
#include "social/identity/flags.h"

#include <algorithm>

#include "app/player_looks.h"
#include "app/settings.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/net/http.h"

namespace dicehaven {
namespace {

constexpr int kOwnFlagAttempts = 20;
constexpr float kRetrySeconds = 3;
constexpr float kFadeSeconds = 0.5f;

// Nothing else may become part of an address.
bool IsCountryCode(const std::string& code) {
  // "IR" passes, as it is lowered first; "", "irn" and "i/" do not.
  return code.size() == 2 && std::ranges::all_of(ToLower(code), [](char c) { return c >= 'a' && c <= 'z'; });
}

class CreateMyFlagInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override { core.ReplaceMyFlag(FlagService::instance->DefaultFlagSprite); }
};

class CreateMyFlagWithUserIpSystem final : public CoreReactiveSystem {
 public:
  explicit CreateMyFlagWithUserIpSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::UserIp)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasUserIp(); }
  void Execute(CoreEntity&) override { FlagService::instance->SetSelfFlagSprite(); }
};

class MyFlagView final : public View, public IAnyMyFlagListener {
  void Start() override { Core().Listen(*this); }

  void OnAnyMyFlag(CoreEntity&, const Sprite& flag) override {
    const Image image = node().As<Image>();
    if (flag == image.GetSprite()) return;
    // The picture is swapped only when the old one has faded out, so the change itself is not
    // seen. Both halves together take one second.
    image.FadeTo(0, kFadeSeconds).OnComplete([=] {
      image.SetSprite(flag);
      image.FadeTo(1, kFadeSeconds);
    });
  }
};
REGISTER_VIEW(MyFlagView);

// The match shows a player's flag through this.
[[maybe_unused]] const bool kFlagsHandedIn = [] {
  PlayerLooks::Get().ShowFlag = [](const std::string& code, const std::vector<Image>& images) {
    FlagService::instance->SetThisFlagToTheseImages(code, images);
  };
  return true;
}();

}  // namespace

REGISTER_VIEW(FlagService);

void FlagService::Start() {
  netString = Settings::Current().UrlOf(Settings::Current().flags_address);
  Core().Listen(*this);
}

void FlagService::OnAnyPlayfabTitleData(CoreEntity&, const std::map<std::string, std::string>& title_data) {
  if (title_data.contains("FlagsURL")) netString = title_data.at("FlagsURL");
  if (title_data.contains("FlagsDot")) dotString = title_data.at("FlagsDot");
}

void FlagService::SetThisFlagToTheseImages(const std::string& code, const std::vector<Image>& images) {
  for (const Image& image : images) {
    // Marks the image with its latest request. An image asked for "ir" and then for "de" thus
    // ignores an "ir" picture that arrives late.
    image.Set("code", code);
    image.SetSprite(DefaultFlagSprite);
  }
  Download(code, [=](const Sprite& flag) {
    for (const Image& image : images) {
      // By now the image may be somebody else's.
      if (flag && image.Get("code").As<std::string>() == code) image.SetSprite(flag);
    }
  });
}

void FlagService::SetSelfFlagSprite() {
  // Failures add up over the life of the service, and a success does not set them back. At twenty,
  // a new `UserIp` starts no download either.
  if (own_failures_ >= kOwnFlagAttempts) return;
  Download(Core().userIp().ShortCode, [this](const Sprite& flag) {
    if (flag) return Core().ReplaceMyFlag(flag);
    ++own_failures_;
    // The code is read afresh on each try, so a country that changed in the meantime is picked up.
    After(kRetrySeconds, [this] { SetSelfFlagSprite(); });
  });
}

void FlagService::Download(const std::string& code, OnFlag done) {
  // `done` runs before this method returns when the code is refused or the picture is held, and
  // later otherwise. Callers must cope with both.
  if (!IsCountryCode(code)) return done({});
  const std::string url = netString + ToLower(code) + dotString;
  if (downloaded_.contains(url)) return done(downloaded_.at(url));
  Fetch({.url = url}, WhileAlive([=, this](const HttpResponse& response) {
          const auto flag = response.Succeeded() ? DecodeSprite(response.body) : std::nullopt;
          // Only a decoded picture is kept, so a failed address is asked again the next time.
          if (flag) downloaded_[url] = *flag;
          done(flag.value_or(Sprite{}));
        }));
}

FlagsMiniFeature::FlagsMiniFeature(Contexts& contexts) : Feature("FlagsMiniFeature") {
  Add<CreateMyFlagInitializeSystem>(contexts);
  Add<CreateMyFlagWithUserIpSystem>(contexts);
}

}  // namespace dicehaven
