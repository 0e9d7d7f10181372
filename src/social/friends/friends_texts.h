/*
 * Holds the friends' texts, one LocalizedText for each message with its six languages side by
 * side. The friends systems hand the whole text to ShowPopUp and choose no language themselves.
 * The page texts go by position: status 1000 is index 0 of kOnPage, 1005 is index 5, the quick
 * match, and 1015 is index 15, so an entry put in the middle would shift all that follow. The
 * languages are named initializers, which C++ accepts only in the order of the struct's fields.
 * Being inline, each text is one object however many sources include it.
 */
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
    .ar = "غير متصل على الانترنت",
};
// Names no page, unlike the entries of kOnPage. The Persian is a joke about dozing in the game
// rather than a plain "online", so it suits a friend's status line and not a general label.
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
     .tr = "Ana Menüde",
     .ar = "في القائمة الرئيسية"},
    {.fa = "در فروشگاه",
     .en = "Browsing Collection",
     .es = "Colección de navegación",
     .ru = "Просмотр коллекции",
     .tr = "Koleksiyona Göz Atılıyor",
     .ar = "مجموعة التصفح"},
    {.fa = "در حال باز کردن پاکت جايزه",
     .en = "Opening Lootboxes",
     .es = "Apertura de cajas de botín",
     .ru = "Открытие лутбоксов",
     .tr = "Ganimet Kutularını Açma",
     .ar = "فتح صناديق الغنائم"},
    {.fa = "مشغول گشت زني تو فروشگاه",
     .en = "Buying stuff in the shop",
     .es = "Comprando cosas en la tienda",
     .ru = "Покупка вещей в магазине",
     .tr = "Mağazada eşya satın almak",
     .ar = "شراء الاشياء في المتجر"},
    {.fa = "مشغول بازی آفلاين",
     .en = "Playing VS AI",
     .es = "Jugar contra la IA",
     .ru = "Игра против ИИ",
     .tr = "Bilgisayara karşı oynuyor",
     .ar = "يلعب ضد الحاسوب"},
    {.fa = "مشغول بازی آنلاين تک دست",
     .en = "Playing a quick match",
     .es = "Jugando un partido rápido",
     .ru = "Игра в быстрый матч",
     .tr = "Hızlı maç oynanıyor",
     .ar = "لعب مباراة سريعة"},
    {.fa = "مشغول بازی با دوستان",
     .en = "Playing with a friend",
     .es = "Jugando con un amigo",
     .ru = "Играем с другом",
     .tr = "Bir arkadaşımla oynuyorum",
     .ar = "اللعب مع صديق"},
    {.fa = "در حال بررسی جداول رده بندی",
     .en = "Browsing Leaderboards",
     .es = "Exploración de tablas de clasificación",
     .ru = "Просмотр таблиц лидеров",
     .tr = "Skor Tablolarına Göz Atılıyor",
     .ar = "تصفح المتصدرين"},
    {.fa = "مشغول بازی لیگ تخته نرد",
     .en = "Playing Ranked match",
     .es = "Jugando una partida igualada",
     .ru = "Игра в рейтинговый матч",
     .tr = "Sıralamalı maç oynamak",
     .ar = "لعب مباراة مصنفة"},
    {.fa = "در چت روم",
     .en = "In Chat Room",
     .es = "En la sala de chat",
     .ru = "В чате",
     .tr = "Sohbet Odasında",
     .ar = "في غرفة الدردشة"},
    {.fa = "در جستجوی حريف",
     .en = "Searching online match...",
     .es = "Buscando coincidencia en línea...",
     .ru = "Поиск совпадения в Интернете...",
     .tr = "Çevrimiçi maç aranıyor...",
     .ar = "جارٍ البحث عن مباراة عبر الإنترنت..."},
    {.fa = "مشغول فضولی دوستان!",
     .en = "Chit Chatting with a friend!",
     .es = "Chit chateando con un amigo!",
     .ru = "Общение с другом",
     .tr = "Bir arkadaşımla sohbet ediyorum",
     .ar = "الدردشة مع صديق"},
    {.fa = "مشغول چک کردن پروفايل",
     .en = "Wandering in profile panel",
     .es = "Deambulando en el panel de perfil",
     .ru = "Блуждание в профиле",
     .tr = "Profilde dolaşıyorum",
     .ar = "يتجول في الملف الشخصي"},
    {.fa = "جلوی ویترین افتخارات",
     .en = "Dusting off some Achievement Trophies",
     .es = "Desempolvando algunos trofeos de logros",
     .ru = "Смахивание пыли с трофеев",
     .tr = "Kupaların tozunu almak",
     .ar = "نفض الغبار عن الجوائز"},
    {.fa = "مشغول تماشای بازی دیگران",
     .en = "Spectating a game",
     .es = "Espectador de un juego",
     .ru = "Наблюдение за игрой",
     .tr = "Bir oyunu seyretmek",
     .ar = "مشاهدة مباراة"},
    {.fa = "مشغول بررسی صفحه فستیوال",
     .en = "Checking Festival!",
     .es = "¡Comprobando misiones de aventura y recompensas!",
     .ru = "Проверка фестиваля",
     .tr = "Kontrol Festivali",
     .ar = "التحقق من لوحة المهرجان"},
};

// The Persian speaks of sending invitations to friends, where the other languages say only "this
// feature". Used for another plus feature, it would tell Persian players the wrong thing.
inline const LocalizedText kPlusNeededToInvite{
    .fa = "فقط اعضای پلاس Dicehaven می تونن برای دوستاشون دعوت نامه بفرستن",
    .en = "You need an active plus subscription for this feature",
    .es = "Necesita una suscripción activa plus para esta función",
    .ru = "Для этой функции вам нужна активная подписка Plus.",
    .tr = "Bu özellik için aktif bir plus aboneliğine ihtiyacınız var",
    .ar = "أنت بحاجة إلى اشتراك نشط زائد لهذه الميزة",
};

// Adding and removing.
inline const LocalizedText kFriendAdded{
    .fa = "یه دوست جدید پیدا کردی!",
    .en = "Friend added!",
    .es = "¡Amigo agregado!",
    .ru = "Друг добавился!",
    .tr = "Arkadaş eklendi!",
    .ar = "وأضاف صديق!",
};
// Shown in red when the backend refuses an add by id, whatever the error was; the error itself
// goes only to the log. The Persian says that no friend was found, the others that the add failed.
inline const LocalizedText kAddByIdFailed{
    .fa = "دوست پیدا نشد!",
    .en = "Failed to add friend!",
    .es = "¡Error al agregar amigo!",
    .ru = "Не удалось добавить друга!",
    .tr = "Arkadaş eklenemedi!",
    .ar = "فشل في إضافة صديق!",
};
// The counterpart of kAddByIdFailed for a stranger whose chat message was answered with an accept.
// It is a text apart because its Persian says that the two did not become friends, which would not
// suit a search by id.
inline const LocalizedText kAcceptFailed{
    .fa = "با هم دوست نشدین :)",
    .en = "Adding friend failed!",
    .es = "Agregar amigo falló!",
    .ru = "Не удалось добавить друга!",
    .tr = "Arkadaş eklenemedi!",
    .ar = "فشلت إضافة صديق!",
};
// Gives no reason, and the English puts the blame on the game's side. The Persian still mentions
// becoming friends, so the text fits a failed add only, not any error.
inline const LocalizedText kAnyAddFailed{
    .fa = "به دلایل نامعلومی نشد با هم دوست شین!",
    .en = "Something went wrong from our side.",
    .es = "Algo salió mal de nuestro lado.",
    .ru = "Что-то пошло не так с нашей стороны.",
    .tr = "Bizim tarafımızdan bir şeyler ters gitti.",
    .ar = "حدث خطأ ما من جانبنا.",
};
// Shown before any call is made, when the fetched friends fill every row. Its pop-up gets 5 where
// the other friend pop-ups get 3. Only the Persian adds the way out, which is to remove a friend
// first.
inline const LocalizedText kListFull{
    .fa = "گروه دوستات توی Dicehaven پر شده، یکیشون رو پاک کن تا بتونی دوست جدید اضافه کنی!",
    .en = "Your friend list is full!",
    .es = "¡Tu lista de amigos está llena!",
    .ru = "Ваш список друзей полон!",
    .tr = "Arkadaş listeniz dolu!",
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
// Speaks of a request, not of a friend gained: on Nakama the other player has to add back before
// the friendship is mutual. kFriendAdded is the text that claims a friend.
inline const LocalizedText kRequestSent{
    .fa = "درخواست دوستی ارسال شد!",
    .en = "Friend request sent!",
    .es = "Solicitud de amistad enviada.",
    .ru = "Запрос на добавление в друзья отправлен!",
    .tr = "Arkadaşlık İsteği Gönderildi.!",
    .ar = "تم إرسال طلب الصداقة.!",
};
// Tells the player to tap the add button, so the wording has to follow if that button changes.
// Finding a player adds nobody by itself.
inline const LocalizedText kPlayerFound{
    .fa = "بازیکن مورد نظر یافت شد، روی دکمه اضافه کردن دوست بزنید",
    .en = "Player found! tap the add button to add this person to your friendlist",
    .es = "¡Jugador encontrado! Toca el botón Agregar para agregar a esta persona a tu lista de amigos",
    .ru = "Игрок найден! нажмите кнопку «Добавить», чтобы добавить этого человека в свой список друзей",
    .tr = "Oyuncu bulundu! bu kişiyi arkadaş listenize eklemek için ekle düğmesine dokunun",
    .ar = "تم العثور على اللاعب! اضغط على زر الإضافة لإضافة هذا الشخص إلى قائمة الأصدقاء الخاصة بك",
};
// Asks for a choice from a list of players, so it makes sense only where such a list is on the
// screen.
inline const LocalizedText kPickAPlayer{
    .fa = "ابتدا یکی از بازیکنان را انتخاب کنید!!",
    .en = "Please select a player from the list!",
    .es = "¡Selecciona un jugador de la lista!",
    .ru = "Пожалуйста, выберите игрока из списка!",
    .tr = "Lütfen listeden bir oyuncu seçin!",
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
