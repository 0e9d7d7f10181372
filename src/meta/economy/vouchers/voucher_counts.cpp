#include "meta/economy/vouchers/voucher_counts.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "meta/economy/unsent_changes.h"

namespace dicehaven {
namespace {

const UnsentChange kUnsent{VoucherCounts::kKey};

// Tickets for one voucher of each quality, from common to legendary.
constexpr std::array<int, 4> kTicketsPerVoucher = {20, 30, 50, 100};

}  // namespace

std::optional<VoucherCounts> VoucherCounts::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "-");
  if (fields.size() < 4) return std::nullopt;
  VoucherCounts vouchers;
  for (size_t i = 0; i < vouchers.counts.size(); ++i) {
    const auto count = ParseInt(fields[i]);
    if (!count) return std::nullopt;
    vouchers.counts[i] = *count;
  }
  return vouchers;
}

std::string VoucherCounts::ToString() const {
  return fmt::format("{}-{}-{}-{}", counts[0], counts[1], counts[2], counts[3]);
}

int VoucherCounts::TicketsFor(ProductQuality quality) const {
  return Of(quality) * kTicketsPerVoucher[static_cast<size_t>(quality)];
}

int VoucherCounts::Tickets() const {
  int tickets = 0;
  for (const ProductQuality quality : kVoucherQualities) tickets += TicketsFor(quality);
  return tickets;
}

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
