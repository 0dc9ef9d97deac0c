// The text path: an annotation that is only a label (texts, and the label of
// every note) is laid out, placed, turned upside down for readability when
// its view asks for it, mirrored, and for GDT labels one symbol is nudged.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "visualisation/dimension_path.h"
#include "visualisation/label_layout.h"
#include "visualisation/visualisation.h"

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;

constexpr double kPi = 3.141592653589793;
constexpr double kTurn = 2 * kPi;
constexpr std::int32_t kReadable = 2;
constexpr std::int32_t kTurned = 4;
constexpr std::int32_t kNoTurnWord = 15;
constexpr std::int32_t kLabelAngleWord = 19;

// Types whose label turns about the middle of its text corners.
bool turnsAboutTextCorners(std::int32_t type) { return type == 9 || (type >= 15 && type <= 19); }

// The readability switch the annotation type reads: the type-7 one for
// type 7, else the general one.
std::int32_t& readabilitySwitch(std::int32_t type) {
  SessionContext::DisplaySettings& d = sessionContext().display;
  return type == 7 ? d.secric : d.secrit;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcvtex(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t step = 0;
  if (tcvlib(element, &step) != 0 || step != 0)
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvlib", kor::kFamilyVisualisation, step);
  tcvmlt();
  if (kor::vis::path::threeDimensionalView()) tcvite();
  const std::int32_t type = runScalars().typeCode;
  if (readabilitySwitch(type) == kReadable) tcvrit();
  kor::vis::path::decideMirror();
  if (type == 11) tcvrtt();
  return 0;
} KOR_ENTRY_END

KOR_API void tcvrit() KOR_ENTRY {
  const std::int32_t* line = labelLine();
  if (word(line, kNoTurnWord) == 2) return;
  const RunScalars& run = runScalars();
  SessionContext& session = sessionContext();
  double centre[2];
  if (turnsAboutTextCorners(run.typeCode)) {
    centre[0] = (session.textCorners[0].x + session.textCorners[3].x) / 2;
    centre[1] = (session.textCorners[0].y + session.textCorners[3].y) / 2;
  } else {
    centre[0] = (frameCorner(1)[0] + frameCorner(4)[0]) / 2;
    centre[1] = (frameCorner(1)[1] + frameCorner(4)[1]) / 2;
  }
  // The view angle of the view service; with a placement set it is the one
  // found last without one.
  const PlacementContext& placement = placementContext();
  double view = session.viewAngle;
  if (placement.matrixSet != 1) {
    const std::int32_t mode = 1;
    const double none = 0;
    std::int32_t st = 0;
    tcvwin(&mode, &none, &view, &st);
  } else if (kor::vis::path::threeDimensionalView()) {
    tcvite();
  }
  tcvflp(&session.viewFlip[0], &session.viewFlip[1]);
  const double angle = real(line, kLabelAngleWord);
  const double apparent = session.viewFlip[0] != 0 ? kPi - angle : angle;
  const double u = std::fmod(view + kTurn + apparent, kTurn);
  const SessionContext::ReferenceGeometry& r = session.reference;
  if (u >= r.sangmi + session.angleCheck && u <= r.sangma + session.angleCheck) {
    const double half = kPi;
    tcvlr1(centre, &half);
    readabilitySwitch(run.typeCode) = kTurned;
  }
} KOR_ENTRY_END_VOID

KOR_API void tcvrtt() KOR_ENTRY {
  for (std::int32_t g = 1; g <= groups(); ++g) {
    const std::int32_t* f = font(g);
    if (std::memcmp(f + 18, "QXFT    ", 8) != 0) continue;
    if (word(piece(g), 39) != 1 || pieceText(g)[0] != 'n') continue;
    // A quarter of the text height down from the baseline direction.
    const double d = real(f, 7) / 4;
    double* p = position(g);
    p[0] += d * p[5];
    p[1] -= d * p[4];
  }
} KOR_ENTRY_END_VOID

}  // extern "C"
