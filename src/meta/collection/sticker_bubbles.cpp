/*
 * Shows stickers in two bubbles, a near one for what is sent and a far one for what is received.
 * The listener view turns each sticker component into a sound and a Pop on the right bubble, and
 * the bubble runs its own timed animation. Received messages are marked for destruction once
 * shown, whereas a send request is left alone because other systems read it too.
 */
#include "engine/navigation.h"
#include "kit/audio/audio_service.h"
#include "meta/collection/emoji_service.h"

namespace dicehaven {
namespace {

// The `StickerBubble` of one player.
class StickerBubbleView final : public View {
 public:
  // A newer sticker takes the place of the one that is showing. An unknown id leaves the last picture.
  void Pop(int id, bool golden) {
    if (const EmojiView* view = EmojiService::instance->Find(id)) sticker_.SetSprite(view->MyImage);
    golden_mark_.SetActive(golden);
    // Without this the earlier routine would hide the newer sticker too soon: if one pops at 0 s
    // and the next at 2 s, the first would start shrinking the bubble at 3.5 s, after only 1.5 s
    // of the second.
    StopAllRoutines();
    StartRoutine(GrowWaitShrink());
  }

 private:
  static constexpr float kScaleSeconds = 0.2f;
  static constexpr float kShowSeconds = 3.5f;

  Routine GrowWaitShrink() {
    // A tween begun by the stopped routine could still be changing the scale. The scale then goes
    // to 0 before the node is active, so the bubble never flashes at full size.
    node().KillTweens();
    node().SetScale(0);
    node().SetActive(true);
    // Not awaited, so the growth counts towards the showing time: the bubble is up for 3.5 s and
    // gone after about 3.7 s.
    node().ScaleTo(1, kScaleSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kShowSeconds);
    co_await node().ScaleTo(0, kScaleSeconds).SetEase(Ease::InBack);
    node().SetActive(false);
  }

  Image sticker_ = Field("sticker");
  Node golden_mark_ = Field("goldenMark");
};
REGISTER_VIEW(StickerBubbleView);

class SentAndReceivedEmojiViews final : public View,
                                        public IAnySendEmojiListener,
                                        public IAnyRecievedEmojiListener,
                                        public IAnyP1RecievedEmojiListener,
                                        public IAnyP2RecievedEmojiListener {
  void Create() override { Core().Listen(*this); }

  void OnAnySendEmoji(CoreEntity&, int id) override {
    AudioService::instance->PlaySound(Clips::Notif);
    Navigation::Send("Close_Stickers");
    const EmojiView* view = EmojiService::instance->Find(id);
    // A send request carries just the id, so gold is looked up in the player's own collection. An
    // unknown id counts as not golden.
    sent_->Pop(id, view && view->IsGolden());
  }

  void OnAnyRecievedEmoji(CoreEntity& message, int id, bool golden) override {
    Deliver(message, received_, id, golden);
  }
  // For a spectator, the first player has the near bubble.
  void OnAnyP1RecievedEmoji(CoreEntity& message, int id, bool golden) override { Deliver(message, sent_, id, golden); }
  void OnAnyP2RecievedEmoji(CoreEntity& message, int id, bool golden) override {
    Deliver(message, received_, id, golden);
  }

  // Here gold comes with the message, as it depends on the sender's collection and not on this
  // player's.
  static void Deliver(CoreEntity& message, const Ref<StickerBubbleView>& bubble, int id, bool golden) {
    AudioService::instance->PlaySound(Clips::Notif);
    bubble->Pop(id, golden);
    message.isCoreDestroyed(true);
  }

  Ref<StickerBubbleView> sent_ = Field("sentBubble");
  Ref<StickerBubbleView> received_ = Field("receivedBubble");
};
REGISTER_VIEW(SentAndReceivedEmojiViews);

}  // namespace
}  // namespace dicehaven
