#pragma once

#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "values/operator_texts.h"
#include "wire/callback.h"

// What this device has already seen of the operator's messages and grants.
namespace dicehaven {

// Stores a serial under the key, and says whether it differs from the one this device saw last.
bool IsNews(const std::string& key, int serial);

// Raises GrantedRecieved, unless this serial was the last of its type that this device was paid, or it waits for its
// payment in this run.
void RaiseOnce(CoreContext& core, const Grant& grant);
// The grant of this type that waited has been paid: its serial is stored in the frame of the payment, so that a game
// ended before it pays the grant at its next start, and one ended after it never again.
void SettleGrant(GrantedType type);

// Deletes every stored setting, once for each order: the device notes that it has carried it out before the order is
// taken away from the backend, since that may fail and the order come again. What the operator's orders have done
// already, the serials of grants and messages, outlives the wipe, or a grant still on the backend would pay again.
void WipeOnce(const std::string& order);
// The order is gone from the backend, and the next one is new.
void ForgetWipe();

// Takes one-shot keys out of the player's operator record, through the backend's procedure; `failed` also hears of a
// server function that failed.
void RemoveOperatorKeys(const std::vector<std::string>& keys, OnResult<> done = {}, OnFailure failed = {});

}  // namespace dicehaven
