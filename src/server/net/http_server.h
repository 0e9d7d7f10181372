#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/net/admission.h"
#include "server/net/http.h"

namespace dicehaven::server {

class Listener;

// HTTP/1.1 and WebSocket on one port, served by one thread. A request that is malformed or too large gets its status
// and a close; one that takes longer than `patience` to arrive is just closed. When the descriptors run short, the
// connection that has waited longest for its next request makes room for a new one.
class HttpServer {
 public:
  class Waiting;

  // Binds at once (port 0 takes a free one); throws std::runtime_error when that fails.
  HttpServer(const std::string& address, uint16_t port, std::chrono::seconds patience, Admission admission = {});
  ~HttpServer();

  uint16_t port() const;

  void Start(HttpService& service);
  // The service is not called after this. It may still reply, until this object is destroyed.
  void Stop();

 private:
  // Outlives the listener, whose end ends the sessions.
  std::unique_ptr<Waiting> waiting_;
  std::unique_ptr<Listener> listener_;
  std::chrono::seconds patience_;
};

}  // namespace dicehaven::server
