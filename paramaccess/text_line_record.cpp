// The element-link record: one text-line element of an annotation's
// TXCTBLOC unpacked, its graphic attributes resolved against the standard
// where they are not the element's own.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "paramaccess/attribute_fields.h"
#include "paramaccess/located_read.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"
#include "paramaccess/text_line_record.h"
#include "formats/dictionary_rows.h"

namespace kor {

ElementLink& elementLink() {
  static ElementLink record{};
  return record;
}

std::int32_t packAttach(const std::int16_t (&d)[4], std::int16_t attachFlag) {
  const std::int32_t flag = attachFlag == 2 ? 128 : 0;
  if (d[0] == 0 && d[1] == 1 && d[2] == 1 && d[3] == 1) return flag;
  for (std::int16_t digit : d)
    if (digit < 1 || digit > 3) return -1;
  return 27 * (d[3] - 1) + 9 * d[2] + 3 * d[1] + d[0] - 12 + flag;
}

void unpackAttach(std::uint8_t lacelx, std::int16_t (&d)[4], std::int16_t* attachFlag) {
  if (lacelx & 128) *attachFlag = 2;
  const int v = (lacelx & 127) - 1;
  d[0] = static_cast<std::int16_t>(v % 3 + 1);
  d[1] = static_cast<std::int16_t>((v / 3) % 3 + 1);
  d[2] = static_cast<std::int16_t>((v / 9) % 3 + 1);
  d[3] = static_cast<std::int16_t>((v / 27) % 3 + 1);
}

namespace {

constexpr std::int32_t kFailed = 152;
constexpr std::int32_t kOutOfBounds = 103;
constexpr std::int32_t kThicknessConstraint = 7;
constexpr char kBlock[] = "TXCTBLOC";

// Element graphics of an element kind and the standard names they take.
struct GraphicNames {
  const char* own[3];       // thickness, colour, line type
  const char* standard[3];
};
constexpr GraphicNames kValueGraphics = {{"LEPELM", "LCOELM", "LTEELM"},
                                         {"SVALEP", "SVALCO", "SVALTE"}};
constexpr GraphicNames kTextGraphics = {{"LEPELM", "LCOELM", "LTEELM"},
                                        {"STEXEP", "STEXCO", "STEXTE"}};
constexpr GraphicNames kEmphasis = {{"LEPMIV", "LCOMIV", "LTEMIV"},
                                    {"SSOUEP", "SSOUCO", "SSOUTE"}};
constexpr const char* kFrameOwn[4] = {"LEPCAD", "LCOCAD", "LTECAD", "LINCAD"};
constexpr const char* kFrameStandard[4] = {"SENCEP", "SENCCO", "SENCTE", "SENCCI"};

const GraphicNames* graphicsOf(std::int32_t kind, bool writing) {
  switch (kind) {
    case 0: case 1: case 2: case 4: case 20: case 21: case 23: case 45: case 46: case 47: case 48:
      return &kValueGraphics;
    case 5: case 6: case 7: case 24: case 25: case 26: case 40: case 43: case 44: case 49:
      return &kTextGraphics;
    case 50: case 51:
      return writing ? &kValueGraphics : nullptr;
    default:
      return nullptr;
  }
}

std::string six(const char* name) { return attr::sixChars(name); }

// One field of element N by name, in its stored type, widened.
std::int32_t readElementField(std::int32_t key, const char* name, std::int32_t n, double* value,
                              std::int32_t* status) {
  const std::int32_t type = attr::fieldType(name);
  const std::int32_t nbdim = 1;
  alignas(8) unsigned char buf[8] = {};
  if (vtype::width(type) < 1 || vtype::width(type) > 4 ||
      tcbrue(&key, six(name).data(), &type, &nbdim, &n, buf, status, 6) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBRUE SUR " + six(name),
                         kFamilyBlockStore, kFailed, {errInt("IER", *status)});
  switch (type) {
    case 1: *value = buf[0]; break;
    case 2: *value = get<std::int16_t>(buf, 0); break;
    case 5: *value = get<float>(buf, 0); break;
    default: *value = get<std::int32_t>(buf, 0); break;
  }
  return 0;
}

std::int32_t standardOf(std::int32_t key, const char* name, double* value, std::int32_t* status) {
  bool outOfRange = false;
  if (attr::appliedStandard(key, name, 1, value, &outOfRange, status) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBRTO SUR " + six(name), kFamilyBlockStore,
                         kCalleeFailed);
  return 0;
}

// Own value when its bit is set, else the standard's.
std::int32_t ownOrStandard(std::int32_t key, std::int32_t n, bool own, const char* ownName,
                           const char* standardName, double* value, std::int32_t* status) {
  return own ? readElementField(key, ownName, n, value, status)
             : standardOf(key, standardName, value, status);
}

std::int32_t elementCount(std::int32_t key, std::int32_t n, std::int32_t* status) {
  double count = 0;
  if (readElementField(key, "LNLTAB", 1, &count, status) != 0) return 1;
  if (n < 1 || n > count)
    return reportFailure(status, kKeepStatus, "NUMERO D'ELEMENT INCORRECT", kFamilyBlockStore,
                         kFailed, {errInt("N", n)});
  return 0;
}

std::int32_t readLink(std::int32_t key, std::int32_t n, ElementLink& r, std::int32_t* status) {
  *status = 0;
  r.offsetX = r.offsetY = 0.0;
  r.underline = r.overline = r.strikeThrough = 1;
  r.graphicFlag3 = r.attachFlag = r.frameFlag1 = r.frameFlag2 = 1;
  r.frameNumber = 0;
  if (elementCount(key, n, status) != 0) return 1;

  double kind = 0, reference = 0, graph = 0, attach = 0;
  if (readElementField(key, "LTYELM", n, &kind, status) != 0 ||
      readElementField(key, "LNOREX", n, &reference, status) != 0 ||
      readElementField(key, "LGRAPH", n, &graph, status) != 0 ||
      readElementField(key, "LACELX", n, &attach, status) != 0)
    return 1;
  if (reference != 0 && reference != n) {
    if (readElementField(key, "LVADEX", n, &r.offsetX, status) != 0 ||
        readElementField(key, "LVADEY", n, &r.offsetY, status) != 0)
      return 1;
  }
  const std::uint8_t g = static_cast<std::uint8_t>(graph);
  if (g & 1) r.strikeThrough = 2;
  if (g & 2) r.overline = 2;
  if (g & 4) r.underline = 2;
  if (g & 8) r.graphicFlag3 = 2;
  unpackAttach(static_cast<std::uint8_t>(attach), r.attach, &r.attachFlag);

  double v[4] = {};
  if (const GraphicNames* names = graphicsOf(static_cast<std::int32_t>(kind), false)) {
    double flags = 0;
    if (readElementField(key, "LGRELM", n, &flags, status) != 0) return 1;
    const unsigned bits = static_cast<unsigned>(flags);
    for (int a = 0; a < 3; ++a)
      if (ownOrStandard(key, n, (bits >> a) & 1, names->own[a], names->standard[a], &v[a],
                        status) != 0)
        return 1;
    r.elementThickness = static_cast<float>(v[0]);
    r.elementColour = static_cast<std::int16_t>(v[1]);
    r.elementLineType = static_cast<std::int16_t>(v[2]);
  }
  if (g & 128) {
    double number = 0, flags = 0, frame = 0;
    if (readElementField(key, "LNOCAD", n, &number, status) != 0 ||
        readElementField(key, "LGRCAD", n, &flags, status) != 0 ||
        readElementField(key, "LCAELX", n, &frame, status) != 0)
      return 1;
    r.frameNumber = static_cast<std::int16_t>(number);
    const unsigned f = static_cast<unsigned>(frame);
    if (f & 1) r.frameFlag1 = 2;
    if (f & 2) r.frameFlag2 = 2;
    const unsigned bits = static_cast<unsigned>(flags);
    for (int a = 0; a < 4; ++a)
      if (ownOrStandard(key, n, (bits >> a) & 1, kFrameOwn[a], kFrameStandard[a], &v[a],
                        status) != 0)
        return 1;
    r.frameThickness = static_cast<float>(v[0]);
    r.frameColour = static_cast<std::int16_t>(v[1]);
    r.frameLineType = static_cast<std::int16_t>(v[2]);
    r.frameInnerColour = static_cast<std::int16_t>(v[3]);
  }
  for (int a = 0; a < 3; ++a)
    if (ownOrStandard(key, n, (g >> (4 + a)) & 1, kEmphasis.own[a], kEmphasis.standard[a], &v[a],
                      status) != 0)
      return 1;
  r.emphasisThickness = static_cast<float>(v[0]);
  r.emphasisColour = static_cast<std::int16_t>(v[1]);
  r.emphasisLineType = static_cast<std::int16_t>(v[2]);
  return 0;
}

// ---- Storing ----------------------------------------------------------------

// One value of element N through the named writer: integers as int32, reals
// as real64, each converted into the field's stored type.
std::int32_t writeInteger(std::int32_t key, const char* name, std::int32_t n, std::int32_t value,
                          std::int32_t* status) {
  const std::int32_t type = vtype::kInt32, nbdim = 1;
  if (tcbmue(&key, six(name).data(), &type, &nbdim, &n, &value, status, 6) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBMUE SUR " + six(name), kFamilyBlockStore,
                         kCalleeFailed);
  return 0;
}

std::int32_t writeReal(std::int32_t key, const char* name, std::int32_t n, double value,
                       std::int32_t* status) {
  const std::int32_t type = vtype::kReal64, nbdim = 1;
  if (tcbmue(&key, six(name).data(), &type, &nbdim, &n, &value, status, 6) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBMUE SUR " + six(name), kFamilyBlockStore,
                         kCalleeFailed);
  return 0;
}

bool realsDiffer(double a, double b) { return std::fabs(a - b) > attr::kRealTolerance; }

std::int32_t locatedValue(const char* name, std::int32_t type, std::int32_t n, double* value,
                          std::int32_t* status) {
  std::vector<double> values;
  if (located::readValues(kBlock, name, type, n, values) != 0 ||
      static_cast<std::int32_t>(values.size()) < n)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLRP SUR " + six(name), kFamilyBlockStore,
                         kFailed, {errInt("IER", *status)});
  *value = values[static_cast<std::size_t>(n) - 1];
  return 0;
}

std::int32_t checkThickness(double thickness, std::int32_t* status) {
  const std::int16_t type = vtype::kReal64;
  const std::int32_t code = kThicknessConstraint;
  std::int32_t violation = 0, own = 0;
  double low = 0, high = 0;
  tcbver("LEPELM", &type, &code, &thickness, nullptr, &violation, &low, &high, &own, 6);
  if (own != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCBVER", kFamilyBlockStore, kCalleeFailed,
                         {errInt("IER", own)});
  if (violation != 0)
    return reportFailure(status, kKeepStatus, "LEPELM HORS BORNES", kFamilyBlockStore,
                         kOutOfBounds);
  return 0;
}

std::int32_t storeLink(std::int32_t key, std::int32_t n, const ElementLink& r,
                       std::int32_t* status) {
  std::int32_t callee = 0;
  if (locateBlockFor(kLocatedTxct, key, &callee) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLOC SUR TXCTBLOC", kFamilyBlockStore,
                         kFailed, {errInt("IER", callee)});
  double count = 0;
  if (located::readOne(kBlock, "LNLTAB", located::kShort, count) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLRP SUR LNLTAB", kFamilyBlockStore,
                         kFailed, {errInt("IER", *status)});
  if (n < 1 || n > count)
    return reportFailure(status, kKeepStatus, "NUMERO D'ELEMENT INCORRECT", kFamilyBlockStore,
                         kFailed, {errInt("N", n)});
  double kindValue = 0, reference = 0;
  if (locatedValue("LTYELM", located::kByte, n, &kindValue, status) != 0 ||
      locatedValue("LNOREX", located::kShort, n, &reference, status) != 0)
    return 1;
  const std::int32_t kind = static_cast<std::int32_t>(kindValue);

  // Everything that can refuse the record is settled before the first write.
  const std::int32_t attach = packAttach(r.attach, r.attachFlag);
  if (attach < 0)
    return reportFailure(status, kKeepStatus, "CHIFFRE D'ACCROCHAGE INCORRECT", kFamilyBlockStore,
                         kFailed,
                         {errInt("A", r.attach[0]), errInt("B", r.attach[1]),
                          errInt("C", r.attach[2]), errInt("D", r.attach[3])});
  const bool emphasis = r.underline == 2 || r.overline == 2 || r.strikeThrough == 2;
  double emphasisStandard[3] = {};
  if (emphasis)
    for (int a = 0; a < 3; ++a)
      if (standardOf(key, kEmphasis.standard[a], &emphasisStandard[a], status) != 0) return 1;
  const GraphicNames* names = graphicsOf(kind, true);
  double elementStandard[3] = {};
  if (names != nullptr) {
    for (int a = 0; a < 3; ++a)
      if (standardOf(key, names->standard[a], &elementStandard[a], status) != 0) return 1;
    if (realsDiffer(r.elementThickness, elementStandard[0]) &&
        checkThickness(r.elementThickness, status) != 0)
      return 1;
  }
  double frameStandard[4] = {};
  if (r.frameNumber != 0)
    for (int a = 0; a < 4; ++a)
      if (standardOf(key, kFrameStandard[a], &frameStandard[a], status) != 0) return 1;

  if (reference != 0 && reference != n) {
    if (writeReal(key, "LVADEX", n, r.offsetX, status) != 0 ||
        writeReal(key, "LVADEY", n, r.offsetY, status) != 0)
      return 1;
  }
  std::int32_t graph = (r.strikeThrough == 2 ? 1 : 0) | (r.overline == 2 ? 2 : 0) |
                       (r.underline == 2 ? 4 : 0) | (r.graphicFlag3 == 2 ? 8 : 0) |
                       (r.frameNumber != 0 ? 128 : 0);
  if (writeInteger(key, "LGRAPH", n, graph, status) != 0 ||
      writeInteger(key, "LACELX", n, attach, status) != 0)
    return 1;

  if (emphasis) {
    const double given[3] = {r.emphasisThickness, static_cast<double>(r.emphasisColour),
                             static_cast<double>(r.emphasisLineType)};
    if (realsDiffer(given[0], emphasisStandard[0])) graph |= 16;
    if (given[1] != emphasisStandard[1]) graph |= 32;
    if (given[2] != emphasisStandard[2]) graph |= 64;
    if (writeInteger(key, "LGRAPH", n, graph, status) != 0) return 1;
    if ((graph & 16) && writeReal(key, "LEPMIV", n, given[0], status) != 0) return 1;
    if ((graph & 32) && writeInteger(key, "LCOMIV", n, r.emphasisColour, status) != 0) return 1;
    if ((graph & 64) && writeInteger(key, "LTEMIV", n, r.emphasisLineType, status) != 0)
      return 1;
  }

  if (names != nullptr) {
    std::int32_t bits = 0;
    if (realsDiffer(r.elementThickness, elementStandard[0])) bits |= 1;
    if (r.elementColour != elementStandard[1]) bits |= 2;
    if (r.elementLineType != elementStandard[2]) bits |= 4;
    if (writeInteger(key, "LGRELM", n, bits, status) != 0) return 1;
    if ((bits & 1) && writeReal(key, "LEPELM", n, r.elementThickness, status) != 0) return 1;
    if ((bits & 2) && writeInteger(key, "LCOELM", n, r.elementColour, status) != 0) return 1;
    if ((bits & 4) && writeInteger(key, "LTEELM", n, r.elementLineType, status) != 0) return 1;
  }

  if (r.frameNumber != 0) {
    const std::int32_t frame = (r.frameFlag1 == 2 ? 1 : 0) | (r.frameFlag2 == 2 ? 2 : 0);
    if (writeInteger(key, "LNOCAD", n, r.frameNumber, status) != 0 ||
        writeInteger(key, "LCAELX", n, frame, status) != 0)
      return 1;
    std::int32_t bits = 0;
    if (realsDiffer(r.frameThickness, frameStandard[0])) bits |= 1;
    if (r.frameColour != frameStandard[1]) bits |= 2;
    if (r.frameLineType != frameStandard[2]) bits |= 4;
    if (r.frameInnerColour != frameStandard[3]) bits |= 8;
    if (writeInteger(key, "LGRCAD", n, bits, status) != 0) return 1;
    if ((bits & 1) && writeReal(key, "LEPCAD", n, r.frameThickness, status) != 0) return 1;
    if ((bits & 2) && writeInteger(key, "LCOCAD", n, r.frameColour, status) != 0) return 1;
    if ((bits & 4) && writeInteger(key, "LTECAD", n, r.frameLineType, status) != 0) return 1;
    if ((bits & 8) && writeInteger(key, "LINCAD", n, r.frameInnerColour, status) != 0) return 1;
  }
  return 0;
}

}  // namespace
}  // namespace kor

extern "C" {

KOR_API std::int32_t tcbrli(const std::int32_t* key, const std::int32_t* n, void* record,
                    std::int32_t* status) KOR_ENTRY {
  kor::ElementLink& r = kor::elementLink();
  const std::int32_t result = kor::readLink(*key, *n, r, status);
  std::memcpy(record, &r, sizeof r);
  return result;
} KOR_ENTRY_END

KOR_API std::int32_t tcbmli(const std::int32_t* key, const std::int32_t* n, const void* record,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::ElementLink& r = kor::elementLink();
  // The caller's record may be the program-wide one itself.
  std::memmove(&r, record, sizeof r);
  const std::int32_t result = kor::storeLink(*key, *n, r, status);
  kor::forgetLocatedBlock(kor::kLocatedTxct);
  kor::forgetLocatedBlock(kor::kLocatedModl);
  return result;
} KOR_ENTRY_END

}  // extern "C"
