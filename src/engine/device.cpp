#include "engine/device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLockFile>
#include <QQuickWindow>
#include <QUuid>
#include <algorithm>
#include <filesystem>
#include <future>

#include "base/files.h"
#include "base/log.h"
#include "base/per_run.h"
#include "base/text.h"
#include "engine/internal/frame_steps.h"
#include "engine/internal/scene_access.h"
#include "engine/internal/stage.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

constexpr char kSettingsFile[] = "stored-settings.json";

struct Profile {
  std::filesystem::path folder;
  std::optional<QLockFile> lock;
  std::string device_id;
  // The disk's copy of a device id written at this start, which no server hears of before it is there.
  std::future<bool> id_synced;
  bool id_kept = true;
};

// Qt takes a lock whose file does not read, empty or junk, for one that a game holds. A game holds its file locked
// while it runs too: one that nobody holds and that names no process is stale.
bool NamesNoGame(const QLockFile& lock, const std::string& path) {
  if (lock.getLockInfo(nullptr, nullptr, nullptr)) return false;
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool unheld = ::flock(file, LOCK_EX | LOCK_NB) == 0;
  ::close(file);
  return unheld;
}

void Lock(Profile& profile) {
  const std::string path = Device::ProfilePath("lock");
  QLockFile& lock = profile.lock.emplace(ToQt(path));
  // A lock is stale when its process is gone, never by age.
  lock.setStaleLockTime(0);
  if (lock.tryLock()) return;
  if (lock.error() == QLockFile::LockFailedError && NamesNoGame(lock, path)) {
    Log::Warning("The profile's lock names no game, and is taken as stale");
    lock.removeStaleLockFile();
    if (lock.tryLock()) return;
  }
  const std::string folder = profile.folder;
  throw std::runtime_error(lock.error() == QLockFile::LockFailedError
                               ? "another game is running with the profile " + folder +
                                     "; give this one its own with --profile DIR"
                               : "cannot write to the profile " + folder);
}

std::string ReadId(const std::string& path) { return std::string(Trim(ReadFile(path).value_or(""))); }

// As the game makes them: 32 hexadecimal digits, in small letters.
bool IsDeviceId(std::string_view id) {
  return id.size() == 32 &&
         std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The id is the player's account, so it is kept twice: a file that is emptied, lost or damaged comes back from the
// other, and only with both gone is the player a new one. An id that does not read as one is set aside, never used nor
// written over the other. What this start writes is whole at once, whatever ends the game; the disk holds it a moment
// later, on a thread of its own, since the first frame does not need it.
std::string LoadOrMakeDeviceId(Profile& profile) {
  const std::string path = Device::ProfilePath("device-id");
  const std::string copy_path = Device::ProfilePath("device-id.copy");
  std::string id = ReadId(path);
  std::string copy = ReadId(copy_path);
  std::string damage;
  if (!id.empty() && !IsDeviceId(id)) {
    std::filesystem::rename(path, path + ".damaged");
    damage = "does not read as an id, and is kept as device-id.damaged";
    id.clear();
  }
  if (!IsDeviceId(copy)) copy.clear();
  std::vector<std::string> written;
  if (id.empty() && !copy.empty()) {
    Log::Warning("The profile's device-id {}; it is restored from device-id.copy",
                 damage.empty() ? "was empty" : damage);
    id = copy;
    WritePrivateFile(path, id + '\n', Durability::Later);
    written.push_back(path);
  } else if (id.empty()) {
    id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    // A new profile has no settings either.
    if (Prefs::Exist(Device::ProfilePath(kSettingsFile)) || !damage.empty()) {
      Log::Warning("The profile's device-id and its copy are gone{}; a new id makes this a new player",
                   damage.empty() ? "" : " (the id " + damage + ")");
    }
    WritePrivateFile(path, id + '\n', Durability::Later);
    written.push_back(path);
  }
  if (copy != id) {
    WritePrivateFile(copy_path, id + '\n', Durability::Later);
    written.push_back(copy_path);
  }
  if (!written.empty()) {
    profile.id_synced = std::async(std::launch::async, [written] {
      return std::ranges::all_of(written, [](const std::string& file) { return SyncFile(file); });
    });
  }
  return id;
}

}  // namespace

void OpenProfile(const std::string& folder) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) throw std::system_error(failure, "cannot make the profile " + folder);

  Profile& profile = PerRun<Profile>();
  profile.folder = folder;
  Lock(profile);
  profile.device_id = LoadOrMakeDeviceId(profile);
  Prefs::Open(Device::ProfilePath(kSettingsFile));
}

const std::string& Device::Id() {
  Profile& profile = PerRun<Profile>();
  if (profile.id_synced.valid()) profile.id_kept = profile.id_synced.get();
  if (!profile.id_kept) throw std::runtime_error("the disk did not take the device id of " + profile.folder.string());
  return profile.device_id;
}
std::string Device::Model() { return QSysInfo::prettyProductName().toStdString(); }
std::string Device::NewUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }
std::string Device::ProfilePath(std::string_view name) { return PerRun<Profile>().folder / name; }

Vec2 Device::ScreenSize() {
  const QQuickWindow& window = Stage::Get().window();
  return FromQt(QPoint(window.width(), window.height()));
}

Vec2 Device::ViewportSize() { return kCanvasSize * static_cast<float>(Stage::Get().canvas()->scale()); }
void Device::SetTargetFrameRate(int frames_per_second) {
  Stage::Get().frames_per_second = std::max(1, frames_per_second);
}
int Device::TargetFrameRate() { return Stage::Get().frames_per_second; }

std::string Device::Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
void Device::SetClipboard(std::string_view text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

void Device::OpenUrl(std::string_view url) {
  Log::Info("Opening {}", url);
  if (!Stage::Get().headless()) QDesktopServices::openUrl(QUrl(ToQt(url)));
}

void Device::Quit() {
  if (!Stage::Get().headless()) QCoreApplication::exit();
}

}  // namespace dicehaven
