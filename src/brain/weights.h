#pragma once

#include <string>

namespace dicehaven::bot {

// How much each heuristic counts. Only their ratios matter.
struct Weights {
  float PairPoint = 1;
  float killPointsWhenHomeIsFull = 1;
  float movedBackOpponentAmount = 1;
  float myselfBearOff = 1;
  float loneCheckersPoint = 1;
  float StackOnPointer = 1;
  float TrioPoint = 1;
};

struct NamedWeight {
  const char* name;
  float Weights::*field;
};
inline constexpr NamedWeight kNamedWeights[] = {
    {"PairPoint", &Weights::PairPoint},
    {"killPointsWhenHomeIsFull", &Weights::killPointsWhenHomeIsFull},
    {"movedBackOpponentAmount", &Weights::movedBackOpponentAmount},
    {"myselfBearOff", &Weights::myselfBearOff},
    {"loneCheckersPoint", &Weights::loneCheckersPoint},
    {"StackOnPointer", &Weights::StackOnPointer},
    {"TrioPoint", &Weights::TrioPoint},
};

// The sets of the catalogue bot_weights: the one for the local player's own seat, and one for each BotModeEnum.
inline constexpr const char* kWeightSets[] = {"P1", "Normal", "Aggressive", "Deffensive"};
Weights ReadWeights(const std::string& set);

}  // namespace dicehaven::bot
