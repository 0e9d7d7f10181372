#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// A system that reads the backend's title data each time it arrives.
class TitleDataSystem : public CoreReactiveSystem {
 public:
  using TitleData = std::map<std::string, std::string>;

  explicit TitleDataSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabTitleData)) {}

 protected:
  virtual void OnTitleData(const TitleData& data) = 0;

  // The empty text when the key is absent.
  static std::string ValueOf(const TitleData& data, const std::string& key) {
    return data.contains(key) ? data.at(key) : std::string();
  }

 private:
  bool Filter(const CoreEntity& entity) const final { return entity.isBackend() && entity.hasPlayfabTitleData(); }
  void Execute(CoreEntity& backend) final { OnTitleData(backend.playfabTitleData().value); }
};

}  // namespace dicehaven
