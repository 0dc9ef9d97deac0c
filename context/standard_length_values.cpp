// The standard lengths that the visualisation asks for by name, scaled to
// the label of the open annotation.
#include <cstring>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/parameter_set.h"

namespace {

// Name, number of elements and the record bytes of its 32-bit reals in the
// current standard record.
struct StandardLength {
  const char* name;
  int elements;
  std::size_t bytes[2];
};

constexpr StandardLength kStandardLengths[] = {
    {"SSTLSO", 2, {120, 136}},
    {"SSTLSU", 2, {124, 140}},
    {"SDAVST", 2, {128, 144}},
    {"SDARST", 2, {132, 148}},
    {"SDEPFC", 1, {3800, 0}},
    {"SESPFC", 1, {3804, 0}},
};

}  // namespace

extern "C" KOR_API void tcbuva(const char* name, double* values, std::size_t nameLength) KOR_ENTRY {
  const kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  for (const StandardLength& l : kStandardLengths) {
    if (!kor::equalsPadded(name, nameLength, l.name)) continue;
    for (int i = 0; i < l.elements; ++i)
      values[i] = static_cast<double>(kor::get<float>(set.body, static_cast<std::ptrdiff_t>(l.bytes[i]))) *
                  set.inverseScale;
    return;
  }
} KOR_ENTRY_END_VOID
