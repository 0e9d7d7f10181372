#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/rgba.h"
#include "base/vec2.h"
#include "engine/sprite.h"

namespace dicehaven {

class SceneValue;
class Tween;
class View;

// Something in a scene. A handle is a pointer that stays safe: when it is empty, or its object is gone, writing does
// nothing and reading gives zero.
class Handle {
 public:
  // The property by which a scene object is known to be of this kind.
  static constexpr const char* kMark = "objectName";

  explicit operator bool() const;
  bool operator==(const Handle& other) const;

  // Any QML property, function or signal, for what the typed handles do not cover. An unknown name throws.
  void Set(const char* property, const SceneValue& value) const;
  SceneValue Get(const char* property) const;
  SceneValue Call(const char* function) const;
  SceneValue Call(const char* function, const SceneValue& argument) const;
  // Callbacks never run inline: they wait for the start of the next frame.
  void On(const char* signal, std::function<void()> callback) const;
  void On(const char* signal, std::function<void(const SceneValue& first_argument)> callback) const;
  // Animates any numeric property.
  Tween TweenTo(const char* property, float value, float seconds) const;
  void KillTweens() const;

  // The same object as another kind of handle; empty when it is not of that kind.
  template <std::derived_from<Handle> Kind>
  Kind As() const {
    Kind kind;
    if (Has(Kind::kMark)) static_cast<Handle&>(kind) = *this;
    return kind;
  }

 private:
  friend struct SceneAccess;
  struct Target;

  bool Has(const char* property) const;

  std::shared_ptr<const Target> target_;
};

// One property of a scene object, looked up once: for what is written often. Like a handle, it does nothing once its
// object is gone.
class Property {
 public:
  Property() = default;
  // An unknown name throws.
  Property(const Handle& owner, const char* name);

  void Set(const SceneValue& value) const;

 private:
  struct Target;

  std::shared_ptr<const Target> target_;
};

// A scene item. Its position is that of its centre; the world is the 2560 × 1440 canvas.
class Node : public Handle {
 public:
  static constexpr const char* kMark = "childrenRect";

  void SetActive(bool active) const;
  // The node's own flag, and whether its ancestors are active too.
  bool IsActive() const;
  bool IsShown() const;

  // Anchors and layouts win over these: leave an item that code moves unanchored.
  Vec2 Position() const;
  void SetPosition(Vec2 position) const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position) const;
  Vec2 Size() const;
  void SetSize(Vec2 size) const;
  // Edges do not count.
  bool Contains(Vec2 world_position) const;

  float Scale() const;
  void SetScale(float scale) const;
  void SetRotation(float degrees_clockwise) const;
  // A card's turn over, about the upright line through the item's centre and in perspective: 0 shows its face, 180
  // its back, and from 90 to 270 it is seen from behind. It moves the first `Rotation` about the y-axis among the
  // item's transforms, to which the scene may bind what each side shows, and gives the item one if it has none.
  float Turn() const;
  void SetTurn(float degrees) const;
  // Of the node and all it holds.
  float Opacity() const;
  void SetOpacity(float opacity) const;
  void SetGreyedOut(bool greyed_out) const;

  Tween MoveTo(Vec2 position, float seconds) const;
  Tween MoveToWorld(Vec2 position, float seconds) const;
  Tween ScaleTo(float scale, float seconds) const;
  Tween RotateTo(float degrees_clockwise, float seconds) const;
  Tween TurnTo(float degrees, float seconds) const;
  Tween FadeTo(float opacity, float seconds) const;
  // These swing about the present value and come back to it.
  Tween PunchScale(float strength, float seconds, int swings = 3) const;
  Tween PunchRotation(float degrees, float seconds, int swings = 3) const;
  Tween Shake(float distance, float seconds, int swings = 10) const;

  Node Parent() const;
  std::vector<Node> Children() const;
  // Keeps the world position and makes the node its new parent's last child.
  void SetParent(const Node& parent) const;
  // Later siblings are drawn over earlier ones, and laid out after them.
  int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void BringToFront() const;

  // The node leaves the scene at once; it and its views are deleted at the end of the frame.
  void Destroy() const;

  // Views are found whether their nodes are active or not.
  template <class T>
  T* GetView() const {
    return First<T>(FindViews(Reach::Self));
  }
  template <class T>
  T* GetViewInParents() const {
    return First<T>(FindViews(Reach::Ancestors));
  }
  template <class T>
  T* GetViewInChildren() const {
    return First<T>(FindViews(Reach::Descendants));
  }
  template <class T>
  std::vector<T*> GetViewsInChildren() const {
    std::vector<T*> found;
    for (View* view : FindViews(Reach::Descendants)) {
      if (auto* wanted = dynamic_cast<T*>(view)) found.push_back(wanted);
    }
    return found;
  }

 private:
  // Each includes the node itself.
  enum class Reach { Self, Ancestors, Descendants };
  std::vector<View*> FindViews(Reach reach) const;

  template <class T>
  static T* First(const std::vector<View*>& views) {
    for (View* view : views) {
      if (auto* wanted = dynamic_cast<T*>(view)) return wanted;
    }
    return nullptr;
  }
};

void SetActive(const std::vector<Node>& nodes, bool active);

// A value on its way between C++ and a scene.
class SceneValue {
 public:
  using Record = std::vector<std::pair<std::string, SceneValue>>;

  SceneValue() = default;
  SceneValue(bool value);
  SceneValue(int value);
  SceneValue(double value);
  SceneValue(const char* value);
  SceneValue(std::string_view value);
  SceneValue(const std::string& value);
  SceneValue(Vec2 value);
  SceneValue(Rgba value);
  SceneValue(const Sprite& value);
  SceneValue(const Handle& value);
  SceneValue(const std::vector<SceneValue>& list);
  SceneValue(const Record& record);

  // Gives bool, int, float, std::string, Vec2, Rgba, Sprite, an enumeration (from its number), any handle, a Ref, or
  // a vector of these. Nothing gives zero; a value of another type throws.
  template <class T>
  T As() const {
    T value{};
    if (data_) ReadInto(value);
    return value;
  }
  // A member of a record.
  SceneValue operator[](const char* key) const;

 private:
  friend struct SceneAccess;
  struct Data;

  void ReadInto(bool& value) const;
  void ReadInto(int& value) const;
  void ReadInto(float& value) const;
  void ReadInto(std::string& value) const;
  void ReadInto(Vec2& value) const;
  void ReadInto(Rgba& value) const;
  void ReadInto(Sprite& value) const;
  void ReadInto(SceneValue& value) const { value = *this; }
  void ReadHandle(Handle& handle, const char* mark) const;
  std::vector<SceneValue> Elements() const;

  template <std::derived_from<Handle> Kind>
  void ReadInto(Kind& handle) const {
    ReadHandle(handle, Kind::kMark);
  }
  template <class Enum>
  requires std::is_enum_v<Enum>
  void ReadInto(Enum& value) const { value = static_cast<Enum>(As<int>()); }
  template <class T>
  void ReadInto(std::vector<T>& list) const {
    for (const SceneValue& element : Elements()) list.push_back(element.As<T>());
  }

  std::shared_ptr<const Data> data_;
};

}  // namespace dicehaven
