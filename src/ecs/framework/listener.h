#pragma once

#include <memory>
#include <vector>

#include "base/lifetime.h"

namespace dicehaven::ecs {

// The shared base of every listener interface. Entities hold listeners weakly, so one may go at any time.
class Listener {
 public:
  struct Interest {
    int context;
    int holder;
    void* interface;
  };

  std::weak_ptr<const void> WatchListener() const { return listening_.Watch(); }
  const std::vector<Interest>& ListenerInterests() const { return interests_; }

 protected:
  Listener();
  ~Listener();
  void Implements(int context, int holder, void* interface);

 private:
  Lifetime listening_;
  std::vector<Interest> interests_;
};

// The value of a listener holder, in order of registration.
struct ListenerList {
  struct Entry {
    std::weak_ptr<const void> alive;
    void* interface;
  };

  void* First() const;

  std::vector<Entry> entries;
};

}  // namespace dicehaven::ecs
