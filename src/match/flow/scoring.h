#pragma once

#include "rules/result.h"

namespace dicehaven {

// Puts `Winner` and `WinType` on the winner's seat. Naming the seat that has won already changes nothing, so nobody
// is paid twice.
void DeclareWinner(const MatchResult& result);

}  // namespace dicehaven
