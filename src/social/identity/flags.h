#pragma once

#include <map>
#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// Downloads the pictures of flags. The player's own is `MyFlag`, which a `MyFlag {}` in any scene shows by itself.
class FlagService final : public Service<FlagService>, public IAnyPlayfabTitleDataListener {
 public:
  // Each image is a `Flag {}`. It shows the default picture until the download is done, and for good if that fails or
  // if `code`, which may come from a peer, is anything but two letters.
  void SetThisFlagToThisImage(const std::string& code, const Image& image) { SetThisFlagToTheseImages(code, {image}); }
  void SetThisFlagToTheseImages(const std::string& code, const std::vector<Image>& images);
  // Downloads the flag of `UserIp` into `MyFlag`.
  void SetSelfFlagSprite();

  const Sprite DefaultFlagSprite = Field("defaultFlagSprite");

 private:
  using OnFlag = std::function<void(const Sprite& flag_or_none)>;

  void Start() override;
  void OnAnyPlayfabTitleData(CoreEntity&, const std::map<std::string, std::string>& title_data) override;
  void Download(const std::string& code, OnFlag done);

  // A flag's address is these two around its code.
  std::string netString;
  std::string dotString;
  // By address. A sprite lives as long as the game, so none is decoded twice.
  std::map<std::string, Sprite> downloaded_;
  int own_failures_ = 0;
};

// Keeps `MyFlag` in step with the country.
class FlagsMiniFeature final : public Feature {
 public:
  explicit FlagsMiniFeature(Contexts& contexts);
};

}  // namespace dicehaven
