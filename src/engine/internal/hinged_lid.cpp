#include "engine/internal/hinged_lid.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/internal/picture.h"
#include "engine/internal/stage.h"

namespace dicehaven {
namespace {

using Face = HingedLid::Face;

// A lid this many columns wide or more is painted on more than one thread, and on at most so many.
constexpr int kColumnsForAThread = 96;
constexpr int kMostThreads = 4;
// A painting larger than this in either direction would be a lid thrown far out of the window.
constexpr int kLargestPainting = 8192;

// Two premultiplied pixels mixed, in 256ths that add up to 256.
quint32 Mix(quint32 first, quint32 first_share, quint32 second, quint32 second_share) {
  const quint32 red_blue = (((first & 0xff00ff) * first_share + (second & 0xff00ff) * second_share) >> 8) & 0xff00ff;
  const quint32 alpha_green =
      (((first >> 8) & 0xff00ff) * first_share + ((second >> 8) & 0xff00ff) * second_share) & 0xff00ff00;
  return alpha_green | red_blue;
}

// A premultiplied pixel darkened, its colour kept to `kept` 256ths and its opacity to none less.
quint32 Darken(quint32 pixel, quint32 kept) {
  return (pixel & 0xff000000) | ((((pixel & 0xff00ff) * kept) >> 8) & 0xff00ff) |
         ((((pixel & 0xff00) * kept) >> 8) & 0xff00);
}

// As pictures keep a sprite: renderers filter well down to half size and no further, and a large one is kept at just
// its size on screen.
QSize PixelsToKeep(QSize source, QSizeF on_screen) {
  constexpr qreal kLargePicture = 900;
  if (on_screen.width() >= kLargePicture) return source.boundedTo(on_screen.toSize()).expandedTo({1, 1});
  while (source.width() >= 2 * on_screen.width() && source.height() >= 2 * on_screen.height() && source.width() > 1) {
    source /= 2;
  }
  return source.expandedTo({1, 1});
}

// A sprite stretched over `units` of the lid, or, given `part`, a sprite as many units wide as it has pixels of which
// the lid shows that part; `scale` is the window's pixels for a unit of the canvas.
std::shared_ptr<const Face> MakeFace(const QString& sprite, QSizeF units, std::optional<QRectF> part, qreal scale) {
  QImage image(SpritePath(sprite));
  if (image.isNull()) return nullptr;
  const QSizeF whole = part ? QSizeF(image.size()) : units;
  const QSize pixels = PixelsToKeep(image.size(), whole * scale);
  if (pixels != image.size()) image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  auto face = std::make_shared<Face>();
  face->scale_x = pixels.width() / whole.width();
  face->scale_y = pixels.height() / whole.height();
  if (part) {
    image = image.copy(QRectF(part->x() * face->scale_x, part->y() * face->scale_y, part->width() * face->scale_x,
                              part->height() * face->scale_y)
                           .toRect());
  }
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  face->columns = image.width();
  face->rows = image.height();
  const int height = face->rows + 2;
  face->pixels.assign(static_cast<size_t>(face->columns + 2) * height, 0);
  for (int row = 0; row < face->rows; ++row) {
    const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(row));
    for (int column = 0; column < face->columns; ++column) {
      face->pixels[static_cast<size_t>(column + 1) * height + row + 1] = line[column];
    }
  }
  return face;
}

}  // namespace

HingedLid::HingedLid() {
  setFlag(ItemHasContents);
  // The lid's place in the window changes with its parents' scale as well as with its angle.
  connect(&Stage::Get(), &Stage::ticked, this, [this] {
    if (isVisible() && !Resting() && itemTransform(nullptr, nullptr) != painted_for_) update();
  });
  connect(&Stage::Get(), &Stage::resized, this, [this] {
    outside_face_ = inside_face_ = {};
    Prepare();
    update();
  });
}

HingedLid::~HingedLid() = default;

void HingedLid::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() == before.size()) return;
  outside_face_ = inside_face_ = {};
  Prepare();
  update();
}

void HingedLid::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemVisibleHasChanged && change != ItemSceneChange) return;
  if (!InSight()) {
    outside_face_ = inside_face_ = {};
    painted_face_ = nullptr;
  }
  Prepare();
  update();
}

void HingedLid::SetAngle(qreal angle) {
  if (angle == angle_) return;
  angle_ = angle;
  update();
}

void HingedLid::SetDepth(qreal depth) {
  depth_ = depth;
  update();
}

void HingedLid::SetOutside(const QString& sprite) {
  if (sprite == outside_) return;
  outside_ = sprite;
  outside_face_ = {};
  Prepare();
  update();
}

void HingedLid::SetInside(const QString& sprite) {
  if (sprite == inside_) return;
  inside_ = sprite;
  inside_face_ = {};
  Prepare();
  update();
}

void HingedLid::SetShade(qreal shade) {
  shade_ = shade;
  update();
}

void HingedLid::SetRadius(qreal radius) {
  radius_ = radius;
  update();
}

void HingedLid::Prepare() {
  const QSizeF lid = size();
  if (lid.isEmpty() || !InSight()) return;
  // At the size the lid has on the canvas, as pictures are kept.
  const qreal scale = Stage::Get().canvas()->scale() * Stage::Get().window().effectiveDevicePixelRatio();
  const auto make = [&](std::shared_future<std::shared_ptr<const Face>>& face, const QString& sprite,
                        std::optional<QRectF> part) {
    if (face.valid() || sprite.isEmpty()) return;
    auto promise = std::make_shared<std::promise<std::shared_ptr<const Face>>>();
    face = promise->get_future().share();
    auto work = [promise, sprite, lid, part, scale] { promise->set_value(MakeFace(sprite, lid, part, scale)); };
    Stage::Get().paints_ahead() ? QThreadPool::globalInstance()->start(work) : work();
  };
  make(outside_face_, outside_, std::nullopt);
  // The inside is the left half of a board's picture.
  make(inside_face_, inside_, QRectF(QPointF(0, 0), lid));
}

// An item taken out of the window for a moment, on its way to another parent, is visible there.
bool HingedLid::InSight() const { return isVisible() && window(); }

bool HingedLid::OpaqueInSight() const {
  for (const QQuickItem* up = this; up; up = up->parentItem()) {
    if (up->opacity() == 0) return false;
  }
  return true;
}

bool HingedLid::Resting() const { return std::abs(std::sin(angle_)) < 1e-9; }

QImage HingedLid::Paint(const Face& face, const QTransform& place, QRectF& shown) const {
  const qreal lid_width = width(), lid_height = height(), middle = lid_height / 2;
  const qreal sine = std::sin(angle_), cosine = std::cos(angle_);
  const auto growth = [&](qreal x) { return 1 / (1 - x * sine / depth_); };
  const qreal left_edge = place.dx(), top_edge = place.dy(), scale = place.m11();

  // The pixels of the window that the lid may touch, and a clear one beyond.
  const qreal far = lid_width * cosine * growth(lid_width), tallest = middle * growth(lid_width);
  const int left = static_cast<int>(std::floor(left_edge + scale * std::min(0., far))) - 1;
  const int right = static_cast<int>(std::ceil(left_edge + scale * std::max(0., far))) + 1;
  const int top = static_cast<int>(std::floor(top_edge + scale * (middle - tallest))) - 1;
  const int bottom = static_cast<int>(std::ceil(top_edge + scale * (middle + tallest))) + 1;
  if (right - left > kLargestPainting || bottom - top > kLargestPainting || scale <= 0) return {};
  QImage painting(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
  painting.fill(0);
  shown =
      QRectF((left - left_edge) / scale, (top - top_edge) / scale, painting.width() / scale, painting.height() / scale);

  const bool inside_shows = cosine < 0;
  const int stored_rows = face.rows + 2;
  const auto stride = static_cast<size_t>(painting.bytesPerLine() / 4);
  auto* pixels = reinterpret_cast<quint32*>(painting.bits());
  const qreal corner = std::clamp(radius_, 0., std::min(lid_width, lid_height) / 2);
  const qreal darkest = std::clamp(shade_ * sine, 0., 1.);
  const auto kept = 256 - static_cast<quint32>(std::lround(darkest * 256));

  const auto paint_columns = [&](int first, int end) {
    std::vector<quint32> across(stored_rows);
    for (int column = first; column < end; ++column) {
      // Where on the lid the middle of this column of the window falls.
      const qreal from_hinge = (left + column + 0.5 - left_edge) / scale;
      const qreal divisor = cosine + from_hinge * sine / depth_;
      if (std::abs(divisor) < 1e-9) continue;
      const qreal x = from_hinge / divisor;
      // A face's pixel covers a square of the lid from its corner.
      const qreal u = (inside_shows ? lid_width - x : x) * face.scale_x - 0.5;
      const qreal first_column = std::floor(u);
      if (first_column < -1 || first_column > face.columns - 1) continue;

      // Down the column, the lid is only scaled about its middle; rows are followed in 65536ths of a pixel, counted
      // from the clear row above the face.
      const qreal grown = growth(x);
      const qreal step = face.scale_y / (scale * grown);
      const qreal start = (middle + ((top + 0.5 - top_edge) / scale - middle) / grown) * face.scale_y - 0.5;
      const int first_row = std::max(0, static_cast<int>(std::ceil((-1 - start) / step)));
      const int last_row = std::min(painting.height() - 1, static_cast<int>(std::floor((face.rows - start) / step)));
      if (first_row > last_row) continue;
      const auto fixed_start = static_cast<qint64>(std::llround((start + 1) * 65536));
      const auto fixed_step = static_cast<qint64>(std::llround(step * 65536));
      const qint64 lowest = qint64(face.rows) << 16;
      const auto row_at = [&](int row) { return std::clamp<qint64>(fixed_start + row * fixed_step, 0, lowest); };

      // The face mixed across, for the rows that the column reads; darkened already where the shade is even.
      const bool near_corner_across = darkest > 0 && (x < corner || x > lid_width - corner);
      const size_t from = static_cast<size_t>(row_at(first_row) >> 16),
                   to = static_cast<size_t>(row_at(last_row) >> 16) + 1;
      const auto second_share = static_cast<quint32>(std::lround((u - first_column) * 256));
      const quint32* one = &face.pixels[static_cast<size_t>(first_column + 1) * stored_rows];
      const quint32* other = one + stored_rows;
      for (size_t row = from; row <= to; ++row)
        across[row] = Mix(one[row], 256 - second_share, other[row], second_share);
      if (!near_corner_across && kept < 256) {
        for (size_t row = from; row <= to; ++row) across[row] = Darken(across[row], kept);
      }

      quint32* out = pixels + column;
      for (int row = first_row; row <= last_row; ++row) {
        const qint64 v = row_at(row);
        const auto upper = static_cast<size_t>(v >> 16);
        const auto lower_share = static_cast<quint32>((v >> 8) & 0xff);
        quint32 pixel = Mix(across[upper], 256 - lower_share, across[upper + 1], lower_share);
        if (near_corner_across) {
          // The shade's corners are rounded.
          const qreal y = (static_cast<qreal>(v) / 65536 - 0.5) / face.scale_y;
          const qreal corner_x = std::clamp(x, corner, lid_width - corner);
          const qreal corner_y = std::clamp(y, corner, lid_height - corner);
          const qreal beyond = std::hypot(x - corner_x, y - corner_y) - corner;
          const qreal shade = darkest * std::clamp(0.5 - beyond * scale * grown, 0., 1.);
          pixel = Darken(pixel, 256 - static_cast<quint32>(std::lround(shade * 256)));
        }
        out[static_cast<size_t>(row) * stride] = pixel;
      }
    }
  };

  // In parts side by side, the last in this thread.
  const int parts = std::clamp(painting.width() / kColumnsForAThread, 1, kMostThreads);
  QSemaphore done;
  for (int part = 0; part < parts - 1; ++part) {
    QThreadPool::globalInstance()->start([&, part] {
      paint_columns(painting.width() * part / parts, painting.width() * (part + 1) / parts);
      done.release();
    });
  }
  paint_columns(painting.width() * (parts - 1) / parts, painting.width());
  done.acquire(parts - 1);
  return painting;
}

QSGNode* HingedLid::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const bool inside_shows = std::cos(angle_) < 0;
  auto& wanted = inside_shows ? inside_face_ : outside_face_;
  if (!wanted.valid()) Prepare();
  // A page comes into sight from transparent: while it is, no frame waits for the face being prepared.
  if (wanted.valid() && wanted.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !OpaqueInSight()) {
    update();
    return old;
  }
  const std::shared_ptr<const Face> face = wanted.valid() ? wanted.get() : nullptr;
  // Lying flat, the lid is its face, painted once at the face's own size and scaled with the rest of the scene.
  const bool resting = Resting();
  if (resting && old && face == painted_face_ && inside_shows == painted_inside_) return old;
  QImage painting;
  QRectF shown;
  if (face) {
    painting = Paint(
        *face, resting ? QTransform::fromScale(face->scale_x, face->scale_x) : itemTransform(nullptr, nullptr), shown);
  }
  painted_for_ = itemTransform(nullptr, nullptr);
  painted_face_ = resting ? face : nullptr;
  painted_inside_ = inside_shows;
  if (painting.isNull()) {
    delete old;
    texture_.reset();
    return nullptr;
  }

  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  std::shared_ptr<QSGTexture> texture(window()->createTextureFromImage(painting));
  node->setOwnsTexture(false);
  node->setFiltering(QSGTexture::Linear);
  node->setTexture(texture.get());
  node->setRect(shown);
  node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
  texture_ = std::move(texture);
  return node;
}

}  // namespace dicehaven
