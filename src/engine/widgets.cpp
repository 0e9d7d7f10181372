/*
 * Gives the scene's QML objects typed C++ faces: reads, writes, calls and signal connections that
 * go by name. The methods keep no state of their own; a getter asks the scene each time and
 * converts what comes back. The names are plain strings, so one renamed in QML must be renamed
 * here too. Panel::Show and Prefab::Instantiate also call on Views, so that views can follow
 * before these methods return.
 */
#include "engine/widgets.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include "engine/internal/frame_steps.h"
#include "engine/internal/scene_access.h"
#include "engine/internal/view_elements.h"

namespace dicehaven {
namespace {

Tween TweenColor(const Handle& target, Rgba to, float seconds) {
  // The outer function reads the starting colour when TweenProperty calls it, not when the tween
  // is described, and returns the step that blends from there.
  return TweenProperty(target, "color", seconds, [=] {
    return [=, from = target.Get("color").As<Rgba>()](float share) {
      // Each channel, alpha included, blends on its own: red from 0.2 to 1 at a share of 0.25 is
      // 0.4.
      target.Set("color", Rgba{std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
                               std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)});
    };
  });
}

void OnPointer(const Handle& button, const char* signal, std::function<void(const PointerEvent&)> action) {
  button.On(signal, [action = std::move(action)](const SceneValue& pointer) {
    // Filled by position, in the order PointerEvent declares. All three are Vec2, so a swap would
    // compile unnoticed.
    action({pointer["position"].As<Vec2>(), pointer["pressPosition"].As<Vec2>(), pointer["delta"].As<Vec2>()});
  });
}

template <class T>
void OnValue(const Handle& sender, const char* signal, std::function<void(T)> action) {
  sender.On(signal, [action = std::move(action)](const SceneValue& value) { action(value.As<T>()); });
}

}  // namespace

void Text::SetText(std::string_view text) const { Set("content", text); }
std::string Text::GetText() const { return Get("content").As<std::string>(); }
void Text::SetRightToLeft(bool right_to_left) const { Set("rightToLeft", right_to_left); }
void Text::SetColor(Rgba color) const { Set("color", color); }
Tween Text::ColorTo(Rgba color, float seconds) const { return TweenColor(*this, color, seconds); }
// Qt takes whole pixels here: 17.6 becomes 18.
void Text::SetFontSize(float pixels) const { Set("font.pixelSize", qRound(pixels)); }
void Text::SetBold(bool bold) const { Set("font.bold", bold); }
// The enumerators have the values of Qt's AlignLeft, AlignRight and AlignHCenter, which makes the
// cast enough; a new one must match Qt too.
void Text::SetAlignment(Alignment alignment) const { Set("horizontalAlignment", static_cast<int>(alignment)); }
void Text::SetAutoSize(bool auto_size) const { Set("autoSize", auto_size); }
int Text::LineCount() const { return Get("lineCount").As<int>(); }

void Image::SetSprite(const Sprite& sprite) const { Set("sprite", sprite); }
Sprite Image::GetSprite() const { return Get("sprite").As<Sprite>(); }
void Image::SetColor(Rgba color) const { Set("color", color); }
Tween Image::ColorTo(Rgba color, float seconds) const { return TweenColor(*this, color, seconds); }

float Gauge::Fill() const { return Get("fill").As<float>(); }
void Gauge::SetFill(float fill) const { Set("fill", fill); }
Tween Gauge::FillTo(float fill, float seconds) const { return TweenTo("fill", fill, seconds); }

void Button::SetInteractable(bool interactable) const { Set("interactable", interactable); }
bool Button::IsInteractable() const { return Get("interactable").As<bool>(); }
void Button::SetName(std::string_view name) const { Set("name", name); }
void Button::Click() const { Call("click"); }
void Button::OnClick(std::function<void()> action) const { On("tapped", std::move(action)); }
void Button::OnTap(std::function<void(const PointerEvent&)> action) const {
  OnPointer(*this, "tapped", std::move(action));
}
void Button::OnBeginDrag(std::function<void(const PointerEvent&)> action) const {
  OnPointer(*this, "dragBegan", std::move(action));
}
void Button::OnDrag(std::function<void(const PointerEvent&)> action) const {
  OnPointer(*this, "dragMoved", std::move(action));
}
void Button::OnEndDrag(std::function<void(const PointerEvent&)> action) const {
  OnPointer(*this, "dragEnded", std::move(action));
}

bool Toggle::IsOn() const { return Get("isOn").As<bool>(); }
void Toggle::SetOn(bool on) const { Set("isOn", on); }
void Toggle::OnChanged(std::function<void(bool)> action) const { OnValue(*this, "toggled", std::move(action)); }

float Slider::GetValue() const { return Get("value").As<float>(); }
void Slider::SetValue(float value) const { Set("value", value); }
void Slider::OnChanged(std::function<void(float)> action) const { OnValue(*this, "moved", std::move(action)); }

void Dropdown::SetOptions(const std::vector<std::string>& options) const {
  Set("options", std::vector<SceneValue>(options.begin(), options.end()));
}
int Dropdown::Index() const { return Get("currentIndex").As<int>(); }
void Dropdown::SetIndex(int index) const { Set("currentIndex", index); }
void Dropdown::OnChanged(std::function<void(int)> action) const { OnValue(*this, "picked", std::move(action)); }

std::string InputField::GetText() const { return Get("text").As<std::string>(); }
void InputField::SetText(std::string_view text) const { Set("text", text); }
void InputField::Focus() const {
  if (QQuickItem* item = SceneAccess::Item(*this)) item->forceActiveFocus();
}
void InputField::OnChanged(std::function<void(const std::string&)> action) const {
  // The signal brings no text, so the action gets what the field holds when it fires.
  On("textEdited", [self = *this, action = std::move(action)] { action(self.GetText()); });
}
void InputField::OnSubmit(std::function<void()> action) const { On("accepted", std::move(action)); }

void Animator::Play(std::string_view clip) const {
  // An empty handle is skipped quietly; a player that answers false, having no such clip, throws.
  if (*this && !Call("play", clip).As<bool>()) throw SceneError("no clip is named " + std::string(clip));
}
void Animator::SetTrigger(std::string_view trigger) const {
  if (*this && !Call("trigger", trigger).As<bool>())
    throw SceneError("no clip has the trigger " + std::string(trigger));
}
void Animator::Stop() const { Call("stop"); }
void Animator::SetSpeed(float speed) const { Set("speed", speed); }
std::string Animator::CurrentClip() const { return Get("currentClip").As<std::string>(); }

void Particles::Play() const { Call("play"); }
void Particles::Stop() const { Call("stop"); }
bool Particles::IsPlaying() const { return Get("playing").As<bool>(); }

void Panel::Show() const {
  Call("show");
  // Reports the visibility changes at once, so views that `show` has made visible have had
  // OnEnable when this returns. It works through the whole queue, not just this panel's part.
  Views::Get().NotifySightChanges();
}
void Panel::Hide() const { Call("hide"); }
bool Panel::IsOpen() const { return Get("isOpen").As<bool>(); }
void Panel::OnShowStart(std::function<void()> action) const { On("showStarted", std::move(action)); }
void Panel::OnHideStart(std::function<void()> action) const { On("hideStarted", std::move(action)); }
void Panel::OnHidden(std::function<void()> action) const { On("hidden", std::move(action)); }

void ScrollList::ScrollToStart() const {
  // A Flickable's content need not begin at 0; a ListView, for one, can move its origin.
  Set("contentX", Get("originX"));
  Set("contentY", Get("originY"));
}
void ScrollList::ScrollToEnd() const {
  // The furthest offset is the content's height less the view's. With origin -50, content 900 and
  // view 600 the target is 250; content of 400 is shorter than the view, so the target stays at
  // the origin, -50.
  Set("contentY", Get("originY").As<float>() + std::max(0.f, Get("contentHeight").As<float>() - Size().y));
}

Node SnapList::Container() const { return Get("container").As<Node>(); }
std::vector<Node> SnapList::Panels() const {
  auto panels = Container().Children();
  // Positions in the result count active cards only: of A, B and C with B inactive, C is at 1.
  std::erase_if(panels, [](const Node& panel) { return !panel.IsActive(); });
  return panels;
}
int SnapList::CentredPanel() const { return Get("centredPanel").As<int>(); }
void SnapList::GoToPanel(int index) const { Call("goToPanel", index); }
void SnapList::OnPanelSelected(std::function<void(int)> action) const {
  OnValue(*this, "panelSelected", std::move(action));
}
void SnapList::OnDragStarted(std::function<void()> action) const { On("dragStarted", std::move(action)); }
void SnapList::OnDragEnded(std::function<void()> action) const { On("dragEnded", std::move(action)); }

Node Prefab::Instantiate(const Node& parent, const SceneValue::Record& properties) const {
  auto* component = qobject_cast<QQmlComponent*>(SceneAccess::Object(*this));
  QQuickItem* holder = SceneAccess::Item(parent);
  // Without a component, or an item to hold the copy, the caller gets an empty node and no
  // exception.
  if (!component || !holder) return {};

  // Creation is split in two so that parents and properties are in place before the copy is
  // completed. The creation context lets the copy see the names visible where the component was
  // declared.
  auto* copy = qobject_cast<QQuickItem*>(component->beginCreate(component->creationContext()));
  if (copy) {
    // The QObject parent owns the copy and destroys it; the parent item puts it in the visual tree
    // and so in the holder's window.
    copy->setParent(holder);
    copy->setParentItem(holder);
    component->setInitialProperties(copy, SceneAccess::Variant(properties).toMap());
    component->completeCreate();
  }
  if (!copy || component->isError()) throw SceneError("a prefab failed: " + component->errorString().toStdString());
  // Constructs and creates the copy's views before the caller gets the node, provided the holder
  // is in a window; otherwise they stay queued.
  Views::Get().CreateNew();
  return SceneAccess::Wrap(copy);
}

}  // namespace dicehaven
