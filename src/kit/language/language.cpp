/*
 * Keeps the current language in Core, stores it in the preferences and writes texts in it. At the
 * start the stored language is loaded, and on a first run the player's country may then suggest
 * another. Pick and Suggest both replace Core's component, which SaveLanguageSystem writes back
 * and LanguageView passes on to the scenes. Text goes either to a control that receives words, or
 * to a bare text element that Write prepares for its direction.
 */
#include "app/game_controller.h"
#include "base/arabic_script.h"
#include "engine/prefs.h"
#include "kit/language/language_feature.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace {

constexpr std::string_view kLanguageKey = "Lang";
// Marks a choice made by the player. A suggested language is stored under the key above but leaves
// this one unset.
constexpr std::string_view kPickedKey = "LangPicked";
// What the scenes call each GameLanguage.
constexpr std::array kCodes{"fa", "en", "ar", "es", "tr", "ru"};

GameLanguage StoredLanguage() {
  // A stored name that cannot be parsed gives English instead of failing.
  return ParseGameLanguage(Prefs::GetString(kLanguageKey)).value_or(GameLanguage::English);
}

// A LocalizedLabel, or a control that hands its words to one.
struct Worded : Handle {
  static constexpr const char* kMark = "words";
};

// A LocalizedLabel, which can keep a player's digits as they were typed.
struct TypedWords : Handle {
  static constexpr const char* kMark = "asTyped";
};

// A bare text element is written once, and does not follow the language.
void Write(const Text& element, std::string_view text, bool right_to_left) {
  element.SetRightToLeft(right_to_left);
  const GameLanguage language = LanguageService::Current();
  // The direction can come from the text while the language is always the current one, so Persian
  // words under English are reversed with English passed to Fix.
  element.SetText(right_to_left ? ReverseText(Fix(text, language)) : LocalDigits(text, language));
}

class LoadLangageStuffSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    core.isLanguageListener(true);
    core.ReplaceCurrentLanguage(StoredLanguage());
    // Once SaveLanguageSystem has stored a language, later launches stop here, so the country
    // counts only until then.
    if (Prefs::HasKey(kLanguageKey)) return;
    // The country is not known yet at this point, so the suggestion waits until Core has it.
    GameController::instance->DoActionWithDelay([] { return Core().hasUserIp(); }, &FollowCountry);
  }

  static void FollowCountry() {
    const std::string& country = Core().userIp().Country;
    if (country == "Iran") LanguageService::Suggest(GameLanguage::Farsi);
    if (country == "Spain") LanguageService::Suggest(GameLanguage::Spanish);
  }
};

class SaveLanguageSystem final : public CoreReactiveSystem {
 public:
  explicit SaveLanguageSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::CurrentLanguage)) {}

 private:
  // Execute reads the component without a check of its own, so holders that lack it must be
  // dropped here.
  bool Filter(const CoreEntity& holder) const override { return holder.hasCurrentLanguage(); }
  void Execute(CoreEntity& holder) override {
    // StoredLanguage parses this name at the next launch. If a name changes, values saved under
    // the old one may no longer parse and would fall back to English.
    Prefs::SetString(kLanguageKey, NameOf(holder.currentLanguage().Language));
  }
};

// Tells the scenes' `Language` singleton, to which every label is bound, and shows what belongs to the country.
class LanguageView final : public View, public IAnyCurrentLanguageListener, public IAnyUserIpListener {
  void Start() override { LanguageService::ListenWithTheLanguage(*this); }
  void OnAnyCurrentLanguage(CoreEntity&, GameLanguage) override { LanguageService::Tell(language_); }
  void OnAnyUserIp(CoreEntity&, const std::string&, const std::string& country, const std::string&) override {
    SetActive(shown_in_iran_, country == "Iran");
    SetActive(shown_elsewhere_, country != "Iran");
  }

  Handle language_ = Field("language");
  std::vector<Node> shown_in_iran_ = Field("shownInIran");
  std::vector<Node> shown_elsewhere_ = Field("shownElsewhere");
};
REGISTER_VIEW(LanguageView);

}  // namespace

LanguageFeature::LanguageFeature(Contexts& contexts, const SystemMaker& flags) {
  Add(flags(contexts));
  Add<LoadLangageStuffSystem>(contexts);
  Add<SaveLanguageSystem>(contexts);
}

CoreEntity& LanguageService::LanguageListenerEntity() {
  CoreContext& core = Core();
  // Raised first so that the entity exists when it is dereferenced below, even before
  // LoadLangageStuffSystem has run.
  core.isLanguageListener(true);
  return *core.languageListenerEntity();
}

// The enum's number is the index, so the codes must keep the enum's order: number 0 gives "fa". A
// number past the last code makes `at` throw.
const char* LanguageService::CodeOf(GameLanguage language) { return kCodes.at(static_cast<size_t>(language)); }

GameLanguage LanguageService::Current() {
  // Falls back to the preferences, so a text written before the component exists still gets the
  // stored language.
  return Core().hasCurrentLanguage() ? Core().currentLanguage().Language : StoredLanguage();
}

void LanguageService::Pick(GameLanguage language) {
  // Set even when the language stays the same, so confirming the current one also blocks later
  // suggestions.
  Prefs::SetInt(kPickedKey, 1);
  if (language != Current()) Core().ReplaceCurrentLanguage(language);
}

void LanguageService::Suggest(GameLanguage language) {
  if (!Prefs::HasKey(kPickedKey)) Core().ReplaceCurrentLanguage(language);
}

void LanguageService::SetText(const Handle& target, const LocalizedText& text) {
  // Such a target gets the words of all languages and can change with them; a bare element below
  // gets only the current one.
  if (target.As<Worded>()) return target.Set("words", Words(text));
  Write(target.As<Text>(), text.In(Current()), IsRightToLeft(Current()));
}

void LanguageService::SetAllLanguagesString(const Handle& target, std::string_view text) {
  if (target.As<Worded>()) return target.Set("words", text);
  // The direction follows the text itself, since these words are the same in every language.
  Write(target.As<Text>(), text, IsPersianWord(text));
}

void LanguageService::SetPlayersText(const Handle& target, std::string_view text) {
  if (target.As<Worded>()) {
    // A control that only hands its words to its label shows the game's words, not a player's.
    if (const auto label = target.As<TypedWords>()) label.Set("asTyped", true);
    return target.Set("words", text);
  }
  const Text element = target.As<Text>();
  const bool right_to_left = IsPersianWord(text);
  element.SetRightToLeft(right_to_left);
  // Text that is not Persian is written untouched, without the local digits that Write would put
  // in.
  element.SetText(right_to_left ? ConvertToPersian(text) : std::string(text));
}

void LanguageService::CopyLcm(const Handle& from, const Handle& to) {
  // Does nothing when the source is a bare text element, which has no words to hand over.
  if (from.As<Worded>()) to.As<Worded>().Set("words", from.Get("words"));
}

void LanguageService::Tell(const Handle& language) { language.Set("current", CodeOf(Current())); }

SceneValue LanguageService::Words(const LocalizedText& text) {
  SceneValue::Record words;
  // Keyed by the same codes that Tell sends as "current", so the two must come from CodeOf alike.
  for (const GameLanguage language : kGameLanguages) words.emplace_back(CodeOf(language), text.In(language));
  return words;
}

}  // namespace dicehaven
