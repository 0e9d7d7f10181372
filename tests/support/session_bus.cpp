/*
 * Runs a private D-Bus daemon with the fake desktop on it and hands the desktop's printed calls to
 * a test. The constructor puts the daemon's address into the environment, where programs started
 * later find it, and then waits for the desktop's "ready". ReadLine gathers output in `unread_`
 * and cuts it into lines for NextCall and CallsSoFar.
 */
#include "support/session_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "base/text.h"

namespace dicehaven {
namespace {

constexpr int kPatienceMilliseconds = 5000;

// Its standard output is the pipe returned, and standard error the test's.
pid_t Spawn(std::vector<std::string> arguments, int* output) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int ends[2];
  // With no `output` there is no pipe, and the child writes to the test's own standard output.
  if (output && ::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + arguments[0]);
  const pid_t process = ::fork();
  if (process < 0) throw std::runtime_error("no process for " + arguments[0]);
  if (process == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy does not close on exec as the pipe's own ends do, so it is the only one the program
    // keeps.
    if (output) ::dup2(ends[1], STDOUT_FILENO);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  if (output) {
    ::close(ends[1]);
    *output = ends[0];
  }
  return process;
}

int AwaitExit(pid_t process) {
  int status = 0;
  while (::waitpid(process, &status, 0) < 0 && errno == EINTR) {
  }
  // Follows the shell's custom for a signal: SIGKILL, number 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Beside(const char* program) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

}  // namespace

SessionBus::SessionBus() {
  int daemon_output = -1;
  daemon_ = Spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
                   "--address=unix:tmpdir=" + std::filesystem::temp_directory_path().string()},
                  &daemon_output);
  // ReadLine reads from `calls_`, so the daemon's output stands there until the address has come.
  calls_ = daemon_output;
  if (!ReadLine(kPatienceMilliseconds, address_)) throw std::runtime_error("dbus-daemon gave no address");
  ::close(std::exchange(calls_, -1));
  // Anything left from the daemon would otherwise be taken for the desktop's first line.
  unread_.clear();
  ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);

  // Started after setenv, since the child finds the bus through the environment it inherits.
  desktop_ = Spawn({Beside("fake-desktop")}, &calls_);
  if (std::string ready; !ReadLine(kPatienceMilliseconds, ready) || ready != "ready") {
    throw std::runtime_error("the fake desktop did not start: " + ready);
  }
}

SessionBus::~SessionBus() {
  for (const pid_t process : {desktop_, daemon_}) {
    // kill with 0 would strike the test's whole process group.
    if (process == 0) continue;
    ::kill(process, SIGKILL);
    AwaitExit(process);
  }
  if (calls_ >= 0) ::close(calls_);
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

bool SessionBus::ReadLine(int milliseconds, std::string& line) {
  for (;;) {
    // Looks in the buffer before polling, so several lines that came in one chunk are all
    // returned, even with a time of 0.
    if (const size_t end = unread_.find('\n'); end != std::string::npos) {
      line = unread_.substr(0, end);
      unread_.erase(0, end + 1);
      return true;
    }
    pollfd ready{.fd = calls_, .events = POLLIN};
    if (::poll(&ready, 1, milliseconds) <= 0) return false;
    char chunk[4096];
    const ssize_t size = ::read(calls_, chunk, sizeof chunk);
    if (size < 0 && errno == EINTR) continue;
    if (size <= 0) return false;
    unread_.append(chunk, static_cast<size_t>(size));
  }
}

std::string SessionBus::NextCall() {
  std::string line;
  if (!ReadLine(kPatienceMilliseconds, line)) throw std::runtime_error("no call came to the fake desktop");
  return line;
}

std::vector<std::string> SessionBus::CallsSoFar() {
  std::vector<std::string> calls;
  // Does not wait: it takes the lines already printed and stops when the pipe is empty.
  for (std::string line; ReadLine(0, line);) calls.push_back(line);
  return calls;
}

// The first argument names a program in the test's own directory, so the list must not be empty.
// Blocks until that program ends and returns its exit code.
int SessionBus::Run(std::vector<std::string> arguments) {
  arguments[0] = Beside(arguments[0].c_str());
  return AwaitExit(Spawn(std::move(arguments), nullptr));
}

}  // namespace dicehaven
