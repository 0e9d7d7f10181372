#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "engine/net/held_sends.h"

class QNetworkProxy;

// Private to the network layer: what its parts share.
namespace dicehaven::net_internal {

// Work done on a thread of its own, whose outcome the frame's thread takes in.
struct PendingWork {
  virtual ~PendingWork() = default;
  // Whether an answer is still to come. Cheap: a virtual clock asks between all frames.
  virtual bool IsOwed() const = 0;
  // Takes in what has come, at `Network::Deliver`.
  virtual void Deliver() = 0;
};

// The run's queue of callbacks, and the parent of its Qt objects, so that no socket outlives the run.
struct Exchange : QObject {
  struct Letter {
    uint64_t line;
    std::function<void()> callback;
  };

  std::vector<Letter> letters;
  uint64_t lines_opened = 0;
  int owed_answers = 0;
  std::vector<PendingWork*> pending;
  // The host asked about last, and whether it is this machine: the question comes every second.
  std::string known_host;
  bool known_host_is_loopback = false;
  // While a frame runs, what it sends waits here, in its order.
  bool holding = false;
  std::vector<std::function<void()>> held_sends;
  // The sends of frames that have ended, each behind the gate it waits for, oldest first.
  struct Held {
    int64_t gate;
    std::vector<std::function<void()>> sends;
  };
  std::deque<Held> behind_the_gate;
  int64_t open_up_to = 0;
};

// One request's or connection's way into the queue. Its callbacks keep their order, and are dropped with it.
class Line {
 public:
  Line();

  void Post(std::function<void()> callback) const { PostLasting(lifetime_.Bind(std::move(callback))); }
  // For a last word, which is delivered although the line is gone.
  void PostLasting(std::function<void()> callback) const;

 private:
  QPointer<Exchange> exchange_;
  uint64_t number_;
  Lifetime lifetime_;
};

// Owns a Qt object of the run. It may be dropped inside one of the object's own signals.
template <class T>
class Owned {
 public:
  explicit Owned(T* object, QObject& parent) : object_(object) { object->setParent(&parent); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() {
    if (object_) object_->deleteLater();
  }

  // False once the run has ended.
  explicit operator bool() const { return object_; }
  T* operator->() const { return object_; }
  T* get() const { return object_; }

 private:
  QPointer<T> object_;
};

Exchange& TheExchange();

bool IsLoopback(const QString& host);
// The system's proxy settings never apply to this machine itself.
QNetworkProxy ProxyFor(const QString& host);

}  // namespace dicehaven::net_internal
