// What a desktop session offers the game on its bus: a notification server, the user's service manager and the screen
// saver. Each call is a line on standard output, such as "Notify Dicehaven|title|body|ICON|IMAGE", "StartUnit NAME" or
// "Inhibit Dicehaven|reason"; "ready" comes once every name is owned.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

namespace {

// Output to a pipe is buffered in blocks, so without the flush a reader would wait for a line
// already printed.
void Print(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

class FakeNotifications final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public slots:
  // Qt matches a bus call to a slot by its argument types, so the unnamed parameters have to stay
  // although nothing reads them.
  uint Notify(const QString& app, uint, const QString& icon, const QString& title, const QString& body,
              const QStringList&, const QVariantMap& hints, int) {
    // The icon moves behind the body here. A missing hint gives an empty last field, as in "Notify
    // Dicehaven|Hi|There||" with no icon either.
    Print(QStringList{"Notify " + app, title, body, icon, hints.value("image-path").toString()}.join('|'));
    // Counts from 1, since the notification standard rules out 0 as an id.
    return ++shown_;
  }
  void CloseNotification(uint id) { Print("CloseNotification " + QString::number(id)); }

 private:
  uint shown_ = 0;
};

class FakeServiceManager final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")

 public slots:
  void Reload() { Print("Reload"); }
  QDBusObjectPath StartUnit(const QString& name, const QString&) { return Job("StartUnit " + name); }
  QDBusObjectPath StopUnit(const QString& name, const QString&) { return Job("StopUnit " + name); }

 private:
  // Starts and stops share one counter, so a StartUnit that returns job/1 is followed by a
  // StopUnit that returns job/2. Only the line is printed; no unit is touched.
  QDBusObjectPath Job(const QString& line) {
    Print(line);
    return QDBusObjectPath("/org/freedesktop/systemd1/job/" + QString::number(++jobs_));
  }

  int jobs_ = 0;
};

class FakeScreenSaver final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public slots:
  uint Inhibit(const QString& app, const QString& reason) {
    Print("Inhibit " + app + "|" + reason);
    // Each call gets a new cookie from 1 on, so an "UnInhibit 2" line belongs to the second
    // "Inhibit" line.
    return ++held_;
  }
  void UnInhibit(uint cookie) { Print("UnInhibit " + QString::number(cookie)); }

 private:
  uint held_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  FakeNotifications notifications;
  FakeServiceManager manager;
  FakeScreenSaver screen_saver;
  // The objects come before the names, so that whoever sees a name on the bus also finds the
  // object behind it. The chain stops at the first failure, and lastError then tells of that one.
  if (!bus.registerObject("/org/freedesktop/Notifications", &notifications, QDBusConnection::ExportAllSlots) ||
      !bus.registerObject("/org/freedesktop/systemd1", &manager, QDBusConnection::ExportAllSlots) ||
      !bus.registerObject("/org/freedesktop/ScreenSaver", &screen_saver, QDBusConnection::ExportAllSlots) ||
      !bus.registerService("org.freedesktop.Notifications") || !bus.registerService("org.freedesktop.systemd1") ||
      !bus.registerService("org.freedesktop.ScreenSaver")) {
    std::fprintf(stderr, "fake-desktop: %s\n", bus.lastError().message().toUtf8().constData());
    return 1;
  }
  // Calls are handled only once exec runs, so this is the first line on standard output.
  Print("ready");
  return QCoreApplication::exec();
}

#include "fake_desktop.moc"
