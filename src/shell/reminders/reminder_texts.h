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

// The two about an end read lead, days, tail, with nothing between.
inline const LocalizedText kPlusEndsLead{
    .fa = ": اشتراک پلاس شما رو به اتمام است",
    .en = "Your plus subscription ends in: ",
    .es = "Su suscripción plus termina en: ",
    .ru = "Ваша подписка Plus заканчивается через:",
    .tr = "Plus aboneliğiniz şu tarihte sona erer:",
    .ar = "ينتهي اشتراكك الإضافي في:",
};

inline const LocalizedText kFestivalEndsLead{
    .fa = "روز های باقیمانده از ماجرا جویی : ",
    .en = "Current Festival event ends in: ",
    .es = "El evento de aventura actual termina en: ",
    .ru = "Текущее событие Фестиваля заканчивается через:",
    .tr = "Mevcut Festival etkinliği şu tarihte sona eriyor:",
    .ar = "ينتهي حدث المهرجان الحالي في:",
};

inline const LocalizedText kDaysTail{
    .fa = " روز!",
    .en = " days!",
    .es = " ¡días!",
    .ru = " дни!",
    .tr = " günler!",
    .ar = " أيام!",
};

// The row's words for a reminder; `days` is the text of the days left, for the two about an end. Nothing for a kind
// that has no words.
std::optional<LocalizedText> RowText(TutorialNotificationType kind, const std::string& days);

}  // namespace dicehaven::reminder_texts
