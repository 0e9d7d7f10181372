/*
 * Matches the player's country to one of three languages and puts that offer on a pop-up. A report
 * of the country reaches `OnAnyUserIp`, which looks it up with `OfferFor` and either shows the
 * offer or hides the pop-up. Taking an offer or ticking the toggle stores one preference key, and
 * while that key exists later reports change nothing here. `OfferedLanguage` gives other code the
 * same look-up, without regard to the key.
 */
#include "kit/language/language_offer.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/analytics/analytics_service.h"
#include "base/log.h"
#include "base/text.h"
#include "ecs/ecs.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace {

constexpr std::string_view kSilencedKey = "DoNotShowLanguageSuggestion";

struct Offer {
  GameLanguage language;
  std::vector<std::string_view> codes;
  // As look-up services write them, the older names too.
  std::vector<std::string_view> names;
  std::string_view shown_event;
  std::string_view accepted_event;
};

// Codes stand in upper case and names in lower case, because `OfferFor` folds its input that way
// and then compares whole strings.
const std::array<Offer, 3>& Offers() {
  static const std::array<Offer, 3> offers{{
      {GameLanguage::Arabic,
       {"SA", "BH", "JO", "KW", "LB", "OM", "EG", "LY", "MA", "QA", "TN", "IQ", "AE", "DZ"},
       {"saudi arabia", "bahrain", "jordan", "kuwait", "lebanon", "oman", "egypt", "libya", "morocco", "qatar",
        "tunisia", "iraq", "united arab emirates", "algeria"},
       "LangOffer_Ar",
       "LangOffer_Ar_Acc"},
      {GameLanguage::Russian,
       {"RU", "BY", "KZ", "KG"},
       {"russia", "russian federation", "belarus", "kazakhstan", "kyrgyzstan"},
       "LangOffer_Ru",
       "LangOffer_Ru_Acc"},
      {GameLanguage::Turkish,
       {"TR", "MK", "CY"},
       {"turkey", "türkiye", "turkiye", "macedonia", "north macedonia", "cyprus"},
       "LangOffer_Tr",
       "LangOffer_Tr_Acc"},
  }};
  return offers;
}

// A code that is present decides alone: " ru " becomes "RU" and finds Russian, while "DE" finds
// nothing even beside the name "Russia". With both empty nothing matches, as no entry has an empty
// name. The pointer leads into the static table, so it stays valid and its place there can be
// counted.
const Offer* OfferFor(std::string_view country, std::string_view code) {
  const std::string wanted_code = ToUpper(Trim(code));
  const std::string wanted_name = ToLower(Trim(country));
  for (const Offer& offer : Offers()) {
    const bool matches = wanted_code.empty() ? std::ranges::find(offer.names, wanted_name) != offer.names.end()
                                             : std::ranges::find(offer.codes, wanted_code) != offer.codes.end();
    if (matches) return &offer;
  }
  return nullptr;
}

// Only for a language that has an entry: the result of the search is dereferenced without a check
// for the end.
const Offer& OfferOf(GameLanguage language) { return *std::ranges::find(Offers(), language, &Offer::language); }

// Offers the language of the player's country, once: until the player takes it or asks never to be asked again.
class LanguageAvailableView final : public View, public IAnyUserIpListener {
  void Create() override {
    Expose("OnArabicLanguageClicked", [] { Accept(GameLanguage::Arabic); });
    Expose("OnRussianLanguageClicked", [] { Accept(GameLanguage::Russian); });
    Expose("OnTurkishLanguageClicked", [] { Accept(GameLanguage::Turkish); });
    do_not_show_again_.OnChanged([](bool on) { OnDoNotShowAgain(on); });
  }

  void Start() override { Core().Listen(*this); }

  void OnAnyUserIp(CoreEntity&, const std::string&, const std::string& country, const std::string& code) override {
    if (IsSilenced() || Core().hasFirstTime()) return;
    SetActive(offers_, false);
    const Offer* offer = OfferFor(country, code);
    // An offer still open for an earlier country goes with it.
    if (!offer || !Core().hasCurrentLanguage() || Core().currentLanguage().Language == offer->language) {
      return main_popup_.Hide();
    }
    AnalyticsService::SendCustomEvent(offer->shown_event);
    do_not_show_again_.SetOn(false);
    // The distance from the start of the table is the index of the node: Russian is the second
    // entry, so 1 picks the second node. The others were hidden above, which leaves one offer in
    // sight.
    offers_.at(static_cast<size_t>(offer - Offers().data())).SetActive(true);
    main_popup_.Show();
  }

  // The presence of the key counts, not its number, so unticking has to delete it; storing 0 would
  // still silence the offer.
  static bool IsSilenced() { return Prefs::FindInt(kSilencedKey).has_value(); }

  static void Accept(GameLanguage language) {
    AnalyticsService::SendCustomEvent(OfferOf(language).accepted_event);
    Prefs::SetInt(kSilencedKey, 1);
    LanguageService::Pick(language);
  }

  static void OnDoNotShowAgain(bool on) {
    if (on) return Prefs::SetInt(kSilencedKey, 1);
    if (Prefs::HasKey(kSilencedKey)) Prefs::DeleteKey(kSilencedKey);
  }

  Panel main_popup_ = Field("mainPopup");
  // Arabic, Russian and Turkish, in the order of the offers.
  std::vector<Node> offers_ = Field("offers");
  Toggle do_not_show_again_ = Field("doNotShowAgain");
};
REGISTER_VIEW(LanguageAvailableView);

}  // namespace

std::optional<GameLanguage> OfferedLanguage(std::string_view country, std::string_view code) {
  const Offer* offer = OfferFor(country, code);
  if (!offer) return std::nullopt;
  return offer->language;
}

}  // namespace dicehaven
