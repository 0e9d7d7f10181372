/*
 * Holds the popup messages of the voucher features, each in six languages. They are constants
 * shared by the including sources, so a message that needs a detail, such as a product's id, is
 * copied first and extended in the copy. The languages must keep their order, as designated
 * initializers have to follow the order of the fields.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::vouchers_texts {

// Also the answer for an item whose pieces are complete but which is not unlocked yet. It is
// checked before the voucher count, so a player without vouchers sees this one too.
inline const LocalizedText kAlreadyUnlocked{
    .fa = "قبلا این آیتم را باز کرده اید.",
    .en = "Item Already Unlocked!",
    .es = "¡Artículo ya desbloqueado!",
    .ru = "Предмет уже разблокирован!",
    .tr = "Öğenin Kilidi Zaten Açık!",
    .ar = "العنصر مفتوح بالفعل!",
};

// Shown as well when the item's quality is not one of the four that vouchers pay for.
inline const LocalizedText kNotEnoughVouchers{
    .fa = "به اندازه کافی کپن ندارید!",
    .en = "Not enough vouchers!",
    .es = "¡No hay suficientes vales!",
    .ru = "Недостаточно ваучеров!",
    .tr = "Yeterli kupon yok!",
    .ar = "لا توجد قسائم كافية!",
};

// Shared by the direct unlock, the owed pack and the conversion to tickets, when the backend
// refuses or cannot be reached. The conversion shows it also when nobody is logged in.
inline const LocalizedText kErrorOnOurSide{
    .fa = "مشکلی پیش آمده است، لطفا بازی را بسته و دوباره باز کنید.",
    .en = "There was an error on our side, please restart the game",
    .es = "Hubo un error de nuestra parte, por favor reinicia el juego",
    .ru = "Произошла ошибка на нашей стороне, пожалуйста, перезапустите игру.",
    .tr = "Bizim tarafımızdan bir hata oluştu, lütfen oyunu yeniden başlatın",
    .ar = "لقد حدث خطأ من جانبنا، يرجى إعادة تشغيل اللعبة",
};

// Followed by the id of the product.
inline const LocalizedText kUnknownPurchase{
    .fa =
        "خرید قبلی شما به دلایل نامعلوم اعمال نشد. لطفا از این پیام اسکرین شات بگیرید و برای پشتیبانی ارسال کنید. "
        "کد: ",
    .en =
        "We couldn't process your previous purchase, please take a screenshot from this message and send it to "
        "support. Code: ",
    .es =
        "No pudimos procesar su compra anterior, tome una captura de pantalla de este mensaje y envíela a soporte. "
        "Código: ",
    .ru =
        "Нам не удалось обработать вашу предыдущую покупку. Сделайте скриншот этого сообщения и отправьте его в "
        "службу поддержки. Код: ",
    .tr =
        "Önceki satın alma işleminizi gerçekleştiremedik, lütfen bu mesajın ekran görüntüsünü alıp desteğe "
        "gönderin. Kod: ",
    .ar = "لم نتمكن من معالجة عملية الشراء السابقة، يرجى التقاط لقطة شاشة من هذه الرسالة وإرسالها إلى الدعم. شفرة: ",
};

// Follows a pack granted now and one that the backend turned out to hold already. A pack whose
// tickets were never taken ends without a message.
inline const LocalizedText kPurchaseConsumed{
    .fa = "مشکلی که در آخرین خرید پیش آمده بود رفع شد.",
    .en = "Your failed purchase was consumed successfully!",
    .es = "¡Tu compra fallida fue consumida exitosamente!",
    .ru = "Ваша неудавшаяся покупка была успешно использована!",
    .tr = "Başarısız olan satın alma işleminiz başarıyla tamamlandı!",
    .ar = "تم استهلاك عملية الشراء الفاشلة بنجاح!",
};

// The promise rests on the owed counts in the stored settings, which are deleted only once the
// backend has taken the sum, so a later login finds them again.
inline const LocalizedText kAddingFailed{
    .fa = "ارسال اطلاعات با مشکل روبرو شد، لطفا بازی را بسته و دوباره باز کنید!",
    .en = "Adding voucher failed, it will be added the next time you open the game!",
    .es = "No se pudo agregar el cupón, ¡se agregará la próxima vez que abra el juego!",
    .ru = "Не удалось добавить ваучер, он будет добавлен при следующем открытии игры!",
    .tr = "Kupon eklenemedi, oyunu bir sonraki açışınızda eklenecektir!",
    .ar = "فشلت إضافة القسيمة، وستتم إضافتها في المرة التالية التي تفتح فيها اللعبة!",
};

}  // namespace dicehaven::vouchers_texts
