pragma Singleton
import QtQuick

QtObject {
    readonly property var friends: ({ en: "Friends", fa: "دوستان", ar: "الأصدقاء", es: "Amigos", tr: "Arkadaşlar", ru: "Друзья" })
    readonly property var findPlayers: ({ en: "Find players", fa: "یافتن بازیکن", ar: "البحث عن لاعبين", es: "Buscar jugadores", tr: "Oyuncu bul", ru: "Найти игроков" })
    readonly property var requests: ({ en: "Requests", fa: "درخواست‌ها", ar: "الطلبات", es: "Solicitudes", tr: "İstekler", ru: "Заявки" })
    readonly property var noFriendsYet: ({
        en: "No friends yet. Find a player by name, or answer a request.",
        fa: "هنوز دوستی نداری. بازیکنی را با نامش پیدا کن یا به درخواستی پاسخ بده.",
        ar: "لا أصدقاء بعد. ابحث عن لاعب باسمه، أو أجب عن طلب.",
        es: "Aún no tienes amigos. Busca a un jugador por su nombre o responde a una solicitud.",
        tr: "Henüz arkadaşın yok. Bir oyuncuyu adıyla bul ya da bir isteği yanıtla.",
        ru: "Друзей пока нет. Найдите игрока по имени или ответьте на заявку."
    })
    readonly property var noRequests: ({
        en: "Nobody has asked to be your friend.", fa: "کسی درخواست دوستی نفرستاده است.", ar: "لم يطلب أحد صداقتك.",
        es: "Aún no tienes solicitudes de amistad.", tr: "Kimse arkadaşlık isteği göndermedi.", ru: "Заявок в друзья пока нет."
    })
    readonly property var nameHint: ({ en: "A player's name", fa: "نام بازیکن", ar: "اسم اللاعب", es: "Nombre del jugador", tr: "Oyuncunun adı", ru: "Имя игрока" })
    readonly property var refresh: ({ en: "Refresh", fa: "به‌روزرسانی", ar: "تحديث", es: "Actualizar", tr: "Yenile", ru: "Обновить" })
    readonly property var search: ({ en: "Search", fa: "جستجو", ar: "بحث", es: "Buscar", tr: "Ara", ru: "Найти" })
    readonly property var add: ({ en: "Add friend", fa: "افزودن دوست", ar: "إضافة صديق", es: "Añadir amigo", tr: "Arkadaş ekle", ru: "Добавить в друзья" })
    readonly property var addPicked: ({ en: "Add the player picked", fa: "افزودن بازیکن انتخاب‌شده", ar: "إضافة اللاعب المختار", es: "Añadir al jugador elegido", tr: "Seçilen oyuncuyu ekle", ru: "Добавить выбранного игрока" })
    readonly property var playersAround: ({ en: "Players near you", fa: "بازیکنان نزدیک تو", ar: "لاعبون بالقرب منك", es: "Jugadores cerca de ti", tr: "Yakınındaki oyuncular", ru: "Игроки рядом с вами" })
    readonly property var nobodyAround: ({
        en: "Nobody to show here yet.", fa: "فعلاً کسی برای نمایش نیست.", ar: "لا أحد لعرضه هنا بعد.",
        es: "Todavía no hay nadie que mostrar.", tr: "Burada henüz gösterilecek kimse yok.", ru: "Пока здесь никого нет."
    })
    readonly property var accept: ({ en: "Accept", fa: "قبول", ar: "قبول", es: "Aceptar", tr: "Kabul et", ru: "Принять" })
    readonly property var decline: ({ en: "Decline", fa: "رد", ar: "رفض", es: "Rechazar", tr: "Reddet", ru: "Отклонить" })
    readonly property var wantsToBeFriends: ({ en: "wants to be your friend", fa: "می‌خواهد دوستت باشد", ar: "يريد أن يكون صديقك", es: "quiere ser tu amigo", tr: "arkadaşın olmak istiyor", ru: "хочет добавить вас в друзья" })
    readonly property var strangerWrote: ({
        en: "A player who is not your friend has written to you:", fa: "بازیکنی که دوستت نیست برایت پیام فرستاده:",
        ar: "كتب إليك لاعب ليس من أصدقائك:", es: "Te ha escrito un jugador que no es tu amigo:",
        tr: "Arkadaşın olmayan bir oyuncu sana yazdı:", ru: "Вам написал игрок, который не у вас в друзьях:"
    })
    readonly property var befriend: ({ en: "Befriend", fa: "دوست شو", ar: "صادقه", es: "Hacerse amigos", tr: "Arkadaş ol", ru: "Подружиться" })
    readonly property var ignore: ({ en: "Ignore", fa: "نادیده بگیر", ar: "تجاهل", es: "Ignorar", tr: "Yok say", ru: "Игнорировать" })
    readonly property var removeTitle: ({ en: "Remove a friend", fa: "حذف دوست", ar: "إزالة صديق", es: "Eliminar amigo", tr: "Arkadaşı sil", ru: "Удалить друга" })
    readonly property var removeQuestion: ({
        en: "Remove this player from your friends?", fa: "این بازیکن از دوستانت حذف شود؟", ar: "هل تزيل هذا اللاعب من أصدقائك؟",
        es: "¿Quitar a este jugador de tus amigos?", tr: "Bu oyuncu arkadaşlarından silinsin mi?", ru: "Удалить этого игрока из друзей?"
    })
    readonly property var remove: ({ en: "Remove", fa: "حذف", ar: "إزالة", es: "Eliminar", tr: "Sil", ru: "Удалить" })
    readonly property var listFullTitle: ({ en: "No room", fa: "جا نیست", ar: "لا مكان", es: "Sin espacio", tr: "Yer yok", ru: "Нет места" })
    readonly property var listFull: ({
        en: "Your friend list is full. Remove a friend to make room for a new one.",
        fa: "فهرست دوستانت پر است. یکی را حذف کن تا جا برای دوست تازه باز شود.",
        ar: "قائمة أصدقائك ممتلئة. أزل صديقًا لتفسح مكانًا لصديق جديد.",
        es: "Tu lista de amigos está llena. Elimina a un amigo para dejar sitio a uno nuevo.",
        tr: "Arkadaş listen dolu. Yeni birine yer açmak için bir arkadaşını sil.",
        ru: "Список друзей полон. Удалите кого-нибудь, чтобы освободить место."
    })
    readonly property var profile: ({ en: "Player", fa: "بازیکن", ar: "اللاعب", es: "Jugador", tr: "Oyuncu", ru: "Игрок" })
    readonly property var games: ({ en: "Games", fa: "بازی‌ها", ar: "المباريات", es: "Partidas", tr: "Oyunlar", ru: "Игры" })
    readonly property var level: ({ en: "Level", fa: "سطح", ar: "المستوى", es: "Nivel", tr: "Seviye", ru: "Уровень" })
    readonly property var division: ({ en: "Division", fa: "دسته", ar: "القسم", es: "División", tr: "Küme", ru: "Дивизион" })
    readonly property var place: ({ en: "Place", fa: "رتبه", ar: "المركز", es: "Puesto", tr: "Sıra", ru: "Место" })
    readonly property var leagues: [
        { en: "Bronze", fa: "برنز", ar: "برونزي", es: "Bronce", tr: "Bronz", ru: "Бронза" },
        { en: "Silver", fa: "نقره", ar: "فضي", es: "Plata", tr: "Gümüş", ru: "Серебро" },
        { en: "Gold", fa: "طلا", ar: "ذهبي", es: "Oro", tr: "Altın", ru: "Золото" },
        { en: "Diamond", fa: "الماس", ar: "ماسي", es: "Diamante", tr: "Elmas", ru: "Алмаз" },
        { en: "Master", fa: "استاد", ar: "أستاذ", es: "Maestro", tr: "Usta", ru: "Мастер" },
        { en: "All-Stars", fa: "ستارگان", ar: "كل النجوم", es: "Estrellas", tr: "Yıldızlar", ru: "Звёзды" }
    ]
}
