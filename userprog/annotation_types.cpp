// The type words of an annotation for user programs: its classification,
// annotation kind, the type words of its header and the kind of the
// dimension system it belongs to.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "geometry/geometry.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "userprog/host_message_record.h"
#include "userprog/model_context.h"
#include "userprog/userprog.h"

namespace {

namespace hostmsg = kor::userprog::hostmsg;
using kor::element::calleeFailed;

constexpr std::int32_t kNotAdmitted = 27;
constexpr std::int32_t kHostFlagSet = 48;
constexpr std::ptrdiff_t kFlagByte = 34;  // of the flag words at ensor word v
constexpr std::int32_t kDetail = 133;
constexpr std::int32_t kSystemClass = 3, kMemberClass = 2;

// The flag byte that a host program sets to stop the next type query, or
// null when the flag words lie outside the area.
unsigned char* hostFlagByte() {
  const std::int64_t v = syrcom::baseV();
  constexpr std::int64_t words = sizeof syrcom::ensor / sizeof syrcom::ensor[0];
  if (v < 0 || v >= words) return nullptr;
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(v) * 4 + kFlagByte;
  if (at >= static_cast<std::ptrdiff_t>(sizeof syrcom::ensor)) return nullptr;
  return reinterpret_cast<unsigned char*>(syrcom::ensor) + at;
}

// A step of tcazts failed: its message into the message area and its error
// kind looked up; a step that failed with its status at 0 fails with 1.
std::int32_t fail(std::int32_t* status, std::int32_t kind, std::string_view message) {
  if (*status == 0) *status = 1;
  kor::copyFixed(kor::messageArea(), kor::kMessageLength, message);
  tczier(status, &kind);
  return 1;
}

// The kind of the system of HEAD: 1 for system types 1 and 3, 2 for type 2;
// another type leaves KIND.
std::int32_t systemKindOf(const std::int32_t* head, std::int32_t* kind, std::int32_t* status) {
  std::int32_t systemType = 0, lcrsys = 0, lrcsys = 0, lpresy = 0, presence = 0, members = 0;
  double spacing = 0, standardSpacing = 0;
  if (calleeFailed(tcglst(head, &systemType, &spacing, &standardSpacing, &lcrsys, &lrcsys, &lpresy,
                          &presence, &members, status),
                   status))
    return fail(status, 81, "lecture type du systeme");
  if (systemType == 1 || systemType == 3) *kind = 1;
  else if (systemType == 2) *kind = 2;
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcazts(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype,
                            std::int32_t* systemKind, std::int32_t* word1, std::int32_t* word2,
                            std::int32_t* word3, std::int32_t* word4, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t elementClass = 0;
  if (tczcur(element, type, subtype, &elementClass) != 0) {
    *status = 1;
    return 1;
  }
  std::int32_t kind = 0;
  std::uint8_t kindFlag = 0;
  if (calleeFailed(tcztyp(element, &kind, &kindFlag, status), status))
    return fail(status, 37, "lecture du type de texte cote");
  std::int32_t sixth = 0;
  if (calleeFailed(tcglty(element, word1, word2, word3, word4, &sixth, status), status))
    return fail(status, 54, "lecture entete cote selectionnee");
  if (kind == kSystemClass) return systemKindOf(element, systemKind, status);
  if (kind == kMemberClass && (kindFlag & 1) == 0) {
    std::int32_t member = 0, head = 0;
    if (calleeFailed(tcbgis(element, &member, &head, status), status))
      return fail(status, 82, "recherche Igra chapeau du systeme");
    return systemKindOf(&head, systemKind, status);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t gyratp(const std::int32_t* model, const std::int32_t* element, std::int32_t* type,
                            std::int32_t* subtype, std::int32_t* systemKind, std::int32_t* word1,
                            std::int32_t* word2, std::int32_t* word4, std::int32_t* word3,
                            std::int32_t* status) KOR_ENTRY {
  return kor::userprog::inModelContext(model, element, type, subtype, status, [&]() -> std::int32_t {
    hostmsg::setRoutineName("GYRATP");
    hostmsg::clearCounts();
    if (unsigned char* flag = hostFlagByte(); flag != nullptr && (*flag & 1) != 0) {
      *flag = 0;
      *status = kHostFlagSet;
      return 1;
    }
    const std::int32_t convertOnly = 1, admit = 2;
    std::int32_t internal = 0, elementType = 0, elementSubtype = 0;
    if (calleeFailed(gyuini(model, element, "GYATLP", &convertOnly, &admit, &admit, &admit, &admit,
                            &internal, &elementType, &elementSubtype, status, 6),
                     status)) {
      std::int32_t hostType = 0, hostSubtype = 0;
      giuuty(&internal, &hostType, &hostSubtype);
      hostmsg::setIntegers({*element, hostType, hostSubtype});
      *status = kNotAdmitted;
      return 1;
    }
    if (calleeFailed(tcazts(&internal, type, subtype, systemKind, word1, word2, word3, word4, status),
                     status)) {
      std::int32_t message = 0, level = 0;
      gyuerr(status, &message, &level);
      return 1;
    }
    if (*type == kDetail) {
      *type = 0;
      *subtype = 0;
    }
    return 0;
  });
} KOR_ENTRY_END

}  // extern "C"
