// What the chats bring from other players: the public room's texts and notices, a sender's figures on the card, the
// private texts between friends, and the public room's settings from the title data. Any text is refused or read, and
// what was read writes back the same and says who sent it.

#include <tuple>

#include "base/text.h"
#include "fuzz/fuzz.h"
#include "protocol/public_chat_record.h"
#include "social/chat/private_messages.h"
#include "social/publicroom/public_room_texts.h"

namespace dicehaven::fuzz {
namespace {

// Feeds one text to each reader of the chats in turn: public texts, force mutes, private texts,
// settings and a sender's figures. A reader may refuse it, which ends that check quietly, but what
// it accepts must keep the rules tested here, and a broken one aborts the run through Require. The
// readers share no state, so their order does not matter.
void ReadPublicText(std::string_view text) {
  const auto record = ReadAndWriteBack(
      text, PublicChatRecord::Parse, [](const PublicChatRecord& r) { return r.ToText(); }, "A text of the public room");
  if (!record) return;
  Require(record->kind == PublicChatRecord::KindOf(text), "a text is of the kind that stands first");
  const std::string_view id = PublicChatRecord::IdOf(record->sender);
  Require(record->sender.starts_with(id), "a sender's id begins the sender");
  std::ignore = IsGiftNoticeText(record->body, id);
  // A time that cannot be read is allowed and leaves the record standing. One that reads, such as
  // 9:5:7 without padding, must stay below 24:60:60 in each part.
  if (const auto time = PublicChatRecord::ParseTime(record->time)) {
    Require(time->Hours < 24 && time->Minutes < 60 && time->Seconds < 60, "a time is of one day");
  }
}

void ReadForceMute(std::string_view text) {
  const auto notice = ReadAndWriteBack(
      text, ForceMuteNotice::Parse, [](const ForceMuteNotice& n) { return n.ToText(); }, "A force mute");
  // The room's parser runs only once a notice was read, so a text that neither accepts passes.
  Require(!notice || !PublicChatRecord::Parse(text), "a force mute is no text of the room");
}

void ReadPrivateText(std::string_view text) {
  using private_messages::PrivateMessage;
  const std::optional<PrivateMessage> message = PrivateMessage::Parse(text);
  if (!message) return;
  // Must come before the call to back() below, which needs a field to be there.
  Require(message->fields.size() >= 2, "a private text has a payload and a sender");
  const std::string payload = message->Payload();
  // Compares with the input itself, which is stricter than writing back twice:
  // "room-12|GameInvitation|p7" must split into the payload "room-12|GameInvitation" and the
  // sender "p7" with nothing lost.
  Require(payload + "|" + message->fields.back() == text, "a payload and the sender make the text");
  // Both sides must agree on ordinary texts too, not just on commands.
  Require(private_messages::IsSystemMessage(payload) == private_messages::IsCommandWord(message->Word()),
          "a command is known by the word before the sender");
  std::ignore = message->Argument();
}

void ReadRoomTexts(std::string_view text) {
  ReadAndWriteBack(
      text, PublicRoomSettings::Parse, [](const PublicRoomSettings& r) { return r.ToText(); },
      "The public room's settings");
  ReadAndWriteBack(
      text, PublicChatFigures::Parse, [](const PublicChatFigures& r) { return r.ToText(); }, "A sender's figures");
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      "R%p1\u06517\u0651Gold%Sara%2,1,0,0%9:5:7%hi",
      "ST%p2%Ali%0,0,0,0,1%23:59:59%12\u00b5True",
      "CRG%p3\u06510\u0651%Mina%1,1,1,1%0:0:0%p3 gave Plus to p4",
      "F%ServerMutep5%3",
      "hello there|p6",
      "room-12|GameInvitation|p7",
      "|SpectateAnswer|p8",
      "1-100-30-10-3-5",
      "3-1-Gold",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadPublicText(text);
  ReadForceMute(text);
  ReadPrivateText(text);
  ReadRoomTexts(text);
  return 0;
}

}  // namespace dicehaven::fuzz
