// Link queries: the geometric links of an annotation (the elements it is
// linked to and the link kind), the link point group kept as user data of
// the linked element, and the link query of a note.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "element/create/failure_chain.h"
#include "host/modbase.h"
#include "host/syrend.h"
#include "host/udbkit.h"
#include "userprog/link_points.h"
#include "userprog/model_context.h"
#include "userprog/userprog.h"

namespace {

using kor::element::calleeFailed;
using kor::userprog::inModelContext;

// The lengths passed with these names are sizeof minus 1, so the trailing blanks in the literals
// count and must stay.
constexpr char kApplication[] = "ANND_LNK";
constexpr char kDescription[] = "SA0GMAO ";
constexpr char kDescriptionShort[] = "SA0GMAO";
constexpr std::int32_t kDescriptionNumber = 1;
constexpr char kGroup[] = "GRPPOINT";
constexpr char kSlotX[] = "XCOOR   ";
constexpr char kSlotY[] = "YCOOR   ";
constexpr std::int32_t kPointCount = 6;

constexpr std::int32_t kNotAdmitted = 27;
constexpr std::int32_t kUnknownKindWithSeveral = 5453;
constexpr std::int32_t kNoDescription = 1;  // drawing: no point group to read
constexpr std::int32_t kNewerDimension = 37, kDimension = 98, kDetail = 133;
constexpr std::int32_t kNoteTypeCode = 13;

// Whether a missing class or description is declared (user programs) or
// means that there are no points (drawing).
enum class Declare : bool { No, Yes };

// A failed step whose status stayed 0 still fails: its status becomes 1.
std::int32_t failed(std::int32_t* status) {
  if (*status == 0) *status = 1;
  return 1;
}

// A host library failure: shown to the user, result 1.
std::int32_t shown(std::int32_t* status) {
  failed(status);
  gueror(status);
  return 1;
}

std::int32_t selectApplication(std::int32_t* status) {
  // A callee can fail with its status still 0; failed makes sure that the caller sees a non-zero
  // one.
  return calleeFailed(gmappl(kApplication, status, sizeof kApplication - 1), status) ? failed(status)
                                                                                      : 0;
}

// The model's user-data class and the number of the point group's
// description in it.
std::int32_t findDescription(const std::int32_t* model, std::int32_t* handle, std::int32_t* number,
                             Declare declare, std::int32_t* status) {
  *handle = 0;
  *number = 0;
  *status = 0;
  std::int32_t word = 0;
  if (calleeFailed(gmbrjc(model, &word, handle, status), status)) return shown(status);
  // Without a class there is nothing to search, so the number stays 0 and the case is treated like
  // a missing description.
  if (*handle != 0 &&
      calleeFailed(gmbitd(handle, kDescription, number, status, sizeof kDescription - 1), status))
    return shown(status);
  if (*handle != 0 && *number != 0) return 0;
  // This outcome is expected while drawing, so it returns status 1 without the message that shown
  // gives for a host failure.
  if (declare == Declare::No) {
    *status = kNoDescription;
    return 1;
  }
  *number = kDescriptionNumber;
  // This changes the model: it declares the description under number 1 and supplies the handle
  // that the reads need.
  if (calleeFailed(gmbdec(model, kDescription, kDescriptionShort, number, handle, status,
                          sizeof kDescription - 1, sizeof kDescriptionShort - 1),
                   status))
    return shown(status);
  return 0;
}

// The six points of the group into XY (x, y pairs in occurrence order).
std::int32_t readPoints(const std::int32_t* model, const std::int32_t* element, double* points,
                        double* point5, double* point6, Declare declare, std::int32_t* status) {
  std::int32_t handle = 0, number = 0;
  if (findDescription(model, &handle, &number, declare, status) != 0) return 1;
  // The values are gathered locally and copied out after all twelve reads have succeeded, so a
  // failure halfway leaves the caller's points untouched.
  double xy[2 * kPointCount] = {};
  const std::int32_t levels = 1;
  for (std::int32_t occurrence = 1; occurrence <= kPointCount; ++occurrence)
    for (int c = 0; c < 2; ++c) {
      unsigned char value[80] = {};
      std::int32_t further = 0;
      if (calleeFailed(gmbrat(model, element, &number, &handle, c == 0 ? kSlotX : kSlotY, &levels,
                              kGroup, &occurrence, &further, value, status, 8, 8),
                       status))
        return shown(status);
      // The value arrives as raw bytes in a buffer not aligned for a double, hence the copy.
      // Occurrence 5 with c = 1 goes to xy[9], the y of point 5.
      std::memcpy(&xy[2 * (occurrence - 1) + c], value, sizeof(double));
    }
  // Points 1 to 4 take the first eight values; points 5 and 6 follow at indices 8 and 10.
  std::memcpy(points, xy, 8 * sizeof(double));
  point5[0] = xy[8];
  point5[1] = xy[9];
  point6[0] = xy[10];
  point6[1] = xy[11];
  return 0;
}

bool isSystem(std::int32_t type, std::int32_t subtype) {
  return (type == kNewerDimension || type == kDimension) && subtype == 3;
}

// Setting the handle to 0 makes a second call harmless, and a list that was never opened counts as
// closed.
std::int32_t closeList(std::int32_t* list) {
  if (*list == 0) return 0;
  const std::int32_t r = gusend(list);
  *list = 0;
  return r;
}

// The links of the annotation; on failure an open list is closed and the
// outputs are left cleared.
std::int32_t readLinks(const std::int32_t* model, const std::int32_t* element, std::int32_t* kind,
                       std::int32_t* count, std::int32_t* list, std::int32_t* status) {
  // The caller must have set kind, count and list to 0: the early successful return for systems
  // and detail views leaves them as they are, and count is only incremented.
  std::int32_t internal = 0, type = 0, subtype = 0, flag = 0;
  if (calleeFailed(gyucnv(element, &internal, &type, &subtype, &flag, status), status))
    return failed(status);
  // A dimension system and a detail view have no links of their own.
  if (isSystem(type, subtype) || (type == kDetail && subtype == 2)) return 0;
  if (type != kNewerDimension && type != kDimension && type != kDetail) {
    *status = kNotAdmitted;
    return 1;
  }
  if (selectApplication(status) != 0) return 1;
  std::int32_t links = 0;
  if (calleeFailed(uwllnb(model, &internal, &links, status), status)) return failed(status);
  // An annotation without links gets kind 1 and no list, which keeps it apart from kind 0 with an
  // open list.
  if (links == 0) {
    *kind = 1;
    return 0;
  }
  // The kind of the first link stands for the whole annotation; the loop below does not query the
  // kinds of the others.
  const std::int32_t first = 1, query = kLinkQueryKind;
  std::int32_t link = 0, linked = 0, firstKind = 0;
  if (calleeFailed(uwlsca(model, &internal, &first, &link, &linked, status), status) ||
      calleeFailed(uwlxxx(model, &link, &query, &firstKind, status), status))
    return failed(status);
  // Kind 0 is accepted for a single link only. This is checked before the list is opened, so
  // nothing has to be closed here.
  if (firstKind == 0 && links > 1) {
    *status = kUnknownKindWithSeveral;
    return 1;
  }
  const std::int32_t itemSize = 4;
  if (calleeFailed(gusini(list, &itemSize, status), status)) {
    *list = 0;
    return failed(status);
  }
  // A link without a linked element is passed over, so count can be smaller than the number of
  // links: three links with one such gap give count 2.
  for (std::int32_t rank = 1; rank <= links; ++rank) {
    if (calleeFailed(uwlsca(model, &internal, &rank, &link, &linked, status), status) ||
        (linked != 0 && guspus(list, &linked) != 0)) {
      // The status is settled before the list is closed. It may still be 0 here, since guspus
      // reports through its result alone.
      failed(status);
      closeList(list);
      *count = 0;
      return 1;
    }
    if (linked != 0) ++*count;
  }
  *kind = firstKind;
  return 0;
}

}  // namespace

namespace kor::userprog {

std::int32_t readDrawnLinkPoints(const std::int32_t* model, const std::int32_t* element,
                                 double* points, double* point5, double* point6,
                                 std::int32_t* status) {
  return inModelContext(model, element, points, point5, status, [&] {
    // The application has to be selected before any user data is read. Declare::No keeps this path
    // from declaring a missing description.
    return selectApplication(status) != 0
               ? 1
               : readPoints(model, element, points, point5, point6, Declare::No, status);
  });
}

}  // namespace kor::userprog

extern "C" {

KOR_API std::int32_t gyregp(const std::int32_t* model, const std::int32_t* element, std::int32_t* kind,
                            std::int32_t* count, std::int32_t* list, std::int32_t* status) KOR_ENTRY {
  *kind = 0;
  *count = 0;
  *list = 0;
  // On success a non-zero list is open and belongs to the caller, who has to close it with gusend,
  // as tcaqld does through closeList.
  return inModelContext(model, element, kind, count, status, [&] {
    const std::int32_t r = readLinks(model, element, kind, count, list, status);
    if (r != 0) *kind = 0;
    return r;
  });
} KOR_ENTRY_END

KOR_API std::int32_t gyrgpt(const std::int32_t* model, const std::int32_t* element, double* points,
                            double* point5, double* point6, std::int32_t* status) KOR_ENTRY {
  return inModelContext(model, element, points, point5, status, [&] {
    // tcfrpt neither enters the model context nor selects the application, so both happen here
    // first. Unlike readDrawnLinkPoints, this path declares a missing description in the model.
    return selectApplication(status) != 0 ? 1 : tcfrpt(model, element, points, point5, point6, status);
  });
} KOR_ENTRY_END

KOR_API std::int32_t tcfrpt(const std::int32_t* model, const std::int32_t* element, double* points,
                            double* point5, double* point6, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return readPoints(model, element, points, point5, point6, Declare::Yes, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcfrjc(const std::int32_t* model, std::int32_t* handle, std::int32_t* number,
                            std::int32_t* status) KOR_ENTRY {
  // After success the handle and number are both usable, whether the description was found or has
  // just been declared.
  return findDescription(model, handle, number, Declare::Yes, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcaqld(const std::int32_t* model, const std::int32_t* element,
                            std::int32_t* result) KOR_ENTRY {
  *result = 0;
  std::int32_t type = 0, subtype = 0, systemKind = 0, words[4] = {}, status = 0;
  if (calleeFailed(gyratp(model, element, &type, &subtype, &systemKind, &words[0], &words[1],
                          &words[3], &words[2], &status),
                   &status)) {
    // A failure is displayed here and the answer stays 0, so a caller cannot tell it from a note
    // that needs nothing.
    failed(&status);
    guedis(&status);
    return 0;
  }
  // Only the first word decides whether the element is a note; any other element answers 0 without
  // its links being read.
  if (words[0] != kNoteTypeCode) return 0;
  std::int32_t kind = 0, count = 0, list = 0;
  if (calleeFailed(gyregp(model, element, &kind, &count, &list, &status), &status)) {
    failed(&status);
    guedis(&status);
  }
  // An open list with kind 0 means a single link of unknown kind, because readLinks refuses that
  // kind for several links. After a failure the list is 0 as well, so the answer stays 0.
  if (list != 0 && kind == 0) *result = -1;
  // The list was needed only as a sign that links exist. A failure to close it is displayed but
  // does not change the answer.
  if (list != 0 && closeList(&list) != 0) {
    status = 1;
    guedis(&status);
  }
  // The return value repeats the answer, so -1 here is a finding and not an error.
  return *result;
} KOR_ENTRY_END

}  // extern "C"
