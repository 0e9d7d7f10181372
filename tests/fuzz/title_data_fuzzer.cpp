// Any value of the title data is either skipped by its reader as malformed or read into what the reader acts on, and
// what was read says the same when it is written again.

#include <tuple>

#include "base/text.h"
#include "fuzz/fuzz.h"
#include "values/operator_texts.h"

namespace dicehaven::fuzz {
namespace {

// "Force-2.5.1": the newest version, and whether it must be had.
void ReadUpdatePrompt(std::string_view text) {
  const auto fields = Split(text, "-");
  if (fields.size() > 1) std::ignore = VersionNumber(fields[1]);
}

void ReadGrant(std::string_view text) {
  const auto grant = Grant::Parse(text);
  Require(!grant || Grant::Parse(grant->ToString()) == grant, "a grant that was read writes back to the same grant");
}

void ReadMessageToEveryone(std::string_view text) {
  const OperatorMessage message = OperatorMessage::ToEveryone(text);
  if (!message.id) return;
  const OperatorMessage again = OperatorMessage::ToPlayer(std::to_string(*message.id) + "-" + message.text);
  Require(again.id == message.id && again.text == message.text, "a message that was read writes back the same");
  Require(message.text.find('-') == std::string::npos, "a message's text ends at its first '-'");
}

}  // namespace

std::vector<std::string> Seeds() {
  return {"Force-2.5.1",        "Optional-99.5.1",  "0.0.1",   "Credit-500-7",
          "12-Welcome back|v0", "3-Be kind|v2.5.1", "7-سلام|v"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadUpdatePrompt(text);
  std::ignore = VersionNumber(text);
  ReadGrant(text);
  ReadMessageToEveryone(text);
  return 0;
}

}  // namespace dicehaven::fuzz
