#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "server/net/http.h"

namespace dicehaven::server {

// The players' open WebSockets: who is online, and the way to push to them. Safe on any thread.
class Sockets {
 public:
  // Must not outlive this object.
  std::shared_ptr<SocketListener> Open(std::string user_id, bool appear_online);

  bool IsOnline(const std::string& user_id) const;
  void Push(const std::string& user_id, const std::string& text) const;

 private:
  class Socket;

  mutable std::mutex mutex_;
  std::multimap<std::string, const Socket*> open_;
};

}  // namespace dicehaven::server
