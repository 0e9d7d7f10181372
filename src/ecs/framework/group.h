#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "ecs/framework/matcher.h"

namespace dicehaven::ecs {

// Whether each of a row of sleepers has something to do: one that is down is passed over without a look at the sleeper,
// which lies anywhere in memory. Most are down in most frames, so they are read eight at a time. A row may stand for
// one flag of another, its owner's: that one is up whenever one of the row is.
class WakeFlags {
 public:
  enum State : char { kDown = 0, kUp = 1, kAlwaysUp };

  size_t size() const { return flags_.size(); }
  State operator[](size_t index) const { return flags_[index]; }

  // A new flag at the end, down.
  size_t Add() {
    flags_.push_back(kDown);
    return flags_.size() - 1;
  }
  void Raise(size_t index) {
    // One that is up already has raised the owner's, or is about to be read in the owner's pass over this row.
    if (flags_[index] != kDown) return;
    flags_[index] = kUp;
    if (owner_) owner_->Raise(owner_index_);
  }
  void KeepUp(size_t index) {
    if (std::exchange(flags_[index], kAlwaysUp) == kAlwaysUp) return;
    if (owner_) owner_->KeepUp(owner_index_);
  }
  // Puts down a flag that is up until the next raise, and leaves one that is always up.
  void Lower(size_t index) {
    if (flags_[index] == kUp) flags_[index] = kDown;
  }
  // Makes this row stand for flags[index], which is up from now on while one of the row is.
  void StandFor(WakeFlags& flags, size_t index) {
    owner_ = &flags;
    owner_index_ = index;
    if (std::ranges::find(flags_, kAlwaysUp) != flags_.end()) {
      owner_->KeepUp(index);
    } else if (std::ranges::find(flags_, kUp) != flags_.end()) {
      owner_->Raise(index);
    }
  }

  // The first flag from `from` on that is up, or size().
  size_t NextUp(size_t from) const {
    for (uint64_t eight; from + sizeof eight <= flags_.size(); from += sizeof eight) {
      std::memcpy(&eight, &flags_[from], sizeof eight);
      if (eight != 0) break;
    }
    while (from < flags_.size() && flags_[from] == kDown) ++from;
    return from;
  }

 private:
  std::vector<State> flags_;
  WakeFlags* owner_ = nullptr;
  size_t owner_index_ = 0;
};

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
  // Raises flags[index] whenever something is gathered, so that its owner can be passed over without a look.
  void RaiseOnCollect(WakeFlags& flags, size_t index) {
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
  WakeFlags* flags_ = nullptr;
  size_t flag_ = 0;
};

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
