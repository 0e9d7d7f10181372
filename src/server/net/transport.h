#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace dicehaven::server {

// Positive, and never that of another open connection.
using ConnectionId = int;

// What a service may ask of the network. Everything but `Post` is called on the transport's thread, and nothing calls
// back before it has returned.
class Transport {
 public:
  virtual ~Transport() = default;

  // Both do nothing for a connection that has closed.
  virtual void Send(ConnectionId id, std::string_view bytes) = 0;
  virtual void Close(ConnectionId id) = 0;

  virtual void After(std::chrono::milliseconds delay, std::function<void()> task) = 0;
  virtual void Post(std::function<void()> task) = 0;
};

// What the network tells a service. Each opened connection is reported closed once, whichever side closed it.
class StreamService {
 public:
  virtual ~StreamService() = default;

  virtual void OnOpened(ConnectionId id, std::string address) = 0;
  virtual void OnBytes(ConnectionId id, std::string_view bytes) = 0;
  virtual void OnClosed(ConnectionId id) = 0;
};

}  // namespace dicehaven::server
