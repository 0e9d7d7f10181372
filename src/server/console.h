#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/net/http.h"

namespace dicehaven::server {

class DataFolder;

using Words = std::vector<std::string>;

// One thing an operator can ask of `dicehaven-server admin`.
struct Command {
  // Such as "data get PLAYER [KEY]": words in lower case name the command, the others stand for its arguments.
  std::string usage;
  std::string summary;
  // Returns what to print, or throws std::runtime_error with the reason for refusing.
  std::function<std::string(const Words& arguments)> run;
};

// The `run` of a command that prints nothing.
std::function<std::string(const Words&)> Silent(std::function<void(const Words&)> action);

// A text that a player wrote, made fit for a terminal: each control character, and each that turns the direction of
// the text, shows as its code point, such as <U+202E>.
std::string Printable(std::string_view text);
// The C0 and C1 controls, DEL among them, which move a terminal's cursor or change what it shows.
bool IsControl(char32_t c);
bool HasControl(std::string_view text);

// The operator's commands. A running server offers them on a loopback port of its own, to whoever can read the key
// that it leaves in its data folder.
class Console final : public HttpService {
 public:
  // Runs a task where the commands' data lives, and waits for it.
  using Runner = std::function<void(const std::function<void()>&)>;

  Console();

  void Add(std::vector<Command> commands, const Runner& runner);
  std::string Run(const Words& words) const;

  void Announce(const DataFolder& folder, uint16_t port) const;
  void Serve(HttpRequest request, HttpReply reply) override;
  // Has the server that works in `folder` run a command.
  static std::string RunRemotely(const DataFolder& folder, const Words& words);

 private:
  std::string Help() const;

  std::string key_;
  std::vector<Command> commands_;
};

}  // namespace dicehaven::server
