#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ecs/framework/listener.h"

namespace dicehaven::ecs {

class Collector;
class Context;
class GroupBase;

inline constexpr int kMostComponents = 1280;

// A misuse of the model, such as reading a component that is absent.
struct Error : std::logic_error {
  using std::logic_error::logic_error;
};

// The values of one component on one entity. Records are recycled, but never while they are pinned.
struct Record {
  virtual ~Record() = default;
  void* values = nullptr;
  int pins = 0;
};

template <class Component>
struct RecordOf final : Record {
  RecordOf() { values = &component; }
  Component component{};
};

// What the generated entity classes are made of. An identity is never reused: a destroyed entity holds nothing and
// stays readable until the end of the frame, and after that for as long as an EntityRef names it.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  bool IsAlive() const { return alive_; }
  int CreationIndex() const { return creation_index_; }
  // Removes every component, with the usual notifications.
  void Destroy();
  std::string ToString() const;

  // Registers the listener here for every event of this context whose interface it implements.
  void Listen(const Listener& listener);
  // The first living listener registered here for that event.
  template <class Interface>
  Interface* FirstListener() const {
    return Holds(Interface::kHolder) ? static_cast<Interface*>(Listeners(Interface::kHolder).First()) : nullptr;
  }

  // By component index, for the framework and for code that treats several components alike.
  bool Holds(int component) const { return components_[component]; }
  void Drop(int component);
  void SetFlag(int component, bool raised);
  const ListenerList& Listeners(int holder) const { return *static_cast<ListenerList*>(Values(holder)); }

 protected:
  enum class IfPresent { Fail, Replace };

  Entity(Context& context, int creation_index) : context_(context), creation_index_(creation_index) {}

  void* Values(int component) const { return RecordAt(component)->values; }
  template <class Component>
  void Put(int component, IfPresent if_present, Component values) {
    Record* record = Prepare(component, if_present);
    if (!record) record = new RecordOf<Component>;
    *static_cast<Component*>(record->values) = std::move(values);
    Install(component, record);
  }
  void Register(int holder, const Listener& listener, void* interface);
  void Unregister(int holder, void* interface, bool remove_when_empty);

 private:
  friend class Collector;
  friend class Context;
  friend class EventSystems;
  friend class GroupBase;
  template <class>
  friend class EntityRef;

  struct Slot {
    int component;
    Record* record;
  };
  struct Membership {
    GroupBase* group;
    size_t position;
  };

  Record* RecordAt(int component) const;
  // Checks that the component may be put, and gives a spare record for it if there is one.
  Record* Prepare(int component, IfPresent if_present);
  void Install(int component, Record* record);
  [[noreturn]] void Fail(const char* cannot, int component, const char* because) const;
  void Release() {
    if (--references_ == 0) delete this;
  }
  // A collector is here once. Collectors take what they gathered in the order they watch, so it is near the front.
  void Forget(const Collector* collector) { collected_by_.erase(std::ranges::find(collected_by_, collector)); }

  Context& context_;
  const int creation_index_;
  // The context's is the first.
  int references_ = 1;
  bool alive_ = true;
  std::bitset<kMostComponents> components_;
  std::vector<Slot> slots_;
  std::vector<Membership> memberships_;
  std::vector<const Collector*> collected_by_;
};

// Keeps an entity across frames. It is true while the entity is alive; a dead one can still be asked `hasX` and `isX`.
template <class E>
class EntityRef {
 public:
  EntityRef() = default;
  EntityRef(std::nullptr_t) {}
  EntityRef(E* entity) : entity_(entity) {
    if (entity_) ++entity_->references_;
  }
  EntityRef(E& entity) : EntityRef(&entity) {}
  EntityRef(const EntityRef& other) : EntityRef(other.get()) {}
  EntityRef(EntityRef&& other) noexcept : entity_(std::exchange(other.entity_, nullptr)) {}
  EntityRef& operator=(EntityRef other) noexcept {
    std::swap(entity_, other.entity_);
    return *this;
  }
  ~EntityRef() {
    if (entity_) entity_->Release();
  }

  explicit operator bool() const { return entity_ && entity_->IsAlive(); }
  E* get() const { return static_cast<E*>(entity_); }
  E* operator->() const { return &**this; }
  E& operator*() const {
    if (!entity_) throw Error("an entity is asked for where there is none");
    return *get();
  }
  bool operator==(const EntityRef&) const = default;
  bool operator==(const E& entity) const { return get() == &entity; }

 private:
  Entity* entity_ = nullptr;
};

}  // namespace dicehaven::ecs
