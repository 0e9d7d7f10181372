#include "server/server.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <limits>

#include "base/log.h"
#include "server/ads/ad_server.h"
#include "server/analytics/analytics.h"
#include "server/backend/backend.h"
#include "server/backend/database.h"
#include "server/backend/store.h"
#include "server/chat/chat_debug.h"
#include "server/credential_check.h"
#include "server/data_folder.h"
#include "server/feedback/feedback.h"
#include "server/gateway.h"
#include "server/geography.h"
#include "server/net/http_server.h"
#include "server/net/sender_log.h"
#include "server/net/tcp_server.h"

namespace dicehaven::server {
namespace {

// What lies in the data folder, opened, with the commands that work on it.
struct Holdings {
  Holdings(const DataFolder& folder, const Settings& settings)
      : archive(folder.Path("chat.json")),
        gifts(folder.Path("gifts.sqlite")),
        ad_tally(folder.Path("ads.json")),
        analytics(InFolder(folder, settings.analytics.database), settings.analytics,
                  [offset = settings.clock_offset] { return UnixTime() + offset; }),
        feedback(folder.Path("feedback.sqlite"), [offset = settings.clock_offset] { return UnixTime() + offset; }) {
    if (settings.backend_url.empty()) {
      backend = OpenBackend(folder.Path("backend.sqlite"), folder.Secret(), settings);
      backend->AddCommands(console);
    }
    archive.AddCommands(console);
    analytics.AddCommands(console);
    feedback.AddCommands(console);
  }

  // The accounts are not to be begun anew as the other stores are: the operator decides.
  static std::unique_ptr<Backend> OpenBackend(const std::string& path, std::string_view secret,
                                              const Settings& settings) {
    try {
      return std::make_unique<Backend>(path, secret, settings);
    } catch (const DatabaseError& failure) {
      if (!failure.damaged) throw;
      throw std::runtime_error(
          fmt::format("{0} is damaged ({1}). It holds the players' accounts, so the server does not set it aside and "
                      "does not start: keep a copy of it, then put back its latest backup, or recover what it holds "
                      "with `sqlite3 {0} .recover | sqlite3 {0}.recovered` and move {0}.recovered in its place",
                      path, failure.what()));
    }
  }

  static std::string InFolder(const DataFolder& folder, const std::string& path) {
    return std::filesystem::path(path).is_absolute() ? path : folder.Path(path);
  }

  std::unique_ptr<Backend> backend;
  ChatArchive archive;
  KeptGifts gifts;
  AdTally ad_tally;
  Analytics analytics;
  Feedback feedback;
  Console console;
};

std::vector<Command> GatewayCommands(const std::optional<Gateway>& gateway) {
  return {{"status", "Count connections, players and rooms", [&](const Words&) { return gateway->DescribeLoad(); }},
          {"chatters", "List the connected players", [&](const Words&) { return gateway->DescribeChatters(); }}};
}

void RunHere(const std::function<void()>& action) { action(); }

// The room port leaves these to the backend, so that players can still log in while it is flooded; the backend leaves
// a few to the files it opens.
constexpr size_t kDescriptorsForTheBackend = 1000;
constexpr size_t kDescriptorsForFiles = 16;

// The ports share one count of their connections, since they share the process's descriptors.
Admission AdmissionTo(const Settings& settings, size_t reserved_descriptors,
                      const std::shared_ptr<std::atomic<size_t>>& held) {
  return {.per_address = settings.connections_per_address, .reserved_descriptors = reserved_descriptors, .held = held};
}

// Where the games are told to find this server. A wildcard is no address to go to.
std::string PublicHost(const Settings& settings) {
  if (!settings.public_host.empty()) return settings.public_host;
  return settings.listen == "0.0.0.0" || settings.listen == "::" ? "127.0.0.1" : settings.listen;
}

// Every part of a running server. It serves from its construction to its destruction.
class Server final : private HttpService {
 public:
  Server(const DataFolder& folder, const Settings& settings)
      : geography_(settings.country),
        holdings_(folder, settings),
        room_port_(settings.listen, settings.room_port, AdmissionTo(settings, kDescriptorsForTheBackend, held_)),
        console_port_("127.0.0.1", 0, settings.patience),
        check_(holdings_.backend.get(), settings),
        ads_(settings.ads, holdings_.ad_tally) {
    // Beside another Nakama, which may well have the usual port, countries and flags are served only on request.
    if (holdings_.backend || settings.backend_port) {
      backend_port_.emplace(settings.listen, settings.backend_port.value_or(kDefaultBackendPort), settings.patience,
                            AdmissionTo(settings, kDescriptorsForFiles, held_));
    }
    if (holdings_.backend) {
      holdings_.backend->Ship({{"host", PublicHost(settings)},
                               {"backend_port", std::to_string(backend_port_->port())},
                               {"room_port", std::to_string(room_port_.port())}});
    }
    gateway_.emplace(room_port_, std::bind_front(&CredentialCheck::Check, &check_), holdings_.archive, holdings_.gifts,
                     settings);
    holdings_.console.Add(GatewayCommands(gateway_), std::bind_front(&Server::RunOnRoomThread, this));
    holdings_.console.Add(AdCommands(holdings_.ad_tally, &ads_), RunHere);
    holdings_.console.Announce(folder, console_port_.port());

    WriteLogCounts();
    Log::Info("adding chat listeners");
    room_port_.Start(*gateway_);
    Log::Info("listeners added");
    Log::Info("CHAT SERVER CONNECTED");
    console_port_.Start(holdings_.console);
    if (backend_port_) backend_port_->Start(*this);
  }

  // The threads call one another, so all stop before anything is destroyed.
  ~Server() override {
    console_port_.Stop();
    Log::Info("removing chat listeners");
    room_port_.Stop();
    if (backend_port_) backend_port_->Stop();
    if (holdings_.backend) holdings_.backend->Stop();
  }

  std::string Ports() const {
    const std::string backend = backend_port_ ? fmt::format("backend-port={} ", backend_port_->port()) : "";
    return fmt::format("{}room-port={}", backend, room_port_.port());
  }

  void SaveFiles() {
    holdings_.archive.Save();
    holdings_.ad_tally.Save();
  }

 private:
  void Serve(HttpRequest request, HttpReply reply) override {
    if (Analytics::IsItsTarget(request.target)) return holdings_.analytics.Serve(std::move(request), std::move(reply));
    if (Feedback::IsItsTarget(request.target)) return holdings_.feedback.Serve(std::move(request), std::move(reply));
    if (auto answer = geography_.Answer(request)) return reply(std::move(*answer));
    if (AdServer::IsFor(request.target)) return ads_.Serve(std::move(request), std::move(reply));
    if (!holdings_.backend) return reply({404, "Not Found", kPlainText});
    holdings_.backend->Serve(std::move(request), std::move(reply));
  }

  size_t BodyLimit(std::string_view target) const override {
    if (Analytics::IsItsTarget(target)) return holdings_.analytics.BodyLimit(target);
    if (Feedback::IsItsTarget(target)) return holdings_.feedback.BodyLimit(target);
    return HttpService::BodyLimit(target);
  }

  void WriteLogCounts() {
    room_port_.After(std::chrono::seconds(1), [this] {
      SenderLog::Shared().WriteCounts();
      WriteLogCounts();
    });
  }

  void RunOnRoomThread(const std::function<void()>& action) {
    const auto task = std::make_shared<std::packaged_task<void()>>(action);
    std::future<void> outcome = task->get_future();
    room_port_.Post([task] { (*task)(); });
    outcome.get();
  }

  Geography geography_;
  Holdings holdings_;
  const std::shared_ptr<std::atomic<size_t>> held_ = std::make_shared<std::atomic<size_t>>(0);
  TcpServer room_port_;
  HttpServer console_port_;
  std::optional<HttpServer> backend_port_;
  std::optional<Gateway> gateway_;
  CredentialCheck check_;
  AdServer ads_;
};

void KeepNewFilesPrivate() { ::umask(S_IRWXG | S_IRWXO); }

// Every connection is an open file, and the usual soft limit is a thousand.
//
// The kernel grows a process's table of descriptors by doubling it, and once the process has threads each growth waits
// for them all to pass a quiet point (15 to 31 ms under load here), while every thread that opens a descriptor waits
// with it. A flood of connections met six such waits on its way to 10,000 (at 256, 512 and so on), in which the ports
// took nobody from their queues, and a login that came then found its queue full and was tried again by its kernel
// only a second later. So the table is made whole at once, before any thread starts: 8 bytes a descriptor, 8 MB at a
// limit of a million.
void AllowManyConnections() {
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);
  ::getrlimit(RLIMIT_NOFILE, &files);
  const int highest = static_cast<int>(std::min<rlim_t>(files.rlim_cur, std::numeric_limits<int>::max()) - 1);
  const int any = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (any >= 0 && highest > any && ::dup2(any, highest) == highest) ::close(highest);
  if (any >= 0) ::close(any);
}

// Before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t HoldStopSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  sigset_t signals;
  ::sigemptyset(&signals);
  for (const int number : {SIGINT, SIGTERM}) ::sigaddset(&signals, number);
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

void Serve(const Settings& settings) {
  KeepNewFilesPrivate();
  AllowManyConnections();
  const sigset_t stop_signals = HoldStopSignals();
  DataFolder folder(settings.data_folder);
  if (!folder.TryLock()) throw std::runtime_error("another server is using " + settings.data_folder);
  if (settings.chat_debug_level) DizozezaMirrorService_CHAT::SetDebugLevel(*settings.chat_debug_level);

  Server server(folder, settings);
  fmt::print("ready listen={} {}\n", settings.listen, server.Ports());
  std::fflush(stdout);
  int received = 0;
  ::sigwait(&stop_signals, &received);
  server.SaveFiles();
  SenderLog::Shared().WriteEveryCount();
}

std::string Administer(const Settings& settings, const Words& command) {
  KeepNewFilesPrivate();
  DataFolder folder(settings.data_folder);
  if (!folder.TryLock()) return Console::RunRemotely(folder, command);

  Holdings holdings(folder, settings);
  const std::optional<Gateway> none;
  holdings.console.Add(GatewayCommands(none),
                       [](const auto&) { throw std::runtime_error("the server is not running"); });
  holdings.console.Add(AdCommands(holdings.ad_tally, nullptr), RunHere);
  return holdings.console.Run(command);
}

}  // namespace dicehaven::server
