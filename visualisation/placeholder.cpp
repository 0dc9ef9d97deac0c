// The placeholder of an element that cannot be drawn: computed into a
// private record after a failed run; no accessor reads it, so the host's
// list stays empty.
#include <array>
#include <cstring>

#include "common/common.h"
#include "common/context_store.h"
#include "context/context.h"
#include "geometry/geometry.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "visualisation/visualisation_run.h"

namespace kor::vis {
namespace {

constexpr std::int32_t kSystemBlockType = 133;
constexpr std::int32_t kSystemBlockSubtype = 2;
constexpr int kModelUnit = 13;

// The placeholder's font, then the type names by type code 1 to 19.
constexpr char kFont[] = "QXUS    ";
constexpr std::array<const char*, 19> kNames = {
    "DIST",  // 1
    "LENG",  // 2
    "ANGL",  // 3
    "RADI",  // 4
    "DIAM",  // 5
    "CHFR",  // 6
    "SLOP",  // 7
    "COOR",  // 8
    "TEXT",  // 9
    "    ",  // 10
    "GEOM",  // 11
    "TARG",  // 12
    "FEAT",  // 13
    "BALL",  // 14
    "NOTE",  // 15
    "TEXT",  // 16
    "NOTE",  // 17
    "TEXT",  // 18
    "NOTE",  // 19
};

}  // namespace

Placeholder& placeholder() {
  static Placeholder record;
  return record;
}

const char* placeholderName(std::int32_t modelType, std::int32_t modelSubtype,
                            std::int32_t typeCode) {
  if (modelType == kSystemBlockType && modelSubtype == kSystemBlockSubtype) return "_SYS";
  if (typeCode < 1 || typeCode > static_cast<std::int32_t>(kNames.size())) return "    ";
  return kNames[static_cast<std::size_t>(typeCode - 1)];
}

void tcvwrn(std::int32_t element) {
  Placeholder& p = placeholder();
  std::int32_t type = 0, subtype = 0, typeCode = 0;
  lectyp(&element, &type, &subtype);
  double point[2] = {0, 0};
  tcbgsn(&element, &typeCode, point);
  std::memcpy(p.name, placeholderName(type, subtype, typeCode), sizeof p.name);
  std::memcpy(p.font, kFont, sizeof p.font);
  const double unit = syrcom::tolerance(kModelUnit);
  const double scale = kor::visuContextStore().scale;
  p.textHeight = unit != 0 && scale != 0 ? 3.5 / unit / scale : 3.5;
  p.outlineWidth = unit != 0 ? 0.4 / unit : 0.4;
  const std::int32_t angleOnly = 1;
  double none = 0, angle = 0;
  std::int32_t status = 0;
  tcvwin(&angleOnly, &none, &angle, &status);
  p.angle = angle;
  ++p.computed;
}

}  // namespace kor::vis
