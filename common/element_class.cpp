// Whether an element is an annotation, and of which element class.
#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "host/modbase.h"

namespace {
constexpr std::int32_t kIndirectType = 244;  // the subtype names the real type
}

extern "C" KOR_API std::int32_t tcztyp(const std::int32_t* element, std::int32_t* elementClass,
                               std::uint8_t* flag, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The caller's status stays 0 whatever lectyp finds: an unknown element
  // is told by the result alone, as every other failure here is.
  std::int32_t type = 0, subtype = 0, typeStatus = 0;
  lectyp(element, &type, &subtype, &typeStatus);
  if (type == kIndirectType) type = subtype;
  if (type == 37 || type == 98) {
    if (subtype >= 1 && subtype <= 4) {
      *elementClass = subtype;
      *flag = subtype <= 2 ? 255 : 0;
      return 0;
    }
  } else if (type == 133) {
    if (subtype == 1 || subtype == 2) {
      *elementClass = subtype;
      *flag = 0;
      return 0;
    }
  } else {
    return kor::reportFailure(status, kor::kKeepStatus,
                              "l element selectionne n est pas un textcot", kor::kFamilyGdt, 222);
  }
  return kor::reportFailure(status, kor::kKeepStatus, "sous type non valide ", kor::kFamilyGdt, 226);
} KOR_ENTRY_END
