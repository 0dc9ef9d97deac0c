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

// Static room (first word) and unit (in 32-bit words) of the record tables
// that have one of their own; word 0 for the others.
struct Room {
  std::int32_t word, unit;
};
constexpr Room roomOf(std::int32_t d) {
  switch (d) {
    case 10: return {1397, 8};
    case 11: return {1421, 10};
    case 12: return {1451, 2};
    case 15: return {1453, 8};
    case 16: return {1501, 10};
    case 19: return {1561, 36};
    case 20: return {1669, 4};
    case 18: return {1705, 1};  // the curve point table, its start in words
    default: return {0, 0};
  }
}

}  // namespace

std::int32_t* labelArea() {
  const std::int32_t handle = descriptorHandle(2);
  return wordsFrom(workStore().at(kLabelAreaWord), handle != 0 ? 2 * descriptor(2).start : 0);
}

std::int32_t* metricArea() {
  const std::int32_t handle = descriptorHandle(7);
  return wordsFrom(workStore().at(1), handle != 0 ? 48 * descriptor(7).start : 0);
}

std::int32_t* recordTable(std::int32_t d) {
  const Room room = roomOf(d);
  const Descriptor desc = descriptor(d);
  if (room.word != 0) return wordsFrom(workStore().at(room.word), room.unit * desc.start);
  // A table of the label layout area in its static room: its words are in
  // use (the start zero-fills them again). Before the area is placed the
  // table's extent is not known, and the whole room counts.
  if (descriptorHandle(2) == 0) {
    WorkStore& store = workStore();
    store.useLayoutRoom(store.layoutRoomUsed == 0 ? kLayoutRoomWords : desc.start + desc.count);
    return wordsFrom(store.at(kLabelAreaWord), desc.start);
  }
  return wordsFrom(labelArea(), desc.start);
}

std::int32_t* listWord(std::int64_t position) {
  return wordsFrom(outputArea().storage, position);
}

}  // namespace kor::vis
