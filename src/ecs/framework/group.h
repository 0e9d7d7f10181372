#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>

#include "ecs/framework/matcher.h"

namespace dicehaven::ecs {

// The entities that match a rule, in the order they came to; a replacement does not move one.
class GroupBase {
 public:
  explicit GroupBase(const Rule& rule) : rule_(rule) {}

  const Rule& rule() const { return rule_; }
  int Count() const { return count_; }
  Entity* First() const;

  // Walks the entities that were members when it was made and still are when their turn comes.
  class Cursor {
   public:
    explicit Cursor(GroupBase& group);
    Cursor(const Cursor& other) : group_(other.group_), next_(other.next_), end_(other.end_), at_(other.at_) {
      ++group_.cursors_;
    }
    ~Cursor() { --group_.cursors_; }

    Entity* Current() const { return at_; }
    void Advance();

   private:
    GroupBase& group_;
    size_t next_ = 0;
    size_t end_;
    Entity* at_ = nullptr;
  };

 private:
  friend class Collector;
  friend class Context;

  struct Observer {
    Collector* collector;
    Change change;
  };

  void Reconsider(Entity& entity, bool replaced);
  // Takes in one that is known not to be a member and to match.
  void Enter(Entity& entity);
  void Notify(Entity& entity, Change change) const;
  void CloseGaps();

  Rule rule_;
  // A member that has left is a null until the gaps are closed.
  std::vector<Entity*> members_;
  int count_ = 0;
  int cursors_ = 0;
  std::vector<Observer> observers_;
};

// Gathers the entities that enter or leave groups, each once, in the order of their first change.
class Collector {
 public:
  Collector() = default;
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;
  ~Collector();

  void Watch(GroupBase& group, Change change);
  bool IsEmpty() const { return collected_.empty(); }
  // Sets (*flags)[index] to 1 whenever something is gathered, so that its owner can be passed over without a look.
  void RaiseOnCollect(std::vector<char>& flags, size_t index) {
    flags_ = &flags;
    flag_ = index;
  }
  // Moves what has been gathered into `batch`, which must be empty.
  void TakeInto(std::vector<EntityRef<Entity>>& batch);

 private:
  friend class GroupBase;
  void Collect(Entity& entity);

  std::vector<EntityRef<Entity>> collected_;
  std::vector<GroupBase*> watched_;
  std::vector<char>* flags_ = nullptr;
  size_t flag_ = 0;
};

// The first of `flags` from `from` on that is not 0, or their end. Most flags are 0 in most frames, so they are read
// eight at a time.
inline size_t NextRaised(const std::vector<char>& flags, size_t from) {
  for (uint64_t eight; from + sizeof eight <= flags.size(); from += sizeof eight) {
    std::memcpy(&eight, &flags[from], sizeof eight);
    if (eight != 0) break;
  }
  while (from < flags.size() && flags[from] == 0) ++from;
  return from;
}

// A live view of a group; cheap to copy and to keep. Entities may change or be destroyed in a loop over it.
template <class E>
class Group {
 public:
  struct Iterator {
    E& operator*() const { return static_cast<E&>(*cursor.Current()); }
    void operator++() { cursor.Advance(); }
    bool operator==(std::default_sentinel_t) const { return !cursor.Current(); }

    GroupBase::Cursor cursor;
  };

  explicit Group(GroupBase& group) : group_(&group) {}

  Iterator begin() const { return {GroupBase::Cursor(*group_)}; }
  std::default_sentinel_t end() const { return {}; }

  int Count() const { return group_->Count(); }
  bool IsEmpty() const { return Count() == 0; }
  EntityRef<E> First() const { return static_cast<E*>(group_->First()); }

  // The first that passes the test, if any.
  EntityRef<E> Find(const auto& test) const {
    for (E& entity : *this) {
      if (test(entity)) return entity;
    }
    return nullptr;
  }
  bool Any(const auto& test) const { return static_cast<bool>(Find(test)); }
  int Count(const auto& test) const {
    int count = 0;
    for (E& entity : *this) count += test(entity) ? 1 : 0;
    return count;
  }
  // A list to sort or index within the frame.
  std::vector<E*> Where(const auto& test) const {
    std::vector<E*> found;
    for (E& entity : *this) {
      if (test(entity)) found.push_back(&entity);
    }
    return found;
  }
  std::vector<E*> ToList() const {
    return Where([](const E&) { return true; });
  }
  void DestroyAll() const {
    for (E& entity : *this) entity.Destroy();
  }

 private:
  GroupBase* group_;
};

}  // namespace dicehaven::ecs
