#pragma once

#include <stdexcept>

#include "engine/routine.h"
#include "engine/widgets.h"

namespace dicehaven {

// A scene does not give a view what it asks for.
struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A one-finger swipe anywhere on the screen.
struct Swipe {
  enum class Direction { Left, Right, Up, Down };
  Direction direction;
  // In a 1920 × 1080 frame, y up.
  Vec2 start;
};

// The behaviour of a scene item. A scene attaches one with `View { type: "ScoreView" }`:
//
//   class ScoreView final : public View {
//     void Create() override { Expose("OnCloseClicked", &ScoreView::Close); }
//     void Close() { node().FadeTo(0, fade_seconds_); }
//
//     Text score_ = Field("score");
//     float fade_seconds_ = Field("fadeSeconds");
//   };
//   REGISTER_VIEW(ScoreView);
//
// All views of a scene are constructed, then all are created, then enabled, then started, in the order of the scene
// and whether they are shown or not.
class View : public RoutineOwner {
 public:
  View();
  ~View() override;

  // The item the view is attached to.
  const Node& node() const { return node_; }

  virtual void Create() {}
  virtual void Start() {}
  // Each time the item comes into or goes out of sight.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once a frame while the item is shown, after SetUpdating(true).
  virtual void Update() {}
  void SetUpdating(bool updating);

  // Every view hears these.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnSwipe(const Swipe&) {}

  // Offers a handler, with one argument or none, to the `handler` of buttons and clip events and to `Handler`s. They
  // look for the name on the views of their own item and its ancestors, then on the services. Call it in Create.
  void Expose(std::string name, std::function<void()> handler);
  void Expose(std::string name, std::function<void(const SceneValue&)> handler);
  template <class Self>
  void Expose(std::string name, void (Self::*handler)()) {
    Expose(std::move(name), [self = static_cast<Self*>(this), handler] { (self->*handler)(); });
  }
  template <class Self, class Argument>
  void Expose(std::string name, void (Self::*handler)(Argument)) {
    Expose(std::move(name), [self = static_cast<Self*>(this), handler](const SceneValue& argument) {
      (self->*handler)(argument.As<std::decay_t<Argument>>());
    });
  }

 protected:
  // Converts to whatever SceneValue::As gives.
  class FieldValue {
   public:
    FieldValue(const View& view, const char* name) : view_(view), name_(name) {}

    template <class T>
    operator T() const {
      T value{};
      view_.ReadField(name_, [&](const SceneValue& field) { value = field.As<T>(); });
      return value;
    }

   private:
    const View& view_;
    const char* name_;
  };

  // The property `name` of the `View` element, else the object with that id in its QML file, else the property of
  // the item. A field that is missing or of the wrong kind stops the load.
  FieldValue Field(const char* name) const { return {*this, name}; }

  void BecomeService();

 private:
  void ReadField(const char* name, const std::function<void(const SceneValue&)>& read) const;

  class ViewElement& element_;
  Node node_;
};

// A view of which there is one. `instance` is set before any view of its scene is created.
template <class Self>
class Service : public View {
 public:
  static inline Self* instance = nullptr;

 protected:
  Service() { BecomeService(); }
  ~Service() override { instance = nullptr; }
};

// A field that names an item for the sake of its view: `Ref<DiceView> die_ = Field("die")`.
template <class T>
class Ref : public Node {
 public:
  T* get() const { return GetView<T>(); }
  T* operator->() const {
    if (T* view = get()) return view;
    throw SceneError("a field's item does not carry the view it is meant to");
  }
};

bool RegisterView(const char* type, std::unique_ptr<View> (*make)());

// A service cannot do this in its own constructor, where the object is not a Self yet.
template <class Self>
void PublishIfService(Service<Self>& service) {
  Service<Self>::instance = static_cast<Self*>(&service);
}
inline void PublishIfService(View&) {}

template <class Type>
std::unique_ptr<View> MakeView() {
  auto view = std::make_unique<Type>();
  PublishIfService(*view);
  return view;
}

// Lets scenes name the view. Goes in its .cpp file.
#define REGISTER_VIEW(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = ::dicehaven::RegisterView(#Type, ::dicehaven::MakeView<Type>)

}  // namespace dicehaven
