// The occurrence list and the path form shared by the path read and write.
#include "blockstore/description_path.h"

#include <cstring>

#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/path_access.h"

namespace kor::path {

namespace {
std::uint64_t gStaticList[kStaticOccurrences];
}  // namespace

OccurrenceList::OccurrenceList()
    : area_(gStaticList, kStaticOccurrences, WorkArea::kWords64, syrcom::data) {}

bool makePath(const char* nodes, std::size_t nodeLength, const std::int16_t* path,
              const char* name, std::size_t nameLength, bool fullName, Path& out) {
  const std::int32_t levels = path[0];
  if (levels < 0 || levels > kMaxPathLevels) return false;
  out.levels = levels;
  for (std::int32_t i = 0; i < levels; ++i) {
    out.indices[i] = path[i + 1];
    std::memset(out.nodes[i], ' ', 8);
    std::memcpy(out.nodes[i], nodes + i * nodeLength, nodeLength < 8 ? nodeLength : 8);
  }
  std::memset(out.name, ' ', 8);
  const std::size_t taken = fullName ? 8 : 6;
  std::memcpy(out.name, name, nameLength < taken ? nameLength : taken);
  return true;
}

}  // namespace kor::path
