// What a launch is compared with: a Qt Quick window with nothing in it, which ends once it has been drawn.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdlib>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQmlEngine engine;
  QQmlComponent scene(&engine);
  scene.setData("import QtQuick\nWindow { width: 1600; height: 900; visible: true }", {});
  auto* window = qobject_cast<QQuickWindow*>(scene.create());
  if (!window) return EXIT_FAILURE;
  QObject::connect(window, &QQuickWindow::frameSwapped, [] { std::_Exit(EXIT_SUCCESS); });
  return QGuiApplication::exec();
}
