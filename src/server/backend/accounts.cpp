/*
 * Logs players in by device, renews sessions, and reads and changes accounts in the users table. A
 * login goes through PrepareLogin, which checks the request and leaves what it derives in
 * call.prepared, then AuthenticateDevice, which finds the account or makes it; a refresh goes
 * through PrepareRefresh and RefreshSession in the same way. Both yield a small JSON account, the
 * form that IssueSession turns into tokens. devices_ leads from device hashes to row numbers, so
 * LoadDevices has to fill it before logins. Refusals are thrown as ApiError.
 */
#include "server/backend/accounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "base/base64.h"
#include "base/log.h"
#include "base/numbers.h"
#include "server/console.h"
#include "server/crypto.h"

namespace dicehaven::server {
namespace {

constexpr size_t kMaxDisplayNameBytes = 255;
constexpr size_t kMaxAvatarBytes = 512;

// Between `min` and 128 bytes, with no spaces or control characters.
bool IsWord(std::string_view text, size_t min) {
  return text.size() >= min && text.size() <= 128 && text.find(' ') == text.npos && !HasControl(text);
}

void RequireUsername(const std::string& name) {
  Require(IsWord(name, 1), "Username invalid, must be 1-128 bytes with no spaces or control characters.");
}

// Ten letters, as Nakama gives. The first eight count the milliseconds since 2020 in letters that sort as their
// numbers do, so that a new name joins the index at its end rather than anywhere in it; the last two are drawn.
std::string NewUsername() {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr int64_t kSince2020 = 1'577'836'800'000;
  constexpr int kCounted = 8;
  using namespace std::chrono;
  int64_t count = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() - kSince2020;
  std::string name = RandomBytes(10);
  // Writes the count in base 52 from the right, overwriting eight of the random bytes: a count of
  // 53 becomes "AAAAAABB". Capitals come before small letters in byte order, so the names sort by
  // time.
  for (int i = kCounted - 1; i >= 0; --i, count /= std::ssize(kLetters)) name[i] = kLetters[count % kLetters.size()];
  for (size_t i = kCounted; i < name.size(); ++i)
    name[i] = kLetters[static_cast<unsigned char>(name[i]) % kLetters.size()];
  return name;
}

ApiError UsernameTaken() { return {ErrorCode::AlreadyExists, "Username is already in use."}; }
ApiError NoAccount() { return {ErrorCode::NotFound, "User account not found."}; }

}  // namespace

Accounts::Accounts(Database& database, const Sockets& sockets, const Tokens& sessions, const Tokens& refreshes,
                   const Limits& limits)
    : database_(database), sockets_(sockets), sessions_(sessions), refreshes_(refreshes), limits_(limits) {}

// The id and the username are drawn before it is known whether the device is new;
// AuthenticateDevice uses them only if it is. "asked" tells a name that the player chose from a
// drawn one, because the two are treated differently when taken.
void Accounts::PrepareLogin(Call& call) {
  const std::string device = call.fields().Text("id").value_or("");
  Require(IsWord(device, 10), "Device ID invalid, must be 10-128 bytes with no spaces or control characters.");
  const std::string username = call.target.Value("username");
  if (!username.empty()) RequireUsername(username);
  // A device id is its player's password, so only its hash is kept.
  call.prepared = {{"device_hash", ToBase64Url(Sha256(device))},
                   {"id", NewUuid()},
                   {"username", username.empty() ? NewUsername() : username},
                   {"asked", !username.empty()}};
}

// Only the token is checked here. Whether its account still exists is for RefreshSession to find
// out.
void Accounts::PrepareRefresh(Call& call) const {
  const std::string token = call.fields().Text("token").value_or("");
  Require(!token.empty(), "Refresh token is required.");
  const auto id = refreshes_.Verify(token, call.now);
  if (!id) throw ApiError(ErrorCode::Unauthenticated, "Refresh token invalid or expired.");
  call.prepared = {{"id", *id}};
}

// Must run before the first login: AuthenticateDevice looks for a device only through devices_,
// and would take one that is absent from it for new. The highest row number serves as an estimate
// of the count to reserve for.
void Accounts::LoadDevices() {
  if (Rows last = database_.Query("SELECT max(number) FROM users"); last.Next()) {
    devices_.Reserve(static_cast<size_t>(last.Number(0)));
  }
  for (Rows rows = database_.Query("SELECT number, device_hash FROM users"); rows.Next();) {
    devices_.Add(rows.Text(1), rows.Number(0));
  }
}

Json Accounts::AuthenticateDevice(const Call& call) {
  const Json& login = call.prepared;
  const std::string& device_hash = login["device_hash"].get_ref<const std::string&>();
  // The index only proposes rows. The query compares the whole hash too, so a row that belongs to
  // another device is passed over.
  for (const int64_t row : devices_.RowsOf(device_hash)) {
    Rows known =
        database_.Query("SELECT id, username FROM users WHERE number = ? AND device_hash = ?", row, device_hash);
    if (known.Next()) return {{"id", known.Text(0)}, {"username", known.Text(1)}};
  }

  // A "create" that does not read as a truth value counts as true, so a new device gets an account
  // unless the request says otherwise.
  if (!ParseBool(call.target.Value("create")).value_or(true)) throw NoAccount();
  // Reached only by devices without an account, so an address at its limit can still log in to the
  // accounts it has.
  RequireRoomForAccount(call);
  const std::string& id = login["id"].get_ref<const std::string&>();
  std::string username = login["username"];
  // The device is new, so only the name can be taken; a random one seldom is, and is then drawn again.
  while (database_.Run("INSERT OR IGNORE INTO users (id, username, device_hash, created, updated) "
                       "VALUES (?1, ?2, ?3, ?4, ?4)",
                       id, username, device_hash, call.now) == 0) {
    // A chosen name is refused rather than replaced, while a drawn one is changed and the insert
    // tried again.
    if (login["asked"]) throw UsernameTaken();
    username = NewUsername();
  }
  // The row id is that of the insert above, so no other insert may come between. The device and
  // the address are noted only once the row exists, so a refused name uses up none of the
  // address's allowance.
  devices_.Add(device_hash, database_.LastRowId());
  made_by_address_.Add(call.address, call.now);
  return {{"id", id}, {"username", username}, {"created", true}};
}

// With a limit of 5, the fifth account is still made, as 4 are counted before it, and the sixth is
// refused. Only the first refusal is logged, so that a persistent address does not flood the log.
void Accounts::RequireRoomForAccount(const Call& call) {
  if (made_by_address_.Of(call.address, call.now) < limits_.accounts_per_address) return;
  if (made_by_address_.IsFirstRefusal(call.address, call.now)) {
    Log::Warning("{} has made {} accounts this minute, and is refused more", call.address,
                 limits_.accounts_per_address);
  }
  throw ApiError(ErrorCode::ResourceExhausted, "Too many new accounts from this address; try again in a minute.");
}

// The username comes from the table and not from the token, so a player renamed since the token
// was issued gets a session under the present name.
Json Accounts::RefreshSession(const Call& call) {
  const std::string& id = call.prepared["id"].get_ref<const std::string&>();
  const auto username = Username(id);
  if (!username) throw NoAccount();
  return {{"id", id}, {"username", *username}};
}

// "created" is passed on only when true; the account from RefreshSession never has it.
Json Accounts::IssueSession(const Json& account, int64_t now) const {
  const std::string& id = account["id"].get_ref<const std::string&>();
  const std::string& username = account["username"].get_ref<const std::string&>();
  Json session = {{"token", sessions_.Issue(id, username, now)},
                  {"refresh_token", refreshes_.Issue(id, username, now)}};
  if (account.value("created", false)) session["created"] = true;
  return session;
}

Json Accounts::GetAccount(const Call& call) {
  Json user = User(call.user_id);
  if (user.is_null()) throw NoAccount();
  return {{"user", std::move(user)}, {"wallet", "{}"}};
}

Json Accounts::UpdateAccount(const Call& call) {
  const auto username = call.fields().Text("username");
  const auto name = call.fields().Text("display_name");
  const auto avatar = call.fields().Text("avatar_url");
  Require(username || name || avatar, "No fields to update.");
  if (username) {
    RequireUsername(*username);
    // The fallback to the caller's own id lets a free name pass, and so does the name that the
    // player already has.
    if (IdOf(*username).value_or(call.user_id) != call.user_id) throw UsernameTaken();
    database_.Run("UPDATE users SET username = ? WHERE id = ?", *username, call.user_id);
  }
  if (name) {
    // A name is shown to other players and to the operator.
    Require(name->size() <= kMaxDisplayNameBytes && !HasControl(*name),
            "Display name invalid, must be at most 255 bytes with no control characters.");
    database_.Run("UPDATE users SET display_name = ? WHERE id = ?", *name, call.user_id);
  }
  if (avatar) {
    Require(avatar->size() <= kMaxAvatarBytes, "Avatar URL invalid, must be at most 512 bytes.");
    database_.Run("UPDATE users SET avatar_url = ? WHERE id = ?", *avatar, call.user_id);
  }
  // Also the test that the account exists: for an unknown id the updates above change no row and
  // report nothing, and this one's count of 0 raises the error.
  if (database_.Run("UPDATE users SET updated = ? WHERE id = ?", call.now, call.user_id) == 0) throw NoAccount();
  return Json::object();
}

Json Accounts::GetUsers(const Call& call) {
  std::vector<std::string> ids = call.Ids("ids");
  for (const std::string& username : call.target.Values("usernames")) ids.push_back(IdOf(username).value_or(""));

  Json users = Json::array();
  // A player asked for twice, or both by id and by username, is answered once, in the place of the
  // first mention. The views point into `ids`, which must not change while the set is in use.
  std::set<std::string_view> seen;
  for (const std::string& id : ids) {
    if (!seen.insert(id).second) continue;
    if (Json user = User(id); !user.is_null()) users.push_back(std::move(user));
  }
  return Sparse({{"users", std::move(users)}});
}

// Null when there is no such user, which callers have to test for. "online" is asked of the
// sockets at each call and is not stored.
Json Accounts::User(const std::string& id) {
  Rows row = database_.Query("SELECT username, display_name, avatar_url, created, updated FROM users WHERE id = ?", id);
  if (!row.Next()) return nullptr;
  return Sparse({{"id", id},
                 {"username", row.Text(0)},
                 {"display_name", row.Text(1)},
                 {"avatar_url", row.Text(2)},
                 {"lang_tag", "en"},
                 {"metadata", "{}"},
                 {"online", sockets_.IsOnline(id)},
                 {"create_time", TimeText(row.Number(3))},
                 {"update_time", TimeText(row.Number(4))}});
}

std::optional<std::string> Accounts::Username(const std::string& id) {
  return database_.Find("SELECT username FROM users WHERE id = ?", id);
}

std::optional<std::string> Accounts::IdOf(const std::string& username) {
  return database_.Find("SELECT id FROM users WHERE username = ?", username);
}

// Two rows are enough to tell a sole holder from several, hence the limit. Both sides are folded,
// so names that differ only in what folding removes count as the same, and neither holder is
// returned.
std::optional<std::string> Accounts::OnlyHolderOf(const std::string& display_name) {
  if (display_name.empty()) return std::nullopt;
  Rows rows = database_.Query("SELECT id FROM users WHERE folded(display_name) = folded(?) LIMIT 2", display_name);
  if (!rows.Next()) return std::nullopt;
  std::string id = rows.Text(0);
  if (rows.Next()) return std::nullopt;
  return id;
}

// Matches the text anywhere in the three columns. With instr, unlike LIKE, "%" and "_" stand for
// themselves. The newest accounts come first, so the limit of 100 drops the oldest matches.
std::string Accounts::Search(const std::string& text) {
  std::string lines;
  Rows rows = database_.Query(R"(
      SELECT id, username, display_name FROM users
      WHERE instr(id, ?1) OR instr(username, ?1) OR instr(display_name, ?1) ORDER BY number DESC LIMIT 100)",
                              text);
  while (rows.Next())
    lines += fmt::format("{} {} {}\n", rows.Text(0), Printable(rows.Text(1)), Printable(rows.Text(2)));
  return lines;
}

}  // namespace dicehaven::server
