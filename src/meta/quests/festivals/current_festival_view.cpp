/*
 * Dresses the menu's festive button and the collection's marks for the current festival, and plays
 * that festival's greeting on a tap. A change of festival picks the pictures from one table, and a
 * tap looks up the mode again to choose the greeting. Greetings run as routines or tweens beside
 * the button's own shrinking and return, without waiting for each other. The poem picture is a
 * separate path, which downloads a random image and is offered only when the settings name a host.
 */
#include "meta/quests/festivals/current_festival_view.h"

#include "app/settings.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/device.h"
#include "engine/net/http.h"

namespace dicehaven {
namespace {

// Both in seconds: how long the button takes to shrink or grow, and how long it waits before
// growing back.
constexpr float kShrink = 0.3f;
constexpr float kBackAfter = 7;
// The pictures of the poem divination, 1.jpg to 489.jpg.
constexpr int kPoemPictures = 489;

}  // namespace

// The scene reaches these methods by the quoted names, so the strings have to stay as the scene
// has them.
void CurrentFestivalView::Create() {
  Expose("OnFestivalEventClicked", &CurrentFestivalView::OnFestivalEventClicked);
  Expose("OnPoemPictureClicked", &CurrentFestivalView::OnPoemPictureClicked);
}

void CurrentFestivalView::Start() {
  PoemPictureButton.SetActive(!Settings::Current().poem_pictures.empty());
  Holloween_Ghost_Image.SetActive(false);
  SummerPanel.SetActive(false);
  ChristmasPanel.SetActive(false);
  ValentineKissPanel.SetActive(false);
  Core().Listen(*this);
}

// A dress is button picture, mark picture, spark material and, when true, the mark on avatars
// instead of card backs. An empty button picture tells the caller there is nothing to put on.
CurrentFestivalView::Dress CurrentFestivalView::DressOf(FestivalMode mode) const {
  switch (mode) {
    case FestivalMode::Nowruz: return {NowruzSprite, NowruzIconSprite, NowruzIconMaterial};
    case FestivalMode::Christmas: return {ChristmasSprite, ChristmasIconSprite, ChristmasIconMaterial};
    case FestivalMode::Fall: return {HolloweenSprite, HolloweenIconSprite, HolloweenIconMaterial, true};
    case FestivalMode::Yalda: return {YaldaSprite, YaldaIconSprite, YaldaIconMaterial};
    case FestivalMode::Valentine: return {ValentineSprite, ValentineIconSprite, ValentineIconMaterial, true};
    case FestivalMode::Summer: return {SummerSprite, SummerIconSprite, SummerIconMaterial, true};
    case FestivalMode::None:
    case FestivalMode::Spring:
    case FestivalMode::ChineseNewYear: return {};
  }
  return {};
}

// Spring and the Chinese New Year have no pictures of their own: the button keeps what it shows, with no mark.
void CurrentFestivalView::OnAnyCurrentFestival(CoreEntity&, FestivalMode mode) {
  Parent.SetActive(mode != FestivalMode::None);
  // All marks go off first, because a new dress lights only one of the avatar and card back marks
  // and the other could remain from the last festival.
  for (const Image& mark : {AvatarSignIcon, CardBackSignIcon, LootBoxMenuSignIcon, LootBoxSealSignIcon}) {
    mark.SetActive(false);
  }
  // A tap may have shrunk the button; a new festival shows it at full size at once.
  IconParenTransform.SetScale(1);
  const Dress dress = DressOf(mode);
  if (!dress.button) return;
  IconImage.SetSprite(dress.button);
  for (const Image& mark : {AvatarSignIcon, CardBackSignIcon, LootBoxMenuSignIcon, LootBoxSealSignIcon}) {
    mark.SetSprite(dress.mark);
  }
  (dress.on_avatars ? AvatarSignIcon : CardBackSignIcon).SetActive(true);
  LootBoxMenuSignIcon.SetActive(true);
  LootBoxSealSignIcon.SetActive(true);
}

void CurrentFestivalView::UseMaterial(FestivalMode mode) const { particle.Set("colors", DressOf(mode).material); }

// The button hides for a while; a festival without a greeting only plays its sparks.
void CurrentFestivalView::OnFestivalEventClicked() {
  // The shrink and the wait start together, so the button starts to grow 7 seconds after the tap
  // and is whole at about 7.3.
  IconParenTransform.ScaleTo(0, kShrink);
  StartRoutine(ComeBack());
  HitParticleSystem.Play();
  switch (Core().hasCurrentFestival() ? Core().currentFestival().Mode : FestivalMode::None) {
    case FestivalMode::Nowruz: OnNowruzClicked(); break;
    case FestivalMode::Christmas: OnChristmasClicked(); break;
    case FestivalMode::Fall: OnHolloweenClicked(); break;
    case FestivalMode::Yalda: OnYaldaClicked(); break;
    case FestivalMode::Valentine: OnValentineClicked(); break;
    case FestivalMode::Summer: OnSummerClicked(); break;
    case FestivalMode::None:
    case FestivalMode::Spring:
    case FestivalMode::ChineseNewYear: break;
  }
  // Played last, after the greeting has chosen its material, so the sparks come in the festival's
  // own colors.
  particle.Play();
}

Routine CurrentFestivalView::ComeBack() {
  co_await Seconds(kBackAfter);
  co_await IconParenTransform.ScaleTo(1, kShrink);
}

void CurrentFestivalView::OnNowruzClicked() {
  UseMaterial(FestivalMode::Nowruz);
  NowruzPanel.Show();
}

void CurrentFestivalView::OnYaldaClicked() {
  YaldaPanel.Show();
  UseMaterial(FestivalMode::Yalda);
}

void CurrentFestivalView::OnSummerClicked() {
  UseMaterial(FestivalMode::Summer);
  StartRoutine(ShowSummer());
}

// The 6 seconds end before the button starts to come back at 7, so lengthening one means looking
// at the other.
Routine CurrentFestivalView::ShowSummer() {
  SummerPanel.SetActive(true);
  co_await Seconds(6);
  SummerPanel.SetActive(false);
}

void CurrentFestivalView::OnChristmasClicked() {
  UseMaterial(FestivalMode::Christmas);
  StartRoutine(ShowChristmas());
}

// Santa's sleigh crosses the panel.
Routine CurrentFestivalView::ShowChristmas() {
  ChristmasPanel.SetActive(true);
  co_await Seconds(0.3f);
  // The sleigh is put back at its start each time, as the last crossing left it at the far end. It
  // leaves at 0.3 seconds, arrives at 5.3, and the panel closes at 6.3.
  SantaMainTransform.SetWorldPosition(Santa1Transform.WorldPosition());
  SantaMainTransform.MoveToWorld(Santa2Transform.WorldPosition(), 5).SetEase(Ease::Linear);
  co_await Seconds(6);
  ChristmasPanel.SetActive(false);
}

void CurrentFestivalView::OnValentineClicked() {
  UseMaterial(FestivalMode::Valentine);
  StartRoutine(ShowValentine());
}

// The tweens are not awaited; the pauses between them set the pace. The kiss shows at 1 second,
// grows from 1.3, shakes from 1.6, swells from 2.4 and is gone at 3.4.
Routine CurrentFestivalView::ShowValentine() {
  co_await Seconds(1);
  ValentineKissPanel.SetActive(true);
  ValentineKissTransform.SetScale(0);
  ValentineKissTransform.SetRotation(0);
  co_await Seconds(0.3f);
  ValentineKissTransform.ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
  co_await Seconds(0.3f);
  ValentineKissTransform.PunchRotation(5, 1, 10);
  co_await Seconds(0.8f);
  ValentineKissTransform.ScaleTo(1.2f, 0.1f);
  co_await Seconds(1);
  ValentineKissPanel.SetActive(false);
}

// A second tap starts the ghost again.
void CurrentFestivalView::OnHolloweenClicked() {
  UseMaterial(FestivalMode::Fall);
  // Without this, the earlier tween would finish during the new one and its OnComplete would hide
  // the ghost halfway.
  ghost_.Kill();
  Holloween_Ghost_Image.SetOpacity(1);
  Holloween_Ghost_Image.SetScale(0);
  Holloween_Ghost_Image.SetActive(true);
  Holloween_Ghost_Image.FadeTo(0, 2);
  ghost_ = Holloween_Ghost_Image.ScaleTo(5, 2).OnComplete([ghost = Holloween_Ghost_Image] { ghost.SetActive(false); });
}

void CurrentFestivalView::OnPoemPictureClicked() {
  const std::string& host = Settings::Current().poem_pictures;
  if (host.empty()) return;
  YaldaPanel.Hide();
  PoemPicturePanel.Show();
  // Cleared before the download, so that a failure does not leave the previous poem's picture on
  // the panel.
  PoemPictureImage.SetSprite({});
  // The upper bound is left out, hence the + 1: the draw runs from 1 to 489.
  const int number = Random().Range(1, kPoemPictures + 1);
  StartRoutine(DrawPoemPicture(Settings::Current().UrlOf(host) + std::to_string(number) + ".jpg"));
}

// A failed download leaves the loading mark in place.
Routine CurrentFestivalView::DrawPoemPicture(std::string address) {
  FalLoading.SetActive(true);
  std::optional<HttpResponse> answer;
  // The callback only stores the answer, and the routine picks it up on the wait below. WhileAlive
  // ties the callback to the life of this view.
  Fetch({.url = address}, WhileAlive([&answer](const HttpResponse& response) { answer = response; }));
  co_await Until([&answer] { return answer.has_value(); });
  if (!answer->Succeeded()) co_return Log::Warning("The poem's picture did not come: {}", answer->failure);
  // A successful response may still hold something other than an image, so decoding is checked
  // separately before the loading mark goes.
  const std::optional<Sprite> picture = DecodeSprite(answer->body);
  if (!picture) co_return Log::Warning("The poem's answer is no picture, and is not shown");
  FalLoading.SetActive(false);
  PoemPictureImage.SetSprite(*picture);
}

REGISTER_VIEW(CurrentFestivalView);

}  // namespace dicehaven
