// The label elements of a new value: its total group (tcgitt), its subtotal
// group (tcgist) and its value leaf (tcgiv1), each appended to the element's
// text-line table, linked into the label and framed and marked as the
// current set asks.
//
// Each routine decides its frame and marks from the current set before it
// appends anything, so a choice it cannot make (a dual frame choice SDUCAD
// outside 1..4, a value kind it does not take) leaves the table untouched.
#include <cstdint>
#include <span>

#include "common/entry.h"
#include "common/failure_report.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kInteger = 4;
// Every field name passed with this length must have exactly six characters, as LTYELM, LNOREX,
// LREELM and LVMECA do.
constexpr std::size_t kNameLength = 6;
constexpr std::int16_t kSet = 2;

// Exits of the total and subtotal groups, in chain order.
constexpr std::int32_t kGroupChain[] = {91, 131, 130, 82, 81};
// Each enumerator is a position in kGroupChain, so kWrite (3) picks 82 and kRead (4) picks 81.
// Change the order of one only together with the other.
enum GroupExit : std::size_t { kParameter, kRecord, kStep, kWrite, kRead };
// Exits of the value leaf, in chain order.
constexpr std::int32_t kLeafChain[] = {130, 91, 131, 82};
// Positions in kLeafChain, whose order differs from the group chain: the step comes first here
// (130) and the parameter second (91). An enumerator of one chain must not be used with the other.
enum LeafExit : std::size_t { kLeafStep, kLeafParameter, kLeafRecord, kLeafWrite };
// The three chains from here on have a single exit, so they are used with position 0.
constexpr std::int32_t kRefused[] = {130};
constexpr std::int32_t kArgument[] = {1};
constexpr std::int32_t kLinkWrite[] = {82};

constexpr char kChamferFrame[] = "ERREUR SOFT BASE2 ,SUR CHANFREIN";
constexpr char kNotHere[] = "ERREUR SOFT BASE2 ,ON NE DOIT PAS PASSER LA";
constexpr char kDualChoice[] =
    "CHOIX D ENCADREMENT DES VALEURS DOUBLES SDUCAD HORS DES BORNES 1 A 4";
constexpr char kValueNumber[] = "L ARGUMENT : NUMERO DE VALEUR NE CONVIENT PAS";

// Dual frame choice P (SDUCAD) by value number v: whether value v is framed.
// Row P: 1 none, 2 both values, 3 the first only, 4 the second only.
constexpr bool kPairTable[5][3] = {
    /* P  v:   -     1      2  */
    /* 0 */ {false, false, false},
    /* 1 */ {false, false, false},
    /* 2 */ {false, true, true},
    /* 3 */ {false, true, false},
    /* 4 */ {false, false, true},
};
// Last row of kPairTable. readDualChoice compares against it, which keeps the row index in
// pairFramed within the table, so it must grow with the table.
constexpr std::int32_t kLastChoice = 4;

// A choice below 1 answers false without touching the table. The caller must already have refused
// a P above 4 and a v other than 1 or 2. Example: P = 3 gives true for value 1 and false for value
// 2.
bool pairFramed(std::int32_t p, std::int32_t v) { return p >= 1 && kPairTable[p][v]; }

// What a routine decided before it appends: frame and marks.
struct Dressing {
  // Both decisions start as false, and the decide functions set them only on the paths that read
  // enough to choose. Every early return of 0 therefore means neither frame nor marks.
  bool framed = false;
  bool highlighted = false;
};

// One current-set integer (COUNT values into VALUES).
bool readInteger(const char* name, std::int32_t* values, std::int32_t* status,
                 std::int32_t count = 1) {
  return !calleeFailed(kor::element::readCurrentSet(name, kInteger, count, values, status),
                       status);
}

// The dual frame choice, refused above 4 (the pair table has no row for it).
// Answers 0, or the failure's result.
std::int32_t readDualChoice(std::int32_t* p, std::span<const std::int32_t> readChain,
                            std::size_t readExit, const char* message, std::int32_t* status) {
  if (!readInteger("SDUCAD", p, status)) return failAt(status, readChain, readExit);
  // Only the upper bound is refused. A choice of 0 or less is returned to the caller and ends as
  // no frame, either in pairFramed or in the caller's own test of p.
  if (*p > kLastChoice)
    return failAt(status, kRefused, 0, message, {kor::errInt("SDUCAD", *p)});
  return 0;
}

// Whether SCORED(v) is WANTED when the current set asks for marks.
std::int32_t readHighlight(std::int32_t v, std::int32_t wanted, bool* highlighted,
                           std::span<const std::int32_t> chain, std::size_t switchExit,
                           std::size_t listExit, std::int32_t* status) {
  // SCORED is read only when UFSOCO is 2; otherwise the result stays as the caller initialised it.
  // The two reads have separate exits because the leaf reports them differently: 91 for UFSOCO,
  // 130 for SCORED.
  std::int32_t marks = 0;
  if (!readInteger("UFSOCO", &marks, status)) return failAt(status, chain, switchExit);
  if (marks != 2) return 0;
  // One word per value, indexed by v - 1, so v must have passed checkValueNumber. The groups ask
  // for 3 and the leaf for 2: with SCORED = {3, 2}, value 1 is marked on its group and value 2 on
  // its leaf.
  std::int32_t scored[2] = {};
  if (!readInteger("SCORED", scored, status, 2)) return failAt(status, chain, listExit);
  *highlighted = scored[v - 1] == wanted;
  return 0;
}

// Runs first in each entry, because v later indexes the columns of kPairTable and the two words of
// SCORED, and because the kind choices treat anything but 1 as the second value.
std::int32_t checkValueNumber(std::int32_t v, std::int32_t* status) {
  if (v == 1 || v == 2) return 0;
  return failAt(status, kArgument, 0, kValueNumber, {kor::errInt("I2NVAA", v)});
}

// The total group's frame and marks. The header code is this element's own.
std::int32_t decideTotal(const std::int32_t* element, std::int32_t v, std::int32_t c,
                         std::int32_t dual, Dressing* d, std::int32_t* status) {
  // The frame depends on the value kind c: kind 2 has its own rule, kind 3 never frames the total
  // group, and the other kinds follow SENCAD together with the dual choice.
  std::int32_t frames = 0;
  if (!readInteger("UFRACO", &frames, status)) return failAt(status, kGroupChain, kParameter);
  if (frames == 2) {
    if (c == 2) {
      // The choice starts at 2 so that SMECHA = 1, which skips the read of SCHENC, goes on as if
      // SCHENC were 2.
      std::int32_t measuring = 0, choice = 2;
      if (!readInteger("SMECHA", &measuring, status))
        return failAt(status, kGroupChain, kParameter);
      if (measuring != 1 && !readInteger("SCHENC", &choice, status))
        return failAt(status, kGroupChain, kParameter);
      if (choice == 2) {
        // With dual mode 1 the frame needs SENCAD = 3. In the other modes the pair table alone
        // decides and SENCAD is not read.
        if (dual == 1) {
          std::int32_t around = 0;
          if (!readInteger("SENCAD", &around, status))
            return failAt(status, kGroupChain, kParameter);
          d->framed = around == 3;
        } else {
          std::int32_t p = 0;
          if (readDualChoice(&p, kGroupChain, kParameter, kChamferFrame, status) != 0) return 1;
          d->framed = pairFramed(p, v);
        }
      }
    } else if (c != 3) {
      // The default 2 lets an element that is not dual pass the test below. A dual element with a
      // choice under 2 stops there, unframed, without reading SENCAD.
      std::int32_t p = 2;
      if (dual == 2 && readDualChoice(&p, kGroupChain, kParameter, kDualChoice, status) != 0)
        return 1;
      if (p >= 2) {
        std::int32_t around = 0;
        if (!readInteger("SENCAD", &around, status))
          return failAt(status, kGroupChain, kParameter);
        // Example for a dual element with SENCAD = 3 and SDUCAD = 4: the total group of value 1
        // stays bare and that of value 2 is framed.
        d->framed = around == 3 && (dual != 2 || pairFramed(p, v));
      }
    }
  }

  // Kind 1 may always carry marks on its total group. Kind 2 may only when the element's LVMECA is
  // at least 29 and SMECHA is 1, and the remaining kinds never do.
  bool considered = c == 1;
  if (c == 2) {
    std::int32_t headerCode = 0, delivered = 0, one = 1;
    if (calleeFailed(tcbrte(element, "LVMECA", &kInteger, &one, &headerCode, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kGroupChain, kRead);
    if (headerCode >= 29) {
      std::int32_t measuring = 0;
      if (!readInteger("SMECHA", &measuring, status))
        return failAt(status, kGroupChain, kParameter);
      considered = measuring == 1;
    }
  }
  if (considered &&
      readHighlight(v, 3, &d->highlighted, kGroupChain, kParameter, kParameter, status) != 0)
    return 1;
  return 0;
}

// The subtotal group's frame and marks.
std::int32_t decideSubtotal(std::int32_t v, std::int32_t c, std::int32_t dual, Dressing* d,
                            std::int32_t* status) {
  std::int32_t frames = 0;
  if (!readInteger("UFRACO", &frames, status)) return failAt(status, kGroupChain, kParameter);
  if (frames == 2) {
    // The kind is tested only when frames are asked for. Kind 3 is accepted but leaves the
    // subtotal group unframed.
    if (c != 2 && c != 3)
      return failAt(status, kRefused, 0, kNotHere, {kor::errInt("I2TYVA", c)});
    if (c == 2) {
      std::int32_t choice = 0;
      if (!readInteger("SCHENC", &choice, status)) return failAt(status, kGroupChain, kParameter);
      // Counterpart of decideTotal, where SCHENC = 2 gives the frame to the total group; here any
      // other choice gives it to the subtotal group. SENCAD plays no part.
      if (choice != 2) {
        std::int32_t p = 2;
        if (dual == 2 && readDualChoice(&p, kGroupChain, kParameter, kDualChoice, status) != 0)
          return 1;
        d->framed = dual != 2 || pairFramed(p, v);
      }
    }
  }
  return readHighlight(v, 3, &d->highlighted, kGroupChain, kParameter, kParameter, status);
}

// The value leaf's frame and marks.
std::int32_t decideLeaf(std::int32_t v, std::int32_t dual, Dressing* d, std::int32_t* status) {
  std::int32_t frames = 0;
  if (!readInteger("UFRACO", &frames, status)) return failAt(status, kLeafChain, kLeafParameter);
  if (frames == 2) {
    std::int32_t p = 2;
    if (dual == 2) {
      if (readDualChoice(&p, kLeafChain, kLeafParameter, kDualChoice, status) != 0) return 1;
      // Choice 1 frames neither total group, but for the leaves it counts as row 2, so both values
      // can be framed.
      if (p == 1) p = 2;
    }
    if (p >= 1) {
      std::int32_t around = 0;
      if (!readInteger("SENCAD", &around, status))
        return failAt(status, kLeafChain, kLeafParameter);
      // SENCAD = 3 puts the frame on the total group, so the leaf takes it for every other
      // setting. Example: SENCAD = 2, SDUCAD = 3 and dual mode 2 frame the leaf of value 1 only.
      d->framed = around != 3 && (dual != 2 || pairFramed(p, v));
    }
  }
  return readHighlight(v, 2, &d->highlighted, kLeafChain, kLeafParameter, kLeafStep, status);
}

// Frame kind 1 and marks of mode 1 into the element-link record of N, as
// decided; the flags of GROUPFLAGS (frame flag 1 too) or of a leaf set.
std::int32_t dress(const std::int32_t* element, std::int32_t n, const Dressing& d,
                   bool groupFlags, std::span<const std::int32_t> chain, std::size_t recordExit,
                   std::size_t stepExit, std::size_t writeBackExit, std::int32_t* status) {
  // This record is shared, and tcgica, tcgisu and tcgite are given no element number. They must
  // run after tcbrli has loaded the record of N and before tcbmli writes it back: changes made
  // earlier would be overwritten by the load, and later ones would not reach N.
  kor::ElementLink& link = kor::elementLink();
  if (calleeFailed(tcbrli(element, &n, &link, status), status))
    return failAt(status, chain, recordExit);
  const std::int32_t one = 1;
  if (d.framed && calleeFailed(tcgica(element, &one, status), status))
    return failAt(status, chain, stepExit);
  if (d.highlighted && calleeFailed(tcgisu(element, &one, status), status))
    return failAt(status, chain, stepExit);
  // A leaf gets the value style in place of frameFlag1, which is left as it was read.
  if (!groupFlags) {
    const std::int32_t valueStyle = 2;
    if (calleeFailed(tcgite(element, &valueStyle, status), status))
      return failAt(status, chain, stepExit);
  }
  if (groupFlags) link.frameFlag1 = kSet;
  link.frameFlag2 = kSet;
  link.graphicFlag3 = kSet;
  link.attachFlag = kSet;
  if (calleeFailed(tcbmli(element, &n, &link, status), status))
    return failAt(status, chain, writeBackExit);
  return 0;
}

// COUNT is the number of words in INDEX: 1 for a field with one word per element (LTYELM, LNOREX),
// 2 for LREELM, which is indexed by member position and then by group.
bool writeInteger(const std::int32_t* element, const char* name, std::int32_t count,
                  const std::int32_t* index, std::int32_t value, std::int32_t* status) {
  return !calleeFailed(tcbmue(element, name, &kInteger, &count, index, &value, status, kNameLength),
                       status);
}

}  // namespace

extern "C" {

// Appends the total group with kind 19 or 38, sets its reference, links the second total into the
// label, then dresses it. The work record receives the new number only after all of this has
// succeeded.
KOR_API std::int32_t tcgitt(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* valueKind, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t v = *valueNumber, c = *valueKind;
  if (checkValueNumber(v, status) != 0) return 1;
  Dressing d;
  if (decideTotal(element, v, c, record.dualMode, &d, status) != 0) return 1;

  std::int32_t n = 0;
  if (calleeFailed(tcgjil(element, &n, status), status))
    return failAt(status, kGroupChain, kWrite);
  if (!writeInteger(element, "LTYELM", 1, &n, v == 1 ? 19 : 38, status))
    return failAt(status, kGroupChain, kWrite);
  // The first total group refers to nothing (0); the second refers to the first, which must
  // therefore already exist for tcgit1 to find it.
  std::int32_t reference = 0;
  if (v == 2) {
    const std::int32_t firstTotal = 19;
    if (calleeFailed(tcgit1(element, &firstTotal, &reference, status), status))
      return failAt(status, kGroupChain, kStep);
  }
  if (!writeInteger(element, "LNOREX", 1, &n, reference, status))
    return failAt(status, kGroupChain, kWrite);
  if (v == 2) {
    // The whole-label group appended just before holds both total groups.
    const std::int32_t before = n - 1, two = 2;
    // Relies on the element just before N being the whole-label group, so nothing may be appended
    // between the two. Example: N = 7 sets the member count of element 6 to 2 and stores 7 as its
    // second member.
    const std::int32_t member[2] = {2, before};
    if (calleeFailed(tcgjeg(element, &before, &two, status), status) ||
        !writeInteger(element, "LREELM", 2, member, n, status))
      return failAt(status, kGroupChain, kWrite);
  }
  if (dress(element, n, d, true, kGroupChain, kRecord, kStep, kRecord, status) != 0) return 1;
  record.newElementNumber = n;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgist(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* valueKind, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t v = *valueNumber, c = *valueKind;
  if (checkValueNumber(v, status) != 0) return 1;
  Dressing d;
  if (decideSubtotal(v, c, record.dualMode, &d, status) != 0) return 1;

  std::int32_t n = 0;
  if (calleeFailed(tcgjil(element, &n, status), status))
    return failAt(status, kGroupChain, kWrite);
  // Set straight after the append, unlike in tcgitt, so the number is in the work record even when
  // a later step fails.
  record.newElementNumber = n;
  if (!writeInteger(element, "LTYELM", 1, &n, v == 1 ? 9 : 28, status))
    return failAt(status, kGroupChain, kWrite);
  // The subtotal goes into the total group of the same value, found by its kind, so tcgitt must
  // have run for that value first.
  const std::int32_t totalKind = v == 1 ? 19 : 38;
  std::int32_t total = 0;
  if (calleeFailed(tcgit1(element, &totalKind, &total, status), status))
    return failAt(status, kGroupChain, kStep);
  std::int32_t p = 0;
  // Delivers in p the member position of the total group that the new subtotal takes.
  if (calleeFailed(tcgjig(element, &total, &p, status), status))
    return failAt(status, kGroupChain, kWrite);
  const std::int32_t at[2] = {p, total};
  if (!writeInteger(element, "LREELM", 2, at, n, status))
    return failAt(status, kGroupChain, kWrite);
  // The first member refers to the total group itself, a later one to the member before it. With p
  // = 3, the reference is the element stored at position 2 of the total.
  std::int32_t predecessor = total;
  if (p > 1) {
    const std::int32_t before[2] = {p - 1, total}, two = 2;
    if (calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, before, &predecessor, status,
                            kNameLength),
                     status))
      return failAt(status, kGroupChain, kRead);
  }
  if (!writeInteger(element, "LNOREX", 1, &n, predecessor, status))
    return failAt(status, kGroupChain, kWrite);
  return dress(element, n, d, true, kGroupChain, kRecord, kRecord, kParameter, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgiv1(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* valueKind, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  (void)valueKind;
  AnnotationWorkRecord& record = annotationWorkRecord();
  // The work record's newElementNumber is not changed by this routine, so a caller that reads it
  // afterwards still gets the number stored before.
  const std::int32_t v = *valueNumber;
  if (checkValueNumber(v, status) != 0) return 1;
  Dressing d;
  if (decideLeaf(v, record.dualMode, &d, status) != 0) return 1;

  const std::int32_t one = 1;
  std::int32_t n = 0;
  if (calleeFailed(tcgjil(element, &n, status), status))
    return failAt(status, kLeafChain, kLeafWrite);
  const std::int32_t item[2] = {1, n};
  // The leaf's single entry is an item number, not an element: it comes from valueCount, which
  // must be set before the call. Kinds 1 and 20 fall in the ranges that tcgiu2 searches for when
  // it looks for the shown value.
  if (!writeInteger(element, "LTYELM", 1, &n, v == 1 ? 1 : 20, status) ||
      calleeFailed(tcgjeg(element, &n, &one, status), status) ||
      !writeInteger(element, "LREELM", 2, item, record.valueCount, status))
    return failAt(status, kLeafChain, kLeafWrite);
  if (dress(element, n, d, false, kLeafChain, kLeafRecord, kLeafStep, kLeafRecord, status) != 0)
    return 1;

  // The element appended before holds the leaf as its only member.
  const std::int32_t before = n - 1;
  // The total or subtotal group must have been appended immediately before the leaf, since it is
  // addressed as N - 1. Its member count is set to 1 and the leaf becomes member 1, which replaces
  // any earlier first entry.
  const std::int32_t member[2] = {1, before};
  if (calleeFailed(tcgjeg(element, &before, &one, status), status))
    return failAt(
        status, kLinkWrite, 0,
        "LA MODIFICATION DU NOMBRE D ELEMENT GROUPE TOTAL OU SOUS-TOTAL NON FAITE,LNBGRP");
  if (!writeInteger(element, "LREELM", 2, member, n, status))
    return failAt(status, kLinkWrite, 0,
                  "LA MODIFICATION DE LA CONSTITUTION DU GROUPE TOTAL NON FAITE,LREELM");
  // The leaf refers back to the group that holds it, so the link can be followed both ways.
  if (!writeInteger(element, "LNOREX", 1, &n, before, status))
    return failAt(status, kLinkWrite, 0);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
