#include "meta/economy/vouchers/voucher_counts.h"

#include "base/log.h"
#include "engine/prefs.h"
#include "meta/economy/unsent_changes.h"

namespace dicehaven {
namespace {

const UnsentChange kUnsent{VoucherCounts::kKey};

}  // namespace

VoucherCounts HeldVouchers(const CoreContext& core) {
  return {
      {core.commonVoucher().value, core.rareVoucher().value, core.epicVoucher().value, core.legendaryVoucher().value}};
}

void SetHeldVouchers(CoreContext& core, const VoucherCounts& vouchers) {
  core.ReplaceCommonVoucher(vouchers.counts[0]);
  core.ReplaceRareVoucher(vouchers.counts[1]);
  core.ReplaceEpicVoucher(vouchers.counts[2]);
  core.ReplaceLegendaryVoucher(vouchers.counts[3]);
}

bool AreVouchersUnsent() { return kUnsent.IsMarked(); }

// The record is stored in the frame of its mark: a game that ends before the frame after, where a change of the counts
// is stored, would otherwise find the mark beside the record of before, and send that at its next start.
void SendHeldVouchers(const CoreContext& core) {
  const std::string record = HeldVouchers(core).ToString();
  Prefs::SetString(VoucherCounts::kKey, record);
  kUnsent.SendUserData({{VoucherCounts::kKey, record}});
}

std::optional<VoucherCounts> BelievedVouchers(const CoreContext& core, const std::string* backend_record) {
  if (!backend_record || AreVouchersUnsent()) return HeldVouchers(core);
  const auto vouchers = VoucherCounts::Parse(*backend_record);
  if (!vouchers) Log::Warning("Ignoring the backend's voucher record \"{}\"", *backend_record);
  return vouchers;
}

}  // namespace dicehaven
