// Writers of a dimension's dimension line, leader, label position and the
// standard values that shape them: the line's ends and centre, the hook,
// the label position, the attachment lines' function word with the break
// parameters, the length of a first part, and two standard values brought
// in line with the element or the current standard. Every writer reads and
// checks all it needs before its first write and, under the restore guard,
// leaves the element as it was when a write fails.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/restore_guard.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"
#include "host/syrcom.h"

namespace {

using namespace kor::element::attachment;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::RestoreGuard;

constexpr double kPi = std::numbers::pi;
// Used twice in readCurrent: as the holder word of the work record and as the first argument of
// tcbrtu.
constexpr std::int32_t kHeldInMemory = 2;

// Reads up to WANT values of standard parameter NAME as they apply to the
// element: COUNT the values delivered (at most WANT), KIND 2 for an element
// parameter, 1 for a general one.
bool readStandard(const std::int32_t* element, const char* name, std::int32_t want, double* values,
                  std::int32_t* count, std::int32_t* kind, std::int32_t* status) {
  // The declared count is clamped to 0..WANT, so callers can use COUNT as a bound on VALUES even
  // if more is declared than there is room for. The final 6 in the call is the length of the name;
  // each name passed has exactly six characters.
  std::int32_t declared = 0;
  if (calleeFailed(tcbrto(element, name, &kReal, &want, values, &declared, kind, status, 6), status)) return false;
  *count = std::clamp(declared, 0, want);
  return true;
}

// Reads up to WANT values of NAME of the current set held in memory.
bool readCurrent(const char* name, std::int32_t want, double* values, std::int32_t* count, std::int32_t* kind,
                 std::int32_t* status) {
  // The holder word is set in the shared work record before the call and is not put back
  // afterwards.
  std::int32_t declared = 0;
  kor::element::annotationWorkRecord().holderWord = kHeldInMemory;
  if (calleeFailed(tcbrtu(&kHeldInMemory, name, &kReal, &want, values, &declared, kind, status, 6), status))
    return false;
  *count = std::clamp(declared, 0, want);
  return true;
}

// Writes the first COUNT values of NAME together. To change one occurrence, a caller reads them
// all, replaces one and passes the whole array back, so the others keep their values.
bool writeStandard(const std::int32_t* element, const char* name, std::int32_t count, const double* values,
                   std::int32_t* status) {
  std::int32_t written = 0;
  return !calleeFailed(tcbmto(element, name, &kReal, &count, values, &written, status, 6), status);
}

}  // namespace

// ---- Dimension-line ends -------------------------------------------------------

extern "C" KOR_API std::int32_t tcgmlc(const std::int32_t* element, const std::int32_t* type,
                                       const std::int32_t* endI, const double* pointI, const std::int32_t* endJ,
                                       const double* pointJ, const double* centre, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kChain[] = {1, 42};
  enum { kGuard, kWrite };
  if (!classIs(element, 2, status)) return failAt(status, kChain, kGuard);
  // Both ends are named, each once: an end left out would be written from
  // whatever an earlier call gave.
  if (!((*endI == 1 && *endJ == 2) || (*endI == 2 && *endJ == 1))) {
    // A wrong argument has its own chain and message, apart from kChain, which is for the class
    // check and the writes.
    constexpr std::int32_t kOwn[] = {1};
    return failAt(status, kOwn, 0, "NUMEROS D'EXTREMITES DE LA LIGNE DE COTE INCORRECTS");
  }
  // Slots 0 and 1 hold end 1, slots 2 and 3 end 2, in whichever order the caller names them. With
  // endI = 2 and endJ = 1, pointI goes to slots 2 and 3.
  double ends[4];
  std::memcpy(ends + 2 * (*endI - 1), pointI, 2 * sizeof(double));
  std::memcpy(ends + 2 * (*endJ - 1), pointJ, 2 * sizeof(double));
  // Types 2 and 4 are also the ones for which tcglct reads LXYLCC. For other types CENTRE is not
  // looked at.
  const bool withCentre = *type == 2 || *type == 4;
  // Set up before the first write. A return through failAt never reaches keep, so an element with
  // only one end written is put back.
  RestoreGuard guard(*element);
  if (!writeField(element, "LXYLC1", kReal, 2, ends, status) ||
      !writeField(element, "LXYLC2", kReal, 2, ends + 2, status) ||
      (withCentre && !writeField(element, "LXYLCC", kReal, 2, centre, status)))
    return failAt(status, kChain, kWrite);
  return guard.keep(0);
} KOR_ENTRY_END

// ---- Hook and label position -----------------------------------------------------

namespace {

// Shared by tcgmco, tcgmci and readOrWrite; the enumerators below index it and must stay in its
// order.
constexpr std::int32_t kWordChain[] = {130, 41, 42};
enum { kWordGuard, kWordRead, kWordWrite };

// Mode 1 reads field NAME into WORD; another mode writes WORD into it.
std::int32_t readOrWrite(const std::int32_t* element, const std::int32_t* mode, const char* name,
                         std::int32_t* word, std::int32_t* status) {
  // Reading changes nothing, so the guard is set up only on the writing path. The class of the
  // element is not checked here: both callers do it first.
  if (*mode == 1) {
    if (!readField(element, name, kInteger, 1, word, status)) return failAt(status, kWordChain, kWordRead);
    return 0;
  }
  RestoreGuard guard(*element);
  if (!writeField(element, name, kInteger, 1, word, status)) return failAt(status, kWordChain, kWordWrite);
  return guard.keep(0);
}

}  // namespace

// HOOK is the answer in mode 1 and the value to store in any other mode.
extern "C" KOR_API std::int32_t tcgmco(const std::int32_t* element, const std::int32_t* mode, std::int32_t* hook,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!classIs(element, 2, status)) return failAt(status, kWordChain, kWordGuard);
  return readOrWrite(element, mode, "LYMREF", hook, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgmci(const std::int32_t* element, const std::int32_t* mode,
                                       std::int32_t* position, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!classIs(element, 2, status)) return failAt(status, kWordChain, kWordGuard);
  // Only the writing of position 2 needs more work; any read, and any other position, goes
  // straight to the field.
  if (*mode == 1 || *position != 2) return readOrWrite(element, mode, "LIBPOS", position, status);
  // Position 2 on a radius dimension drawn from its centre depends on the
  // radius symbols and the leader.
  std::int32_t ltyplm = 0, ltyslm = 0, lmorlm = 0, typeCode = 0, sixth = 0;
  // Only ltyplm and lmorlm are used from this call. A failure here or in the two reads below hands
  // the writing number, since they are part of a write.
  if (calleeFailed(tcglty(element, &ltyplm, &ltyslm, &lmorlm, &typeCode, &sixth, status), status))
    return failAt(status, kWordChain, kWordWrite);
  std::int32_t stored = 2;
  if (ltyplm == 4 && lmorlm == 1) {
    std::int32_t symbols = 0, leader = 0;
    if (!readOccurrence(element, "LNBRSY", kInteger, 1, &symbols, status) ||
        !readOccurrence(element, "LEADER", kInteger, 1, &leader, status))
      return failAt(status, kWordChain, kWordWrite);
    // Position 2 is stored as 1 for two symbols with LEADER 1 or three symbols with LEADER 2. Two
    // symbols with LEADER 2, for example, keep 2. The change is made in a local word, so the
    // caller's POSITION stays 2.
    if ((symbols == 2 && leader == 1) || (symbols == 3 && leader == 2)) stored = 1;
  }
  // Any mode but 1 makes readOrWrite write.
  const std::int32_t write = 2;
  return readOrWrite(element, &write, "LIBPOS", &stored, status);
} KOR_ENTRY_END

// ---- Function word and break parameters ------------------------------------------

extern "C" KOR_API std::int32_t tcgmcf(const std::int32_t* element, const std::int32_t* line,
                                       const std::int32_t* function, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kChain[] = {1, 41, 42};
  enum { kGuard, kRead, kWrite };
  if (!classIs(element, 2, status)) return failAt(status, kChain, kGuard);
  // -1 stands for both lines.
  if (*line != -1 && *line != 1 && *line != 2) {
    constexpr std::int32_t kOwn[] = {1};
    return failAt(status, kOwn, 0, "NUMERO DE LIGNE D'ATTACHE INCORRECT");
  }
  static constexpr const char* kBreak[] = {"SLBRIS", "SANBRI", "SDECBR"};
  double values[3] = {};
  std::int32_t kinds[3] = {};
  // The break parameters come from the current set, not from the element, and are read before the
  // guard so that a failed read leaves nothing to undo.
  for (int k = 0; k < 3; ++k) {
    std::int32_t count = 0;
    if (!readCurrent(kBreak[k], 1, &values[k], &count, &kinds[k], status)) return failAt(status, kChain, kRead);
  }
  RestoreGuard guard(*element);
  // LMOFUN has one occurrence for each line: for -1 both are written together with the same word,
  // otherwise only the named occurrence is touched.
  const std::int32_t both[2] = {*function, *function};
  if (*line == -1 ? !writeField(element, "LMOFUN", kInteger, 2, both, status)
                  : !writeOccurrence(element, "LMOFUN", kInteger, 1, line, function, status))
    return failAt(status, kChain, kWrite);
  // Only the parameters found to be element parameters (kind 2) are copied to the element; general
  // ones are passed over.
  for (int k = 0; k < 3; ++k)
    if (kinds[k] == 2 && !writeStandard(element, kBreak[k], 1, &values[k], status))
      return failAt(status, kChain, kWrite);
  return guard.keep(0);
} KOR_ENTRY_END

// ---- Length of a first part ------------------------------------------------------

namespace {

// Occurrence of SLDCLA and SLDACA by LTYPLM 1..6; 0 where the type has none.
constexpr std::int32_t kSldclaOccurrence[6] = {1, 2, 0, 3, 4, 5};
// Type 5 has occurrence 4 in both tables. Type 4 has occurrence 3 of SLDCLA but none of SLDACA, so
// tcgmvc refuses it unless it has exactly one attachment line. Type 3 is the reverse, with only
// SLDACA.
constexpr std::int32_t kSldacaOccurrence[6] = {1, 2, 3, 0, 4, 5};
// Room for the whole parameter, since tcgmvc writes back every value it has read.
constexpr std::int32_t kStandardValues = 64;

}  // namespace

extern "C" KOR_API std::int32_t tcgmvc(const std::int32_t* element, const std::int32_t* layout, const double* length,
                                       const std::int32_t* flip, const std::int32_t* hook,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kChain[] = {42, 41, 1};
  enum { kWrite, kRead, kGuard };
  constexpr std::int32_t kOwn[] = {3};
  if (!classIs(element, 2, status)) return failAt(status, kChain, kGuard);
  if (*layout != 3 && *layout != 5) return failAt(status, kOwn, 0, "UNIQUEMENT POUR LDC OU LEADER AVEC 2 PARTIES");
  std::int32_t actual = 0;
  // The layout given by the caller must agree with the one tcgllc works out from the element;
  // otherwise the length would go to a parameter that does not shape this dimension.
  if (calleeFailed(tcgllc(element, &actual, status), status)) return failAt(status, kChain, kGuard);
  constexpr const char* kMismatch = "LE TYPE PASSE NE CORRESPOND PAS A LA COTE";
  if (actual != *layout) return failAt(status, kOwn, 0, kMismatch);
  if (*hook != 1 && *hook != 2) return failAt(status, kOwn, 0, "ACCROCHAGE DIFFERENT DE 1 OU 2");

  // Choice for layout 5, the leader in two parts; layout 3 replaces both name and occurrence
  // below.
  const char* name = "SLPPLD";
  std::int32_t occurrence = 1;
  if (*layout == 3) {
    std::int32_t type = 0, lines = 0;
    if (!readField(element, "LTYPLM", kInteger, 1, &type, status) ||
        !readField(element, "LNBLAT", kInteger, 1, &lines, status))
      return failAt(status, kChain, kRead);
    // A type with no occurrence of its own has no first-part length.
    if (type < 1 || type > 6) return failAt(status, kOwn, 0, kMismatch);
    // Type 3 takes SLDACA even with one line. Type 6 with one line takes occurrence 5 of SLDCLA;
    // type 2 with two lines takes occurrence 2 of SLDACA.
    const bool oneLine = lines == 1 && type != 3;
    name = oneLine ? "SLDCLA" : "SLDACA";
    occurrence = (oneLine ? kSldclaOccurrence : kSldacaOccurrence)[type - 1];
    if (occurrence == 0) return failAt(status, kOwn, 0, kMismatch);
  }
  double values[kStandardValues] = {};
  std::int32_t count = 0, kind = 0;
  // An occurrence beyond the delivered count has no value to replace, and writing back COUNT
  // values would leave it out, so it is treated as a failed read.
  if (!readStandard(element, name, kStandardValues, values, &count, &kind, status) || occurrence > count)
    return failAt(status, kChain, kRead);
  values[occurrence - 1] = *length;
  const bool flipped = *flip == 2;
  double angle = 0;
  std::int32_t side = 0;
  // Flipping swaps the side of the label in both layouts, and in layout 5 also turns the leader
  // angle.
  if (flipped) {
    std::int32_t one = 0;
    if ((*layout == 5 && !readStandard(element, "SVALO3", 1, &angle, &one, &kind, status)) ||
        !readField(element, "LIBPOS", kInteger, 1, &side, status))
      return failAt(status, kChain, kRead);
    // Half a turn, added or taken away so that an angle within 0..2 pi stays there: pi/2 becomes 3
    // pi/2, and 3 pi/2 becomes pi/2. The side is swapped by 3 - side, 1 to 2 and 2 to 1.
    angle = angle <= kPi ? angle + kPi : angle - kPi;
    side = 3 - side;
  }

  // All new values are ready at this point. HOOK is checked for both layouts but written, to
  // LYMREF, only for layout 3.
  RestoreGuard guard(*element);
  if (!writeStandard(element, name, count, values, status) ||
      (flipped && *layout == 5 && !writeStandard(element, "SVALO3", 1, &angle, status)) ||
      (flipped && !writeField(element, "LIBPOS", kInteger, 1, &side, status)) ||
      (*layout == 3 && !writeField(element, "LYMREF", kInteger, 1, hook, status)))
    return failAt(status, kChain, kWrite);
  return guard.keep(0);
} KOR_ENTRY_END

// ---- Two standard values -----------------------------------------------------------

namespace {

// Both the room for the values of one parameter and the highest occurrence a caller may name.
constexpr std::int32_t kOwnValues = 12;
// Below this version a change of the second value also counts for the change word; from it on,
// only a change of the first does.
constexpr std::int32_t kFirstMarkedVersion = 51800;

// Carries one of the two parameters through the stages of tcgmvp: reading, the decision whether to
// write, and the write. NAME is padded with blanks and has no terminating null, so it must be
// passed with its length of 6.
struct Named {
  char name[6];
  std::int32_t occurrence;
  double values[kOwnValues];
  std::int32_t count = 0, kind = 0;
  bool write = false;
};

// Blanks fill the six characters first, so a name of four characters ends in two blanks; a longer
// one is cut at six.
void copyName(char* to, const char* from, std::size_t length) {
  std::memset(to, ' ', 6);
  std::memcpy(to, from, std::min<std::size_t>(length, 6));
}

}  // namespace

// In mode 2 VALUES is an answer: the values of the current standard are put on the element and
// handed back. In any other mode VALUES is the input, and the element is changed where it differs.
extern "C" KOR_API std::int32_t tcgmvp(const std::int32_t* element, const std::int32_t* mode, double* values,
                                       const char* firstName, const char* secondName,
                                       const std::int32_t* occurrences, const std::int32_t* version,
                                       std::int32_t* status, std::size_t firstLength,
                                       std::size_t secondLength) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kChain[] = {12, 22, 21, 131, 130};
  enum { kFlag, kWrite, kRead, kStep, kGuard };
  constexpr std::int32_t kDiffers[] = {4};
  Named named[2];
  copyName(named[0].name, firstName, firstLength);
  copyName(named[1].name, secondName, secondLength);
  named[0].occurrence = occurrences[0];
  named[1].occurrence = occurrences[1];
  // Set only outside mode 2, so aligning with the current standard never raises the change word.
  bool marks[2] = {false, false};
  if (!classIs(element, 2, status)) return failAt(status, kChain, kGuard);
  constexpr std::int32_t kOwn[] = {1};
  constexpr const char* kBadOccurrence = "NUMERO D'OCCURRENCE INCORRECT";
  // First of two tests: this one keeps the occurrence inside the array, the later one inside the
  // count really delivered. Both come before the occurrence is used as an index.
  for (const Named& n : named)
    if (n.occurrence < 1 || n.occurrence > kOwnValues) return failAt(status, kOwn, 0, kBadOccurrence);
  const double tolerance = syrcom::tolerance(1);
  const bool align = *mode == 2;

  if (align) {
    // The element's values and the current standard brought together; a
    // failure here or in the reads of the current set hands no number.
    if (calleeFailed(tcbadd(element, status), status)) return 1;
    for (Named& n : named)
      if (!readCurrent(n.name, kOwnValues, n.values, &n.count, &n.kind, status)) return 1;
  } else {
    for (Named& n : named) {
      std::int32_t want = kOwnValues, declared = 0;
      if (calleeFailed(tcbrto(element, n.name, &kReal, &want, n.values, &declared, &n.kind, status, 6), status))
        return failAt(status, kChain, kRead);
      n.count = std::clamp(declared, 0, kOwnValues);
    }
  }
  for (const Named& n : named)
    if (n.occurrence > n.count) return failAt(status, kOwn, 0, kBadOccurrence);

  // Decide every write before the first one.
  for (int k = 0; k < 2; ++k) {
    // CURRENT refers into the array of values, so assigning to it changes what writeStandard will
    // write.
    Named& n = named[k];
    double& current = n.values[n.occurrence - 1];
    const double difference = std::fabs(current - values[k]);
    // A general parameter is not written to the element. A difference is reported through the
    // status only: the result of failAt is dropped and the loop goes on with the other parameter.
    if (n.kind != 2) {
      if (difference > tolerance) failAt(status, kDiffers, 0);
      continue;
    }
    // When aligning, the values read come from the current set, so they are written even if they
    // equal what the caller passed.
    if (align) {
      values[k] = current;
      n.write = true;
    } else if (difference >= tolerance) {
      marks[k] = true;
      current = values[k];
      n.write = true;
    }
  }
  // With version 51700 a change of the second value alone is enough to flag; with 51800 it is not.
  // The change word is read before the guard, like all other reads.
  const bool flagged = marks[0] || (*version < kFirstMarkedVersion && marks[1]);
  std::int32_t changeWord = 0;
  if (flagged && !readField(element, "LFLAGM", kInteger, 1, &changeWord, status))
    return failAt(status, kChain, kFlag);

  RestoreGuard guard(*element);
  for (const Named& n : named)
    if (n.write && !writeStandard(element, n.name, n.count, n.values, status)) return failAt(status, kChain, kWrite);
  // The word goes from 1 to 2 or from 3 to 4. Any other value is left alone, so repeating the
  // change does not raise it again.
  if (flagged && (changeWord == 1 || changeWord == 3)) {
    const std::int32_t raised = changeWord + 1;
    if (!writeField(element, "LFLAGM", kInteger, 1, &raised, status)) return failAt(status, kChain, kFlag);
  }
  return guard.keep(0);
} KOR_ENTRY_END
