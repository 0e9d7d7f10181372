#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/localized_text.h"
#include "ecs/ecs.h"

namespace dicehaven {

// A player reports the opponent's chat once a match; the reported player's own client counts each reporter once and
// raises its "ChatReport" statistic, and confirms.
class ChatReportFeature final : public Feature {
 public:
  explicit ChatReportFeature(Contexts& contexts);
};

// Whenever the statistics arrive, a "ChatReport" that has reached a step writes that step's mute into the "Mute"
// record, once per step and device.
class AutoMuteFeature final : public Feature {
 public:
  explicit AutoMuteFeature(Contexts& contexts);
};

struct AutoMuteStep {
  // From this count of reports up to the next step's.
  int reports;
  int days;
  // Set to 1 once the step's mute has been written.
  const char* stored_key;
  std::string_view reason;
};

// The step that a count of reports lands in; none below the first.
std::optional<AutoMuteStep> AutoMuteStepOf(int reports);

}  // namespace dicehaven
