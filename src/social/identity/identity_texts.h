/*
 * Holds the words shown for names, badges and profile cards, each in six languages. Most are plain
 * texts that a caller passes on whole, while the gift badges are built from one counted text when
 * the program starts. The languages must be given in the order in which `LocalizedText` declares
 * them, since C++ does not accept designated initialisers in another order.
 */
#pragma once

#include <array>

#include "base/localized_text.h"

namespace dicehaven::identity_texts {

// How long a pop-up about a refused name stays. The checks on a typed name pass it for both of
// their messages.
inline constexpr float kPopUpSeconds = 5;

// Shown in red when `NameService::IsNameAllowed` refuses a typed name. It does not say which
// character was at fault; that goes to the log only.
inline const LocalizedText kSpecialCharacters{
    .fa = "لطفا از حروف معمولی استفاده کنید.",
    .en = "Using Special characters are not allowed in names!",
    .es = "¡No se permite el uso de caracteres especiales en los nombres!",
    .ru = "Использование в именах специальных символов запрещено!",
    .tr = "İsimlerde Özel karakter kullanımına izin verilmez!",
    .ar = "استخدام الأحرف الخاصة غير مسموح به في الأسماء!",
};

// For a name that is empty or nothing but spaces. Such a name passes the character check, so it
// needs a message of its own.
inline const LocalizedText kEnterAName{
    .fa = "لطفا نام را وارد کنید!",
    .en = "Please enter a name!",
    .es = "¡Por favor ingrese un nombre!",
    .ru = "Пожалуйста, введите имя!",
    .tr = "Bir isim yaz!",
    .ar = "الرجاء إدخال اسم!",
};

// The Persian text also suggests adding a few digits before or after the name, which works because
// digits are among the allowed characters.
inline const LocalizedText kNameTaken{
    .fa = "قبلا توی Dicehaven یکی این اسم رو انتخاب کرده، (می تونی چند تا عدد به اول یا آخر اسمت اضافه کنی)",
    .en = "Name already taken, please use a different name!",
    .es = "¡Nombre ya tomado, por favor use un nombre diferente!",
    .ru = "Имя уже занято, используйте другое имя!",
    .tr = "İsim zaten alınmış, lütfen farklı bir isim kullanın!",
    .ar = "الاسم مأخوذ بالفعل، يرجى استخدام اسم مختلف!",
};

// Asks for more letters. `NameService::IsNameAllowed` does not look at length, so this covers a
// refusal that it cannot give.
inline const LocalizedText kNameTooShort{
    .fa = "بارگذاری نام با شکست مواجه شد، لطفا از حروف بیشتری در نام خود استفاده کرده و مجددا تلاش کنید",
    .en = "Loading the name failed, please use more letter.",
    .es = "Error al cargar el nombre, utilice más letras.",
    .ru = "Не удалось загрузить имя. Используйте больше букв.",
    .tr = "İsim yüklenemedi, lütfen daha fazla harf kullanın.",
    .ar = "فشل تحميل الاسم، يرجى استخدام المزيد من الحروف.",
};

// Does not blame the name, so it suits a failure that choosing another name would not cure.
inline const LocalizedText kLoadingFailed{
    .fa = "بارگذاری نام با شکست مواجه شد، لطفا مجددا تلاش کنید",
    .en = "Loading failed, please try again",
    .es = "¡Por favor revise su conexion a internet!",
    .ru = "Не удалось загрузить, попробуйте еще раз",
    .tr = "Yükleme başarısız oldu, lütfen tekrar deneyin",
    .ar = "فشل التحميل، يرجى المحاولة مرة أخرى",
};

// Points at the connection. The Persian text also asks the player to start the game again, which
// the other five do not.
inline const LocalizedText kCheckYourConnection{
    .fa = " لطفا از کیفیت اینترنت اطمینان حاصل کرده و بازی را مجددا اجرا کنید!",
    .en = "Please check your internet connection!",
    .es = "¡Por favor revise su conexion a internet!",
    .ru = "Пожалуйста, проверьте ваше интернет-соединение!",
    .tr = "Lütfen internet bağlantınızı kontrol edin!",
    .ar = "الرجاء التحقق من اتصال الانترنت الخاص بك!",
};

// The count takes the place of `{}`, so 3 gives "Gifted 3 Subscriptions" in English. Languages
// differ in how many forms they need: Persian and Turkish have one here, while Russian has three,
// as for 1, 3 and 5. This must stay above `kBadgeDescriptions`, which calls `For` on it while
// being initialised itself.
inline const CountedText kGifted{
    .fa = "{} اشتراک هدیه داده",
    .en = {"Gifted {} Subscription", "Gifted {} Subscriptions"},
    .es = {"Regalado {} Suscripción", "Regalado {} Suscripciones"},
    .ru = {"Одаренная {} подписка", "Одаренная {} подписки", "Одаренная {} подписок"},
    .tr = "{} Abonelik Hediye Edildi",
    .ar = {"موهوب {} الاشتراك", "موهوب {} الاشتراك", "موهوب {} الاشتراكات", "موهوب {} الاشتراك", "موهوب {} الاشتراك"},
};

// In the order of BadgeType.
inline const std::array kBadgeDescriptions{
    kGifted.For(1),
    kGifted.For(3),
    kGifted.For(5),
    kGifted.For(10),
    kGifted.For(50),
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
        .es = "Administración",
        .ru = "администратор",
        .tr = "yönetici",
        .ar = "مدير",
    },
    LocalizedText{.fa = "بازیکن ویژه", .en = "VIP", .es = "VIP", .ru = "VIP", .tr = "VIP", .ar = "VIP"},
    LocalizedText{
        .fa = "قهرمان فصل",
        .en = "Seasonal Champion",
        .es = "Campeón de temporada",
        .ru = "Сезонный Чемпион",
        .tr = "Sezon Şampiyonu",
        .ar = "بطل موسمي",
    },
};

// Another player's card that cannot be shown.
inline const LocalizedText kPrivateProfile{
    .fa = "پروفایل خصوصی!",
    .en = "Private Profile",
    .es = "Perfil privado",
    .ru = "Частный профиль",
    .tr = "Özel Profil",
    .ar = "الملف الشخصي الخاص",
};
// A text of its own, so that a bot is not mistaken for a player with a private profile.
inline const LocalizedText kJustABot{
    .fa = "ربات هوشمند!",
    .en = "it's just a Bot!",
    .es = "¡Es solo un robot!",
    .ru = "это просто бот!",
    .tr = "bu sadece bir Robot!",
    .ar = "إنه مجرد بوت!",
};

}  // namespace dicehaven::identity_texts
