// The extent of an element described by its entity key: drawn as the
// scratch annotation, measured over its placed label frame, its dimension
// line, its extension lines and its terminator symbols, and the run ended.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "visualisation/dimension_line_records.h"
#include "visualisation/output_list.h"
#include "visualisation/readout.h"
#include "visualisation/session_context.h"
#include "visualisation/terminator_symbols.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using namespace kor::vis;
namespace ro = kor::vis::readout;
using kor::kFamilyVisualisation;

constexpr std::int32_t kSample = -99;
constexpr std::int32_t kExtensionSegments = 15;
// Bytes of the header block that name the annotation's type code and
// subtype.
constexpr std::int64_t kTypeByte = 4, kSubtypeByte = 5;

// Whether the header block that word 1 of the key locates is that of an
// annotation of type 2 and subtype 3, which is not drawn from its key.
bool refusedKind(const std::int64_t* key) {
  const std::int64_t word = key[0];
  if (word < 1 || word > static_cast<std::int64_t>(syrcom::kDataWords)) return false;
  const unsigned char* head = syrcom::dataBytes() + (word - 1) * 8;
  return head[kTypeByte] == 2 && head[kSubtypeByte] == 3;
}

using Box = ro::Extent;

// The figure of a terminator symbol record: its polyline points and, for
// a circle, its centre moved by its radius either way.
void takeFigure(const std::int32_t* record, Box& box) {
  constexpr std::int32_t kValues = kSymbolWords / 2;
  double values[kValues];
  std::memcpy(values, record, sizeof values);
  for (std::int32_t at = 0; at < kValues;) {
    std::int32_t group[2];
    std::memcpy(group, values + at, sizeof group);
    const std::int32_t kind = group[0], n = group[1];
    if (kind < 1 || n < 1 || at + 1 + n > kValues) return;
    const double* v = values + at + 1;
    if (kind == 1) {
      for (std::int32_t k = 0; k + 1 < n; k += 2) box.take(v[k], v[k + 1]);
    } else if (kind == 2 && n >= 3) {
      box.take(v[0] - v[2], v[1] - v[2]);
      box.take(v[0] + v[2], v[1] + v[2]);
    }
    at += 1 + n;
  }
}

enum class Form { kBounds, kCorners, kLabelFrame };

// Draws the element of KEY as the scratch annotation and writes its extent
// in FORM; the run is ended on every exit.
std::int32_t extent(const std::int64_t* key, double* out, std::int32_t* status, Form form) {
  *status = 0;
  if (refusedKind(key)) {
    *status = 2;
    return 1;
  }
  ro::RunEnd end;
  std::int32_t word = 0, step = 0;
  const std::int32_t scaleSource = (lbatch(&word) & 1) != 0 ? 2 : 1;
  const std::int32_t sample = kSample, first = 1;
  if (ro::failed(tcvini(&sample, &first, key, &scaleSource, &step), &step))
    return kor::reportCalleeFailure(status, 1, "tcvini", kFamilyVisualisation, step);
  tcvmtf();
  bool notAlone = false;
  // An element drawn only with its set is measured as nothing laid out.
  if (ro::failed(computeRun(&sample, &step, &notAlone), &step) && !notAlone)
    return kor::reportCalleeFailure(status, 1, "tcvmdl", kFamilyVisualisation, step);
  if (form == Form::kLabelFrame) {
    tcvgen(out);
    return 0;
  }
  const Box b = ro::drawnExtent();
  if (form == Form::kBounds) {
    const double v[4] = {b.minX, b.maxX, b.minY, b.maxY};
    std::memcpy(out, v, sizeof v);
  } else {
    const double v[8] = {b.minX, b.minY, b.minX, b.maxY, b.maxX, b.maxY, b.maxX, b.minY};
    std::memcpy(out, v, sizeof v);
  }
  return 0;
}

}  // namespace

namespace kor::vis::readout {

void Extent::take(double x, double y) {
  minX = std::min(minX, x), maxX = std::max(maxX, x);
  minY = std::min(minY, y), maxY = std::max(maxY, y);
}

Extent drawnExtent() {
  const RunScalars& run = runScalars();
  Extent box{run.extentHigh, run.extentLow, run.extentHigh, run.extentLow};
  for (const Point2& c : sessionContext().placedCorners) box.take(c.x, c.y);
  const std::int32_t components = std::clamp(workStore().word(kPositionSettingsWord), 0, dimline::kMaxComponents);
  const std::int32_t lineSegments = std::min(components, std::max(descriptor(dimline::kSegmentDescriptor).count, 0));
  for (std::int32_t i = 1; i <= lineSegments; ++i) {
    const double* s = dimline::segmentRecord(i);
    box.take(s[0], s[1]);
    box.take(s[2], s[3]);
  }
  const std::int32_t extension = std::min(std::max(run.elementCount, 0),
                                          std::max(descriptor(kExtensionSegments).count, 0));
  const double* segments = reinterpret_cast<const double*>(recordTable(kExtensionSegments));
  for (std::int32_t i = 0; i < extension; ++i) {
    box.take(segments[4 * i], segments[4 * i + 1]);
    box.take(segments[4 * i + 2], segments[4 * i + 3]);
  }
  const std::int32_t symbols = std::min(ro::leaderRecords(), std::max(descriptor(kSymbolDescriptor).count, 0));
  for (std::int32_t l = 0; l < symbols; ++l) takeFigure(recordTable(kSymbolDescriptor) + l * kSymbolWords, box);
  return box;
}

}  // namespace kor::vis::readout

extern "C" {

KOR_API std::int32_t tcvenc(const std::int64_t* key, double* bounds, std::int32_t* status) KOR_ENTRY {
  return extent(key, bounds, status, Form::kBounds);
} KOR_ENTRY_END

KOR_API std::int32_t tcven2(const std::int64_t* key, double* corners, std::int32_t* status) KOR_ENTRY {
  return extent(key, corners, status, Form::kCorners);
} KOR_ENTRY_END

KOR_API std::int32_t tcven3(const std::int64_t* key, double* corners, std::int32_t* status) KOR_ENTRY {
  return extent(key, corners, status, Form::kLabelFrame);
} KOR_ENTRY_END

}  // extern "C"
