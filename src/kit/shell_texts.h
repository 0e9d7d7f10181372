/*
 * Holds short messages in the game's six languages and builds one more, the ping, from a number.
 * Callers hand on the whole `LocalizedText`, as `PanelflowService` does with
 * `kNoInternetConnection`, and leave the choice of language to the place that shows it. The
 * constants are inline, so the source files that include them share one object for each text.
 * Designated initialisers must follow the order in which the fields are declared, so a new text
 * lists them as these do: fa, en, es, ru, tr, ar.
 */
#pragma once

#include <string>

#include "base/arabic_script.h"
#include "base/localized_text.h"

namespace dicehaven {

// The Persian says more than the other five: it also asks the player to check the phone's internet
// and to try again.
inline const LocalizedText kInternetNotConnected{
    .fa = "وای فای Dicehaven قطع شده! لطفا اینترنت گوشیتون رو چک کنید و دوباره تلاش کنید",
    .en = "Internet is not connected.",
    .es = "Internet no está conectado.",
    .ru = "Интернет не подключен.",
    .tr = "İnternet bağlı değil.",
    .ar = "الإنترنت غير متصل.",
};

// Only the Persian advises the player to turn off a VPN and try again; the others just state that
// there is no connection.
inline const LocalizedText kNoInternetConnection{
    .fa = "اتصال اینترنت برقرار نیست، اگر از فیلتر شکن استفاده می کنید آن را خاموش کرده و دوباره امتحان کنید!",
    .en = "no internet connection available!",
    .es = "¡No hay conexión a Internet disponible!",
    .ru = "нет подключения к Интернету!",
    .tr = "internet bağlantısı yok!",
    .ar = "لا يتوفر اتصال بالإنترنت!",
};

// The shop sells no coins: they come from the daily reward, the day's videos and wins.
inline const LocalizedText kNotEnoughCoins{
    .fa = "سکه کافی نداری! جایزه روزانه را بگیر، ویدیوهای امروز را ببین یا با بردن بازی سکه جمع کن.",
    .en = "Not enough coins! Take the daily reward, watch the day's videos or win games to earn more.",
    .es = "¡No tienes suficientes monedas! Recoge la recompensa diaria, mira los vídeos del día o gana partidas.",
    .ru = "Недостаточно монет! Заберите ежедневную награду, посмотрите видео дня или выигрывайте партии.",
    .tr = "Yeterli altının yok! Günlük ödülü al, günün videolarını izle ya da oyun kazan.",
    .ar = "لا توجد عملات كافية! خذ المكافأة اليومية أو شاهد فيديوهات اليوم أو اربح المباريات.",
};

// Speaks to the player who may ask for a larger prize; `kOpponentMayRaise` is its counterpart for
// the other side's right to ask.
inline const LocalizedText kYouMayRaise{
    .fa = "می تونی درخواست افزایش جایزه بدی!",
    .en = "Increase prize available",
    .es = "Aumentar premio disponible",
    .ru = "Доступно увеличение приза",
    .tr = "Mevcut ödülü artırın",
    .ar = "زيادة الجائزة المتاحة",
};

inline const LocalizedText kOpponentMayRaise{
    .fa = "در حال حاظر حریف می تونه درخواست افزایش جایزه بده!",
    .en = "Opponent can increase the prize",
    .es = "El oponente puede aumentar el premio",
    .ru = "Оппонент может увеличить приз",
    .tr = "Rakip ödülü artırabilir",
    .ar = "يمكن للخصم زيادة الجائزة",
};

// The Persian says that the conditions for a request are not met, while the others say that
// raising is no longer available.
inline const LocalizedText kNoRaisePossible{
    .fa = "شرایط ارسال درخواست افزایش جایزه وجود ندارد!",
    .en = "Increase prize is not available anymore",
    .es = "El aumento del premio ya no está disponible",
    .ru = "Увеличение приза больше недоступно",
    .tr = "Artış ödülü artık mevcut değil",
    .ar = "زيادة الجائزة غير متوفرة بعد الآن",
};

// The Persian spells "Plus" in its own letters; the other five, Arabic included, keep the Latin
// word.
inline const LocalizedText kOnlyForPlus{
    .fa = "فقط برای مشترکین پلاس.",
    .en = "Only for Plus Subscribers.",
    .es = "Solo para suscriptores Plus.",
    .ru = "Только для подписчиков Plus.",
    .tr = "Sadece Plus Abonelerine özeldir.",
    .ar = "فقط لمشتركي Plus.",
};

// What the doors to the friends and to the chat room say in the store's build, which has neither.
inline const LocalizedText kFeatureClosed{
    .fa = "متاسفانه این بخش از سمت سرور بسته شده است.",
    .en = "This Feature is closed from our side.",
    .es = "Esta Función está cerrada por nuestra parte.",
    .ru = "Эта функция закрыта с нашей стороны.",
    .tr = "Bu Özellik bizim tarafımızdan kapalıdır.",
    .ar = "هذه الميزة مغلقة من جانبنا.",
};

// The steps of the loading screen.
inline const LocalizedText kCookingPopcorn{
    .fa = "در حال درست کردن پاپ‌کورن...",
    .en = "Cooking popcorn...",
    .es = "Haciendo palomitas...",
    .ru = "Готовим попкорн...",
    .tr = "Patlamış mısır hazırlanıyor...",
    .ar = "جارٍ تحضير الفشار...",
};

// The loading steps end in three dots in each language, which marks them as still under way.
inline const LocalizedText kCheckingConnection{
    .fa = "در حال بررسی اتصال اینترنت...",
    .en = "Checking the internet connection...",
    .es = "Comprobando la conexión a internet...",
    .ru = "Проверяем подключение к интернету...",
    .tr = "İnternet bağlantısı kontrol ediliyor...",
    .ar = "جارٍ التحقق من الاتصال بالإنترنت...",
};

inline const LocalizedText kFixingATable{
    .fa = "در حال چیدن یک میز برای شما...",
    .en = "Fixing a table for you...",
    .es = "Preparando una mesa para ti...",
    .ru = "Готовим для вас стол...",
    .tr = "Senin için bir masa hazırlanıyor...",
    .ar = "جارٍ تجهيز طاولة لك...",
};

// The round trip to the room server in the language's digits, which `AsTyped` keeps beside the unit " ms" that every
// language reads. A label that follows the language shows it from the left, as a number with its unit.
inline LocalizedText PingText(int milliseconds) {
  LocalizedText text;
  // A language that is not in `kGameLanguages` would keep whatever text a new `LocalizedText`
  // starts with.
  for (const GameLanguage language : kGameLanguages) {
    // For 87, `std::to_string` gives "87", `LocalDigits` puts it in the digits of the language,
    // and `AsTyped` takes the result. The unit is added last, so neither call sees it and it is
    // the same in all six texts.
    text.In(language) = AsTyped(LocalDigits(std::to_string(milliseconds), language)) + " ms";
  }
  return text;
}

}  // namespace dicehaven
