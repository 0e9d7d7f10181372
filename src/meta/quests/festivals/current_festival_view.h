#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"
#include "values/quest_types.h"

namespace dicehaven {

// The menu's festive button and the festival marks of the shop and the boxes, dressed for the festival of the moment.
// A tap on the button plays the festival's own greeting: a panel, Santa's sleigh, a kiss or a ghost. The Yalda panel
// draws a poem's picture from the web folder of `links.poem_pictures`, and has no such button without one.
class CurrentFestivalView final : public Service<CurrentFestivalView>, public IAnyCurrentFestivalListener {
 public:
  void OnFestivalEventClicked();
  void OnNowruzClicked();
  void OnChristmasClicked();
  void OnHolloweenClicked();
  void OnYaldaClicked();
  void OnValentineClicked();
  void OnSummerClicked();
  void OnPoemPictureClicked();

 private:
  // What a festival with pictures wears.
  struct Dress {
    Sprite button;
    Sprite mark;
    // The colours of its sparks.
    SceneValue material;
    // The avatars' mark, else the checkers'.
    bool on_avatars = false;
  };

  void Create() override;
  void Start() override;
  void OnAnyCurrentFestival(CoreEntity& entity, FestivalMode mode) override;
  Dress DressOf(FestivalMode mode) const;
  void UseMaterial(FestivalMode mode) const;
  Routine ComeBack();
  Routine ShowSummer();
  Routine ShowChristmas();
  Routine ShowValentine();
  Routine DrawPoemPicture(std::string address);

  const Node Parent = Field("festiveButton");
  const Image IconImage = Field("festiveIcon");
  const Node IconParenTransform = Field("festiveIconParent");
  const Image AvatarSignIcon = Field("avatarSignIcon");
  const Image CardBackSignIcon = Field("cardBackSignIcon");
  const Image LootBoxMenuSignIcon = Field("lootBoxMenuSignIcon");
  const Image LootBoxSealSignIcon = Field("lootBoxSealSignIcon");
  const Particles particle = Field("particle");
  const Particles HitParticleSystem = Field("hitParticleSystem");

  const Sprite NowruzSprite = Field("nowruzSprite");
  const Sprite ChristmasSprite = Field("christmasSprite");
  const Sprite HolloweenSprite = Field("holloweenSprite");
  const Sprite YaldaSprite = Field("yaldaSprite");
  const Sprite ValentineSprite = Field("valentineSprite");
  const Sprite SummerSprite = Field("summerSprite");
  const Sprite NowruzIconSprite = Field("nowruzIconSprite");
  const Sprite ChristmasIconSprite = Field("christmasIconSprite");
  const Sprite HolloweenIconSprite = Field("holloweenIconSprite");
  const Sprite YaldaIconSprite = Field("yaldaIconSprite");
  const Sprite ValentineIconSprite = Field("valentineIconSprite");
  const Sprite SummerIconSprite = Field("summerIconSprite");
  const SceneValue NowruzIconMaterial = Field("nowruzIconMaterial");
  const SceneValue ChristmasIconMaterial = Field("christmasIconMaterial");
  const SceneValue HolloweenIconMaterial = Field("holloweenIconMaterial");
  const SceneValue YaldaIconMaterial = Field("yaldaIconMaterial");
  const SceneValue ValentineIconMaterial = Field("valentineIconMaterial");
  const SceneValue SummerIconMaterial = Field("summerIconMaterial");

  const Panel NowruzPanel = Field("nowruzPanel");
  const Panel YaldaPanel = Field("yaldaPanel");
  const Node SummerPanel = Field("summerPanel");
  const Node ChristmasPanel = Field("christmasPanel");
  const Node SantaMainTransform = Field("santa");
  const Node Santa1Transform = Field("santaFrom");
  const Node Santa2Transform = Field("santaTo");
  const Node ValentineKissPanel = Field("valentineKissPanel");
  const Node ValentineKissTransform = Field("valentineKiss");
  const Node Holloween_Ghost_Image = Field("ghost");
  const Node PoemPictureButton = Field("poemPictureButton");
  const Panel PoemPicturePanel = Field("poemPicturePanel");
  const Image PoemPictureImage = Field("poemPicture");
  const Node FalLoading = Field("poemLoading");

  Tween ghost_;
};

}  // namespace dicehaven
