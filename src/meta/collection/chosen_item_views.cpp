#include "kit/language/language_service.h"
#include "meta/collection/item_services.h"

// The views behind MyAvatar, MyDice and MyTitle. A choice that names no item leaves them as they are.
namespace dicehaven {
namespace {

class ChosenItemView : public View {
 protected:
  // A choice restored at login is restored before its golden mark.
  void ShowGoldenSoon(const CollectionItemView& item) {
    StopAllRoutines();
    After(0.2f, [this, &item] { node().Set("golden", item.IsGolden()); });
  }
};

class MyAvatarView final : public ChosenItemView, public IAnyMyAvatarListener {
  void Create() override { Core().Listen(*this); }
  void OnAnyMyAvatar(CoreEntity&, int id) override {
    const AvatarView* avatar = AvatarService::instance->Find(id);
    if (!avatar) return;
    node().As<Image>().SetSprite(avatar->MyImage);
    ShowGoldenSoon(*avatar);
  }
};
REGISTER_VIEW(MyAvatarView);

class MyDiceSetView final : public ChosenItemView, public IAnyMyDiceSetListener {
  void Create() override { Core().Listen(*this); }
  void OnAnyMyDiceSet(CoreEntity&, int id) override {
    const DiceSetView* dice = DiceSetService::instance->Find(id);
    if (!dice) return;
    node().As<Image>().SetSprite(dice->MyImage1);
    ShowGoldenSoon(*dice);
  }
};
REGISTER_VIEW(MyDiceSetView);

class MyTitleView final : public ChosenItemView, public IAnyMyTitleListener, public IAnyRefreshMyMetaDataListener {
  void Create() override { Core().Listen(*this); }
  void OnAnyRefreshMyMetaData(CoreEntity& request) override { OnAnyMyTitle(request, Core().myTitle().Index); }
  void OnAnyMyTitle(CoreEntity&, int id) override {
    const TitleView* title = TitleService::instance->Find(id);
    if (!title) return;
    node().Set("words", LanguageService::Words(title->MyText));
    node().Set("quality", static_cast<int>(title->Quality));
    ShowGoldenSoon(*title);
  }
};
REGISTER_VIEW(MyTitleView);

// The titles of the players around a table of four. A backgammon seat shows its own, so no scene has this.
class OpponentTitleView final : public View {
  void Create() override {
    ExposeSeat("OnRightTitle", Field("rightTitles"));
    ExposeSeat("OnTopTitle", Field("topTitles"));
    ExposeSeat("OnLeftTitle", Field("leftTitles"));
  }

  void ExposeSeat(std::string handler, std::vector<Node> labels) {
    Expose(std::move(handler), [labels](const SceneValue& id) {
      const TitleView& title = TitleService::instance->FindOrDefault(id.As<int>());
      for (const Node& label : labels) label.Set("words", LanguageService::Words(title.MyText));
    });
  }
};
REGISTER_VIEW(OpponentTitleView);

}  // namespace
}  // namespace dicehaven
