#include "engine/internal/figure_element.h"

#include <private/qquicktextnode_p.h>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/per_run.h"
#include "engine/internal/stage.h"

namespace dicehaven {

// A character as its font lays it out alone, from the start of its line.
struct FigureElement::Glyph {
  QRawFont font;
  QList<quint32> indexes;
  QList<QPointF> offsets;
  qreal advance = 0;
  qreal ascent = 0;
  qreal descent = 0;
};

struct FigureElement::Line {
  std::vector<const Glyph*> glyphs;
  qreal width = 0;

  void Add(const Glyph& glyph) {
    glyphs.push_back(&glyph);
    width += glyph.advance;
  }
};

namespace {

using Glyph = FigureElement::Glyph;
using Line = FigureElement::Line;

// A figure's characters are digits and a sign or two, in six scripts: a font that has kept more has been shown
// something else, and starts again.
constexpr qsizetype kCharactersKeptForAFont = 256;
constexpr char32_t kEllipsis = U'\u2026';

Glyph LayOut(const QFont& font, char32_t character) {
  QTextLayout layout(QString::fromUcs4(&character, 1), font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  Glyph glyph{.advance = line.naturalTextWidth(), .ascent = line.ascent(), .descent = line.descent()};
  // A character that falls back to another font is laid out in that one, which has one run for it.
  for (const QGlyphRun& run : line.glyphRuns()) {
    glyph.font = run.rawFont();
    glyph.indexes = run.glyphIndexes();
    for (const QPointF& position : run.positions()) glyph.offsets.append({position.x(), 0});
  }
  return glyph;
}

// What it hands out stays where it is until the next Trim.
class GlyphTable {
 public:
  const Glyph& Of(const QFont& font, char32_t character) {
    auto& glyphs = fonts_[font];
    if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
    return glyphs.emplace(character, LayOut(font, character)).first->second;
  }
  void Trim() {
    for (auto& [font, glyphs] : fonts_) {
      if (std::ssize(glyphs) > kCharactersKeptForAFont) glyphs.clear();
    }
  }

 private:
  struct FontHash {
    size_t operator()(const QFont& font) const { return qHash(font); }
  };
  std::unordered_map<QFont, std::unordered_map<char32_t, Glyph>, FontHash> fonts_;
};

// What figures are written in, laid out for a font as soon as a figure has it: the first time a figure shows a
// character of its font, laying it out took a frame of the match some thousand misses of the caches.
const QString kFigureCharacters = QStringLiteral("0123456789%+-.,:/");

// Marks that order a text's directions: a figure reads from the left in every language.
bool OrdersDirection(char32_t character) {
  return character == 0x200E || character == 0x200F || character == 0x061C ||
         (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

Line LineOf(const QList<uint>& characters, const QFont& font) {
  Line line;
  for (const uint character : characters) line.Add(PerRun<GlyphTable>().Of(font, character));
  return line;
}

}  // namespace

FigureElement::FigureElement() { setFlag(ItemHasContents); }

void FigureElement::SetWords(const QVariant& words) {
  if (words == words_) return;
  words_ = words;
  Write();
}

void FigureElement::SetLanguage(const QString& language) {
  if (language == language_) return;
  language_ = language;
  Prepare();
  Write();
}

// Undefined and null stand for nothing, as they do in a binding.
void FigureElement::Write() {
  QString content = words_.isNull() ? QString() : Stage::Get().localDigits(words_.toString(), language_);
  if (content == content_) return;
  content_ = std::move(content);
  Compose();
  emit contentChanged();
}

void FigureElement::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  emit lookChanged();
}

void FigureElement::SetFont(const QFont& font) {
  if (font == font_) return;
  font_ = font;
  Prepare();
  Compose();
  emit lookChanged();
}

void FigureElement::SetMinimumPixelSize(int pixels) {
  if (pixels == minimum_pixel_size_) return;
  minimum_pixel_size_ = pixels;
  Compose();
  emit lookChanged();
}

void FigureElement::componentComplete() {
  QQuickItem::componentComplete();
  Prepare();
  Compose();
}

void FigureElement::Prepare() const {
  if (!isComponentComplete()) return;
  for (const uint character : Stage::Get().localDigits(kFigureCharacters, language_).toUcs4()) {
    PerRun<GlyphTable>().Of(font_, character);
  }
}

void FigureElement::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Compose();
}

void FigureElement::Compose() {
  update();
  runs_.clear();
  const bool was_truncated = std::exchange(truncated_, false);
  if (isComponentComplete()) Place(Fit());
  if (truncated_ != was_truncated) emit truncatedChanged();
}

FigureElement::Line FigureElement::Fit() {
  QList<uint> characters = content_.toUcs4();
  characters.removeIf(OrdersDirection);
  if (characters.isEmpty()) return {};
  PerRun<GlyphTable>().Trim();

  // The largest whole size at which it fits, as a text that fits its width chooses.
  QFont font = font_;
  Line line = LineOf(characters, font);
  while (line.width > width() && font.pixelSize() > minimum_pixel_size_) {
    const int smaller = static_cast<int>(std::floor(font.pixelSize() * width() / line.width));
    font.setPixelSize(std::clamp(smaller, minimum_pixel_size_, font.pixelSize() - 1));
    line = LineOf(characters, font);
  }
  if (line.width <= width()) return line;
  truncated_ = true;
  const Glyph& ellipsis = PerRun<GlyphTable>().Of(font, kEllipsis);
  while (!line.glyphs.empty() && line.width + ellipsis.advance > width()) {
    line.width -= line.glyphs.back()->advance;
    line.glyphs.pop_back();
  }
  line.Add(ellipsis);
  return line;
}

void FigureElement::Place(const Line& line) {
  qreal ascent = 0, descent = 0;
  for (const Glyph* glyph : line.glyphs) {
    ascent = std::max(ascent, glyph->ascent);
    descent = std::max(descent, glyph->descent);
  }
  QPointF pen((width() - line.width) / 2, (height() - ascent - descent) / 2 + ascent);
  QList<quint32> indexes;
  QList<QPointF> positions;
  for (size_t i = 0; i < line.glyphs.size(); ++i) {
    const Glyph& glyph = *line.glyphs[i];
    indexes.append(glyph.indexes);
    for (const QPointF& offset : glyph.offsets) positions.append(pen + offset);
    pen.rx() += glyph.advance;
    // One run for each stretch of glyphs in one font.
    if (i + 1 < line.glyphs.size() && line.glyphs[i + 1]->font == glyph.font) continue;
    if (indexes.isEmpty()) continue;
    QGlyphRun& run = runs_.emplace_back();
    run.setRawFont(glyph.font);
    run.setGlyphIndexes(std::exchange(indexes, {}));
    run.setPositions(std::exchange(positions, {}));
  }
}

QSGNode* FigureElement::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (runs_.empty()) {
    delete old;
    return nullptr;
  }
  auto* node = static_cast<QQuickTextNode*>(old);
  if (node) {
    node->deleteContent();
  } else {
    node = new QQuickTextNode(this);
  }
  for (const QGlyphRun& run : runs_) node->addGlyphs({}, run, color_);
  return node;
}

}  // namespace dicehaven
