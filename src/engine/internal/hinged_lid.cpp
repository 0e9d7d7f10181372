#include "engine/internal/hinged_lid.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/internal/picture.h"
#include "engine/internal/pixel_work.h"
#include "engine/internal/stage.h"

namespace dicehaven {
namespace {

using Face = HingedLid::Face;

// A lid this many columns wide or more is painted on more than one thread.
constexpr int kColumnsForAThread = 96;
// A painting larger than this in either direction would be a lid thrown far out of the window.
constexpr int kLargestPainting = 8192;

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

// A lid at its angle, and where the window shows it: the window's pixel at the item's corner, and the window's
// pixels for a unit of the lid.
struct Pose {
  qreal width, height, middle;
  qreal sine, cosine, depth;
  qreal left_edge, top_edge, scale;

  // How much the line at `x` from the hinge grows about the lid's middle.
  qreal Growth(qreal x) const { return 1 / (1 - x * sine / depth); }
  // Until it stands upright, the viewer sees the lid's outside.
  bool InsideShows() const { return cosine < 0; }
};

// The shade over the lid: its rounded corners, its darkest, and the 256ths of colour kept where it is even.
struct Shade {
  qreal corner, darkest;
  quint32 kept;
};

// A painting of the window's pixels `area`.
struct Canvas {
  QRect area;
  quint32* pixels;
  size_t stride;
};

// The pixels of the window that the lid may touch, and a clear one beyond.
QRect PixelsTouched(const Pose& lid) {
  const qreal far = lid.width * lid.cosine * lid.Growth(lid.width), tallest = lid.middle * lid.Growth(lid.width);
  const int left = static_cast<int>(std::floor(lid.left_edge + lid.scale * std::min(0., far))) - 1;
  const int right = static_cast<int>(std::ceil(lid.left_edge + lid.scale * std::max(0., far))) + 1;
  const int top = static_cast<int>(std::floor(lid.top_edge + lid.scale * (lid.middle - tallest))) - 1;
  const int bottom = static_cast<int>(std::ceil(lid.top_edge + lid.scale * (lid.middle + tallest))) + 1;
  return {left, top, right - left, bottom - top};
}

// One column of the painting: the line of the lid that the column's middle falls on, which perspective only scales,
// sampled down the column. `across` is room for the face mixed across, a value for each of its stored rows.
void PaintColumn(const Face& face, const Pose& lid, const Shade& shade, const Canvas& canvas, int column,
                 std::vector<quint32>& across) {
  // Where on the lid the middle of this column of the window falls.
  const qreal from_hinge = (canvas.area.left() + column + 0.5 - lid.left_edge) / lid.scale;
  const qreal divisor = lid.cosine + from_hinge * lid.sine / lid.depth;
  if (std::abs(divisor) < 1e-9) return;
  const qreal x = from_hinge / divisor;
  // A face's pixel covers a square of the lid from its corner.
  const qreal u = (lid.InsideShows() ? lid.width - x : x) * face.scale_x - 0.5;
  const qreal first_column = std::floor(u);
  if (first_column < -1 || first_column > face.columns - 1) return;

  // Down the column, the lid is only scaled about its middle; rows are followed in 65536ths of a pixel, counted from
  // the clear row above the face.
  const qreal grown = lid.Growth(x);
  const qreal step = face.scale_y / (lid.scale * grown);
  const qreal start =
      (lid.middle + ((canvas.area.top() + 0.5 - lid.top_edge) / lid.scale - lid.middle) / grown) * face.scale_y - 0.5;
  const int first_row = std::max(0, static_cast<int>(std::ceil((-1 - start) / step)));
  const int last_row = std::min(canvas.area.height() - 1, static_cast<int>(std::floor((face.rows - start) / step)));
  if (first_row > last_row) return;
  const auto fixed_start = static_cast<qint64>(std::llround((start + 1) * 65536));
  const auto fixed_step = static_cast<qint64>(std::llround(step * 65536));
  const qint64 lowest = qint64(face.rows) << 16;
  const auto row_at = [&](int row) { return std::clamp<qint64>(fixed_start + row * fixed_step, 0, lowest); };

  // The face mixed across, for the rows that the column reads; darkened already where the shade is even.
  const bool near_corner_across = shade.darkest > 0 && (x < shade.corner || x > lid.width - shade.corner);
  const size_t from = static_cast<size_t>(row_at(first_row) >> 16),
               to = static_cast<size_t>(row_at(last_row) >> 16) + 1;
  const int stored_rows = face.rows + 2;
  const auto second_share = static_cast<quint32>(std::lround((u - first_column) * 256));
  const quint32* one = &face.pixels[static_cast<size_t>(first_column + 1) * stored_rows];
  const quint32* other = one + stored_rows;
  for (size_t row = from; row <= to; ++row) across[row] = Mix(one[row], 256 - second_share, other[row], second_share);
  if (!near_corner_across && shade.kept < 256) {
    for (size_t row = from; row <= to; ++row) across[row] = Darken(across[row], shade.kept);
  }

  quint32* out = canvas.pixels + column;
  for (int row = first_row; row <= last_row; ++row) {
    const qint64 v = row_at(row);
    const auto upper = static_cast<size_t>(v >> 16);
    const auto lower_share = static_cast<quint32>((v >> 8) & 0xff);
    quint32 pixel = Mix(across[upper], 256 - lower_share, across[upper + 1], lower_share);
    if (near_corner_across) {
      // The shade's corners are rounded.
      const qreal y = (static_cast<qreal>(v) / 65536 - 0.5) / face.scale_y;
      const qreal corner_x = std::clamp(x, shade.corner, lid.width - shade.corner);
      const qreal corner_y = std::clamp(y, shade.corner, lid.height - shade.corner);
      const qreal beyond = std::hypot(x - corner_x, y - corner_y) - shade.corner;
      const qreal darkness = shade.darkest * std::clamp(0.5 - beyond * lid.scale * grown, 0., 1.);
      pixel = Darken(pixel, 256 - static_cast<quint32>(std::lround(darkness * 256)));
    }
    out[static_cast<size_t>(row) * canvas.stride] = pixel;
  }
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
  const Pose lid{.width = width(),
                 .height = height(),
                 .middle = height() / 2,
                 .sine = std::sin(angle_),
                 .cosine = std::cos(angle_),
                 .depth = depth_,
                 .left_edge = place.dx(),
                 .top_edge = place.dy(),
                 .scale = place.m11()};
  const QRect area = PixelsTouched(lid);
  if (area.width() > kLargestPainting || area.height() > kLargestPainting || lid.scale <= 0) return {};
  QImage painting(area.size(), QImage::Format_ARGB32_Premultiplied);
  painting.fill(0);
  shown = QRectF((area.left() - lid.left_edge) / lid.scale, (area.top() - lid.top_edge) / lid.scale,
                 area.width() / lid.scale, area.height() / lid.scale);

  const qreal darkest = std::clamp(shade_ * lid.sine, 0., 1.);
  const Shade shade{.corner = std::clamp(radius_, 0., std::min(lid.width, lid.height) / 2),
                    .darkest = darkest,
                    .kept = 256 - static_cast<quint32>(std::lround(darkest * 256))};
  const Canvas canvas{.area = area,
                      .pixels = reinterpret_cast<quint32*>(painting.bits()),
                      .stride = static_cast<size_t>(painting.bytesPerLine() / 4)};
  InParts(area.width(), kColumnsForAThread, [&](int first, int end) {
    std::vector<quint32> across(face.rows + 2);
    for (int column = first; column < end; ++column) PaintColumn(face, lid, shade, canvas, column, across);
  });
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
