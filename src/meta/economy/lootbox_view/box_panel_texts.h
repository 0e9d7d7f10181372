#pragma once

#include <optional>
#include <string>

#include "base/localized_text.h"
#include "values/economy_types.h"
#include "values/item_catalogue.h"

// What the box panel and its cards say, and the rules by which the words follow the counts and the rewards.
namespace dicehaven::box_panel_texts {

inline const LocalizedText kNoBox{
    .fa = "جعبه نداری! توی فروشگاه می تونی سکه بدی و جعبه بخری.",
    .en = "not enough lootboxes",
    .es = "no hay suficientes cajas de botín",
    .ru = "не хватает лутбоксов",
    .tr = "yeterli yağma kutusu yok",
    .ar = "لا توجد صناديق نهب كافية",
};

inline const LocalizedText kDataMissing{
    .fa = "جعبه های جایزه قاطی کردن! بازی را بسته و دوباره باز کنید.",
    .en = "Data is not loaded correctly, please restart the game.",
    .es = "Los datos no se cargaron correctamente, reinicia el juego.",
    .ru = "Данные загружаются неправильно, перезапустите игру.",
    .tr = "Veriler doğru şekilde yüklenmedi, lütfen oyunu yeniden başlatın.",
    .ar = "لم يتم تحميل البيانات بشكل صحيح، يرجى إعادة تشغيل اللعبة.",
};

inline const LocalizedText kUnlocked{
    .fa = "کامل شد!",
    .en = "Unlocked!",
    .es = "Desbloqueado!",
    .ru = "Разблокировано!",
    .tr = "Kilidi açıldı!",
    .ar = "مفتوح!",
};

// The badge of the bonus on coin gains that a card gave.
inline const LocalizedText kMoreCoins{
    .fa = "+{}٪ سکه",
    .en = "+{}% Coins",
    .es = "+{}% monedas",
    .ru = "+{}\u00A0% монет",
    .tr = "+%{} altın",
    .ar = "+{}٪ عملات",
};

// The words of an open-box button for that many boxes.
LocalizedText OpenBoxes(int count);
// The count on the box badges: the one grade that is owned, or both as normal+legendary.
std::string BoxCount(int normal, int legendary);

// The caption of a reward that is not an item; an item's card shows the item's own words.
LocalizedText RewardCaption(LootType kind, int amount);
// The rarity of a card of that kind; none for the items, whose own rarity it takes.
std::optional<ProductQuality> RewardRarity(LootType kind);

}  // namespace dicehaven::box_panel_texts
