#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace dicehaven {

// "publicChatRoom_Dicehaven": the one channel of the public chat room.
std::string PublicChatRoomChannel();

// One text of the public chat room, its fields joined by '%' with nothing escaped:
// "R%<id>ّ<avatar>ّGold%Sara%2,1,0,0%9:5:7%hi". The kind is "R" (a text), "ST" (a sticker), "B" (a moderator's ban
// notice) or "CRG" (a gift notice); a force mute has a form of its own, `ForceMuteNotice`. A body that holds '%' is
// read up to it, as every receiver reads it.
struct PublicChatRecord {
  static constexpr std::string_view kText = "R";
  static constexpr std::string_view kSticker = "ST";
  static constexpr std::string_view kBan = "B";
  static constexpr std::string_view kGift = "CRG";
  static constexpr std::string_view kForceMute = "F";
  // ARABIC SHADDA, between the sender's id, avatar and rank.
  static constexpr std::string_view kSenderSeparator = "\u0651";
  static constexpr std::string_view kNoId = "NO ID";
  // Between a sticker's id and its golden mark.
  static constexpr std::string_view kStickerSeparator = "\u00b5";

  std::string kind;
  // The id alone, or the id, avatar and rank joined by kSenderSeparator.
  std::string sender;
  std::string name;
  // Four or five one-character flags joined by ','.
  std::string badges;
  // Hour, minute and second without leading zeros.
  std::string time;
  std::string body;

  // The kind of any text: what stands before its first '%'.
  static std::string_view KindOf(std::string_view text);
  // Nothing for a force mute or a text of fewer than six fields.
  static std::optional<PublicChatRecord> Parse(std::string_view text);
  std::string ToText() const;

  // The sender's id: the sender field up to its first kSenderSeparator.
  static std::string_view IdOf(std::string_view sender);
  static std::string SenderWithLooks(std::string_view id, int avatar, std::string_view rank);
  // The time field read back: hours, minutes and seconds of a day. Nothing for any other text.
  static std::optional<QnTimeSpan> ParseTime(std::string_view time);
};

// "F%ServerMute<id>%3": the player with that id may not chat for three days.
struct ForceMuteNotice {
  static constexpr std::string_view kPrefix = "ServerMute";

  std::string target;
  int days = 0;

  // Nothing when the days are no integer or a field is missing.
  static std::optional<ForceMuteNotice> Parse(std::string_view text);
  std::string ToText() const;
};

// What a notice in the house's words tells beside the name of the one who sent it: the other player's name, and the
// days of a ban or the gifts a giver has given in all.
struct HouseNotice {
  std::string other;
  int count = 0;

  friend bool operator==(const HouseNotice&, const HouseNotice&) = default;
};

// The house's words of a ban notice, as they go to the room: who is put out, by which moderator, for how many days.
std::string BanNoticeText(std::string_view target, std::string_view moderator, int days);
// The target and the days of a body in those words, for that moderator; nothing for any other body.
std::optional<HouseNotice> ParseBanNoticeText(std::string_view body, std::string_view moderator);

// The house's words of a gift notice: who gave Plus to whom, and how many the giver has given in all.
std::string GiftNoticeText(std::string_view giver, std::string_view receiver, int gifts_given);
// The receiver and the giver's count of a body in those words, for that giver; nothing for any other body.
std::optional<HouseNotice> ParseGiftNoticeText(std::string_view body, std::string_view giver);
// Whether a body says that in the house's words, for that giver.
bool IsGiftNoticeText(std::string_view body, std::string_view giver);

}  // namespace dicehaven
