/*
 * Fills a Weights from one set of the bot_weights catalogue, finding each field by its name in
 * kNamedWeights.
 */
#include "brain/weights.h"

#include "base/catalogue.h"

namespace dicehaven::bot {

Weights ReadWeights(const std::string& set) {
  const auto values = ReadCatalogue("bot_weights").at(set);
  Weights weights;
  for (const auto& [name, field] : kNamedWeights) weights.*field = values.at(name);
  return weights;
}

}  // namespace dicehaven::bot
