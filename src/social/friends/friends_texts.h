#pragma once

#include "base/localized_text.h"

namespace dicehaven::friends_texts {

// What a friend is doing, by status.
inline const LocalizedText kOffline{
    .fa = "آفلاین!",
    .en = "Offline!",
    .es = "¡Desconectado!",
    .ru = "Не в сети",
    .tr = "Çevrimdışı",
    .ar = "غير متصل",
};
inline const LocalizedText kOnline{
    .fa = "در حال چرت زدن توی Dicehaven",
    .en = "Online!",
    .es = "¡En línea!",
    .ru = "В сети",
    .tr = "Çevrimiçi",
    .ar = "متصل",
};
// From 1000 (the main menu) to 1015 (the festival), in order.
inline const LocalizedText kOnPage[] = {
    {.fa = "در منوی بازی",
     .en = "In Main Menu",
     .es = "En el menú principal",
     .ru = "В главном меню",
     .tr = "Ana menüde",
     .ar = "في القائمة الرئيسية"},
    {.fa = "در فروشگاه",
     .en = "Browsing Collection",
     .es = "Mirando la colección",
     .ru = "Смотрит коллекцию",
     .tr = "Koleksiyona bakıyor",
     .ar = "يتصفح المجموعة"},
    {.fa = "در حال باز کردن پاکت جايزه",
     .en = "Opening Lootboxes",
     .es = "Abriendo cajas",
     .ru = "Открывает сундуки",
     .tr = "Kutu açıyor",
     .ar = "يفتح الصناديق"},
    {.fa = "مشغول گشت زني تو فروشگاه",
     .en = "Buying stuff in the shop",
     .es = "Comprando en la tienda",
     .ru = "Делает покупки в магазине",
     .tr = "Mağazada alışveriş yapıyor",
     .ar = "يتسوق في المتجر"},
    {.fa = "مشغول بازی آفلاين",
     .en = "Playing VS AI",
     .es = "Jugando contra el ordenador",
     .ru = "Играет с компьютером",
     .tr = "Bilgisayara karşı oynuyor",
     .ar = "يلعب ضد الحاسوب"},
    {.fa = "مشغول بازی آنلاين تک دست",
     .en = "Playing a quick match",
     .es = "Jugando una partida rápida",
     .ru = "Играет быструю партию",
     .tr = "Hızlı maç oynuyor",
     .ar = "يلعب مباراة سريعة"},
    {.fa = "مشغول بازی با دوستان",
     .en = "Playing with a friend",
     .es = "Jugando con un amigo",
     .ru = "Играет с другом",
     .tr = "Bir arkadaşıyla oynuyor",
     .ar = "يلعب مع صديق"},
    {.fa = "در حال بررسی جداول رده بندی",
     .en = "Browsing Leaderboards",
     .es = "Mirando las clasificaciones",
     .ru = "Смотрит таблицы лидеров",
     .tr = "Sıralamalara bakıyor",
     .ar = "يتصفح قوائم المتصدرين"},
    {.fa = "مشغول بازی لیگ تخته نرد",
     .en = "Playing Ranked match",
     .es = "Jugando una partida clasificatoria",
     .ru = "Играет рейтинговую партию",
     .tr = "Dereceli maç oynuyor",
     .ar = "يلعب مباراة مصنفة"},
    {.fa = "در چت روم",
     .en = "In Chat Room",
     .es = "En la sala de chat",
     .ru = "В общем чате",
     .tr = "Sohbet odasında",
     .ar = "في غرفة الدردشة"},
    {.fa = "در جستجوی حريف",
     .en = "Searching online match...",
     .es = "Buscando partida en línea…",
     .ru = "Ищет соперника онлайн…",
     .tr = "Çevrimiçi rakip arıyor…",
     .ar = "يبحث عن مباراة عبر الإنترنت…"},
    {.fa = "مشغول فضولی دوستان!",
     .en = "Chit Chatting with a friend!",
     .es = "¡Charlando con un amigo!",
     .ru = "Болтает с другом",
     .tr = "Bir arkadaşıyla sohbet ediyor",
     .ar = "يدردش مع صديق"},
    {.fa = "مشغول چک کردن پروفايل",
     .en = "Wandering in profile panel",
     .es = "Mirando su perfil",
     .ru = "Смотрит свой профиль",
     .tr = "Profiline bakıyor",
     .ar = "يتصفح ملفه الشخصي"},
    {.fa = "جلوی ویترین افتخارات",
     .en = "Dusting off some Achievement Trophies",
     .es = "Desempolvando sus trofeos",
     .ru = "Смахивает пыль с трофеев",
     .tr = "Kupalarının tozunu alıyor",
     .ar = "ينفض الغبار عن جوائزه"},
    {.fa = "مشغول تماشای بازی دیگران",
     .en = "Spectating a game",
     .es = "Viendo una partida",
     .ru = "Смотрит чужую партию",
     .tr = "Bir maçı izliyor",
     .ar = "يشاهد مباراة"},
    {.fa = "مشغول بررسی صفحه فستیوال",
     .en = "Checking Festival!",
     .es = "Mirando el festival",
     .ru = "Смотрит фестиваль",
     .tr = "Festivale göz atıyor",
     .ar = "يتفقد المهرجان"},
};

inline const LocalizedText kPlusNeededToInvite{
    .fa = "فقط اعضای پلاس Dicehaven می تونن برای دوستاشون دعوت نامه بفرستن",
    .en = "You need an active plus subscription for this feature",
    .es = "Necesitas una suscripción Plus activa para esto",
    .ru = "Для этой функции вам нужна активная подписка Plus.",
    .tr = "Bunun için etkin bir Plus üyeliğin olmalı",
    .ar = "تحتاج إلى اشتراك بلس فعّال لهذه الميزة",
};

// Adding and removing.
inline const LocalizedText kFriendAdded{
    .fa = "یه دوست جدید پیدا کردی!",
    .en = "Friend added!",
    .es = "¡Amigo añadido!",
    .ru = "Друг добавлен!",
    .tr = "Arkadaş eklendi!",
    .ar = "تمت إضافة الصديق!",
};
inline const LocalizedText kAddByIdFailed{
    .fa = "دوست پیدا نشد!",
    .en = "Failed to add friend!",
    .es = "¡No se pudo añadir al amigo!",
    .ru = "Не удалось добавить друга!",
    .tr = "Arkadaş eklenemedi!",
    .ar = "فشل في إضافة صديق!",
};
inline const LocalizedText kAcceptFailed{
    .fa = "با هم دوست نشدین :)",
    .en = "Adding friend failed!",
    .es = "¡No se pudo añadir al amigo!",
    .ru = "Не удалось добавить друга!",
    .tr = "Arkadaş eklenemedi!",
    .ar = "فشلت إضافة صديق!",
};
inline const LocalizedText kAnyAddFailed{
    .fa = "به دلایل نامعلومی نشد با هم دوست شین!",
    .en = "Something went wrong from our side.",
    .es = "Algo ha fallado por nuestra parte.",
    .ru = "Что-то пошло не так на нашей стороне.",
    .tr = "Bizim tarafta bir sorun çıktı.",
    .ar = "حدث خطأ ما من جانبنا.",
};
inline const LocalizedText kListFull{
    .fa = "گروه دوستات توی Dicehaven پر شده، یکیشون رو پاک کن تا بتونی دوست جدید اضافه کنی!",
    .en = "Your friend list is full!",
    .es = "¡Tu lista de amigos está llena!",
    .ru = "Ваш список друзей заполнен!",
    .tr = "Arkadaş listen dolu!",
    .ar = "قائمة أصدقائك ممتلئة!",
};

// The search.
inline const LocalizedText kPlayerNotFound{
    .fa = "بازیکن مورد نظر یافت نشد!!",
    .en = "Player not found!",
    .es = "¡Jugador no encontrado!",
    .ru = "Игрок не найден!",
    .tr = "Oyuncu bulunamadı!",
    .ar = "اللاعب غير موجود!",
};
inline const LocalizedText kRequestSent{
    .fa = "درخواست دوستی ارسال شد!",
    .en = "Friend request sent!",
    .es = "¡Solicitud de amistad enviada!",
    .ru = "Заявка в друзья отправлена!",
    .tr = "Arkadaşlık isteği gönderildi!",
    .ar = "تم إرسال طلب الصداقة!",
};
inline const LocalizedText kPlayerFound{
    .fa = "بازیکن مورد نظر یافت شد، روی دکمه اضافه کردن دوست بزنید",
    .en = "Player found! tap the add button to add this person to your friendlist",
    .es = "¡Jugador encontrado! Toca Añadir para añadirlo a tus amigos",
    .ru = "Игрок найден! Нажмите «Добавить», чтобы добавить его в друзья",
    .tr = "Oyuncu bulundu! Arkadaş listene eklemek için ekle düğmesine dokun",
    .ar = "تم العثور على اللاعب! اضغط زر الإضافة لتضيفه إلى قائمة أصدقائك",
};
inline const LocalizedText kPickAPlayer{
    .fa = "ابتدا یکی از بازیکنان را انتخاب کنید!!",
    .en = "Please select a player from the list!",
    .es = "¡Selecciona un jugador de la lista!",
    .ru = "Пожалуйста, выберите игрока из списка!",
    .tr = "Listeden bir oyuncu seç!",
    .ar = "الرجاء اختيار لاعب من القائمة!",
};
// The search, and the card, ask the backend only once the player is logged in.
inline const LocalizedText kNotLoggedIn{
    .fa = "هنوز به سرور وصل نشدی، کمی بعد دوباره امتحان کن",
    .en = "Not connected to the server yet. Try again in a moment",
    .es = "Aún no hay conexión con el servidor. Inténtalo de nuevo en un momento",
    .ru = "Ещё нет связи с сервером. Попробуйте чуть позже",
    .tr = "Henüz sunucuya bağlanılmadı. Birazdan tekrar dene",
    .ar = "لم يتم الاتصال بالخادم بعد. حاول مرة أخرى بعد قليل",
};

}  // namespace dicehaven::friends_texts
