#pragma once

#include <string_view>

#include "base/localized_text.h"
#include "ecs/ecs.h"
#include "engine/widgets.h"

namespace dicehaven {

// How code puts words on the screen. A label of the kit keeps all six texts and follows the language by itself; a
// static one gets its `words` in the scene. `Text::SetText` bypasses all this, so do not mix the two on one label.
struct LanguageService {
  static GameLanguage Current();
  // What the scenes and web pages call it: "fa", "en", "ar", "es", "tr" or "ru".
  static const char* CodeOf(GameLanguage language);
  // For content that exists only in English and Persian: every other language gets the Persian.
  static bool EnglishLanguage() { return Current() == GameLanguage::English; }
  // The player's own choice, which the country no longer overrides.
  static void Pick(GameLanguage language);
  // What the player's country speaks, unless the player has ever picked a language.
  static void Suggest(GameLanguage language);

  // `target` is a label, or any control that has `words`.
  static void SetText(const Handle& target, const LocalizedText& text);
  // A number, or other words of the game's that are the same in every language. One with Persian or Arabic letters is
  // shaped, and its digits are those of the language.
  static void SetAllLanguagesString(const Handle& target, std::string_view text);
  // What a player wrote, a name or a chat line. One with Persian or Arabic letters is shaped; its digits stay the kind
  // the player typed.
  static void SetPlayersText(const Handle& target, std::string_view text);
  // The six texts that `from` shows.
  static void CopyLcm(const Handle& from, const Handle& to);

  // For handing six texts to a prefab or to any other property of a scene.
  static SceneValue Words(const LocalizedText& text);
  // Tells a scene's `Language` singleton, to which every label is bound, which language is in use.
  static void Tell(const Handle& language);
  // Where every listener of the language is kept, the one holder of `LanguageListener`, made when it is first asked
  // for.
  static CoreEntity& LanguageListenerEntity();
  // Registers a view on an entity of its own, as `Listen` does, but for the language on the one holder.
  template <class V>
  static CoreEntity& ListenWithTheLanguage(V& view) {
    CoreEntity& own = Core().Listen(view);
    own.RemoveAnyCurrentLanguageListener(&view);
    LanguageListenerEntity().AddAnyCurrentLanguageListener(&view);
    return own;
  }
};

}  // namespace dicehaven
