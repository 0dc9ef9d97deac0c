// The dimension-system head of an annotation element: a lone annotation
// answers kind 1; a member of a system (chain link 122) kind 2 with the
// system's head element.
#include <algorithm>

#include "common/entry.h"
#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "host/modbase.h"

namespace {

constexpr std::int32_t kSystemLink = 122;
constexpr std::int32_t kHeadSubtype = 3;
constexpr std::int32_t kSystemBlockType = 133;
// A system holds at most 128 members: a walk that takes more steps, or meets
// an element a second time, is a chain that loops and has no head.
constexpr int kLongestChain = 128;

bool isAnnotation(std::int32_t type) { return type == 37 || type == 98; }

std::int32_t refuse(std::int32_t* status, std::int32_t element) {
  return kor::reportFailure(status, kor::kKeepStatus, "ERREUR SUR IGRA A L ENTREE",
                            kor::kFamilyBlockStore, 1, {kor::errInt("IGRA", element)});
}

std::int32_t systemHead(const std::int32_t* element, std::int32_t* kind, std::int32_t* head,
                        std::int32_t* status, bool answerLoneAtOnce) {
  *kind = 1;
  *head = 0;
  *status = 0;
  std::int32_t type = 0, subtype = 0;
  if (lectyp(element, &type, &subtype) != 0) return refuse(status, *element);
  if (answerLoneAtOnce && isAnnotation(type) && (subtype == 1 || subtype == 2)) return 0;
  if (!(isAnnotation(type) || type == kSystemBlockType) || subtype == 1)
    return refuse(status, *element);

  const std::int32_t link = kSystemLink;
  std::int32_t linked = 0;
  if (recchn(&link, element, &linked) != 0) return 0;
  if (isAnnotation(type) && subtype == kHeadSubtype) {
    *kind = 2;
    *head = *element;
    return 0;
  }
  std::int32_t met[kLongestChain + 1] = {*element};
  int metCount = 1;
  std::int32_t previous = 0, next = 0;
  for (int step = 0; step < kLongestChain && lecchn(&link, element, &previous, &next) == 0; ++step) {
    if (std::find(met, met + metCount, next) != met + metCount) break;
    met[metCount++] = next;
    std::int32_t t = 0, s = 0;
    if (lectyp(&next, &t, &s) == 0 && isAnnotation(t) && s == kHeadSubtype) {
      *kind = 2;
      *head = next;
      return 0;
    }
    previous = next;
  }
  return refuse(status, *element);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbgis(const std::int32_t* element, std::int32_t* kind, std::int32_t* head,
                    std::int32_t* status) KOR_ENTRY {
  return systemHead(element, kind, head, status, false);
} KOR_ENTRY_END

KOR_API std::int32_t tcbgie(const std::int32_t* element, std::int32_t* kind, std::int32_t* head,
                    std::int32_t* status) KOR_ENTRY {
  return systemHead(element, kind, head, status, true);
} KOR_ENTRY_END

}  // extern "C"
