// The path that draws each annotation type code, and whether the compute
// step reads the position settings before it.
#include <array>

#include "visualisation/visualisation_run.h"

namespace kor::vis {
namespace {

constexpr bool kWith = true, kWithout = false;

struct Row {
  std::int32_t typeCode;
  Path path;
  bool positionSettings;
};

// One row per type code 1 to 19; every other code is a dimension.
constexpr std::array<Row, 19> kPaths = {{
    {1, Path::Dimension, kWith},
    {2, Path::Dimension, kWith},
    {3, Path::Dimension, kWith},
    {4, Path::Dimension, kWith},
    {5, Path::Dimension, kWith},
    {6, Path::Dimension, kWith},
    {7, Path::Text, kWith},
    {8, Path::Dimension, kWith},
    {9, Path::Text, kWith},
    {10, Path::Dimension, kWith},
    {11, Path::Note, kWith},
    {12, Path::Note, kWith},
    {13, Path::Note, kWith},
    {14, Path::Note, kWith},
    {15, Path::Note, kWithout},
    {16, Path::Text, kWith},
    {17, Path::Note, kWithout},
    {18, Path::Text, kWith},
    {19, Path::Note, kWithout},
}};

constexpr bool rowsInOrder() {
  for (std::size_t i = 0; i < kPaths.size(); ++i)
    if (kPaths[i].typeCode != static_cast<std::int32_t>(i) + 1) return false;
  return true;
}
static_assert(rowsInOrder(), "row k holds type code k");

}  // namespace

PathChoice pathOf(std::int32_t typeCode) {
  if (typeCode < 1 || typeCode > static_cast<std::int32_t>(kPaths.size()))
    return {Path::Dimension, kWith};
  const Row& row = kPaths[static_cast<std::size_t>(typeCode - 1)];
  return {row.path, row.positionSettings};
}

}  // namespace kor::vis
