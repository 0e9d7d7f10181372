#pragma once

#include <optional>
#include <string>

#include "ecs/ecs.h"
#include "meta/economy/vouchers/voucher_record.h"

namespace dicehaven {

// The four unique counts on the context.
VoucherCounts HeldVouchers(const CoreContext& core);
void SetHeldVouchers(CoreContext& core, const VoucherCounts& vouchers);

// Whether the backend has yet to confirm a change of the held vouchers.
bool AreVouchersUnsent();
// Sends the held vouchers, marked as unsent until the backend has them.
void SendHeldVouchers(const CoreContext& core);
// What to believe of the backend's record, null when it is absent: the held vouchers while a change of them is unsent
// or when the backend has none; null when its record cannot be read.
std::optional<VoucherCounts> BelievedVouchers(const CoreContext& core, const std::string* backend_record);

}  // namespace dicehaven
