#include "meta/economy/lootbox_view/box_panel_texts.h"

#include <algorithm>

namespace dicehaven::box_panel_texts {
namespace {

struct RewardWords {
  LootType kind;
  std::optional<ProductQuality> rarity;
  // "{}" stands for the amount.
  LocalizedText caption;
  // A caption that counts the amount, in place of `caption`.
  std::optional<CountedText> counted = std::nullopt;
};

// clang-format off
const RewardWords kRewards[] = {
    {LootType::CheckerSet, std::nullopt,
     {.fa = "ست مهره", .en = "Checker Set!", .es = "¡Fichas!", .ru = "Набор шашек!", .tr = "Pul takımı!",
      .ar = "طقم أحجار!"}},
    {LootType::Avatar, std::nullopt,
     {.fa = "عکس پروفايل", .en = "Avatar!", .es = "¡Avatar!", .ru = "Аватар!", .tr = "Avatar!", .ar = "صورة رمزية!"}},
    {LootType::Emoji, std::nullopt,
     {.fa = "استیکر!", .en = "Sticker!", .es = "¡Pegatina!", .ru = "Стикер!", .tr = "Çıkartma!", .ar = "ملصق!"}},
    {LootType::Ticket, ProductQuality::Normal, {},
     CountedText{.fa = "{} بليط ليگ", .en = {"{} Ticket", "{} Tickets"}, .es = {"{} boleto", "{} boletos"},
                 .ru = {"{} билет", "{} билета", "{} билетов"}, .tr = "{} bilet",
                 .ar = {"تذكرة واحدة", "تذكرتان", "{} تذاكر", "{} تذكرة", "{} تذكرة"}}},
    {LootType::Title, std::nullopt, {}},
    {LootType::TenPercentMoreReward, ProductQuality::Epic,
     {.fa = "{}% سکه بیشتر!", .en = "{}% more coins!", .es = "¡{} % más de monedas!", .ru = "На {} % больше монет!",
      .tr = "%{} daha fazla altın!", .ar = "عملات أكثر بنسبة {}٪!"}},
    // The points themselves show beside it.
    {LootType::Xp, ProductQuality::Rare,
     {.fa = " ارتقاء سطح!", .en = " Experience Points!", .es = "¡Puntos de experiencia!", .ru = "Очки опыта!",
      .tr = "Deneyim puanı!", .ar = "نقاط الخبرة!"}},
    {LootType::MoreLeaguePoints, ProductQuality::Rare,
     {.fa = "+{}% امتیاز لیگ", .en = "+{}% Ranked Points!", .es = "¡+{} % de puntos de clasificación!",
      .ru = "+{} % рейтинговых очков!", .tr = "+%{} sıralama puanı!", .ar = "+{}٪ من نقاط التصنيف!"}},
    {LootType::Coins, ProductQuality::Normal, {},
     CountedText{.fa = "{} سکه", .en = {"{} Coin", "{} Coins"}, .es = {"{} moneda", "{} monedas"},
                 .ru = {"{} монета", "{} монеты", "{} монет"}, .tr = "{} altın",
                 .ar = {"عملة واحدة", "عملتان", "{} عملات", "{} عملة", "{} عملة"}}},
    {LootType::Xp_BattlePass, ProductQuality::Epic,
     {.fa = " امتیاز فستیوال!", .en = " Festival Points!", .es = "¡Puntos de festival!", .ru = "Очки фестиваля!",
      .tr = "Festival puanı!", .ar = "نقاط المهرجان!"}},
    {LootType::NormalLootBox, ProductQuality::Legendary, {},
     CountedText{.fa = "{} جعبه جایزه!", .en = {"{} Box!", "{} Boxes!"}, .es = {"¡{} caja!", "¡{} cajas!"},
                 .ru = {"{} сундук!", "{} сундука!", "{} сундуков!"}, .tr = "{} kutu!",
                 .ar = {"صندوق واحد!", "صندوقان!", "{} صناديق!", "{} صندوقًا!", "{} صندوق!"}}},
};
// clang-format on

const RewardWords& WordsOf(LootType kind) { return *std::ranges::find(kRewards, kind, &RewardWords::kind); }

}  // namespace

LocalizedText OpenBoxes(int count) {
  LocalizedText words{
      .fa = "{} تا باز کن!", .en = "Open {}", .es = "Abrir {}", .ru = "Открыть {}", .tr = "{} aç", .ar = "افتح {}"};
  if (count == 1) words.fa = " باز کن!";
  return words.With(count);
}

std::string BoxCount(int normal, int legendary) {
  if (normal == 0) return std::to_string(legendary);
  if (legendary == 0) return std::to_string(normal);
  return std::to_string(normal) + "+" + std::to_string(legendary);
}

LocalizedText RewardCaption(LootType kind, int amount) {
  const RewardWords& words = WordsOf(kind);
  return words.counted ? words.counted->For(amount) : words.caption.With(amount);
}

std::optional<ProductQuality> RewardRarity(LootType kind) { return WordsOf(kind).rarity; }

}  // namespace dicehaven::box_panel_texts
