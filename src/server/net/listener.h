#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/net/admission.h"

// Private to this folder, which keeps Asio out of the rest of the build.
namespace dicehaven::server {

namespace asio = boost::asio;
using boost::system::error_code;
using Tcp = asio::ip::tcp;

// A listening port with the one thread that serves all its connections. It admits no address beyond its share, and
// leaves some of the process's descriptors to others: to the ports that share its count of connections, and to files.
class Listener {
 public:
  class Occupancy;

  // Held by a connection for as long as it is open. It may be let go on any thread.
  class Seat {
   public:
    Seat(std::shared_ptr<Occupancy> occupancy, std::string address);
    Seat(Seat&&) = default;
    Seat& operator=(Seat&&) = delete;
    ~Seat();

   private:
    std::shared_ptr<Occupancy> occupancy_;
    std::string address_;
  };

  using OnConnection = std::function<void(Tcp::socket, Seat)>;
  // Closes a connection to free its descriptor; false when there is none to close.
  using MakeRoom = std::function<bool()>;

  // Binds at once; throws std::runtime_error when that fails.
  Listener(const std::string& address, uint16_t port, Admission admission = {});
  ~Listener();

  uint16_t port() const { return acceptor_.local_endpoint().port(); }
  asio::io_context& loop() { return loop_; }

  void Start(OnConnection on_connection, MakeRoom make_room = {});
  void Stop();

 private:
  // Taken from the queue, counted and holding its seat, but not yet handed on.
  struct Arrival {
    Tcp::socket socket;
    Seat seat;
    // In the order of arrival, across all the lines.
    uint64_t number = 0;
  };

  void Accept();
  void Pause(error_code error);
  void TakeTheWaiting();
  void TryAgainSoon();
  void Arrive(Tcp::socket socket);
  void LetIn();
  bool IsFull() const;
  bool TurnAwayTheLongestWaiting();
  bool ShedOneWaiting();
  void Run();

  Admission admission_;
  std::shared_ptr<Occupancy> occupancy_;
  asio::io_context loop_{1};
  Tcp::acceptor acceptor_{loop_};
  asio::steady_timer retry_{loop_};
  OnConnection on_connection_;
  MakeRoom make_room_;
  // Given up for a moment when no descriptor is left, so that a waiting client can be taken and turned away.
  int spare_descriptor_ = -1;
  // Since an accept last failed.
  bool stalled_ = false;
  asio::steady_timer again_{loop_};
  bool trying_again_ = false;
  Tcp protocol_ = Tcp::v4();
  // Those not handed on yet, by address, and the addresses in the order of their turns.
  std::unordered_map<std::string, std::deque<Arrival>> lines_;
  std::deque<std::string> turns_;
  uint64_t arrivals_ = 0;
  uint64_t turned_away_ = 0;
  // Until the next few are let in.
  bool letting_in_ = false;
  // How many connections the port may hold, out of the process's descriptors.
  size_t most_open_ = 0;
  std::thread thread_;
};

}  // namespace dicehaven::server
