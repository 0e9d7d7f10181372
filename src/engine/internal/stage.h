#pragma once

#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/scenes.h"

class QQuickPixmap;
class QQuickRenderControl;

namespace dicehaven {

// The window, the canvas in it and the scenes on the canvas. QML knows it as the singleton `Stage`.
class Stage final : public QObject {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* canvas READ canvas CONSTANT)

 public:
  explicit Stage(const EngineOptions& options);
  ~Stage() override;
  static Stage& Get();

  QQuickItem* canvas() const { return canvas_; }
  Q_INVOKABLE QUrl art(const QString& sprite) const;
  Q_INVOKABLE QString forDisplay(const QString& text, bool right_to_left) const;
  // For a right-to-left element: a text of the game's own, in the language of that code ("fa" or "ar"), whose
  // digits it takes; and one that a player wrote.
  Q_INVOKABLE QString shaped(const QString& text, const QString& language) const;
  // A count, price, time or date shown alone, written the way the language of that code writes numbers, in its digits.
  Q_INVOKABLE QString localDigits(const QString& text, const QString& language) const;
  Q_INVOKABLE QString convertToPersian(const QString& text) const;
  Q_INVOKABLE bool isPersianWord(const QString& text) const;
  // Whether `above` is drawn over `below`: inside it, or after it among the children of the item that holds both, by
  // their z and then their order.
  Q_INVOKABLE bool drawnOver(QQuickItem* above, QQuickItem* below) const;
  // Where, in `within`'s own coordinates, a box of `size` lies inside `area` and at least `gap` clear of every word and
  // button in sight inside `within`: the highest place about `area`'s middle, else the highest anywhere across it,
  // nearest the middle. An empty box when none is.
  Q_INVOKABLE QRectF freeSpot(QQuickItem* within, const QRectF& area, const QSizeF& size, qreal gap) const;

  // Outside the window: where a scene is built, and where a destroyed item waits for its end.
  QQuickItem& wings() { return wings_; }
  QQuickWindow& window() const { return *window_; }
  bool headless() const { return render_control_ != nullptr; }
  bool paints_ahead() const { return paints_ahead_; }
  Handle Navigator();

  // Holds a callback until the start of the next frame; it is dropped if `owner` is gone by then.
  void Post(QObject* owner, std::string name, std::function<void()> callback);
  void Deliver();

  SceneLoad Load(std::string_view scene);
  void Prepare(std::string_view scene);
  // Works on the scenes that are loading; without a window, or when told to `finish`, to their end.
  void AdvanceLoads(bool finish);

  // Behind the canvas, for the parts of the window that it leaves, from when it leaves any.
  void ShowSurround();
  // Once the first scene is made.
  void SetIconAfterTheNextFrame();
  // Calls `work` once the window has shown its next frame, unless `owner` is gone by then. Without a window, never.
  void AfterTheNextFrame(QObject* owner, std::function<void()> work);

  void DeleteAtEndOfFrame(QQuickItem* item) { doomed_.emplace_back(item); }
  void EndFrame();
  void ClearScenes();
  const QImage& Draw();
  bool needs_drawing() const { return needs_drawing_; }

  int frames_per_second = 60;

 signals:
  // The window has settled on a new size.
  void resized();
  void ticked(double seconds);

 private:
  class Loading;
  struct Letter {
    QPointer<QObject> owner;
    std::string name;
    std::function<void()> callback;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;
  void FitCanvas();
  void MakeSurroundIfSeen();
  void DetectSwipe(QPointF release);
  void HandOverFramesAhead();
  void LetGoOfQtsTextures();

  QQmlEngine qml_;
  QQmlIncubationController incubation_;
  std::unique_ptr<QQuickRenderControl> render_control_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* canvas_;
  QQuickItem wings_;
  Handle navigator_;
  QImage picture_;
  // The window's, decoded on Qt's pool.
  std::shared_future<std::vector<QImage>> icon_;
  // The first scene's frames, decoding on Qt's pool; then held in Qt's cache until that scene's first frame is drawn.
  std::vector<std::pair<QUrl, std::future<QImage>>> frames_ahead_;
  std::vector<std::unique_ptr<QQuickPixmap>> frames_held_;
  bool needs_drawing_ = true;
  bool paints_ahead_;
  bool surround_wanted_ = false;
  bool surround_made_ = false;
  QTimer resize_pause_;
  QPointF press_;
  std::vector<std::unique_ptr<Loading>> loads_;
  std::vector<Letter> letters_;
  std::vector<QPointer<QQuickItem>> doomed_;
};

}  // namespace dicehaven
