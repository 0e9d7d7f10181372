/*
 * Fills one row of the public chat from one received message and answers the taps on it.
 * OnPublicChatMessageReceived takes the sender and body apart, has ShowBadges reset the badges and
 * colours, and then fills the row by message type, so a house notice can override what the badges
 * set. The id, name and text it stores are what OnClicked and CopyMyMessage use later.
 */
#include "social/publicroom/public_chat_element.h"

#include <fmt/core.h>

#include <optional>

#include "app/player_looks.h"
#include "base/arabic_script.h"
#include "base/date_time.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/device.h"
#include "kit/language/language_service.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_views.h"
#include "protocol/public_chat_record.h"
#include "social/identity/badges.h"
#include "social/publicroom/public_chat_room.h"
#include "social/publicroom/public_chat_room_service.h"
#include "social/publicroom/public_chat_texts.h"

namespace dicehaven {
namespace {

using enum BadgeType;

constexpr float kNoticeSeconds = 3;
constexpr int kSpacesPerBadge = 6;
constexpr Rgba kHouseBanColor{1, 0, 0};
constexpr Rgba kHouseGiftColor{0, 1, 1};

// A rule matches when the comma-separated field at `flag` is exactly the one character `value`.
// `slot` is an index into PublicChatElement::Badges. `color` is a pointer to member, so the table
// can be constant while the colour is read from the room service at the time of use.
struct BadgeRule {
  size_t flag;
  char value;
  size_t slot;
  BadgeType type;
  const Rgba PublicChatRoomService::*color;
};

// In the order in which they are tried; the last that matches colours the name.
constexpr BadgeRule kBadgeRules[] = {
    {1, '1', 1, PlusAccount1Month, &PublicChatRoomService::Plus1Color},
    {1, '2', 1, PlusAccount3Months, &PublicChatRoomService::Plus3Color},
    {0, '1', 0, GiftedPlus1Time, &PublicChatRoomService::GiftColor},
    {0, '2', 0, GiftedPlus3Times, &PublicChatRoomService::GiftColor},
    {0, '3', 0, GiftedPlus5Times, &PublicChatRoomService::GiftColor},
    {0, '4', 0, GiftedPlus10Times, &PublicChatRoomService::Gift10Color},
    {0, '5', 0, GiftedPlus50Times, &PublicChatRoomService::Gift50Color},
    {2, '1', 2, SpecialPerson, &PublicChatRoomService::SpecialColor},
    {3, '1', 3, Moderator, &PublicChatRoomService::ModeratorColor},
    {4, '1', 4, Champion, &PublicChatRoomService::ChampionColor},
};

// The receiver's own clock, its minutes in two digits, in the digits of each language: a line heard before the player
// changes language reads the new one's.
LocalizedText NameLine(const std::string& name) {
  // Read once before the loop, so every language shows the same minute.
  const std::string time = QnDateTime::Now().ClockFace();
  LocalizedText line;
  // The label keeps a name's digits as they were typed, so the time takes the language's here.
  for (const GameLanguage language : kGameLanguages)
    line.In(language) = fmt::format("{} ({}) : ", AsTyped(name), LocalDigits(time, language));
  return line;
}

// A ban or gift notice in the receiver's language, the names keeping their digits and the days or gifts taking the
// language's; nothing for a body in other words, which shows as it was sent.
std::optional<LocalizedText> HouseWords(bool is_ban, const std::string& sender, const std::string& body) {
  using namespace public_chat_texts;
  const auto notice = is_ban ? ParseBanNoticeText(body, sender) : ParseGiftNoticeText(body, sender);
  if (!notice) return std::nullopt;
  // A ban names the other player before the sender, a gift the sender before the other player;
  // swapping the arguments would swap their roles.
  return is_ban ? kBanNotice.With(AsTyped(notice->other), AsTyped(sender), kBanDays.For(notice->count))
                : kGiftNotice.With(AsTyped(sender), AsTyped(notice->other), kPlusGiven.For(notice->count));
}

std::string TrimmedEnd(std::string_view text) {
  // For "hi \n" the last character that is no blank is at 1, so two characters stay; a text of
  // blanks alone gives npos and becomes empty.
  const size_t end = text.find_last_not_of(" \t\r\n");
  return std::string(end == text.npos ? "" : text.substr(0, end + 1));
}

const EmojiView* StickerOf(std::string_view body) {
  const std::optional<int> id = ParseInt(body);
  if (!id) return nullptr;
  for (const EmojiView* sticker : EmojiService::instance->EmojiViews) {
    if (sticker->Id == *id) return sticker;
  }
  return nullptr;
}

// A rude sticker shows as the first polite one while the player keeps rude ones hidden.
const EmojiView* PoliteStandIn() {
  for (const EmojiView* sticker : EmojiService::instance->EmojiViews) {
    if (!sticker->BadWord) return sticker;
  }
  return nullptr;
}

}  // namespace

void PublicBadgeView::SetType(BadgeType type) {
  Type = type;
  node().SetActive(true);
  MyImage.SetSprite(BadgesService::SpriteOf(type));
}

void PublicBadgeView::HideDescription() {
  description_.Stop();
  node().Set("isDescribed", false);
}

void PublicBadgeView::OnClicked() {
  // This closes the badge's own description too and stops its timer. With taps at 0 and 2 seconds
  // the text closes at 5, where the first timer would have closed it at 3.
  if (auto* element = node().GetViewInParents<PublicChatElement>()) element->HideBadgeDescriptions();
  LanguageService::SetText(DescriptionText, BadgesService::DescriptionOf(Type));
  node().Set("isDescribed", true);
  description_ = After(kNoticeSeconds, [this] { node().Set("isDescribed", false); });
}

REGISTER_VIEW(PublicBadgeView);

void PublicChatElement::Create() {
  Expose("OnClicked", &PublicChatElement::OnClicked);
  Expose("CopyMyMessage", &PublicChatElement::CopyMyMessage);
}

void PublicChatElement::HideBadgeDescriptions() {
  for (const Ref<PublicBadgeView>& badge : Badges) badge->HideDescription();
}

void PublicChatElement::OnPublicChatMessageReceived(CoreEntity& entity, PublicChatMessageType type,
                                                    const std::string& playfabId, const std::string& name,
                                                    const std::string& badges, const QnTimeSpan&,
                                                    const std::string& msg) {
  LinkedEntity = entity;
  type_ = type;
  name_ = name;
  MyMessage = msg;
  if (entity.hasIndex()) Bubble.SetName(fmt::format("chatroom:message:{}", entity.index().value));

  // Three fields hold the id, the avatar number and one that is not read here. With any other
  // count the whole text is the id. Without a readable avatar number the looks are asked for -1.
  const std::vector<std::string> sender = Split(playfabId, PublicChatRecord::kSenderSeparator);
  const std::optional<int> avatar = sender.size() == 3 ? ParseInt(sender[1]) : std::nullopt;
  MyPlayfabId = sender.size() == 3 ? sender[0] : playfabId;
  AvatarImage.SetSprite(PlayerLooks::Get().AvatarImage(avatar.value_or(-1)));
  // The button shows only on a message that is exactly its sender's own id.
  CopyButton.SetActive(msg == MyPlayfabId);

  std::string body = msg;
  bool golden = false;
  // Two fields are a sticker's id and its frame: "1" in the second makes it golden, anything else
  // plain.
  if (const std::vector<std::string> parts = Split(msg, PublicChatRecord::kStickerSeparator); parts.size() == 2) {
    body = parts[0];
    golden = parts[1] == "1";
  }

  const int badge_spaces = ShowBadges(badges);
  const PublicChatRoomService& room = *PublicChatRoomService::instance;
  switch (type) {
    case PublicChatMessageType::Regular:
    case PublicChatMessageType::Sticker:
      // The name keeps its digits; the time of day is the game's, in the language's.
      LanguageService::SetText(NameText, NameLine(name));
      node().Set("indent", badge_spaces + room.AvatarSpaces);
      if (type == PublicChatMessageType::Sticker) ShowSticker(body, golden);
      break;
    case PublicChatMessageType::BanMessage:
    case PublicChatMessageType::ChatRoomGift: {
      const bool is_ban = type == PublicChatMessageType::BanMessage;
      // ShowBadges has just lit the sender's badges; a notice speaks for the house, so badges,
      // avatar and ring go.
      for (const Ref<PublicBadgeView>& badge : Badges) badge->Hide();
      AvatarImage.SetActive(false);
      BorderImage.SetActive(false);
      LanguageService::SetText(NameText,
                               is_ban ? public_chat_texts::kFromTheHouseBan : public_chat_texts::kFromTheHouseGift);
      const Rgba color = is_ban ? kHouseBanColor : kHouseGiftColor;
      NameText.SetColor(color);
      MessageText.SetColor(color);
      node().Set("isHouseNotice", true);
      if (!is_ban) Celebration.Play();
      // Recognised words end the method here; otherwise the break leads to the last line, which
      // shows the body as it was sent.
      if (const auto words = HouseWords(is_ban, name, body)) return LanguageService::SetText(MessageText, *words);
      break;
    }
    case PublicChatMessageType::ForceMute: break;
  }
  // Nothing sets _isSticker back to false, so one element must serve one message.
  if (!_isSticker) LanguageService::SetPlayersText(MessageText, TrimmedEnd(body));
}

// Returns the indent in spaces, six for each lit badge. Flags "2,1,0,1" match the one-month,
// three-gift and moderator rules in that order: slots 1, 0 and 3 light, the name takes the
// moderator's colour, and the result is 18.
int PublicChatElement::ShowBadges(const std::string& badges) {
  for (const Ref<PublicBadgeView>& badge : Badges) badge->Hide();
  NameText.SetColor(Rgba::Grey());
  MessageText.SetColor(Rgba::White());
  const std::vector<std::string> flags = Split(badges, ",");
  const PublicChatRoomService& room = *PublicChatRoomService::instance;
  int spaces = 0;
  for (const BadgeRule& rule : kBadgeRules) {
    // The room fills up to four fields, so the fifth, the champion's, may be missing and then
    // lights nothing.
    if (rule.flag >= flags.size() || flags[rule.flag] != std::string(1, rule.value)) continue;
    Badges[rule.slot]->SetType(rule.type);
    NameText.SetColor(room.*rule.color);
    spaces += kSpacesPerBadge;
  }
  return spaces;
}

void PublicChatElement::ShowSticker(const std::string& body, bool golden) {
  _isSticker = true;
  GoldenFrame.SetActive(golden);
  StickerImage.SetActive(true);
  MessageText.SetActive(false);
  const EmojiView* sticker = StickerOf(body);
  if (sticker && sticker->BadWord && !Core().isSettingBadWords()) sticker = PoliteStandIn();
  // Null for an unknown id, or when a rude sticker has no polite one to stand in; the picture then
  // keeps the sprite it had.
  if (sticker) StickerImage.SetSprite(sticker->MyImage);
}

void PublicChatElement::OnClicked() {
  if (type_ != PublicChatMessageType::Regular && type_ != PublicChatMessageType::Sticker) return;
  OpenPublicChatRoomProfile(MyPlayfabId, name_);
}

void PublicChatElement::CopyMyMessage() {
  Device::SetClipboard(MyMessage);
  // Stopping the earlier timer gives a second copy its full three seconds of notice.
  notice_.Stop();
  CopiedNotice.SetActive(true);
  notice_ = After(kNoticeSeconds, [this] { CopiedNotice.SetActive(false); });
}

REGISTER_VIEW(PublicChatElement);

}  // namespace dicehaven
