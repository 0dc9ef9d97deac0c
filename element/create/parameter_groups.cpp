// The parameter groups of an element's parameter list in the host model.
//
// A group is a maximal run of positions that together form one parameter:
// a parameter of model type 28, 90 or 12 goes on into the next position
// when the continuation test says so; any other type, and the last
// position, end its group. Groups are numbered 1, 2, ... from the start.
#include <cstdint>

#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "geometry/geometry.h"
#include "host/modbase.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kParameterKind = 74;
constexpr std::int32_t kSystemLink = 122;
// A chain walk gives up after as many steps as a system has members.
constexpr int kLongestChain = 128;

bool continuable(std::int32_t type) { return type == 28 || type == 90 || type == 12; }

// tcgitl's one exit; tcginp's chain; tcgidp's one exit.
constexpr std::int32_t kContinuationChain[] = {131};
constexpr std::int32_t kGroupChain[] = {130, 2};
enum GroupExit { kGroupStep, kGroupHead };
constexpr std::int32_t kPositionChain[] = {130};

// Whether the group of the parameter at POSITION (of model type TYPE) ends
// there; false with FAILED set when the continuation test fails.
bool groupEndsAt(const std::int32_t* holder, std::int32_t position, std::int32_t type, bool* failed,
                 std::int32_t* status) {
  *failed = false;
  if (!continuable(type)) return true;
  std::int32_t answer = 0;
  if (calleeFailed(tcgitl(holder, &position, &answer, status), status)) {
    *failed = true;
    return false;
  }
  return answer == 2;
}

// The element and model type of the parameter at POSITION; false when the
// host cannot read them.
bool parameterAt(const std::int32_t* holder, std::int32_t position, std::int32_t* parameter,
                 std::int32_t* type) {
  std::int32_t subtype = 0;
  return lecpar(holder, &position, parameter, &kParameterKind) == 0 &&
         lectyp(parameter, type, &subtype) == 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgitl(const std::int32_t* element, const std::int32_t* position,
                            std::int32_t* answer, std::int32_t* status) KOR_ENTRY {
  static std::int32_t kept[50];
  *answer = 1;
  std::int32_t c = 0;
  if (lectp0(element, &c) != 0) return failAt(status, kContinuationChain, 0);
  const std::int32_t i = *position;
  if (i < 1 || i > c) return 0;
  kor::WorkArea list(kept, 50, kor::WorkArea::kWords32);
  if (!list.reserve(c)) return failAt(status, kContinuationChain, 0);
  std::int32_t* entries = list.as<std::int32_t>();
  if (lectp1(element, &c, entries) != 0) return failAt(status, kContinuationChain, 0);
  if (i == c) {
    *answer = 2;
    return 0;
  }
  const std::int32_t current = entries[i - 1], next = entries[i];
  std::int32_t type = 0, subtype = 0;
  if (lectyp(&current, &type, &subtype) != 0) return failAt(status, kContinuationChain, 0);
  if (type == 28 || type == 90) {
    std::int32_t a = 0, b = 0;
    if (recwsp(&current, &a) != 0 || recwsp(&next, &b) != 0) return failAt(status, kContinuationChain, 0);
    *answer = a != b ? 1 : 2;
  } else if (type == 12) {
    *answer = 2;
    std::int32_t previous = 0, chained = 0;
    for (int step = 0; step < kLongestChain && lecchn(&kSystemLink, &current, &previous, &chained) == 0;
         ++step) {
      if (chained == next) {
        *answer = 1;
        break;
      }
      previous = chained;
    }
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcginp(const std::int32_t* element, const std::int32_t* group, std::int32_t* count,
                            std::int32_t* parameters, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *count = 0;
  const std::int32_t p = *group;
  if (p == 0) return 0;
  if (p < 0) return 1;  // no such group
  // A system block without a list of its own uses its system head's.
  std::int32_t holder = *element, type = 0, subtype = 0, own = 0;
  if (lectyp(element, &type, &subtype) != 0 || lectp0(element, &own) != 0)
    return failAt(status, kGroupChain, kGroupStep);
  if (type == 133 && subtype == 2 && own == 0) {
    std::int32_t answer = 0, head = 0;
    if (calleeFailed(tcbgis(element, &answer, &head, status), status))
      return failAt(status, kGroupChain, kGroupHead);
    if (answer == 2) holder = head;
  }
  std::int32_t c = 0;
  if (lectp0(&holder, &c) != 0) return failAt(status, kGroupChain, kGroupStep);
  if (p > c) return 1;  // no such group

  std::int32_t q = 1;
  bool failed = false;
  for (std::int32_t g = 1; g < p; ++g) {
    for (bool ends = false; !ends; ++q) {
      if (q > c) return 1;
      std::int32_t parameter = 0;
      if (!parameterAt(&holder, q, &parameter, &type)) return failAt(status, kGroupChain, kGroupStep);
      ends = groupEndsAt(&holder, q, type, &failed, status);
      if (failed) return failAt(status, kGroupChain, kGroupStep);
    }
  }
  for (bool ends = false; !ends; ++q) {
    if (q > c) return 1;
    std::int32_t parameter = 0;
    if (!parameterAt(&holder, q, &parameter, &type)) return failAt(status, kGroupChain, kGroupStep);
    parameters[(*count)++] = parameter;
    ends = groupEndsAt(&holder, q, type, &failed, status);
    if (failed) return failAt(status, kGroupChain, kGroupStep);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgidp(const std::int32_t* holder, const std::int32_t* group, const std::int32_t* count,
                            std::int32_t* positions, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t p = *group, n = *count;
  if (p < 1 || n < 0) return failAt(status, kPositionChain, 0);
  std::int32_t previous = 0, next = 0, kind = 0, parameter = 0;
  // Group P starts after P - 1 groups have ended.
  for (std::int32_t ended = 0; ended < p - 1;) {
    if (lecpsu(holder, &previous, &next, &kind, &parameter) != 0 || kind != kParameterKind ||
        parameter == 0)
      return failAt(status, kPositionChain, 0);
    std::int32_t type = 0, subtype = 0;
    if (lectyp(&parameter, &type, &subtype) != 0) return failAt(status, kPositionChain, 0);
    bool failed = false;
    if (groupEndsAt(holder, next, type, &failed, status)) ++ended;
    if (failed) return failAt(status, kPositionChain, 0);
    previous = next;
  }
  // Every one of the N positions must be there: a position left unset
  // would be removed from the list by the caller.
  for (std::int32_t k = 0; k < n; ++k) {
    if (lecpsu(holder, &previous, &next, &kind, &parameter) != 0) return failAt(status, kPositionChain, 0);
    positions[k] = next;
    previous = next;
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
