// The two kind sets of the text-line elements of TXCTBLOC.
#include "blockstore/txct_records.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace kor {

bool isTextLineGroupKind(std::uint32_t kind) { return txct::isGroupKind(kind); }

bool isSingleReferenceKind(std::uint32_t kind) {
  return kind == 1 || kind == 2 || (kind >= 4 && kind <= 7) || kind == 20 || kind == 21 ||
         (kind >= 23 && kind <= 26) || kind == 40 || (kind >= 43 && kind <= 51);
}

}  // namespace kor
