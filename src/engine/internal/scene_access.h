#pragma once

#include <QPointer>
#include <QQmlProperty>
#include <QVariant>
#include <string>
#include <utility>
#include <vector>

#include "engine/handle.h"

class QQuickItem;

namespace dicehaven {

struct Handle::Target {
  QPointer<QObject> object;
  // Each property read or written through this handle, by name, resolved the first time: finding a property by its
  // name costs many times what writing its value does, and views write the same few every frame.
  mutable std::vector<std::pair<std::string, QQmlProperty>> properties;
};

struct SceneValue::Data {
  QVariant variant;
};

// The engine's way between handles and values and the Qt objects behind them.
struct SceneAccess {
  template <class Kind = Node>
  static Kind Wrap(QObject* object) {
    Kind handle;
    if (object) handle.target_ = std::make_shared<Handle::Target>(object);
    return handle;
  }
  static QObject* Object(const Handle& handle) { return handle.target_ ? handle.target_->object.data() : nullptr; }
  static QQuickItem* Item(const Node& node);
  // The property of that name of the handle's object, which the handle looks up once; an invalid one when the object
  // has none of that name. The handle must not be empty.
  static QQmlProperty Property(const Handle& handle, const char* name);

  static SceneValue Value(QVariant variant);
  static QVariant Variant(const SceneValue& value) { return value.data_ ? value.data_->variant : QVariant(); }
};

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }
inline QPointF ToQt(Vec2 point) { return {point.x, point.y}; }
inline Vec2 FromQt(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }

}  // namespace dicehaven
