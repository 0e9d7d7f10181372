#pragma once

#include <functional>
#include <vector>

#include "engine/view.h"
#include "meta/collection/item_catalogue.h"

namespace dicehaven {

// The shop's settings. Their values are in ShopServices.qml.
class MarketsService final : public Service<MarketsService> {
 public:
  // The pieces that unlock an item.
  int ProgressCap(CollectionItemType kind, ProductQuality quality) const;

  // Spends `price` vouchers of a quality, as the backend counts them, and then grants the bought thing with
  // `approved`. The player hears of a refusal or an error; with no backend in reach, or while a spending of vouchers is
  // on its way, nothing happens at all.
  void PurchaseItemFromPlayfabWithVoucher(std::function<void()> approved, int price, ProductQuality quality);

  // The coins of a new player.
  const int StartingCredit = Field("startingCredit");
  // The share of its worth that a box pays for an item the player has already.
  const float LootBoxDuplicateRewardCoef = Field("lootBoxDuplicateRewardCoef");
  // The coins of the first, second… daily reward; the last entry holds from then on.
  const std::vector<int> DailyRewardsList = Field("dailyRewards");

 private:
  // By quality.
  const std::vector<int> avatar_caps_ = Field("avatarProgressCaps");
  const std::vector<int> title_caps_ = Field("titleProgressCaps");
  const std::vector<int> sticker_caps_ = Field("stickerProgressCaps");
  const std::vector<int> checker_set_caps_ = Field("checkerSetProgressCaps");

  // The grant of the spending of vouchers on its way.
  std::function<void()> voucher_action_;
  bool spending_vouchers_ = false;
};

}  // namespace dicehaven
