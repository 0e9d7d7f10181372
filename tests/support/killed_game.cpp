/*
 * Runs the driver with pipes on its input and output, beside a feeder process that writes its
 * commands, and kills both at the end. With the feeder apart, a full pipe never blocks the test
 * itself. AnswerWithin gathers the output in `unread_` and cuts it into lines; NextAnswer turns a
 * time-out into an exception.
 */
#include "support/killed_game.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace dicehaven {
namespace {

// The ends close themselves on exec, so the game keeps just the copies that dup2 makes. There is
// no destructor: whoever uses a pipe closes its ends.
struct Pipe {
  Pipe() {
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the game");
  }
  int read() const { return ends[0]; }
  int write() const { return ends[1]; }

  int ends[2];
};

pid_t Fork() {
  const pid_t process = ::fork();
  if (process < 0) throw std::runtime_error("no process for the game");
  // A test that crashes leaves nothing behind.
  if (process == 0) ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  return process;
}

// Runs in a child of the test, where only calls that take no lock are safe: once the game has gone, so does this.
void WriteAll(int pipe, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t size = ::write(pipe, text.data() + done, text.size() - done);
    if (size < 0 && errno == EINTR) continue;
    // Reached when SIGPIPE is ignored; otherwise the signal has already ended the child. _exit
    // skips the exit handlers inherited from the test.
    if (size <= 0) ::_exit(0);
    done += static_cast<size_t>(size);
  }
}

}  // namespace

KilledGame::KilledGame(std::vector<std::string> arguments, const std::string& commands, const std::string& again) {
  arguments.insert(arguments.begin(),
                   std::filesystem::read_symlink("/proc/self/exe").replace_filename("dicehaven-drive"));
  // Built before the fork, because allocating in the child could wait on a lock that another
  // thread held. The pointers lead into `arguments`, which must not change from here on.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const Pipe input, output;
  game_ = Fork();
  if (game_ == 0) {
    ::dup2(input.read(), STDIN_FILENO);
    ::dup2(output.write(), STDOUT_FILENO);
    ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(input.read());
  // Else the answers would not end with the game.
  ::close(output.write());
  // Forked after the output's write end is closed, so the feeder holds no copy that would outlive
  // the game.
  feeder_ = Fork();
  if (feeder_ == 0) {
    WriteAll(input.write(), commands);
    while (!again.empty()) WriteAll(input.write(), again);
    // Staying alive keeps the pipe open, so the game does not see the end of its input.
    for (;;) ::pause();
  }
  ::close(input.write());
  answers_ = output.read();
}

KilledGame::~KilledGame() {
  for (const pid_t process : {game_, feeder_}) {
    ::kill(process, SIGKILL);
    while (::waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(answers_);
}

std::string KilledGame::NextAnswer(int patience) {
  std::optional<std::string> line = AnswerWithin(patience * 1000);
  if (!line) throw std::runtime_error("the game has not answered for " + std::to_string(patience) + " s");
  return *std::move(line);
}

std::optional<std::string> KilledGame::AnswerWithin(int milliseconds) {
  size_t end = 0;
  while ((end = unread_.find('\n')) == std::string::npos) {
    pollfd waiting{.fd = answers_, .events = POLLIN};
    const int ready = ::poll(&waiting, 1, milliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return std::nullopt;
    char chunk[4096];
    const ssize_t size = ::read(answers_, chunk, sizeof chunk);
    if (size < 0 && errno == EINTR) continue;
    // Size 0 means that no process holds the write end any more.
    if (size <= 0) throw std::runtime_error("the game has ended by itself");
    unread_.append(chunk, static_cast<size_t>(size));
  }
  // The newline stays on the line: "ok\nne" gives "ok\n" and leaves "ne" for later.
  std::string line = unread_.substr(0, end + 1);
  unread_.erase(0, end + 1);
  return line;
}

}  // namespace dicehaven
