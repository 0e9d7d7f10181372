/*
 * Lets game code work Qt's scene objects through handles: values travel in and out as SceneValue,
 * a wrapper around a QVariant, and properties, functions and signals are found by name at run
 * time. An operation on a handle with no object behind it does nothing or gives an empty result,
 * while a name that the object lacks throws SceneError. Signals are not answered inside their
 * emission: a relay posts them to the stage, which delivers them during a frame. Tweens are built
 * from the same getters and setters that game code calls, with the starting value read when the
 * tween's inner function is made. Positions are those of an item's centre, and "world" means the
 * coordinates of the stage's canvas.
 */
#include "engine/handle.h"

#include <fmt/core.h>
#include <private/qquickitem_p.h>

#include <QJSValue>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QVector3D>
#include <numbers>

#include "engine/internal/frame_steps.h"
#include "engine/internal/picture.h"
#include "engine/internal/scene_access.h"
#include "engine/internal/stage.h"
#include "engine/internal/view_elements.h"

namespace dicehaven {
namespace {

// The kind is spliced into the message as it stands, so a whole phrase fits too: "property that
// takes this value named" reads on into the quoted name.
[[noreturn]] void ThrowUnknown(const QObject& object, const char* kind, const char* name) {
  throw SceneError(fmt::format("{} has no {} \"{}\"", object.metaObject()->className(), kind, name));
}

// The most derived method of that name, whatever its parameters.
QMetaMethod FindMethod(const QObject& object, const char* kind, const char* name) {
  const QMetaObject& type = *object.metaObject();
  // Qt numbers inherited methods first, so counting down meets a redefinition before the one it
  // replaces. Signals and functions share this numbering and are not told apart here; the kind
  // only words the error.
  for (int i = type.methodCount() - 1; i >= 0; --i) {
    if (type.method(i).name() == name) return type.method(i);
  }
  ThrowUnknown(object, kind, name);
}

// Receives a signal that is known only by name, through a slot that exists only as an index.
class SignalRelay final : public QObject {
 public:
  // The sender is the parent, so the relay lives as long as the sender does and is deleted with
  // it.
  SignalRelay(QObject& sender, const QMetaMethod& signal, std::function<void(const SceneValue&)> callback)
      : QObject(&sender), signal_(signal), callback_(std::move(callback)) {
    // The relay declares no meta-object of its own, so staticMetaObject is QObject's and its
    // method count is the first index that QObject does not use itself.
    QMetaObject::connect(&sender, signal.methodIndex(), this, staticMetaObject.methodCount());
  }

  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
    // QObject handles its own methods and takes their count off the others, so the index connected
    // in the constructor comes back as exactly 0. The -1 at the end tells Qt that the call has
    // been handled.
    if (id = QObject::qt_metacall(call, id, arguments); id != 0) return id;
    // Slot 0 of the array is for a return value, so the signal's first parameter is at 1; further
    // ones are dropped. It is copied now because Qt's pointers hold only during the emission, and
    // the callback runs later.
    const SceneValue first =
        signal_.parameterCount() > 0 ? Read(signal_.parameterMetaType(0), arguments[1]) : SceneValue();
    Stage::Get().Post(this, signal_.name().toStdString(), [this, first] { callback_(first); });
    return -1;
  }

 private:
  // A parameter declared without a type already arrives as a QVariant. Wrapping it again would
  // give a variant inside a variant, which no conversion sees through.
  static SceneValue Read(QMetaType type, const void* argument) {
    const bool untyped = type == QMetaType::fromType<QVariant>();
    return SceneAccess::Value(untyped ? *static_cast<const QVariant*>(argument) : QVariant(type, argument));
  }

  QMetaMethod signal_;
  std::function<void(const SceneValue&)> callback_;
};

// Takes its own copy, since converting changes a variant in place and the data may be shared
// between values. The type's name is noted first, because a failed conversion has already changed
// the type.
template <class T>
T Convert(QVariant variant, const char* wanted) {
  const char* found = variant.typeName();
  if (!variant.convert(QMetaType::fromType<T>())) throw SceneError(fmt::format("{} is not {}", found, wanted));
  return variant.value<T>();
}

// Qt places an item by its top left corner, this code by its centre; this is the step between the
// two.
QPointF Half(const QQuickItem& item) { return {item.width() / 2, item.height() / 2}; }

// Visits the item itself first, then each child's whole subtree in turn.
template <class Visit>
void ForEachDescendant(QQuickItem& item, const Visit& visit) {
  visit(item);
  for (QQuickItem* child : item.childItems()) ForEachDescendant(*child, visit);
}

// Dies away over its swings: 0 at both ends.
float Swing(float share, int swings) { return std::sin(share * swings * std::numbers::pi_v<float>) * (1 - share); }

// A swing is half a wave. With strength 0.2 and 2 swings, a quarter of the way through the value
// is rest + 0.2 * 1 * 0.75 = rest + 0.15, at three quarters it is rest - 0.05, and at the end it
// is back at rest. The property's name is kept as a bare pointer, so it must outlive the tween;
// the callers pass literals.
Tween Punch(const Node& node, const char* property, float strength, float seconds, int swings) {
  return SwingProperty(node, property, seconds, [=] {
    return [=, rest = node.Get(property).As<float>()](float share) {
      node.Set(property, rest + strength * Swing(share, swings));
    };
  });
}

// The first turn about the y-axis among the item's transforms. Qt's `Rotation` is private to it, so one is made, when
// asked for, from QML.
QObject* UprightTurn(QQuickItem& item, bool make) {
  constexpr QVector3D kUpright(0, 1, 0);
  QQmlListReference transforms(&item, "transform");
  for (qsizetype i = 0; i < transforms.count(); ++i) {
    QObject* transform = transforms.at(i);
    // The axis must match exactly, so a scene's own rotation about another axis, such as Qt's
    // default z, is left alone.
    if (transform->inherits("QQuickRotation") && transform->property("axis").value<QVector3D>() == kUpright) {
      return transform;
    }
  }
  if (!make || !qmlEngine(&item)) return nullptr;
  QQmlComponent maker(qmlEngine(&item));
  maker.setData("import QtQuick\nRotation { axis { x: 0; y: 1; z: 0 } }", {});
  QObject* turn = maker.create();
  if (!turn) throw SceneError(maker.errorString().toStdString());
  // The list of transforms does not own what is appended to it, so the item is made the parent and
  // deletes the turn with itself.
  turn->setParent(&item);
  transforms.append(turn);
  return turn;
}

}  // namespace

// Null both for an empty handle and for an object that is not a visual item; the Node methods take
// either as nothing to do.
QQuickItem* SceneAccess::Item(const Node& node) { return qobject_cast<QQuickItem*>(Object(node)); }

// A copy, which shares the resolved property: writing may run bindings that look up more properties of this handle.
QQmlProperty SceneAccess::Property(const Handle& handle, const char* name) {
  // The handle must have a target, so callers check for an object first. Names are resolved once
  // and then found by a plain search through those already used.
  auto& known = handle.target_->properties;
  for (const auto& [known_name, property] : known) {
    if (known_name == name) return property;
  }
  // An unknown name is kept as well, as an invalid property: reading callers must check isValid,
  // and writing to it fails.
  return known.emplace_back(name, QQmlProperty(handle.target_->object.data(), QString::fromUtf8(name))).second;
}

// Values from JavaScript are unpacked into plain variants first. Undefined and null both become a
// value without data, so callers cannot tell them apart.
SceneValue SceneAccess::Value(QVariant variant) {
  if (variant.metaType() == QMetaType::fromType<QJSValue>()) variant = variant.value<QJSValue>().toVariant();
  SceneValue value;
  if (variant.isValid() && variant.typeId() != QMetaType::Nullptr) {
    value.data_ = std::make_shared<SceneValue::Data>(std::move(variant));
  }
  return value;
}

// Handle

Handle::operator bool() const { return SceneAccess::Object(*this); }
// Handles are equal when they lead to the same object, so two empty ones are equal too.
bool Handle::operator==(const Handle& other) const { return SceneAccess::Object(*this) == SceneAccess::Object(other); }

// Looks for plain names only, inherited ones included. A dotted name such as "font.pixelSize",
// which Get and Set can resolve, is not found here.
bool Handle::Has(const char* property) const {
  const QObject* object = SceneAccess::Object(*this);
  return object && object->metaObject()->indexOfProperty(property) >= 0;
}

void Handle::Set(const char* property, const SceneValue& value) const {
  QObject* object = SceneAccess::Object(*this);
  // A write fails for a missing property as well as for a value of the wrong kind, hence the
  // wording of the error. A successful one removes any binding the property had.
  if (object && !SceneAccess::Property(*this, property).write(SceneAccess::Variant(value))) {
    ThrowUnknown(*object, "property that takes this value named", property);
  }
}

SceneValue Handle::Get(const char* property) const {
  QObject* object = SceneAccess::Object(*this);
  if (!object) return {};
  const QQmlProperty found = SceneAccess::Property(*this, property);
  // Reading an invalid property would only give an empty value, and a misspelled name would go
  // unnoticed.
  if (!found.isValid()) ThrowUnknown(*object, "property", property);
  return SceneAccess::Value(found.read());
}

SceneValue Handle::Call(const char* function) const { return Call(function, {}); }

SceneValue Handle::Call(const char* function, const SceneValue& argument) const {
  QObject* object = SceneAccess::Object(*this);
  if (!object) return {};
  const QMetaMethod method = FindMethod(*object, "function", function);
  // Only one argument is put in the array below, so a function that expects more would read past
  // its end.
  if (method.parameterCount() > 1) ThrowUnknown(*object, "function of one argument named", function);

  QVariant given = SceneAccess::Variant(argument);
  // Qt wants a pointer to the bare value for a typed parameter, but to the QVariant itself for an
  // untyped one. The argument is converted beforehand, since a call by index converts nothing.
  const bool typed = method.parameterCount() == 1 && method.parameterType(0) != QMetaType::QVariant;
  if (typed) given.convert(method.parameterMetaType(0));
  const bool typed_result = method.returnType() != QMetaType::QVariant;
  // A typed result is written straight into memory that must already hold a value of that type, so
  // one is made here. A void function gets no place for a result and returns an empty value.
  QVariant result =
      typed_result && method.returnType() != QMetaType::Void ? QVariant(method.returnMetaType()) : QVariant();
  void* arguments[] = {!typed_result      ? &result
                       : result.isValid() ? result.data()
                                          : nullptr,
                       typed ? given.data() : &given};
  QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, method.methodIndex(), arguments);
  return SceneAccess::Value(result);
}

void Handle::On(const char* signal, std::function<void()> callback) const {
  On(signal, [callback = std::move(callback)](const SceneValue&) { callback(); });
}

void Handle::On(const char* signal, std::function<void(const SceneValue&)> callback) const {
  QObject* object = SceneAccess::Object(*this);
  // The sender owns the relay. Each call adds another one, so connecting the same callback twice
  // runs it twice per signal.
  if (object) new SignalRelay(*object, FindMethod(*object, "signal", signal), std::move(callback));
}

Tween Handle::TweenTo(const char* property, float value, float seconds) const {
  // The name is copied into a string because the tween outlives this call, and the caller's text
  // may not. From 0.2 to 1, a share of 0.5 sets 0.6.
  return TweenProperty(*this, property, seconds, [self = *this, name = std::string(property), value] {
    return [=, from = self.Get(name.c_str()).As<float>()](float share) {
      self.Set(name.c_str(), std::lerp(from, value, share));
    };
  });
}

// Property

struct Property::Target {
  // Becomes null when the object is deleted, which Set checks before writing.
  QPointer<QObject> object;
  QQmlProperty property;
};

// Resolves the name once, so that repeated writes need no lookup and a wrong name throws here
// instead of at the first write. An empty owner gives a property whose Set does nothing.
Property::Property(const Handle& owner, const char* name) {
  QObject* object = SceneAccess::Object(owner);
  if (!object) return;
  QQmlProperty property(object, name);
  if (!property.isValid()) ThrowUnknown(*object, "property", name);
  target_ = std::make_shared<const Target>(Target{object, std::move(property)});
}

void Property::Set(const SceneValue& value) const {
  if (!target_ || !target_->object) return;
  if (!target_->property.write(SceneAccess::Variant(value))) {
    ThrowUnknown(*target_->object, "property that takes this value named", qPrintable(target_->property.name()));
  }
}

// Node

void Node::SetActive(bool active) const {
  Set("visible", active);
  // Views hear of the change now instead of waiting for the next notification in Engine::Frame.
  Views::Get().NotifySightChanges();
}

void SetActive(const std::vector<Node>& nodes, bool active) {
  for (const Node& node : nodes) node.SetActive(active);
}

bool Node::IsActive() const {
  QQuickItem* item = SceneAccess::Item(*this);
  // Qt's own `visible` reads as false under a hidden parent.
  return item && QQuickItemPrivate::get(item)->explicitVisible;
}

// Takes the parents into account: in a hidden panel, a child that was not hidden itself is active
// but not shown.
bool Node::IsShown() const { return Get("visible").As<bool>(); }

// Relative to the parent. An item of 100 by 40 with its corner at (10, 20) has its centre at (60,
// 40).
Vec2 Node::Position() const {
  const QQuickItem* item = SceneAccess::Item(*this);
  return item ? FromQt(item->position() + Half(*item)) : Vec2{};
}

// Uses the size of this moment, so set the size first when both change.
void Node::SetPosition(Vec2 position) const {
  if (QQuickItem* item = SceneAccess::Item(*this)) item->setPosition(ToQt(position) - Half(*item));
}

// The mapping includes the scales and rotations of all the parents on the way.
Vec2 Node::WorldPosition() const {
  const QQuickItem* item = SceneAccess::Item(*this);
  return item ? FromQt(item->mapToItem(Stage::Get().canvas(), Half(*item))) : Vec2{};
}

// Maps the point into the parent's coordinates, in which the item's own position is measured.
// Without a parent nothing moves.
void Node::SetWorldPosition(Vec2 position) const {
  if (const QQuickItem* parent = SceneAccess::Item(Parent())) {
    SetPosition(FromQt(parent->mapFromItem(Stage::Get().canvas(), ToQt(position))));
  }
}

// The item's own width and height, before any scaling.
Vec2 Node::Size() const {
  const QQuickItem* item = SceneAccess::Item(*this);
  return item ? FromQt(Half(*item) * 2) : Vec2{};
}

// The top left corner stays where it is, so the centre moves by half the growth: widening from 100
// to 140 shifts it by 20.
void Node::SetSize(Vec2 size) const {
  Set("width", size.x);
  Set("height", size.y);
}

bool Node::Contains(Vec2 world_position) const {
  const QQuickItem* item = SceneAccess::Item(*this);
  if (!item) return false;
  // The point is brought into the item's own coordinates, so a scaled or rotated item is tested by
  // the shape it really has. The edges do not count, and an item without a size contains nothing.
  const QPointF local = item->mapFromItem(Stage::Get().canvas(), ToQt(world_position));
  return local.x() > 0 && local.x() < item->width() && local.y() > 0 && local.y() < item->height();
}

float Node::Scale() const { return Get("scale").As<float>(); }
void Node::SetScale(float scale) const { Set("scale", scale); }
void Node::SetRotation(float degrees_clockwise) const { Set("rotation", degrees_clockwise); }
float Node::Turn() const {
  QQuickItem* item = SceneAccess::Item(*this);
  // Only looks for a turn: asking for the angle must not add a transform to the item.
  const QObject* turn = item ? UprightTurn(*item, false) : nullptr;
  return turn ? turn->property("angle").toFloat() : 0;
}

void Node::SetTurn(float degrees) const {
  QQuickItem* item = SceneAccess::Item(*this);
  if (!item) return;
  QObject* turn = UprightTurn(*item, true);
  // Set at every call, since the item may have been resized after the last one and would then turn
  // about a point off its centre.
  turn->setProperty("origin", QVector3D(item->width() / 2, item->height() / 2, 0));
  turn->setProperty("angle", degrees);
}

float Node::Opacity() const { return Get("opacity").As<float>(); }
void Node::SetOpacity(float opacity) const { Set("opacity", opacity); }

void Node::SetGreyedOut(bool greyed_out) const {
  QQuickItem* item = SceneAccess::Item(*this);
  if (!item) return;
  // Reaches the pictures that exist now, the item itself included; one added later keeps its own
  // state.
  ForEachDescendant(*item, [=](QQuickItem& part) {
    if (qobject_cast<Picture*>(&part)) part.setProperty("greyed", greyed_out);
  });
}

Tween Node::MoveTo(Vec2 position, float seconds) const {
  return TweenProperty(*this, "position", seconds, [self = *this, position] {
    return [=, from = self.Position()](float share) { self.SetPosition(from + (position - from) * share); };
  });
}

// Each step goes through the parent's coordinates of that moment, so the path holds on the canvas
// even while the parent moves.
Tween Node::MoveToWorld(Vec2 position, float seconds) const {
  return TweenProperty(*this, "position", seconds, [self = *this, position] {
    return [=, from = self.WorldPosition()](float share) { self.SetWorldPosition(from + (position - from) * share); };
  });
}

Tween Node::ScaleTo(float scale, float seconds) const { return TweenTo("scale", scale, seconds); }
Tween Node::RotateTo(float degrees_clockwise, float seconds) const {
  return TweenTo("rotation", degrees_clockwise, seconds);
}
Tween Node::TurnTo(float degrees, float seconds) const {
  return TweenProperty(*this, "turn", seconds, [self = *this, degrees] {
    return [=, from = self.Turn()](float share) { self.SetTurn(std::lerp(from, degrees, share)); };
  });
}
Tween Node::FadeTo(float opacity, float seconds) const { return TweenTo("opacity", opacity, seconds); }

Tween Node::PunchScale(float strength, float seconds, int swings) const {
  return Punch(*this, "scale", strength, seconds, swings);
}

Tween Node::PunchRotation(float degrees, float seconds, int swings) const {
  return Punch(*this, "rotation", degrees, seconds, swings);
}

Tween Node::Shake(float distance, float seconds, int swings) const {
  return SwingProperty(*this, "position", seconds, [self = *this, distance, swings] {
    return [=, rest = self.Position()](float share) {
      // The vertical swing has three more half waves and half the size, so the item does not just
      // slide along one line. With distance 10 and 2 swings, a quarter of the way through it is
      // off by about (7.5, -2.7).
      self.SetPosition(rest + Vec2{Swing(share, swings), Swing(share, swings + 3) / 2} * distance);
    };
  });
}

Node Node::Parent() const {
  const QQuickItem* item = SceneAccess::Item(*this);
  return SceneAccess::Wrap(item ? item->parentItem() : nullptr);
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (const QQuickItem* item = SceneAccess::Item(*this)) {
    for (QQuickItem* child : item->childItems()) {
      // A Repeater is an invisible item among those it makes. Left out, it does not disturb the
      // sibling indexes.
      if (!child->inherits("QQuickRepeater")) children.push_back(SceneAccess::Wrap(child));
    }
  }
  return children;
}

void Node::SetParent(const Node& parent) const {
  QQuickItem* item = SceneAccess::Item(*this);
  if (!item || !parent) return;
  // Read before the move, because Qt keeps the item's x and y, which mean another place under the
  // new parent. Only the centre is restored; the new parent's scale and rotation apply.
  const Vec2 position = WorldPosition();
  item->setParentItem(SceneAccess::Item(parent));
  BringToFront();
  SetWorldPosition(position);
  Views::Get().NotifySightChanges();
}

int Node::SiblingIndex() const {
  const auto siblings = Parent().Children();
  // A node without a parent has an empty list of siblings and gets 0.
  return static_cast<int>(std::ranges::find(siblings, *this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
  auto others = Parent().Children();
  // The node is taken out first, so the index is the place it ends up in: moving A of A B C D to 2
  // puts it before D, giving B C A D. A negative index means the first place, one past the end the
  // last.
  std::erase(others, *this);
  // True for an only child and also for a node without an item or parent, so the item below is not
  // null.
  if (others.empty()) return;
  QQuickItem* item = SceneAccess::Item(*this);
  if (index < std::ssize(others)) {
    item->stackBefore(SceneAccess::Item(others[std::max(index, 0)]));
  } else {
    item->stackAfter(SceneAccess::Item(others.back()));
  }
}

void Node::BringToFront() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Node::Destroy() const {
  QQuickItem* item = SceneAccess::Item(*this);
  if (!item) return;
  // Hidden while still in its old place, so views are told before it leaves the tree.
  SetActive(false);
  // Its bindings may still ask for a parent until it is deleted.
  item->setParentItem(&Stage::Get().wings());
  // The object lives on after this call, so code still running in this frame can finish with it.
  Stage::Get().DeleteAtEndOfFrame(item);
}

// Ancestors come nearest first and descendants parent first, and both include the node itself. The
// pointers are borrowed from the view elements, which own the views.
std::vector<View*> Node::FindViews(Reach reach) const {
  std::vector<View*> views;
  const auto collect = [&](const QQuickItem& item) {
    for (const ViewElement* element : Views::On(item)) views.push_back(element->view.get());
  };
  QQuickItem* item = SceneAccess::Item(*this);
  if (item && reach == Reach::Descendants) {
    ForEachDescendant(*item, collect);
  } else {
    for (; item; item = reach == Reach::Ancestors ? item->parentItem() : nullptr) collect(*item);
  }
  return views;
}

// SceneValue

// Flags and small numbers, the states and indexes that views write most, are made once and shared: a value of its
// own is allocated.
SceneValue::SceneValue(bool value) {
  // Made through SceneAccess::Value, because this constructor would enter its own unfinished
  // initialisation. Since the data is shared, it must not be changed in place.
  static const SceneValue kFalse = SceneAccess::Value(false), kTrue = SceneAccess::Value(true);
  *this = value ? kTrue : kFalse;
}

SceneValue::SceneValue(int value) {
  constexpr int kLeast = -1, kMost = 255;
  static const std::vector<SceneValue> kSmall = [] {
    // The least number sits at index 0, so 7 is found at index 8. Numbers outside the range get a
    // value of their own.
    std::vector<SceneValue> small;
    for (int number = kLeast; number <= kMost; ++number) small.push_back(SceneAccess::Value(number));
    return small;
  }();
  *this = value >= kLeast && value <= kMost ? kSmall[value - kLeast] : SceneAccess::Value(value);
}
SceneValue::SceneValue(double value) : SceneValue(SceneAccess::Value(value)) {}
// Without this overload a literal would turn into a flag, as C++ prefers pointer to bool over a
// conversion to string_view. The pointer must not be null.
SceneValue::SceneValue(const char* value) : SceneValue(std::string_view(value)) {}
SceneValue::SceneValue(std::string_view value) : SceneValue(SceneAccess::Value(ToQt(value))) {}
SceneValue::SceneValue(const std::string& value) : SceneValue(std::string_view(value)) {}
SceneValue::SceneValue(Vec2 value) : SceneValue(SceneAccess::Value(ToQt(value))) {}
SceneValue::SceneValue(const Sprite& value) : SceneValue(value.name) {}
// An empty handle becomes a null object pointer, not a value without data, so that writing it can
// clear a property that holds an object.
SceneValue::SceneValue(const Handle& value)
    : SceneValue(SceneAccess::Value(QVariant::fromValue(SceneAccess::Object(value)))) {}

SceneValue::SceneValue(Rgba value) {
  // Sums and tweens may overshoot: 1.2 becomes 1. Qt would answer an alpha outside 0 to 1 with an
  // invalid colour.
  const auto channel = [](float share) { return std::clamp(share, 0.f, 1.f); };
  *this = SceneAccess::Value(QColor::fromRgbF(channel(value.r), channel(value.g), channel(value.b), channel(value.a)));
}

SceneValue::SceneValue(const std::vector<SceneValue>& list) {
  QVariantList variants;
  for (const SceneValue& element : list) variants.push_back(SceneAccess::Variant(element));
  *this = SceneAccess::Value(variants);
}

SceneValue::SceneValue(const Record& record) {
  QVariantMap members;
  for (const auto& [key, member] : record) members[ToQt(key)] = SceneAccess::Variant(member);
  *this = SceneAccess::Value(members);
}

// A missing key gives an empty value, and so does a value that is no record, since it converts to
// an empty map.
SceneValue SceneValue::operator[](const char* key) const {
  return SceneAccess::Value(SceneAccess::Variant(*this).toMap().value(key));
}

// Like the other ReadInto functions, needs a value that has data. Whatever Qt can convert is
// accepted: for a whole number the text "12" will do, while "abc" throws.
void SceneValue::ReadInto(bool& value) const { value = Convert<bool>(data_->variant, "a flag"); }
void SceneValue::ReadInto(int& value) const { value = Convert<int>(data_->variant, "a whole number"); }
void SceneValue::ReadInto(float& value) const { value = Convert<float>(data_->variant, "a number"); }
void SceneValue::ReadInto(std::string& value) const {
  value = Convert<QString>(data_->variant, "a text").toStdString();
}
void SceneValue::ReadInto(Vec2& value) const { value = FromQt(Convert<QPointF>(data_->variant, "a point")); }
void SceneValue::ReadInto(Sprite& value) const { ReadInto(value.name); }

void SceneValue::ReadInto(Rgba& value) const {
  Convert<QColor>(data_->variant, "a colour").getRgbF(&value.r, &value.g, &value.b, &value.a);
}

void SceneValue::ReadHandle(Handle& handle, const char* mark) const {
  QObject* object = Convert<QObject*>(data_->variant, "a scene object");
  // The mark is a property that tells the wanted kind of object from others. A null object passes
  // and gives an empty handle.
  if (object && object->metaObject()->indexOfProperty(mark) < 0) ThrowUnknown(*object, "property", mark);
  handle = SceneAccess::Wrap<Handle>(object);
}

std::vector<SceneValue> SceneValue::Elements() const {
  std::vector<SceneValue> elements;
  // A QML list of objects arrives as a list reference and is read through its own interface; a
  // JavaScript array has already been unpacked into a variant list by SceneAccess::Value.
  if (data_->variant.metaType() == QMetaType::fromType<QQmlListReference>()) {
    const auto objects = data_->variant.value<QQmlListReference>();
    for (qsizetype i = 0; i < objects.count(); ++i) elements.emplace_back(SceneAccess::Wrap<Handle>(objects.at(i)));
  } else {
    for (const QVariant& element : Convert<QVariantList>(data_->variant, "a list")) {
      elements.push_back(SceneAccess::Value(element));
    }
  }
  return elements;
}

}  // namespace dicehaven
