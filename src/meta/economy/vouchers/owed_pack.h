#pragma once

#include <functional>

namespace dicehaven {

// A pack of common vouchers bought with tickets is owed from the moment its tickets are taken until the backend holds
// its vouchers: the stored "PurchaseNotConsumed" names its product, and "PurchaseNotConsumedGrant" is a mark of this
// grant alone. The vouchers go to the backend in one write with that mark, as the user data "VoucherPackGrant", so
// that an attempt whose answer was lost (the game killed, the connection cut) is known to the next, which reads the
// mark first and does not pay the pack a second time.
void OweVoucherPack(int product);

// Gives the owed pack's `vouchers`, once. `done` runs when the backend holds them and the pack is no longer owed;
// `failed` when the backend could not be read or did not take them, and the pack is still owed.
void GrantOwedVoucherPack(int vouchers, std::function<void()> done, std::function<void()> failed);

}  // namespace dicehaven
