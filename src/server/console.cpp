/*
 * Matches an operator's words against the usage lines of the registered commands and runs the
 * first that fits, here or in another process over loopback HTTP. Announce leaves the port and key
 * in the data folder, RunRemotely reads them there and posts the words as a JSON array, and Serve
 * checks the key before it parses the body. A refusal is an exception inside a process and a
 * status 400 between two, which RunRemotely turns back into an exception.
 */
#include "server/console.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"
#include "server/crypto.h"
#include "server/data_folder.h"
#include "server/json.h"
#include "server/net/http_client.h"

namespace dicehaven::server {
namespace {

constexpr char kAddressFile[] = "console.json";

// The arguments in `words`, when they fit the usage line.
std::optional<Words> Match(std::string_view usage, const Words& words) {
  // A usage word with an upper-case letter in it takes whatever stands in its place: "data get
  // PLAYER [KEY]" with `data get ann` gives {"ann"}. The first usage word left without a
  // counterpart decides, and only an opening bracket there accepts the line, so optional arguments
  // have to come last.
  const Words pattern = Split(usage, " ");
  if (words.size() > pattern.size()) return std::nullopt;
  Words arguments;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (i >= words.size()) return pattern[i].starts_with('[') ? std::optional(arguments) : std::nullopt;
    if (pattern[i] != ToLower(pattern[i])) {
      arguments.push_back(words[i]);
    } else if (pattern[i] != words[i]) {
      return std::nullopt;
    }
  }
  return arguments;
}

}  // namespace

std::function<std::string(const Words&)> Silent(std::function<void(const Words&)> action) {
  return [action = std::move(action)](const Words& arguments) {
    action(arguments);
    return std::string();
  };
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool HasControl(std::string_view text) { return std::ranges::any_of(DecodeUtf8(text), IsControl); }

namespace {

// Marks that turn the direction of what follows them: a text could otherwise show the rest of a line backwards.
bool TurnsDirection(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  // Bytes that are not UTF-8 decode to U+FFFD, which shows as itself.
  for (const char32_t c : DecodeUtf8(text)) {
    if (IsControl(c) || TurnsDirection(c)) {
      printable += fmt::format("<U+{:04X}>", static_cast<uint32_t>(c));
    } else {
      printable += EncodeUtf8(std::u32string_view(&c, 1));
    }
  }
  return printable;
}

// Each Console has a key of its own, so one read from the folder before a restart no longer fits.
Console::Console() : key_(ToHex(RandomBytes(32))) {}

void Console::Add(std::vector<Command> commands, const Runner& runner) {
  for (Command& command : commands) {
    // The task writes to `output` in this frame by reference, so a runner must have finished it
    // before it returns.
    command.run = [runner, run = std::move(command.run)](const Words& arguments) {
      std::string output;
      runner([&] { output = run(arguments); });
      return output;
    };
    commands_.push_back(std::move(command));
  }
}

std::string Console::Run(const Words& words) const {
  if (words.empty() || words == Words{"help"}) return Help();
  for (const Command& command : commands_) {
    if (const auto arguments = Match(command.usage, words)) return command.run(*arguments);
  }
  throw std::runtime_error("no such command; `admin help` lists them");
}

std::string Console::Help() const {
  std::string help;
  for (const Command& command : commands_) help += fmt::format("{:<30}{}\n", command.usage, command.summary);
  return help;
}

void Console::Announce(const DataFolder& folder, uint16_t port) const {
  WritePrivateFile(folder.Path(kAddressFile),
                   ToText({{"url", fmt::format("http://127.0.0.1:{}/", port)}, {"key", key_}}));
}

void Console::Serve(HttpRequest request, HttpReply reply) {
  if (!SameSecret(request.authorization, "Bearer " + key_)) return reply({401, "wrong key", kPlainText});
  try {
    // A body that is not JSON, or not an array of strings, throws here and is answered with 400
    // like a command's own refusal.
    reply({200, Run(ParseJson(request.body).value().get<Words>()), kPlainText});
  } catch (const std::exception& refusal) {
    reply({400, refusal.what(), kPlainText});
  }
}

std::string Console::RunRemotely(const DataFolder& folder, const Words& words) {
  const Json address = ReadJsonFile(folder.Path(kAddressFile));
  HttpResponse answer = Fetch({.method = "POST",
                               .url = TextAt(address, "/url"),
                               .headers = {{"Authorization", "Bearer " + TextAt(address, "/key")}},
                               .body = ToText(words)});
  if (answer.status != 200) throw std::runtime_error(answer.body);
  return std::move(answer.body);
}

}  // namespace dicehaven::server
