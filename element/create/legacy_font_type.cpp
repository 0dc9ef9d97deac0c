// The font type of a legacy font through the font characteristics service.
#include "element/create/legacy_font_type.h"

#include "common/common.h"

namespace kor::element {

std::int32_t legacyFontType(const char* name, std::int32_t* type, std::int32_t* status) {
  const std::int32_t mode = 1;
  char nameOut[8];
  char field[80];
  std::int32_t one = 0, two = 0, metrics[7] = {};
  double sizes[2] = {};
  std::int32_t kind = kNoFont;
  const std::int32_t r = cgqcfo(&mode, name, nameOut, &one, &two, &kind, field, metrics, sizes,
                                status, 8, sizeof nameOut, sizeof field);
  *type = kind == 1 || kind == 2 ? kind : kNoFont;
  return r;
}

}  // namespace kor::element
