#pragma once

#include <map>

#include "server/backend/storage.h"

namespace dicehaven::server {

// The settings that every game reads after its login: the shipped values, overlaid with what the operator has set or
// deleted. The two are kept apart, so that new shipped values and addresses reach every key the operator left alone.
class TitleData {
 public:
  TitleData(Database& database, Storage& storage) : database_(database), storage_(storage) {}

  Json Current();

  void Ship(const std::map<std::string, std::string>& values, int64_t now);
  void Set(const std::string& key, const std::string& value, int64_t now);
  void Delete(const std::string& key, int64_t now);
  // Undoes `Set` and `Delete`.
  void Reset(const std::string& key, int64_t now);

 private:
  void Publish(int64_t now);

  Database& database_;
  Storage& storage_;
};

}  // namespace dicehaven::server
