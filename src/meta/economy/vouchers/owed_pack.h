#pragma once

#include <functional>

#include "wire/playfab_records.h"

namespace dicehaven {

// A pack of common vouchers bought with tickets is owed from the moment its tickets are taken until the backend holds
// its vouchers: the stored "PurchaseNotConsumed" names its product, and "PurchaseNotConsumedGrant" is a mark of this
// grant alone. The vouchers go to the backend in one write with that mark, as the user data "VoucherPackGrant", so
// that an attempt whose answer was lost (the game killed, the connection cut) is known to the next, which reads the
// mark first and does not pay the pack a second time.
//
// The tickets' write has the same trouble, so the pack is stored as owed from just before it, with a number of this
// payment alone ("PurchaseNotConsumedPayment"), which the write carries beside the lowered tickets as the statistic
// "VoucherPackPayment". Until the write's answer has come, the pack is owed only if the backend holds that number.

// Owes the pack, on the condition of its payment: gives the statistic that goes with the tickets.
StatisticUpdate OweVoucherPackOnPayment(int product);
// The backend has taken the tickets: the pack is owed outright.
void ConfirmVoucherPackPayment(int product);

// Whether these statistics of the backend hold the payment of a pack whose answer the game did not live to hear. Then
// the backend's tickets stand, and the device's, from before the payment, must not win over them.
bool IsUnheardPackPaymentTaken(const std::vector<StatisticValue>& statistics);

// Gives the owed pack's `vouchers`, once. `done` runs when the backend holds them and the pack is no longer owed;
// `failed` when the backend could not be read or did not take them, and the pack is still owed; `unpaid` when the
// backend never took its tickets, and nothing is owed.
void GrantOwedVoucherPack(int vouchers, std::function<void()> done, std::function<void()> failed,
                          std::function<void()> unpaid);

}  // namespace dicehaven
