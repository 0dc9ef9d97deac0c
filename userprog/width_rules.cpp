// The text width mode UVUTLF and the character width IAFLAR of the current
// text graphic UGRPRG, derived from its description (kind, height factor w,
// width h, width-mode kind, reference ratio x), the scale s (UECPRG) and the
// width factor u (UVUWID). A graphic of another kind than 1 derives nothing:
// the width mode then reads and writes as stored, and the character width,
// which such a graphic does not define, is refused.
#include <cmath>

#include "common/bytes.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "userprog/companion_access.h"
#include "userprog/family_rules.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kWidthMode = 376;

struct WidthData {
  std::int32_t kind = 0, rule = 0;
  double w = 0, h = 0, x = 0;
  double s = 0, u = 0;
  std::int32_t mode = 0, modeState = 0;
};

std::int32_t readWidthData(ParameterCall& call, WidthData& d, std::int32_t* status) {
  std::int32_t graphic = 0;
  if (readOne(call, "UGRPRG", 4, 1, &graphic, status) != 0) return 1;
  std::int32_t calleeStatus = 0;
  clearLastErrorNumber();
  const std::int32_t result = tcbulr(&graphic, &d.kind, &d.w, &d.h, &d.rule, &d.x, &calleeStatus);
  if (reexamine(call, result, calleeStatus, status) != 0) return 1;
  if (readOne(call, "UVUTLF", 4, 1, &d.mode, status, &d.modeState) != 0) return 1;
  if (readOne(call, "UECPRG", 8, 1, &d.s, status) != 0) return 1;
  return readOne(call, "UVUWID", 8, 1, &d.u, status);
}

std::int32_t widthFailure(ParameterCall& call, double h, std::int32_t* status) {
  return failCall(call, status, 0, 10, "LARGEUR GRAPHISME NULLE,DIVISION IMPOSSIBLE", {errReal("HAUGRA", h)});
}

// A stored width mode of 0 or 3 is derived again: 1 for the width-mode
// kinds 1 and 2, and for kind 3 when the scale and the width factor keep
// the graphic's own ratio within the length tolerance; 2 when they do not.
// Another width-mode kind leaves the mode as stored.
std::int32_t refreshWidthMode(ParameterCall& call, WidthData& d, std::int32_t* status) {
  if (d.mode != 0 && d.mode != 3) return 0;
  std::int32_t mode = 0;
  if (d.rule == 1 || d.rule == 2) {
    mode = 1;
  } else if (d.rule == 3) {
    const double uh = d.u * d.h;
    if (!(std::fabs(uh) > kHeightFloor)) return widthFailure(call, uh, status);
    const double deviation = d.x - d.s * d.w / uh;
    mode = std::fabs(deviation) <= syrcom::tolerance(1) ? 1 : 2;
  } else {
    return 0;
  }
  if (writeOne(call, "UVUTLF", 4, 1, &mode, status) != 0) return 1;
  d.mode = mode;
  return 0;
}

}  // namespace

std::int32_t widthRule(ParameterCall& call, std::int32_t* status) {
  if (nothingGiven(call)) return 0;
  WidthData d;
  if (readWidthData(call, d, status) != 0) return 1;
  const bool widthMode = call.code == kWidthMode;
  if (widthMode && call.writing) return writeOne(call, "UVUTLF", 4, 1, call.table, status);
  if (d.kind != 1) {
    if (!widthMode) return failCall(call, status, 0, 5, "PB PROG. LARGEUR NON PREVUE");
    *call.state = d.modeState;
    put<std::int32_t>(call.table, 0, d.mode);
    return 0;
  }
  if (refreshWidthMode(call, d, status) != 0) return 1;
  if (widthMode) {
    *call.state = d.rule == 1 || d.rule == 2 ? 1 : d.rule == 3 ? 2 : d.modeState;
    put<std::int32_t>(call.table, 0, d.mode);
    return 0;
  }
  // The scale sizes the characters for the kinds 1 and 2, and for kind 3 in
  // width mode 1; otherwise the width factor does.
  const bool byScale = d.rule == 1 || d.rule == 2 || (d.rule == 3 && d.mode == 1);
  if (!call.writing) {
    *call.state = d.modeState;
    put<double>(call.table, 0, readableLength(byScale ? d.s * d.h : d.u * d.h));
    return 0;
  }
  if (!(d.h > kHeightFloor)) return widthFailure(call, d.h, status);
  const double factor = get<double>(call.table, 0) / d.h;
  if (byScale && writeOne(call, "UECPRG", 8, 1, &factor, status) != 0) return 1;
  return writeOne(call, "UVUWID", 8, 1, &factor, status);
}

}  // namespace kor::userprog
