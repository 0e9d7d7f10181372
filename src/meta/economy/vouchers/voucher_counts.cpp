/*
 * Carries the four counts between the context's components and a VoucherCounts, and settles
 * whether the device or the backend is believed. A mark kept for the record's key decides it:
 * while a change is unsent, the device's counts stand.
 */
#include "meta/economy/vouchers/voucher_counts.h"

#include "base/log.h"
#include "meta/economy/unsent_changes.h"

namespace dicehaven {
namespace {

const UnsentChange kUnsent{VoucherCounts::kKey};

}  // namespace

VoucherCounts HeldVouchers(const CoreContext& core) {
  return {
      {core.commonVoucher().value, core.rareVoucher().value, core.epicVoucher().value, core.legendaryVoucher().value}};
}

// Changes the context alone: nothing is sent or marked as unsent here, so a gain needs
// SendHeldVouchers after it.
void SetHeldVouchers(CoreContext& core, const VoucherCounts& vouchers) {
  core.ReplaceCommonVoucher(vouchers.counts[0]);
  core.ReplaceRareVoucher(vouchers.counts[1]);
  core.ReplaceEpicVoucher(vouchers.counts[2]);
  core.ReplaceLegendaryVoucher(vouchers.counts[3]);
}

bool AreVouchersUnsent() { return kUnsent.IsMarked(); }

void SendHeldVouchers(const CoreContext& core) {
  kUnsent.SendUserData({{VoucherCounts::kKey, HeldVouchers(core).ToString()}});
}

std::optional<VoucherCounts> BelievedVouchers(const CoreContext& core, const std::string* backend_record) {
  if (!backend_record || AreVouchersUnsent()) return HeldVouchers(core);
  // An unreadable record gives null, not zeros, since the caller adds owed vouchers to the result
  // and writes the sum back.
  const auto vouchers = VoucherCounts::Parse(*backend_record);
  if (!vouchers) Log::Warning("Ignoring the backend's voucher record \"{}\"", *backend_record);
  return vouchers;
}

}  // namespace dicehaven
