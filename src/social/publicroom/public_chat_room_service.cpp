/*
 * Each outgoing message starts at a button, the input field or the emoji panel, becomes a
 * `PublicChatRecord` written out as text, and leaves through `Send` on the player's own room
 * channel. Texts and stickers from the player first pass `IsWithinRateLimit`, which counts the
 * attempt in the shared `SpamTimer` component. Ban notices, gift notices and the repeated
 * announcement go to `Send` directly and are not counted. The moderator's actions take their
 * player from the open sender card through `CardPlayer`. Looks, name, badges and time are read
 * from the shared context at the moment a record is built.
 */
#include "social/publicroom/public_chat_room_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/settings.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/navigation.h"
#include "kit/windows/global_pop_up.h"
#include "match/match_room.h"
#include "meta/collection/emoji_service.h"
#include "net/client/chat_client.h"
#include "protocol/public_chat_record.h"
#include "social/publicroom/public_chat_element.h"
#include "social/publicroom/public_chat_room.h"
#include "social/publicroom/public_chat_texts.h"

namespace dicehaven {
namespace {

using enum BadgeType;

// The longest text that still goes out, in UTF-16 units: 299 passes and 300 is refused.
constexpr size_t kLongestText = 299;
constexpr float kIdButtonRest = 3;
// Seconds between the mute and the public notice of it.
constexpr float kBanNoticeDelay = 2;
constexpr float kAnnouncementEvery = 150;

constexpr std::array<std::string_view, 8> kLinkPieces = {"www", ".com", "http", ".org", "://", ":/", ".net", "https"};

// Asks everyone to write in Persian only and warns of a mute. It is kept here with the Persian
// yeh; `RepeatChat` swaps the letter before sending.
constexpr std::string_view kAnnouncement =
    "با احترام به تمامی اقوام عزیز ایرانی،لطفا زین پس فقط به زبان فارسی در چت صحبت کنید. در صورتی که این قانون را "
    "رعایت نکنید ممکن است اشتراک شما به حالت -ساکت- تبدیل شود";

bool OwnsBadge(BadgeType type) {
  return !Core()
              .GetGroup(CoreMatcher::Badge)
              .Where([=](const CoreEntity& badge) {
                // Entities already marked as destroyed are passed over before their badge is read,
                // and badges of other owners do not count.
                return !badge.isCoreDestroyed() && badge.badge().Owner == BadgeOwner::Self &&
                       badge.badge().Type == type;
              })
              .empty();
}

// The first of the types that the player owns, counted from 1; 0 for none.
char FirstOwned(std::initializer_list<BadgeType> types) {
  // The flag is a single character, so a list may hold nine types at most. With only the third
  // type owned the answer is '3'; with the first and the third it is '1', since the search stops
  // at the first hit.
  char flag = '1';
  for (const BadgeType type : types) {
    if (OwnsBadge(type)) return flag;
    ++flag;
  }
  return '0';
}

// As the limit of a text's length counts: in UTF-16 units.
size_t Utf16Size(std::string_view text) {
  const std::u32string code_points = DecodeUtf8(text);
  // A code point above 0xFFFF takes two UTF-16 units, so it is counted once more: a letter
  // followed by one emoji of that range gives 2 + 1 = 3.
  return code_points.size() + std::ranges::count_if(code_points, [](char32_t c) { return c > 0xFFFF; });
}

std::string TimeOfDay() { return QnDateTime::Now().TimeOfDay(); }

std::string MyName() { return Core().hasMyName() ? Core().myName().Value : ""; }

// The sender field with the avatar and the rank, or "NO ID" before the backend has given one.
std::string SenderWithLooks() {
  const std::string id = OwnBackendId();
  if (id.empty()) return std::string(PublicChatRecord::kNoId);
  // A player whose avatar or rank has not been set yet is sent with avatar 0 and Bronze.
  const int avatar = Core().hasMyAvatar() ? Core().myAvatar().Index : 0;
  const RankMode rank = Core().hasMyRankMode() ? Core().myRankMode().Mode : RankMode::Bronze;
  return PublicChatRecord::SenderWithLooks(id, avatar, EnumName(rank));
}

// The player on the open sender card.
std::optional<ShowPublicChatRoomProfileComponent> CardPlayer() {
  // The component is returned by value, so a caller may keep the player's id and name after the
  // card has closed or changed.
  if (!Core().hasShowPublicChatRoomProfile()) return std::nullopt;
  return Core().showPublicChatRoomProfile();
}

}  // namespace

std::string PublicChatRoomService::GetMyRegionChatRoomName() { return PublicChatRoomChannel(); }

bool PublicChatRoomService::DoesContainLinks(std::string_view text) {
  return std::ranges::any_of(kLinkPieces, [=](std::string_view piece) { return text.find(piece) != text.npos; });
}

std::string PublicChatRoomService::BadgeFlags() {
  // The flag is a place in the list, so a type put in the middle renumbers those behind it for
  // whoever reads the record. New types belong at the end.
  const char gift =
      FirstOwned({GiftedPlus1Time, GiftedPlus3Times, GiftedPlus5Times, GiftedPlus10Times, GiftedPlus50Times});
  const char plus = FirstOwned({PlusAccount1Month, PlusAccount3Months});
  return fmt::format("{},{},{},{}", gift, plus, OwnsBadge(SpecialPerson) ? '1' : '0', OwnsBadge(Moderator) ? '1' : '0');
}

void PublicChatRoomService::Create() {
  Expose("SendMessage", &PublicChatRoomService::SendMessage);
  Expose("SendMyId", &PublicChatRoomService::SendMyId);
  Expose("OnEmojiPanelClicked", &PublicChatRoomService::OnEmojiPanelClicked);
  Expose("BanPlayer", &PublicChatRoomService::BanPlayer);
  Expose("SendPublicGiftMessage", &PublicChatRoomService::SendPublicGiftMessage);
  Expose("RepeatChat", &PublicChatRoomService::RepeatChat);
  Expose("OpenPlayfabProfile", &PublicChatRoomService::OpenPlayfabProfile);
  // Submitting from the keyboard takes the same path, with the same checks, as the exposed
  // `SendMessage`.
  InptField.OnSubmit([this] { SendMessage(); });
}

void PublicChatRoomService::Start() {
  Core().Listen(*this);
  // Sets the mark for a subscription that was already under way; the two listener methods follow
  // the changes after that.
  MenuLoading.SetActive(Core().isChatSubscriptionUnderWay());
  EmojiService::instance->ChatRoomGridParent = StickerGrid;
  // Stickers are picked in the emoji service, which hands the choice back through this callback;
  // `SendSticker` is therefore not exposed to the scene.
  EmojiService::instance->SendToChatRoom = [this](int id, bool golden) { SendSticker(id, golden); };
}

// The attempt is counted before it is judged, so refused ones add to the count as well. With three
// allowed, attempts 1 to 3 pass and the 4th is refused. Until the title data has brought a limit,
// everything passes.
bool PublicChatRoomService::IsWithinRateLimit(LocalizedText (*wait_text)(int seconds)) {
  CoreContext& core = Core();
  const int attempts = core.hasSpamTimer() ? core.spamTimer().numbers + 1 : 1;
  core.ReplaceSpamTimer(attempts);
  if (!core.hasPublicChatRoomTitleData() || attempts <= core.publicChatRoomTitleData().SpamNumberAllowed) return true;

  // The entity can be dereferenced because the replace above has just put the component in place.
  const CoreEntity& window = *core.spamTimerEntity();
  const float left = window.hasDecreasingTimerCore() ? window.decreasingTimerCore().Value : 0;
  // The fraction is cut off, so 4.7 seconds left reads as 4, and a timer that has run below zero
  // reads as 0.
  ShowPopUp(wait_text(std::max(0, static_cast<int>(left))), 3);
  ClearInput();
  return false;
}

// The first check that fails decides the pop-up. A text refused for a link or its length stays in
// the field to be edited, while the rate limit's refusal clears it. The rate limit comes first, so
// a text refused by a later check has still used up an attempt.
void PublicChatRoomService::SendMessage() {
  if (!IsWithinRateLimit(&public_chat_texts::WaitToSendText)) return;
  const std::string text = InptField.GetText();
  if (DoesContainLinks(text)) return ShowPopUp(public_chat_texts::kNoLinks, 3);
  if (Utf16Size(text) > kLongestText) return ShowPopUp(public_chat_texts::kTooLong, 3);
  if (text.empty()) return ShowPopUp(public_chat_texts::kEmpty, 3);

  const PublicChatRecord record{.kind = std::string(PublicChatRecord::kText),
                                .sender = SenderWithLooks(),
                                .name = MyName(),
                                .badges = BadgeFlags(),
                                .time = TimeOfDay(),
                                .body = text};
  Log::Info("{} this is msg", record.ToText());
  // Placed after the checks, so a refused text adds no quest progress; stickers add none either.
  Core().CreateEntity().AddIncreaseQuestProgressFromExternalSources(8, 1);
  Send(record.ToText());
  ClearInput();
}

// The body is the sticker's index, the separator and 1 for golden or 0 for plain. The panel closes
// only after a sticker has gone out; a refusal by the rate limit leaves it open.
void PublicChatRoomService::SendSticker(int index, bool golden) {
  if (!IsWithinRateLimit(&public_chat_texts::WaitToSendStickerText)) return;
  const PublicChatRecord record{
      .kind = std::string(PublicChatRecord::kSticker),
      .sender = SenderWithLooks(),
      .name = MyName(),
      .badges = BadgeFlags(),
      .time = TimeOfDay(),
      .body = fmt::format("{}{}{}", index, PublicChatRecord::kStickerSeparator, golden ? 1 : 0)};
  Log::Info("{} this is stickerMsg", record.ToText());
  Send(record.ToText());
  EmojiPanel.SetActive(false);
}

// The id travels as an ordinary text, through the same limit and checks, and replaces whatever was
// typed in the field. Before the backend has given an id, nothing happens.
void PublicChatRoomService::SendMyId() {
  const std::string id = OwnBackendId();
  if (id.empty()) return;
  InptField.SetText(id);
  SendMessage();
  // The button rests for three seconds whether the message went out or was refused.
  IdSendButton.SetInteractable(false);
  After(kIdButtonRest, [this] { IdSendButton.SetInteractable(true); });
}

void PublicChatRoomService::OnEmojiPanelClicked() {
  if (!Core().isPlusAccount()) return ShowPopUp(public_chat_texts::kStickersArePlus, 3);
  EmojiPanel.SetActive(!EmojiPanel.IsActive());
}

// The card closes on the mute, which is done, and the notice that follows names the player of that card, whichever card
// is open by then.
void PublicChatRoomService::BanPlayer(int days) {
  const auto target = CardPlayer();
  // Without an own id the later notice could not be sent, so the mute is not sent either.
  if (!target || OwnBackendId().empty()) return;
  Send(ForceMuteNotice{.target = target->playfabId, .days = days}.ToText());
  Navigation::Send("Close_PublicChatRoomProfile");
  After(kBanNoticeDelay, [this, name = target->name, days] { SendPublicBanMessage(name, days); });
}

// Carries the bare backend id and four zero flags, so the notice goes out without the moderator's
// avatar, rank or badges. The id is checked again because this runs two seconds after the mute.
void PublicChatRoomService::SendPublicBanMessage(const std::string& target, int days) {
  const std::string id = OwnBackendId();
  if (id.empty()) return;
  Send(PublicChatRecord{.kind = std::string(PublicChatRecord::kBan),
                        .sender = id,
                        .name = MyName(),
                        .badges = "0,0,0,0",
                        .time = TimeOfDay(),
                        .body = BanNoticeText(target, MyName(), days)}
           .ToText());
}

void PublicChatRoomService::SendPublicGiftMessage() {
  const auto receiver = CardPlayer();
  const std::string id = OwnBackendId();
  if (!receiver || id.empty()) return;
  // The total is read when the notice is sent and counts as 0 while the component is absent.
  const int given = Core().hasMyNumberOfGiftsToOtherPlayers() ? Core().myNumberOfGiftsToOtherPlayers().Number : 0;
  Send(PublicChatRecord{.kind = std::string(PublicChatRecord::kGift),
                        .sender = id,
                        .name = MyName(),
                        .badges = "0,0,0,0",
                        .time = TimeOfDay(),
                        .body = GiftNoticeText(MyName(), receiver->name, given)}
           .ToText());
}

void PublicChatRoomService::RepeatChat() {
  // The service comes in as a parameter, not a capture: a coroutine's frame keeps its parameters,
  // but captures live in the lambda object, which is gone after this statement.
  StartRoutine([](PublicChatRoomService& self) -> Routine {
    while (true) {
      // Built anew in each round, so the time, name and badges are current. The first announcement
      // goes out at once, the next after 150 seconds.
      const PublicChatRecord record{
          .kind = std::string(PublicChatRecord::kText),
          .sender = OwnBackendId().empty() ? std::string(PublicChatRecord::kNoId) : OwnBackendId(),
          .name = MyName(),
          .badges = BadgeFlags(),
          .time = TimeOfDay(),
          .body = ReplaceAll(kAnnouncement, "\u06cc", "\u064a")};
      Log::Info("{} this is msg", record.ToText());
      self.Send(record.ToText());
      co_await Seconds(kAnnouncementEvery);
    }
  }(*this));
}

void PublicChatRoomService::OpenPlayfabProfile() {
  const auto player = CardPlayer();
  const std::string& page = Settings::Current().player_page;
  // The page setting and the id are joined with nothing between them, so the setting must end with
  // its own separator. With no card or an empty setting nothing opens.
  if (player && !page.empty()) Device::OpenUrl(fmt::format("{}{}/overview", page, player->playfabId));
}

PublicChatElement& PublicChatRoomService::InstantiateChatPrefab() const {
  // The view is dereferenced unchecked, so the prefab in the scene must carry a
  // `PublicChatElement`.
  return *element_.Instantiate(ElementsParent).GetView<PublicChatElement>();
}

void PublicChatRoomService::Send(const std::string& record) const {
  DizozezaMirrorClientManager_CHAT::instance->SendPublicMessage(record, GetMyRegionChatRoomName());
}

void PublicChatRoomService::ClearInput() const { InptField.SetText(""); }

REGISTER_VIEW(PublicChatRoomService);

}  // namespace dicehaven
