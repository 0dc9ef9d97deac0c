// The compute step of a run: display settings, the geometric link, the
// display mode, the reference geometry and position settings, then the path
// that draws the element's type code.
#include "common/entry.h"
#include "common/common.h"
#include "common/context_store.h"
#include "common/failure_report.h"
#include "geometry/geometry.h"
#include "host/modbase.h"
#include "host/syrend.h"
#include "userprog/link_points.h"
#include "userprog/userprog.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using kor::kFamilyVisualisation;

constexpr std::int32_t kSample = -99;
constexpr std::int32_t kLinkedType = 37;
constexpr std::int32_t kNotLinkedSubtype = 3;
constexpr std::int32_t kQueryRefusedSubtype = 2;
constexpr std::int32_t kDirectLink = 1;
constexpr std::int32_t kDrawnWithSet = 5;
constexpr std::int32_t kNotAlone = 314;

// A step failed when it answered 1 or left a status.
bool failed(std::int32_t result, const std::int32_t* status) { return result != 0 || *status != 0; }

// The geometric link of a type-37 annotation: the offset between the first
// two points of the linked element's point group and, for a note whose link
// is of kind 0, the link query flag. A link of kind 1 is direct: the
// annotation itself holds the point group; otherwise the first linked
// element does. No link, a link the reader refuses, or a point group that
// cannot be read leaves the element unlinked; only the element number and
// the element list calls fail the step.
std::int32_t readLinkOffset(const std::int32_t* element, std::int32_t* status) {
  using namespace kor::vis;
  std::int32_t type = 0, subtype = 0;
  if (*element == kSample || lectyp(element, &type, &subtype) != 0 || type != kLinkedType ||
      subtype == kNotLinkedSubtype)
    return 0;
  std::int32_t number = 0, step = 0;
  if (giurec(element, &number, &step) != 0)
    return kor::reportCalleeFailure(status, kor::kKeepStatus, "giurec", kFamilyVisualisation, step);
  std::int32_t model = 0, modelStatus = 0;
  giunum(&model, &modelStatus);
  std::int32_t kind = 0, count = 0, list = 0, linkStatus = 0;
  const bool found = gyregp(&model, &number, &kind, &count, &list, &linkStatus) == 0 &&
                     linkStatus == 0 && count >= 1;
  SessionContext& session = sessionContext();
  if (found) {
    std::int32_t linked = *element;
    const std::int32_t first = 1;
    if (kind != kDirectLink && gusrea(&list, &first, &linked) != 0) {
      gusend(&list);
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "gusrea", kFamilyVisualisation, 1);
    }
    // The point group is read with the host's error display off.
    const std::int32_t off = 0;
    std::int32_t display = 0, ignored = 0;
    gueact(&off, &display);
    double points[8] = {}, point5[2] = {}, point6[2] = {};
    std::int32_t pointStatus = 0;
    session.linkReadResult = kor::userprog::readDrawnLinkPoints(&model, &linked, points, point5,
                                                                point6, &pointStatus);
    gueact(&display, &ignored);
    if (session.linkReadResult == 0) {
      session.linkOffset = {points[2] - points[0], points[3] - points[1]};
      session.mirrorKeptFlag = 1;
      std::int32_t answer = 0;
      tcaqld(&model, &number, &answer);
      if ((answer & 1) != 0 && subtype != kQueryRefusedSubtype) session.mirrorSecondFlag = 1;
    }
  }
  if (list != 0 && gusend(&list) != 0)
    return kor::reportCalleeFailure(status, kor::kKeepStatus, "gusend", kFamilyVisualisation, 1);
  return 0;
}

std::int32_t drawPath(const std::int32_t* element, kor::vis::Path path, std::int32_t* status) {
  using kor::vis::Path;
  std::int32_t step = 0;
  switch (path) {
    case Path::Text:
      if (failed(tcvtex(element, &step), &step))
        return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvtex", kFamilyVisualisation, step);
      return 0;
    case Path::Note:
      if (failed(tcvnot(element, &step), &step))
        return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvnot", kFamilyVisualisation, step);
      return 0;
    case Path::Dimension:
      break;
  }
  if (failed(tcvcot(element, &step), &step))
    return kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvcot", kFamilyVisualisation, step);
  return 0;
}

}  // namespace

namespace kor::vis {

std::int32_t computeRun(const std::int32_t* element, std::int32_t* status, bool* notAlone) {
  *status = 0;
  *notAlone = false;
  SessionContext& session = sessionContext();
  session.linkReadResult = 0;
  session.mirrorResults[0] = session.mirrorResults[1] = 0;
  // The older generation's context reads the link again for every element;
  // the current one keeps what the last run or the host stored.
  if ((kor::visuContextStore().contextFlag & 1) != 0) {
    session.mirrorKeptFlag = 0;
    session.mirrorSecondFlag = 0;
  }

  RunScalars& run = runScalars();
  std::int32_t step = 0;
  if (failed(tcbgse(element, &run.typeCode, &run.subtype, &run.displayMode, &run.leaderCount,
                    &run.elementCount, &step),
             &step))
    return reportCalleeFailure(status, 104, "tcbgse", kFamilyVisualisation, step);

  if (readLinkOffset(element, status) != 0) return 1;

  if (run.displayMode == kDrawnWithSet) {
    *notAlone = true;
    return reportFailure(status, kKeepStatus, "NON VISU GLOBALE", kFamilyVisualisation, kNotAlone);
  }

  step = 0;
  SessionContext::DisplaySettings& d = session.display;
  tcbgre(element, &d.secric, &d.secrit, &d.switchA, &d.switchB, &d.staill, &d.srfdi6, &d.sgomme,
         &d.spolit, &run.dataLevel, &step);
  if (step != 0) return reportCalleeFailure(status, 102, "tcbgre", kFamilyVisualisation, step);
  SessionContext::ReferenceGeometry& r = session.reference;
  if (failed(tcbgrs(element, &r.sprior, &r.sdilis, &r.sangmi, &r.sangma, &r.stelib, &r.smajor,
                    &r.sdimin, &r.sminic, &step),
             &step))
    return reportCalleeFailure(status, 103, "tcbgrs", kFamilyVisualisation, step);

  const PathChoice choice = pathOf(run.typeCode);
  if (choice.positionSettings) {
    // The nine words in the store's order: count, word 2, LDEMIC, the
    // radius-centre flag, the two end modes, LEADER, LFALCO, the underline
    // reference.
    WorkStore& w = workStore();
    const std::int32_t p = kPositionSettingsWord;
    tcbgpe(element, w.at(p), w.at(p + 1), w.at(p + 2), w.at(p + 4), w.at(p + 6), w.at(p + 7),
           w.at(p + 8), w.at(p + 3), &step);
    if (step != 0) return reportCalleeFailure(status, 115, "tcbgpe", kFamilyVisualisation, step);
  }
  return drawPath(element, choice.path, status);
}

}  // namespace kor::vis

extern "C" KOR_API std::int32_t tcvmdl(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  bool notAlone = false;
  return kor::vis::computeRun(element, status, &notAlone);
} KOR_ENTRY_END
