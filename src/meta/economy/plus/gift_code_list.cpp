/*
 * Turns text such as "Tea_C_500-Nut_T_3" into codes kept in text order, looks up a typed code
 * among them, and extends a record in the same form, so that Parse can read it back.
 */
#include "meta/economy/plus/gift_code_list.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {

GiftCodeList GiftCodeList::Parse(std::string_view text) {
  GiftCodeList list;
  for (const std::string& entry : SplitSkippingEmpty(text, "-")) {
    const std::vector<std::string> fields = Split(entry, "_");
    if (fields.front().empty()) {
      Log::Warning("Skipping the gift code \"{}\", which has no code", entry);
      continue;
    }
    GiftCode code{.code = ToLower(fields[0]), .entry = entry};
    // An entry with another number of fields, such as "Tea_C", is still listed: Find returns it,
    // but with no kind or amount.
    if (fields.size() == 3) {
      code.kind = fields[1];
      code.amount = ParseInt(fields[2]);
      if (code.amount && *code.amount < 0) code.amount.reset();
    }
    list.codes_.push_back(std::move(code));
  }
  return list;
}

const GiftCode* GiftCodeList::Find(std::string_view typed) const {
  const std::string wanted = ToLower(Trim(typed));
  for (const GiftCode& code : codes_) {
    if (code.code == wanted) return &code;
  }
  return nullptr;
}

std::string GiftCodeList::Appended(std::string_view record, const GiftCode& code) {
  return record.empty() ? code.entry : fmt::format("{}-{}", record, code.entry);
}

}  // namespace dicehaven
