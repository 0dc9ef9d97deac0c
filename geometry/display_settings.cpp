// Plain values of the open annotation that the visualisation asks for
// before and during a display: type, subtype, display mode and counts, the
// display switches, the reference geometry values and the default-dimension
// switch.
#include "common/entry.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "context/standard_parameter.h"
#include "geometry/display_element_count.h"
#include "geometry/geometry.h"
#include "geometry/open_annotation_reads.h"
#include "host/modbase.h"
#include "context/parameter_set.h"
#include "geometry/font_data.h"
#include "geometry/display_settings.h"

namespace {

using kor::geom::open::Part;
namespace rd = kor::geom::open;

// An element number with this value makes tcbgse skip lectyp, so the subtype stays 0.
constexpr std::int32_t kSystemBlock = -99;

// Occurrence 1 of a parameter of the current standard record, the name's
// rows resolved once for the process (the dictionary is constant).
template <kor::ctx::ParameterName Name>
std::int32_t standardInteger() { return kor::ctx::standardParameter<Name>().integer(1); }
template <kor::ctx::ParameterName Name>
double standardReal() { return kor::ctx::standardParameter<Name>().real(1); }
// Multiplies a parameter by the inverse scale of the parameter set; angles and switches are read
// without it. SMINIC goes both ways in tcbgrs: unscaled for a version byte of 2, scaled from 3 on.
template <kor::ctx::ParameterName Name>
double scaled() { return standardReal<Name>() * kor::ctx::parameterSet().inverseScale; }

}  // namespace

// Reports type, display mode and counts from the header state; lectyp contributes the subtype
// alone. All outputs are zeroed first. When the element count fails, as for type 10, the result is
// not 0 but type, mode and leader count are already filled in.
extern "C" KOR_API std::int32_t tcbgse(const std::int32_t* element, std::int32_t* typeCode, std::int32_t* subtype,
                               std::int32_t* displayMode, std::int32_t* leaderCount,
                               std::int32_t* elementCount, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *typeCode = *subtype = *displayMode = *leaderCount = *elementCount = 0;
  if (*element != kSystemBlock) {
    // Both locals only receive what lectyp hands back. Neither is read afterwards, so its status
    // does not reach the caller.
    std::int32_t type = 0, typeStatus = 0;
    lectyp(element, &type, subtype, &typeStatus);
  }
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  const std::int32_t t = state.typeCode;
  *typeCode = t;
  *displayMode = state.lvisua == 6 ? 1 : state.lvisua;
  // One header value serves twice: as the leader count, and as the arrangement word that decides
  // whether a note has elements at all. With type 11 and word 0, both counts come out 0. Type 8
  // still reports the word as its leader count although it draws no elements.
  const std::int32_t word = state.symbolCount;
  *leaderCount = t == 7 || t == 9 || t == 16 || t == 18 ? 0 : word;
  return kor::geom::displayElementCount(element, t, word, *elementCount, status);
} KOR_ENTRY_END

extern "C" KOR_API void tcbgre(const std::int32_t*, std::int32_t* secric, std::int32_t* secrit, std::int32_t* switchA,
                       std::int32_t* switchB, std::int32_t* staill, std::int32_t* srfdi6, std::int32_t* sgomme,
                       std::int32_t* spolit, std::int32_t* version, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *secric = standardInteger<"SECRIC">();
  *secrit = standardInteger<"SECRIT">();
  *staill = standardInteger<"STAILL">();
  *srfdi6 = standardInteger<"SRFDI6">();
  *sgomme = standardInteger<"SGOMME">();
  *spolit = standardInteger<"SPOLIT">();
  // The spans of the blocks read below, each found once for the call.
  rd::Parts parts;
  const kor::ctx::MapSpan& head = parts[Part::kHead];
  *version = rd::byteAt(head, rd::kLvmeca);
  *switchA = 1;
  *switchB = 1;
  const kor::ctx::AnnotationHeaderState& state = kor::ctx::headerState();
  const std::int32_t t = state.typeCode;
  // Types from 7 up leave with both switches at 1; the version and the six parameters above are
  // already set for them.
  if (t >= 7) return;
  const std::int32_t v = rd::byteAt(head, rd::kLflagm);
  const std::int32_t g = state.lineKind, w = state.symbolCount, r = state.symbolByte2;
  // Only bit 0 counts: a value of 2 is not a member, 3 is.
  const bool member = (kor::ctx::parameterSet().inSystem & 1) != 0;
  // Either condition holds both switches at 1 in the two rules below, whatever the standard says.
  const bool noCutOff = g == 4 || w == 1;
  // These conditions concern switch A alone. For type 2 with line kind 3, A stays 1 while B may
  // still take SAPPLI.
  const bool keepA = member || v == 2 || v == 4 || state.leader == 2 ||
                     rd::byteAt(parts[Part::kGraphic], rd::kLineParts) > 1 || (t == 2 && g == 3) ||
                     state.lmofun == 2 || state.lmofun2 == 2;
  // A member of a system never gets SORTIE here, since membership alone sets keepA. It can get it
  // only from the last rule, which must therefore come after this one and does not look at
  // noCutOff.
  if (!noCutOff && !keepA) *switchA = standardInteger<"SORTIE">();
  // The flag v splits the switches: 2 holds A only, 3 holds B only, and 4 holds both at 1.
  if (!(noCutOff || v == 3 || r == 2 || state.lmocul == 2 || v == 4)) *switchB = standardInteger<"SAPPLI">();
  // A stacked system's member without a leader takes SORTIE whatever the
  // rule above says.
  if (*version >= 5 && member && rd::byteAt(parts[Part::kSystem], 4) == 2 && state.leader != 2 && (v == 1 || v == 3))
    *switchA = standardInteger<"SORTIE">();
} KOR_ENTRY_END_VOID

extern "C" KOR_API std::int32_t tcbgrs(const std::int32_t*, std::int32_t* sprior, double* sdilis, double* sangmi,
                               double* sangma, std::int32_t* stelib, double* smajor, double* sdimin,
                               double* sminic, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *sprior = standardInteger<"SPRIOR">();
  *sdilis = scaled<"SDILIS">();
  *smajor = scaled<"SMAJOR">();
  *sdimin = scaled<"SDIMIN">();
  *sangmi = standardReal<"SANGMI">();
  *sangma = standardReal<"SANGMA">();
  *stelib = standardInteger<"STELIB">();
  *sminic = rd::byteAt(Part::kHead, rd::kLvmeca) >= 3 ? scaled<"SMINIC">() : standardReal<"SMINIC">();
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API void tcbgde(std::int32_t* dimensionSwitch, double* distance, double* length) KOR_ENTRY {
  *dimensionSwitch = standardInteger<"STYPDF">();
  // STYPDF is handed back as stored, but only the value 2 lets the two lengths through; otherwise
  // both are 0. They are given as the standard holds them, without the inverse scale that tcbgrs
  // applies to its lengths.
  const bool on = *dimensionSwitch == 2;
  *distance = on ? standardReal<"SDISDF">() : 0.0;
  *length = on ? standardReal<"SLONDF">() : 0.0;
} KOR_ENTRY_END_VOID
