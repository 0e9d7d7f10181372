/*
 * Holds the battle pass's wording in six languages: notices about its tracks, the seasons'
 * headings and the names of rewards. Plain wording is a LocalizedText with one string for a
 * language; wording that follows a number is a CountedText, with a list of forms where the grammar
 * changes with the count. A heading reaches the screen through HeaderOf in the festival's view,
 * which returns the address of one of these constants. Being inline, a constant is one object
 * shared by the sources that include the header, and it lives until the program ends, so that
 * address stays good.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::battle_pass_texts {

// The designated initialisers must keep the order in which the type declares its languages, so a
// further language goes where its member stands there. The Persian text is two literals that the
// compiler joins: the space ending the first is what parts the two words.
inline const LocalizedText kPremiumNeedsPlus{
    .fa =
        "جشنواره ویژه برای شما فعال نیست! با خرید اشتراک پلاس این بخش فعال "
        "می‌شود.",
    .en = "You don't have an active premium Festival! purchasing a plus subscription will activate this feature.",
    .es = "¡No tienes un Festival premium activo! Al comprar una suscripción Plus se activará esta función.",
    .ru = "У вас нет активного премиум-фестиваля! Подписка Plus откроет эту возможность.",
    .tr = "Ayrıcalıklı Festivalin etkin değil! Plus aboneliği satın alınca bu özellik açılır.",
    .ar = "ليس لديك مهرجان مميز نشط! شراء اشتراك بلس يفعّل هذه الميزة.",
};

// Names the feature in the same terms as kPremiumNeedsPlus in each language, so a change of term
// belongs in both.
inline const LocalizedText kPremiumActive{
    .fa = "جشنوارهٔ ویژه برای شما فعال است!",
    .en = "Premium Festival is activated for you!",
    .es = "¡El Festival premium está activado para ti!",
    .ru = "Премиум-фестиваль для вас активен!",
    .tr = "Ayrıcalıklı Festival senin için etkin!",
    .ar = "المهرجان المميز مفعّل لك!",
};
inline const LocalizedText kFreeRewards{
    .fa = "جایزه‌های رایگان را همه می‌توانند بگیرند!",
    .en = "Free Rewards can be obtained by everyone!",
    .es = "¡Las recompensas gratuitas son para todos!",
    .ru = "Бесплатные награды доступны всем!",
    .tr = "Ücretsiz ödülleri herkes alabilir!",
    .ar = "الجوائز المجانية متاحة للجميع!",
};
// Names no cause and has no placeholder, so it can be shown as it stands after any failure.
inline const LocalizedText kSomethingWeird{
    .fa = "مشکلی پیش آمد، لطفاً دوباره تلاش کنید!",
    .en = "something weird happened, please try again!",
    .es = "¡Algo raro ha pasado, inténtalo de nuevo!",
    .ru = "Что-то пошло не так, попробуйте ещё раз!",
    .tr = "Tuhaf bir şey oldu, lütfen tekrar dene!",
    .ar = "حدث شيء غريب، يرجى المحاولة مرة أخرى!",
};
inline const LocalizedText kCompleted{.fa = "کامل شد!",
                                      .en = "Completed!",
                                      .es = "¡Completado!",
                                      .ru = "Завершено!",
                                      .tr = "Tamamlandı!",
                                      .ar = "اكتمل!"};

// The season's title over its page.
inline const LocalizedText kChristmasFestival{.fa = "جشنوارهٔ کریسمس!",
                                              .en = "Christmas Festival!",
                                              .es = "¡Festival de Navidad!",
                                              .ru = "Рождественский фестиваль!",
                                              .tr = "Noel Festivali!",
                                              .ar = "مهرجان عيد الميلاد!"};
inline const LocalizedText kFallFestival{.fa = "جشنوارهٔ پاییز!",
                                         .en = "Fall Festival!",
                                         .es = "¡Festival de otoño!",
                                         .ru = "Осенний фестиваль!",
                                         .tr = "Sonbahar Festivali!",
                                         .ar = "مهرجان الخريف!"};
// Also the heading while no festival runs: HeaderOf returns it for FestivalMode::None as well, so
// a change here shows outside the summer too.
inline const LocalizedText kSummerFestival{.fa = "جشنوارهٔ تابستان!",
                                           .en = "Summer Festival!",
                                           .es = "¡Festival de verano!",
                                           .ru = "Летний фестиваль!",
                                           .tr = "Yaz Festivali!",
                                           .ar = "مهرجان الصيف!"};
// A further season needs a heading here and a case in HeaderOf. For a mode without a case that
// returns null, and ApplyFestivalTheme leaves before it sets the heading, the pictures and the
// page's background.
inline const LocalizedText kSpringFestival{.fa = "جشنوارهٔ بهار!",
                                           .en = "Spring Festival!",
                                           .es = "¡Festival de primavera!",
                                           .ru = "Весенний фестиваль!",
                                           .tr = "Bahar Festivali!",
                                           .ar = "مهرجان الربيع!"};

inline const LocalizedText kAvatar{
    .fa = "چهره", .en = "Avatar", .es = "Avatar", .ru = "Аватар", .tr = "Avatar", .ar = "صورة رمزية"};
inline const LocalizedText kCheckerSet{.fa = "دست مهره",
                                       .en = "Checker Set",
                                       .es = "Juego de fichas",
                                       .ru = "Набор шашек",
                                       .tr = "Pul takımı",
                                       .ar = "طقم أحجار"};
// The {} marks where the title's own name goes, so each language must keep it: "Champion" reads
// "Title: Champion" in English.
inline const LocalizedText kTitle{
    .fa = "لقب: {}", .en = "Title: {}", .es = "Título: {}", .ru = "Титул: {}", .tr = "Unvan: {}", .ar = "لقب: {}"};
inline const LocalizedText kSticker{
    .fa = "برچسب", .en = "Sticker", .es = "Pegatina", .ru = "Стикер", .tr = "Çıkartma", .ar = "ملصق"};
inline const LocalizedText kLootBox{
    .fa = "صندوق", .en = "LootBox", .es = "Caja", .ru = "Сундук", .tr = "Kutu", .ar = "صندوق"};
// A whole phrase instead of an adjective added to kLootBox, because the order differs: the
// adjective follows the noun in Persian, Spanish and Arabic and comes before it in the others.
inline const LocalizedText kLegendaryLootBox{.fa = "صندوق افسانه‌ای",
                                             .en = "Legendary LootBox",
                                             .es = "Caja legendaria",
                                             .ru = "Легендарный сундук",
                                             .tr = "Efsanevi kutu",
                                             .ar = "صندوق أسطوري"};
// The forms run from the singular up. English and Spanish have two, for 1 and for more. Russian
// has three: 1 and 21 take the first, 2 to 4 and 22 to 24 the second, 5 to 20 the third. Arabic
// has five: 1, 2, 3 to 10, 11 to 99, and round hundreds. Persian and Turkish leave the noun
// unchanged after a number, so one string does.
inline const CountedText kCommonVouchers{
    .fa = "{} کوپن معمولی",
    .en = {"{} Common Voucher", "{} Common Vouchers"},
    .es = {"{} vale común", "{} vales comunes"},
    .ru = {"{} обычный ваучер", "{} обычных ваучера", "{} обычных ваучеров"},
    .tr = "{} sıradan kupon",
    .ar = {"قسيمة عادية واحدة", "قسيمتان عاديتان", "{} قسائم عادية", "{} قسيمة عادية", "{} قسيمة عادية"},
};
// The first two Arabic forms hold no {}: their words already say one and two. The later forms need
// it, or the count would not show.
inline const CountedText kRareVouchers{
    .fa = "{} کوپن کمیاب",
    .en = {"{} Rare Voucher", "{} Rare Vouchers"},
    .es = {"{} vale raro", "{} vales raros"},
    .ru = {"{} редкий ваучер", "{} редких ваучера", "{} редких ваучеров"},
    .tr = "{} nadir kupon",
    .ar = {"قسيمة نادرة واحدة", "قسيمتان نادرتان", "{} قسائم نادرة", "{} قسيمة نادرة", "{} قسيمة نادرة"},
};
// The last two Arabic forms read alike because the noun is singular after both 11 and 100; the
// list goes by position, so both stand.
inline const CountedText kEpicVouchers{
    .fa = "{} کوپن حماسی",
    .en = {"{} Epic Voucher", "{} Epic Vouchers"},
    .es = {"{} vale épico", "{} vales épicos"},
    .ru = {"{} эпический ваучер", "{} эпических ваучера", "{} эпических ваучеров"},
    .tr = "{} destansı kupon",
    .ar = {"قسيمة ملحمية واحدة", "قسيمتان ملحميتان", "{} قسائم ملحمية", "{} قسيمة ملحمية", "{} قسيمة ملحمية"},
};
// Adjective and noun change together, so each form holds the full phrase: the Russian adjective
// differs between 1 and 3, and the noun changes again at 5.
inline const CountedText kLegendaryVouchers{
    .fa = "{} کوپن افسانه‌ای",
    .en = {"{} Legendary Voucher", "{} Legendary Vouchers"},
    .es = {"{} vale legendario", "{} vales legendarios"},
    .ru = {"{} легендарный ваучер", "{} легендарных ваучера", "{} легендарных ваучеров"},
    .tr = "{} efsanevi kupon",
    .ar = {"قسيمة أسطورية واحدة", "قسيمتان أسطوريتان", "{} قسائم أسطورية", "{} قسيمة أسطورية", "{} قسيمة أسطورية"},
};
// Uses the same word for a set as kCheckerSet in each language, so the two rewards read as a pair.
inline const LocalizedText kDiceSet{.fa = "دست تاس",
                                    .en = "Dice Set",
                                    .es = "Juego de dados",
                                    .ru = "Набор костей",
                                    .tr = "Zar takımı",
                                    .ar = "طقم نرد"};

}  // namespace dicehaven::battle_pass_texts
