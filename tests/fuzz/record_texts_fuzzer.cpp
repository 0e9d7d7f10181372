// Any text is either refused by a record's reader or gives a record whose own text reads back unchanged. A member's
// card shows the golden marks that it holds, whatever they say.

#include "fuzz/fuzz.h"
#include "protocol/golden_marks.h"
#include "protocol/op_codes.h"
#include "protocol/record_texts.h"

namespace dicehaven::fuzz {
namespace {

// Record is deduced from the member pointer, which also lets types whose writers have different
// names share this check. It compares texts, so Record needs no operator==. The input itself may
// differ from what is written; it is the written form that must stay stable.
template <class Record>
void CheckRoundTrip(std::string_view text, std::string (Record::*write)() const) {
  const std::optional<Record> record = Record::Parse(text);
  if (!record) return;
  const std::string written = (*record.*write)();
  const std::optional<Record> again = Record::Parse(written);
  // The optional is tested first, so a written text that is refused fails the check and is not
  // dereferenced.
  Require(again && (*again.*write)() == written, "a written record reads back unchanged");
}

void ReadGoldenMarks(std::string_view text) {
  // Read has no way to refuse, so any text gives marks, and these must survive a round trip.
  const GoldenMarks marks = GoldenMarks::Read(text);
  Require(GoldenMarks::Read(marks.ToText()) == marks, "golden marks read back the same");
  // The same text is also tried as a whole player, whose marks come from a property and so can
  // hold anything a property can.
  if (const std::optional<PlayerText> member = PlayerText::Parse(text)) {
    const GoldenMarks card = GoldenMarks::Read(member->properties.Get(PlayerKeys::kGoldenData));
    Require(GoldenMarks::Read(card.ToText()) == card, "a card's golden marks read back the same");
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  return {"p1∩1∩True∩False∩id*1^Name*Sara", "p2∩2∩False∩False∩id*2^Name*Sara^GoldenData*1-0-1^Avatar*12",
          "NæTrueæFalseæ4æp1∩1∩True∩False∩id*1{p2∩7∩False∩False∩id*2^Badge*æTurn¶1µPay¶æGameVariantµJoinable",
          "-12æTrueæFalseæ4æ1æJoinable*1^MainGame*DicehavenæJoinable^MainGame", "9ΣaΣb"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  CheckRoundTrip(text, &PlayerText::ToText);
  CheckRoundTrip(text, &RoomText::ToText);
  CheckRoundTrip(text, &RoomOptions::GetRawString);
  CheckRoundTrip(text, &InRoomMessage::ToText);
  ReadGoldenMarks(text);
  // Cleaning must be enough for both kinds of record at once, whatever separators the text
  // contained.
  const std::string cleaned = WithoutSeparators(text);
  Require(FitsRoomText(cleaned) && FitsPlayerText(cleaned), "a cleaned text fits every record");
  return 0;
}

}  // namespace dicehaven::fuzz
