#include "engine/internal/stage.h"

#include <private/qquickpixmapcache_p.h>
#include <QCoreApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/arabic_script.h"
#include "base/files.h"
#include "base/guard.h"
#include "engine/device.h"
#include "engine/display_text.h"
#include "engine/internal/clip_player.h"
#include "engine/internal/figure_element.h"
#include "engine/internal/flat_turn.h"
#include "engine/internal/hinged_lid.h"
#include "engine/internal/particle_flight.h"
#include "engine/internal/picture.h"
#include "engine/internal/scene_access.h"
#include "engine/internal/text_element.h"
#include "engine/internal/toss.h"
#include "engine/internal/view_elements.h"
#include "engine/navigation.h"

namespace dicehaven {
namespace {

// A scene is made behind the loading screen, where only a bar moves: it takes most of each frame, which shows that
// screen at about 30 frames a second instead of 60 and brings the scene in a second sooner.
constexpr int kLoadingMillisecondsPerFrame = 25;
// Lists build their spare rows while the game is played, at 60 frames a second.
constexpr int kSpareRowsMillisecondsPerFrame = 10;
constexpr std::chrono::milliseconds kResizePause{200};
constexpr float kShortestSwipe = 200;
constexpr float kSwipeFrameScale = 1080 / kCanvasSize.y;

Stage* g_stage = nullptr;

bool RegisterTypes() {
  qmlRegisterType<ViewElement>("Dicehaven", 1, 0, "View");
  qmlRegisterType<HandlerElement>("Dicehaven", 1, 0, "Handler");
  qmlRegisterType<Picture>("Dicehaven", 1, 0, "Picture");
  qmlRegisterType<FigureElement>("Dicehaven", 1, 0, "FigureElement");
  // A text element has every property of Qt's own text, whichever version of Qt brought it in.
  qmlRegisterRevision<QQuickText, 0>("Dicehaven", 1, 0);
  qmlRegisterType<TextElement>("Dicehaven", 1, 0, "TextElement");
  qmlRegisterType<LabelElement>("Dicehaven", 1, 0, "LabelElement");
  qmlRegisterType<ClipPlayer>("Dicehaven", 1, 0, "ClipPlayer");
  qmlRegisterType<FlatTurn>("Dicehaven", 1, 0, "FlatTurn");
  qmlRegisterType<SolidPose>("Dicehaven", 1, 0, "SolidPose");
  qmlRegisterType<HingedLid>("Dicehaven", 1, 0, "HingedLid");
  qmlRegisterType<ParticleFlight>("Dicehaven", 1, 0, "ParticleFlight");
  qmlRegisterType<Toss>("Dicehaven", 1, 0, "Toss");
  qmlRegisterSingletonType<Stage>("Dicehaven", 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) { return g_stage; });
  return true;
}

QUrl SceneUrl(std::string_view scene) {
  const std::string name(scene);
  return QUrl::fromLocalFile(ToQt(name.ends_with(".qml") ? name : DataPath("qml/Dicehaven/" + name + ".qml")));
}

// Window managers and task bars take the size they show from the window's list, and some show only a small one or
// do not scale. The small sizes come first: a reader that takes the list's first quarter of a megabyte, as xprop does,
// finds them whole. Nothing when the drawing is missing.
std::vector<QImage> IconSizes(const QImage& drawing) {
  if (drawing.isNull()) return {};
  std::vector<QImage> sizes;
  for (const int side : {16, 24, 32, 48, 64, 128}) {
    if (side < drawing.width())
      sizes.push_back(drawing.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  sizes.push_back(drawing);
  return sizes;
}

void ThrowIfAny(const QList<QQmlError>& errors) {
  QStringList lines;
  for (const QQmlError& error : errors) lines << error.toString();
  if (!lines.empty()) throw SceneError(lines.join("; ").toStdString());
}

}  // namespace

// Compiles a scene on Qt's loader thread and builds its items in the wings, a slice of each frame at a time. A scene
// that is only prepared waits there, made, until it is asked for.
class Stage::Loading final : private QQmlIncubator {
 public:
  Loading(Stage& stage, std::string_view scene, bool asked_for)
      : scene(scene),
        asked_for_(asked_for),
        stage_(stage),
        component_(&stage.qml_, SceneUrl(scene), QQmlComponent::Asynchronous) {}

  void Advance() {
    ThrowIfAny(component_.errors());
    if (!component_.isReady()) return;
    if (isNull()) {
      stage_.HandOverFramesAhead();
      component_.create(*this);
    }
    if (!isReady()) stage_.incubation_.incubateFor(kLoadingMillisecondsPerFrame);
    ThrowIfAny(errors());
    if (!asked_for_) return;
    state->progress += (1 - state->progress) * 0.1f;
    if (isReady()) Enter(*static_cast<QQuickItem*>(object()));
  }

  void Finish() {
    while (component_.isLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    do {
      Advance();
    } while (asked_for_ ? !state->done : !isReady());
  }

  // Brings in a scene that was prepared, once it is made.
  void AskFor() { asked_for_ = true; }

  const std::string scene;
  const std::shared_ptr<SceneLoad::State> state = std::make_shared<SceneLoad::State>();

 private:
  void setInitialState(QObject* root) override {
    auto* item = qobject_cast<QQuickItem*>(root);
    item->setParentItem(&stage_.wings_);
    item->setSize(stage_.wings_.size());
  }

  void Enter(QQuickItem& scene) {
    scene.setZ(-static_cast<qreal>(stage_.canvas_->childItems().size()));
    scene.setParent(stage_.canvas_);
    scene.setParentItem(stage_.canvas_);
    *state = {.progress = 1, .done = true};
    Views::Get().CreateNew();
  }

  bool asked_for_;
  Stage& stage_;
  QQmlComponent component_;
};

Stage::Stage(const EngineOptions& options) : paints_ahead_(options.paint_ahead) {
  g_stage = this;
  [[maybe_unused]] static const bool registered = RegisterTypes();
  QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
  qml_.addImportPath(ToQt(DataPath("qml")));
  qml_.setIncubationController(&incubation_);
  qml_.setOutputWarningsToStandardError(false);
  connect(&qml_, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) ReportFault("QML", warning.toString().toStdString());
  });
  // Qt's loader thread compiles the first scene while this one makes the window and shows it.
  Load(options.first_scene);

  if (options.headless) render_control_ = std::make_unique<QQuickRenderControl>();
  window_ = headless() ? std::make_unique<QQuickWindow>(render_control_.get()) : std::make_unique<QQuickWindow>();
  window_->setColor(Qt::black);
  window_->resize(QSizeF(options.window_size.x, options.window_size.y).toSize());

  canvas_ = new QQuickItem(window_->contentItem());
  canvas_->setSize({kCanvasSize.x, kCanvasSize.y});
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  canvas_->setClip(true);
  wings_.setSize(canvas_->size());
  FitCanvas();
  window_->installEventFilter(this);
  resize_pause_.setSingleShot(true);
  resize_pause_.callOnTimeout(this, &Stage::resized);
  connect(this, &Stage::resized, this, &RepaintPictures);

  if (headless()) {
    window_->contentItem()->setSize(window_->size());
    for (const auto change : {&QQuickRenderControl::sceneChanged, &QQuickRenderControl::renderRequested}) {
      connect(render_control_.get(), change, this, [this] { needs_drawing_ = true; });
    }
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(window_.get(), &focus);
  } else {
    // The loading screen's drawing is the longest of them to decode, and its first frame waits for it: it starts as
    // soon as the canvas has its size in the window, before the window is shown.
    if (paints_ahead_) {
      for (const std::string& sprite : options.first_scene_pictures) DecodeFirstPicture(ToQt(sprite));
    }
    for (const std::string& sprite : options.first_scene_frames) {
      auto decoded = std::make_shared<std::promise<QImage>>();
      frames_ahead_.emplace_back(art(ToQt(sprite)), decoded->get_future());
      QThreadPool::globalInstance()->start(
          [decoded, path = SpritePath(ToQt(sprite))] { decoded->set_value(QImage(path)); });
    }
    window_->setTitle(QCoreApplication::applicationName());
    auto icon = std::make_shared<std::promise<std::vector<QImage>>>();
    icon_ = icon->get_future().share();
    QThreadPool::globalInstance()->start(
        [icon, path = art("ui/app_icon").toLocalFile()] { icon->set_value(IconSizes(QImage(path))); });
    window_->setMinimumSize({640, 360});
    // What was written between two frames, say by a tap, is posed before it is drawn.
    connect(window_.get(), &QQuickWindow::afterAnimating, this, &SolidPose::PoseWaiting);
    window_->show();
  }
}

Stage::~Stage() {
  ClearScenes();
  LetGoOfQtsTextures();
  render_control_.reset();
  window_.reset();
  qml_.setIncubationController(nullptr);
  g_stage = nullptr;
}

Stage& Stage::Get() {
  if (!g_stage) throw std::logic_error("the engine is not running");
  return *g_stage;
}

QUrl Stage::art(const QString& sprite) const {
  return sprite.isEmpty() ? QUrl() : QUrl::fromLocalFile(SpritePath(sprite));
}

bool Stage::drawnOver(QQuickItem* above, QQuickItem* below) const {
  if (!above || !below || above == below) return false;
  const auto ancestry = [](QQuickItem* item) {
    std::vector<QQuickItem*> chain;
    for (; item; item = item->parentItem()) chain.push_back(item);
    std::ranges::reverse(chain);
    return chain;
  };
  const std::vector<QQuickItem*> over = ancestry(above), under = ancestry(below);
  size_t shared = 0;
  while (shared < over.size() && shared < under.size() && over[shared] == under[shared]) ++shared;
  // Apart, or one inside the other, which draws the inner over the outer.
  if (shared == 0) return false;
  if (shared == under.size()) return true;
  if (shared == over.size()) return false;
  const QQuickItem* const mine = over[shared];
  const QQuickItem* const theirs = under[shared];
  if (mine->z() != theirs->z()) return mine->z() > theirs->z();
  const QList<QQuickItem*> siblings = over[shared - 1]->childItems();
  return siblings.indexOf(mine) > siblings.indexOf(theirs);
}

namespace {

// What a box over a dialog must leave in sight: words, and what a finger taps.
bool WordsOrButton(const QQuickItem& item) {
  if (item.inherits("QQuickText") || item.inherits("QQuickTextInput"))
    return !item.property("text").toString().isEmpty();
  if (item.inherits("dicehaven::FigureElement")) return !item.property("content").toString().isEmpty();
  return item.property("interactable").isValid() && item.isEnabled();
}

// The boxes, in `within`'s coordinates, of the words and buttons in sight in `item`, cut to what clips them.
void Occupied(const QQuickItem& item, const QQuickItem& within, QRectF clip, std::vector<QRectF>& boxes) {
  if (!item.isVisible() || item.opacity() <= 0) return;
  const QRectF bounds = item.mapRectToItem(&within, item.boundingRect()) & clip;
  if (item.clip()) clip = bounds;
  if (!bounds.isEmpty() && WordsOrButton(item)) boxes.push_back(bounds);
  for (const QQuickItem* child : item.childItems()) Occupied(*child, within, clip, boxes);
}

}  // namespace

QRectF Stage::freeSpot(QQuickItem* within, const QRectF& area, const QSizeF& size, qreal gap) const {
  if (!within) return {};
  // Large enough for whatever the item holds beyond its own box.
  constexpr qreal kReach = 1e6;
  std::vector<QRectF> boxes;
  for (const QQuickItem* child : within->childItems())
    Occupied(*child, *within, QRectF(-kReach, -kReach, 2 * kReach, 2 * kReach), boxes);
  for (QRectF& box : boxes) box.adjust(-gap, -gap, gap, gap);
  const qreal middle = area.center().x() - size.width() / 2;
  // A free place touches the foot or a side of something, or the area's edges.
  std::vector<qreal> tops{area.top()}, lefts{area.left(), area.right() - size.width()};
  for (const QRectF& box : boxes) {
    tops.push_back(box.bottom());
    lefts.push_back(box.right());
    lefts.push_back(box.left() - size.width());
  }
  std::ranges::sort(tops);
  std::ranges::sort(lefts, {}, [&](qreal left) { return std::abs(left - middle); });
  const auto free = [&](const QRectF& place) {
    return area.contains(place) &&
           std::ranges::none_of(boxes, [&](const QRectF& box) { return box.intersects(place); });
  };
  for (const bool centred : {true, false}) {
    for (const qreal top : tops) {
      for (const qreal left : centred ? std::vector{middle} : lefts) {
        if (const QRectF place({left, top}, size); free(place)) return place;
      }
    }
  }
  return {};
}

QString Stage::forDisplay(const QString& text, bool right_to_left) const {
  return ToQt(ForDisplay(text.toStdString(), right_to_left));
}

QString Stage::shaped(const QString& text, const QString& language) const {
  return ToQt(ReverseText(Fix(text.toStdString(), language == "fa" ? GameLanguage::Farsi : GameLanguage::Arabic)));
}
QString Stage::localDigits(const QString& text, const QString& language) const {
  // The scenes' codes of the languages, in the order of GameLanguage.
  static const std::array<QString, kGameLanguages.size()> codes{"fa", "en", "ar", "es", "tr", "ru"};
  const auto code = std::ranges::find(codes, language);
  if (code == codes.end()) return text;
  return ToQt(LocalDigits(text.toStdString(), kGameLanguages.at(static_cast<size_t>(code - codes.begin()))));
}
QString Stage::convertToPersian(const QString& text) const { return ToQt(ConvertToPersian(text.toStdString())); }
bool Stage::isPersianWord(const QString& text) const { return IsPersianWord(text.toStdString()); }

Handle Stage::Navigator() {
  if (!navigator_) {
    QQmlComponent finder(&qml_);
    finder.setData("import QtQml\nimport Dicehaven\nQtObject { property QtObject found: Navigator }", {});
    const std::unique_ptr<QObject> holder(finder.create());
    navigator_ = SceneAccess::Wrap<Handle>(holder->property("found").value<QObject*>());
  }
  return navigator_;
}

void Stage::Post(QObject* owner, std::string name, std::function<void()> callback) {
  letters_.push_back({owner, std::move(name), std::move(callback)});
}

void Stage::Deliver() {
  if (letters_.empty()) return;
  for (const Letter& letter : std::exchange(letters_, {})) {
    if (letter.owner) Guarded(letter.name, letter.callback);
  }
}

SceneLoad Stage::Load(std::string_view scene) {
  auto load = std::ranges::find(loads_, scene, &Loading::scene);
  if (load == loads_.end()) load = loads_.insert(load, std::make_unique<Loading>(*this, scene, true));
  (*load)->AskFor();
  return SceneLoad((*load)->state);
}

void Stage::Prepare(std::string_view scene) {
  if (std::ranges::find(loads_, scene, &Loading::scene) == loads_.end()) {
    loads_.push_back(std::make_unique<Loading>(*this, scene, false));
  }
}

void Stage::AdvanceLoads(bool finish) {
  if (loads_.empty()) return;
  Loading& first = *loads_.front();
  finish || headless() ? first.Finish() : first.Advance();
  if (first.state->done) loads_.erase(loads_.begin());
}

void Stage::EndFrame() {
  for (const auto& item : std::exchange(doomed_, {})) delete item.data();
  SolidPose::PoseWaiting();
  TidyPictures();
  // Lists build their spare rows in the background.
  if (loads_.empty() && incubation_.incubatingObjectCount() > 0) {
    incubation_.incubateFor(kSpareRowsMillisecondsPerFrame);
  }
  if (headless()) render_control_->polishItems();
}

void Stage::ClearScenes() {
  // Bindings lose their objects one by one now, which is nobody's fault.
  disconnect(&qml_, &QQmlEngine::warnings, nullptr, nullptr);
  loads_.clear();
  letters_.clear();
  for (const auto& item : std::exchange(doomed_, {})) delete item.data();
  while (!canvas_->childItems().empty()) delete canvas_->childItems().back();
}

// Qt's own items, a BorderImage or the surround's Image, take their textures from the scene graph's render context,
// which in the software renderer frees one only in a sync after its picture has left Qt's cache, and none at its end.
// Without a window the game draws only when asked, so the sync is made here; a window's last frame has made it.
void Stage::LetGoOfQtsTextures() {
  frames_held_.clear();
  for (QQuickItem* item : window_->contentItem()->childItems()) delete item;
  QQuickPixmap::purgeCache();
  if (headless()) render_control_->sync();
}

const QImage& Stage::Draw() {
  // The software renderer repaints only what has changed, so the picture is kept.
  if (picture_.isNull()) {
    picture_ = QImage(window_->size(), QImage::Format_RGB32);
    window_->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&picture_));
  }
  SolidPose::PoseWaiting();
  render_control_->polishItems();
  render_control_->sync();
  render_control_->render();
  needs_drawing_ = false;
  return picture_;
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      FitCanvas();
      resize_pause_.start(kResizePause);
      break;
    case QEvent::MouseButtonPress: press_ = static_cast<QMouseEvent*>(event)->position(); break;
    case QEvent::MouseButtonRelease: DetectSwipe(static_cast<QMouseEvent*>(event)->position()); break;
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) break;
      if (!key.isAutoRepeat()) Post(this, "back", Navigation::Back);
      return true;
    }
    default: break;
  }
  return false;
}

void Stage::SetIconAfterTheNextFrame() {
  if (!icon_.valid()) return;
  // The frame that first shows a scene waits for nothing that it does not show.
  AfterTheNextFrame(this, [this] {
    QIcon icon;
    for (const QImage& size : icon_.get()) icon.addPixmap(QPixmap::fromImage(size));
    window_->setIcon(icon);
  });
}

void Stage::AfterTheNextFrame(QObject* owner, std::function<void()> work) {
  if (headless()) return;
  connect(window_.get(), &QQuickWindow::frameSwapped, owner, std::move(work),
          static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// Qt's `BorderImage` decodes its drawing on the main thread as it is made, unless Qt's cache already holds it.
void Stage::HandOverFramesAhead() {
  if (frames_ahead_.empty()) return;
  for (auto& [url, decoding] : std::exchange(frames_ahead_, {})) {
    frames_held_.push_back(std::make_unique<QQuickPixmap>(url, decoding.get()));
  }
  // By then the scene's own items hold what they draw.
  AfterTheNextFrame(this, [this] { frames_held_.clear(); });
}

void Stage::ShowSurround() {
  surround_wanted_ = true;
  MakeSurroundIfSeen();
}

// A window of the canvas's shape shows nothing of it, so that it is made once a window takes another shape.
void Stage::MakeSurroundIfSeen() {
  if (!surround_wanted_ || surround_made_ || (canvas_->x() <= 0 && canvas_->y() <= 0)) return;
  surround_made_ = true;
  QQmlComponent surround(&qml_, SceneUrl("Surround"));
  QObject* made = surround.createWithInitialProperties({{"canvas", QVariant::fromValue<QObject*>(canvas_)}});
  ThrowIfAny(surround.errors());
  auto* item = qobject_cast<QQuickItem*>(made);
  item->setParent(window_->contentItem());
  item->setParentItem(window_->contentItem());
  item->setZ(-1);
}

void Stage::FitCanvas() {
  const QSizeF fitted = canvas_->size().scaled(window_->size(), Qt::KeepAspectRatio);
  canvas_->setScale(fitted.width() / canvas_->width());
  canvas_->setPosition(
      QPointF((window_->width() - fitted.width()) / 2, (window_->height() - fitted.height()) / 2).toPoint());
  // In the window's events, where nothing may be thrown.
  Guarded("surround", [this] { MakeSurroundIfSeen(); });
}

void Stage::DetectSwipe(QPointF release) {
  const Vec2 start = FromQt(canvas_->mapFromScene(press_));
  const Vec2 way = FromQt(canvas_->mapFromScene(release)) - start;
  if (way.Length() < kShortestSwipe) return;

  using enum Swipe::Direction;
  const bool sideways = std::abs(way.x) > std::abs(way.y);
  const Swipe swipe{.direction = sideways ? (way.x < 0 ? Left : Right) : (way.y < 0 ? Up : Down),
                    .start = Vec2{start.x, kCanvasSize.y - start.y} * kSwipeFrameScale};
  Post(this, "swipe", [swipe] { Views::Get().Broadcast([&](View& view) { view.OnSwipe(swipe); }); });
}

SceneLoad Scenes::LoadAsync(std::string_view type) { return Stage::Get().Load(type); }
void Scenes::Prepare(std::string_view type) { Stage::Get().Prepare(type); }
Node Scenes::Canvas() { return SceneAccess::Wrap(Stage::Get().canvas()); }

void Navigation::Send(std::string_view event) { Stage::Get().Navigator().Call("send", event); }
void Navigation::Back() { Stage::Get().Navigator().Call("back"); }
void Navigation::OnBack(std::function<void()> listener) {
  Stage::Get().Navigator().On("wentBack", std::move(listener));
}
void Navigation::OnButtonTap(std::function<void()> listener) {
  Stage::Get().Navigator().On("buttonTapped", std::move(listener));
}

}  // namespace dicehaven
