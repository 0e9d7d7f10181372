#include "shell/tips/tips.h"

#include <vector>

#include "backend/facade/title_data_system.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/view.h"
#include "shell/language/language_service.h"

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

class CreateShowTipWithTipsSystem final : public CoreReactiveSystem {
 public:
  explicit CreateShowTipWithTipsSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::Tips)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasTips(); }
  void ExecuteBatch(Batch<CoreEntity>) override { core.CreateEntity().isShowTip(true); }
};

// The labels of one place where players wait. New tips restart the count.
class TipView final : public View, public IAnyShowTipListener, public IAnyTipsListener {
  void Start() override {
    std::erase_if(tip_texts_, [](const Text& text) { return !text; });
    Core().CreateEntity().Listen(*this);
  }

  void OnAnyTips(CoreEntity&, const std::string&, const std::string&, const std::string&) override {
    loop_.Stop();
    loop_ = StartRoutine(Loop());
  }

  void OnAnyShowTip(CoreEntity&) override {
    if (!Core().hasTips()) return;
    const auto& tips = Core().tips();
    for (const Text& text : tip_texts_) {
      const std::string english = PickTip(tips.EnglishValue);
      LanguageService::SetText(text, {.fa = PickTip(tips.PersianValue),
                                      .en = english,
                                      .es = PickTip(tips.SpanishValue),
                                      .ru = english,
                                      .tr = english,
                                      .ar = english});
    }
  }

  Routine Loop() {
    while (true) {
      co_await Seconds(static_cast<float>(loop_time_));
      Core().CreateEntity().isShowTip(true);
    }
  }

  std::vector<Text> tip_texts_ = Field("tipTexts");
  const int loop_time_ = Field("loopTime");
  RoutineHandle loop_;
};
REGISTER_VIEW(TipView);

}  // namespace

std::string PickTip(std::string_view list) {
  const std::vector<std::string> tips = Split(list, kTipSeparator);
  return Random().Pick(tips);
}

TipsFeature::TipsFeature(Contexts& contexts) : Feature("TipsFeature") {
  Add<CreateTipsWithPlayfabTitleDataSystem>(contexts);
  Add<CreateShowTipWithTipsSystem>(contexts);
}

}  // namespace dicehaven
