// The character height of a graphic description.
#include "element/create/graphic_height.h"

#include "context/context.h"
#include "element/create/failure_chain.h"

namespace kor::element {

// Works in two steps: tcbunn fills the name from the family and the description number, and tcbrgp
// reads the description under that name. HEIGHT is written only after both succeed, so a failure
// leaves the caller's value as it was.
std::int32_t graphicCharacterHeight(std::int32_t description, double* height,
                                    std::int32_t* status) {
  const std::int32_t graphicFamily = 3;
  char name[16], font[8];
  if (calleeFailed(tcbunn(&graphicFamily, &description, name, status, sizeof name), status))
    return 1;
  double b = 0, a = 0, m2a = 0, m2b = 0, modeOneHeight = 0, factor = 0, width = 0, m2c = 0;
  std::int32_t mode = 0, rule = 0;
  if (calleeFailed(tcbrgp(name, font, &b, &a, &mode, &m2a, &m2b, &modeOneHeight, &rule, &factor,
                          &width, &m2c, status, sizeof name, sizeof font),
                   status))
    return 1;
  *height = mode == 1 ? modeOneHeight : m2a;
  return 0;
}

}  // namespace kor::element
