/*
 * Holds the words of the notifications in six languages, for the service that schedules them at a
 * pause. The nightly ones are two parallel lists, read by one shared index; the long absence has a
 * single title and body. A text is read with In(language) and handed on as it is, so it must be
 * complete in itself, with no placeholder to fill. The language is settled when the notification
 * is scheduled, so a later change shows only after the next pause.
 */
#pragma once

#include <array>

#include "base/localized_text.h"

namespace dicehaven {

// The nightly notification: title i goes with text i, one pair drawn at random.
inline const std::array kNightsNotificationTitles{
    LocalizedText{.fa = "چای دم کشیده",
                  .en = "The tea is poured",
                  .es = "El té está servido",
                  .ru = "Чай заварен",
                  .tr = "Çay demlendi",
                  .ar = "الشاي جاهز"},
    LocalizedText{.fa = "تاس‌ها هنوز گرم‌اند",
                  .en = "The dice are still warm",
                  .es = "Los dados siguen calientes",
                  .ru = "Кости ещё тёплые",
                  .tr = "Zarlar hâlâ sıcak",
                  .ar = "النرد ما زال دافئًا"},
    LocalizedText{.fa = "یک صندلی خالی است",
                  .en = "A seat is free",
                  .es = "Hay un asiento libre",
                  .ru = "Есть свободное место",
                  .tr = "Bir sandalye boş",
                  .ar = "هناك مقعد شاغر"},
    LocalizedText{.fa = "امتیاز امشب",
                  .en = "Tonight's rating",
                  .es = "La clasificación de esta noche",
                  .ru = "Рейтинг этой ночи",
                  .tr = "Bu gecenin puanı",
                  .ar = "تصنيف الليلة"},
    LocalizedText{.fa = "برگرد سر تخته",
                  .en = "Back to the board",
                  .es = "Vuelve al tablero",
                  .ru = "Вернитесь к доске",
                  .tr = "Tahtaya dön",
                  .ar = "عد إلى اللوحة"},
    LocalizedText{.fa = "دوبل یا نه؟",
                  .en = "Double or not?",
                  .es = "¿Doblar o no?",
                  .ru = "Удваивать или нет?",
                  .tr = "Katlamak mı, değil mi?",
                  .ar = "مضاعفة أم لا؟"},
};

// The order must follow the titles: index 5 joins "Double or not?" with the text about the cube,
// and index 3 joins the rating's title with the wins that lift it. Moving an entry in one list
// alone mixes up the pairs without any error. Both arrays take their length from their entries,
// and the draw covers only the shorter one: with seven titles and six texts, the seventh title
// would never be shown. A new pair therefore needs an entry at the same place in both.
inline const std::array kNightsNotificationBodies{
    LocalizedText{.fa = "میز تو در Dicehaven منتظر است. یک بازی قبل از خواب؟",
                  .en = "Your table at Dicehaven is waiting. One game before bed?",
                  .es = "Tu mesa en Dicehaven te espera. ¿Una partida antes de dormir?",
                  .ru = "Ваш стол в Dicehaven ждёт. Одна партия перед сном?",
                  .tr = "Dicehaven'daki masan seni bekliyor. Uyumadan önce bir oyun?",
                  .ar = "طاولتك في Dicehaven تنتظرك. مباراة واحدة قبل النوم؟"},
    LocalizedText{.fa = "بازیکنان شب پشت میزها نشسته‌اند. بیا و تاس بریز.",
                  .en = "The night players are at the tables. Come and roll.",
                  .es = "Los jugadores de la noche ya están en las mesas. Ven a tirar.",
                  .ru = "Ночные игроки уже за столами. Приходите бросить кости.",
                  .tr = "Gece oyuncuları masalarda. Gel, zar at.",
                  .ar = "لاعبو الليل على الطاولات. تعال وارمِ النرد."},
    LocalizedText{.fa = "کسی در قهوه‌خانه دنبال حریف می‌گردد.",
                  .en = "Someone at the Tea House is looking for a rival.",
                  .es = "Alguien en la Casa de Té busca un rival.",
                  .ru = "Кто-то в чайхане ищет соперника.",
                  .tr = "Çay evinde biri rakip arıyor.",
                  .ar = "شخص ما في المقهى يبحث عن منافس."},
    LocalizedText{.fa = "چند برد امشب امتیازت را بالا می‌برد.",
                  .en = "A few wins tonight lift your rating.",
                  .es = "Unas cuantas victorias esta noche suben tu clasificación.",
                  .ru = "Пара побед сегодня поднимет ваш рейтинг.",
                  .tr = "Bu gece birkaç galibiyet puanını yükseltir.",
                  .ar = "بضعة انتصارات الليلة ترفع تصنيفك."},
    LocalizedText{.fa = "مهره‌هایت چیده شده‌اند. حرکت اول را بزن.",
                  .en = "Your checkers are set up. Make the first move.",
                  .es = "Tus fichas están colocadas. Haz el primer movimiento.",
                  .ru = "Шашки расставлены. Сделайте первый ход.",
                  .tr = "Pulların dizildi. İlk hamleni yap.",
                  .ar = "قطعك مرتبة. قم بالحركة الأولى."},
    LocalizedText{.fa = "مکعب دوبل روی میز است. امشب جرئت دوبل کردن داری؟",
                  .en = "The cube is on the table. Dare to double tonight?",
                  .es = "El cubo está en la mesa. ¿Te atreves a doblar esta noche?",
                  .ru = "Кубик удвоения на столе. Рискнёте удвоить сегодня?",
                  .tr = "Katlama küpü masada. Bu gece katlamaya cesaretin var mı?",
                  .ar = "مكعب المضاعفة على الطاولة. هل تجرؤ على المضاعفة الليلة؟"},
};

// Not part of the draw: every long absence gets this title. The tea house is named here as in the
// third nightly text, so a new name for it has to be changed in both places, language by language;
// the Persian title does without it. The fields must keep this order, because designated
// initialisers have to follow the order in which the struct declares them.
inline const LocalizedText kLongAbsenceNotificationTitle{
    .fa = "دلمان برایت تنگ شده",
    .en = "We miss you at the Tea House",
    .es = "Te echamos de menos en la Casa de Té",
    .ru = "Мы скучаем по вам в чайхане",
    .tr = "Çay evinde seni özledik",
    .ar = "اشتقنا إليك في المقهى",
};

// Shown under the title above, and scheduled even when the nightly lists are empty. The Russian
// texts address the player formally, while the Persian, Spanish, Turkish and Arabic ones use the
// familiar form; a new text should keep to the manner of its language.
inline const LocalizedText kLongAbsenceNotificationBody{
    .fa = "صندلی‌ات کنار پنجره هنوز خالی است. برای یک بازی برگرد.",
    .en = "Your seat by the window is still free. Come back for a game.",
    .es = "Tu asiento junto a la ventana sigue libre. Vuelve a jugar una partida.",
    .ru = "Ваше место у окна всё ещё свободно. Возвращайтесь сыграть партию.",
    .tr = "Pencere kenarındaki yerin hâlâ boş. Bir oyun için geri dön.",
    .ar = "مقعدك بجانب النافذة ما زال شاغرًا. عد لتلعب مباراة.",
};

}  // namespace dicehaven
