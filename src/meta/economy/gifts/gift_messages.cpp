/*
 * Sends and receives the messages of a gift exchange, through the match's room or the friend chat.
 * Both receivers check the sender and the text, then meet in Receive, which hands the message on
 * by op code together with the way it came. A request is simply stored, while an answer or a gift
 * must match, in player and in route, what this player's own request or acceptance left in the
 * core context. What passes becomes components and entities that the gift systems react to.
 */
#include "meta/economy/gifts/gift_messages.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/prefs_keys.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "net/client/in_room_messages.h"

namespace dicehaven {
namespace {

// Backend ids are far shorter; a longer text is no id and is not worth a look.
constexpr size_t kLongestBackendId = 64;

// Rests on the order of the op codes, with the declined answer lowest and the request highest. A
// gift code outside that range would never reach the receiver.
bool IsGiftOpCode(int op_code) {
  return op_code >= OpCodes::IngameGiftRequestDeclined && op_code <= OpCodes::IngameGiftRequestSent;
}

void ReceiveRequest(GiftRoute route, const std::string& giver) {
  CoreContext& core = Core();
  // A newer request replaces one still open. The route is stored with it, because the answer goes
  // back by it.
  core.ReplaceGiftRequestReceived(giver);
  core.ReplaceGiftRequestReceivedRoute(route);
}

// Only the player asked may answer, and only by the way the request went.
void ReceiveAnswer(const GiftMessage& answer, GiftRoute route, const std::string& sender) {
  CoreContext& core = Core();
  if (!core.hasGiftRequestSent() || !core.hasGiftRequestSentRoute())
    return Log::Info("Ignoring a gift answer from {}: no request of ours is waiting", sender);
  if (core.giftRequestSentRoute().Value != route)
    return Log::Warning("Ignoring a gift answer from {}: the request went the other way", sender);
  if (core.giftRequestSent().TargetsPlayfabId != sender)
    return Log::Warning("Ignoring a gift answer from {}: the request went to somebody else", sender);
  // The systems that react to this entity also remove the sent request, after which a repeated
  // answer stops at the first check above.
  CoreEntity& reply = core.CreateEntity();
  answer.op_code == kGiftAcceptedMessage.op_code ? reply.isTargetAcceptedGiftRequest(true)
                                                 : reply.isTargetDeclinedGiftRequest(true);
}

// A gift counts once, from the player whose request was accepted, by the way of that request.
void ReceiveGift(GiftRoute route, const std::string& giver) {
  CoreContext& core = Core();
  if (!core.hasAcceptedGiftRequester())
    return Log::Warning("Ignoring a gift from {}: no request of theirs was accepted", giver);
  const auto& [accepted, accepted_route] = core.acceptedGiftRequester();
  if (accepted != giver || accepted_route != route)
    return Log::Warning("Ignoring a gift from {}: the accepted request was {}'s, or came the other way", giver,
                        accepted);
  core.RemoveAcceptedGiftRequester();
  // The stored key must go with the component: the next start restores the acceptance from it, and
  // a second gift would then be let in.
  Prefs::DeleteKey(PrefsKeys::GiftAcceptedFromKey());
  core.CreateEntity().AddRecievedActualGift(giver);
}

void Receive(int op_code, GiftRoute route, const std::string& sender) {
  switch (op_code) {
    case kGiftRequestMessage.op_code: return ReceiveRequest(route, sender);
    case kGiftAcceptedMessage.op_code: return ReceiveAnswer(kGiftAcceptedMessage, route, sender);
    case kGiftDeclinedMessage.op_code: return ReceiveAnswer(kGiftDeclinedMessage, route, sender);
    case kActualGiftMessage.op_code: return ReceiveGift(route, sender);
    default: return;
  }
}

}  // namespace

GiftRoute CurrentGiftRoute(CoreContext& core) {
  return ChooseGiftRoute(core.isOnMainMenu(), core.hasSpectatingGame(), core.hasSpectatorsInGame());
}

bool IsPlausibleBackendId(std::string_view text) {
  // The cast is needed because isalnum is undefined for negative values, which bytes beyond ASCII
  // can be where char is signed.
  const auto allowed = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
  return !text.empty() && text.size() <= kLongestBackendId && std::ranges::all_of(text, allowed);
}

void SendGiftMessage(const GiftMessage& message, GiftRoute route, const std::string& peer, std::string in_room_text) {
  // Only one of the two last parameters is used: the text in the room, the peer by the chat.
  if (route == GiftRoute::InRoom) return SendOnlineMessage(message.op_code, std::move(in_room_text));
  Core().CreateEntity().AddChatMessage(message.chat_word, ChatMessageType::Sent, peer, 0);
}

bool ReceiveGiftChatWord(const std::string& sender, std::string_view word) {
  constexpr GiftMessage kMessages[] = {kGiftRequestMessage, kGiftAcceptedMessage, kGiftDeclinedMessage,
                                       kActualGiftMessage};
  // The word is compared by content, since a string_view stands on one side of the comparison.
  const auto* message = std::ranges::find(kMessages, word, &GiftMessage::chat_word);
  if (message == std::end(kMessages)) return false;
  if (!IsPlausibleBackendId(sender) || sender == OwnBackendId()) {
    Log::Warning("Ignoring the gift word {} from \"{}\"", word, sender);
    // True means that the word belongs to the exchange, not that it was accepted.
    return true;
  }
  Receive(message->op_code, GiftRoute::FriendChat, sender);
  return true;
}

bool CreateAllGiftRequestsWithOnlineMessageReceivedSystem::Filter(const CoreEntity& message) const {
  return message.hasOnlineMessageReceived() && IsGiftOpCode(message.onlineMessageReceived().OpCode);
}

// In the room the sender is always the player across the board, whose id the server vouches for: a request must
// name that player as its giver, and an answer or a gift must name this player as its receiver.
void CreateAllGiftRequestsWithOnlineMessageReceivedSystem::Execute(CoreEntity& message) {
  const auto& [op_code, text] = message.onlineMessageReceived();
  // Until this check passes the text may hold anything, so only its length is logged; the later
  // warning can print it.
  if (!IsPlausibleBackendId(text))
    return Log::Warning("Ignoring the gift message {}: its text of {} bytes is no id", op_code, text.size());
  const std::optional<std::string> opponent = OpponentSeatId();
  if (!opponent) return Log::Warning("Ignoring the gift message {}: nobody sits across the board", op_code);
  // With A1 across the board and B2 playing here, a request must read A1, and an answer or a gift
  // B2.
  const std::string expected = op_code == kGiftRequestMessage.op_code ? *opponent : OwnBackendId();
  if (text != expected)
    return Log::Warning("Ignoring the gift message {}: it names {} where {} was due", op_code, text, expected);
  // The opponent's id is passed on rather than the text, which in an answer or a gift is this
  // player's own id.
  Receive(op_code, GiftRoute::InRoom, *opponent);
}

}  // namespace dicehaven
