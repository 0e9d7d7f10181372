/*
 * Hashes become 64-bit keys in one flat table, where lookups and inserts walk the same probe path
 * from the key's low bits.
 */
#include "server/backend/device_index.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace dicehaven::server {

void DeviceIndex::Add(std::string_view device_hash, int64_t row) {
  // With 1024 slots, the 513th entry makes 1026 > 1024 and doubles the table.
  if (2 * (count_ + 1) > slots_.size()) Reserve(count_ + 1);
  Place({KeyOf(device_hash), row});
  ++count_;
}

std::vector<int64_t> DeviceIndex::RowsOf(std::string_view device_hash) const {
  std::vector<int64_t> rows;
  if (slots_.empty()) return rows;
  const uint64_t key = KeyOf(device_hash);
  const size_t mask = slots_.size() - 1;
  // Ends at the first free slot, which exists because at least half are free.
  for (size_t i = key & mask; slots_[i].row != 0; i = (i + 1) & mask) {
    if (slots_[i].key == key) rows.push_back(slots_[i].row);
  }
  return rows;
}

void DeviceIndex::Reserve(size_t count) {
  const size_t size = std::bit_ceil(std::max<size_t>(2 * count, 1024));
  if (size <= slots_.size()) return;
  // A slot's position depends on the mask, so each entry is placed again; `count_` stays as it is.
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
  for (const Slot& slot : old) {
    if (slot.row != 0) Place(slot);
  }
}

// The hash is already spread evenly, but its text is base64, so it is hashed again to use every bit of the key.
uint64_t DeviceIndex::KeyOf(std::string_view device_hash) { return std::hash<std::string_view>{}(device_hash); }

void DeviceIndex::Place(Slot slot) {
  const size_t mask = slots_.size() - 1;
  size_t i = slot.key & mask;
  while (slots_[i].row != 0) i = (i + 1) & mask;
  slots_[i] = slot;
}

}  // namespace dicehaven::server
