// Placement values of an element's label for the user-programming
// interface: the element is drawn, the label anchor asked again (and the
// standard's placement values, or whether the label would move to a given
// anchor), and the run ended whatever the outcome.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "label/label.h"
#include "visualisation/readout.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"

namespace {

using kor::kFamilyVisualisation;
namespace ro = kor::vis::readout;

constexpr int kPlacementCheck = 0;  // tolerance word of the placement check distance

// What the label anchor answers, in its argument order.
struct Anchor {
  double point[2] = {}, centre[2] = {}, angle = 0, attachment[2] = {}, gap = 0, distance = 0,
         directions[6] = {};
  std::int32_t code = 5, leader = 1, arcSense = 1, angleReference = 3;
  std::uint8_t vertical = 0;
};

// Draws ELEMENT and asks the label anchor in MODE for the drawn label's
// extent; POINT receives the label point. False with the failure reported.
bool drawAndAnchor(const std::int32_t* element, std::int32_t mode, Anchor& a, double* point,
                   std::int32_t* status) {
  std::int32_t step = 0;
  if (ro::failed(tcvisu(element, &step), &step)) {
    kor::reportCalleeFailure(status, kor::kCalleeFailed, "tcvisu", kFamilyVisualisation, step);
    return false;
  }
  const double* extents = kor::vis::sessionContext().labelExtents;
  const double extent[2] = {extents[0], extents[1]};
  step = 0;
  if (ro::failed(tcbgle(element, &mode, extent, point, &a.code, a.centre, &a.angle, &a.vertical, a.attachment,
                        &a.gap, &a.distance, a.directions, &a.leader, &a.arcSense, &a.angleReference, &step),
                 &step)) {
    kor::reportFailure(status, 129, "ERREUR TCBGLE", kFamilyVisualisation, 129);
    return false;
  }
  return true;
}

// The label anchor's attachment point, direction record, gap, distance and
// three words into A1..A7.
void anchorValues(const Anchor& a, double* a1, double* a2, double* a3, double* a4, std::int32_t* a5,
                  std::int32_t* a6, std::int32_t* a7) {
  std::memcpy(a1, a.attachment, sizeof a.attachment);
  std::memcpy(a2, a.directions, sizeof a.directions);
  *a3 = a.gap;
  *a4 = a.distance;
  *a5 = a.leader;
  *a6 = a.arcSense;
  *a7 = a.angleReference;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcvapi(const std::int32_t* element, double* a1, double* a2, double* a3, double* a4,
                            std::int32_t* a5, std::int32_t* a6, std::int32_t* a7, std::int32_t* b1, char* b2,
                            char* b3, std::int32_t* b4, std::int32_t* b5, std::int32_t* status,
                            std::size_t b2Length, std::size_t b3Length) KOR_ENTRY {
  *status = 0;
  ro::RunEnd end;
  Anchor a;
  if (!drawAndAnchor(element, 1, a, a.point, status)) return 1;
  anchorValues(a, a1, a2, a3, a4, a5, a6, a7);
  std::int32_t step = 0;
  if (ro::failed(tcbmvp(element, b1, b2, b3, b4, b5, &step, b2Length, b3Length), &step))
    return kor::reportFailure(status, 129, "ERREUR TCBMVP", kFamilyVisualisation, 129);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvapi2(const std::int32_t* element, double* anchor, double* a1, double* a2, double* a3,
                             double* a4, std::int32_t* a5, std::int32_t* a6, std::int32_t* a7, std::int32_t* moved,
                             std::int32_t* status) KOR_ENTRY {
  *status = 0;
  ro::RunEnd end;
  Anchor a;
  if (!drawAndAnchor(element, 2, a, anchor, status)) return 1;
  anchorValues(a, a1, a2, a3, a4, a5, a6, a7);
  // The check point: the middle of the label extent moved by half its
  // height across the label's direction.
  double width = 0, height = 0, topLeft[2], bottomRight[2];
  tcvbox(&width, &height, topLeft, bottomRight);
  const double check[2] = {(topLeft[0] + bottomRight[0]) / 2 + height / 2 * std::sin(a.angle),
                           (topLeft[1] + bottomRight[1]) / 2 - height / 2 * std::cos(a.angle)};
  const double distance = std::hypot(anchor[0] - check[0], anchor[1] - check[1]);
  *moved = distance >= syrcom::tolerance(kPlacementCheck) ? 2 : 1;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
