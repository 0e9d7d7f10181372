#include "engine/probe.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickWindow>
#include <algorithm>
#include <ranges>

#include "engine/clock.h"
#include "engine/internal/picture.h"
#include "engine/internal/scene_access.h"
#include "engine/internal/stage.h"

namespace dicehaven {
namespace {

// An item in sight, and the part of the canvas to which its ancestors clip it.
struct Sighting {
  QQuickItem* item;
  QRectF bounds;
  qreal opacity;
};

void Survey(QQuickItem& item, QRectF clip, qreal opacity, std::vector<Sighting>& sightings) {
  if (!item.isVisible()) return;
  const QRectF bounds = item.mapRectToItem(Stage::Get().canvas(), item.boundingRect()) & clip;
  if (item.clip()) clip = bounds;
  opacity *= item.opacity();

  auto children = item.childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  const auto first_above = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
  std::for_each(children.begin(), first_above, [&](QQuickItem* child) { Survey(*child, clip, opacity, sightings); });
  if (!bounds.isEmpty()) sightings.push_back({&item, bounds, opacity});
  std::for_each(first_above, children.end(), [&](QQuickItem* child) { Survey(*child, clip, opacity, sightings); });
}

// In drawing order.
std::vector<Sighting> Survey() {
  std::vector<Sighting> sightings;
  QQuickItem& canvas = *Stage::Get().canvas();
  Survey(canvas, canvas.boundingRect(), 1, sightings);
  return sightings;
}

std::vector<Sighting> TouchTargets() {
  auto targets = Survey();
  std::erase_if(targets, [](const Sighting& target) {
    // A text accepts the mouse only for the sake of links, which plain text has none of.
    return !target.item->isEnabled() || !target.item->acceptedMouseButtons() || target.item->inherits("QQuickText") ||
           target.item->property("interactive") == false;
  });
  return targets;
}

std::string NameOfSighting(const Sighting& target) { return target.item->property("name").toString().toStdString(); }

bool Receives(const Sighting& target, QPointF point, const std::vector<Sighting>& targets) {
  for (const Sighting& top : targets | std::views::reverse) {
    if (!top.bounds.contains(point) || !top.item->contains(top.item->mapFromItem(Stage::Get().canvas(), point)))
      continue;
    // A list is dragged by its rows.
    return top.item == target.item || (target.item->inherits("QQuickFlickable") && target.item->isAncestorOf(top.item));
  }
  return false;
}

std::optional<Vec2> FreeSpot(const Sighting& target, const std::vector<Sighting>& targets) {
  if (target.item->property("interactable") == false || target.opacity <= 0) return std::nullopt;
  constexpr qreal kShares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
  for (const qreal across : kShares) {
    for (const qreal down : kShares) {
      const QPointF point =
          target.bounds.topLeft() + QPointF(target.bounds.width() * across, target.bounds.height() * down);
      if (Receives(target, point, targets)) return FromQt(point);
    }
  }
  return std::nullopt;
}

// A figure is a text put together apart.
bool ShowsText(const QQuickItem& item) {
  return item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("dicehaven::FigureElement");
}

std::string TextOf(const Sighting& sighting) {
  const QVariant content = sighting.item->property("content");
  return (content.isValid() ? content : sighting.item->property("text")).toString().toStdString();
}

// In drawing order, empty ones left out.
std::vector<Sighting> TextsInSight() {
  auto texts = Survey();
  std::erase_if(texts, [](const Sighting& sighting) {
    return sighting.opacity <= 0 || !ShowsText(*sighting.item) || TextOf(sighting).empty();
  });
  return texts;
}

// When a finger's event happened, in milliseconds of the game clock. Qt keeps the pointer's last event for as long as
// the process and measures the finger's speed from it, while the clock starts again with each run of the game: so
// the stamps of a run carry on after those of the run before, as if the finger had rested a while in between. A
// stamp that went back would leave Qt the speed of the run before.
quint64 Stamp() {
  constexpr qint64 kRestBetweenRuns = 1000;
  // Outlives the runs, as Qt's pointer does.
  static qint64 run_start = 0, last = 0;
  const qint64 now = 1 + std::llround(Clock::Now() * 1000);
  if (run_start + now < last) run_start = last + kRestBetweenRuns - now;
  last = run_start + now;
  return static_cast<quint64>(last);
}

void SendMouse(QEvent::Type type, Vec2 position, Qt::MouseButton changed, Qt::MouseButtons held) {
  const QPointF point = Stage::Get().canvas()->mapToScene(ToQt(position));
  QMouseEvent event(type, point, point, point, changed, held, Qt::NoModifier);
  event.setTimestamp(Stamp());
  QGuiApplication::sendEvent(&Stage::Get().window(), &event);
}

Probe::Box BoxOf(const Sighting& sighting) {
  return {FromQt(sighting.bounds.topLeft()), FromQt(sighting.bounds.bottomRight() - sighting.bounds.topLeft())};
}

void SendKey(int key, const QString& text) {
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(&Stage::Get().window(), &event);
  }
}

}  // namespace

std::vector<std::string> Probe::Controls() {
  std::vector<std::string> names;
  for (const auto targets = TouchTargets(); const Sighting& target : targets) {
    if (!NameOfSighting(target).empty() && FreeSpot(target, targets)) names.push_back(NameOfSighting(target));
  }
  return names;
}

std::optional<Vec2> Probe::Reach(std::string_view control) {
  for (const auto targets = TouchTargets(); const Sighting& target : targets | std::views::reverse) {
    if (NameOfSighting(target) != control) continue;
    if (const auto spot = FreeSpot(target, targets)) return spot;
  }
  return std::nullopt;
}

std::optional<Vec2> Probe::Locate(std::string_view control) {
  for (const auto targets = TouchTargets(); const Sighting& target : targets | std::views::reverse) {
    if (NameOfSighting(target) == control) return FromQt(target.bounds.center());
  }
  return std::nullopt;
}

bool Probe::Box::Overlaps(const Box& other) const {
  const Vec2 end = top_left + size, other_end = other.top_left + other.size;
  return top_left.x < other_end.x && other.top_left.x < end.x && top_left.y < other_end.y && other.top_left.y < end.y;
}

std::optional<Probe::Box> Probe::Bounds(std::string_view control) {
  for (const auto targets = TouchTargets(); const Sighting& target : targets | std::views::reverse) {
    if (NameOfSighting(target) == control) return BoxOf(target);
  }
  return std::nullopt;
}

std::vector<std::string> Probe::Texts() {
  std::vector<std::string> texts;
  for (const Sighting& sighting : TextsInSight()) texts.push_back(TextOf(sighting));
  return texts;
}

std::vector<std::string> Probe::TextsCutShort() {
  // Less than a pixel is the layout's rounding.
  constexpr qreal kSlack = 1;
  std::vector<std::string> cut;
  for (const Sighting& sighting : TextsInSight()) {
    const QQuickItem& item = *sighting.item;
    if (!ShowsText(item) || item.inherits("QQuickTextInput") || item.property("asTyped").toBool()) continue;
    // A single line's box may be lower than the font's line, and its letters still keep within it. Shaped words end
    // in a line break, which adds no line that shows.
    const int lines = item.property("lineCount").toInt() - (item.property("text").toString().endsWith('\n') ? 1 : 0);
    if (item.property("truncated").toBool() || item.property("contentWidth").toReal() > item.width() + kSlack ||
        (lines > 1 && item.property("contentHeight").toReal() > item.height() + kSlack))
      cut.push_back(TextOf(sighting));
  }
  return cut;
}

std::optional<Vec2> Probe::LocateText(std::string_view text) {
  for (const Sighting& sighting : TextsInSight()) {
    if (TextOf(sighting) == text) return FromQt(sighting.bounds.center());
  }
  return std::nullopt;
}

std::vector<Probe::Box> Probe::TextBounds(std::string_view text) {
  std::vector<Box> boxes;
  for (const Sighting& sighting : TextsInSight()) {
    if (TextOf(sighting) == text) boxes.push_back(BoxOf(sighting));
  }
  return boxes;
}

void Probe::Press(Vec2 position) { SendMouse(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton); }
void Probe::Move(Vec2 position) { SendMouse(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton); }
void Probe::Release(Vec2 position) { SendMouse(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton); }

void Probe::Type(std::string_view text) {
  for (const char32_t c : ToQt(text).toUcs4()) {
    const int key = c == '\n'     ? Qt::Key_Return
                    : c == '\b'   ? Qt::Key_Backspace
                    : c == '\x7f' ? Qt::Key_Delete
                                  : Qt::Key_unknown;
    SendKey(key, QString::fromUcs4(&c, 1));
  }
}

void Probe::PressEscape() { SendKey(Qt::Key_Escape, {}); }

void Probe::SaveScreenshot(const std::string& path) {
  // The quality of a PNG is how little time goes into compressing it.
  if (!Stage::Get().Draw().save(ToQt(path), "PNG", 85)) throw std::runtime_error("cannot write " + path);
}

void Probe::DrawFrame() { Stage::Get().Draw(); }
bool Probe::NeedsDrawing() { return Stage::Get().needs_drawing(); }

Probe::Textures Probe::TexturesInMemory() {
  const TextureMemory memory = dicehaven::TexturesInMemory();
  return {.count = memory.textures, .bytes = memory.bytes};
}

std::vector<std::string> Probe::DirtyItems() {
  std::vector<std::string> lines;
  for (QQuickItem* item = QQuickWindowPrivate::get(&Stage::Get().window())->dirtyItemList; item;
       item = QQuickItemPrivate::get(item)->nextDirtyItem) {
    const QQmlContext* context = qmlContext(item);
    QString line = QString::fromLatin1(item->metaObject()->className()) + ' ' +
                   (context ? context->baseUrl().fileName() : QString()) + ' ' +
                   QQuickItemPrivate::get(item)->dirtyToString();
    for (const char* detail : {"sprite", "text"}) {
      if (const QVariant value = item->property(detail); value.isValid())
        line += ' ' + value.toString().left(40).simplified();
    }
    lines.push_back(line.toStdString());
  }
  return lines;
}

void Probe::OnFrameDrawn(std::function<void()> listener) {
  QObject::connect(&Stage::Get().window(), &QQuickWindow::frameSwapped, std::move(listener));
}

}  // namespace dicehaven
