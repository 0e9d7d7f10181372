#pragma once

#include <private/qqmlfinalizer_p.h>
#include <private/qquicktext_p.h>
#include <QVariant>

namespace dicehaven {

// QML's `TextElement`: plain text. Set `content`, not `text`: shaped Persian and Arabic pass through the display
// adapter on their way.
//
// It is given its words once the scene that makes it is whole: Qt completes an item before the parent whose anchors
// size its box, so a text given them as it is made would be laid out first at the wrong width and then again at the
// right one. A hidden one is given them as it comes into sight: most of a scene's texts stand on pages and pop-ups
// that a run never opens, and laying them out was a tenth of the making of the main scene.
class TextElement : public QQuickText, public QQmlFinalizerHook {
  Q_OBJECT
  Q_INTERFACES(QQmlFinalizerHook)
  Q_PROPERTY(QString content READ content WRITE SetContent NOTIFY contentChanged)
  Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE SetRightToLeft NOTIFY rightToLeftChanged)
  // Shrinks the text, down to minimumPixelSize, to fit the element's width and height.
  Q_PROPERTY(bool autoSize READ autoSize WRITE SetAutoSize NOTIFY autoSizeChanged)
  // A word joined by a hyphen stays whole on its line: a word joiner after each hyphen keeps the break away.
  Q_PROPERTY(bool keepsHyphenatedWordsWhole READ keepsHyphenatedWordsWhole WRITE SetKeepsHyphenatedWordsWhole NOTIFY
                 keepsHyphenatedWordsWholeChanged)

 public:
  explicit TextElement(QQuickItem* parent = nullptr);

  const QString& content() const { return content_; }
  bool rightToLeft() const { return right_to_left_; }
  bool autoSize() const { return auto_size_; }
  bool keepsHyphenatedWordsWhole() const { return keeps_hyphenated_words_whole_; }
  // What the scene or a view writes; a label's own words no longer decide what it gave.
  void SetContent(const QString& content);
  void SetRightToLeft(bool right_to_left);
  void SetAutoSize(bool auto_size);
  void SetKeepsHyphenatedWordsWhole(bool keeps);

 signals:
  void contentChanged();
  void rightToLeftChanged();
  void autoSizeChanged();
  void keepsHyphenatedWordsWholeChanged();

 protected:
  // What a label's words come to, where nobody gave it content or a direction of its own.
  void Derive(const QString& content, bool right_to_left);

 private:
  void componentFinalized() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void Show(const QString& content, bool right_to_left);
  void Display();

  QString content_;
  bool right_to_left_ = false;
  bool auto_size_ = false;
  bool keeps_hyphenated_words_whole_ = false;
  bool given_content_ = false;
  bool given_direction_ = false;
  bool finalized_ = false;
  // Its words changed while it was hidden.
  bool behind_ = false;
};

// QML's `LabelElement`: `words` in a `language`, shown that language's way. The words are a record { en, fa, ar, es,
// tr, ru }, or a string or a number that is the same in every language. Persian and Arabic are written as they are
// typed, and shaped here.
class LabelElement : public TextElement {
  Q_OBJECT
  Q_PROPERTY(QVariant words READ words WRITE SetWords NOTIFY wordsChanged)
  // The code of the language: "en", "fa", "ar", "es", "tr" or "ru".
  Q_PROPERTY(QString language READ language WRITE SetLanguage NOTIFY languageChanged)
  // What a player wrote, a name or a chat line, whose digits stay the kind the player typed; the game's own words and
  // numbers take the language's digits. A record of the languages is the game's words all the same, read the
  // language's way, and a player's words inside it are marked as typed (`AsTyped`).
  Q_PROPERTY(bool asTyped READ asTyped WRITE SetAsTyped NOTIFY asTypedChanged)
  // The words in the language, as they were typed.
  Q_PROPERTY(QString _typed READ typed NOTIFY typedChanged)
  // What is shaped and shown of them: the typed words, unless the scene gives something else.
  Q_PROPERTY(QString _source READ source WRITE SetSource NOTIFY sourceChanged)
  // Whether lines begin on the right where the label stands: the language's way for its own words, the text's way
  // for a plain string.
  Q_PROPERTY(bool startsOnRight READ startsOnRight NOTIFY startsOnRightChanged)

 public:
  explicit LabelElement(QQuickItem* parent = nullptr);

  const QVariant& words() const { return words_; }
  const QString& language() const { return language_; }
  bool asTyped() const { return as_typed_; }
  const QString& typed() const { return typed_; }
  const QString& source() const { return source_; }
  bool startsOnRight() const { return starts_on_right_; }
  void SetWords(const QVariant& words);
  void SetLanguage(const QString& language);
  void SetAsTyped(bool as_typed);
  void SetSource(const QString& source);

 signals:
  void wordsChanged();
  void languageChanged();
  void asTypedChanged();
  void typedChanged();
  void sourceChanged();
  void startsOnRightChanged();

 private:
  bool IsTranslated() const;
  void Recompute();

  QVariant words_;
  QString language_;
  bool as_typed_ = false;
  QString typed_;
  QString source_;
  bool given_source_ = false;
  bool starts_on_right_ = false;
};

}  // namespace dicehaven
