// The array families of the standard record that keep one element-parameter
// flag per occurrence rather than one per name. The names of a family have
// consecutive flag positions in the order below; the flag of occurrence k of
// a name lies m * (k - 1) bytes after its flag position, m being the number
// of names of the family.
#include <cstring>

#include "blockstore/blockstore.h"

namespace kor {
namespace {

struct Family {
  int size;
  const char* names[9];
};

// clang-format off
constexpr Family kFamilies[] = {
    {6, {"SECPRF", "SPOPRX", "SPOPRY", "SPGPRF", "SPROSU", "SLIPRF"}},
    {4, {"SDECRX", "SDECRY", "SPACAS", "SRDCAS"}},
    {8, {"SECHE1", "STYPS1", "SCHOA2", "SCHOA3", "SCHOA1", "SNAMP1", "SCHOAN", "SNAML1"}},
    {9, {"SEXSIN", "SECHE2", "STYPS2", "SCHOB2", "SCHOB3", "SCHOB1", "SNAMP2", "SCHOBN", "SNAML2"}},
    {9, {"SEXSYO", "SECHE4", "STYPS4", "SCHOD2", "SCHOD3", "SCHOD1", "SNAMP4", "SCHODN", "SNAML4"}},
    {8, {"SECHE5", "STYPS5", "SCHOE2", "SCHOE3", "SCHOE1", "SNAMP5", "SCHOEN", "SNAML5"}},
};
// clang-format on

}  // namespace

int sFlagFamilySize(std::string_view name) {
  if (name.size() != 6) return 0;
  for (const Family& f : kFamilies)
    for (int i = 0; i < f.size; ++i)
      if (std::memcmp(f.names[i], name.data(), 6) == 0) return f.size;
  return 0;
}

}  // namespace kor
