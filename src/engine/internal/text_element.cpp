#include "engine/internal/text_element.h"

#include <QJSValue>
#include <QRegularExpression>

#include "engine/internal/stage.h"

namespace dicehaven {
namespace {

bool ReadsFromTheRight(const QString& language) { return language == u"fa" || language == u"ar"; }

// Two letters in a row of Latin or Cyrillic, as in the English that a language without words of its own shows (the
// tips in Arabic), and no Persian word. A lone letter, such as the x of "8 x", makes no word, and a player's name
// inside the language's words (`AsTyped`) is no word of theirs.
bool IsForeign(const QString& text) {
  const auto latin_or_cyrillic = [](QChar c) {
    const char16_t code = c.unicode();
    return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') || (code >= 0x00C0 && code <= 0x024F) ||
           (code >= 0x0400 && code <= 0x04FF);
  };
  QString own = text;
  static const QRegularExpression typed(QStringLiteral("\u2068[^\u2069]*\u2069?"));
  own.remove(typed);
  for (qsizetype i = 1; i < own.size(); ++i) {
    if (latin_or_cyrillic(own[i - 1]) && latin_or_cyrillic(own[i])) return !Stage::Get().isPersianWord(own);
  }
  return false;
}

// As a binding reads a value into a string: undefined and null are nothing, and a number reads as a script writes it.
QString AsString(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QJSValue>()) {
    const QJSValue script = value.value<QJSValue>();
    return script.isUndefined() || script.isNull() ? QString() : script.toString();
  }
  if (!value.isValid() || value.isNull()) return {};
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
  }
  return value.toString();
}

}  // namespace

// TextElement

TextElement::TextElement(QQuickItem* parent) : QQuickText(parent) {
  setTextFormat(QQuickText::PlainText);
  setMinimumPixelSize(32);
  QFont standard = font();
  standard.setPixelSize(44);
  setFont(standard);
}

void TextElement::SetContent(const QString& content) {
  given_content_ = true;
  Show(content, right_to_left_);
}

void TextElement::SetRightToLeft(bool right_to_left) {
  given_direction_ = true;
  Show(content_, right_to_left);
}

void TextElement::SetAutoSize(bool auto_size) {
  if (auto_size == auto_size_) return;
  auto_size_ = auto_size;
  setFontSizeMode(auto_size ? QQuickText::Fit : QQuickText::FixedSize);
  emit autoSizeChanged();
}

void TextElement::SetKeepsHyphenatedWordsWhole(bool keeps) {
  if (keeps == keeps_hyphenated_words_whole_) return;
  keeps_hyphenated_words_whole_ = keeps;
  Display();
  emit keepsHyphenatedWordsWholeChanged();
}

void TextElement::Derive(const QString& content, bool right_to_left) {
  Show(given_content_ ? content_ : content, given_direction_ ? right_to_left_ : right_to_left);
}

void TextElement::componentFinalized() {
  finalized_ = true;
  Display();
}

void TextElement::Show(const QString& content, bool right_to_left) {
  const bool new_content = content != content_, new_direction = right_to_left != right_to_left_;
  if (!new_content && !new_direction) return;
  content_ = content;
  right_to_left_ = right_to_left;
  Display();
  if (new_content) emit contentChanged();
  if (new_direction) emit rightToLeftChanged();
}

void TextElement::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickText::itemChange(change, value);
  if (change == ItemVisibleHasChanged && value.boolValue && behind_) Display();
}

void TextElement::Display() {
  if (!finalized_) return;
  behind_ = !isVisible();
  if (behind_) return;
  QString shown = Stage::Get().forDisplay(content_, right_to_left_);
  if (keeps_hyphenated_words_whole_) shown.replace(u'-', QStringLiteral("-\u2060"));
  setText(shown);
}

// LabelElement

LabelElement::LabelElement(QQuickItem* parent) : TextElement(parent) {}

void LabelElement::SetWords(const QVariant& words) {
  if (words == words_ && words.metaType() == words_.metaType()) return;
  words_ = words;
  Recompute();
  emit wordsChanged();
}

void LabelElement::SetLanguage(const QString& language) {
  if (language == language_) return;
  language_ = language;
  Recompute();
  emit languageChanged();
}

void LabelElement::SetAsTyped(bool as_typed) {
  if (as_typed == as_typed_) return;
  as_typed_ = as_typed;
  Recompute();
  emit asTypedChanged();
}

void LabelElement::SetSource(const QString& source) {
  given_source_ = true;
  if (source == source_) return;
  source_ = source;
  Recompute();
  emit sourceChanged();
}

// A record of the languages, as the scenes and the views write one.
bool LabelElement::IsTranslated() const {
  if (words_.metaType() == QMetaType::fromType<QJSValue>()) return words_.value<QJSValue>().isObject();
  return words_.typeId() == QMetaType::QVariantMap || words_.typeId() == QMetaType::QVariantHash;
}

void LabelElement::Recompute() {
  const bool translated = IsTranslated();
  QString typed;
  if (!translated) {
    typed = AsString(words_);
  } else if (words_.metaType() == QMetaType::fromType<QJSValue>()) {
    typed = AsString(QVariant::fromValue(words_.value<QJSValue>().property(language_)));
  } else {
    typed = AsString(words_.typeId() == QMetaType::QVariantMap ? words_.toMap().value(language_)
                                                               : words_.toHash().value(language_));
  }
  const bool typed_changed = typed != typed_;
  typed_ = std::move(typed);
  const bool source_changed = !given_source_ && typed_ != source_;
  if (!given_source_) source_ = typed_;

  const Stage& stage = Stage::Get();
  // A language's own words read its way, foreign ones from the left, where they also wrap, whatever their first letter:
  // a player's name inside them, marked as typed, keeps its digits and reads whole. A plain string and a player's
  // words alone read the way of their letters.
  const bool right_to_left =
      translated ? ReadsFromTheRight(language_) && !IsForeign(typed_) : stage.isPersianWord(typed_);
  const bool players_own = as_typed_ && !translated;
  QString content = source_.isEmpty() ? QString()
                    : !right_to_left  ? (!players_own ? stage.localDigits(source_, language_) : source_)
                    : players_own     ? stage.convertToPersian(source_)
                                      : stage.shaped(source_, language_);
  Derive(content, right_to_left);

  const bool starts_on_right = translated ? ReadsFromTheRight(language_) : rightToLeft();
  const bool starts_changed = starts_on_right != starts_on_right_;
  starts_on_right_ = starts_on_right;
  if (typed_changed) emit typedChanged();
  if (source_changed) emit sourceChanged();
  if (starts_changed) emit startsOnRightChanged();
}

}  // namespace dicehaven
