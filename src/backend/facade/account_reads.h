#pragma once

#include <functional>

// A device that has lost its stored settings starts with defaults, and the account has the truth. So nothing of a kind
// is uploaded until that kind has been read and applied once in this run, or is known to be missing.
namespace dicehaven {

// The profile is the name and the avatar text.
enum class AccountPart { Statistics, UserData, Profile };

bool HasBeenRead(AccountPart part);
// Runs `upload` now if it may, else as soon as it may. It must take its values when it runs, not before.
void OnceRead(AccountPart part, std::function<void()> upload);
// For the reader of the part.
void MarkRead(AccountPart part);

}  // namespace dicehaven
