// Where the tables of the label layout area lie: in its static room or the
// work area its descriptor holds. The other record tables are found inline
// (output_list.h).
#include <cstdint>

#include "visualisation/output_list.h"

namespace kor::vis::detail {

std::int32_t* labelAreaTable(std::int32_t d) {
  const Descriptor desc = descriptor(d);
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

}  // namespace kor::vis::detail
