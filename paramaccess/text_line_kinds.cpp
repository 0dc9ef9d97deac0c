// The two kind sets of the text-line elements of TXCTBLOC.
#include "paramaccess/paramaccess.h"

namespace kor {

bool isTextLineGroupKind(std::uint32_t kind) {
  return kind == 3 || (kind >= 8 && kind <= 19) || kind == 22 || (kind >= 27 && kind <= 39) ||
         kind == 41 || kind == 42;
}

bool isSingleReferenceKind(std::uint32_t kind) {
  return kind == 1 || kind == 2 || (kind >= 4 && kind <= 7) || kind == 20 || kind == 21 ||
         (kind >= 23 && kind <= 26) || kind == 40 || (kind >= 43 && kind <= 51);
}

}  // namespace kor
