#pragma once

#include "base/localized_text.h"
#include "values/quest_types.h"

// What the daily quests and the week's track say from code.
namespace dicehaven::weekly_progress_texts {

// The first quest of each day is claimed by Plus members.
inline const LocalizedText kNeedsPlus{
    .fa = "برای دریافت این جایزه به اشتراک فعال پلاس نیاز داری!",
    .en = "You need an active plus subscription for this feature!",
    .es = "¡Necesitas una suscripción Plus activa para esta función!",
    .ru = "Для этой функции нужна активная подписка Plus!",
    .tr = "Bu özellik için aktif bir Plus aboneliği gerekiyor!",
    .ar = "تحتاج إلى اشتراك بلس فعّال لهذه الميزة!",
};

// The titles of the five kinds of quest, which speak of the player's own games.
inline const LocalizedText kLogin{
    .fa = "به Dicehaven سر بزن",
    .en = "Open the Dicehaven",
    .es = "Abre Dicehaven",
    .ru = "Зайдите в Dicehaven",
    .tr = "Dicehaven'ı aç",
    .ar = "افتح Dicehaven",
};

inline const LocalizedText kPlayOnline{
    .fa = "بازی آنلاین انجام بده",
    .en = "Play online games",
    .es = "Juega partidas en línea",
    .ru = "Сыграйте онлайн-партии",
    .tr = "Çevrimiçi oyun oyna",
    .ar = "العب مباريات عبر الإنترنت",
};

inline const LocalizedText kWinOnline{
    .fa = "در بازی آنلاین برنده شو",
    .en = "Win online games",
    .es = "Gana partidas en línea",
    .ru = "Выиграйте онлайн-партии",
    .tr = "Çevrimiçi oyun kazan",
    .ar = "اربح مباريات عبر الإنترنت",
};

inline const LocalizedText kKillCheckers{
    .fa = "در بازی آنلاین مهره‌ی حریف را بزن",
    .en = "Kill Checkers in online games",
    .es = "Come fichas en partidas en línea",
    .ru = "Бейте шашки в онлайн-партиях",
    .tr = "Çevrimiçi oyunlarda pul kır",
    .ar = "اضرب أحجار الخصم في المباريات عبر الإنترنت",
};

inline const LocalizedText kFirstBlood{
    .fa = "اولین ضربه را تو بزن!",
    .en = "Take a First Blood!",
    .es = "¡Golpea tú primero!",
    .ru = "Ударьте первым!",
    .tr = "İlk vuruşu sen yap!",
    .ar = "كن أول من يضرب!",
};

// Nothing for a kind it does not know.
inline const LocalizedText* TitleOf(MyDailyQuestType type) {
  switch (type) {
    case MyDailyQuestType::Login: return &kLogin;
    case MyDailyQuestType::PlayOnline: return &kPlayOnline;
    case MyDailyQuestType::WinOnline: return &kWinOnline;
    case MyDailyQuestType::killCheckers: return &kKillCheckers;
    case MyDailyQuestType::FirstBlood: return &kFirstBlood;
  }
  return nullptr;
}

}  // namespace dicehaven::weekly_progress_texts
