#pragma once

#include <QImage>
#include <QQuickItem>
#include <QTransform>
#include <future>
#include <memory>

class QSGTexture;

namespace dicehaven {

// QML's `HingedLid`: a lid as wide and high as the item, turned `angle` radians about its left edge, over and away
// from the viewer, and seen in perspective: a line at `x` from the hinge grows by 1 / (1 - x sin(angle) / `depth`)
// about the lid's middle. Until it stands upright, the viewer sees its outside, the sprite `outside` stretched over it;
// after, its inside, the part of the sprite `inside` by its left edge, as the left half of a board lying open shows
// it. A black shade with corners of `radius` darkens it by `shade` × sin(angle).
//
// The software renderer draws a picture in perspective on a slow path, at several times a frame's budget for a lid,
// and one cut in many strips at a cost for each strip and line; so the lid is painted here into one picture of the
// window's pixels, which the renderer only has to copy. A line at a fixed distance from the hinge stays upright in
// perspective and is only scaled, so each column of the painting samples the lid's picture along one line.
class HingedLid : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal angle READ angle WRITE SetAngle)
  Q_PROPERTY(qreal depth MEMBER depth_ WRITE SetDepth)
  Q_PROPERTY(QString outside MEMBER outside_ WRITE SetOutside)
  Q_PROPERTY(QString inside MEMBER inside_ WRITE SetInside)
  Q_PROPERTY(qreal shade MEMBER shade_ WRITE SetShade)
  Q_PROPERTY(qreal radius MEMBER radius_ WRITE SetRadius)

 public:
  HingedLid();
  ~HingedLid() override;

  qreal angle() const { return angle_; }

  // A lid's picture, in columns: its pixels for each unit of the lid across and down, stored column after column with
  // a clear pixel all round, so that sampling near an edge fades out.
  struct Face {
    int columns = 0, rows = 0;
    qreal scale_x = 0, scale_y = 0;
    std::vector<quint32> pixels;
  };

 private:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void SetAngle(qreal angle);
  void SetDepth(qreal depth);
  void SetOutside(const QString& sprite);
  void SetInside(const QString& sprite);
  void SetShade(qreal shade);
  void SetRadius(qreal radius);
  // Prepares the faces of a lid in sight, on another thread, where they have not been. A hidden lid holds none: a
  // board's are some megabytes, and the lid shows only as a match begins.
  void Prepare();
  // Shown, in the window.
  bool InSight() const;
  // Nothing above the lid is wholly transparent.
  bool OpaqueInSight() const;
  // Flat, either shut or open.
  bool Resting() const;
  // Paints the lid in pixels of the scene that `place` maps the item into, and where the painting goes in the item.
  QImage Paint(const Face& face, const QTransform& place, QRectF& shown) const;

  qreal angle_ = 0;
  qreal depth_ = 5000;
  QString outside_, inside_;
  qreal shade_ = 0;
  qreal radius_ = 0;
  std::shared_future<std::shared_ptr<const Face>> outside_face_, inside_face_;
  // What the last painting was made for: the lid's place in the window, its angle.
  QTransform painted_for_;
  // The face last painted at rest, and on which side of the hinge.
  std::shared_ptr<const Face> painted_face_;
  bool painted_inside_ = false;
  qreal painted_angle_ = -1;
  std::shared_ptr<QSGTexture> texture_;
};

}  // namespace dicehaven
