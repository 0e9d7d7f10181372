/*
 * Holds the short messages of the match's flow as constants, each worded in six languages.
 * LocalizedText is an aggregate filled by designated initializers, which must keep the order in
 * which its fields are declared; a language left out still compiles, so a gap does not show at
 * build time. The constants are inline, so a program that includes this header in many places has
 * one object of each, not a copy per source file.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::flow_texts {

inline const LocalizedText kPlusOnly{
    .fa = "برای انتخاب این آیتم باید اشتراک پلاس Dicehaven داشته باشی",
    .en = "You need an active plus subscription for this feature!",
    .es = "¡Necesita una suscripción activa plus para esta función!",
    .ru = "Для этой функции вам нужна активная подписка Plus.",
    .tr = "Bu özellik için aktif bir plus aboneliğine ihtiyacınız var",
    .ar = "أنت بحاجة إلى اشتراك نشط زائد لهذه الميزة",
};

// The Persian wording alone names examples of festivals; the others only say that none is active.
// A change to the list therefore touches one line.
inline const LocalizedText kNoFestival{
    .fa = "در حال حاضر فستیوالی توی Dicehaven برپا نیست! (یلدا، کریسمس، هالووین، ولنتاین و ...)",
    .en = "No active festival...",
    .es = "Ningún festival activo...",
    .ru = "Никакого активного фестиваля...",
    .tr = "Aktif festival yok...",
    .ar = "لا يوجد مهرجان فعال...",
};

inline const LocalizedText kUnderConstruction{
    .fa = "داریم میز رو تعمیر می کنیم! بعدا بیا",
    .en = "Under construction, please try later",
    .es = "En construcción, intente más tarde",
    .ru = "В разработке, попробуйте позже",
    .tr = "Yapım aşamasındadır, lütfen daha sonra deneyin",
    .ar = "قيد الإنشاء، يرجى المحاولة لاحقًا",
};

// Tells of an effect on the next visit to the menu, so nothing need move on the screen when it is
// shown.
inline const LocalizedText kFavoriteSet{
    .fa = "دفعه ی بعدی که بیای توی منو، روی این میز برات زوم می کنیم!",
    .en = "Next time you enter the menu, we scroll to this table for you.",
    .es = "La próxima vez que ingrese al menú, nos desplazaremos hasta esta tabla para usted",
    .ru = "В следующий раз, когда вы войдете в меню, мы прокрутим его до этой таблицы.",
    .tr = "Bir dahaki sefere menüye girdiğinizde sizin için bu masaya geçeceğiz.",
    .ar = "في المرة التالية التي تدخل فيها إلى القائمة، سنقوم بالتمرير إلى هذا الجدول لك.",
};

inline const LocalizedText kComingSoon{
    .fa = "به زودی",
    .en = "Coming Soon...",
    .es = "Muy pronto...",
    .ru = "Вскоре...",
    .tr = "Yakında gelecek...",
    .ar = "قريباً...",
};

// The one text here with a slot: {} takes the number, so 8 reads as "8x" in English. Each
// translation must keep exactly one {}, wherever its grammar puts it.
inline const LocalizedText kCubeLimit{
    .fa = "{} برابر",
    .en = "{}x",
    .es = "{}x",
    .ru = "{}x",
    .tr = "{}x",
    .ar = "{} x",
};

inline const LocalizedText kRivalTakes{
    .fa = "حریف داو را قبول کرد",
    .en = "Your rival takes the double",
    .es = "Tu rival acepta el doble",
    .ru = "Соперник принял удвоение",
    .tr = "Rakibin katlamayı kabul etti",
    .ar = "قبل منافسك المضاعفة",
};

// Coins and tickets have a text each, as a rematch checks the two separately and reports a cause
// for each.
inline const LocalizedText kNoCoinsForRematch{
    .fa = "برای بازی مجدد به اندازه کافی سکه نداری",
    .en = "Not enough Coins for rematch",
    .es = "No hay suficientes monedas para la revancha",
    .ru = "Недостаточно монет для матча-реванша",
    .tr = "Rövanş için yeterli Para yok",
    .ar = "لا توجد عملات كافية لمباراة العودة",
};

inline const LocalizedText kNoTicketsForRematch{
    .fa = "برای بازی مجدد به اندازه کافی بلیط نداری",
    .en = "Not enough Tickets for rematch",
    .es = "No hay suficientes boletos para la revancha",
    .ru = "Недостаточно билетов на матч-реванш",
    .tr = "Rövanş için yeterli bilet yok",
    .ar = "التذاكر غير كافية لمباراة العودة",
};

// Names neither side, so it reads correctly whether the request was sent or received.
inline const LocalizedText kNoResponse{
    .fa = "پاسخی دریافت نشد.",
    .en = "No response received.",
    .es = "No se recibió respuesta",
    .ru = "Ответа не получено.",
    .tr = "Yanıt alınmadı.",
    .ar = "لم يتم تلقي أي رد.",
};

inline const LocalizedText kRivalLeft{
    .fa = "حریف میز را ترک کرد.",
    .en = "Your rival has left the table.",
    .es = "Tu rival se ha ido de la mesa.",
    .ru = "Соперник покинул стол.",
    .tr = "Rakibin masadan ayrıldı.",
    .ar = "غادر منافسك الطاولة.",
};

}  // namespace dicehaven::flow_texts
