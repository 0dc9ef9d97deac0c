// Thickness, colour and line type of a line group of an annotation (the
// dimension line, the leader or one projection-line segment), kept in
// GRPHBLOC only where they differ from the standard, with one flag bit per
// attribute telling that the own value applies.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "paramaccess/attribute_fields.h"
#include "paramaccess/located_read.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace kor {
namespace {

constexpr std::int32_t kLocateFailed = 152;
constexpr std::int32_t kBadArgument = 23;
constexpr char kBlock[] = "GRPHBLOC";

// The fields and standard names of one line group.
struct LineGroup {
  // One flag byte per group: bits 0 to 2 stand for entries 0 to 2 of own and standard, so the
  // order of both arrays is also the bit order.
  const char* flag;
  const char* own[3];       // thickness, colour, line type
  const char* standard[3];  // the same in the standard
  bool segment;             // projection-line segment, addressed by ISEG
};

// Indexed by ITYPE - 1. Rows 3 and 4 share their flag and own fields and differ only in the
// standards, so a segment has to be read under the ITYPE it was written with to give back the same
// values.
constexpr LineGroup kGroups[4] = {
    {"LGRLDC", {"LEPLDC", "LCOLDC", "LTELDC"}, {"SLDCEP", "SLDCCO", "SLDCTE"}, false},
    {"LGRLEA", {"LEPLEA", "LCOLEA", "LTELEA"}, {"SLDCEP", "SLDCCO", "SLDCTE"}, false},
    {"LGRSEG", {"LEPSEG", "LCOSEG", "LTESEG"}, {"SLDREP", "SLDRCO", "SLDRTE"}, true},
    {"LGRSEG", {"LEPSEG", "LCOSEG", "LTESEG"}, {"SLDAEP", "SLDACO", "SLDATE"}, true},
};
// By attribute index: code 5 is stored as a 4-byte real, code 2 as a 16-bit integer.
constexpr std::int32_t kStoredTypes[3] = {5, 2, 2};
// Bit 3, just above the attribute bits. It carries MARK: set means 2, clear means 1.
constexpr std::uint8_t kSegmentMark = 8;

std::int32_t badGroup(std::int32_t* status, const std::int32_t& itype) {
  return reportFailure(status, kKeepStatus, "ARGUMENT ITYPE ERRONE", kFamilyBlockStore,
                       kBadArgument, {errInt("ITYPE", itype)});
}

std::int32_t badSegment(std::int32_t* status, const std::int32_t& iseg) {
  return reportFailure(status, kKeepStatus, "NUMERO DE SEGMENT INCORRECT", kFamilyBlockStore,
                       kLocateFailed, {errInt("ISEG", iseg)});
}

std::int32_t standardFailed(std::int32_t* status, const char* name) {
  return reportFailure(status, kKeepStatus, "ERREUR TCBRTO SUR " + attr::sixChars(name),
                       kFamilyBlockStore, kCalleeFailed);
}

// The three standard values of a group as they apply to the element.
std::int32_t readStandards(std::int32_t key, const LineGroup& group, double (&value)[3],
                           std::int32_t* status) {
  for (int a = 0; a < 3; ++a) {
    bool outOfRange = false;
    if (attr::appliedStandard(key, group.standard[a], 1, &value[a], &outOfRange,
                              status) != 0)
      return standardFailed(status, group.standard[a]);
  }
  return 0;
}

// Collects the values in locals and fills ep, co and te only after the last read succeeded, so a
// failure leaves the caller's values alone. mark is set for segments only.
std::int32_t readGroup(std::int32_t key, std::int32_t itype, std::int32_t iseg, double* ep,
                       std::int32_t* co, std::int32_t* te, std::int32_t* mark,
                       std::int32_t* status) {
  resetFieldPath();
  *status = 0;
  std::int32_t locateStatus = 0;
  // Has to come before the located reads below: they are given the block keyword but no element,
  // so the element is fixed here.
  if (locateBlockFor(kLocatedGrph, key, &locateStatus) != 0)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLOC SUR GRPHBLOC", kFamilyBlockStore,
                         kLocateFailed, {errInt("IER", locateStatus)});
  if (itype < 1 || itype > 4) return badGroup(status, itype);
  const LineGroup& group = kGroups[itype - 1];

  // The flag byte, of the segment ISEG for the projection lines; a segment
  // the block does not hold is refused.
  std::int32_t occurrence = 1;
  if (group.segment) {
    double segments = 0;
    if (located::readOne(kBlock, "LNBLAT", located::kShort, segments) != 0)
      return reportFailure(status, kKeepStatus, "ERREUR TCTLRP SUR LNBLAT", kFamilyBlockStore,
                           kLocateFailed, {errInt("IER", *status)});
    if (iseg < 1 || iseg > segments) return badSegment(status, iseg);
    occurrence = iseg;
  }
  // Reading starts at the first occurrence, so reaching segment 3 means asking for three flag
  // bytes and taking index 2. Fewer bytes than asked for count as a failure.
  std::vector<double> flags;
  if (located::readValues(kBlock, group.flag, located::kByte, occurrence, flags) != 0 ||
      static_cast<std::int32_t>(flags.size()) < occurrence)
    return reportFailure(status, kKeepStatus, "ERREUR TCTLRP SUR " + attr::sixChars(group.flag),
                         kFamilyBlockStore, kLocateFailed, {errInt("IER", *status)});
  const std::uint8_t flag = static_cast<std::uint8_t>(flags[occurrence - 1]);

  double value[3] = {};
  for (int a = 0; a < 3; ++a) {
    // A flag of 5, binary 101, gives the own thickness and line type but the standard colour.
    if ((flag >> a) & 1) {
      unsigned char buf[8] = {};
      attr::PathOutcome outcome;
      if (attr::readField(key, group.own[a], occurrence, buf, kStoredTypes[a] == 5 ? 4 : 2,
                          outcome, status) != 0)
        return attr::reportRead(status, outcome, group.own[a]);
      value[a] = a == 0 ? static_cast<double>(get<float>(buf, 0)) : get<std::int16_t>(buf, 0);
    } else {
      bool outOfRange = false;
      if (attr::appliedStandard(key, group.standard[a], 1, &value[a],
                                &outOfRange, status) != 0)
        return standardFailed(status, group.standard[a]);
    }
  }
  *ep = value[0];
  *co = static_cast<std::int32_t>(value[1]);
  *te = static_cast<std::int32_t>(value[2]);
  if (group.segment) *mark = (flag & kSegmentMark) != 0 ? 2 : 1;
  return 0;
}

// Writes the flag byte and then only the own values that it marks. The segment number and the
// standards are dealt with first, so a failure there leaves the block unwritten.
std::int32_t writeGroup(std::int32_t key, std::int32_t itype, std::int32_t iseg, double ep,
                        std::int32_t co, std::int32_t te, std::int32_t mark,
                        std::int32_t* status) {
  resetFieldPath();
  *status = 0;
  if (itype < 1 || itype > 4) return badGroup(status, itype);
  const LineGroup& group = kGroups[itype - 1];

  std::int32_t occurrence = 1;
  if (group.segment) {
    // Only a segment that the block holds is written.
    unsigned char count[2] = {};
    attr::PathOutcome outcome;
    // The count is read with the element key, so unlike in readGroup no block has to be located
    // beforehand.
    if (attr::readField(key, "LNBLAT", 1, count, sizeof count, outcome, status) != 0)
      return attr::reportRead(status, outcome, "LNBLAT");
    if (iseg < 1 || iseg > get<std::int16_t>(count, 0)) return badSegment(status, iseg);
    occurrence = iseg;
  }

  double standard[3] = {};
  if (readStandards(key, group, standard, status) != 0) return 1;
  // Built from zero, not from the stored byte: an attribute that is back at the standard loses its
  // bit, and readGroup then ignores whatever own value is still stored. For a segment, a mark
  // other than 2 clears bit 3 as well.
  std::uint8_t flag = 0;
  if (std::fabs(standard[0] - ep) >= attr::kRealTolerance) flag |= 1;
  // With standards 0.5, 3 and 1 and arguments 0.5, 5 and 1, only the colour differs and flag
  // becomes 2.
  if (static_cast<std::int32_t>(standard[1]) != co) flag |= 2;
  if (static_cast<std::int32_t>(standard[2]) != te) flag |= 4;
  if (group.segment && mark == 2) flag |= kSegmentMark;

  std::int32_t result = 0;
  attr::PathOutcome outcome;
  if (attr::writeField(key, group.flag, occurrence, &flag, outcome, status) != 0) {
    result = attr::reportWrite(status, outcome, group.flag);
  } else {
    // The first failed write sets result and ends the loop, so the remaining attributes are not
    // attempted.
    for (int a = 0; a < 3 && result == 0; ++a) {
      if (((flag >> a) & 1) == 0) continue;
      // Four bytes hold either form: the real fills them, while colour and line type use the first
      // two and therefore have to fit 16 bits.
      unsigned char buf[4] = {};
      if (a == 0)
        put<float>(buf, 0, static_cast<float>(ep));
      else
        put<std::int16_t>(buf, 0, static_cast<std::int16_t>(a == 1 ? co : te));
      if (attr::writeField(key, group.own[a], occurrence, buf, outcome, status) != 0)
        result = attr::reportWrite(status, outcome, group.own[a]);
    }
  }
  // The write may have moved the blocks from GRPHBLOC on.
  for (int entry = kLocatedGrph; entry <= kLocatedModl; ++entry) forgetLocatedBlock(entry);
  // Reached after a failed write too, so the cache entries are dropped either way. The earlier
  // returns leave before anything is written and keep them.
  return result;
}

}  // namespace
}  // namespace kor

extern "C" {

KOR_API std::int32_t tcbrgr(const std::int32_t* key, const std::int32_t* itype, const std::int32_t* iseg,
                    double* ep, std::int32_t* co, std::int32_t* te, std::int32_t* mark,
                    std::int32_t* status) KOR_ENTRY {
  // ISEG is dereferenced for every ITYPE, so it has to point at a value even for groups without
  // segments.
  return kor::readGroup(*key, *itype, *iseg, ep, co, te, mark, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbmgr(const std::int32_t* key, const std::int32_t* itype, const std::int32_t* iseg,
                    const double* ep, const std::int32_t* co, const std::int32_t* te,
                    const std::int32_t* mark, std::int32_t* status) KOR_ENTRY {
  return kor::writeGroup(*key, *itype, *iseg, *ep, *co, *te, *mark, status);
} KOR_ENTRY_END

}  // extern "C"
