#pragma once

#include <array>

#include "base/localized_text.h"

namespace dicehaven::identity_texts {

inline constexpr float kPopUpSeconds = 5;

inline const LocalizedText kSpecialCharacters{
    .fa = "در نام فقط از حروف فارسی یا انگلیسی، عدد و فاصله استفاده کن.",
    .en = "A name may hold only English or Persian letters, digits and spaces.",
    .es = "Un nombre solo puede tener letras sin acentos, cifras y espacios.",
    .ru = "В имени могут быть только латинские буквы, цифры и пробелы.",
    .tr = "Bir isimde yalnızca İngilizce harfler, rakamlar ve boşluklar olabilir.",
    .ar = "لا يحتوي الاسم إلا على حروف إنجليزية أو فارسية وأرقام ومسافات.",
};

inline const LocalizedText kEnterAName{
    .fa = "لطفا نام را وارد کنید!",
    .en = "Please enter a name!",
    .es = "¡Por favor ingrese un nombre!",
    .ru = "Пожалуйста, введите имя!",
    .tr = "Lütfen bir isim girin!",
    .ar = "الرجاء إدخال اسم!",
};

inline const LocalizedText kNameTaken{
    .fa = "قبلا توی Dicehaven یکی این اسم رو انتخاب کرده، (می تونی چند تا عدد به اول یا آخر اسمت اضافه کنی)",
    .en = "Name already taken, please use a different name!",
    .es = "¡Nombre ya tomado, por favor use un nombre diferente!",
    .ru = "Имя уже занято, используйте другое имя!",
    .tr = "İsim zaten alınmış, lütfen farklı bir isim kullanın!",
    .ar = "الاسم مأخوذ بالفعل، يرجى استخدام اسم مختلف!",
};

inline const LocalizedText kNameTooShort{
    .fa = "بارگذاری نام با شکست مواجه شد، لطفا از حروف بیشتری در نام خود استفاده کرده و مجددا تلاش کنید",
    .en = "That name is too short. Please use more letters.",
    .es = "Ese nombre es demasiado corto. Use más letras.",
    .ru = "Это имя слишком короткое. Используйте больше букв.",
    .tr = "Bu isim çok kısa. Lütfen daha fazla harf kullanın.",
    .ar = "هذا الاسم قصير جدًا. يرجى استخدام حروف أكثر.",
};

inline const LocalizedText kLoadingFailed{
    .fa = "بارگذاری نام با شکست مواجه شد، لطفا مجددا تلاش کنید",
    .en = "The name could not be saved. Please try again.",
    .es = "No se pudo guardar el nombre. Inténtelo de nuevo.",
    .ru = "Не удалось сохранить имя. Попробуйте ещё раз.",
    .tr = "İsim kaydedilemedi. Lütfen tekrar deneyin.",
    .ar = "تعذّر حفظ الاسم. يرجى المحاولة مرة أخرى.",
};

inline const LocalizedText kCheckYourConnection{
    .fa = " لطفا از کیفیت اینترنت اطمینان حاصل کرده و بازی را مجددا اجرا کنید!",
    .en = "Please check your internet connection!",
    .es = "¡Por favor revise su conexion a internet!",
    .ru = "Пожалуйста, проверьте ваше интернет-соединение!",
    .tr = "Lütfen internet bağlantınızı kontrol edin!",
    .ar = "الرجاء التحقق من اتصال الانترنت الخاص بك!",
};

inline const LocalizedText kGifted{
    .fa = "{} اشتراک هدیه داده",
    .en = "Subscriptions gifted: {}",
    .es = "Suscripciones regaladas: {}",
    .ru = "Подарено подписок: {}",
    .tr = "Hediye edilen abonelik: {}",
    .ar = "اشتراكات مهداة: {}",
};

// In the order of BadgeType.
inline const std::array kBadgeDescriptions{
    kGifted.With(1),
    kGifted.With(3),
    kGifted.With(5),
    kGifted.With(10),
    kGifted.With(50),
    LocalizedText{
        .fa = "مشترک یک ماهه",
        .en = "1 Month Subscriber",
        .es = "Suscriptor de 1 mes",
        .ru = "Подписка на 1 месяц",
        .tr = "1 Aylık Abone",
        .ar = "مشترك لمدة شهر واحد",
    },
    LocalizedText{
        .fa = "مشترک سه ماهه",
        .en = "3 Month Subscriber",
        .es = "Suscriptor de 3 meses",
        .ru = "Подписка на 3 месяца",
        .tr = "3 Aylık Abone",
        .ar = "مشترك لمدة 3 أشهر",
    },
    LocalizedText{
        .fa = "مدیر",
        .en = "Admin",
        .es = "Administrador",
        .ru = "Администратор",
        .tr = "Yönetici",
        .ar = "مدير",
    },
    LocalizedText{.fa = "بازیکن ویژه", .en = "VIP", .es = "VIP", .ru = "VIP", .tr = "VIP", .ar = "VIP"},
    LocalizedText{
        .fa = "قهرمان فصل",
        .en = "Seasonal Champion",
        .es = "Campeón de temporada",
        .ru = "Чемпион сезона",
        .tr = "Sezon Şampiyonu",
        .ar = "بطل موسمي",
    },
};

}  // namespace dicehaven::identity_texts
