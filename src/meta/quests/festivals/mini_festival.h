#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "values/quest_types.h"

// The mini festivals of Nowruz, Valentine and the Chinese New Year: every online win against strangers adds a point,
// and each prize opens once the player has been shown the points it asks, to be claimed by a tap. Outside them the wins
// are counted for the week, which has no prizes. The count and the claims are the user data "MiniFestival", kept on
// the device too until the account has taken them.
namespace dicehaven {

// Takes the calendar's mini festival, makes its prizes, loads the count and the claims once the account is read,
// counts the wins, pays the claims and saves.
class MiniFestivalEventFeature final : public Feature {
 public:
  explicit MiniFestivalEventFeature(Contexts& contexts);

  // The record as the account last had it, or was last sent: a change that leaves it so is not sent again.
  struct Sent {
    std::string record;
  };

 private:
  Sent sent_;
};

// The claims of the prizes, which pay and are recorded in one frame: this runs before the features that keep the
// boxes, coins, tickets and vouchers, and the festival's own feature stores the record after it.
class MiniFestivalClaimsFeature final : public Feature {
 public:
  explicit MiniFestivalClaimsFeature(Contexts& contexts);
};

// One prize of a festival, set in the scene: the points it asks (`Id`), what it pays and how much, whether Plus is
// needed, and its pictures. It is given the prize's entity as the festival starts, and shows it locked, ready or
// claimed.
class MiniFesitalPrizeView final : public View,
                                   public IMiniFestivalPrizeListener,
                                   public IRewardAvailableListener,
                                   public IRewardClaimedListener {
 public:
  void OnClick();

  const int Id = Field("prizeId");
  PrizeType prizeType = PrizeType::Credit;
  const int NumberOfPrize = Field("numberOfPrize");
  const bool VIP = Field("vip");
  const Image PrizeImage = Field("prizeImage");
  CoreEntityRef LinkedEntity;

 private:
  void Create() override;
  void OnMiniFestivalPrize(CoreEntity& entity, int index) override;
  void OnRewardAvailable(CoreEntity& entity) override;
  void OnRewardClaimed(CoreEntity& entity) override;

  const Node PrizeAvailableImage = Field("prizeAvailableImage");
  const Node PrizeClaimedImage = Field("prizeClaimedImage");
  const Node VIPImage = Field("vipImage");
  const Node SkinExplanation = Field("skinExplanation");
};

// The prizes of each festival, in the scene's order; Weekly has none.
class MiniFestivalService final : public Service<MiniFestivalService> {
 public:
  const std::vector<MiniFesitalPrizeView*>& PrizesOf(MiniFestival festival) const;

  std::vector<MiniFesitalPrizeView*> MiniFesitalPrizeViews;
  std::vector<MiniFesitalPrizeView*> MiniFesital_Valentine;
  std::vector<MiniFesitalPrizeView*> MiniFesital_ChineseNewYear;

 private:
  void Create() override;
};

}  // namespace dicehaven
