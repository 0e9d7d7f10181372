/*
 * Each change writes the shipped or the edited table first and then calls Publish, which merges
 * both through Current and saves the result, so the stored copies include that change.
 */
#include "server/backend/title_data.h"

#include "protocol/key_codes.h"

namespace dicehaven::server {

Json TitleData::Current() {
  Json values = Json::object();
  // An edited row hides the shipped one by key alone, so a NULL value there drops the key from
  // both halves.
  Rows rows = database_.Query(R"(
      SELECT key, value FROM shipped_title_data WHERE key NOT IN (SELECT key FROM edited_title_data)
      UNION ALL SELECT key, value FROM edited_title_data WHERE value IS NOT NULL)");
  while (rows.Next()) values[rows.Text(0)] = rows.Text(1);
  return values;
}

void TitleData::Ship(const std::map<std::string, std::string>& values, int64_t now) {
  // A key missing from the new values vanishes unless it has an edited row.
  database_.Run("DELETE FROM shipped_title_data");
  for (const auto& [key, value] : values) database_.Run("INSERT INTO shipped_title_data VALUES (?, ?)", key, value);
  Publish(now);
}

void TitleData::Set(const std::string& key, const std::string& value, int64_t now) {
  database_.Run("REPLACE INTO edited_title_data VALUES (?, ?)", key, value);
  Publish(now);
}

void TitleData::Delete(const std::string& key, int64_t now) {
  // The NULL row has to stay: without it the shipped value would show again.
  database_.Run("REPLACE INTO edited_title_data VALUES (?, NULL)", key);
  Publish(now);
}

void TitleData::Reset(const std::string& key, int64_t now) {
  database_.Run("DELETE FROM edited_title_data WHERE key = ?", key);
  Publish(now);
}

// The game's two clients look for it under different keys.
void TitleData::Publish(int64_t now) {
  const Json values = Current();
  for (const char* suffix : {"", "_TitleData"}) {
    storage_.Save({"TitleData", std::string(kGameName) + suffix, Storage::kServer}, values, now);
  }
}

}  // namespace dicehaven::server
