/*
 * Stores gifts as rows of one database table, so that those waiting for a player outlast a
 * restart. The table is made if it is not there, All reads back what it holds, and Write applies
 * additions and removals together in one transaction. Whether a gift may be kept at all is judged
 * apart from the table, from counts that the caller brings.
 */
#include "server/chat/kept_gifts.h"

#include "server/backend/database.h"

namespace dicehaven::server {
namespace {

constexpr Database::Sql kGiftsSchema = R"(
    CREATE TABLE IF NOT EXISTS gifts (
      number INTEGER PRIMARY KEY, addressee TEXT NOT NULL, time INTEGER NOT NULL, content TEXT NOT NULL,
      sender TEXT NOT NULL, channel TEXT NOT NULL, key_code INTEGER NOT NULL);)";

}  // namespace

// The first bound reached gives the reason, and null means the gift may be kept. The counts must
// leave out the gift in question: with a bound of 3, a count of 2 passes and 3 is refused.
const char* RefusalOfGift(std::string_view addressee, const KeptGiftCounts& counts) {
  using Bounds = KeptGiftBounds;
  if (addressee.empty() || addressee.size() > Bounds::kAddresseeBytes) return "it names no player";
  if (counts.for_the_player >= Bounds::kPerPlayer) return "as many wait for the player as may";
  if (counts.of_the_giver >= Bounds::kPerGiver) return "as many of the giver's wait as may";
  if (counts.from_the_address >= Bounds::kPerAddress) return "as many from the giver's address wait as may";
  if (counts.in_all >= Bounds::kInAll) return "the store of gifts is full";
  return nullptr;
}

KeptGifts::KeptGifts(const std::string& path) : database_(OpenOrBeginAnew(path, kGiftsSchema)) {}

KeptGifts::~KeptGifts() = default;

std::vector<KeptGifts::Gift> KeptGifts::All() {
  std::vector<Gift> gifts;
  Rows rows =
      database_->Query("SELECT number, addressee, time, content, sender, channel, key_code FROM gifts ORDER BY number");
  while (rows.Next()) {
    // The indices follow the SELECT's columns, not the fields' order, so time is column 2 though
    // it is set last.
    gifts.push_back({.number = rows.Number(0),
                     .addressee = rows.Text(1),
                     .text = {.content = rows.Text(3),
                              .sender = rows.Text(4),
                              .channel = rows.Text(5),
                              .keyCode = static_cast<int32_t>(rows.Number(6))},
                     .time = rows.Number(2)});
  }
  return gifts;
}

// One failed statement, such as an insert of a number already stored, undoes the whole batch and
// throws to the caller.
void KeptGifts::Write(const std::vector<Gift>& kept, const std::vector<int64_t>& forgotten) {
  if (kept.empty() && forgotten.empty()) return;
  database_->Run("BEGIN");
  try {
    for (const Gift& gift : kept) {
      database_->Run(
          "INSERT INTO gifts (number, addressee, time, content, sender, channel, key_code) VALUES (?, ?, ?, ?, ?, ?, "
          "?)",
          gift.number, gift.addressee, gift.time, gift.text.content, gift.text.sender, gift.text.channel,
          int64_t{gift.text.keyCode});
    }
    // Runs after the inserts, so a number in both lists ends up deleted.
    for (const int64_t number : forgotten) database_->Run("DELETE FROM gifts WHERE number = ?", number);
    database_->Run("COMMIT");
  } catch (const DatabaseError&) {
    database_->Abandon();
    throw;
  }
}

}  // namespace dicehaven::server
