#pragma once

#include "base/localized_text.h"

// What the shop window tells the player: how each currency is earned.
namespace dicehaven::window_texts {

inline const LocalizedText kHowToEarnCoins{
    .fa = "سکه را میتوان از راه های مختلفی به دست آورد : بردن بازی، فروشگاه، جعبه های جابزه، هدیه روزانه و ...",
    .en = "Coins can be earned by winning games, from shop, Loot Boxes, daily rewards, and various other ways",
    .es =
        "Las monedas se ganan con las victorias, en la tienda, en las cajas, con las recompensas diarias y de otras "
        "maneras.",
    .ru = "Монеты приносят победы в партиях, магазин, сундуки, ежедневные награды и многое другое.",
    .tr = "Altın; oyun kazanarak, mağazadan, kutulardan, günlük ödüllerden ve başka yollarla kazanılır.",
    .ar = "تُكسب العملات بالفوز في المباريات، ومن المتجر والصناديق والمكافآت اليومية، وبطرق أخرى كثيرة.",
};

// The shop sells nothing for money, so the ticket counter's help names coins alone where it once named both.
inline const LocalizedText kHowToEarnTickets{
    .fa =
        "بلیط را می توان از بردن بازی نرمال و آفلاین، بلیط روزانه (فقط پلاس)، فروشگاه، جعبه جایزه و راه های دیگر به "
        "دست آورد.",
    .en =
        "Tickets can be earned by winning Quick Match or Offline Games, daily Free tickets (only for plus "
        "subscribers), from shop (with coins), from LootBoxes, and some other ways",
    .es =
        "Los boletos se ganan con victorias en partidas rápidas y sin conexión, con los boletos gratis del día (solo "
        "para miembros Plus), en la tienda (con monedas), en las cajas y de otras maneras.",
    .ru =
        "Билеты приносят победы в быстрых и офлайн-партиях, ежедневные бесплатные билеты (только для участников Plus), "
        "магазин (за монеты), сундуки и другие способы.",
    .tr =
        "Biletler; hızlı maçları ve çevrimdışı oyunları kazanarak, günlük ücretsiz biletlerle (yalnızca Plus "
        "üyelerine), mağazadan (altınla), kutulardan ve başka yollarla kazanılır.",
    .ar =
        "تُكسب التذاكر بالفوز في المباريات السريعة ومباريات دون إنترنت، ومن التذاكر المجانية اليومية (لأعضاء بلس فقط)، "
        "ومن المتجر (بالعملات)، ومن الصناديق، وبطرق أخرى.",
};

inline const LocalizedText kHowToEarnVouchers{
    .fa = "کپن ها را می توان با بلیط خرید و یا از درون جعبه های جایزه به دست آورد",
    .en = "Vouchers can only be bought with tickets or from Lootboxes.",
    .es = "Los vales solo se consiguen con boletos o en las cajas.",
    .ru = "Ваучеры можно только купить за билеты или найти в сундуках.",
    .tr = "Kuponlar yalnızca biletle alınır ya da kutulardan çıkar.",
    .ar = "لا تُنال القسائم إلا بالتذاكر أو من الصناديق.",
};

inline const LocalizedText kHowToEarnExperience{
    .fa =
        "تجربه با بازی کردن و فعالیت های داخل بازی مثل: زدن مهره، تاس جفت آوردن و جلوگیری از حریف برای نشاندن مهره به "
        "دست می آید.",
    .en =
        "Experience points can be earned by playing games, doing activities inside games like: hitting checkers, "
        "gaining double rolls, stopping opponent to enter with the dead checker, etc... ",
    .es =
        "Los puntos de experiencia se ganan jugando y con lo que haces en la partida: comer fichas, sacar dobles, "
        "impedir que el rival entre desde la barra, etc.",
    .ru =
        "Очки опыта приносят партии и ваши ходы в них: сбитые шашки, дубли, шашка соперника, которая не может войти с "
        "бара, и так далее.",
    .tr =
        "Deneyim puanı oynayarak ve oyundaki hamlelerle kazanılır: pul kırmak, çift atmak, rakibin kırık pulunu içeri "
        "sokmamak gibi.",
    .ar =
        "تُكسب نقاط الخبرة باللعب وبما تفعله في المباراة: ضرب أحجار المنافس، ورمي الأزواج، ومنعه من إدخال حجره المضروب، "
        "وغير ذلك.",
};

}  // namespace dicehaven::window_texts
