/*
 * Holds the words of the bell's reminder rows in six languages, as constants built once for the
 * whole program. RowText picks among them by reminder kind, and the row view puts the result on
 * screen. A reminder without a number is a plain LocalizedText. The two about an end are
 * CountedText, which first has to be given the days left, so that the noun agrees with the number.
 */
#pragma once

#include <optional>
#include <string>

#include "base/localized_text.h"
#include "values/shell_types.h"

namespace dicehaven::reminder_texts {

// Shown for UnclaimedBattlePassReward: what the code calls the battle pass, the player reads as
// the Festival.
inline const LocalizedText kUnclaimedFestivalRewards{
    .fa = "جوایز فستیوال خود را دریافت کنید!",
    .en = "You have unclaimed Festival rewards!!",
    .es = "¡Tienes recompensas de aventura sin reclamar!",
    .ru = "У вас есть невостребованные награды Фестиваля!",
    .tr = "Talep edilmemiş Festival ödülleriniz var!",
    .ar = "لديك مكافآت المهرجان التي لم يطالب بها أحد!",
};

// Shown for UnclaimedPlusTicket, which is raised while the Plus daily ticket flag is set.
inline const LocalizedText kUnclaimedDailyTickets{
    .fa = "بلیط های روزانه را دریافت کنید!",
    .en = "You have un-claimed daily tickets!",
    .es = "¡Tiene boletos diarios no reclamados!",
    .ru = "У вас есть невостребованные дневные билеты!",
    .tr = "Kullanılmamış günlük biletleriniz var!",
    .ar = "لديك تذاكر يومية لم يطالب بها أحد!",
};

// Shown for UnclaimedDailyReward. The Persian speaks of daily coins, where the others say reward.
inline const LocalizedText kUnclaimedDailyReward{
    .fa = "سکه های روزانه خود را دریافت کنید!",
    .en = "You have un-claimed daily reward!",
    .es = "¡Tienes una recompensa diaria no reclamada!",
    .ru = "Вы получили невостребованную ежедневную награду!",
    .tr = "Talep edilmemiş günlük ödülünüz var!",
    .ar = "لديك مكافأة يومية لم تتم المطالبة بها!",
};

// One text for one box or many, normal or legendary: the reminder is raised when either count is
// above zero and carries no number.
inline const LocalizedText kUnopenedBoxes{
    .fa = "جعبه های شانسی خود را باز کنید!",
    .en = "You have un-opened loot boxes!",
    .es = "¡Tienes cajas de botín sin abrir!",
    .ru = "У вас есть неоткрытые ящики с добычей!",
    .tr = "Açılmamış ganimet kutularınız var!",
    .ar = "لديك صناديق نهب غير مفتوحة!",
};

// Also shown when the weekly reward itself is not ready but a daily quest can be claimed, since
// both raise WeeklyChallenge.
inline const LocalizedText kUnclaimedWeeklyRewards{
    .fa = "جایزه چالش هفتگی منتظر شماست!",
    .en = "You have un-claimed weekly rewards!",
    .es = "¡Tienes recompensas semanales no reclamadas!",
    .ru = "У вас есть невостребованные еженедельные награды!",
    .tr = "Talep edilmemiş haftalık ödülleriniz var!",
    .ar = "لديك مكافآت أسبوعية لم تتم المطالبة بها!",
};

// The two about an end, "{}" standing for the days left. The Persian of the Plus reminder, the Russian, the Turkish and
// the Arabic leave a blank after the colon and count their days.
inline const CountedText kPlusEnds{
    .fa = "اشتراک پلاس شما {} روز دیگر تمام می‌شود!",
    .en = {"Your plus subscription ends in: {} day!", "Your plus subscription ends in: {} days!"},
    .es = {"Su suscripción plus termina en: {} ¡día!", "Su suscripción plus termina en: {} ¡días!"},
    .ru = {"Ваша подписка Plus заканчивается через: {} день!", "Ваша подписка Plus заканчивается через: {} дня!",
           "Ваша подписка Plus заканчивается через: {} дней!"},
    .tr = "Plus aboneliğiniz şu tarihte sona erer: {} gün!",
    .ar = {"ينتهي اشتراكك الإضافي في: يوم واحد!", "ينتهي اشتراكك الإضافي في: يومان!",
           "ينتهي اشتراكك الإضافي في: {} أيام!", "ينتهي اشتراكك الإضافي في: {} يومًا!",
           "ينتهي اشتراكك الإضافي في: {} يوم!"},
};

// The reminders pass 0 to 6 days here. The forms follow each language's plural rules: Russian
// reads 1 день, 3 дня, 5 дней, while Arabic writes one and two as words, so its first two forms
// have no "{}". Persian and Turkish keep one form, as their noun stays the same after a number.
inline const CountedText kFestivalEnds{
    .fa = "روز های باقیمانده از ماجرا جویی : {} روز!",
    .en = {"Current Festival event ends in: {} day!", "Current Festival event ends in: {} days!"},
    .es = {"El evento de aventura actual termina en: {} ¡día!", "El evento de aventura actual termina en: {} ¡días!"},
    .ru = {"Текущее событие Фестиваля заканчивается через: {} день!",
           "Текущее событие Фестиваля заканчивается через: {} дня!",
           "Текущее событие Фестиваля заканчивается через: {} дней!"},
    .tr = "Mevcut Festival etkinliği şu tarihte sona eriyor: {} gün!",
    .ar = {"ينتهي حدث المهرجان الحالي في: يوم واحد!", "ينتهي حدث المهرجان الحالي في: يومان!",
           "ينتهي حدث المهرجان الحالي في: {} أيام!", "ينتهي حدث المهرجان الحالي في: {} يومًا!",
           "ينتهي حدث المهرجان الحالي في: {} يوم!"},
};

// The row's words for a reminder; `days` are the days left, for the two about an end. Nothing for a kind that has no
// words.
std::optional<LocalizedText> RowText(TutorialNotificationType kind, int days);

}  // namespace dicehaven::reminder_texts
