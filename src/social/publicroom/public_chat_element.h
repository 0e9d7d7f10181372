#pragma once

#include <array>
#include <string>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

class PublicChatElement;

// One badge of a message's sender; a tap tells what it means.
class PublicBadgeView final : public View {
 public:
  void SetType(BadgeType type);
  void Hide() const { node().SetActive(false); }
  void HideDescription();

 private:
  void Create() override { Expose("OnClicked", &PublicBadgeView::OnClicked); }
  void OnClicked();

  const Image MyImage = Field("picture");
  const Text DescriptionText = Field("descriptionText");
  BadgeType Type = BadgeType::GiftedPlus1Time;
  PublicChatElement* Parent = nullptr;
  RoutineHandle description_;
};

// One message of the public chat room, in the room's list for as long as its entity lives.
class PublicChatElement final : public View, public IPublicChatMessageReceivedListener, public ICoreDestroyedListener {
 public:
  void HideBadgeDescriptions();

 private:
  void Create() override;
  void OnPublicChatMessageReceived(CoreEntity& entity, PublicChatMessageType type, const std::string& playfabId,
                                   const std::string& name, const std::string& badges, const QnTimeSpan& time,
                                   const std::string& msg) override;
  void OnCoreDestroyed(CoreEntity&) override { node().Destroy(); }
  void OnClicked();
  void CopyMyMessage();

  // How many badge slots the flags light; the last colour set is the name's.
  int ShowBadges(const std::string& badges);
  void ShowSticker(const std::string& body, bool golden);

  const Button Bubble = Field("bubble");
  const Text NameText = Field("nameText");
  const Text MessageText = Field("messageText");
  const std::array<Ref<PublicBadgeView>, 5> Badges = {Field("giftBadge"), Field("plusBadge"), Field("specialBadge"),
                                                      Field("moderatorBadge"), Field("championBadge")};
  const Image AvatarImage = Field("avatar");
  const Node BorderImage = Field("avatarRing");
  const Image StickerImage = Field("sticker");
  const Node GoldenFrame = Field("goldenFrame");
  const Button CopyButton = Field("copyButton");
  const Node CopiedNotice = Field("copiedNotice");
  const Particles Celebration = Field("celebration");

  CoreEntityRef LinkedEntity;
  PublicChatMessageType type_ = PublicChatMessageType::Regular;
  std::string MyPlayfabId;
  std::string name_;
  std::string MyMessage;
  bool _isSticker = false;
  RoutineHandle notice_;
};

}  // namespace dicehaven
