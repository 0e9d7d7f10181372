/*
 * Writes and reads the public chat room's texts: '%'-joined records, force mutes, and the Persian
 * sentences used for ban and gift notices. Each notice parser searches for the same constants its
 * writer formats with, so a change to the wording changes both sides together. Readers return
 * nothing for a form they don't recognise, not a partly filled result.
 */
#include "protocol/public_chat_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

constexpr char kSeparator[] = "%";
constexpr size_t kRecordFields = 6;
constexpr size_t kForceMuteFields = 3;

// The ban sentence reads: target, "by", moderator, "was thrown out of the chat room", days, "days
// muted". Matching is byte for byte, so the outer spaces and the doubled space in kBanEnd belong
// to the format.
constexpr std::string_view kBanTowardModerator = " توسط ";
constexpr std::string_view kBanTowardDays = " از اتاق چت Dicehaven شوت شد بیرون و اشتراکش به مدت ";
constexpr std::string_view kBanEnd = " روز  به حالت (ساکت) تبدیل شد، لطفا قوانین رو رعایت کنید.";

constexpr std::string_view kGiftToward = " یک بسته 1 ماهه پلاس به ";
constexpr std::string_view kGiftTotal = " هدیه داد! این بازیکن در مجموع ";
constexpr std::string_view kGiftEnd = " اشتراک پلاس به بازیکنان دیگر هدیه داده است";

// A count as the notices write it: Latin digits alone.
std::optional<int> NoticeCount(std::string_view text) {
  // Stricter than ParseInt alone: a sign or an empty text is refused, so a notice written with a
  // negative count does not read back.
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return ParseInt(text);
}

}  // namespace

std::string PublicChatRoomChannel() { return fmt::format("publicChatRoom_{}", kGameName); }

// Without a '%', find gives npos and substr returns the whole text. The result is a view into
// `text` and must not outlive it.
std::string_view PublicChatRecord::KindOf(std::string_view text) { return text.substr(0, text.find('%')); }

std::optional<PublicChatRecord> PublicChatRecord::Parse(std::string_view text) {
  std::vector<std::string> fields = Split(text, kSeparator);
  // The kind is tested as well as the count, since a force mute with extra fields would otherwise
  // pass as a record.
  if (fields.size() < kRecordFields || fields[0] == kForceMute) return std::nullopt;
  return PublicChatRecord{.kind = std::move(fields[0]),
                          .sender = std::move(fields[1]),
                          .name = std::move(fields[2]),
                          .badges = std::move(fields[3]),
                          .time = std::move(fields[4]),
                          .body = std::move(fields[5])};
}

// Reads back unchanged only if no field holds '%'; one in the name, for example, would shift the
// later fields.
std::string PublicChatRecord::ToText() const { return Join({kind, sender, name, badges, time, body}, kSeparator); }

std::string_view PublicChatRecord::IdOf(std::string_view sender) {
  return sender.substr(0, sender.find(kSenderSeparator));
}

// Id 42, avatar 7 and rank Gold become three parts, from which IdOf takes "42" back. The id must
// not contain the separator itself.
std::string PublicChatRecord::SenderWithLooks(std::string_view id, int avatar, std::string_view rank) {
  return fmt::format("{}{}{}{}{}", id, kSenderSeparator, avatar, kSenderSeparator, rank);
}

std::optional<QnTimeSpan> PublicChatRecord::ParseTime(std::string_view time) {
  const std::vector<std::string> fields = Split(time, ":");
  if (fields.size() != 3) return std::nullopt;
  const std::optional<int> hours = ParseInt(fields[0]);
  const std::optional<int> minutes = ParseInt(fields[1]);
  const std::optional<int> seconds = ParseInt(fields[2]);
  // Ends are exclusive, so "23:59:59" is read and "24:0:0" is not. An empty optional fails here
  // too, which is what allows the dereferences below.
  const auto within = [](std::optional<int> value, int end) { return value && *value >= 0 && *value < end; };
  if (!within(hours, 24) || !within(minutes, 60) || !within(seconds, 60)) return std::nullopt;
  return QnTimeSpan{.Hours = *hours, .Minutes = *minutes, .Seconds = *seconds};
}

// "F%ServerMute42%3" gives target "42" and 3 days. Fields after the third are ignored.
std::optional<ForceMuteNotice> ForceMuteNotice::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, kSeparator);
  if (fields.size() < kForceMuteFields || fields[0] != PublicChatRecord::kForceMute ||
      !fields[1].starts_with(kPrefix)) {
    return std::nullopt;
  }
  const std::optional<int> days = ParseInt(fields[2]);
  if (!days) return std::nullopt;
  return ForceMuteNotice{.target = fields[1].substr(kPrefix.size()), .days = *days};
}

std::string ForceMuteNotice::ToText() const {
  // The '%' signs here and in KindOf are kSeparator written out; all of them must change together.
  return fmt::format("{}%{}{}%{}", PublicChatRecord::kForceMute, kPrefix, target, days);
}

std::string BanNoticeText(std::string_view target, std::string_view moderator, int days) {
  return fmt::format("{}{}{}{}{}{}", target, kBanTowardModerator, moderator, kBanTowardDays, days, kBanEnd);
}

std::optional<HouseNotice> ParseBanNoticeText(std::string_view body, std::string_view moderator) {
  // The moderator's name is part of the searched text, so a notice that names another moderator is
  // not accepted.
  const std::string closing = fmt::format("{}{}{}", kBanTowardModerator, moderator, kBanTowardDays);
  if (!body.ends_with(kBanEnd)) return std::nullopt;
  body.remove_suffix(kBanEnd.size());
  // Searching from the end keeps a target's name whole even if it contains these same words. For
  // target Sara and 3 days, the text before the match is "Sara" and the text after it is "3".
  const size_t at = body.rfind(closing);
  if (at == body.npos) return std::nullopt;
  const std::optional<int> days = NoticeCount(body.substr(at + closing.size()));
  if (!days) return std::nullopt;
  return HouseNotice{.other = std::string(body.substr(0, at)), .count = *days};
}

std::string GiftNoticeText(std::string_view giver, std::string_view receiver, int gifts_given) {
  return fmt::format("{}{}{}{}{}{}", giver, kGiftToward, receiver, kGiftTotal, gifts_given, kGiftEnd);
}

std::optional<HouseNotice> ParseGiftNoticeText(std::string_view body, std::string_view giver) {
  // The giver's name must open the body, directly followed by the fixed words, so a notice about
  // another giver yields nothing.
  const std::string opening = fmt::format("{}{}", giver, kGiftToward);
  if (!body.starts_with(opening) || !body.ends_with(kGiftEnd)) return std::nullopt;
  body.remove_prefix(opening.size());
  body.remove_suffix(kGiftEnd.size());
  // The last match separates receiver from count, so a receiver's name may itself contain these
  // words.
  const size_t total = body.rfind(kGiftTotal);
  if (total == body.npos) return std::nullopt;
  const std::optional<int> count = NoticeCount(body.substr(total + kGiftTotal.size()));
  if (!count) return std::nullopt;
  return HouseNotice{.other = std::string(body.substr(0, total)), .count = *count};
}

bool IsGiftNoticeText(std::string_view body, std::string_view giver) {
  return ParseGiftNoticeText(body, giver).has_value();
}

}  // namespace dicehaven
