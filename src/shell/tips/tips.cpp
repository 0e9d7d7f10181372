#include "shell/tips/tips.h"

#include <algorithm>
#include <utility>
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

// New tips are shown at once, wherever a place shows them.
class CreateShowTipWithTipsSystem final : public CoreReactiveSystem {
 public:
  explicit CreateShowTipWithTipsSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::Tips)) {}

 private:
  bool Filter(const CoreEntity& tips) const override { return tips.hasTips(); }
  void ExecuteBatch(Batch<CoreEntity>) override { core.CreateEntity().isShowTip(true); }
};

// The tips of one place where players wait. A `ShowTip` draws another, and the view's loop raises one every `loopTime`
// seconds from the last new tips. Which one shows is all that changes then, so that the frame of a change allocates
// nothing. They change only while the place is in sight: a change out of sight would still redraw the screen, and the
// place shows a new one when it comes back.
class TipView final : public View, public IAnyTipsListener, public IAnyShowTipListener {
  void Start() override {
    Core().CreateEntity().Listen(*this);
    // A scene made after the tips came.
    if (!Core().hasTips()) return;
    const auto& tips = Core().tips();
    LayOut(tips.PersianValue, tips.EnglishValue, tips.SpanishValue);
    Draw();
  }

  void OnAnyTips(CoreEntity&, const std::string& persian, const std::string& english,
                 const std::string& spanish) override {
    LayOut(persian, english, spanish);
    loop_.Stop();
    loop_ = StartRoutine(Loop());
  }
  // Heard before or after the tips that raised it, in the same frame.
  void OnAnyShowTip(CoreEntity&) override { Draw(); }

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
    Draw();
  }

  void OnEnable() override {
    if (std::exchange(stale_, false)) Draw();
  }

  void Draw() {
    if (!laid_out_) return;
    if (!node().IsShown()) return void(stale_ = true);
    line_.Set("shown", Random().Range(0, CountInTheLanguage()));
  }

  Routine Loop() {
    while (true) {
      co_await Seconds(static_cast<float>(loop_time_));
      Core().CreateEntity().isShowTip(true);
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
  // A draw came while out of sight.
  bool stale_ = false;
  RoutineHandle loop_;
};
REGISTER_VIEW(TipView);

}  // namespace

TipsFeature::TipsFeature(Contexts& contexts) : Feature("TipsFeature") {
  Add<CreateTipsWithPlayfabTitleDataSystem>(contexts);
  Add<CreateShowTipWithTipsSystem>(contexts);
}

}  // namespace dicehaven
