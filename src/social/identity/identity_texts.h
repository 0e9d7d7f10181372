#pragma once

#include <array>

#include "base/localized_text.h"

namespace dicehaven::identity_texts {

inline constexpr float kPopUpSeconds = 5;

inline const LocalizedText kSpecialCharacters{
    .fa = "لطفا از حروف معمولی استفاده کنید.",
    .en = "Using Special characters are not allowed in names!",
    .es = "¡No se permite el uso de caracteres especiales en los nombres!",
    .ru = "Использование в именах специальных символов запрещено!",
    .tr = "İsimlerde özel karakter kullanılamaz!",
    .ar = "استخدام الأحرف الخاصة غير مسموح به في الأسماء!",
};

inline const LocalizedText kEnterAName{
    .fa = "لطفا نام را وارد کنید!",
    .en = "Please enter a name!",
    .es = "¡Escribe un nombre!",
    .ru = "Пожалуйста, введите имя!",
    .tr = "Bir isim yaz!",
    .ar = "الرجاء إدخال اسم!",
};

inline const LocalizedText kNameTaken{
    .fa = "قبلا توی Dicehaven یکی این اسم رو انتخاب کرده، (می تونی چند تا عدد به اول یا آخر اسمت اضافه کنی)",
    .en = "Name already taken, please use a different name!",
    .es = "¡Ese nombre ya está en uso; elige otro!",
    .ru = "Имя уже занято, используйте другое имя!",
    .tr = "Bu isim alınmış, başka bir isim seç!",
    .ar = "الاسم مأخوذ بالفعل، يرجى استخدام اسم مختلف!",
};

inline const LocalizedText kNameTooShort{
    .fa = "بارگذاری نام با شکست مواجه شد، لطفا از حروف بیشتری در نام خود استفاده کرده و مجددا تلاش کنید",
    .en = "Loading the name failed, please use more letter.",
    .es = "No se pudo guardar el nombre; usa más letras.",
    .ru = "Не удалось загрузить имя. Используйте больше букв.",
    .tr = "İsim kaydedilemedi, daha fazla harf kullan.",
    .ar = "فشل تحميل الاسم، يرجى استخدام المزيد من الحروف.",
};

inline const LocalizedText kLoadingFailed{
    .fa = "بارگذاری نام با شکست مواجه شد، لطفا مجددا تلاش کنید",
    .en = "Loading failed, please try again",
    .es = "No se pudo cargar; inténtalo de nuevo",
    .ru = "Не удалось загрузить, попробуйте ещё раз",
    .tr = "Yüklenemedi, yeniden dene",
    .ar = "فشل التحميل، يرجى المحاولة مرة أخرى",
};

inline const LocalizedText kCheckYourConnection{
    .fa = " لطفا از کیفیت اینترنت اطمینان حاصل کرده و بازی را مجددا اجرا کنید!",
    .en = "Please check your internet connection!",
    .es = "¡Revisa tu conexión a internet!",
    .ru = "Пожалуйста, проверьте ваше интернет-соединение!",
    .tr = "İnternet bağlantını kontrol et!",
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

// Another player's card that cannot be shown.
inline const LocalizedText kPrivateProfile{
    .fa = "پروفایل خصوصی!",
    .en = "Private Profile",
    .es = "Perfil privado",
    .ru = "Закрытый профиль",
    .tr = "Gizli profil",
    .ar = "ملف شخصي خاص",
};
inline const LocalizedText kJustABot{
    .fa = "ربات هوشمند!",
    .en = "it's just a Bot!",
    .es = "¡Es solo un robot!",
    .ru = "это просто бот!",
    .tr = "bu sadece bir bot!",
    .ar = "إنه مجرد بوت!",
};

}  // namespace dicehaven::identity_texts
