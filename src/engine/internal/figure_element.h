#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QQuickItem>
#include <vector>

namespace dicehaven {

// QML's `FigureElement`: a number of the game on one line, centred in its box, which shrinks to its width. Each
// character is laid out once for each font and kept, and a figure is put together from those, read from the left in
// every language, as a number reads: a move on the board changes several figures in its frame, and laying each out
// whole, as a text element does, was the dearest part of that frame.
class FigureElement : public QQuickItem {
  Q_OBJECT
  // Written through setters rather than heard through its own signals, as a picture's are. A number, or a string of
  // the game's digits and signs.
  Q_PROPERTY(QVariant words READ words WRITE SetWords NOTIFY contentChanged)
  // The code of the language whose digits it is written in.
  Q_PROPERTY(QString language READ language WRITE SetLanguage NOTIFY contentChanged)
  // What it shows, as a text element's: what the game reads back of it.
  Q_PROPERTY(QString content READ content NOTIFY contentChanged)
  Q_PROPERTY(QColor color READ color WRITE SetColor NOTIFY lookChanged)
  Q_PROPERTY(QFont font READ font WRITE SetFont NOTIFY lookChanged)
  // The smallest size it shrinks to; beyond that its end gives way to an ellipsis.
  Q_PROPERTY(int minimumPixelSize READ minimumPixelSize WRITE SetMinimumPixelSize NOTIFY lookChanged)
  // Whether its end gave way, as a text element's.
  Q_PROPERTY(bool truncated READ truncated NOTIFY truncatedChanged)

 public:
  struct Glyph;
  struct Line;

  FigureElement();

  const QVariant& words() const { return words_; }
  const QString& language() const { return language_; }
  const QString& content() const { return content_; }
  QColor color() const { return color_; }
  const QFont& font() const { return font_; }
  int minimumPixelSize() const { return minimum_pixel_size_; }
  bool truncated() const { return truncated_; }
  void SetWords(const QVariant& words);
  void SetLanguage(const QString& language);
  void SetColor(const QColor& color);
  void SetFont(const QFont& font);
  void SetMinimumPixelSize(int pixels);

 signals:
  void contentChanged();
  void lookChanged();
  void truncatedChanged();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void componentComplete() override;
  // Lays out ahead what figures are written in, in its font and its language's digits.
  void Prepare() const;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void Write();
  void Compose();
  // The line as its box holds it: shrunk, or cut short.
  Line Fit();
  void Place(const Line& line);

  QVariant words_;
  QString language_;
  QString content_;
  QColor color_ = Qt::white;
  QFont font_;
  int minimum_pixel_size_ = 1;
  bool truncated_ = false;
  std::vector<QGlyphRun> runs_;
};

}  // namespace dicehaven
