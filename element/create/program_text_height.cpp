// The program-text character height of the current set.
#include <cstdint>

#include "common/entry.h"
#include "context/context.h"
#include "context/standards_table.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/graphic_height.h"
#include "element/create/programmed_scale.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kChain[] = {91, 131};
enum Exit : std::size_t { kCurrentSet, kDescription };

}  // namespace

extern "C" KOR_API std::int32_t tcgihd(double* height, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *height = 0;
  double scale = 0;
  if (kor::element::programmedScale(&scale, status) != 0) return failAt(status, kChain, kCurrentSet);
  const std::int32_t heldInMemory = 2, three = 3, integer = 4;
  std::int32_t graphics[3] = {}, declared = 0, kind = 0;
  if (calleeFailed(tcbrtu(&heldInMemory, "UGRPRG", &integer, &three, graphics, &declared, &kind,
                          status, 6),
                   status))
    return failAt(status, kChain, kCurrentSet);

  double characterHeight = 0;
  if (kor::element::graphicCharacterHeight(graphics[0], &characterHeight, status) != 0)
    return failAt(status, kChain, kDescription);

  const double unit = kor::ctx::modelUnit();
  if (unit == 0) return failAt(status, kChain, kDescription, "UNITE DU MODELE NULLE");
  *height = scale * characterHeight / unit;
  return 0;
} KOR_ENTRY_END
