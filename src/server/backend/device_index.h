#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace dicehaven::server {

// Which account's row holds a device's hash, kept in memory rather than in an index of the database. The hashes are
// random, so a new one lands anywhere in such an index: every new account changed a page of its own, and a commit of
// many logins wrote as many pages, far more than the rows themselves. Without it the rows only append.
//
// An entry names a row that may hold the hash, which the caller then reads to be sure. An entry left behind by a
// rolled-back insert therefore misleads nobody, even when its row number is later given to another account, and
// nothing needs to be undone here when the database undoes something.
class DeviceIndex {
 public:
  void Add(std::string_view device_hash, int64_t row);
  // Every row that holds the hash is among them, and seldom any other.
  std::vector<int64_t> RowsOf(std::string_view device_hash) const;
  // Makes room beforehand, so that loading a large store does not grow the table over and over.
  void Reserve(size_t count);

 private:
  // A slot whose row is 0 is free: row numbers start at 1.
  struct Slot {
    uint64_t key = 0;
    int64_t row = 0;
  };

  static uint64_t KeyOf(std::string_view device_hash);
  void Place(Slot slot);

  // Open addressing with linear probing, at most half full; the size is a power of two.
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace dicehaven::server
