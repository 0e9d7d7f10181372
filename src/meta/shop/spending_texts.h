/*
 * Each message is one inline constant that carries its wording in six languages, so that all the
 * files including the header share a single object. The voucher purchase passes kNotEnoughVouchers
 * by address to its closing step, which shows it in a pop-up. None of the texts has a placeholder,
 * so neither a price nor a balance can appear in them.
 */
#pragma once

#include "base/localized_text.h"

// What the spending of coins, tickets and vouchers tells the player. The backend's silence has its words in
// economy_texts.h.
namespace dicehaven::spending_texts {

// Designated initializers must follow the order in which LocalizedText declares its fields, here
// and in the other texts.
inline const LocalizedText kNoInternet{
    .fa = "اینترنت قطع و یا ضعیف است، لطفا بازی را دوباره باز کنید",
    .en = "There is no internet connection, please restart the game.",
    .es = "No hay conexión a Internet, reinicia el juego.",
    .ru = "Нет подключения к Интернету, пожалуйста, перезапустите игру.",
    .tr = "İnternet bağlantısı yok, lütfen oyunu yeniden başlatın.",
    .ar = "لا يوجد اتصال بالإنترنت، يرجى إعادة تشغيل اللعبة.",
};

inline const LocalizedText kNotEnoughCoins{
    .fa = "به اندازه کافی سکه ندارید!",
    .en = "Not enough coins!",
    .es = "¡No hay suficientes monedas!",
    .ru = "Недостаточно монет!",
    .tr = "Yeterli altın yok!",
    .ar = "لا توجد عملات كافية!",
};

inline const LocalizedText kNotEnoughTickets{
    .fa = "به اندازه کافی بلیط ندارید!",
    .en = "Not enough Tickets!",
    .es = "¡No hay suficientes Entradas!",
    .ru = "Недостаточно билетов!",
    .tr = "Yeterli Bilet yok!",
    .ar = "التذاكر غير كافية!",
};

// Used when the balance read from the backend is below the price; a balance equal to the price is
// enough.
inline const LocalizedText kNotEnoughVouchers{
    .fa = "به اندازه کافی کُپُن ندارید!",
    .en = "Not enough Vouchers!",
    .es = "¡No hay suficientes vales!",
    .ru = "Недостаточно ваучеров!",
    .tr = "Yeterli Kupon yok!",
    .ar = "لا توجد قسائم كافية!",
};

// Tickets for coins.
inline const LocalizedText kOnceADay{
    .fa = "این بسته هر روز فقط یک بار قابل خرید است!",
    .en = "You can only buy this once per a day!",
    .es = "¡Solo puedes comprar esto una vez al día!",
    .ru = "Вы можете купить это только один раз в день!",
    .tr = "Bunu günde yalnızca bir kez satın alabilirsiniz!",
    .ar = "يمكنك شراء هذا مرة واحدة فقط في اليوم!",
};

// The voucher purchase does not use this text: its success closes with no message.
inline const LocalizedText kPurchaseSuccessful{
    .fa = "خرید انجام شد!",
    .en = "Purchase Successful",
    .es = "Compra exitosa",
    .ru = "Покупка успешна",
    .tr = "Satın Alma Başarılı",
    .ar = "عملية الشراء ناجحة",
};

}  // namespace dicehaven::spending_texts
