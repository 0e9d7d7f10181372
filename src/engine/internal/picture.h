#pragma once

#include <QColor>
#include <QQuickItem>
#include <cstdint>

namespace dicehaven {

QString SpritePath(const QString& sprite);
// Once a frame: lets go of pictures painted ahead that no frame has drawn for a while, and of the textures of
// pictures hidden for a while.
void TidyPictures();

struct TextureMemory {
  int textures = 0;
  int64_t bytes = 0;
};
// The pictures' textures alive now.
TextureMemory TexturesInMemory();

// QML's `Picture`: a sprite, tinted, cut or partly filled without a shader, so that every renderer can draw it.
class Picture : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY spriteChanged)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
  Q_PROPERTY(Fit fit MEMBER fit_ NOTIFY lookChanged)
  Q_PROPERTY(bool mirror MEMBER mirror_ NOTIFY lookChanged)
  Q_PROPERTY(bool round MEMBER round_ NOTIFY lookChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
  Q_PROPERTY(bool greyed MEMBER greyed_ NOTIFY lookChanged)
  Q_PROPERTY(qreal fill MEMBER fill_ NOTIFY fillChanged)
  Q_PROPERTY(FillMethod fillMethod MEMBER fill_method_ NOTIFY lookChanged)

 public:
  enum Fit { Contain, Cover, Stretch };
  Q_ENUM(Fit)
  // From the left, from the bottom, clockwise from the top.
  enum FillMethod { Horizontal, Vertical, Radial };
  Q_ENUM(FillMethod)

  Picture();
  // A picture hidden since that frame or before lets go of its texture at the next drawing. False while it is to be
  // asked again.
  bool LetGoIfHiddenSince(int frame);

 signals:
  void spriteChanged();
  void lookChanged();
  void fillChanged();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void TakeSpriteSize();
  void NoteHiding();
  bool Shown() const;
  QRectF ShownRect() const;
  // Where the engine paints ahead, a picture that is made, resized or shown before it is first drawn is painted on
  // another thread at once: the pictures of a page that a scene makes hidden are painted as the page comes into sight.
  void PaintAheadIfShown();
  struct Look LookFor(QSizeF shown) const;

  QString sprite_;
  QColor color_ = Qt::white;
  Fit fit_ = Contain;
  bool mirror_ = false;
  bool round_ = false;
  qreal radius_ = 0;
  bool greyed_ = false;
  qreal fill_ = 1;
  FillMethod fill_method_ = Horizontal;
  QSize sprite_size_;
  bool drawn_ = false;
  bool letting_go_ = false;
  int hidden_in_frame_ = 0;
  int64_t texture_bytes_ = 0;
};

}  // namespace dicehaven
