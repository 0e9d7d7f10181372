/*
 * Holds the words of the in-match friend request in six languages, and how long they stay up. The
 * view picks a text by the reason or notice it hears. The initializers name their fields, and C++
 * wants those in the order in which LocalizedText declares them, so a new language goes in at its
 * declared place.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::ingame_friend_request_texts {

// One length for every text below, since the view shows them all through a single helper.
inline constexpr float kPopUpSeconds = 3;

inline const LocalizedText kFullList{
    .fa = "لیست دوستات پره! اولی یکی رو پاک کن!",
    .en = "Your friend list is full!",
    .es = "¡Tu lista de amigos está llena!",
    .ru = "Ваш список друзей полон!",
    .tr = "Arkadaş listeniz dolu!",
    .ar = "قائمة أصدقائك ممتلئة!",
};

// Said for the reason DoesntAccept; kOpponentDoesntAccept further down belongs to the notice of
// the same refusal. A change of wording usually concerns both.
inline const LocalizedText kDoesntAccept{
    .fa = "درخواست دوستی حریف بسته است!",
    .en = "Opponent doesn't accept new friend requests!",
    .es = "El oponente no acepta nuevas solicitudes de amistad!",
    .ru = "Оппонент не принимает запросы на добавление в друзья!",
    .tr = "Rakip yeni arkadaşlık isteklerini kabul etmiyor!",
    .ar = "الخصم لا يقبل طلبات الصداقة الجديدة!",
};

// Used twice by the view: for the notice that the opponent declined and for the reason
// AlreadyDeclined.
inline const LocalizedText kDeclined{
    .fa = "حریف درخواست دوستی را رد کرد!",
    .en = "Your request has been declined!",
    .es = "¡Su solicitud ha sido rechazada!",
    .ru = "Ваш запрос отклонен!",
    .tr = "İsteğiniz reddedildi!",
    .ar = "لقد تم رفض طلبك!",
};

inline const LocalizedText kWaiting{
    .fa = "هنوز پاسخی دریافت نشده است.!",
    .en = "Waiting to get a response from the opponent",
    .es = "Esperando obtener una respuesta del oponente",
    .ru = "Ожидание ответа от оппонента",
    .tr = "Rakipten yanıt bekleniyor",
    .ar = "في انتظار الرد من الخصم",
};

// Also shown for AlreadyAccepted, so it has to suit two players who became friends during this
// very match.
inline const LocalizedText kAlreadyFriends{
    .fa = "قبلا با هم دوست شده اید.",
    .en = "Already in your friend list!",
    .es = "¡Ya está en tu lista de amigos!",
    .ru = "Уже в вашем списке друзей!",
    .tr = "Zaten arkadaş listenizde!",
    .ar = "بالفعل في قائمة أصدقائك!",
};

inline const LocalizedText kOpponentAccepted{
    .fa = "حریف درخواست دوستی را پذیرفت!",
    .en = "Opponent accepted your request!",
    .es = "¡El oponente aceptó tu solicitud!",
    .ru = "Оппонент принял ваш запрос!",
    .tr = "Rakip isteğinizi kabul etti!",
    .ar = "قبل الخصم طلبك!",
};

inline const LocalizedText kOpponentDoesntAccept{
    .fa = "حریف درخواست دوستی را بسته است!",
    .en = "Opponent doesn't accept new friend requests!",
    .es = "El oponente no acepta nuevas solicitudes de amistad!",
    .ru = "Оппонент не принимает запросы на добавление в друзья!",
    .tr = "Rakip yeni arkadaşlık isteklerini kabul etmiyor!",
    .ar = "الخصم لا يقبل طلبات الصداقة الجديدة!",
};

// The answer to a click on the button while any reason against a request stands. It names no
// cause, because the warning carries none.
inline const LocalizedText kCanNotSend{
    .fa = "ارسال درخواست دوستی امکان پذیر نیست",
    .en = "Can not send a friend request",
    .es = "No puedo enviar una solicitud de amistad",
    .ru = "Не могу отправить запрос в друзья",
    .tr = "Arkadaşlık isteği gönderilemiyor",
    .ar = "لا يمكن إرسال طلب الصداقة",
};

// Confirms that the request has left, not that the opponent has seen it.
inline const LocalizedText kRequestSent{
    .fa = "درخواست ارسال شد",
    .en = "Request sent!",
    .es = "¡Solicitud enviada!",
    .ru = "Запрос отправлен!",
    .tr = "İstek gönderildi!",
    .ar = "تم ارسال الطلب!",
};

}  // namespace dicehaven::ingame_friend_request_texts
