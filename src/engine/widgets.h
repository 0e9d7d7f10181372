#pragma once

#include "engine/handle.h"
#include "engine/tween.h"

// The handles of the scene's primitives. Each names the QML type it stands for; the kit's controls are built on them.
namespace dicehaven {

enum class Alignment { Left = 1, Right = 2, Centre = 4 };

// `TextElement`. Always plain text.
class Text : public Node {
 public:
  static constexpr const char* kMark = "content";

  void SetText(std::string_view text) const;
  std::string GetText() const;
  void SetRightToLeft(bool right_to_left) const;
  void SetColor(Rgba color) const;
  Tween ColorTo(Rgba color, float seconds) const;
  void SetFontSize(float pixels) const;
  void SetBold(bool bold) const;
  void SetAlignment(Alignment alignment) const;
  // Shrinks the text to fit its box.
  void SetAutoSize(bool auto_size) const;
  int LineCount() const;
};

// `Picture`.
class Image : public Node {
 public:
  static constexpr const char* kMark = "sprite";

  void SetSprite(const Sprite& sprite) const;
  Sprite GetSprite() const;
  // Multiplies the picture's colours.
  void SetColor(Rgba color) const;
  Tween ColorTo(Rgba color, float seconds) const;
};

// Anything with a `fill` from 0 to 1: a `Picture`, a progress bar.
class Gauge : public Node {
 public:
  static constexpr const char* kMark = "fill";
  // A `Picture` filled round its centre is drawn in whole degrees: this many steps to the whole.
  static constexpr int kRadialSteps = 360;

  float Fill() const;
  void SetFill(float fill) const;
  Tween FillTo(float fill, float seconds) const;
};

// In world coordinates.
struct PointerEvent {
  Vec2 position;
  Vec2 press_position;
  // Since the last event of the drag.
  Vec2 delta;
};

// `Button`.
class Button : public Node {
 public:
  static constexpr const char* kMark = "interactable";

  void SetInteractable(bool interactable) const;
  bool IsInteractable() const;
  // What the driver calls it.
  void SetName(std::string_view name) const;

  // Does what a tap at its centre does, unless it is switched off.
  void Click() const;
  void OnClick(std::function<void()> action) const;
  void OnTap(std::function<void(const PointerEvent&)> action) const;
  // For a button that is `draggable`. A drag is not a click.
  void OnBeginDrag(std::function<void(const PointerEvent&)> action) const;
  void OnDrag(std::function<void(const PointerEvent&)> action) const;
  void OnEndDrag(std::function<void(const PointerEvent&)> action) const;
};

// `Toggle`. Here and below, `OnChanged` reports what the player does, not what code sets.
class Toggle : public Button {
 public:
  static constexpr const char* kMark = "isOn";

  bool IsOn() const;
  void SetOn(bool on) const;
  void OnChanged(std::function<void(bool on)> action) const;
};

// `Slider`, from 0 to 1.
class Slider : public Node {
 public:
  static constexpr const char* kMark = "value";

  float GetValue() const;
  void SetValue(float value) const;
  void OnChanged(std::function<void(float value)> action) const;
};

// Anything with `options`, a `currentIndex` and a signal `picked(int)`: the kit's drop-down.
class Dropdown : public Node {
 public:
  static constexpr const char* kMark = "options";

  void SetOptions(const std::vector<std::string>& options) const;
  int Index() const;
  void SetIndex(int index) const;
  void OnChanged(std::function<void(int index)> action) const;
};

// `InputElement`. Its text is always in logical order.
class InputField : public Node {
 public:
  static constexpr const char* kMark = "maximumLength";

  std::string GetText() const;
  void SetText(std::string_view text) const;
  void Focus() const;
  void OnChanged(std::function<void(const std::string& text)> action) const;
  void OnSubmit(std::function<void()> action) const;
};

// `ClipPlayer`: plays one of its named `Clip`s at a time. An unknown name throws.
class Animator : public Handle {
 public:
  static constexpr const char* kMark = "currentClip";

  // From the clip's beginning.
  void Play(std::string_view clip) const;
  // Plays the clip that names this `trigger`.
  void SetTrigger(std::string_view trigger) const;
  void Stop() const;
  void SetSpeed(float speed) const;
  // Empty when none is playing.
  std::string CurrentClip() const;
};

// `Particles`.
class Particles : public Node {
 public:
  static constexpr const char* kMark = "playing";

  void Play() const;
  void Stop() const;
  bool IsPlaying() const;
};

// `Panel`: a page or a pop-up. Most are shown and hidden by navigation events instead.
class Panel : public Node {
 public:
  static constexpr const char* kMark = "isOpen";

  void Show() const;
  void Hide() const;
  // From the start of showing to the start of hiding.
  bool IsOpen() const;
  void OnShowStart(std::function<void()> action) const;
  void OnHideStart(std::function<void()> action) const;
  void OnHidden(std::function<void()> action) const;
};

// Any Flickable.
class ScrollList : public Node {
 public:
  static constexpr const char* kMark = "contentY";

  void ScrollToStart() const;
  void ScrollToEnd() const;
};

// `SnapList`: a row of cards that comes to rest with one in the middle.
class SnapList : public Node {
 public:
  static constexpr const char* kMark = "centredPanel";

  Node Container() const;
  // The active children of the container.
  std::vector<Node> Panels() const;
  // The card it rests on, or glides to.
  int CentredPanel() const;
  void GoToPanel(int index) const;
  void OnPanelSelected(std::function<void(int index)> action) const;
  void OnDragStarted(std::function<void()> action) const;
  void OnDragEnded(std::function<void()> action) const;
};

// A QML `Component`, from which a catalogue or a list makes its views.
class Prefab : public Handle {
 public:
  static constexpr const char* kMark = "url";

  // The copy's views are created at once and started before the next per-frame step.
  Node Instantiate(const Node& parent, const SceneValue::Record& properties = {}) const;
};

}  // namespace dicehaven
