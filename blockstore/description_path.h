// What the path read and the path write share: the occurrence list, the
// 32-bit copy of a path's indices and the attribute name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "blockstore/blockstore.h"
#include "blockstore/path_access.h"
#include "common/work_area.h"

namespace kor::path {

inline constexpr std::int32_t kStaticOccurrences = 128;

// The occurrence list: the static list of 128 descriptors, or a host work
// area of NB entries inside `data` for larger requests, given back when it
// goes out of scope.
class OccurrenceList {
 public:
  OccurrenceList();
  OccurrenceList(const OccurrenceList&) = delete;
  OccurrenceList& operator=(const OccurrenceList&) = delete;
  // Makes room for `wanted` entries (none asked for below 1); false when the
  // host gave no area.
  bool reserve(std::int32_t wanted) { return area_.reserve(wanted < 0 ? 0 : wanted); }
  std::uint64_t* entries() const { return area_.as<std::uint64_t>(); }
  std::int32_t capacity() const { return area_.capacity(); }

 private:
  WorkArea area_;
};

// A path in the form the description walk takes.
struct Path {
  std::int32_t levels = 0;
  std::int32_t indices[kMaxPathLevels] = {};
  char nodes[kMaxPathLevels][8] = {};
  char name[8] = {};
};
// Copies the node names (8-character fields) and PATH's indices into the
// walk's form and builds the 8-character name: six characters and two
// blanks, or all eight as given. False when the level count is outside
// 0..24.
bool makePath(const char* nodes, std::size_t nodeLength, const std::int16_t* path,
              const char* name, std::size_t nameLength, bool fullName, Path& out);

}  // namespace kor::path
