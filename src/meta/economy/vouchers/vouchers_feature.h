#pragma once

#include "ecs/ecs.h"

// The player's vouchers: common, rare, epic and legendary ones, each paying for collection items of its quality.
//
//   core.CreateEntity().AddIncreaseVoucherAmount(3, RewardRarity::Epic);   // grants three epic vouchers
//
// The counts are the four unique components `CommonVoucher` … `LegendaryVoucher`; see VoucherCounts for their record.
namespace dicehaven {

// Keeps the counts on the device and at the backend, grants them, and unlocks an item outright for one voucher.
class VouchersFeature final : public Feature {
 public:
  explicit VouchersFeature(Contexts& contexts);
};

// Turns every voucher into tickets, once the backend's title data asks for it.
class VouchersRemovalFeature final : public Feature {
 public:
  explicit VouchersRemovalFeature(Contexts& contexts);
};

}  // namespace dicehaven
