#pragma once

#include <memory>
#include <span>

#include "ecs/framework/group.h"

namespace dicehaven::ecs {

struct ContextInfo {
  int id;
  const char* name;
  std::span<const char* const> component_names;
};

// Owns entities, keeps their groups up to date and recycles their records.
class Context {
 public:
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const ContextInfo& Info() const { return info_; }
  int EntityCount() const { return everyone_.Count(); }
  // Destroys every entity.
  void Reset();
  // Lets go of the entities destroyed since the last call. The frame's cleanup does this.
  void Sweep();

  GroupBase& GroupOf(int component) { return *watchers_[component].front(); }
  GroupBase& GroupFor(const Rule& rule);

 protected:
  explicit Context(const ContextInfo& info);
  ~Context();

  int NextCreationIndex() { return created_++; }
  void Adopt(Entity& entity);
  // The one entity that holds a unique component, if any; several are an error.
  Entity* SingleHolder(int component) const;
  Entity& RequiredHolder(int component) const;
  void RequireNoHolder(int component) const;

  GroupBase everyone_{Rule()};

 private:
  friend class Entity;

  void OnChanged(Entity& entity, int component, bool replaced);
  void OnDestroyed(Entity& entity);
  Record* TakeSpare(int component);

  ContextInfo info_;
  int created_ = 0;
  std::vector<std::unique_ptr<GroupBase>> groups_;
  // Per component: its own group, then the others whose rule names it.
  std::vector<std::vector<GroupBase*>> watchers_;
  std::vector<std::vector<std::unique_ptr<Record>>> spares_;
  // The emptied lists of destroyed entities, for new ones to grow into: the computer makes and destroys hundreds of
  // alike entities in a frame.
  struct SpareLists {
    std::vector<Entity::Slot> slots;
    std::vector<Entity::Membership> memberships;
  };
  std::vector<SpareLists> spare_lists_;
  std::vector<Entity*> destroyed_;
};

template <class E>
class ContextOf : public Context {
 public:
  E& CreateEntity() {
    E& entity = *new E(*this, NextCreationIndex());
    Adopt(entity);
    return entity;
  }
  // Makes an entity on which the listener hears every event of this context whose interface it implements.
  E& Listen(const Listener& listener) {
    E& entity = CreateEntity();
    entity.Listen(listener);
    return entity;
  }

  Group<E> GetGroup(Component<E> component) { return Group<E>(GroupOf(component.index)); }
  Group<E> GetGroup(const Matcher<E>& matcher) { return Group<E>(GroupFor(matcher.rule)); }
  Group<E> GetEntities() { return Group<E>(everyone_); }

 protected:
  using Context::Context;

  E& HolderOrNew(int component) {
    Entity* holder = SingleHolder(component);
    return holder ? static_cast<E&>(*holder) : CreateEntity();
  }
  // Lowering a unique flag destroys its holder.
  void SetUniqueFlag(int component, bool raised) {
    if (raised) return HolderOrNew(component).SetFlag(component, true);
    if (Entity* holder = SingleHolder(component)) holder->Destroy();
  }
};

}  // namespace dicehaven::ecs
