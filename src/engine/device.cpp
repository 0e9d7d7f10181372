#include "engine/device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLockFile>
#include <QQuickWindow>
#include <QUuid>
#include <filesystem>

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
};

void Lock(Profile& profile) {
  QLockFile& lock = profile.lock.emplace(ToQt(Device::ProfilePath("lock")));
  // A lock is stale when its process is gone, never by age.
  lock.setStaleLockTime(0);
  if (lock.tryLock()) return;
  const std::string folder = profile.folder;
  throw std::runtime_error(lock.error() == QLockFile::LockFailedError
                               ? "another game is running with the profile " + folder +
                                     "; give this one its own with --profile DIR"
                               : "cannot write to the profile " + folder);
}

std::string ReadId(const std::string& path) { return std::string(Trim(ReadFile(path).value_or(""))); }

// The id is the player's account, so it is kept twice: a file that is emptied or lost comes back from the other, and
// only with both gone is the player a new one.
std::string LoadOrMakeDeviceId() {
  const std::string path = Device::ProfilePath("device-id");
  const std::string copy_path = Device::ProfilePath("device-id.copy");
  std::string id = ReadId(path);
  const std::string copy = ReadId(copy_path);
  if (id.empty() && !copy.empty()) {
    Log::Warning("The profile's device-id was empty; it is restored from device-id.copy");
    id = copy;
    WritePrivateFile(path, id + '\n');
  } else if (id.empty()) {
    id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    // A new profile has no settings either.
    if (Prefs::Exist(Device::ProfilePath(kSettingsFile))) {
      Log::Warning("The profile's device-id and its copy are gone; a new id makes this a new player");
    }
    WritePrivateFile(path, id + '\n');
  }
  if (copy != id) WritePrivateFile(copy_path, id + '\n');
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
  profile.device_id = LoadOrMakeDeviceId();
  Prefs::Open(Device::ProfilePath(kSettingsFile));
}

const std::string& Device::Id() { return PerRun<Profile>().device_id; }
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
