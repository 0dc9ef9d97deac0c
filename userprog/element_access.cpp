// Element access for user programs: the check and conversion of the
// element a program names by its external identifier, the take-over of its
// parameters into the current set (with a cache, so that a run of
// modifications of one element takes it over once), the creation of an
// empty text annotation and the reader of a drawing view.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "blockstore/block_location.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/entry.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "userprog/host_message_record.h"
#include "userprog/model_context.h"
#include "userprog/userprog.h"

namespace {

namespace hostmsg = kor::userprog::hostmsg;

constexpr std::int32_t kNotAdmitted = 27;
constexpr std::int32_t kDegenerateView = 28;  // a view whose first axis row has no length
constexpr std::int32_t kAdmits = 2;
constexpr std::int32_t kViewType = 30, kViewItem = 6;
constexpr std::int32_t kNewerDimension = 37, kDimension = 98, kDetail = 133;
constexpr double kDegreesPerRadian = 57.295779513082316;

// Entries of the take-over body.
enum Selector : std::int32_t {
  kEstablish = 1,  // gyucre
  kModify = 2,     // gyumod
  kAdd = 3,        // gyuadd
  kConvertOnly = 4,  // gyuenv
  kModifyAlso = 5,   // gyumoi
  kInvalidate = 7,   // gyukil
  kCarryStandard = 8,  // gyuads
};

// The element last taken over, kept between calls.
struct TakeOverCache {
  std::int32_t internal = 0;
  std::int32_t external = 0;
  std::int32_t context = 0;
  std::int32_t valid = 0;  // 1 valid, -1 invalid, 0 at load
};
TakeOverCache cache;

using kor::element::calleeFailed;

// A failing step: its status through the error translator, result 1.
std::int32_t translated(std::int32_t* status) {
  std::int32_t message = 0, level = 0;
  if (*status == 0) *status = 1;
  gyuerr(status, &message, &level);
  return 1;
}

bool isSystem(std::int32_t type, std::int32_t subtype) {
  return (type == kNewerDimension || type == kDimension) && subtype == 3;
}

// Refuses the element with status 27: the external identifier and the type
// and subtype as the host reports them.
std::int32_t notAdmitted(const std::int32_t* external, std::int32_t internal, std::int32_t* status) {
  std::int32_t type = 0, subtype = 0;
  giuuty(&internal, &type, &subtype);
  hostmsg::setIntegers({*external, type, subtype});
  *status = kNotAdmitted;
  return 1;
}

std::int32_t convert(const std::int32_t* external, std::int32_t* internal, std::int32_t* type,
                     std::int32_t* subtype, std::int32_t* flag, std::int32_t* status) {
  *flag = 0;
  *status = 0;
  if (calleeFailed(giucnz(external, internal, status), status)) return 1;
  if (lectyp(internal, type, subtype, status) != 0) return 1;
  if (*type == kDetail && *subtype == 2) {
    // A detail view element: nothing further to convert.
    *flag = 1;
    return 0;
  }
  return calleeFailed(giucnv(external, internal, status), status) ? 1 : 0;
}

std::int32_t takeOver(Selector selector, const std::int32_t* context, const std::int32_t* external,
                      std::int32_t* internal, std::int32_t* status) {
  *status = 0;
  switch (selector) {
    case kEstablish:
      return calleeFailed(tcbect(status), status) ? translated(status) : 0;
    case kInvalidate:
      cache.valid = -1;
      return 0;
    default:
      break;
  }
  std::int32_t type = 0, subtype = 0;
  if (calleeFailed(giucnz(external, internal, status), status) ||
      lectyp(internal, &type, &subtype, status) != 0)
    return translated(status);
  if (selector == kConvertOnly) return 0;

  // A dimension system stands for the member at side 1, line 1.
  const std::int32_t given = *internal;
  const bool system = isSystem(type, subtype);
  if (system) {
    const std::int32_t one = 1;
    std::int32_t member = 0;
    if (calleeFailed(tcglsc(internal, &one, &one, &member, status), status)) return translated(status);
    *internal = member;
  }

  switch (selector) {
    case kModify:
    case kModifyAlso:
      if (cache.valid == 1 && cache.internal == *internal && cache.external == *external &&
          cache.context == *context)
        return 0;
      if (calleeFailed(tcbmod(internal, status), status) || calleeFailed(tcgte3(internal, status), status))
        return translated(status);
      cache = {*internal, *external, *context, 1};
      return 0;
    case kAdd:
      if (calleeFailed(tcbadd(internal, status), status)) return translated(status);
      if (system) {
        // The system is replaced by its member through request 31.
        const std::int32_t request[8] = {31, given, 0, 0, 0, 0, 0, 0};
        cache.valid = -1;
        if (calleeFailed(tcgtea(request, status), status)) return translated(status);
        return 0;
      }
      if (calleeFailed(tcgte3(internal, status), status)) return translated(status);
      cache = {*internal, *external, *context, 1};
      if (calleeFailed(tcbad1(internal, status), status)) return translated(status);
      return 0;
    case kCarryStandard:
      cache.valid = -1;
      if (calleeFailed(tcbadd(internal, status), status) || calleeFailed(tcgte4(internal, status), status))
        return translated(status);
      return 0;
    default:
      return 0;
  }
}

// Whether the caller admits the element's kind (2 admits).
bool admitted(std::int32_t type, std::int32_t subtype, const std::int32_t* admit1,
              const std::int32_t* admit2, const std::int32_t* admitDetail, const std::int32_t* admit3) {
  if (type == kDetail) return subtype == 2 && *admitDetail == kAdmits;
  if (type != kNewerDimension && type != kDimension) return false;
  switch (subtype) {
    case 1: return *admit1 == kAdmits;
    case 2: return *admit2 == kAdmits;
    case 3: return *admit3 == kAdmits;
    default: return false;
  }
}

// The view element's data item 6: fourteen 4-byte words.
struct ViewData {
  std::int32_t flags;
  float rows[4];  // a11, a12, a21, a22
  float position[2];
  float scale;
  float extent[4];
};

bool readView(std::int32_t internal, ViewData* view) {
  kor::KeptItem item;
  if (!kor::keepItem(internal, kViewItem, &item) || item.words.size() * 8 < 56) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(item.words.data());
  view->flags = kor::get<std::int32_t>(bytes, 0);
  for (int k = 0; k < 4; ++k) view->rows[k] = kor::get<float>(bytes, 8 + 4 * k);
  view->position[0] = kor::get<float>(bytes, 24);
  view->position[1] = kor::get<float>(bytes, 28);
  view->scale = kor::get<float>(bytes, 32);
  for (int k = 0; k < 4; ++k) view->extent[k] = kor::get<float>(bytes, 40 + 4 * k);
  return true;
}

}  // namespace

extern "C" {

KOR_API std::int32_t gyucnv(const std::int32_t* element, std::int32_t* internal, std::int32_t* type,
                            std::int32_t* subtype, std::int32_t* flag, std::int32_t* status) KOR_ENTRY {
  return convert(element, internal, type, subtype, flag, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyuini(const std::int32_t* context, const std::int32_t* element, const char* name,
                            const std::int32_t* mode, const std::int32_t* admit1,
                            const std::int32_t* admit2, const std::int32_t* admitDetail,
                            const std::int32_t* admit3, std::int32_t* internal, std::int32_t* type,
                            std::int32_t* subtype, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  hostmsg::setRoutineName(std::string_view(name, nameLength < 6 ? nameLength : 6));
  hostmsg::clearCounts();
  std::int32_t flag = 0;
  if (convert(element, internal, type, subtype, &flag, status) != 0) return translated(status);
  if (!admitted(*type, *subtype, admit1, admit2, admitDetail, admit3))
    return notAdmitted(element, *internal, status);
  std::int32_t r = 0;
  switch (*mode) {
    case 2:
      r = takeOver(kEstablish, context, element, internal, status);
      if (r == 0 && convert(element, internal, type, subtype, &flag, status) != 0)
        r = translated(status);
      break;
    case 3: r = takeOver(kAdd, context, element, internal, status); break;
    case 4: r = takeOver(kModify, context, element, internal, status); break;
    case 5: r = takeOver(kModifyAlso, context, element, internal, status); break;
    default: r = takeOver(kConvertOnly, context, element, internal, status); break;
  }
  return r;
} KOR_ENTRY_END

KOR_API std::int32_t gyucre(const std::int32_t* context, const char* /*name*/, std::int32_t* status,
                            std::size_t /*nameLength*/) KOR_ENTRY {
  std::int32_t internal = 0;
  const std::int32_t none = 0;
  return takeOver(kEstablish, context, &none, &internal, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyumod(const std::int32_t* context, const std::int32_t* element, const char* /*name*/,
                            std::int32_t* internal, std::int32_t* status, std::size_t /*nameLength*/) KOR_ENTRY {
  return takeOver(kModify, context, element, internal, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyuadd(const std::int32_t* context, const std::int32_t* element, const char* /*name*/,
                            std::int32_t* internal, std::int32_t* status, std::size_t /*nameLength*/) KOR_ENTRY {
  return takeOver(kAdd, context, element, internal, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyuenv(const std::int32_t* context, const std::int32_t* element, const char* /*name*/,
                            std::int32_t* internal, std::int32_t* status, std::size_t /*nameLength*/) KOR_ENTRY {
  return takeOver(kConvertOnly, context, element, internal, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyumoi(const std::int32_t* context, const std::int32_t* element, const char* /*name*/,
                            std::int32_t* internal, std::int32_t* status, std::size_t /*nameLength*/) KOR_ENTRY {
  return takeOver(kModifyAlso, context, element, internal, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyuads(const std::int32_t* context, const std::int32_t* element, const char* /*name*/,
                            std::int32_t* internal, std::int32_t* status, std::size_t /*nameLength*/) KOR_ENTRY {
  return takeOver(kCarryStandard, context, element, internal, status);
} KOR_ENTRY_END


KOR_API void gyukil() KOR_ENTRY {
  cache.valid = -1;
} KOR_ENTRY_END_VOID

KOR_API std::int32_t cretxhd(const std::int32_t* context, const std::int32_t* typeCode,
                             std::int32_t* element, std::int32_t* external) KOR_ENTRY {
  *element = 0;
  *external = 0;
  std::int32_t status = 0;
  // Any failure leaves both outputs 0; the result stays 0.
  if (calleeFailed(tcbect(&status), &status)) return 0;
  const std::int32_t set = 2, slot = 1;
  std::int32_t number = 0;
  if (tcbcx01(&set, &slot, &number) != 0) return 0;
  number = *context;
  if (tcbcx01(&set, &slot, &number) != 0) return 0;
  const std::int32_t one = 1;
  if (calleeFailed(tcgttp(&one, &status), &status)) return 0;
  const std::int32_t secondary = *typeCode == 11 ? -1 : 0, extra = -1, version = 62140;
  std::int32_t made = 0;
  if (calleeFailed(tcgccc(typeCode, &secondary, &secondary, &secondary, &extra, &version, &made, &status),
             &status))
    return 0;
  std::int32_t record = 0;
  if (calleeFailed(giurec(&made, &record, &status), &status)) return 0;
  *element = made;
  *external = record;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t girvie(const std::int32_t* model, const std::int32_t* element, std::int32_t* owner,
                            std::int32_t* parameter, char* parameterText, std::int32_t* plane,
                            const void* /*reserved1*/, double* scale, const void* /*reserved2*/,
                            double* angle, double* position, double* extent, std::int32_t* flag,
                            std::int32_t* status, std::size_t parameterTextLength) KOR_ENTRY {
  return kor::userprog::inModelContext(model, element, owner, parameter, status, [&]() -> std::int32_t {
    const std::int32_t zero = 0;
    std::int32_t internal = 0;
    if (calleeFailed(giuchg(model, status, &zero), status) ||
        calleeFailed(giucnv(element, &internal, status), status))
      return 1;
    std::int32_t type = 0, subtype = 0;
    if (lectyp(&internal, &type, &subtype, status) != 0) return 1;
    if (type != kViewType) return notAdmitted(element, internal, status);
    std::int32_t ownerInternal = 0, parameterInternal = 0;
    const std::int32_t first = 1, length = 80;
    if (rececc(&internal, &ownerInternal) != 0 ||
        calleeFailed(giurec(&ownerInternal, owner, status), status) ||
        lecpar(&internal, &first, &parameterInternal, &length) != 0 ||
        calleeFailed(giurec(&parameterInternal, parameter, status), status)) {
      if (*status == 0) *status = 1;
      return 1;
    }
    std::int32_t kind = 0;
    std::memset(parameterText, ' ', parameterTextLength);
    if (giutws(&parameterInternal, &kind, parameterText, parameterTextLength) != 0 ||
        lecnpl(&internal, plane) != 0) {
      *status = 1;
      return 1;
    }
    ViewData view{};
    if (!readView(internal, &view)) {
      *status = 1;
      return 1;
    }
    // The angle of the first axis row, scaled and divided by its length: a
    // row of no length gives no angle.
    const double row = std::hypot(view.rows[0], view.rows[1]);
    if (!(row > 0)) {
      *status = kDegenerateView;
      hostmsg::setIntegers({*element});
      return 1;
    }
    const double a12 = view.rows[1] * view.scale / row, a22 = view.rows[3] * view.scale / row;
    *angle = std::atan2(a12, a22) * kDegreesPerRadian;
    *flag = view.flags & 1;
    *scale = view.scale;
    position[0] = view.position[0];
    position[1] = view.position[1];
    for (int k = 0; k < 4; ++k) extent[k] = view.extent[k];
    return 0;
  });
} KOR_ENTRY_END

}  // extern "C"
