/*
 * Keeps the roll counts and turns them into text and back. Reading, writing, totalling and
 * transposing all walk the cells through one row-by-row loop, so text from ToString comes back
 * through Parse into the same cells. That loop starts at 1, which keeps the -1 border out of the
 * text and the total.
 */
#include "meta/progression/dice_records/dice_table.h"

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr int kNoFace = -1;

bool IsFace(int face) { return face >= 1 && face <= DiceTable::kFaces; }

void ForEachCell(const auto& visit) {
  for (int first = 1; first <= DiceTable::kFaces; ++first) {
    for (int second = 1; second <= DiceTable::kFaces; ++second) visit(first, second);
  }
}

}  // namespace

DiceTable::DiceTable() : cells_(kFaces + 1, std::vector<int>(kFaces + 1, 0)) {
  for (int face = 0; face <= kFaces; ++face) cells_[0][face] = cells_[face][0] = kNoFace;
}

std::optional<DiceTable> DiceTable::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "-");
  if (fields.size() != kFaces * kFaces) return std::nullopt;
  DiceTable table;
  auto field = fields.begin();
  bool all_counts = true;
  ForEachCell([&](int first, int second) {
    const std::optional<int> count = ParseInt(*field++);
    // One bad field, a non-number or a negative, keeps this false for the rest of the walk; the
    // size check above guarantees a field for each step.
    all_counts = all_counts && count && *count >= 0;
    if (all_counts) table.cells_[first][second] = *count;
  });
  if (!all_counts) return std::nullopt;
  return table;
}

std::string DiceTable::ToString() const {
  std::vector<std::string> fields;
  for (const int count : Counts()) fields.push_back(std::to_string(count));
  return Join(fields, "-");
}

int DiceTable::Total() const {
  int total = 0;
  for (const int count : Counts()) total += count;
  return total;
}

std::vector<int> DiceTable::Counts() const {
  std::vector<int> counts;
  ForEachCell([&](int first, int second) { counts.push_back(At(first, second)); });
  return counts;
}

bool DiceTable::Count(int first, int second) {
  // Checked first, since face 0 is a valid index and would otherwise change the border.
  if (!IsFace(first) || !IsFace(second)) return false;
  ++cells_.at(first).at(second);
  return true;
}

DiceTable DiceTable::Transposed() const {
  DiceTable transposed;
  ForEachCell([&](int first, int second) { transposed.cells_[second][first] = At(first, second); });
  return transposed;
}

}  // namespace dicehaven
