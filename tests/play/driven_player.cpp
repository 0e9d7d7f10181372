/*
 * Plays the game through text commands, so that a test steers its own game and one in another
 * process in the same way. The questions and moves of DrivenPlayer come down to Do, which hands a
 * command to the virtual Run and unpacks the JSON answer. LocalPlayer runs it on a Driver here;
 * RemotePlayer sends it as a line to a child process and reads a line back. The child's profile
 * directory outlives Kill, so Start can bring the same player back.
 */
#include "play/driven_player.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "driver/commands.h"

namespace dicehaven {
namespace driven_player {

bool Lists(const nlohmann::json& list, const std::string& text) {
  return std::count(list.begin(), list.end(), text) > 0;
}

}  // namespace driven_player

nlohmann::json DrivenPlayer::Do(const std::string& command) {
  const nlohmann::json answer = nlohmann::json::parse(Run(command));
  if (answer.at("ok") == false) throw std::runtime_error(command + ": " + answer.at("error").get<std::string>());
  return answer.at("value");
}

bool DrivenPlayer::CanTap(const std::string& control) { return driven_player::Lists(Do("controls"), control); }
bool DrivenPlayer::Shows(const std::string& text) { return driven_player::Lists(Do("texts"), text); }

std::string DrivenPlayer::Room(const std::string& key) {
  const nlohmann::json room = Do("room");
  return room.contains(key) ? room.at(key) : "";
}

// The room holds Turn as text and the seat is a number, so seat 1 is dumped to "1" for the
// comparison. A dump is never empty, so a room without Turn gives false.
bool DrivenPlayer::IsOnTurn() { return Room("Turn") == Do("seat").dump(); }

// The lobby may rest anywhere in its row, as on the festival's table in a season: it is dragged a card at a time
// towards the row's start, then towards its end, until a tap reaches the card.
void DrivenPlayer::BringIntoReach(const std::string& card) {
  constexpr int kMostDrags = 12;
  for (int drags = 0; !CanTap(card); ++drags) {
    // Drags 0 to 11 go towards the start and 12 to 23 towards the end; the card is looked for once
    // more after the last.
    if (drags == 2 * kMostDrags) throw std::runtime_error("no drag of the lobby brings " + card + " into reach");
    std::vector<std::string> cards;
    for (const auto& control : Do("controls")) {
      if (control.get<std::string>().starts_with("table:")) cards.push_back(control.get<std::string>());
    }
    if (cards.size() < 2)
      throw std::runtime_error("the lobby shows fewer than two tables; in reach: " + Do("controls").dump());
    const bool towards_start = drags < kMostDrags;
    Do(towards_start ? "drag " + cards[0] + " " + cards[1] : "drag " + cards.back() + " " + cards[cards.size() - 2]);
    Do("wait 0.8");
  }
}

// A player already seated, waiting for the other, stays where it is.
void DrivenPlayer::ChooseTable(int id) {
  if (!Do("room").is_null()) return;
  BringIntoReach("table:" + std::to_string(id));
  // The first tap may only bring the card to the middle.
  for (int taps = 0; Do("room").is_null(); ++taps) {
    if (taps == 2) throw std::runtime_error("the table does not seat the player");
    Do("tap table:" + std::to_string(id));
    Do("wait 0.6");
  }
}

void DrivenPlayer::Play() {
  if (!IsOnTurn()) return;
  const nlohmann::json controls = Do("controls");
  const nlohmann::json lit = Do("lit").at("checkers");
  // One step per call: lit checkers [5,12] give "checker:12", none lit gives "done". With neither
  // that nor "roll" in reach nothing happens, so callers repeat the call.
  for (const std::string& control : {std::string("roll"), lit.empty() ? "done" : "checker:" + lit.back().dump()}) {
    if (driven_player::Lists(controls, control)) return void(Do("tap " + control));
  }
}

std::string LocalPlayer::Run(const std::string& command) { return RunCommand(driver_, command); }

RemotePlayer::RemotePlayer(const Settings& settings, int seed)
    : profile_(std::filesystem::temp_directory_path() / "dicehaven-profile-XXXXXX") {
  // mkdtemp writes the unique name over the X's in profile_ itself, so the paths below must be
  // built after it.
  if (!mkdtemp(profile_.data())) throw std::runtime_error("a second player cannot be set up");
  // The ad server has no option of its own: the player's ads go where the test's do, or nowhere.
  const std::string ads = profile_ + "/ads.toml";
  std::ofstream(ads) << "[ads]\nserver = \"" << settings.ads.server << "\"\n";

  words_ = {std::filesystem::read_symlink("/proc/self/exe").replace_filename("dicehaven-drive"),
            "--config=" + ads,
            "--skip-intro",
            "--profile=" + profile_,
            "--seed=" + std::to_string(seed),
            "--backend-port=" + std::to_string(settings.backend_port),
            "--room-port=" + std::to_string(settings.room_port)};
  Start();
}

RemotePlayer::~RemotePlayer() {
  // The end of its input ends it.
  if (process_ != 0) {
    // Closing comes first: waitpid would otherwise block on a child that still waits for input.
    close(socket_);
    waitpid(process_, nullptr, 0);
  }
  std::filesystem::remove_all(profile_);
}

void RemotePlayer::Kill() {
  if (process_ == 0) return;
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  close(socket_);
  // Zero tells the destructor and a second Kill that the child is reaped and the socket closed.
  process_ = 0;
}

void RemotePlayer::Start() {
  int ends[2];
  // Close-on-exec keeps this end out of spawned children, where a copy would hide the end of
  // input. The duplicates made below for input and output do not carry the flag.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error("a second player cannot be set up");
  }
  socket_ = ends[0];
  std::vector<char*> arguments;
  for (std::string& word : words_) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  const int failure = posix_spawn(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the child's end closed here, recv reports the end once the child dies instead of waiting
  // forever.
  close(ends[1]);
  if (failure != 0) throw std::runtime_error("dicehaven-drive cannot be started");
}

std::string RemotePlayer::Run(const std::string& command) {
  const std::string line = command + "\n";
  // Writing to a child that has gone must not raise SIGPIPE and end the test; recv below reports
  // it.
  send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
  std::string answer;
  while (!answer.ends_with('\n')) {
    char bytes[4096];
    // An answer can come in pieces: 10000 bytes take at least three reads. Zero is the end of the
    // stream, a negative count an error.
    const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
    if (count <= 0) throw std::runtime_error("the second player has gone during: " + command);
    answer.append(bytes, count);
  }
  return answer;
}

}  // namespace dicehaven
