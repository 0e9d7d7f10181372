#include "app/game_controller.h"
#include "base/log.h"
#include "base/number_text.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "kit/language/language_service.h"
#include "meta/progression/weekly/weekly_record.h"

namespace dicehaven {
namespace {

constexpr char kShownKey[] = "ShownWeeklyStats";
// Games this week that make a player busy enough to be shown last week's unasked.
constexpr int kBusyWeek = 11;

// 1 to 366, leap days counted.
int CalendarDayOfYear(const QnDateTime& date) {
  int day = date.Day;
  for (int month = 1; month < date.Month; ++month) day += QnDateTime::DaysInMonth(date.Year, month);
  return day;
}

std::optional<WeeklyRecord> WeekRecordOf(const CoreEntityRef& week, bool last) {
  if (!week || (last && !week->hasLastWeeklyStatistic())) return std::nullopt;
  return WeeklyRecord::Parse(last ? week->lastWeeklyStatistic().value : week->weeklyStatistic().value);
}

// This week's or last week's record, behind the two tabs of the profile's statistics. It also opens by itself, on last
// week, for a player who has played a lot this week.
class WeeklyStatisticView final : public Service<WeeklyStatisticView>, public IAnyBackendAuthenticateListener {
  void Create() override {
    Core().Listen(*this);
    Expose("ClickOnWeeklyStatistic", &WeeklyStatisticView::ClickOnWeeklyStatistic);
    Expose("ClickOnLastWeeklyStatistic", &WeeklyStatisticView::ClickOnLastWeeklyStatistic);
  }

  void ClickOnWeeklyStatistic() {
    Log::Info("ClickOnWeeklyStatistic");
    Choose(false);
  }
  void ClickOnLastWeeklyStatistic() { Choose(true); }

  // The record is ready at once; the pause lets the change of tab be seen.
  void Choose(bool last) {
    Core().isGlobalLoading(true);
    choosing_.Stop();
    choosing_ = After(Random().Range(0.1f, 0.99f), [this, last] {
      tabs_.Set("currentIndex", last ? 1 : 0);
      Core().isGlobalLoading(false);
      if (const std::optional<WeeklyRecord> record = WeekRecordOf(Core().weeklyStatisticEntity(), last)) {
        Fill(*record, last ? std::nullopt : WeekRecordOf(Core().weeklyStatisticEntity(), true));
      }
    });
  }

  void Fill(const WeeklyRecord& r, const std::optional<WeeklyRecord>& before) {
    const auto show = [](const Handle& label, const std::string& text) {
      LanguageService::SetAllLanguagesString(label, text);
    };
    const std::string games[] = {
        std::to_string(r.played),      WinRateText(r),          std::to_string(r.gammons),
        std::to_string(r.backgammons), std::to_string(r.coins), std::to_string(r.rating),
    };
    for (size_t i = 0; i < std::size(games); ++i) show(game_texts_[i], games[i]);

    const RateChange change = before ? ChangeOfWinRate(r, *before) : RateChange{};
    show(change_text_, before ? change.text : "");
    popup_.Set("trend", change.trend);

    // Each row the player's, then the rivals'; the pips per roll are a decimal, which each language marks its way.
    const std::string sides[] = {
        std::to_string(r.dice.sum),    std::to_string(r.rival_dice.sum), AveragePipsText(r.dice),
        AveragePipsText(r.rival_dice), std::to_string(r.lost_pips),      std::to_string(r.rival_lost_pips),
        std::to_string(r.kills),       std::to_string(r.deaths),
    };
    for (size_t i = 0; i < std::size(sides); ++i) {
      const bool per_roll = i == 2 || i == 3;
      per_roll ? LanguageService::SetText(side_texts_[i], DecimalWords(sides[i])) : show(side_texts_[i], sides[i]);
    }
    for (int face = 0; face < kDieFaces; ++face) {
      show(double_texts_[face], std::to_string(r.doubles[face]));
      show(double_texts_[kDieFaces + face], std::to_string(r.rival_doubles[face]));
    }
  }

  void OnAnyBackendAuthenticate(CoreEntity&, bool, bool) override {
    if (!opening_.IsRunning()) opening_ = StartRoutine(OpenLastWeekWhenDue());
  }

  // Once the server has told the day: the device's own may be set to anything.
  Routine OpenLastWeekWhenDue() {
    co_await Until([] { return Core().hasPlayfabTime(); });
    const int today = CalendarDayOfYear(Core().playfabTime().PfabTime);
    const std::optional<int> shown = Prefs::HasKey(kShownKey) ? std::optional(Prefs::GetInt(kShownKey)) : std::nullopt;
    const CoreEntityRef week = Core().weeklyStatisticEntity();
    const int played = week && week->hasWeeklyPlayed() ? week->weeklyPlayed().Play : 0;
    if (!IsLastWeekDue(shown, today) || played < kBusyWeek) co_return;
    popup_.Show();
    ClickOnLastWeeklyStatistic();
    Prefs::SetInt(kShownKey, today);
  }

  const Panel popup_ = Field("popup");
  const Node tabs_ = Field("tabs");
  // Games, win rate, gammons, backgammons, coins and rating.
  const std::vector<Node> game_texts_ = Field("gameTexts");
  const Node change_text_ = Field("winRateChangesText");
  // Pips rolled, pips per roll, pips lost and hits made, each the player's and then the rivals'.
  const std::vector<Node> side_texts_ = Field("sideTexts");
  // The player's doubles by face, then the rivals'.
  const std::vector<Node> double_texts_ = Field("doubleTexts");
  RoutineHandle choosing_;
  RoutineHandle opening_;
};
REGISTER_VIEW(WeeklyStatisticView);

}  // namespace
}  // namespace dicehaven
