/*
 * These constants hold the wording of the shop's product cards in six languages. A `CountedText`
 * carries several forms of a line, because the noun changes with the number: English and Spanish
 * have two forms, Russian three, Arabic five, and Persian and Turkish one. A `LocalizedText` is a
 * single fixed string per language. Two of the constants are built from others when the program
 * starts, so each must stay below the one it copies.
 */
#pragma once

#include "base/localized_text.h"

// What the shop's own product cards say.
namespace dicehaven::shop_product_texts {

// Titles; "{}" is the number of boxes or tickets.
inline const CountedText kBoxes{
    .fa = "{} عدد جعبه شانسی",
    .en = {"{} LootBox", "{} LootBoxes"},
    .es = {"{} Caja de botín", "{} Cajas de botín"},
    .ru = {"{} Лутбокс", "{} Лутбокса", "{} Лутбоксов"},
    .tr = "{} Ganimet Kutusu",
    .ar = {"{} صندوق الغنائم", "{} صندوقا الغنائم", "{} صناديق الغنائم", "{} صناديق الغنائم", "{} صناديق الغنائم"},
};
// The Persian has always run its bracket on from the word before, with no space, and keeps it so. The Arabic closes
// no bracket.
inline const CountedText kLegendaryBoxes{
    .fa = "{} عدد جعبه شانسی(زیرخاکی)",
    .en = {"{} Legendary Box", "{} Legendary Boxes"},
    .es = {"{} Caja Legendaria", "{} Cajas Legendarias"},
    .ru = {"{} Легендарная коробка", "{} Легендарные коробки", "{} Легендарных коробок"},
    .tr = "{} Efsanevi Kutu",
    .ar = {"{} الصندوق الأسطوري", "{} الصندوقان الأسطوريان", "{} الصناديق الأسطورية", "{} الصناديق الأسطورية",
           "{} الصناديق الأسطورية"},
};
// The first two Arabic forms spell out "one ticket" and "two tickets" and have no "{}", so the
// figure appears only from the third form on. Whatever fills these lines must accept a form
// without a placeholder. The three Russian forms follow the grammar of numbers, as in 1 билет, 3
// билета and 5 билетов.
inline const CountedText kTickets{
    .fa = "{} بلیط",
    .en = {"{} Ticket", "{} Tickets"},
    .es = {"{} boleto", "{} boletos"},
    .ru = {"{} билет", "{} билета", "{} билетов"},
    .tr = "{} Bilet",
    .ar = {"تذكرة واحدة", "تذكرتان", "{} تذاكر", "{} تذكرة", "{} تذكرة"},
};
// "{}" is the number of vouchers.
inline const CountedText kCommonVouchers{
    .fa = "کپن معمولی ×{}",
    .en = {"Common Voucher ×{}", "Common Vouchers ×{}"},
    .es = {"Vale común ×{}", "Vales comunes ×{}"},
    .ru = {"Обычный ваучер ×{}", "Обычные ваучеры ×{}", "Обычные ваучеры ×{}"},
    .tr = "Sıradan Kupon ×{}",
    .ar = {"قسيمة عادية ×{}", "قسيمتان عاديتان ×{}", "قسائم عادية ×{}", "قسائم عادية ×{}", "قسائم عادية ×{}"},
};

// The line under the title, of one box or one ticket; "{}" is its price. The Spanish of the legendary box writes its
// coins with a capital.
inline const CountedText kEachBoxForCoins{
    .fa = "هر جعبه شانس: {} سکه",
    .en = {"Each LootBox: {} Coin", "Each LootBox: {} Coins"},
    .es = {"Cada Caja cuesta: = {} moneda", "Cada Caja cuesta: = {} monedas"},
    .ru = {"Каждый лутбокс: {} Монета", "Каждый лутбокс: {} Монеты", "Каждый лутбокс: {} Монет"},
    .tr = "Her Ganimet Kutusu: {} Para",
    .ar = {"كل صندوق غنائم: {} عملة معدنية", "كل صندوق غنائم: {} عملة معدنية", "كل صندوق غنائم: {} عملات معدنية",
           "كل صندوق غنائم: {} عملة معدنية", "كل صندوق غنائم: {} عملة معدنية"},
};
// Starts as a copy of `kEachBoxForCoins`, so a change to that line's Persian, English, Russian,
// Turkish or Arabic reaches this one too. It must stay below that constant, which has to be
// initialized before it is copied.
inline const CountedText kEachLegendaryBoxForCoins = [] {
  CountedText line = kEachBoxForCoins;
  // Both Spanish forms are replaced together; a change to the Spanish wording of the ordinary box
  // therefore has to be repeated here by hand.
  line.es = {"Cada Caja cuesta: = {} Moneda", "Cada Caja cuesta: = {} Monedas"};
  return line;
}();
// The form is chosen by the price, not by how many boxes the card sells. In Arabic a price of one
// or two tickets is written in words, without a figure.
inline const CountedText kEachBoxForTickets{
    .fa = "هر جعبه: {} بلیط",
    .en = {"Each box: {} Ticket", "Each box: {} Tickets"},
    .es = {"Cada caja: {} boleto", "Cada caja: {} boletos"},
    .ru = {"Каждый сундук: {} билет", "Каждый сундук: {} билета", "Каждый сундук: {} билетов"},
    .tr = "Kutu başı: {} bilet",
    .ar = {"كل صندوق: تذكرة واحدة", "كل صندوق: تذكرتان", "كل صندوق: {} تذاكر", "كل صندوق: {} تذكرة",
           "كل صندوق: {} تذكرة"},
};
// The "1" that opens the Russian line is fixed text for one ticket; only the price is filled in.
// The Arabic spells out one and two coins, whereas `kEachBoxForCoins` keeps the figure in all five
// of its Arabic forms.
inline const CountedText kEachTicket{
    .fa = "هر بلیط: {} سکه",
    .en = {"Each ticket: {} Coin", "Each ticket: {} Coins"},
    .es = {"Cada boleto: {} moneda", "Cada boleto: {} monedas"},
    .ru = {"1 билет: {} монета", "1 билет: {} монеты", "1 билет: {} монет"},
    .tr = "Bilet başı: {} altın",
    .ar = {"كل تذكرة: عملة واحدة", "كل تذكرة: عملتان", "كل تذكرة: {} عملات", "كل تذكرة: {} عملة", "كل تذكرة: {} عملة"},
};
// Has no "{}" and no plural forms, so it is a plain `LocalizedText` and not a counted line like
// its neighbours.
inline const LocalizedText kForCommonItems{
    .fa = "برای آیتم‌های معمولی",
    .en = "For common items",
    .es = "Para objetos comunes",
    .ru = "Для обычных предметов",
    .tr = "Sıradan öğeler için",
    .ar = "للعناصر العادية",
};

// The price lines. The Persian shows the price in whole coins or tickets; "{}" is the price.
inline const CountedText kPriceInCoins{
    .fa = "{} سکه",
    .en = {"{} Coin", "{} Coins"},
    .es = {"{} Moneda", "{} Monedas"},
    .ru = {"{} Монета", "{} Монеты", "{} Монет"},
    .tr = "{} Para",
    .ar = {"{} عملة معدنية", "{} عملة معدنية", "{} عملات معدنية", "{} عملة معدنية", "{} عملة معدنية"},
};
// Each language puts its word for "price" before the amount, which `kPriceInCoins` does not. The
// Spanish calls a ticket "Entrada" here and "boleto" in the lines above, so a search for one word
// misses the other. All five Arabic forms keep the figure, even for one and two.
inline const CountedText kPriceInTickets{
    .fa = "قیمت: {} بلیط",
    .en = {"Price: {} Ticket", "Price: {} Tickets"},
    .es = {"Precio: {} Entrada", "Precio: {} Entradas"},
    .ru = {"Цена: {} Билет", "Цена: {} Билета", "Цена: {} Билетов"},
    .tr = "Fiyat: {} Bilet",
    .ar = {"سعر: {} تذكرة", "سعر: {} تذكرة", "سعر: {} تذاكر", "سعر: {} تذكرة", "سعر: {} تذكرة"},
};

// What a tap would do, when it would not simply buy.
inline const LocalizedText kTapForPrice{
    .fa = "بزن تا قیمت را ببینی",
    .en = "Tap for today's price",
    .es = "Precio: toca aquí",
    .ru = "Цена по нажатию",
    .tr = "Fiyat için dokun",
    .ar = "اضغط لمعرفة السعر",
};
// The short form for the card itself; `kClosedFromOurSide` says the same in a full sentence for
// the pop-up.
inline const LocalizedText kClosedForNow{
    .fa = "فعلا بسته است",
    .en = "Closed for now",
    .es = "Cerrado por ahora",
    .ru = "Пока закрыто",
    .tr = "Şimdilik kapalı",
    .ar = "مغلق حاليا",
};
// Speaks of a purchase already made today, whereas `kOncePerDay` states the limit itself.
inline const LocalizedText kBoughtToday{
    .fa = "امروز خریدی",
    .en = "Bought today",
    .es = "Comprado hoy",
    .ru = "Куплено сегодня",
    .tr = "Bugün alındı",
    .ar = "اشتريته اليوم",
};
// The card's short form of the limit that `kOnlyOncePerDay` explains in a pop-up.
inline const LocalizedText kOncePerDay{
    .fa = "روزی یک بار",
    .en = "Once a day",
    .es = "Una vez al día",
    .ru = "Раз в день",
    .tr = "Günde bir kez",
    .ar = "مرة في اليوم",
};
// Fits a voucher pack whose tickets were taken while its vouchers are still owed, the case kept
// under `kPurchaseNotConsumedKey`. Its wording asks for another tap.
inline const LocalizedText kPackOnItsWay{
    .fa = "بسته در راه است: بزن",
    .en = "Pack on its way: tap",
    .es = "Paquete en camino: toca",
    .ru = "Пакет в пути: нажмите",
    .tr = "Paket yolda: dokun",
    .ar = "حزمة في الطريق: اضغط",
};

// Pop-ups.
inline const LocalizedText kClosedFromOurSide{
    .fa = "این بسته موقتا از سمت سرور مسدود شده است. لطفا بعدا تلاش کنید",
    .en = "This package is temporarily closed from our side.",
    .es = "Este paquete está temporalmente cerrado por nuestra parte.",
    .ru = "Данный пакет временно закрыт с нашей стороны.",
    .tr = "Bu paket tarafımızdan geçici olarak kapatılmıştır.",
    .ar = "هذه الحزمة مغلقة مؤقتا من جانبنا.",
};
// The player is told no cause, only the number 149. The number is written into each translation
// and is not a placeholder, so changing it means editing all six strings. This message asks the
// player to wait, while `kDataInterrupted` and `kErrorOnOurSide` ask for a restart.
inline const LocalizedText kCountryNotKnown{
    .fa = "خطا: 149، لطفا صبر کنید...",
    .en = "Error: 149, please wait...",
    .es = "Error: 149, espera...",
    .ru = "Ошибка: 149, подождите...",
    .tr = "Hata: 149, lütfen bekleyin...",
    .ar = "خطأ: 149، يرجى الانتظار...",
};
// Says that the package data arrived incomplete, and asks for a restart in every language.
inline const LocalizedText kDataInterrupted{
    .fa = "اطلاعات بسته از سرور بصورت ناقص دانلود شده است، لطفا بازی را بسته و دوباره باز کنید.",
    .en = "Downloading package data has been interrupted, please restart the game",
    .es = "Se ha interrumpido la descarga de datos del paquete, reinicia el juego",
    .ru = "Загрузка данных пакета прервана, перезапустите игру.",
    .tr = "Paket verilerinin indirilmesi kesintiye uğradı, lütfen oyunu yeniden başlatın",
    .ar = "لقد انقطع تنزيل بيانات الحزمة، يرجى إعادة تشغيل اللعبة",
};
// A full sentence for the pop-up, so it can be longer than the card's `kOncePerDay`.
inline const LocalizedText kOnlyOncePerDay{
    .fa = "فقط روزی یک بار می تونی اینو بخری!",
    .en = "This product is only available once per a day!",
    .es = "¡Este producto solo está disponible una vez al día!",
    .ru = "Этот товар доступен только один раз в день!",
    .tr = "Bu ürün günde yalnızca bir kez kullanılabilir!",
    .ar = "هذا المنتج متوفر مرة واحدة فقط في اليوم!",
};
// Also the base of `kError1023`: an edit here changes that message too, and its number is joined
// to whatever these strings end with.
inline const LocalizedText kErrorOnOurSide{
    .fa = "مشکلی پیش آمده است، لطفا بازی را بسته و دوباره باز کنید.",
    .en = "There was an error on our side, please restart the game",
    .es = "Hubo un error de nuestra parte, reinicie el juego",
    .ru = "Произошла ошибка на нашей стороне, пожалуйста, перезапустите игру.",
    .tr = "Bizim tarafımızdan bir hata oluştu, lütfen oyunu yeniden başlatın",
    .ar = "لقد حدث خطأ من جانبنا، يرجى إعادة تشغيل اللعبة",
};
// The same, numbered for a box bought with tickets.
inline const LocalizedText kError1023 = [] {
  // A copy, so that the number is not added to `kErrorOnOurSide` itself.
  LocalizedText error = kErrorOnOurSide;
  // The number follows the last character with no space between: the English ends in "restart the
  // game1023", and the Russian, which closes with a full stop, in "игру.1023".
  for (const GameLanguage language : kGameLanguages) error.In(language) += "1023";
  return error;
}();

}  // namespace dicehaven::shop_product_texts
