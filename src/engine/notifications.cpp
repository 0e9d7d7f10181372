/*
 * Shows desktop notifications over D-Bus while the game runs, and leaves those still to come at a
 * quit to systemd as timer units. Schedule records each one and starts a QTimer for it; HandOver
 * swaps the remaining timers for unit files, whose command starts the program again to reach
 * ShowNow. The ids of what was shown gather in a file of the profile, from which CancelAll closes
 * them. Open has to run first, because the names by which units are written and found again derive
 * from the profile's folder.
 */
#include "engine/notifications.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/per_run.h"
#include "base/text.h"
#include "engine/clock.h"
#include "engine/device.h"

namespace dicehaven::Notifications {
namespace {

namespace fs = std::filesystem;

constexpr char kNotifications[] = "org.freedesktop.Notifications";
constexpr char kNotificationsPath[] = "/org/freedesktop/Notifications";
constexpr char kSystemd[] = "org.freedesktop.systemd1";
constexpr char kSystemdPath[] = "/org/freedesktop/systemd1";
constexpr char kSystemdManager[] = "org.freedesktop.systemd1.Manager";
constexpr char kAppName[] = "Dicehaven";
constexpr char kSmallIcon[] = "art/notifications/ic_stat_em_default.png";
constexpr char kLargeIcon[] = "art/notifications/ic_large_em_default.png";
// The ids of the notifications shown for this profile, a line each, which the next start or resume closes.
constexpr char kShownFile[] = "notifications-shown";
constexpr char kPrivateBus[] = "dicehaven-notifications";
// A quit waits for the service manager this long at most.
constexpr int kQuitPatienceMilliseconds = 2000;

struct State {
  ~State() {
    // Our own handle goes first, since Qt keeps a named connection open while a QDBusConnection
    // still refers to it. The shared session bus is not opened under the private name, so it is
    // left alone.
    bus.reset();
    if (!place.bus.empty() && place.bus != "none") QDBusConnection::disconnectFromBus(kPrivateBus);
  }

  Place place;
  // Names the units of this profile apart from those of another on the same machine.
  std::string key;
  // An entry stays here after its timer has fired, until HandOver or CancelAll drops it.
  std::vector<Scheduled> pending;
  std::vector<std::unique_ptr<QTimer>> timers;
  std::optional<QDBusConnection> bus;
  bool told_of_no_bus = false;
};

State& Current() { return PerRun<State>(); }

QString Utf16(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// Takes the parent of a file path in the profile, made absolute and free of dots, so that one
// folder spelled in two ways gives one key, and a unit started from another working directory
// still finds it. Symbolic links are not resolved.
std::string ProfileFolder() { return fs::absolute(Device::ProfilePath("-")).parent_path().lexically_normal().string(); }

std::string ProfileKey(const std::string& profile) {
  // FNV-1a: the same folder gives the same name in every build.
  uint32_t hash = 2166136261u;
  // The unsigned char keeps bytes above 0x7f from being sign-extended, and the product wraps at 32
  // bits as the hash requires.
  for (const unsigned char c : profile) hash = (hash ^ c) * 16777619u;
  // Padded to eight digits, so that every key has the same length and no profile's unit prefix can
  // be the start of another's.
  return fmt::format("{:08x}", hash);
}

std::string UnitsFolder(const Place& place) {
  if (!place.units_folder.empty()) return place.units_folder;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // A variable that is set but empty counts as unset. With HOME=/home/a alone the result is
  // /home/a/.config/systemd/user.
  if (config && *config) return std::string(config) + "/systemd/user";
  return std::string(home && *home ? home : ".") + "/.config/systemd/user";
}

std::string UnitPrefix() { return "dicehaven-notification-" + Current().key + "-"; }

QDBusConnection ConnectTo(const std::string& address) {
  if (address.empty()) return QDBusConnection::sessionBus();
  return QDBusConnection::connectToBus(QString::fromStdString(address), kPrivateBus);
}

// Nothing when there is none; the log says so once a run.
QDBusConnection* Bus() {
  State& state = Current();
  // A connection that failed is kept too, so a run tries once and later calls go straight to the
  // check below.
  if (!state.bus && state.place.bus != "none") state.bus = ConnectTo(state.place.bus);
  if (state.bus && state.bus->isConnected()) return &*state.bus;
  if (!std::exchange(state.told_of_no_bus, true)) {
    Log::Info(
        "There is no session bus: no notification is shown, and no service manager hears of the timers of a quit");
  }
  return nullptr;
}

QDBusMessage NotifyCall(std::string_view title, std::string_view body) {
  QDBusMessage call = QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kNotifications, "Notify");
  QVariantMap hints;
  hints["image-path"] = Utf16(DataPath(kLargeIcon));
  // The order and types are those of the Notify signature. The 0 replaces no earlier notification
  // and must be unsigned, as a plain 0 would be sent as a signed integer; -1 leaves the time on
  // screen to the server.
  call << QString(kAppName) << 0u << QString::fromStdString(DataPath(kSmallIcon)) << Utf16(title) << Utf16(body)
       << QStringList() << hints << -1;
  return call;
}

void RememberShown(const std::string& profile, uint32_t id) {
  std::ofstream(profile + "/" + kShownFile, std::ios::app) << id << '\n';
}

void Show(const Scheduled& notification) {
  QDBusConnection* bus = Bus();
  if (!bus) return;
  // Sent without waiting, so the caller is not held up by the notification server. The watcher has
  // no parent and frees itself once the answer, which carries the id, has come.
  auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(NotifyCall(notification.title, notification.body)));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher* answer) {
    answer->deleteLater();
    const QDBusReply<uint32_t> id = *answer;
    if (id.isValid()) {
      RememberShown(ProfileFolder(), id.value());
    } else {
      Log::Info("No notification was shown: {}", id.error().message().toStdString());
    }
  });
}

QDBusMessage ManagerCall(const char* method, const QVariantList& arguments = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(kSystemd, kSystemdPath, kSystemdManager, method);
  call.setArguments(arguments);
  return call;
}

std::string UnitTime(std::chrono::system_clock::time_point due) {
  // Cut to whole seconds, so 12:00:05.9 is written as 12:00:05. The zone is spelled out because
  // systemd reads a time without one as local.
  return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", std::chrono::floor<std::chrono::seconds>(due));
}

void WriteUnits(const fs::path& folder, const std::string& name, const Scheduled& notification) {
  const State& state = Current();
  // The link gives the absolute path of the running program, whatever folder or name it was
  // started by.
  const std::string program =
      state.place.program.empty() ? fs::read_symlink("/proc/self/exe").string() : state.place.program;
  const std::string profile = ProfileFolder();
  std::string command;
  for (const std::string_view word :
       {std::string_view(program), std::string_view("--profile"), std::string_view(profile),
        std::string_view("--notify"), std::string_view(notification.title), std::string_view(notification.body)}) {
    // Each word is quoted by itself, so a title with spaces stays one argument and an empty body
    // still takes its place as "".
    command += (command.empty() ? "" : " ") + QuoteForUnit(word);
  }
  WritePrivateFile((folder / (name + ".service")).string(),
                   fmt::format("# Shows a notification of Dicehaven once its timer is due.\n"
                               "[Unit]\nDescription=Dicehaven notification\n\n"
                               "[Service]\nType=oneshot\nExecStart={}\n",
                               command),
                   Durability::Later);
  // The timer names no unit to start, so systemd takes the service with the same base name; both
  // files must share it.
  WritePrivateFile((folder / (name + ".timer")).string(),
                   fmt::format("# Written when Dicehaven quit; its next start removes it.\n"
                               "[Unit]\nDescription=Dicehaven notification\n\n"
                               "[Timer]\nOnCalendar={}\nPersistent=true\nAccuracySec=1s\n\n"
                               "[Install]\nWantedBy=timers.target\n",
                               UnitTime(notification.due)),
                   Durability::Later);
  // What `systemctl --user enable` does, so that it comes back after a reboot.
  const fs::path wants = folder / "timers.target.wants";
  fs::create_directories(wants);
  std::error_code ignored;
  // create_symlink throws when the link exists, and RemoveUnits clears the links of timer files it
  // found, so one whose timer file was already gone has to be removed here.
  fs::remove(wants / (name + ".timer"), ignored);
  fs::create_symlink(folder / (name + ".timer"), wants / (name + ".timer"));
}

// The timers of this profile, by name without their ending.
std::vector<std::string> RemoveUnits(const fs::path& folder) {
  std::vector<std::string> removed;
  std::error_code failure;
  // A folder that does not exist sets the error code and gives an empty loop, so there is simply
  // nothing to remove.
  for (const fs::directory_entry& file : fs::directory_iterator(folder, failure)) {
    const std::string name = file.path().filename().string();
    if (!name.starts_with(UnitPrefix())) continue;
    // The ending has six characters: a file P-1.timer is listed as P-1. Services are deleted as
    // well but not listed, as the timers are what gets stopped.
    if (name.ends_with(".timer")) removed.push_back(name.substr(0, name.size() - 6));
    fs::remove(file.path(), failure);
  }
  for (const std::string& name : removed) fs::remove(folder / "timers.target.wants" / (name + ".timer"), failure);
  // Directory order is unspecified, so sorting makes the result repeatable. It sorts as text: -10
  // comes before -2.
  std::ranges::sort(removed);
  return removed;
}

void CloseShown(QDBusConnection& bus) {
  const std::string path = Device::ProfilePath(kShownFile);
  for (const std::string_view line : Split(ReadFile(path).value_or(""), "\n")) {
    // Parsed in 64 bits and then checked against the 32-bit range of ids, so 4294967296 is refused
    // instead of wrapping to 0.
    if (const std::optional<int64_t> id = ParseInt64(line); id && *id > 0 && *id <= UINT32_MAX) {
      bus.asyncCall(
          QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kNotifications, "CloseNotification")
          << static_cast<uint32_t>(*id));
    } else if (!Trim(line).empty()) {
      Log::Warning("The profile's {} has a line that is no id, which is skipped: {}", kShownFile, line);
    }
  }
  std::error_code ignored;
  fs::remove(path, ignored);
}

}  // namespace

void Open(const Place& place) {
  State& state = Current();
  state.place = place;
  state.key = ProfileKey(ProfileFolder());
}

void Schedule(std::chrono::seconds delay, std::string_view title, std::string_view body) {
  State& state = Current();
  Scheduled& notification = state.pending.emplace_back(Scheduled{
      .delay = delay, .due = Clock::DeviceTime() + delay, .title = std::string(title), .body = std::string(body)});
  Log::Info("A notification is due in {} s: \"{}\"", delay.count(), notification.title);
  auto& timer = state.timers.emplace_back(std::make_unique<QTimer>());
  timer->setSingleShot(true);
  timer->setTimerType(Qt::VeryCoarseTimer);
  // The timer holds a copy, because the reference points into a vector that moves its elements as
  // it grows and is cleared by CancelAll and HandOver.
  QObject::connect(timer.get(), &QTimer::timeout, [shown = notification] { Show(shown); });
  timer->start(std::chrono::duration_cast<std::chrono::milliseconds>(delay));
}

const std::vector<Scheduled>& Pending() { return Current().pending; }

void CancelAll() {
  State& state = Current();
  state.pending.clear();
  state.timers.clear();
  // The files go even when there is no bus, so no unit is left for the service manager to load
  // later.
  const std::vector<std::string> removed = RemoveUnits(UnitsFolder(state.place));
  QDBusConnection* bus = Bus();
  if (!bus) return;
  for (const std::string& timer : removed) {
    // Deleting its file does not stop a timer the manager has already loaded, so each is stopped
    // by name before the reload.
    bus->asyncCall(ManagerCall("StopUnit", {QString::fromStdString(timer + ".timer"), QString("replace")}));
  }
  if (!removed.empty()) bus->asyncCall(ManagerCall("Reload"));
  // Reached with a bus at hand; without one the file of ids stays for a later call.
  CloseShown(*bus);
}

void HandOver() {
  State& state = Current();
  // What is already due gets no unit, since a persistent timer could show it again.
  std::erase_if(state.pending, [now = Clock::DeviceTime()](const Scheduled& each) { return each.due <= now; });
  if (state.pending.empty()) return;
  const fs::path folder = UnitsFolder(state.place);
  fs::create_directories(folder);
  // Numbering starts anew at 1, so old units go first: after three, a quit with two would
  // otherwise leave the third behind.
  RemoveUnits(folder);
  std::vector<std::string> names;
  for (const Scheduled& notification : state.pending) {
    names.push_back(UnitPrefix() + std::to_string(names.size() + 1));
    WriteUnits(folder, names.back(), notification);
  }
  // Cleared once the units are written, so that the timers of this process cannot show the same
  // notifications as well.
  state.pending.clear();
  state.timers.clear();

  QDBusConnection* bus = Bus();
  if (!bus) return;
  // Waits for the answer, because the process is about to end and the next step depends on it: the
  // manager must read the new files before it can start them.
  const QDBusMessage reload = bus->call(ManagerCall("Reload"), QDBus::Block, kQuitPatienceMilliseconds);
  if (reload.type() == QDBusMessage::ErrorMessage) {
    Log::Info("No service manager answers, so the notifications in {} wait for the next start, which removes them: {}",
              folder.string(), reload.errorMessage().toStdString());
    return;
  }
  for (const std::string& name : names) {
    // The link in timers.target.wants takes effect when that target next starts; this call arms
    // the timer for the session already running.
    bus->call(ManagerCall("StartUnit", {QString::fromStdString(name + ".timer"), QString("replace")}), QDBus::Block,
              kQuitPatienceMilliseconds);
  }
  Log::Info("The service manager shows {} notifications after the quit", names.size());
}

bool ShowNow(const std::string& profile, std::string_view title, std::string_view body) {
  static int argument_count = 1;
  static char name[] = "Dicehaven";
  static char* arguments[] = {name, nullptr};
  // Qt's D-Bus needs an application object. Qt keeps references to the count and the arguments,
  // hence the statics, and the object is left to live until the process ends.
  if (!QCoreApplication::instance()) new QCoreApplication(argument_count, arguments);
  // Blocks, as the id is needed for the profile's file. It uses the session bus directly and needs
  // no call of Open.
  const QDBusReply<uint32_t> id = QDBusConnection::sessionBus().call(NotifyCall(title, body));
  if (!id.isValid()) {
    Log::Info("No notification was shown: {}", id.error().message().toStdString());
    return false;
  }
  RememberShown(profile, id.value());
  return true;
}

// Returns the word in double quotes with what systemd would interpret escaped: 5% of $x becomes
// "5%% of $$x".
std::string QuoteForUnit(std::string_view word) {
  // systemd splits the words of a command line at a lone semicolon, quoted or not.
  if (word == ";") return "\\;";
  std::string quoted = "\"";
  for (const char c : word) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\t': quoted += "\\t"; break;
      case '%': quoted += "%%"; break;
      case '$': quoted += "$$"; break;
      default:
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative, pass
        // as control characters and be escaped. A real one, such as 0x1b, becomes \x1b.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          quoted += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
          quoted += c;
        }
    }
  }
  return quoted + '"';
}

}  // namespace dicehaven::Notifications
