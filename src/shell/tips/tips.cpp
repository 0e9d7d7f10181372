#include "shell/tips/tips.h"

#include <algorithm>
#include <vector>

#include "app/title_data_system.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/view.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace {

constexpr char kTipSeparator[] = "_";

class CreateTipsWithPlayfabTitleDataSystem final : public TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;

  void OnTitleData(const TitleData& data) override {
    if (!data.contains("Tips")) return;
    core.ReplaceTips(ValueOf(data, "Tips"), ValueOf(data, "TipsEnglish"), ValueOf(data, "TipsSpanish"));
  }
};

// The tips of one place where players wait. One shows at once and another every `loopTime` seconds; new tips restart
// the count. Which one shows is all that changes then, so that the frame of a change allocates nothing. They turn only
// while the place is in sight: a change out of sight would still redraw the screen, and the place shows a new one when
// it comes back.
class TipView final : public View, public IAnyTipsListener {
  void Start() override {
    Core().CreateEntity().Listen(*this);
    // A scene made after the tips came.
    if (!Core().hasTips()) return;
    const auto& tips = Core().tips();
    LayOut(tips.PersianValue, tips.EnglishValue, tips.SpanishValue);
  }

  void OnAnyTips(CoreEntity&, const std::string& persian, const std::string& english,
                 const std::string& spanish) override {
    LayOut(persian, english, spanish);
  }

  void LayOut(std::string_view persian, std::string_view english, std::string_view spanish) {
    const std::vector<std::string> fa = Split(persian, kTipSeparator), en = Split(english, kTipSeparator),
                                   es = Split(spanish, kTipSeparator);
    counts_ = {.fa = static_cast<int>(fa.size()), .en = static_cast<int>(en.size()), .es = static_cast<int>(es.size())};
    // A list shorter than the longest repeats itself, so that each tip has words in every language.
    std::vector<SceneValue> tips;
    for (size_t tip = 0; tip < std::max({fa.size(), en.size(), es.size()}); ++tip) {
      const std::string& in_english = en[tip % en.size()];
      tips.push_back(LanguageService::Words({.fa = fa[tip % fa.size()],
                                             .en = in_english,
                                             .es = es[tip % es.size()],
                                             .ru = in_english,
                                             .tr = in_english,
                                             .ar = in_english}));
    }
    // The shown tip's size is looked up again only when its number changes.
    line_.Set("shown", -1);
    line_.Set("tips", tips);
    laid_out_ = true;
    if (node().IsShown()) Turn();
  }

  void OnEnable() override {
    if (laid_out_) Turn();
  }
  void OnDisable() override { loop_.Stop(); }

  void Turn() {
    loop_.Stop();
    loop_ = StartRoutine(Loop());
  }

  Routine Loop() {
    while (true) {
      line_.Set("shown", Random().Range(0, CountInTheLanguage()));
      co_await Seconds(static_cast<float>(loop_time_));
    }
  }

  // Russian, Turkish and Arabic show the English tips.
  int CountInTheLanguage() const {
    switch (LanguageService::Current()) {
      case GameLanguage::Farsi: return counts_.fa;
      case GameLanguage::Spanish: return counts_.es;
      default: return counts_.en;
    }
  }

  struct {
    int fa = 0, en = 0, es = 0;
  } counts_;
  Handle line_ = Field("line");
  const int loop_time_ = Field("loopTime");
  bool laid_out_ = false;
  RoutineHandle loop_;
};
REGISTER_VIEW(TipView);

}  // namespace

TipsFeature::TipsFeature(Contexts& contexts) : Feature("TipsFeature") {
  Add<CreateTipsWithPlayfabTitleDataSystem>(contexts);
}

}  // namespace dicehaven
