/*
 * Holds the help texts for coins, tickets, vouchers and experience, each a constant with the same
 * answer in six languages. The ways to earn are plain words, not drawn from the game's rules, so a
 * change in how something is earned has to be written into each language by hand. Long sentences
 * are split into adjacent string literals, which the language joins with nothing in between.
 */
#pragma once

#include "base/localized_text.h"

// What the shop window tells the player: how each currency is earned.
namespace dicehaven::window_texts {

// The list is left open in each language, as with "various other ways" in the English, so one more
// source of coins does not make it untrue. Where a sentence is split, the space belongs at the end
// of the earlier piece: "de otras " and "formas." join to "de otras formas.", and without that
// space the two words would run together.
inline const LocalizedText kHowToEarnCoins{
    .fa = "سکه را میتوان از راه های مختلفی به دست آورد : بردن بازی، فروشگاه، جعبه های جابزه، هدیه روزانه و ...",
    .en = "Coins can be earned by winning games, from shop, Loot Boxes, daily rewards, and various other ways",
    .es =
        "Las monedas se pueden ganar ganando juegos, en la tienda, en cajas de botín, recompensas diarias y de otras "
        "formas.",
    .ru =
        "Монеты можно заработать, выигрывая игры, в магазине, в ящиках с добычей, в ежедневных наградах и другими "
        "способами.",
    .tr =
        "Madeni paralar oyun kazanarak, mağazadan, Ganimet Kutularından, günlük ödüllerden ve diğer çeşitli yollardan "
        "kazanılabilir.",
    .ar =
        "يمكن ربح العملات المعدنية من خلال الفوز بالألعاب، من المتجر، وصناديق الغنائم، والمكافآت اليومية، والعديد من "
        "الطرق الأخرى",
};

// The shop sells nothing for money, so the ticket counter's help names coins alone where it once named both. The
// Turkish is its own, and "LootBoxes" is said in the language of the text.
inline const LocalizedText kHowToEarnTickets{
    .fa =
        "بلیط را می توان از بردن بازی نرمال و آفلاین، بلیط روزانه (فقط پلاس)، فروشگاه، جعبه جایزه و راه های دیگر به "
        "دست آورد.",
    .en =
        "Tickets can be earned by winning Quick Match or Offline Games, daily Free tickets (only for plus "
        "subscribers), from shop (with coins), from LootBoxes, and some other ways",
    .es =
        "Los boletos se pueden obtener ganando partidas rápidas o juegos sin conexión, boletos gratuitos diarios (solo "
        "para suscriptores plus), en la tienda (con monedas), en cajas de botín y de otras maneras.",
    .ru =
        "Билеты можно заработать, выиграв быстрый матч или оффлайн-игры, ежедневные бесплатные билеты (только для "
        "подписчиков Plus), в магазине (за монеты), в лутбоксах и некоторыми другими способами.",
    .tr =
        "Biletler; hızlı maçları ve çevrimdışı oyunları kazanarak, günlük ücretsiz biletlerle (yalnızca Plus "
        "üyelerine), mağazadan (altınla), kutulardan ve başka yollarla kazanılır.",
    .ar =
        "يمكن الحصول على التذاكر من خلال الفوز بمباراة سريعة أو ألعاب غير متصلة بالإنترنت، وتذاكر مجانية يومية (فقط "
        "للمشتركين الزائدين)، ومن المتجر (بالعملات المعدنية)، ومن صناديق الغنائم، وبعض الطرق الأخرى",
};

// Unlike the other three texts, this one names a closed list: tickets and boxes. All but the
// Persian say outright that there is no other way, so a third source of vouchers would make those
// five untrue and call for new wording, not just for a longer list.
inline const LocalizedText kHowToEarnVouchers{
    .fa = "کپن ها را می توان با بلیط خرید و یا از درون جعبه های جایزه به دست آورد",
    .en = "Vouchers can only be bought with tickets or from Lootboxes.",
    .es = "Los vales solo se consiguen con boletos o en las cajas.",
    .ru = "Ваучеры можно купить только за билеты или в лутбоксах.",
    .tr = "Kuponlar yalnızca biletle alınır ya da kutulardan çıkar.",
    .ar = "لا يمكن شراء القسائم إلا بالتذاكر أو من صناديق الغنائم.",
};

// The examples are things done during a game, such as hitting a checker or rolling a double, where
// the other texts also name places like the shop and the boxes. They are examples and not the full
// rule: each language introduces them with its own "like" or "such as", so another rewarded action
// can be left out without making the text wrong.
inline const LocalizedText kHowToEarnExperience{
    .fa =
        "تجربه با بازی کردن و فعالیت های داخل بازی مثل: زدن مهره، تاس جفت آوردن و جلوگیری از حریف برای نشاندن مهره به "
        "دست می آید.",
    .en =
        "Experience points can be earned by playing games, doing activities inside games like: hitting checkers, "
        "gaining double rolls, stopping opponent to enter with the dead checker, etc... ",
    .es =
        "Los puntos de experiencia se pueden ganar jugando juegos, realizando actividades dentro de los juegos como: "
        "golpear fichas, obtener tiradas dobles, detener al oponente para que entre con la ficha muerta, etc.",
    .ru =
        "Очки опыта можно заработать, играя в игры, выполняя внутриигровые действия, например: удары по шашкам, "
        "получение двойных бросков, не позволяя противнику войти с мертвой шашкой и т. д.",
    .tr =
        "Deneyim puanları, oyun oynayarak, oyun içinde aşağıdaki gibi aktiviteler yaparak kazanılabilir: dama vurmak, "
        "çift atış kazanmak, ölü taşla rakibin girişini durdurmak vb.",
    .ar =
        "يمكن الحصول على نقاط الخبرة من خلال ممارسة الألعاب، والقيام بالأنشطة داخل الألعاب مثل: ضرب قطع الداما، "
        "والحصول على لفات مزدوجة، ومنع الخصم من الدخول بقطعة الداما الميتة، وما إلى ذلك...",
};

}  // namespace dicehaven::window_texts
