// Storage of the label group table, its clear and the role slots of element
// types (the one group-creation function is inline in the header).
#include "label/label_group_table.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kor::label {

namespace {

// Role slot by element type, row by row: type -> slot.
struct TypeSlot {
  std::int32_t type, slot;
};
constexpr TypeSlot kTypeSlots[] = {
    {3, 32},  {6, 44},  {7, 46},  {8, 26},  {9, 5},   {10, 4},  {13, 13}, {14, 14}, {15, 15},
    {16, 16}, {17, 2},  {19, 3},  {22, 33}, {25, 45}, {26, 47}, {27, 27}, {28, 11}, {29, 10},
    {32, 18}, {33, 19}, {34, 20}, {35, 21}, {36, 8},  {38, 9},  {39, 23},
};

// The same rows indexed by type, built once.
constexpr std::array<std::int8_t, 256> slotsByType() {
  std::array<std::int8_t, 256> s{};
  for (const TypeSlot& r : kTypeSlots) s[static_cast<std::size_t>(r.type)] = static_cast<std::int8_t>(r.slot);
  return s;
}
constexpr std::array<std::int8_t, 256> kSlotByType = slotsByType();

}  // namespace

LabelGroupTable gLabelGroupTable;

void clearLabelGroupTable() {
  LabelGroupTable& t = gLabelGroupTable;
  // Rows 0 to the highest one written or counted.
  const std::size_t rows =
      static_cast<std::size_t>(std::clamp(std::max(t.count, gRowsWritten), 0, kGroupRows)) + 1;
  gRowsWritten = 0;
  t.count = t.textWidth = t.memberSlotWidth = t.memberSlotWidth4 = 0;
  std::memset(t.kind, 0, rows * sizeof t.kind[0]);
  std::memset(t.component, 0, rows * sizeof t.component[0]);
  std::memset(t.firstRef, 0, rows * sizeof t.firstRef[0]);
  std::memset(t.secondRef, 0, rows * sizeof t.secondRef[0]);
  std::memset(t.textLength, 0, rows * sizeof t.textLength[0]);
  std::memset(t.memberSlots, 0, rows * sizeof t.memberSlots[0]);
  t.textChain[0] = t.textChain[1] = 0;
  std::memset(t.secondValue, 0, rows * sizeof t.secondValue[0]);
  std::memset(t.role, 0, sizeof t.role);
  t.lastFractionEndRecord = 0;
  std::memset(t.lineArea, 0, sizeof t.lineArea);
  std::memset(t.columnArea, 0, sizeof t.columnArea);
  t.category = CategoryArea{};
}

std::int32_t roleSlotOfType(std::int32_t elementType) {
  if (elementType < 0 || elementType > 255) return 0;
  return kSlotByType[static_cast<std::size_t>(elementType)];
}

}  // namespace kor::label
