#pragma once

#include "base/localized_text.h"

namespace dicehaven::ingame_friend_request_texts {

inline constexpr float kPopUpSeconds = 3;

inline const LocalizedText kFullList{
    .fa = "لیست دوستات پره! اولی یکی رو پاک کن!",
    .en = "Your friend list is full!",
    .es = "¡Tu lista de amigos está llena!",
    .ru = "Ваш список друзей заполнен!",
    .tr = "Arkadaş listen dolu!",
    .ar = "قائمة أصدقائك ممتلئة!",
};

inline const LocalizedText kDoesntAccept{
    .fa = "درخواست دوستی حریف بسته است!",
    .en = "Opponent doesn't accept new friend requests!",
    .es = "¡Tu rival no acepta solicitudes de amistad!",
    .ru = "Соперник не принимает заявки в друзья!",
    .tr = "Rakibin arkadaşlık isteklerini kapatmış!",
    .ar = "خصمك لا يقبل طلبات الصداقة!",
};

inline const LocalizedText kDeclined{
    .fa = "حریف درخواست دوستی را رد کرد!",
    .en = "Your request has been declined!",
    .es = "¡Han rechazado tu solicitud!",
    .ru = "Ваша заявка отклонена!",
    .tr = "İsteğin reddedildi!",
    .ar = "لقد تم رفض طلبك!",
};

inline const LocalizedText kWaiting{
    .fa = "هنوز پاسخی دریافت نشده است.!",
    .en = "Waiting to get a response from the opponent",
    .es = "Esperando la respuesta de tu rival",
    .ru = "Ждём ответа соперника",
    .tr = "Rakibinin yanıtı bekleniyor",
    .ar = "في انتظار الرد من الخصم",
};

inline const LocalizedText kAlreadyFriends{
    .fa = "قبلا با هم دوست شده اید.",
    .en = "Already in your friend list!",
    .es = "¡Ya está en tu lista de amigos!",
    .ru = "Уже в вашем списке друзей!",
    .tr = "Zaten arkadaş listende!",
    .ar = "بالفعل في قائمة أصدقائك!",
};

inline const LocalizedText kOpponentAccepted{
    .fa = "حریف درخواست دوستی را پذیرفت!",
    .en = "Opponent accepted your request!",
    .es = "¡Tu rival ha aceptado tu solicitud!",
    .ru = "Соперник принял вашу заявку!",
    .tr = "Rakibin isteğini kabul etti!",
    .ar = "قبل الخصم طلبك!",
};

inline const LocalizedText kOpponentDoesntAccept{
    .fa = "حریف درخواست دوستی را بسته است!",
    .en = "Opponent doesn't accept new friend requests!",
    .es = "¡Tu rival no acepta solicitudes de amistad!",
    .ru = "Соперник не принимает заявки в друзья!",
    .tr = "Rakibin arkadaşlık isteklerini kapatmış!",
    .ar = "خصمك لا يقبل طلبات الصداقة!",
};

inline const LocalizedText kCanNotSend{
    .fa = "ارسال درخواست دوستی امکان پذیر نیست",
    .en = "Can not send a friend request",
    .es = "No se puede enviar la solicitud de amistad",
    .ru = "Не удалось отправить заявку в друзья",
    .tr = "Arkadaşlık isteği gönderilemiyor",
    .ar = "لا يمكن إرسال طلب الصداقة",
};

inline const LocalizedText kRequestSent{
    .fa = "درخواست ارسال شد",
    .en = "Request sent!",
    .es = "¡Solicitud enviada!",
    .ru = "Заявка отправлена!",
    .tr = "İstek gönderildi!",
    .ar = "تم ارسال الطلب!",
};

}  // namespace dicehaven::ingame_friend_request_texts
