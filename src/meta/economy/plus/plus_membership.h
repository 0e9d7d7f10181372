#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "ecs/ecs.h"
#include "engine/view.h"

// The Plus membership: an expiry on the game clock, kept on the device ("PlusExpirationDate") and in the user data
// ("PlusDate"). While it lay ahead when it was last set, `PlusAccount` is raised, and every Plus rule of the game reads
// that flag. Days come as `BoughtPlusMemberShip` requests; a Plus member takes a daily ticket bonus and one gift to
// give away for each expiry, and owns the collection's Plus items for as long as the flag stands.
namespace dicehaven {

class PlusMembershipFeature final : public Feature {
 public:
  explicit PlusMembershipFeature(Contexts& contexts);
};

class PlusService final : public Service<PlusService> {
 public:
  static void BuyPlus(int days);
  static void TestAddPlus(int days) { BuyPlus(days); }
  // Sends the held expiry as "PlusDate", again at once after a failure, up to five times after each extension. Logged
  // out, it asks for a login instead, after which the expiry goes up with it. The expiry stays marked as unsent until
  // the account has taken it.
  void UpdatePlayfab();
  // Takes the membership away, here and in the user data; a failed upload does it all again, five times in a run.
  void TestRemovePlus();

  int tries = 0;
  int removeTries = 0;
};

// The day text of the daily bonus's marker, the day of the month; the date beside it tells one month from another.
struct PlusTicketMarker {
  std::string day;
  std::string date;

  static PlusTicketMarker Of(const QnDateTime& when);
  // A marker of old, with no date, holds on its day of every month.
  bool IsOf(const QnDateTime& when) const;
};

// The date of a "PlusDate" or a stored expiry, when it holds one; "-" stands for none.
std::optional<QnDateTime> ReadExpiry(const std::string& text);

}  // namespace dicehaven
