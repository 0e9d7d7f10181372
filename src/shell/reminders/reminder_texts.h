#pragma once

#include <optional>
#include <string>

#include "base/localized_text.h"
#include "values/shell_types.h"

namespace dicehaven::reminder_texts {

inline const LocalizedText kUnclaimedFestivalRewards{
    .fa = "جوایز فستیوال خود را دریافت کنید!",
    .en = "You have unclaimed Festival rewards!!",
    .es = "¡Tienes recompensas del festival sin recoger!",
    .ru = "Вас ждут награды фестиваля!",
    .tr = "Alınmamış festival ödüllerin var!",
    .ar = "لديك مكافآت مهرجان لم تستلمها!",
};

inline const LocalizedText kUnclaimedDailyTickets{
    .fa = "بلیط های روزانه را دریافت کنید!",
    .en = "You have un-claimed daily tickets!",
    .es = "¡Tienes boletos del día sin recoger!",
    .ru = "Вас ждут билеты дня!",
    .tr = "Alınmamış günlük biletlerin var!",
    .ar = "لديك تذاكر يومية لم تستلمها!",
};

inline const LocalizedText kUnclaimedDailyReward{
    .fa = "سکه های روزانه خود را دریافت کنید!",
    .en = "You have un-claimed daily reward!",
    .es = "¡Tienes una recompensa diaria sin recoger!",
    .ru = "Вас ждёт ежедневная награда!",
    .tr = "Alınmamış günlük ödülün var!",
    .ar = "لديك مكافأة يومية لم تستلمها!",
};

inline const LocalizedText kUnopenedBoxes{
    .fa = "جعبه های شانسی خود را باز کنید!",
    .en = "You have un-opened loot boxes!",
    .es = "¡Tienes cajas sin abrir!",
    .ru = "У вас есть неоткрытые сундуки!",
    .tr = "Açılmamış kutuların var!",
    .ar = "لديك صناديق لم تفتحها!",
};

inline const LocalizedText kUnclaimedWeeklyRewards{
    .fa = "جایزه چالش هفتگی منتظر شماست!",
    .en = "You have un-claimed weekly rewards!",
    .es = "¡Tienes recompensas semanales sin recoger!",
    .ru = "Вас ждут награды недели!",
    .tr = "Alınmamış haftalık ödüllerin var!",
    .ar = "لديك مكافآت أسبوعية لم تستلمها!",
};

// The two about an end, "{}" standing for the days left.
inline const CountedText kPlusEnds{
    .fa = "اشتراک پلاس شما {} روز دیگر تمام می‌شود!",
    .en = {"Your Plus membership ends in {} day!", "Your Plus membership ends in {} days!"},
    .es = {"¡Tu suscripción Plus termina en {} día!", "¡Tu suscripción Plus termina en {} días!"},
    .ru = {"Ваша подписка Plus закончится через {} день!", "Ваша подписка Plus закончится через {} дня!",
           "Ваша подписка Plus закончится через {} дней!"},
    .tr = "Plus üyeliğin {} gün sonra bitiyor!",
    .ar = {"ينتهي اشتراكك في بلس بعد يوم واحد!", "ينتهي اشتراكك في بلس بعد يومين!", "ينتهي اشتراكك في بلس بعد {} أيام!",
           "ينتهي اشتراكك في بلس بعد {} يومًا!", "ينتهي اشتراكك في بلس بعد {} يوم!"},
};

inline const CountedText kFestivalEnds{
    .fa = "جشن {} روز دیگر تمام می‌شود!",
    .en = {"The festival ends in {} day!", "The festival ends in {} days!"},
    .es = {"¡El festival termina en {} día!", "¡El festival termina en {} días!"},
    .ru = {"Фестиваль закончится через {} день!", "Фестиваль закончится через {} дня!",
           "Фестиваль закончится через {} дней!"},
    .tr = "Festival {} gün sonra bitiyor!",
    .ar = {"ينتهي المهرجان بعد يوم واحد!", "ينتهي المهرجان بعد يومين!", "ينتهي المهرجان بعد {} أيام!",
           "ينتهي المهرجان بعد {} يومًا!", "ينتهي المهرجان بعد {} يوم!"},
};

// The same on the last day, when no whole day is left.
inline const LocalizedText kPlusEndsToday{
    .fa = "اشتراک پلاس شما امروز تمام می‌شود!",
    .en = "Your Plus membership ends today!",
    .es = "¡Tu suscripción Plus termina hoy!",
    .ru = "Ваша подписка Plus закончится сегодня!",
    .tr = "Plus üyeliğin bugün bitiyor!",
    .ar = "ينتهي اشتراكك في بلس اليوم!",
};
inline const LocalizedText kFestivalEndsToday{
    .fa = "جشن امروز تمام می‌شود!",
    .en = "The festival ends today!",
    .es = "¡El festival termina hoy!",
    .ru = "Фестиваль закончится сегодня!",
    .tr = "Festival bugün bitiyor!",
    .ar = "ينتهي المهرجان اليوم!",
};

// The row's words for a reminder; `days` are the days left, for the two about an end. Nothing for a kind that has no
// words.
std::optional<LocalizedText> RowText(TutorialNotificationType kind, int days);

}  // namespace dicehaven::reminder_texts
