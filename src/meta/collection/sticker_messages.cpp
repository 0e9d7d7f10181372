#include "meta/collection/sticker_messages.h"

#include "base/log.h"
#include "meta/collection/collection_records.h"
#include "meta/collection/emoji_service.h"
#include "net/protocol/op_codes.h"

namespace dicehaven {
namespace {

class SendStickerSystem final : public CoreReactiveSystem {
 public:
  explicit SendStickerSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::SendEmoji)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasSendEmoji(); }
  void Execute(CoreEntity& request) override {
    const EmojiView* sticker = EmojiService::instance->Find(request.sendEmoji().Id);
    if (!sticker) return;
    const StickerMessage message{sticker->Id, sticker->IsGolden(), OwnBackendId()};
    core.CreateEntity().AddSendOnlineMessage(OpCodes::Sticker, message.ToString());
  }

  // A player who has never reached the backend can still send stickers to the computer.
  std::string OwnBackendId() const {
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
    if (const auto sticker = StickerMessage::Parse(received.onlineMessageReceived().Message)) {
      core.CreateEntity().AddRecievedEmoji(sticker->id, sticker->golden);
    } else {
      Log::Warning("Skipped an unreadable sticker message");
    }
  }
};

}  // namespace

StickerMessagesFeature::StickerMessagesFeature(Contexts& contexts) : Feature("StickerMessagesFeature") {
  Add<SendStickerSystem>(contexts);
  Add<OnStickerMessageReceivedActionSystem>(contexts);
}

}  // namespace dicehaven
