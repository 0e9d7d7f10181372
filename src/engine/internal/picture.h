#pragma once

#include <QColor>
#include <QQuickItem>
#include <cstdint>
#include <vector>

namespace dicehaven {

QString SpritePath(const QString& sprite);
// Once a frame: lets go of pictures painted ahead that no frame has drawn for a while, and of the textures of
// pictures hidden for a while.
void TidyPictures();
// Every picture is drawn again, as when the window's scale has changed.
void RepaintPictures();
// Starts decoding a sprite that the first scene shows, on Qt's pool, while that scene is still being compiled: the
// loading screen's drawing as staged for this window, or the sprite's own file.
void DecodeFirstPicture(const QString& sprite);

struct TextureMemory {
  int textures = 0;
  int64_t bytes = 0;
};
// The pictures' textures alive now.
TextureMemory TexturesInMemory();

// QML's `Picture`: a sprite, tinted, cut or partly filled without a shader, so that every renderer can draw it.
class Picture : public QQuickItem {
  Q_OBJECT
  // Written through setters rather than heard through its own signals: a scene holds thousands of pictures, and the
  // connections to a picture's own signals cost each about two kilobytes.
  Q_PROPERTY(QString sprite READ sprite WRITE SetSprite NOTIFY spriteChanged)
  Q_PROPERTY(QColor color READ color WRITE SetColor NOTIFY lookChanged)
  Q_PROPERTY(Fit fit READ fit WRITE SetFit NOTIFY lookChanged)
  Q_PROPERTY(bool mirror READ mirror WRITE SetMirror NOTIFY lookChanged)
  Q_PROPERTY(bool round READ round WRITE SetRound NOTIFY lookChanged)
  Q_PROPERTY(qreal radius READ radius WRITE SetRadius NOTIFY lookChanged)
  Q_PROPERTY(bool greyed READ greyed WRITE SetGreyed NOTIFY lookChanged)
  Q_PROPERTY(qreal fill READ fill WRITE SetFill NOTIFY fillChanged)
  Q_PROPERTY(FillMethod fillMethod READ fillMethod WRITE SetFillMethod NOTIFY lookChanged)
  // A frame's border, in the sprite's pixels and the item's units alike: the corners keep their size and the edges and
  // the middle stretch, as a `BorderImage`'s do, but painted once at the size the picture is shown, which the software
  // renderer copies where it filtered every part of a `BorderImage` in every drawing.
  Q_PROPERTY(int border READ border WRITE SetBorder NOTIFY lookChanged)

 public:
  enum Fit { Contain, Cover, Stretch };
  Q_ENUM(Fit)
  // From the left, from the bottom, clockwise from the top.
  enum FillMethod { Horizontal, Vertical, Radial };
  Q_ENUM(FillMethod)

  Picture();

  const QString& sprite() const { return sprite_; }
  QColor color() const { return color_; }
  Fit fit() const { return fit_; }
  bool mirror() const { return mirror_; }
  bool round() const { return round_; }
  qreal radius() const { return radius_; }
  bool greyed() const { return greyed_; }
  qreal fill() const { return fill_; }
  FillMethod fillMethod() const { return fill_method_; }
  int border() const { return border_; }
  void SetSprite(const QString& sprite);
  void SetColor(const QColor& color) { ChangeLook(color_, color); }
  void SetFit(Fit fit) { ChangeLook(fit_, fit); }
  void SetMirror(bool mirror) { ChangeLook(mirror_, mirror); }
  void SetRound(bool round) { ChangeLook(round_, round); }
  void SetRadius(qreal radius) { ChangeLook(radius_, radius); }
  void SetGreyed(bool greyed) { ChangeLook(greyed_, greyed); }
  void SetFill(qreal fill);
  void SetFillMethod(FillMethod method) { ChangeLook(fill_method_, method); }
  void SetBorder(int border) { ChangeLook(border_, border); }
  // A picture hidden since that frame or before lets go of its texture at the next drawing.
  void LetGoIfHiddenSince(int frame);

 signals:
  void spriteChanged();
  void lookChanged();
  void fillChanged();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  template <class T>
  void ChangeLook(T& field, const T& value) {
    if (field == value) return;
    field = value;
    update();
    emit lookChanged();
  }
  void TakeSpriteSize();
  void NoteHiding();
  bool Shown() const;
  QRectF ShownRect() const;
  // Where the engine paints ahead, a picture that is made, resized or shown before it is first drawn is painted on
  // another thread at once: the pictures of a page that a scene makes hidden are painted as the page comes into sight.
  void PaintAheadIfShown();
  struct Look LookFor(QSizeF shown) const;
  std::vector<struct Part> PartsFor(const QRectF& shown) const;

  QString sprite_;
  QColor color_ = Qt::white;
  Fit fit_ = Contain;
  bool mirror_ = false;
  bool round_ = false;
  qreal radius_ = 0;
  bool greyed_ = false;
  qreal fill_ = 1;
  FillMethod fill_method_ = Horizontal;
  int border_ = 0;
  // A picture that declares `property bool keepsLooks: true` holds the textures of every look it has shown while it is
  // drawn, so that one shown again is not painted again: a reel of portraits. Declared in QML, it leaves the type's own
  // properties as they were: Qt's cache of compiled scenes does not notice a change in them under a scene that only
  // uses a type built on this one.
  bool keeps_looks_ = false;
  QSize sprite_size_;
  bool drawn_ = false;
  bool letting_go_ = false;
  int hidden_in_frame_ = 0;
  int64_t texture_bytes_ = 0;
};

}  // namespace dicehaven
