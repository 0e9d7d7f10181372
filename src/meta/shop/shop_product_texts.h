#pragma once

#include "base/localized_text.h"

// What the shop's own product cards say.
namespace dicehaven::shop_product_texts {

// Titles; "{}" is the number of boxes or tickets.
inline const CountedText kBoxes{
    .fa = "{} عدد جعبه شانسی",
    .en = {"{} Box", "{} Boxes"},
    .es = {"{} caja", "{} cajas"},
    .ru = {"{} сундук", "{} сундука", "{} сундуков"},
    .tr = "{} Kutu",
    .ar = {"صندوق واحد", "صندوقان", "{} صناديق", "{} صندوقًا", "{} صندوق"},
};
// The Persian has always run its bracket on from the word before, with no space, and keeps it so.
inline const CountedText kLegendaryBoxes{
    .fa = "{} عدد جعبه شانسی(زیرخاکی)",
    .en = {"{} Legendary Box", "{} Legendary Boxes"},
    .es = {"{} caja legendaria", "{} cajas legendarias"},
    .ru = {"{} легендарный сундук", "{} легендарных сундука", "{} легендарных сундуков"},
    .tr = "{} Efsanevi Kutu",
    .ar = {"صندوق أسطوري واحد", "صندوقان أسطوريان", "{} صناديق أسطورية", "{} صندوقًا أسطوريًا", "{} صندوق أسطوري"},
};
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

// The line under the title, of one box or one ticket; "{}" is its price.
inline const CountedText kEachBoxForCoins{
    .fa = "هر جعبه شانس: {} سکه",
    .en = {"Each box: {} Coin", "Each box: {} Coins"},
    .es = {"Cada caja: {} moneda", "Cada caja: {} monedas"},
    .ru = {"Каждый сундук: {} монета", "Каждый сундук: {} монеты", "Каждый сундук: {} монет"},
    .tr = "Kutu başı: {} altın",
    .ar = {"كل صندوق: عملة واحدة", "كل صندوق: عملتان", "كل صندوق: {} عملات", "كل صندوق: {} عملة", "كل صندوق: {} عملة"},
};
inline const CountedText kEachBoxForTickets{
    .fa = "هر جعبه: {} بلیط",
    .en = {"Each box: {} Ticket", "Each box: {} Tickets"},
    .es = {"Cada caja: {} boleto", "Cada caja: {} boletos"},
    .ru = {"Каждый сундук: {} билет", "Каждый сундук: {} билета", "Каждый сундук: {} билетов"},
    .tr = "Kutu başı: {} bilet",
    .ar = {"كل صندوق: تذكرة واحدة", "كل صندوق: تذكرتان", "كل صندوق: {} تذاكر", "كل صندوق: {} تذكرة",
           "كل صندوق: {} تذكرة"},
};
inline const CountedText kEachTicket{
    .fa = "هر بلیط: {} سکه",
    .en = {"Each ticket: {} Coin", "Each ticket: {} Coins"},
    .es = {"Cada boleto: {} moneda", "Cada boleto: {} monedas"},
    .ru = {"1 билет: {} монета", "1 билет: {} монеты", "1 билет: {} монет"},
    .tr = "Bilet başı: {} altın",
    .ar = {"كل تذكرة: عملة واحدة", "كل تذكرة: عملتان", "كل تذكرة: {} عملات", "كل تذكرة: {} عملة", "كل تذكرة: {} عملة"},
};
inline const LocalizedText kForCommonItems{
    .fa = "برای آیتم‌های معمولی",
    .en = "For common items",
    .es = "Para objetos comunes",
    .ru = "Для обычных предметов",
    .tr = "Sıradan öğeler için",
    .ar = "للعناصر العادية",
};

// The price lines. The Persian shows the price in whole coins or tickets; "{}" is the price.
inline const CountedText kPriceInTickets{
    .fa = "قیمت: {} بلیط",
    .en = {"Price: {} Ticket", "Price: {} Tickets"},
    .es = {"Precio: {} boleto", "Precio: {} boletos"},
    .ru = {"Цена: {} билет", "Цена: {} билета", "Цена: {} билетов"},
    .tr = "Fiyat: {} bilet",
    .ar = {"السعر: تذكرة واحدة", "السعر: تذكرتان", "السعر: {} تذاكر", "السعر: {} تذكرة", "السعر: {} تذكرة"},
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
inline const LocalizedText kClosedForNow{
    .fa = "فعلا بسته است",
    .en = "Closed for now",
    .es = "Cerrado por ahora",
    .ru = "Пока закрыто",
    .tr = "Şimdilik kapalı",
    .ar = "مغلق حاليا",
};
inline const LocalizedText kBoughtToday{
    .fa = "امروز خریدی",
    .en = "Bought today",
    .es = "Comprado hoy",
    .ru = "Куплено сегодня",
    .tr = "Bugün alındı",
    .ar = "اشتريته اليوم",
};
inline const LocalizedText kOncePerDay{
    .fa = "روزی یک بار",
    .en = "Once a day",
    .es = "Una vez al día",
    .ru = "Раз в день",
    .tr = "Günde bir kez",
    .ar = "مرة في اليوم",
};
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
    .tr = "Bu paket şimdilik kapalı.",
    .ar = "هذه الحزمة مغلقة مؤقتا من جانبنا.",
};
inline const LocalizedText kCountryNotKnown{
    .fa = "خطا: 149، لطفا صبر کنید...",
    .en = "Error: 149, please wait...",
    .es = "Error: 149, espera...",
    .ru = "Ошибка: 149, подождите...",
    .tr = "Hata: 149, lütfen bekle...",
    .ar = "خطأ: 149، يرجى الانتظار...",
};
inline const LocalizedText kDataInterrupted{
    .fa = "اطلاعات بسته از سرور بصورت ناقص دانلود شده است، لطفا بازی را بسته و دوباره باز کنید.",
    .en = "Downloading package data has been interrupted, please restart the game",
    .es = "Se ha interrumpido la descarga de datos del paquete, reinicia el juego",
    .ru = "Загрузка данных пакета прервана, перезапустите игру.",
    .tr = "Paket verilerinin indirilmesi yarıda kaldı, oyunu yeniden başlat",
    .ar = "لقد انقطع تنزيل بيانات الحزمة، يرجى إعادة تشغيل اللعبة",
};
inline const LocalizedText kOnlyOncePerDay{
    .fa = "فقط روزی یک بار می تونی اینو بخری!",
    .en = "This product is only available once per a day!",
    .es = "¡Este producto solo está disponible una vez al día!",
    .ru = "Этот товар доступен только один раз в день!",
    .tr = "Bu ürün günde yalnızca bir kez alınabilir!",
    .ar = "هذا المنتج متوفر مرة واحدة فقط في اليوم!",
};
inline const LocalizedText kErrorOnOurSide{
    .fa = "مشکلی پیش آمده است، لطفا بازی را بسته و دوباره باز کنید.",
    .en = "There was an error on our side, please restart the game",
    .es = "Hubo un error de nuestra parte; reinicia el juego",
    .ru = "Произошла ошибка на нашей стороне, пожалуйста, перезапустите игру.",
    .tr = "Bizim tarafta bir hata oluştu, oyunu yeniden başlat",
    .ar = "لقد حدث خطأ من جانبنا، يرجى إعادة تشغيل اللعبة",
};
// The same, numbered for a box bought with tickets.
inline const LocalizedText kError1023 = [] {
  LocalizedText error = kErrorOnOurSide;
  for (const GameLanguage language : kGameLanguages) error.In(language) += "1023";
  return error;
}();

}  // namespace dicehaven::shop_product_texts
