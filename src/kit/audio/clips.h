/*
 * Gives each sound a shared constant built from its path, either as a single clip or as a list of
 * variants for AudioService::PlayRandomSoundFromList. The constants are inline, so all sources
 * that include them share one object per name. A path is plain text to the compiler, so renaming a
 * sound means changing its string here, while code that uses the constant stays as it is.
 */
#pragma once

#include <vector>

#include "engine/audio.h"

// Every sound of the game. Their sources are in assets/sound.
namespace dicehaven::Clips {

// Of a list, a random member is played.
using List = std::vector<AudioClip>;

// The table.
inline const AudioClip StartGame{"table/start_game"};
inline const AudioClip MyTurn{"table/my_turn"};
inline const AudioClip CheckerKilled{"table/checker_killed"};
inline const AudioClip CheckerBeared{"table/checker_beared"};
inline const AudioClip DiceDouble{"table/dice_double"};
inline const AudioClip Win{"table/win"};
inline const AudioClip Lose{"table/lose"};
inline const AudioClip Checker_Select{"table/checker_select"};
inline const AudioClip Checker_DeSelect{"table/checker_de_select"};
inline const AudioClip MatchMakingFound{"table/match_making_found"};
inline const AudioClip MatchMakingInterrupted{"table/match_making_interrupted"};
inline const AudioClip Gammon{"table/gammon"};
inline const AudioClip Nope{"table/nope"};
inline const AudioClip Bet_Received{"table/bet_received"};
inline const AudioClip Friend_Challenge{"table/friend_challenge"};
inline const AudioClip ClockTicking{"table/clock_ticking"};
inline const AudioClip AutoMove{"table/auto_move"};
// Three variants, so that repeated rolls need not sound alike. AudioService::BackgroundNoises also
// plays them faintly, as it does the checker moves below.
inline const List DiceRoll{{"table/dice_roll_1"}, {"table/dice_roll_2"}, {"table/dice_roll_3"}};
inline const List CheckerMove{{"table/checker_move_1"}, {"table/checker_move_2"}, {"table/checker_move_3"}};
inline const List Dirt{{"table/dirt_1"}, {"table/dirt_2"}};
// The outer braces make the list and the inner ones its single clip. As a list it can gain
// variants without any change to the code that picks from it.
inline const List Drag{{"table/drag_1"}};
inline const List MatchStartSounds{{"table/match_start_sounds_1"}};

// The interface.
inline const AudioClip Click{"interface/click"};
// PlayToggleSound chooses between this and Toggle_Off by the new state of a switch, not the old
// one.
inline const AudioClip Toggle_On{"interface/toggle_on"};
inline const AudioClip Toggle_Off{"interface/toggle_off"};
inline const AudioClip Woosh{"interface/woosh"};
inline const AudioClip Shop_In{"interface/shop_in"};
// A single clip, so BackgroundNoises wraps it in a list of one to mix it with the dice and the
// checkers.
inline const AudioClip Door{"interface/door"};
inline const AudioClip MenuScrollBoard{"interface/menu_scroll_board"};
inline const AudioClip Notif{"interface/notif"};
inline const AudioClip Sticker{"interface/sticker"};
inline const AudioClip Select{"interface/select"};
inline const AudioClip Warning_Popup{"interface/warning_popup"};

// Coins, progress and rewards.
inline const AudioClip CreditsAppear{"rewards/credits_appear"};
// Doubles as a background noise, wrapped in a list like Door.
inline const AudioClip CreditLoss{"rewards/credit_loss"};
inline const AudioClip CreditsCollected{"rewards/credits_collected"};
inline const AudioClip Ticket_Move{"rewards/ticket_move"};
inline const AudioClip TicketApear{"rewards/ticket_apear"};
inline const AudioClip TicketFinish{"rewards/ticket_finish"};
inline const AudioClip XP_eanr{"rewards/xp_eanr"};
inline const AudioClip XP_count{"rewards/xp_count"};
inline const AudioClip XP_lvlup{"rewards/xp_lvlup"};
inline const AudioClip Rank_Count{"rewards/rank_count"};
inline const AudioClip Rank_Promote{"rewards/rank_promote"};
inline const AudioClip Rank_Demote{"rewards/rank_demote"};
inline const AudioClip Star_Apear{"rewards/star_apear"};
inline const AudioClip Star_Move{"rewards/star_move"};
inline const AudioClip BattlePass_Reward_Open{"rewards/battle_pass_reward_open"};
inline const AudioClip BattlePassGeneralXpMove{"rewards/battle_pass_general_xp_move"};
inline const AudioClip BattlePassGeneralXpLvlUp{"rewards/battle_pass_general_xp_lvl_up"};
inline const AudioClip AchSound{"rewards/ach_sound"};
inline const AudioClip AchEarned{"rewards/ach_earned"};
inline const AudioClip AchEarned2{"rewards/ach_earned2"};
inline const AudioClip LootBox_Card_Common{"rewards/loot_box_card_common"};
inline const AudioClip LootBox_Card_Rare{"rewards/loot_box_card_rare"};
inline const AudioClip LootBox_Card_Epic{"rewards/loot_box_card_epic"};
inline const AudioClip LootBox_Card_Legendary{"rewards/loot_box_card_legendary"};
inline const AudioClip TrioReward{"rewards/trio_reward"};
inline const AudioClip Pand{"rewards/pand"};
inline const AudioClip Explode{"rewards/explode"};
inline const AudioClip Cheer{"rewards/cheer"};
inline const AudioClip Special_Offer{"rewards/special_offer"};
inline const AudioClip PurchaseSuccessful{"rewards/purchase_successful"};

// Festivals.
inline const AudioClip Christmas_Jingles{"festivals/christmas_jingles"};
inline const AudioClip Summer_Jingles{"festivals/summer_jingles"};
inline const AudioClip Fall_Jingles{"festivals/fall_jingles"};
inline const AudioClip NowruzPanel{"festivals/nowruz_panel"};
inline const AudioClip ValentinePanel{"festivals/valentine_panel"};
inline const AudioClip ChineseNewYearPanel{"festivals/chinese_new_year_panel"};
inline const AudioClip Festival_Christmas_Music{"festivals/festival_christmas_music"};
// Played in matches during Fall as well as Christmas, at the Christmas volume in both cases.
inline const AudioClip Christmas_Ingame_Music{"festivals/christmas_ingame_music"};
// For the menu only; a Summer match has Summer_Ingame_Music instead.
inline const AudioClip Festival_Summer_Music{"festivals/festival_summer_music"};
inline const AudioClip Summer_Ingame_Music{"festivals/summer_ingame_music"};
// For the menu only, as a Fall match takes the Christmas track.
inline const AudioClip Festival_Fall_Music{"festivals/festival_fall_music"};
// For the menu only. MatchTracks has no case for Spring, so a match then plays GameMusic.
inline const AudioClip Spring_Music{"festivals/spring_music"};

// Music.
inline const AudioClip MenuMusic{"music/menu_music"};
// The match track whenever the festival is not Christmas, Fall or Summer, or when there is none.
inline const AudioClip GameMusic{"music/game_music"};
// Replaces the main track on musicAS1 while the shop is browsed; the ambience on musicAS2 is faded
// out meanwhile.
inline const AudioClip ShopMusic{"music/shop_music"};
// Set once on musicAS3 at the start, at volume 0, and silenced again as soon as the main menu is
// left.
inline const AudioClip MatchMakingMusic{"music/match_making_music"};

// What is heard behind the music.
inline const AudioClip GameMusic_DicehavenLoop{"ambience/game_music_dicehaven_loop"};
// Accompanies the menu by default and at Christmas, and matches at Christmas and in Fall. A change
// to this clip is heard in all four.
inline const AudioClip Christmas_Fire_loop{"ambience/christmas_fire_loop"};
// Accompanies the menu in Summer and in Spring, but a match only in Summer.
inline const AudioClip Summer_loop{"ambience/summer_loop"};
// Heard on the Fall menu only, where it is switched in over 0.2 seconds while the music takes
// 0.75.
inline const AudioClip Fall_Loop{"ambience/fall_loop"};

// The bartender's voice.
inline const List BartenderGreetings{{"bartender/greetings_1"}, {"bartender/greetings_2"}};
inline const List BartenderStartOfBusiness{{"bartender/start_of_business_1"}};
inline const List BartenderEndOfBusiness{{"bartender/end_of_business_1"}};
inline const List BartenderSigh{{"bartender/sigh_1"}};
inline const List BartenderFarewell{{"bartender/farewell_1"}};
inline const List BartenderCheer{{"bartender/cheer_1"}};
// PlayClapSounds draws from this list five times, 0.2 seconds apart, so short clips keep the
// applause from blurring.
inline const List BartenderClap{{"bartender/clap_1"}, {"bartender/clap_2"}};

}  // namespace dicehaven::Clips
