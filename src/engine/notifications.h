#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// The desktop's notifications: shown through the freedesktop `Notify` call on the session bus, and those still to come
// when the game quits handed to the user's service manager as timer units, which run the game again with `--notify`.
// Without a bus or a manager the log says so once, and nothing is shown.
namespace dicehaven::Notifications {

struct Place {
  // The folder of the user's service manager's units. Empty: systemd's own, under XDG_CONFIG_HOME or ~/.config.
  std::string units_folder;
  // A D-Bus address for the notifications and the service manager. Empty: the session bus; "none": no bus at all.
  std::string bus;
  // What a timer runs: this program when empty.
  std::string program;
};

struct Scheduled {
  std::chrono::seconds delay;
  // By the device's calendar.
  std::chrono::system_clock::time_point due;
  std::string title;
  std::string body;
};

// At the start of each run, before anything is scheduled.
void Open(const Place& place);

// Shows it once `delay` has passed on the device's calendar, and logs it.
void Schedule(std::chrono::seconds delay, std::string_view title, std::string_view body);
// In the order they were scheduled.
const std::vector<Scheduled>& Pending();
// Everything this profile has scheduled, waiting as timer units or shown, is withdrawn.
void CancelAll();
// At a quit: what is still to come becomes a timer and a service unit each, enabled, so that it survives a reboot.
void HandOver();

// `--notify`: shows this one now, for the profile that will close it at its next start. False when nothing showed it.
bool ShowNow(const std::string& profile, std::string_view title, std::string_view body);

// The words of a unit file's ExecStart, each quoted as systemd reads them back: no specifier, no variable, no break.
std::string QuoteForUnit(std::string_view word);

}  // namespace dicehaven::Notifications
