#include <algorithm>
#include <utility>

#include "kit/language/language_service.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "meta/progression/board_badges/board_badges.h"

namespace dicehaven {
namespace {

constexpr float kPictureChangeSeconds = 0.2f;
constexpr float kEmptyRivalOpacity = 0.25f;

// Nobody wins at the table where one only watches.
bool CanBeWonAt(int id) {
  const BoardData* table = BoardDataConfigService::instance ? BoardDataConfigService::instance->Find(id) : nullptr;
  return table && table->MySubGameMode != TableValues::SubGameMode::Spectate;
}

void ShowFirst(const std::vector<Node>& stars, int count) {
  for (size_t index = 0; index < stars.size(); ++index) stars[index].SetActive(static_cast<int>(index) < count);
}

template <class T>
T* FindById(const std::vector<T*>& views, int id) {
  const auto found = std::ranges::find(views, id, &T::Id);
  return found == views.end() ? nullptr : *found;
}

}  // namespace

BoardBadgeView::~BoardBadgeView() {
  if (BoardBadgeService::instance) std::erase(BoardBadgeService::instance->BoardBadgeViews, this);
}

// The lobby gives the card its table after the card's views were made.
void BoardBadgeView::Start() {
  Id = Field("tableId");
  if (!CanBeWonAt(Id)) return badge_.SetActive(false);
  const std::vector<SceneValue> levels = Field("levels");
  for (const SceneValue& level : levels) {
    level_sprites_.push_back(level["sprite"].As<Sprite>());
    Ladder.star_levels.push_back(level["starLevel"].As<std::vector<int>>());
  }
  badge_image_.SetSprite(PictureOf(0));
  ShowFirst(stars_, 0);
  if (BoardBadgeService::instance) BoardBadgeService::instance->BoardBadgeViews.push_back(this);
}

void BoardBadgeView::OnBoardBadgeId(CoreEntity& badge, int) { LinkedEntity = badge; }

// The picture changes as the level-up clip swells the badge; what is merely loaded is shown at once. A level won in a
// match rises when the lobby comes back into sight.
void BoardBadgeView::OnBoardBadgeLevel(CoreEntity& badge, int level) {
  // A level read from a record may reach the top with the stars and the count unchanged.
  ShowCount(badge);
  picture_change_.Stop();
  const bool rose = !first_time_show_badge_ && level > shown_level_;
  first_time_show_badge_ = false;
  shown_level_ = level;
  level_up_waits_ = rose && !node().IsShown();
  if (!rose) return badge_image_.SetSprite(PictureOf(level));
  if (!level_up_waits_) RiseToShownLevel();
}

void BoardBadgeView::OnEnable() {
  if (std::exchange(level_up_waits_, false)) RiseToShownLevel();
}

void BoardBadgeView::RiseToShownLevel() {
  animator_.SetTrigger("BoardBadgeLevelUp");
  picture_change_ = After(kPictureChangeSeconds, [this] { badge_image_.SetSprite(PictureOf(shown_level_)); });
}

void BoardBadgeView::OnBoardBadgeStar(CoreEntity& badge, int stars) {
  ShowFirst(stars_, stars);
  ShowCount(badge);
}

void BoardBadgeView::OnBoardBadgeCurrentWin(CoreEntity& badge, int) { ShowCount(badge); }

void BoardBadgeView::ShowCount(const CoreEntity& badge) const {
  const bool counting = badge.hasBoardBadgeCurrentWin() && badge.hasBoardBadgeCapLevel();
  LanguageService::SetAllLanguagesString(
      cap_text_, counting ? fmt::format("{}/{}", badge.boardBadgeCurrentWin().value, badge.boardBadgeCapLevel().value)
                          : std::string("MAX"));
}

Sprite BoardBadgeView::PictureOf(int level) const {
  return level < static_cast<int>(level_sprites_.size()) ? level_sprites_[static_cast<size_t>(level)]
                                                         : max_badge_sprite_;
}

RivalBoardBadgeView::~RivalBoardBadgeView() {
  if (BoardBadgeService::instance) std::erase(BoardBadgeService::instance->RivalBoardBadgeViews, this);
}

void RivalBoardBadgeView::Start() {
  Id = Field("tableId");
  node().SetOpacity(kEmptyRivalOpacity);
  if (BoardBadgeService::instance) BoardBadgeService::instance->RivalBoardBadgeViews.push_back(this);
}

// A badge that has something comes first: of several, the record's last leads.
void RivalBoardBadgeView::OnRivalBoardBadgeId(GameEntity& badge, int) {
  LinkedEntity = badge;
  const int level = badge.rivalBoardBadgeLevel().value;
  const int stars = badge.rivalBoardBadgeStar().value;
  if (level == 0 && stars == 0) return node().SetOpacity(kEmptyRivalOpacity);
  node().SetOpacity(1);
  node().SetSiblingIndex(0);
  // A level past the pictures wears the last.
  if (!sprites_.empty()) picture_.SetSprite(sprites_[static_cast<size_t>(std::min<int>(level, sprites_.size() - 1))]);
  ShowFirst(stars_, stars);
}

BoardBadgeView* BoardBadgeService::FindView(int id) const { return FindById(BoardBadgeViews, id); }

RivalBoardBadgeView* BoardBadgeService::FindRivalView(int id) const { return FindById(RivalBoardBadgeViews, id); }

REGISTER_VIEW(BoardBadgeService);
REGISTER_VIEW(BoardBadgeView);
REGISTER_VIEW(RivalBoardBadgeView);

}  // namespace dicehaven
