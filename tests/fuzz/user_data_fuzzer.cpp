// Any value of the user data is either skipped by its reader, in part or whole, or read into what the reader acts on,
// and what was read says the same when it is written again.

#include <tuple>

#include "base/date_time.h"
#include "base/numbers.h"
#include "base/text.h"
#include "fuzz/fuzz.h"
#include "values/collection_records.h"
#include "values/operator_texts.h"

namespace dicehaven::fuzz {
namespace {

// Puts the same text through four readers. The first three return a value for any text, so their
// checks always run, while the chosen items may be refused.
void ReadCollection(std::string_view text) {
  IdList ids(text);
  const std::string written = ids.ToString();
  // The second writing is compared with the first and not with the input, which may hold parts
  // that the reader drops.
  Require(IdList(written).ToString() == written, "a list of ids writes back the same");
  // Adding comes after the round trip because it changes the list. The first seed, "0-1-7",
  // already has 7, so an id added twice is covered too.
  ids.Add(7);
  Require(ids.Contains(7), "an id that was added is in the list");

  const ProgressRecord progress = ProgressRecord::Parse(text);
  // The comparison is of the amounts alone, not of the whole records.
  Require(ProgressRecord::Parse(progress.ToString()).amounts == progress.amounts, "progress writes back the same");

  const OwnedSkins skins = OwnedSkins::Parse(text);
  Require(OwnedSkins::Parse(skins.ToString()).skins == skins.skins, "owned skins write back the same");

  // Records from before the dice sets have three fields.
  for (const std::string& choices : {std::string(text), std::string(text) + "-0"}) {
    // The seed "1-2-3" is tried as it stands and as "1-2-3-0", so one input reaches both the
    // three-field and the four-field form.
    const auto chosen = ChosenItems::Parse(choices);
    if (!chosen) continue;
    const auto again = ChosenItems::Parse(chosen->ToString());
    Require(again && again->ToString() == chosen->ToString(), "the chosen items write back the same");
  }
}

void ReadOperatorTexts(std::string_view text) {
  const auto grant = Grant::Parse(text);
  Require(!grant || Grant::Parse(grant->ToString()) == grant, "a grant that was read writes back to the same grant");

  const OperatorMessage message = OperatorMessage::ToPlayer(text);
  // This must hold for any text, even one that ends the way a message with a version does.
  Require(!message.version, "a message to one player names no version");

  // Empty pieces are skipped, so the end mark after the last edit doesn't produce an empty record.
  for (const std::string& record : SplitSkippingEmpty(text, SettingEdit::kEnd)) {
    const auto edit = SettingEdit::Parse(record);
    if (!edit) continue;
    // The check binds just the edits of this kind; others pass by the first half. ParseInt gives
    // an optional, so what counts is that a number was read, and an edit to 0 passes.
    Require(edit->kind != SettingEdit::Kind::Int || ParseInt(edit->value), "an edit to a whole number holds one");
    Require(edit->kind != SettingEdit::Kind::Float || ParseFloat(edit->value), "an edit to a number holds one");
  }
}

void ReadRestriction(std::string_view text) {
  // A fixed time makes the outcome depend on the text alone, so an input that fails once fails
  // again.
  const QnDateTime now(2026, 6, 15, 12, 30, 45);
  const Restriction restriction = Restriction::Parse(text, now);
  Require(restriction.reason.find('|') == std::string::npos, "a reason ends at the next '|'");
  // Either answer is right, as the expiry comes from the text; the comparison just has to work for
  // any expiry that was read.
  std::ignore = restriction.expiry > now;
}

}  // namespace

std::vector<std::string> Seeds() {
  return {"0-1-7",
          "0.3|1.0|4.5",
          "1-0|2-0|2-3",
          "12-0-3-1",
          "1-2-3",
          "Avatar-5-7",
          "4-Hello",
          "Lang╝English╝stringÜSettingsMusic╝╝deleteÜVolume╝0.5╝floatÜ",
          "2020-05-01 12:00:00|spam",
          "Perm|spam"};
}

// The three checks share nothing but the text, so their order doesn't matter.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadCollection(text);
  ReadOperatorTexts(text);
  ReadRestriction(text);
  return 0;
}

}  // namespace dicehaven::fuzz
