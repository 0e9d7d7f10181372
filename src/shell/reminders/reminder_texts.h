#pragma once

#include <optional>
#include <string>

#include "base/localized_text.h"
#include "shell/shell_types.h"

namespace dicehaven::reminder_texts {

inline const LocalizedText kUnclaimedFestivalRewards{
    .fa = "جوایز فستیوال خود را دریافت کنید!",
    .en = "You have unclaimed Festival rewards!!",
    .es = "¡Tienes recompensas de aventura sin reclamar!",
    .ru = "У вас есть невостребованные награды Фестиваля!",
    .tr = "Talep edilmemiş Festival ödülleriniz var!",
    .ar = "لديك مكافآت المهرجان التي لم يطالب بها أحد!",
};

inline const LocalizedText kUnclaimedDailyTickets{
    .fa = "بلیط های روزانه را دریافت کنید!",
    .en = "You have un-claimed daily tickets!",
    .es = "¡Tiene boletos diarios no reclamados!",
    .ru = "У вас есть невостребованные дневные билеты!",
    .tr = "Kullanılmamış günlük biletleriniz var!",
    .ar = "لديك تذاكر يومية لم يطالب بها أحد!",
};

inline const LocalizedText kUnclaimedDailyReward{
    .fa = "سکه های روزانه خود را دریافت کنید!",
    .en = "You have un-claimed daily reward!",
    .es = "¡Tienes una recompensa diaria no reclamada!",
    .ru = "Вы получили невостребованную ежедневную награду!",
    .tr = "Talep edilmemiş günlük ödülünüz var!",
    .ar = "لديك مكافأة يومية لم تتم المطالبة بها!",
};

inline const LocalizedText kUnopenedBoxes{
    .fa = "جعبه های شانسی خود را باز کنید!",
    .en = "You have un-opened loot boxes!",
    .es = "¡Tienes cajas de botín sin abrir!",
    .ru = "У вас есть неоткрытые ящики с добычей!",
    .tr = "Açılmamış ganimet kutularınız var!",
    .ar = "لديك صناديق نهب غير مفتوحة!",
};

inline const LocalizedText kUnclaimedWeeklyRewards{
    .fa = "جایزه چالش هفتگی منتظر شماست!",
    .en = "You have un-claimed weekly rewards!",
    .es = "¡Tienes recompensas semanales no reclamadas!",
    .ru = "У вас есть невостребованные еженедельные награды!",
    .tr = "Talep edilmemiş haftalık ödülleriniz var!",
    .ar = "لديك مكافآت أسبوعية لم تتم المطالبة بها!",
};

// The two about an end, "{}" standing for the days left.
inline const CountedText kPlusEnds{
    .fa = "اشتراک پلاس شما {} روز دیگر تمام می‌شود!",
    .en = {"Your Plus membership ends in {} day!", "Your Plus membership ends in {} days!"},
    .es = {"¡Tu suscripción Plus termina en {} día!", "¡Tu suscripción Plus termina en {} días!"},
    .ru = {"Ваша подписка Plus закончится через {} день!", "Ваша подписка Plus закончится через {} дня!",
           "Ваша подписка Plus закончится через {} дней!"},
    .tr = "Plus aboneliğin {} gün sonra bitiyor!",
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

// The row's words for a reminder; `days` are the days left, for the two about an end. Nothing for a kind that has no
// words.
std::optional<LocalizedText> RowText(TutorialNotificationType kind, int days);

}  // namespace dicehaven::reminder_texts
