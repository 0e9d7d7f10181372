#include "main/all_feature.h"

#include "ads/ad_feature.h"
#include "ads/analytics_features.h"
#include "app/game_clock.h"
#include "app/game_controller.h"
#include "app/timers.h"
#include "app/top_of_frame.h"
#include "backend/facade/backend_feature.h"
#include "backend/facade/nakama_feature.h"
#include "backend/facade/server_time.h"
#include "backend/playfab/playfab_feature.h"
#include "kit/language/language_feature.h"
#include "kit/windows/global_pop_up.h"
#include "match/backgammon_features.h"
#include "match/board/board_features.h"
#include "match/bot/decision.h"
#include "match/bot/play_modes.h"
#include "match/flow/analyses.h"
#include "match/flow/bet.h"
#include "match/flow/table_list.h"
#include "match/sound_feature.h"
#include "meta/collection/board_skins.h"
#include "meta/collection/collection_features.h"
#include "meta/collection/collection_user_data.h"
#include "meta/collection/sticker_messages.h"
#include "meta/economy/credit_feature.h"
#include "meta/economy/daily/daily_reward_feature.h"
#include "meta/economy/gifts/gifts_feature.h"
#include "meta/economy/lootbox/lootbox_feature.h"
#include "meta/economy/plus/gift_codes.h"
#include "meta/economy/plus/plus_membership.h"
#include "meta/economy/ticket_feature.h"
#include "meta/economy/videos/daily_video.h"
#include "meta/economy/videos/video_offering.h"
#include "meta/economy/vouchers/vouchers_feature.h"
#include "meta/leaderboard/leaderboard.h"
#include "meta/progression/achievements/achievement_feature.h"
#include "meta/progression/board_badges/board_badges.h"
#include "meta/progression/dice_records/dice_records.h"
#include "meta/progression/experience.h"
#include "meta/progression/golden.h"
#include "meta/progression/moderators.h"
#include "meta/progression/points/weekly_points.h"
#include "meta/progression/rating.h"
#include "meta/progression/statistics.h"
#include "meta/progression/statistics_sync.h"
#include "meta/progression/weekly/weekly_statistics.h"
#include "meta/quests/battle_pass/battle_pass_feature.h"
#include "meta/quests/festivals/current_festival.h"
#include "meta/quests/festivals/event_calendar.h"
#include "meta/quests/festivals/mini_festival.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "meta/quests/weekly/weekly_progress.h"
#include "meta/shop/shop_feature.h"
#include "net/client/server_settings.h"
#include "online/matchmaking/matchmaking.h"
#include "online/online_features.h"
#include "online/spectate/spectate.h"
#include "shell/first_time/first_time.h"
#include "shell/flow/life_cycle.h"
#include "shell/flow/meta_game_states.h"
#include "shell/rate/rate_us_feature.h"
#include "shell/reminders/reminders.h"
#include "shell/settings/settings_feature.h"
#include "shell/store_build/bazar_feature.h"
#include "shell/tips/tips.h"
#include "social/chat/photon_chat_feature.h"
#include "social/friends/friend_requests.h"
#include "social/friends/friends_feature.h"
#include "social/friends/player_search.h"
#include "social/identity/account_profile.h"
#include "social/identity/badges.h"
#include "social/identity/flags.h"
#include "social/identity/names.h"
#include "social/identity/profile_feature.h"
#include "social/identity/shared_profile.h"
#include "social/publicroom/public_chat_room.h"

namespace dicehaven {
namespace {

// The controller that runs it lies on a floor below, which cannot name it.
[[maybe_unused]] const bool kHandedIn = GameController::HandInRootFeature(
    [](Contexts& contexts) -> std::unique_ptr<Feature> { return std::make_unique<AllFeature>(contexts); });

}  // namespace

// The order is a rule of the game: a one-frame request is seen only by the features that follow its maker.
AllFeature::AllFeature(Contexts& contexts) : Feature("AllFeature") {
  Add<TopOfFrameFeature>(contexts);
  Add<DestroyFeature>(contexts);
  Add<VideoOfferingFeature>(contexts);

  Add<GiftCodesFeature>(contexts);

  // Where and when the player is.
  Add<PhotonSelfHostedServerMiniFeature>(contexts);
  Add<NakamaFriendsFeature>(contexts);
  Add<SharedProfileFeature>(contexts);

  Add<LanguageFeature>(contexts, MakerOf<FlagsMiniFeature>());
  Add<PlayfabTimeFeature>(contexts);
  // Before the festivals, the mini festivals, the week and the battle pass, which take what it announces.
  Add<EventScheduleFeature>(contexts);

  // The claims of the pass, the week and the mini festivals: before the features that keep what they pay.
  Add<BattlePassClaimsFeature>(contexts);
  Add<WeeklyClaimsFeature>(contexts);
  Add<MiniFestivalClaimsFeature>(contexts);

  // Welcome, festivals and company.
  Add<LootboxFeature>(contexts);
  Add<FirstTimeFeature>(contexts);
  Add<ModeratorsFeature>(contexts);
  Add<RateUsFeature>(contexts);
  Add<FestivalsFeature>(contexts);
  Add<MiniFestivalEventFeature>(contexts);
  Add<BadgesFeature>(contexts);
  Add<ChatRoomFeature>(contexts);
  Add<PhotonChatFeature>(contexts);
  Add<PlayfabFriendsFeature>(contexts);

  // The rooms and their tables.
  Add<StickerMessagesFeature>(contexts);
  Add<GiftArrivalsFeature>(contexts);
  Add<PlusMembershipFeature>(contexts);
  Add<OnlineFeatures>(contexts);
  Add<GameVariantFeature>(contexts);
  Add<GameModeFeature>(contexts);

  Add<MetaGameStatesFeature>(contexts);

  Add<ShopFeature>(contexts);
  Add<GiftsFeature>(contexts);
  Add<GlobalFriendSearchSystems>(contexts);

  // Time runs here: what follows sees this frame's timers.
  Add<TimerFeature>(contexts);

  // Records and ratings.
  Add<StatisticFeature>(contexts);
  Add<DiceRecordsFeature>(contexts);
  Add<BoardBadgeFeature>(contexts);
  Add<RivalBoardBadgeFeature>(contexts);
  Add<MMRFeature>(contexts);
  Add<ExperienceFeature>(contexts);
  Add<TipsFeature>(contexts);

  // Reading the board, for the stakes and for the computer.
  Add<RaceFeature>(contexts);
  Add<BetFeature>(contexts);
  Add<BotFeature>(contexts);
  Add<DangerPercentageOfLoneCheckerFeature>(contexts);
  Add<BotRaceFeature>(contexts);
  Add<RemainingMovesFeature>(contexts);
  Add<WinChanceFeature>(contexts);

  Add<DailyRewardFeature>(contexts);

  // The collection.
  Add<AvatarFeature>(contexts);
  Add<DiceSetFeature>(contexts);
  Add<TitleFeature>(contexts);
  Add<CheckerSetFeature>(contexts);
  Add<StickerFeature>(contexts);

  // The player's own choices.
  Add<SettingsFeature>(contexts);
  Add<ProfileFeature>(contexts);

  // The purse.
  Add<DorrikSharedFeature>(contexts);
  Add<CreditFeature>(contexts);
  Add<VouchersFeature>(contexts);
  Add<VouchersRemovalFeature>(contexts);
  Add<TicketFeature>(contexts);
  Add<WeeklyProgressFeature>(contexts);
  // After the purse and the cube, whose coin requests last the frame.
  Add<WeeklyStatisticFeature>(contexts);

  // The backend, once everything it uploads has changed.
  Add<PlayfabLeaderboardFeature>(contexts);
  Add<LifeCycleFeature>(contexts);
  Add<PlayfabFeature>(contexts, PlayfabFeature::Parts{
                                    .statistics = MakerOf<PlayfabStatisticsFeature>(),
                                    .statistics_upload = MakerOf<StatisticsUploadFeature>(),
                                    .user_data_upload = MakerOf<UserDataUploadFeature>(),
                                    .account_profile = MakerOf<AccountProfileFeature>(),
                                });
  Add<NakamaFeature>(contexts);
  Add<BackendFeature>(contexts, MakerOf<RecieveStatisticsFromBackendSystem>(), [](Contexts& contexts) {
    return std::make_unique<RecieveUserDataFromPlayfabSystem>(contexts, CollectionUserDataReading());
  });
  // After the collection, the purse and the backend, whose grants and changes of this frame it hears.
  Add<AchievementFeature>(contexts);

  // What answers to the frame's events.
  Add<SpectateFeature>(contexts);
  Add<SoundFeature>(contexts);
  Add<AdFeature>(contexts);
  Add<BotPlayModeFeature>(contexts);
  Add<GoldenFeature>(contexts);
  Add<BoardsSkinFeature>(contexts);
  Add<RedDotsTutorialMiniFeature>(contexts);
  Add<DailyVideoFeature>(contexts);
  Add<FirstBloodFeature>(contexts);

  Add<AnalyticsFeature>(contexts);
  Add<NameFeature>(contexts);

  // The match.
  Add<BackgammonFeatures>(contexts, MakerOf<BackgammonMirrorFeatures>());
  Add<BazarFeature>(contexts);
  Add<BattlePassFeature>(contexts, MakerOf<New_Model2025_QuestsFeature>());
  // What its result earns, in the frame the result is known.
  Add<DailyAndWeeklyLeaderboardsFeature>(contexts);

  // What goes out to the player and to the analytics.
  Add<NewAnalyticsFeature>(contexts);
  Add<GlobalPopUpsFeature>(contexts);

  // The views hear of the frame's changes, and its one-frame components go.
  Add<GameEventSystems>(contexts);
  Add<CoreEventSystems>(contexts);
  Add<GameCleanupSystems>(contexts);
  Add<CoreCleanupSystems>(contexts);
}

}  // namespace dicehaven
