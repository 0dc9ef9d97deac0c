// The orientation of the label of annotation types 7 to 19: its anchor
// point and code, reference line, placement distance and angle, turned into
// the view and mirrored with it.
#include <numbers>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "context/standard_values.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"

namespace {

using namespace kor::label;

constexpr std::int32_t kRepresentationType = 5;

// The mode byte of the first REPRBLOC record of type 5, or -1 when there is
// none. The walk stays inside the block: a record whose head or length
// passes its end ends it.
int representationMode() {
  const kor::ctx::MapSpan repr = kor::ctx::openBlock(kor::ctx::OpenBlock::repr);
  std::uint32_t count = 0;
  if (!repr.holds(1, 1) || !repr.u8(1, count)) return -1;
  std::int64_t at = 8;
  for (std::uint32_t k = 0; k < count; ++k) {
    if (!repr.holds(at, 8)) return -1;
    const unsigned char* r = repr.bytes(at, 8);
    const int type = r[2];
    if (type == kRepresentationType) return r[3];
    const std::int64_t n = kor::get<std::uint16_t>(r, 4);
    at += 8 + (n * 4 + 7) / 8 * 8 + ((type < 2 || type == 6 || type == 7) ? 8 : 0);
  }
  return -1;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglg(const std::int32_t* key, const std::int32_t* horizontalMirror,
                                       std::int32_t* verticalMirror, double* anchor, std::int32_t* anchorCode,
                                       std::int32_t* referenceLineCode, double* distance,
                                       std::uint8_t* viewAngle, double* angle, std::int32_t* status) KOR_ENTRY {
  (void)key;
  (void)horizontalMirror;
  *status = 0;
  std::uint8_t mirrored = 0, upside = 0;
  tcvflp(&mirrored, &upside);
  *distance = 0;
  *anchorCode = 0;
  *referenceLineCode = 0;
  anchor[0] = headReal(kHeadPoint);
  anchor[1] = headReal(kHeadPoint + 8);
  const std::int32_t type = annotationType();
  std::int32_t angleMode = 0;
  if (type == 7) {
    *referenceLineCode = 3;
    *anchorCode = 5;
    *angle = headReal(kHeadAngle);
    const std::int32_t s = standardInteger("SACRLI", 1);
    angleMode = s == 2 ? 1 : s == 1 ? 2 : s;
  } else if (type == 8) {
    *angle = 0;
    *anchorCode = standardInteger("SPTANC", 1);
    angleMode = 1;
  } else {
    *anchorCode = standardInteger("SPTACT", 1);
    if (type == 15 || type == 17 || type == 19) {
      *distance = kor::ctx::currentStandardLength("SPLCLI", 1);
      *referenceLineCode = standardInteger("SRFLIN", 1);
    }
    angleMode = representationMode() == 2 ? 2 : standardInteger("SORTRF", 1);
    if (angleMode == 2) {
      *angle = headReal(kHeadAngle);
    } else {
      const std::int32_t m = standardInteger("SMODOT", 1);
      *angle = (m == 1 || m == 3) ? 0.0 : (m == 2 || m == 4) ? std::numbers::pi / 2 : standardReal("SVORLT", 1);
    }
  }
  if (angleMode == 1) {
    const std::int32_t mode = 2;
    const double value = *angle;
    std::int32_t winStatus = 0;
    if (tcvwin(&mode, &value, angle, &winStatus) != 0 || winStatus > 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCVWIN", kor::kFamilyBlockStore, 115);
  }
  if ((mirrored & 1) != 0) {
    if (angleMode == 1) {
      *angle = std::numbers::pi - *angle;
      *verticalMirror = 3 - *verticalMirror;
      const std::int32_t k = *anchorCode;
      *anchorCode = k + 6 - 6 * ((k - 1) / 3);
    } else if (standardInteger(type == 7 ? "SECRIC" : "SECRIT", 1) != 3) {
      *verticalMirror = 3 - *verticalMirror;
    }
  }
  *viewAngle = angleMode == 1 ? 255 : 0;
  return 0;
} KOR_ENTRY_END
