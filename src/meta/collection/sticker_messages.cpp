/*
 * Moves stickers between the send request, the online message and the received components that the
 * bubbles show. A request becomes a message with the sender's id, and an incoming message becomes
 * a plain received sticker or, for a spectator, one that is assigned to the first or second
 * player. Against a bot the same request may also set off a delayed answer, made as a plain
 * received sticker so that it is shown like a real one.
 */
#include "meta/collection/sticker_messages.h"

#include "app/game_controller.h"
#include "base/log.h"
#include "base/random.h"
#include "match/flow/seats.h"
#include "meta/collection/emoji_service.h"
#include "protocol/op_codes.h"
#include "values/collection_records.h"

namespace dicehaven {
namespace {

class SendStickerSystem final : public CoreReactiveSystem {
 public:
  explicit SendStickerSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::SendEmoji)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasSendEmoji(); }
  void Execute(CoreEntity& request) override {
    const EmojiView* sticker = EmojiService::instance->Find(request.sendEmoji().Id);
    // A request with an unknown id sends nothing.
    if (!sticker) return;
    const StickerMessage message{sticker->Id, sticker->IsGolden(), OwnBackendId()};
    core.CreateEntity().AddSendOnlineMessage(OpCodes::Sticker, message.ToString());
  }

  // A player who has never reached the backend can still send stickers to the computer.
  std::string OwnBackendId() const {
    // Either the entity or its id may be absent; the message then carries an empty sender id.
    const CoreEntityRef backend = core.backendEntity();
    return backend && backend->hasBackendId() ? backend->backendId().value : "";
  }
};

class OnStickerMessageReceivedActionSystem final : public CoreReactiveSystem {
 public:
  explicit OnStickerMessageReceivedActionSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnlineMessageReceived)) {}

 private:
  bool Filter(const CoreEntity& received) const override {
    return received.hasOnlineMessageReceived() && received.onlineMessageReceived().OpCode == OpCodes::Sticker;
  }
  void Execute(CoreEntity& received) override {
    const std::string& text = received.onlineMessageReceived().Message;
    const auto sticker = StickerMessage::Parse(text);
    if (!sticker) return Log::Warning("Skipped an unreadable sticker message");
    CoreEntity& message = core.CreateEntity();
    // Both the spectating flag and the first player's data are needed to tell the senders apart;
    // otherwise the sticker counts as the opponent's. The sender is matched by the end of the
    // text. The hyphen in front keeps an id of 7A from matching a text that ends in -17A. Whoever
    // is not the first player is taken for the second.
    if (!core.hasSpectatingGame() || !core.hasP1SpectatorMetaData()) {
      message.AddRecievedEmoji(sticker->id, sticker->golden);
    } else if (text.ends_with("-" + core.p1SpectatorMetaData().PlayfabId)) {
      message.AddP1RecievedEmoji(sticker->id, sticker->golden);
    } else {
      message.AddP2RecievedEmoji(sticker->id, sticker->golden);
    }
  }
};

// The answer is made up on this device; nothing is sent to the room.
class AnswerEmojiForBotSystem final : public CoreReactiveSystem {
 public:
  explicit AnswerEmojiForBotSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::SendEmoji)) {}

 private:
  static constexpr int kAnswerPercent = 70;
  static constexpr int kDefaultStickerPercent = 70;
  static constexpr int kGoldenPercent = 10;

  static bool Chance(int percent) { return Random().Range(0, 100) < percent; }

  // The draw is made once per batch, so several requests in one batch get at most one answer.
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!Chance(kAnswerPercent)) return;
    // The delayed call uses this system, so the system has to exist until the delay has run out.
    GameController::instance->DoActionWithDelay(Random().Range(2.1f, 5.1f), [this] { Answer(); });
  }

  void Answer() {
    // Checked after the wait and not before it, as the bot may have left or the chat been muted in
    // the meantime.
    if (!AnySeatHasBot() || core.isOpponentIngameChatMute()) return;
    const bool is_default = Chance(kDefaultStickerPercent);
    // A copy, so that the erasing below leaves the service's own list whole.
    std::vector<EmojiView*> stickers = EmojiService::instance->EmojiViews;
    std::erase_if(stickers, [=](const EmojiView* sticker) { return sticker->Default != is_default; });
    // The store build may show no stickers at all.
    if (stickers.empty()) return;
    const int id = Random().Pick(stickers)->Id;
    // Default stickers are never golden. When both sorts are available, about 30 in 100 answers
    // are other stickers, and a tenth of those are golden, which makes about 3 in 100.
    core.CreateEntity().AddRecievedEmoji(id, !is_default && Chance(kGoldenPercent));
  }
};

}  // namespace

StickerMessagesFeature::StickerMessagesFeature(Contexts& contexts) : Feature("StickerMessagesFeature") {
  Add<SendStickerSystem>(contexts);
  Add<OnStickerMessageReceivedActionSystem>(contexts);
  Add<AnswerEmojiForBotSystem>(contexts);
}

}  // namespace dicehaven
