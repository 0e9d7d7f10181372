#include "support/test_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

struct Child {
  pid_t process;
  int output;
};

// Standard error goes to the file, or without one to the same pipe as standard output. Descriptors other than 0 are
// the child's hard limit.
Child Spawn(TestServer::Words arguments, const std::string& error_file, rlim_t descriptors = 0) {
  arguments.insert(arguments.begin(),
                   std::filesystem::read_symlink("/proc/self/exe").replace_filename("dicehaven-server"));
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the server");
  const pid_t process = ::fork();
  if (process < 0) throw std::runtime_error("no process for the server");
  if (process == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
    if (descriptors > 0) {
      const rlimit few{.rlim_cur = descriptors, .rlim_max = descriptors};
      ::setrlimit(RLIMIT_NOFILE, &few);
    }
    ::dup2(ends[1], STDOUT_FILENO);
    ::dup2(error_file.empty() ? ends[1] : ::open(error_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600),
           STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  return {process, ends[0]};
}

enum class Extent { FirstLine, Everything };

std::string ReadAndClose(int pipe, Extent extent) {
  std::string text;
  char chunk[4096];
  while (extent == Extent::Everything || !text.ends_with('\n')) {
    const ssize_t size = ::read(pipe, chunk, sizeof chunk);
    if (size < 0 && errno == EINTR) continue;
    if (size <= 0) break;
    text.append(chunk, size);
  }
  ::close(pipe);
  return text;
}

int AwaitExit(pid_t process) {
  int status = 0;
  while (::waitpid(process, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

uint16_t PortIn(const std::string& ready_line, const std::string& name) {
  for (const std::string& field : Split(Trim(ready_line), " ")) {
    if (field.starts_with(name + '=')) return ParseInt(field.substr(name.size() + 1)).value_or(0);
  }
  return 0;
}

}  // namespace

TestServer::TestServer(Words options, unsigned descriptors)
    : options_(std::move(options)),
      descriptors_(descriptors),
      folder_(std::filesystem::temp_directory_path() / "dicehaven-server-XXXXXX") {
  if (!::mkdtemp(folder_.data())) throw std::runtime_error("no folder for the server");
  if (std::ranges::count(options_, "--country") == 0) options_.insert(options_.end(), {"--country", "US"});
  Start();
}

TestServer::~TestServer() {
  End(SIGKILL);
  ReleasePorts();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TestServer::LogText() const { return ReadFile(folder_ + "/log").value_or(""); }

void TestServer::Stop() {
  const int exit_code = End(SIGTERM);
  HoldPorts();
  if (exit_code != 0) throw std::runtime_error("the server did not end cleanly: " + LogText());
}

void TestServer::Kill() {
  End(SIGKILL);
  HoldPorts();
}

void TestServer::Start(const Words& more_options) {
  options_.insert(options_.end(), more_options.begin(), more_options.end());
  ReleasePorts();
  // A port that could not be held, or one taken in the moment since its release, may be another's for a while.
  const int attempts = room_port_ == 0 ? 1 : 100;
  const std::string log = folder_ + "/log";
  const auto written = std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
  for (int attempt = 1; !TryStart(); ++attempt) {
    if (attempt == attempts) throw std::runtime_error("the server did not start: " + LogText());
    // What an attempt that found its port taken wrote is not the server's log, which a test may read line by line.
    if (std::filesystem::exists(log)) std::filesystem::resize_file(log, written);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void TestServer::Restart() {
  Stop();
  Start();
}

std::string TestServer::Admin(const Words& words) const {
  Words arguments = {"--data", data_folder(), "admin"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  Outcome outcome = Run(arguments);
  if (outcome.exit_code != 0) throw std::runtime_error(outcome.output);
  if (outcome.output.ends_with('\n')) outcome.output.pop_back();
  return outcome.output;
}

TestServer::Outcome TestServer::Run(const Words& arguments) {
  const Child child = Spawn(arguments, "");
  std::string output = ReadAndClose(child.output, Extent::Everything);
  return {AwaitExit(child.process), std::move(output)};
}

bool TestServer::TryStart() {
  Words arguments = {"--data=" + data_folder(), "--backend-port=" + std::to_string(backend_port_),
                     "--room-port=" + std::to_string(room_port_)};
  arguments.insert(arguments.end(), options_.begin(), options_.end());
  const Child child = Spawn(arguments, folder_ + "/log", descriptors_);
  process_ = child.process;
  const std::string line = ReadAndClose(child.output, Extent::FirstLine);
  if (!line.starts_with("ready")) {
    End(SIGKILL);
    return false;
  }
  backend_port_ = PortIn(line, "backend-port");
  room_port_ = PortIn(line, "room-port");
  return true;
}

int TestServer::End(int signal) {
  if (process_ == 0) return 0;
  ::kill(process_, signal);
  return AwaitExit(std::exchange(process_, 0));
}

// A port that is bound and not listened on refuses a connection as a closed one does. The machine gives a free port
// to a server that asks for any only where nothing is bound, even where every socket allows reuse, so the ports cannot
// go to a server of another test while a test expects nothing to answer there. Reuse lets the binding past the
// connections that the server has left waiting out their close.
void TestServer::HoldPorts() {
  if (!held_ports_.empty()) return;
  for (const uint16_t port : {backend_port_, room_port_}) {
    if (port == 0) continue;
    const int held = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(held, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_ANY)}};
    if (::bind(held, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(held);
      continue;
    }
    held_ports_.push_back(held);
  }
}

void TestServer::ReleasePorts() {
  for (const int held : held_ports_) ::close(held);
  held_ports_.clear();
}

}  // namespace dicehaven
