#pragma once

namespace dicehaven {

// Apart from the other quest types, for the test switch that fakes it: the switches are seen everywhere.
enum class BattlePassType { Free, Premium, None };

}  // namespace dicehaven
