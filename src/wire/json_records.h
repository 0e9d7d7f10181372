#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/bounded_json.h"

// Private to the wire clients: records to and from JSON. A record takes part by listing its fields with WIRE_RECORD.
namespace dicehaven::wire {

using Json = nlohmann::json;

inline constexpr char kUnreadableAnswer[] = "The answer could not be read.";

// Text that is not JSON, or that nests too deep, gives a value that is no object.
inline Json Parse(std::string_view text) { return ParseBoundedJson(text); }
// Bytes that are not UTF-8 are replaced rather than refused.
template <class AnyJson>
std::string Dump(const AnyJson& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
struct Fields;

#define WIRE_FIELD(name) visit(#name, record.name);
#define WIRE_RECORD(Record, ...)                                                           \
  template <>                                                                              \
  struct Fields<Record> {                                                                  \
    static void Visit([[maybe_unused]] auto& record, [[maybe_unused]] const auto& visit) { \
      __VA_OPT__(NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WIRE_FIELD, __VA_ARGS__)))       \
    }                                                                                      \
  }

// Reads what is there. A member that is missing or null leaves its field as it was; one of the wrong kind is a failure.
class Reader {
 public:
  // Turns a field's name into the member's.
  using Spelling = std::string (*)(const char*);

  explicit Reader(Spelling spelling = [](const char* name) { return std::string(name); }) : spelling_(spelling) {}

  template <class Record>
  std::optional<Record> Read(const Json& json) const {
    Record record{};
    return Fill(json, record) ? std::optional(std::move(record)) : std::nullopt;
  }

 private:
  bool Fill(const Json& json, bool& flag) const { return json.is_boolean() && (json.get_to(flag), true); }
  bool Fill(const Json& json, int& number) const { return json.is_number_integer() && (json.get_to(number), true); }
  bool Fill(const Json& json, std::string& text) const { return json.is_string() && (json.get_to(text), true); }

  template <class T>
  bool Fill(const Json& json, std::optional<T>& value) const {
    return Fill(json, value.emplace());
  }
  template <class T>
  bool Fill(const Json& json, std::vector<T>& list) const {
    bool sound = json.is_array();
    for (const Json& element : json) sound = sound && Fill(element, list.emplace_back());
    return sound;
  }
  template <class T>
  bool Fill(const Json& json, std::map<std::string, T>& map) const {
    bool sound = json.is_object();
    for (const auto& [key, value] : json.items()) sound = sound && (value.is_null() || Fill(value, map[key]));
    return sound;
  }
  template <class Record>
  bool Fill(const Json& json, Record& record) const {
    if constexpr (requires { Fields<Record>::FromJson(json, record); }) {
      return Fields<Record>::FromJson(json, record);
    } else {
      bool sound = json.is_object();
      Fields<Record>::Visit(record, [&](const char* name, auto& field) {
        const auto member = json.find(spelling_(name));
        sound = sound && (member == json.end() || member->is_null() || Fill(*member, field));
      });
      return sound;
    }
  }

  Spelling spelling_;
};

}  // namespace dicehaven::wire
