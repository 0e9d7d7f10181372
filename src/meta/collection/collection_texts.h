/*
 * Holds the messages that tell a player what an item needs or where it comes from, each as one
 * LocalizedText in Persian, English, Spanish, Russian, Turkish and Arabic. The constants are
 * inline, so the source files that include them share one object instead of making copies of their
 * own. The initialisers name their fields, and C++ wants those in the order in which LocalizedText
 * declares them.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::collection_texts {

// The Persian line speaks of choosing an item and the others of a feature, so the two readings
// agree only where an item is being chosen.
inline const LocalizedText kNeedsPlus{
    .fa = "برای انتخاب این آیتم باید اشتراک پلاس Dicehaven داشته باشی",
    .en = "You need an active plus subscription for this feature!",
    .es = "¡Necesita una suscripción activa plus para esta función!",
    .ru = "Для этой функции вам нужна активная подписка Plus!",
    .tr = "Bu özellik için aktif bir plus aboneliğine ihtiyacınız var!",
    .ar = "أنت بحاجة إلى اشتراك نشط زائد لهذه الميزة!",
};

// Names VIP beside plus, where kNeedsPlus speaks of plus alone.
inline const LocalizedText kPlusOnly{
    .fa = "مخصوص مشترکین پلاس / وی آی پی!",
    .en = "This item is only available for backgammon plus/vip users",
    .es = "Este artículo solo está disponible para usuarios de backgammon plus/vip",
    .ru = "Этот предмет доступен только для пользователей Backgammon Plus/VIP.",
    .tr = "Bu öğe yalnızca tavla plus/vip kullanıcıları için geçerlidir",
    .ar = "هذا العنصر متاح فقط لمستخدمي لعبة الطاولة plus/vip",
};

// The Spanish says aventuras where kNoFestival says festival, so a search for one word misses the
// other.
inline const LocalizedText kFestivalOnly{
    .fa = "از طریق بسته های فستیوال به دستش بیار!",
    .en = "This item is only available on Festivals",
    .es = "Este artículo solo está disponible en aventuras",
    .ru = "Этот предмет доступен только на фестивалях.",
    .tr = "Bu öğe yalnızca Festivallerde mevcuttur",
    .ar = "هذا العنصر متاح فقط في المهرجانات",
};

// The unlock window's way to the battle pass, when no festival runs.
inline const LocalizedText kNoFestival{
    .fa = "در حال حاضر فستیوالی برقرار نیست، فستیوال ها در ابتدای هر فصل از سال شروع میشن!",
    .en = "No Festival is available at this time, festivals usually start at the beginning of each season!",
    .es =
        "¡En este momento no hay ningún festival disponible! Los festivales suelen comenzar al inicio de cada "
        "temporada.",
    .ru = "В данный момент фестивали недоступны, фестивали обычно начинаются в начале каждого сезона!",
    .tr = "Şu anda herhangi bir Festival mevcut değil, festivaller genellikle her sezonun başında başlar!",
    .ar = "لا يوجد مهرجان متاح في هذا الوقت، عادةً ما تبدأ المهرجانات في بداية كل موسم!",
};

// Close to kFestivalOnly but a text of its own, so a change to one does not reach the other.
inline const LocalizedText kFestivalDice{
    .fa = "این آیتم در بسته های فستیوال موجود است!",
    .en = "This item only exists in Festivals!",
    .es = "¡Este objeto solo existe en Aventuras!",
    .ru = "Этот предмет существует только на фестивалях!",
    .tr = "Bu öğe yalnızca Festivallerde mevcuttur!",
    .ar = "هذا العنصر موجود فقط في المهرجانات!",
};

inline const LocalizedText kWeekendOnly{
    .fa = "موجود در بسته های پیشنهاد آخر هفته!",
    .en = "This item is available in weekend special offers",
    .es = "Este artículo está disponible en ofertas especiales de fin de semana",
    .ru = "Этот товар доступен в специальных предложениях выходного дня.",
    .tr = "Bu ürün hafta sonuna özel tekliflerde mevcuttur",
    .ar = "هذا العنصر متوفر في العروض الخاصة في عطلة نهاية الأسبوع",
};

}  // namespace dicehaven::collection_texts
