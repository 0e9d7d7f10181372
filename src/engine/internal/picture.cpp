#include "engine/internal/picture.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <span>

#include "base/files.h"
#include "base/per_run.h"
#include "engine/device.h"
#include "engine/internal/scene_access.h"
#include "engine/internal/stage.h"

namespace dicehaven {

// Everything that decides a picture's pixels. Pictures that look alike share one texture.
struct Look {
  std::string sprite;
  // The middle part of the sprite that is shown, and the pixels it is reduced to.
  int crop_width, crop_height, width, height;
  QRgb tint;
  bool mirrored, greyed;
  // In pixels; negative for an ellipse.
  int corner_radius;
  int sweep_degrees;
  // Of a radial fill, the quarter that alone is painted, clockwise from the top right's 0; -1 for the whole.
  int quarter = -1;
  // Of a frame, its border in the sprite's pixels and in the look's.
  int border = 0, border_pixels = 0;

  auto operator<=>(const Look&) const = default;
};

// What a picture draws: one image for the whole, or for a radial fill one for each quarter in sight, of which only the
// quarter where the fill ends has a texture of its own, so that a change of a degree draws a quarter again.
struct Part {
  Look look;
  // Where it is drawn in the item, and what of the look's texture, in its pixels.
  QRectF rect, source;
};

namespace {

// A picture this wide costs the software renderer most of a frame to scale, so it is kept at just its size on screen.
constexpr qreal kLargePicture = 900;
// A picture painted ahead that no frame has drawn by then had changed its look in the meantime.
constexpr int kFramesToKeepUnclaimed = 300;
// A clock's ring stands through the other side's turn, and its whole look is painted again at the start of its own turn
// if it has not been kept through it: for a minute.
constexpr int kFramesToKeepUnswept = 3600;
// A picture hidden this long lets go of a texture of this size, and is painted again when it comes back into sight:
// the pages left for a match hold none of their drawings. One hidden for a moment, as a blink, keeps its texture, and
// so does a small one, such as an icon, which costs little to keep and would cost a frame a decoding, and a drawing
// that fills the window, such as the hall behind the menu, which no frame could paint again in time.
constexpr int kFramesHiddenBeforeLettingGo = 60;
constexpr int64_t kBytesWorthLettingGo = 256 * 1024;
constexpr int64_t kBytesToPaintInAFrame = 4 * 1024 * 1024;

// What painting a look starts from, gathered beforehand so that painting touches nothing shared.
struct Source {
  // A sprite that is already in memory, or being decoded on another thread; otherwise it is read from the file.
  QImage decoded;
  std::shared_future<QImage> decoding;
  QString path;
  // The file holds the sprite at the size of the look.
  bool shown_size = false;
};

struct Ahead {
  std::shared_future<QImage> image;
  int asked_in_frame;
};

// A picture filled round its centre, painted whole, from which each degree of its fill is cut.
struct Unswept {
  QImage image;
  int used_in_frame;
};

struct Gallery {
  QHash<QString, QSize> sizes;
  // By path.
  QHash<QString, QSize> rendition_sizes;
  QHash<QString, QImage> downloaded;
  // The sprite read last: a tint or a radial fill that is being animated asks for it in every frame. It is let go of
  // once a frame has passed without it.
  std::pair<QString, QImage> recent;
  int recent_in_frame = 0;
  std::map<Look, std::weak_ptr<QSGTexture>> textures;
  std::map<Look, Ahead> painted_ahead;
  // By the look of the whole, unmirrored.
  std::map<Look, Unswept> unswept;
  // By path.
  std::map<QString, Ahead> decoded_ahead;
  struct Hidden {
    int frame;
    QPointer<Picture> picture;
  };
  // Drawn pictures that have been hidden, in the order of the frames they were hidden in.
  std::vector<Hidden> hidden;
  int frame = 0;
};

QSize SpriteSize(const QString& sprite) {
  auto& sizes = PerRun<Gallery>().sizes;
  if (!sizes.contains(sprite)) sizes[sprite] = QImageReader(SpritePath(sprite), "png").size();
  return sizes[sprite];
}

void Recolor(QImage& image, QRgb tint, bool greyed) {
  image.convertTo(QImage::Format_ARGB32);
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  for (QRgb& pixel : std::span(pixels, static_cast<size_t>(image.width()) * image.height())) {
    const QRgb base = greyed ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel;
    pixel = qRgba(qRed(base) * qRed(tint) / 255, qGreen(base) * qGreen(tint) / 255, qBlue(base) * qBlue(tint) / 255,
                  qAlpha(pixel) * qAlpha(tint) / 255);
  }
}

QImage Cut(const QImage& image, const QPainterPath& shape) {
  QImage cut(image.size(), QImage::Format_ARGB32_Premultiplied);
  cut.fill(Qt::transparent);
  QPainter painter(&cut);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(shape, image);
  return cut;
}

QPainterPath Outline(const QRectF& bounds, int corner_radius) {
  QPainterPath shape;
  corner_radius < 0 ? shape.addEllipse(bounds) : shape.addRoundedRect(bounds, corner_radius, corner_radius);
  return shape;
}

// From the top, clockwise: the part of the picture `bounds` from `from` degrees on, `degrees` wide.
QPainterPath Sector(const QRectF& bounds, int from, int degrees) {
  QPainterPath shape(bounds.center());
  shape.arcTo(bounds.adjusted(-bounds.width(), -bounds.height(), bounds.width(), bounds.height()), 90 - from, -degrees);
  return shape;
}

// The pixels of a quarter of a picture `size` large, clockwise from the top right's 0: the middle row and column
// belong to the quarters below and right of them.
QRect Quarter(QSize size, int quarter) {
  const int middle_x = size.width() / 2, middle_y = size.height() / 2;
  const bool right = quarter < 2, below = quarter == 1 || quarter == 2;
  return {right ? middle_x : 0, below ? middle_y : 0, right ? size.width() - middle_x : middle_x,
          below ? size.height() - middle_y : middle_y};
}

QRect Mirrored(QRect part, QSize size) {
  return {size.width() - part.right() - 1, part.y(), part.width(), part.height()};
}

// The look's sector of `whole`, unmirrored: all of it, or the one quarter that the look names.
QImage CutSweep(const QImage& whole, const Look& look) {
  const QRect part = look.quarter < 0 ? whole.rect() : Quarter(whole.size(), look.quarter);
  // The part copied, and what lies beyond the sweep cleared: filling the sweep with the picture as a brush fetched
  // every pixel of it through the painter's texture path, several times what a solid fill of the rest costs.
  QImage cut = whole.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&cut);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.translate(-part.topLeft());
  painter.fillPath(Sector(whole.rect(), look.sweep_degrees, 360 - look.sweep_degrees), Qt::black);
  return cut;
}

// Renderers filter well down to half size and no further, so the rest of the way is done beforehand.
QSize PixelsToKeep(QSize source, QSizeF on_screen) {
  if (on_screen.width() >= kLargePicture) return source.boundedTo(on_screen.toSize()).expandedTo({1, 1});
  while (source.width() >= 2 * on_screen.width() && source.height() >= 2 * on_screen.height() && source.width() > 1) {
    source /= 2;
  }
  return source.expandedTo({1, 1});
}

// Beside a large opaque drawing, the same drawing may be staged at the size it has in a window of the default size, as
// SPRITE@WIDTH.jpg: decoding that costs a quarter of decoding the PNG, and the loading screen's first frame waits for
// it. A drawing with transparency that is shown smaller than it is drawn may be staged at the size it is shown at, as
// SPRITE@WIDTH.png, so that it is neither decoded whole nor scaled.
std::optional<QString> Rendition(const QString& sprite, QSize pixels) {
  auto& sizes = PerRun<Gallery>().rendition_sizes;
  for (const char* format : {"jpg", "png"}) {
    const QString path = ToQt(DataPath("art/")) + sprite + '@' + QString::number(pixels.width()) + '.' + format;
    if (!sizes.contains(path)) sizes[path] = QImageReader(path, format).size();
    if (sizes[path] == pixels) return path;
  }
  return std::nullopt;
}

// Qt's pool starts its work in the order it was given, so that a painting that waits for a decoding given before it
// always gets it.
std::shared_future<QImage> OnAnotherThread(std::function<QImage()> work) {
  auto promise = std::make_shared<std::promise<QImage>>();
  std::shared_future<QImage> result = promise->get_future().share();
  QThreadPool::globalInstance()->start([work = std::move(work), promise] {
    try {
      promise->set_value(work());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  return result;
}

Source SourceFor(const Look& look) {
  Gallery& gallery = PerRun<Gallery>();
  const QString sprite = ToQt(look.sprite);
  const QSize whole = SpriteSize(sprite);
  if (look.crop_width == whole.width() && look.crop_height == whole.height() && look.width < whole.width()) {
    if (const auto path = Rendition(sprite, {look.width, look.height})) {
      Source source{.path = *path, .shown_size = true};
      if (const auto ahead = gallery.decoded_ahead.find(*path); ahead != gallery.decoded_ahead.end()) {
        source.decoding = ahead->second.image;
        gallery.decoded_ahead.erase(ahead);
      }
      return source;
    }
  }
  if (gallery.downloaded.contains(sprite)) return {.decoded = gallery.downloaded[sprite]};
  if (gallery.recent.first == sprite) {
    gallery.recent_in_frame = gallery.frame;
    return {.decoded = gallery.recent.second};
  }
  Source source{.path = SpritePath(sprite)};
  if (const auto ahead = gallery.decoded_ahead.find(source.path); ahead != gallery.decoded_ahead.end()) {
    source.decoding = ahead->second.image;
    gallery.decoded_ahead.erase(ahead);
  }
  return source;
}

QImage Decode(const Source& source) {
  if (source.decoding.valid()) return source.decoding.get();
  if (!source.decoded.isNull()) return source.decoded;
  return QImage(source.path);
}

// The sprite's corners kept at the border's size, its edges and its middle stretched between them.
QImage Framed(const QImage& sprite, const Look& look) {
  QImage framed(look.width, look.height, QImage::Format_ARGB32_Premultiplied);
  framed.fill(Qt::transparent);
  QPainter painter(&framed);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The three columns' and rows' edges, in the sprite and in the look.
  const auto cuts = [](int border, int whole) { return std::array{0, border, whole - border, whole}; };
  const auto across = cuts(look.border, sprite.width()), down = cuts(look.border, sprite.height());
  const auto to_across = cuts(look.border_pixels, look.width), to_down = cuts(look.border_pixels, look.height);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.drawImage(
          QRect(to_across[column], to_down[row], to_across[column + 1] - to_across[column],
                to_down[row + 1] - to_down[row]),
          sprite, QRect(across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]));
    }
  }
  return framed;
}

// Reads nothing but its arguments, so that it may run on any thread.
QImage Paint(const Look& look, const Source& source, QImage image) {
  if (look.border > 0) {
    image = Framed(image, look);
  } else if (!source.shown_size) {
    if (image.width() != look.crop_width || image.height() != look.crop_height) {
      image = image.copy((image.width() - look.crop_width) / 2, (image.height() - look.crop_height) / 2,
                         look.crop_width, look.crop_height);
    }
    if (image.width() != look.width || image.height() != look.height) {
      // Scaling works on premultiplied pixels; converted in place, the decoded drawing is not copied for it.
      if (image.format() == QImage::Format_ARGB32) image.convertTo(QImage::Format_ARGB32_Premultiplied);
      image = image.scaled(look.width, look.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
  }
  if (look.tint != qRgb(255, 255, 255) || look.greyed) Recolor(image, look.tint, look.greyed);
  if (look.corner_radius != 0) image = Cut(image, Outline(image.rect(), look.corner_radius));
  if (look.sweep_degrees < 360) image = CutSweep(image, look);
  if (look.mirrored) image.mirror(true, false);
  return image;
}

Look Unmirrored(Look look) {
  look.sweep_degrees = 360;
  look.quarter = -1;
  look.mirrored = false;
  return look;
}

QImage PaintNow(const Look& look);

// A clock's ring changes by a degree every few frames: it is decoded, scaled and tinted once, and each change cuts
// only the quarter in which its edge now lies.
QImage PaintSweep(const Look& look) {
  Gallery& gallery = PerRun<Gallery>();
  Unswept& whole = gallery.unswept[Unmirrored(look)];
  if (whole.image.isNull()) whole.image = PaintNow(Unmirrored(look));
  whole.used_in_frame = gallery.frame;
  QImage image = CutSweep(whole.image, look);
  if (look.mirrored) image.mirror(true, false);
  return image;
}

QImage PaintNow(const Look& look) {
  Gallery& gallery = PerRun<Gallery>();
  if (const auto ahead = gallery.painted_ahead.find(look); ahead != gallery.painted_ahead.end()) {
    QImage image = ahead->second.image.get();
    gallery.painted_ahead.erase(ahead);
    return image;
  }
  if (look.sweep_degrees < 360) return PaintSweep(look);
  // A ring filled whole again is the look from which its sweeps are cut.
  if (const auto whole = gallery.unswept.find(look); whole != gallery.unswept.end() && !whole->second.image.isNull()) {
    whole->second.used_in_frame = gallery.frame;
    return whole->second.image;
  }
  const Source source = SourceFor(look);
  QImage decoded = Decode(source);
  if (source.decoded.isNull() && !source.shown_size && decoded.width() < kLargePicture) {
    gallery.recent = {ToQt(look.sprite), decoded};
    gallery.recent_in_frame = gallery.frame;
  }
  return Paint(look, source, std::move(decoded));
}

// On a thread of Qt's pool, so that the frame that draws the picture finds it painted.
void PaintAhead(const Look& look) {
  Gallery& gallery = PerRun<Gallery>();
  if (gallery.painted_ahead.contains(look)) return;
  if (const auto drawn = gallery.textures.find(look); drawn != gallery.textures.end() && !drawn->second.expired())
    return;
  gallery.painted_ahead[look] = {
      .image = OnAnotherThread([look, source = SourceFor(look)] { return Paint(look, source, Decode(source)); }),
      .asked_in_frame = gallery.frame};
}

// A drawing staged at the size that a whole canvas has in this window is one of the loading screens, the first frame's
// longest wait. It is decoded as soon as a picture names it, before the picture's size is settled.
// Whether it is.
bool DecodeAhead(const QString& sprite) {
  Gallery& gallery = PerRun<Gallery>();
  const QSizeF canvas = Stage::Get().canvas()->size() * Stage::Get().canvas()->scale() *
                        Stage::Get().window().effectiveDevicePixelRatio();
  const QSize whole = SpriteSize(sprite);
  if (canvas.width() < kLargePicture || whole.width() <= canvas.width()) return false;
  const auto path = Rendition(sprite, PixelsToKeep(whole, canvas));
  if (!path) return false;
  if (gallery.decoded_ahead.contains(*path)) return true;
  gallery.decoded_ahead[*path] = {.image = OnAnotherThread([path = *path] { return QImage(path); }),
                                  .asked_in_frame = gallery.frame};
  return true;
}

}  // namespace

void DecodeFirstPicture(const QString& sprite) {
  if (!SpriteSize(sprite).isValid() || DecodeAhead(sprite)) return;
  Gallery& gallery = PerRun<Gallery>();
  const QString path = SpritePath(sprite);
  if (gallery.decoded_ahead.contains(path)) return;
  gallery.decoded_ahead[path] = {.image = OnAnotherThread([path] { return QImage(path); }),
                                 .asked_in_frame = gallery.frame};
}

namespace {

// A look that is being painted on another thread, and has no texture yet.
bool StillBeingPainted(const Look& look) {
  Gallery& gallery = PerRun<Gallery>();
  const auto ahead = gallery.painted_ahead.find(look);
  if (ahead == gallery.painted_ahead.end()) return false;
  if (const auto drawn = gallery.textures.find(look); drawn != gallery.textures.end() && !drawn->second.expired())
    return false;
  return ahead->second.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

qreal OpacityInSight(const QQuickItem& item) {
  qreal opacity = 1;
  for (const QQuickItem* up = &item; up && opacity > 0; up = up->parentItem()) opacity *= up->opacity();
  return opacity;
}

std::shared_ptr<QSGTexture> TextureFor(const Look& look, const QQuickWindow& window) {
  auto& textures = PerRun<Gallery>().textures;
  if (auto texture = textures[look].lock()) return texture;
  std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(PaintNow(look)));
  textures[look] = texture;
  std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
  return texture;
}

struct PictureNode final : QSGNode {
  struct Image {
    QSGImageNode* node;
    std::shared_ptr<QSGTexture> texture;
  };
  std::vector<Image> images;
  // The textures of every look shown so far, where the picture keeps them.
  std::vector<std::shared_ptr<QSGTexture>> kept;
};

// In the item's units, the part of `shown` that `pixels` of a look `size` large cover.
QRectF Within(const QRectF& shown, QSize size, const QRect& pixels) {
  const qreal across = shown.width() / size.width(), down = shown.height() / size.height();
  return {shown.x() + pixels.x() * across, shown.y() + pixels.y() * down, pixels.width() * across,
          pixels.height() * down};
}

}  // namespace

QString SpritePath(const QString& sprite) { return ToQt(DataPath("art/")) + sprite + ".png"; }
bool SpriteExists(const Sprite& sprite) { return SpriteSize(ToQt(sprite.name)).isValid(); }

void TidyPictures() {
  Gallery& gallery = PerRun<Gallery>();
  ++gallery.frame;
  const auto unclaimed = [&](const auto& entry) {
    return gallery.frame - entry.second.asked_in_frame > kFramesToKeepUnclaimed;
  };
  std::erase_if(gallery.painted_ahead, unclaimed);
  std::erase_if(gallery.decoded_ahead, unclaimed);
  std::erase_if(gallery.unswept,
                [&](const auto& entry) { return gallery.frame - entry.second.used_in_frame > kFramesToKeepUnswept; });
  if (gallery.frame - gallery.recent_in_frame > 1) gallery.recent = {};
  // Only the oldest can be due, so that a frame looks at none of the others.
  const int due = gallery.frame - kFramesHiddenBeforeLettingGo;
  const auto waiting = std::ranges::find_if(gallery.hidden, [&](const auto& hidden) { return hidden.frame > due; });
  for (auto hidden = gallery.hidden.begin(); hidden != waiting; ++hidden) {
    if (hidden->picture) hidden->picture->LetGoIfHiddenSince(due);
  }
  gallery.hidden.erase(gallery.hidden.begin(), waiting);
}

TextureMemory TexturesInMemory() {
  TextureMemory memory;
  for (const auto& [look, held] : PerRun<Gallery>().textures) {
    if (const auto texture = held.lock()) {
      ++memory.textures;
      memory.bytes += int64_t{4} * texture->textureSize().width() * texture->textureSize().height();
    }
  }
  return memory;
}

std::optional<Sprite> DecodeSprite(std::string_view bytes) {
  const QImage image = QImage::fromData(QByteArrayView(bytes.data(), std::ssize(bytes)));
  if (image.isNull()) return std::nullopt;
  const QString name = "downloaded/" + QString::number(qHash(QByteArrayView(bytes.data(), std::ssize(bytes))), 16);
  PerRun<Gallery>().downloaded[name] = image;
  PerRun<Gallery>().sizes[name] = image.size();
  return Sprite{name.toStdString()};
}

void RepaintPictures() {
  const auto repaint = [](const auto& self, QQuickItem& item) -> void {
    if (auto* picture = qobject_cast<Picture*>(&item)) picture->update();
    for (QQuickItem* child : item.childItems()) self(self, *child);
  };
  repaint(repaint, *Stage::Get().window().contentItem());
  repaint(repaint, Stage::Get().wings());
}

Picture::Picture() { setFlag(ItemHasContents); }

void Picture::SetSprite(const QString& sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  TakeSpriteSize();
  PaintAheadIfShown();
  update();
  emit spriteChanged();
}

void Picture::SetFill(qreal fill) {
  if (fill == fill_) return;
  fill_ = fill;
  update();
  emit fillChanged();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemVisibleHasChanged) return;
  update();
  NoteHiding();
  PaintAheadIfShown();
}

void Picture::TakeSpriteSize() {
  sprite_size_ = sprite_.isEmpty() ? QSize(0, 0) : SpriteSize(sprite_);
  if (!sprite_size_.isValid()) qmlWarning(this) << "there is no sprite " << sprite_;
  setImplicitSize(std::max(0, sprite_size_.width()), std::max(0, sprite_size_.height()));
  if (sprite_size_.isValid() && Stage::Get().paints_ahead()) DecodeAhead(sprite_);
}

void Picture::componentComplete() {
  QQuickItem::componentComplete();
  keeps_looks_ = property("keepsLooks").toBool();
  PaintAheadIfShown();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() == before.size()) return;
  update();
  PaintAheadIfShown();
}

void Picture::NoteHiding() {
  letting_go_ = false;
  if (isVisible() || !drawn_ || texture_bytes_ < kBytesWorthLettingGo || texture_bytes_ > kBytesToPaintInAFrame) return;
  hidden_in_frame_ = PerRun<Gallery>().frame;
  PerRun<Gallery>().hidden.push_back({hidden_in_frame_, this});
}

void Picture::LetGoIfHiddenSince(int frame) {
  // One hidden again since has been noted again.
  if (isVisible() || hidden_in_frame_ > frame) return;
  letting_go_ = true;
  update();
}

bool Picture::Shown() const { return isVisible() && !sprite_size_.isEmpty() && !size().isEmpty() && fill_ > 0; }

QRectF Picture::ShownRect() const {
  QRectF shown({}, fit_ == Contain ? QSizeF(sprite_size_).scaled(size(), Qt::KeepAspectRatio) : size());
  shown.moveCenter(boundingRect().center());
  return shown;
}

// Only before the first drawing: a picture whose size or tint is being animated has a new look in every frame, which
// the frame paints from the sprite it read last.
void Picture::PaintAheadIfShown() {
  if (!drawn_ && isComponentComplete() && Stage::Get().paints_ahead() && Shown()) {
    for (const Part& part : PartsFor(ShownRect())) PaintAhead(part.look);
  }
}

Look Picture::LookFor(QSizeF shown) const {
  const QSize crop =
      fit_ == Cover ? shown.scaled(sprite_size_, Qt::KeepAspectRatio).toSize().expandedTo({1, 1}) : sprite_size_;
  const QSizeF on_screen = shown * Stage::Get().canvas()->scale() * Stage::Get().window().effectiveDevicePixelRatio();
  QSize pixels = PixelsToKeep(crop, on_screen);
  // Kept larger than it is shown, a drawing staged at the size it is shown at is taken from there.
  if (crop == sprite_size_ && pixels.width() > on_screen.width() && Rendition(sprite_, on_screen.toSize())) {
    pixels = on_screen.toSize();
  }
  // A frame is painted at the size it is shown, whatever its sprite's.
  if (border_ > 0) pixels = on_screen.toSize().expandedTo({1, 1});
  return {.sprite = sprite_.toStdString(),
          .crop_width = crop.width(),
          .crop_height = crop.height(),
          .width = pixels.width(),
          .height = pixels.height(),
          .tint = color_.rgba(),
          .mirrored = mirror_,
          .greyed = greyed_,
          .corner_radius = round_ ? -1 : qRound(radius_ * pixels.width() / shown.width()),
          .sweep_degrees = fill_method_ == Radial ? qRound(std::clamp(fill_, 0., 1.) * 360) : 360,
          .border = border_,
          .border_pixels =
              std::min({qRound(border_ * pixels.width() / shown.width()), pixels.width() / 2, pixels.height() / 2})};
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // A hidden picture is not decoded, and keeps what it has until it has been hidden for a while.
  if (!isVisible()) {
    if (!letting_go_) return old;
    letting_go_ = false;
    drawn_ = false;
    delete old;
    return nullptr;
  }
  if (!Shown()) {
    delete old;
    return nullptr;
  }

  const std::vector<Part> parts = PartsFor(ShownRect());
  // A page comes into sight from transparent: while it is, its pictures being painted on other threads are waited for
  // by no frame.
  if (OpacityInSight(*this) == 0 &&
      std::ranges::any_of(parts, [](const Part& part) { return StillBeingPainted(part.look); })) {
    update();
    return old;
  }
  drawn_ = true;

  // The software renderer places a node added under one already drawn as if nothing above it moved or scaled it, so a
  // picture whose number of parts changes is given a node of its own again.
  auto* node = static_cast<PictureNode*>(old);
  if (!node || node->images.size() != parts.size()) {
    auto* made = new PictureNode;
    if (node) made->kept = std::move(node->kept);
    delete node;
    node = made;
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    auto texture = TextureFor(parts[i].look, *window());
    const QRectF source = parts[i].source.isNull() ? QRectF({}, texture->textureSize()) : parts[i].source;
    if (i == node->images.size()) {
      // Whole before it joins the node, which the renderer may read at once.
      QSGImageNode* image = window()->createImageNode();
      image->setFiltering(QSGTexture::Linear);
      image->setTexture(texture.get());
      image->setRect(parts[i].rect);
      image->setSourceRect(source);
      node->appendChildNode(image);
      node->images.push_back({image, texture});
    }
    PictureNode::Image& image = node->images[i];
    if (image.texture != texture) image.node->setTexture(texture.get());
    image.texture = texture;
    if (image.node->rect() != parts[i].rect) image.node->setRect(parts[i].rect);
    if (image.node->sourceRect() != source) image.node->setSourceRect(source);
    if (keeps_looks_ && std::ranges::find(node->kept, texture) == node->kept.end()) node->kept.push_back(texture);
  }
  texture_bytes_ = 0;
  for (auto image = node->images.begin(); image != node->images.end(); ++image) {
    if (std::find_if(node->images.begin(), image,
                     [&](const auto& before) { return before.texture == image->texture; }) != image)
      continue;
    texture_bytes_ += int64_t{4} * image->texture->textureSize().width() * image->texture->textureSize().height();
  }
  if (!keeps_looks_) node->kept.clear();
  return node;
}

std::vector<Part> Picture::PartsFor(const QRectF& shown) const {
  const Look look = LookFor(shown.size());
  const QSize pixels(look.width, look.height);
  if (fill_method_ == Radial && look.sweep_degrees < 360) {
    std::vector<Part> parts;
    const int whole_quarters = look.sweep_degrees / 90;
    const auto placed = [&](int quarter) {
      const QRect part = Quarter(pixels, quarter);
      return look.mirrored ? Mirrored(part, pixels) : part;
    };
    Look whole = look;
    whole.sweep_degrees = 360;
    for (int quarter = 0; quarter < whole_quarters; ++quarter) {
      const QRect part = placed(quarter);
      parts.push_back({.look = whole, .rect = Within(shown, pixels, part), .source = part});
    }
    if (look.sweep_degrees % 90 != 0) {
      Look edge = look;
      edge.quarter = whole_quarters;
      parts.push_back({.look = edge, .rect = Within(shown, pixels, placed(whole_quarters))});
    }
    return parts;
  }

  const qreal across = fill_method_ == Horizontal ? std::min(fill_, 1.) : 1;
  const qreal up = fill_method_ == Vertical ? std::min(fill_, 1.) : 1;
  const auto filled_part = [&](const QRectF& whole) {
    const qreal from_left = mirror_ ? whole.width() * (1 - across) : 0;
    return QRectF(whole.x() + from_left, whole.y() + whole.height() * (1 - up), whole.width() * across,
                  whole.height() * up);
  };
  return {{.look = look, .rect = filled_part(shown), .source = filled_part(QRectF({}, QSizeF(pixels)))}};
}

}  // namespace dicehaven
