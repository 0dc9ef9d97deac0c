// Parameters read and written by name: gyrcpn and gymcpn on the current set,
// gyrep2 in the context of a model element, gyumep for chosen occurrences.
// The name is looked up, the caller's type and count checked against the
// parameter's, and the whole occurrence list handed to the parameter engine.
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "common/failure_report.h"
#include "host/syrend.h"
#include "userprog/current_propagation.h"
#include "userprog/host_message_record.h"
#include "userprog/model_context.h"
#include "userprog/parameter_lookup.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

// Statuses handed back to the caller. The name, type and count checks each have their own, so that
// the cause can be told apart.
constexpr std::int32_t kUnknownName = 5705;
constexpr std::int32_t kTypeMismatch = 5706;
constexpr std::int32_t kCountMismatch = 5707;
constexpr std::int32_t kNotAllowedByGraphic = 5740;
constexpr std::int32_t kOtherFailure = 4;
constexpr std::int32_t kShownTakeOverStatus = 5002;  // shown to the user by gyrepn
// Parameter codes as lookupParameter returns them. They must agree with the parameter dictionary:
// modifyCurrent compares the found code with the slant and spacing values to decide whether the
// graphic's flag has to be checked.
constexpr std::int32_t kUGRPRG = 193;
constexpr std::int32_t kUSLANT = 381;
constexpr std::int32_t kUSPACE = 382;
constexpr std::int32_t kGraphicType = 2;

// A view into the caller's buffer, not a copy, bounded by the passed length, so no terminating
// null is needed. Shorter names stay short here; the lookup pads them itself.
std::string_view nameOf(const char* name, std::size_t length) {
  return {name, length < 8 ? length : 8};
}

// The common checks. 0 when the engine may be called with L.
std::int32_t checkLookup(const LookupResult& l, std::string_view name, std::int32_t type,
                         std::int32_t count, std::int32_t* status) {
  // Tested before type and count, since an unknown name leaves both at 0 in the result and would
  // otherwise be reported as a mismatch.
  if (l.status == 2) {
    hostmsg::setTexts({name});
    *status = kUnknownName;
    return 1;
  }
  if (l.status != 0 && l.status != 1) {
    *status = kOtherFailure;
    return 1;
  }
  if (l.type != type) {
    hostmsg::setIntegers({type});
    hostmsg::setTexts({name});
    *status = kTypeMismatch;
    return 1;
  }
  // Both tests are needed because the lookup was made with the caller's count as capacity. For a
  // parameter with 3 occurrences, a caller's count of 2 gives a cut list whose count is also 2,
  // and only status 1 reveals it; a caller's count of 4 gives count 3 and fails the comparison.
  if (l.status == 1 || l.count != count) {
    hostmsg::setIntegers({count});
    hostmsg::setTexts({name});
    *status = kCountMismatch;
    return 1;
  }
  return 0;
}

// Searches external names only, unlike the modifying functions, which try internal names first.
// The access mode is 1 from gyrcpn and 2 from gyrep2 and gyrepn.
std::int32_t readByName(std::int32_t accessMode, std::string_view name, std::int32_t type,
                        std::int32_t count, void* values, std::int32_t* state, std::int32_t* status) {
  const LookupResult l = lookupParameter(name, count, false);
  if (checkLookup(l, name, type, count, status) != 0) return 1;
  std::int32_t engineStatus = 0;
  // The engine's own status stays in a local variable; the caller sees kOtherFailure for whatever
  // went wrong there.
  if (gyblpu(nullptr, &accessMode, &l.code, &l.count, l.occurrences, values, state, &engineStatus) != 0) {
    *status = kOtherFailure;
    return 1;
  }
  return 0;
}

// The slant or spacing of the current graphic must be allowed by its
// description's flag.
std::int32_t checkGraphicFlag(std::int32_t code, std::int32_t* status) {
  // Goes from the current graphic's number to its name and from there to its description. A
  // failure in one of these steps ends the check with the status that step left.
  const std::int32_t mode = 1, one = 1;
  std::int32_t graphic = 0, state = 0;
  if (gyblpu(nullptr, &mode, &kUGRPRG, &one, &one, &graphic, &state, status) != 0) return 1;
  char name[16];
  if (gyrpnm(&kGraphicType, &graphic, name, status, sizeof name) != 0) return 1;
  GraphicFields g;
  if (readGraphicFields(name, g, status) != 0) return 1;
  // Set again after the nested calls, so that the message values below go with GYMCPN whatever
  // routine name was left before.
  hostmsg::setRoutineName("GYMCPN");
  const bool slant = code == kUSLANT;
  // Only 'Y' permits the change; any other flag character refuses it.
  if ((slant ? g.slantFlag : g.spacingFlag) == 'Y') return 0;
  hostmsg::setIntegers({graphic});
  hostmsg::setTexts({"UGRPRG", slant ? "GSLANT" : "GSPACE"});
  *status = kNotAllowedByGraphic;
  return 1;
}

// Returns 0 only when the lookup, the checks, the write and the propagation have all succeeded.
// Engine failures keep their own status here instead of becoming kOtherFailure.
std::int32_t modifyCurrent(std::string_view name, std::int32_t type, std::int32_t count,
                           const void* values, std::int32_t* status) {
  const LookupResult l = lookupParameter(name, count, true);
  if (checkLookup(l, name, type, count, status) != 0) return 1;
  // Has to come before the write, so that a refused slant or spacing leaves the current value as
  // it was.
  if ((l.code == kUSLANT || l.code == kUSPACE) && checkGraphicFlag(l.code, status) != 0) return 1;
  const std::int32_t mode = 1;
  if (gybepu(nullptr, &mode, &l.code, &l.count, l.occurrences, values, status) != 0) return 1;
  // Runs only after a successful write. If it fails, the caller gets the failure although the new
  // value has already been handed to the engine; nothing here takes it back.
  return propagateCurrent(l.code, values, status);
}

// Mode 1 writes all occurrences and ignores count and indexes; mode 2 writes those picked by
// indexes. There is no type argument, so the caller must supply values of the parameter's type.
// Each failure, an unknown name included, gives kOtherFailure.
std::int32_t modifyOccurrences(std::string_view name, std::int32_t mode, std::int32_t count,
                               const std::int32_t* indexes, const void* values, std::int32_t* status) {
  // Asks for the full list capacity, so status 1 can only mean a parameter with more than 25
  // occurrences, which is rejected below along with unknown names.
  const LookupResult l = lookupParameter(name, kOccurrenceListMax, true);
  if (l.status != 0 || (mode != 1 && mode != 2)) {
    *status = kOtherFailure;
    return 1;
  }
  std::int32_t list[kOccurrenceListMax];
  std::int32_t n = l.count;
  if (mode == 1) {
    std::memcpy(list, l.occurrences, sizeof list);
  } else {
    // As l.count is at most 25, this bound also keeps the loop below inside list.
    if (count < 1 || count > l.count) {
      *status = kOtherFailure;
      return 1;
    }
    for (std::int32_t i = 0; i < count; ++i) {
      if (indexes[i] < 1 || indexes[i] > l.count) {
        *status = kOtherFailure;
        return 1;
      }
      // An index is a position in the parameter's occurrence list, counted from 1, not an
      // occurrence number. With occurrences 4, 7, 9 and indexes 3, 1 the engine gets 9, 4.
      // Repeated indexes are passed on as they are.
      list[i] = l.occurrences[indexes[i] - 1];
    }
    n = count;
  }
  const std::int32_t accessMode = 2;
  std::int32_t engineStatus = 0;
  if (gybepu(nullptr, &accessMode, &l.code, &n, list, values, &engineStatus) != 0) {
    *status = kOtherFailure;
    return 1;
  }
  return 0;
}

// Must run before the checks, which add their integers and texts to the message record; clearing
// later would lose them.
void enter(std::string_view routine, std::int32_t* status) {
  hostmsg::setRoutineName(routine);
  hostmsg::clearCounts();
  *status = 0;
}

}  // namespace
}  // namespace kor::userprog

using namespace kor::userprog;

extern "C" {

KOR_API std::int32_t gyrcpn(const void* /*reserved*/, const char* name, const std::int32_t* type,
                            const std::int32_t* count, void* values, std::int32_t* state,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  enter("GYRCPN", status);
  return readByName(1, nameOf(name, nameLength), *type, *count, values, state, status);
} KOR_ENTRY_END

KOR_API std::int32_t gymcpn(const void* /*reserved*/, const char* name, const std::int32_t* type,
                            const std::int32_t* count, const void* values, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  enter("GYMCPN", status);
  return modifyCurrent(nameOf(name, nameLength), *type, *count, values, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyrep2(const void* model, const void* element, const char* name,
                            const std::int32_t* type, const std::int32_t* count, void* values,
                            std::int32_t* state, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  // The read runs as a callback inside the model context, and type and count are dereferenced only
  // when it is called.
  return kor::userprog::inModelContext(
      model, element, type, count, status,
      [&] { return readByName(2, nameOf(name, nameLength), *type, *count, values, state, status); },
      kOtherFailure);
} KOR_ENTRY_END

KOR_API std::int32_t gyrepn(const std::int32_t* model, const std::int32_t* element, const char* name,
                            const std::int32_t* type, const std::int32_t* count, void* values,
                            std::int32_t* state, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return kor::userprog::inModelContext(
      model, element, type, count, status,
      [&]() -> std::int32_t {
        // The element checked, every kind admitted, and taken over for reading.
        const std::int32_t modify = 4, admit = 2;
        std::int32_t internal = 0, elementType = 0, subtype = 0;
        // The element counts as checked only if gyuini returns 0 and also leaves status at 0. The
        // final 6 is the length of "GYREPN".
        const bool checked = gyuini(model, element, "GYREPN", &modify, &admit, &admit, &admit, &admit,
                                    &internal, &elementType, &subtype, status, 6) == 0 &&
                             *status == 0;
        // This status is nonzero, so checked is already false: the message is shown, but the read
        // is still skipped.
        if (*status == kShownTakeOverStatus) guedis(status);
        if (!checked) return 1;
        return readByName(2, nameOf(name, nameLength), *type, *count, values, state, status);
      },
      kOtherFailure);
} KOR_ENTRY_END

KOR_API std::int32_t gyumep(const void* /*reserved*/, const char* name, const std::int32_t* mode,
                            const std::int32_t* count, const std::int32_t* indexes, const void* values,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  // The message record is left untouched on this path, since modifyOccurrences reports through
  // status and the return value alone.
  return modifyOccurrences(nameOf(name, nameLength), *mode, *count, indexes, values, status);
} KOR_ENTRY_END

}  // extern "C"
