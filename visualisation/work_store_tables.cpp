// Where the records of the work store lie: their static rooms, or the work
// areas their descriptors hold.
#include <cstdint>
#include <cstring>

#include "visualisation/output_list.h"

namespace kor::vis {

namespace {

// P moved by N 32-bit words; a work area lies a whole number of units away
// from its static room, possibly outside the work store.
std::int32_t* wordsFrom(std::int32_t* p, std::int64_t n) {
  return reinterpret_cast<std::int32_t*>(reinterpret_cast<std::uintptr_t>(p) +
                                         static_cast<std::uintptr_t>(n * 4));
}

constexpr std::int32_t kLabelAreaWord = 1711;
constexpr std::int32_t kLabelCountsWord = 1708;

// Static room (first word) and unit (in 32-bit words) of the record tables.
struct Room {
  std::int32_t descriptor, word, unit;
};
constexpr Room kRooms[] = {
    {10, 1397, 8}, {11, 1421, 10}, {12, 1451, 2}, {15, 1453, 8},
    {16, 1501, 10}, {19, 1561, 36}, {20, 1669, 4},
};
// The rooms by descriptor (0 for none), so that an address is one look-up.
struct RoomIndex {
  Room byDescriptor[kDescriptorCount + 1] = {};
  constexpr RoomIndex() {
    for (const Room& r : kRooms) byDescriptor[r.descriptor] = r;
  }
};
constexpr RoomIndex kRoomIndex;

}  // namespace

std::int32_t* labelArea() {
  const Descriptor d = descriptor(2);
  return wordsFrom(workStore().at(kLabelAreaWord), d.handle != 0 ? 2 * d.start : 0);
}

std::int32_t* metricArea() {
  const Descriptor d = descriptor(7);
  return wordsFrom(workStore().at(1), d.handle != 0 ? 48 * d.start : 0);
}

std::int32_t* recordTable(std::int32_t d) {
  const Descriptor desc = descriptor(d);
  if (d >= 1 && d <= kDescriptorCount) {
    const Room& room = kRoomIndex.byDescriptor[d];
    if (room.descriptor != 0) return wordsFrom(workStore().at(room.word), room.unit * desc.start);
  }
  if (d == 18) return wordsFrom(workStore().at(1705), desc.start);
  // A table of the label layout area in its static room: its words are in
  // use (the start zero-fills them again). Before the area is placed the
  // table's extent is not known, and the whole room counts.
  if (descriptorHandle(2) == 0) {
    WorkStore& store = workStore();
    store.useLayoutRoom(store.layoutRoomUsed == 0 ? kLayoutRoomWords : desc.start + desc.count);
  }
  return wordsFrom(labelArea(), desc.start);
}

std::int32_t labelGroups() { return workStore().word(kLabelCountsWord); }
std::int32_t labelTextWidth() { return workStore().word(kLabelCountsWord + 1); }
std::int32_t labelMemberWidth() { return workStore().word(kLabelCountsWord + 2); }

double realAt(const std::int32_t* w) {
  double v;
  std::memcpy(&v, w, sizeof v);
  return v;
}

void putReal(std::int32_t* w, double value) { std::memcpy(w, &value, sizeof value); }

std::int32_t* listWord(std::int64_t position) {
  return wordsFrom(outputArea().storage, position);
}

}  // namespace kor::vis
