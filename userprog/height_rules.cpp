// Text heights that are not stored: a height is a scale times the height of
// a graphic description, the graphic given by number or, for separators and
// symbols, by a code that tcbuse turns into a graphic number. Reading gives
// the product; writing a height stores the scale that gives it.
#include "userprog/family_rules.h"

#include <cstring>

#include "common/bytes.h"
#include "context/context.h"
#include "userprog/companion_access.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kMaxOccurrences = 12;
constexpr std::int32_t kPrefixes = 22;

struct HeightRow {
  std::int32_t code;
  const char* scale;
  const char* graphic;
  bool separator;  // the graphic parameter holds separator or symbol codes
};
constexpr HeightRow kHeights[] = {
    {194, "UECPRG", "UGRPRG", false}, {53, "UECGEC", "UNMGEC", false},
    {274, "UECTEX", "UGRAPH", false}, {158, "SECPAN", "SPGRAN", false},
    {14, "SECHTI", "SNOINT", true},   {103, "SECHHA", "SNOSEP", true},
    {140, "SYMECH", "SYMBAV", true},
};

const HeightRow* heightRow(std::int32_t code) {
  for (const HeightRow& r : kHeights)
    if (r.code == code) return &r;
  return nullptr;
}

double realAt(const unsigned char* table, std::int32_t k) { return get<double>(table, 8 * (k - 1)); }

// The graphics' heights, the scales and g, the smaller of the two counts.
struct Heights {
  double height[kMaxOccurrences] = {};
  double scale[kMaxOccurrences] = {};
  std::int32_t scaleCount = 0;
  std::int32_t g = 0;
  std::int32_t state = 0;
};

std::int32_t readHeights(ParameterCall& call, const HeightRow& row, Heights& h, std::int32_t* status) {
  std::int32_t graphics[kMaxOccurrences] = {}, graphicCount = 0;
  if (readStored(call, row.graphic, 4, kMaxOccurrences, graphics, &graphicCount, status) != 0) return 1;
  if (readStored(call, row.scale, 8, kMaxOccurrences, h.scale, &h.scaleCount, status, &h.state) != 0)
    return 1;
  if (h.scaleCount > kMaxOccurrences) h.scaleCount = kMaxOccurrences;
  h.g = graphicCount < h.scaleCount ? graphicCount : h.scaleCount;
  if (h.g > kMaxOccurrences) h.g = kMaxOccurrences;
  for (std::int32_t k = 1; k <= h.g; ++k) {
    std::int32_t graphic = graphics[k - 1];
    if (row.separator && separatorGraphic(call, graphic, &graphic, status) != 0) return 1;
    if (graphicHeight(call, graphic, &h.height[k - 1], status) != 0) return 1;
  }
  return 0;
}

// The prefix scales SECPRF that give every prefix the height H. A prefix
// without a graphic (number 0) is not in use and keeps its scale.
std::int32_t prefixScales(ParameterCall& call, double h, double* scales, std::int32_t* n,
                          std::int32_t* status) {
  std::int32_t graphics[kPrefixes] = {}, graphicCount = 0;
  if (readStored(call, "SPGPRF", 4, kPrefixes, graphics, &graphicCount, status) != 0) return 1;
  if (readStored(call, "SECPRF", 8, kPrefixes, scales, n, status) != 0) return 1;
  if (*n > kPrefixes) *n = kPrefixes;
  const std::int32_t common = graphicCount < *n ? graphicCount : *n;
  for (std::int32_t k = 1; k <= common; ++k) {
    if (graphics[k - 1] <= 0) continue;
    double height = 0;
    if (graphicHeight(call, graphics[k - 1], &height, status) != 0) return 1;
    if (!(height > kHeightFloor))
      return failCall(call, status, 0, 10, "HAUTEUR PREFIXE   NULLE,DIVISION IMPOSSIBLE",
                      {errReal("HAU_PREFIX", height)});
    scales[k - 1] = h / height;
  }
  return 0;
}

// IAFHAU in the current set: a graphic sized by its width factor takes the
// new scale as that factor. NEEDED answers whether it does.
std::int32_t widthFactorFollows(ParameterCall& call, bool* needed, std::int32_t* status) {
  *needed = false;
  std::int32_t graphic = 0;
  if (readOne(call, "UGRPRG", 4, 1, &graphic, status) != 0) return 1;
  std::int32_t kind = 0, rule = 0, calleeStatus = 0;
  double w = 0, h = 0, ratio = 0;
  clearLastErrorNumber();
  const std::int32_t result = tcbulr(&graphic, &kind, &w, &h, &rule, &ratio, &calleeStatus);
  if (reexamine(call, result, calleeStatus, status) != 0) return 1;
  *needed = kind == 1 && rule == 3;
  return 0;
}

}  // namespace

std::int32_t heightRule(ParameterCall& call, std::int32_t* status) {
  const HeightRow* row = heightRow(call.code);
  if (row == nullptr) return failCall(call, status, 0, 5, "PB PROG. NOMECH NOMGRA NON PREVUS");
  if (nothingGiven(call)) return 0;
  Heights h;
  if (readHeights(call, *row, h, status) != 0) return 1;

  if (!call.writing) {
    if (call.state != nullptr) *call.state = h.state;
    for (std::int32_t i = 0; i < call.listed; ++i) {
      const std::int32_t k = call.occurrences[i];
      const std::int32_t j = k > h.g ? 1 : k;
      put<double>(call.table, 8 * (k - 1), readableLength(h.scale[j - 1] * h.height[j - 1]));
    }
    return 0;
  }

  // Every graphic of the parameter takes the height given for it, or the
  // height given first.
  const double firstGiven = realAt(call.table, firstListed(call));
  for (std::int32_t i = 1; i <= h.g; ++i) {
    const double given = isListed(call, i) ? realAt(call.table, i) : firstGiven;
    if (!(h.height[i - 1] > kHeightFloor))
      return failCall(call, status, 0, 10, "HAUTEUR GRAPHISME NULLE,DIVISION IMPOSSIBLE",
                      {errReal("HAUGRA", h.height[i - 1])});
    h.scale[i - 1] = given / h.height[i - 1];
  }
  // Everything that can refuse the write is settled before the first write.
  double prefixes[kPrefixes] = {};
  std::int32_t prefixCount = 0;
  if (call.code == 53 && prefixScales(call, firstGiven, prefixes, &prefixCount, status) != 0) return 1;
  bool widthFactor = false;
  if (call.code == 194 && call.accessMode == 1 && widthFactorFollows(call, &widthFactor, status) != 0)
    return 1;

  if (h.scaleCount > 0 && writeChecked(call, row->scale, 8, h.scaleCount, h.scale, status) != 0) return 1;
  if (call.code == 53 && prefixCount > 0 && writeStored(call, "SECPRF", 8, prefixCount, prefixes, status) != 0) return 1;
  if (widthFactor) return writeOne(call, "UVUWID", 8, 1, &h.scale[0], status);
  return 0;
}

}  // namespace kor::userprog
