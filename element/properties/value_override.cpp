// Switching one value of a dimension between its computed form and the
// user's own value or text: tcgvos tells which representations are
// overridden, tcgucf (tcgucc: the second representation only) overrides
// them from the current set, tcgufc (tcguff) gives them their computed form
// back. LFALCO 2 marks a dimension that carries an overridden value.
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/create/limit_values.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readItemField;
using kor::element::writeItemField;
namespace locate = kor::element::locate;

constexpr std::int32_t kInteger = 4, kReal = 8;
// answer() stops early when LFALCO is not 2, without looking at the label. An overridden kind on
// an element whose LFALCO is 1 therefore counts as computed, so the mark and the kinds have to
// change together.
constexpr std::int32_t kOverridden = 2, kNotOverridden = 1;
constexpr std::int32_t kChamferKind = 2;
// Block codes: tcgid5 takes 1 to remove a text item and 2 to remove a value, tcbdix takes 4 to
// remove an element of the label.
constexpr std::int32_t kTextBlock = 1, kValueBlock = 2, kTextLineElements = 4;

// tcgvos: 81 the first kind, 11 LFALCO or LMODUA, 130 a step.
constexpr std::int32_t kAnswerChain[] = {81, 11, 130};
// The names are indexes into the chain above, so both must keep the same order: kAnswerKind is 0
// and selects 81, kAnswerStep is 2 and selects 130.
enum AnswerExit { kAnswerKind, kAnswerRead, kAnswerStep };
// tcgucf, tcgucc: 12 LFALCO written, 81 a kind, 11 LMODUA, 130 a step, 2
// tcglnv.
constexpr std::int32_t kOverrideChain[] = {12, 81, 11, 130, 2};
enum OverrideExit { kOverrideWrite, kOverrideKind, kOverrideRead, kOverrideStep, kOverrideCount };
// tcgufc, tcguff.
constexpr std::int32_t kComputedChain[] = {125, 131, 12, 82, 52, 51, 71, 81, 11, 130};
// Same order as kComputedChain: kArea selects 125 and kStep, the tenth name, 130. A new exit needs
// its code at the same place in the array, or the later exits report the wrong code.
enum ComputedExit {
  kArea, kRemoval, kModeWrite, kLabelWrite, kTypeWrite, kValueRead, kTextRead, kLabelRead,
  kCalculationRead, kStep
};
// Chains of one code, used with index 0 where the failure carries its own message.
constexpr std::int32_t kOwn1[] = {1}, kOwn2[] = {2}, kOwn52[] = {52}, kOwn130[] = {130};

constexpr const char* kWrongKind = "LE TYPE DE VALEUR RECUPEREE NE VA PAS ";
constexpr const char* kWrongType = "PROBLEME MODELE SUR TYPE DE VALEUR";

// The kinds of the three forms of representation k (1 or 2).
constexpr bool computedKind(std::int32_t kind) { return kind == 1 || kind == 20; }
// Kinds 2 and 21 show a user value, 3 and 22 a user text, for the first and second representation
// in that order. computedForm chooses between valueBack and textBack by this split.
constexpr bool overriddenKind(std::int32_t kind) {
  return kind == 2 || kind == 21 || kind == 3 || kind == 22;
}

// The computed value type of calculation mode LMOCAL (1, 2, 3): 4, 9, 5;
// 0 for any other mode.
constexpr std::int32_t computedType(std::int32_t mode) {
  // The callers of restoredType treat 0 as a model error and refuse to restore, so a mode missing
  // here blocks the way back to the computed form.
  return mode == 1 ? 4 : mode == 2 ? 9 : mode == 3 ? 5 : 0;
}

// The return value is a failure flag (1 failed, 0 done); the number of values comes back through
// COUNT.
std::int32_t valueCount(const std::int32_t* element, std::int32_t* count, std::int32_t* status) {
  return calleeFailed(tcglnv(element, count, status), status) ? 1 : 0;
}

// G := the element that shows representation K of value V; PRESENCE 1 when
// the element has no such representation.
bool shownBy(const std::int32_t* element, std::int32_t v, std::int32_t k, std::int32_t* g,
             std::int32_t* presence, std::int32_t* status) {
  // True says that the call succeeded, not that the representation exists: it is also true with
  // PRESENCE 1, so a caller asking for K 2 has to test PRESENCE before it uses G.
  return !calleeFailed(tcgiu2(element, &v, &k, presence, g, status), status);
}

// OVERRIDDEN is built as a sum: 1 for the first representation, 2 for the second, 3 for both, 0
// for none. Kinds 2 and 20 give 1, kinds 1 and 22 give 2, kinds 3 and 21 give 3.
std::int32_t answer(const std::int32_t* element, std::int32_t v, std::int32_t* overridden,
                    std::int32_t* status) {
  *overridden = 0;
  std::int32_t nv = 0;
  if (valueCount(element, &nv, status) != 0) return failAt(status, kAnswerChain, kAnswerStep);
  // Value numbers start at 1. The check needs the count just read and comes before V is used to
  // look up the label, with its own code 1 rather than the chain's 130.
  if (v < 1 || v > nv) return failAt(status, kOwn1, 0, "LE NUMERO DE VALEUR NE VAS PAS");
  std::int32_t mode = 0, m = 0;
  if (!locate::readField(element, "LFALCO", &mode, status)) return failAt(status, kAnswerChain, kAnswerRead);
  if (mode != kOverridden) return 0;
  if (!locate::readField(element, "LMODUA", &m, status)) return failAt(status, kAnswerChain, kAnswerRead);
  // Each representation is judged by its kind, a single one too.
  std::int32_t g = 0, presence = 0, kind = 0;
  if (!shownBy(element, v, 1, &g, &presence, status)) return failAt(status, kAnswerChain, kAnswerStep);
  if (!locate::readKind(element, g, &kind, status)) return failAt(status, kAnswerChain, kAnswerKind);
  // The work record keeps the kind read last: the first representation's here, replaced further
  // down by the second's when the element has one.
  annotationWorkRecord().takeOverSwitch = kind;
  if (kind == 2 || kind == 3) *overridden = 1;
  // LMODUA 2 means a dual dimension; otherwise there is no second representation to look up and
  // the answer is complete.
  if (m != 2) return 0;
  if (!shownBy(element, v, 2, &g, &presence, status))
    return failAt(status, kOwn130, 0, "ERREUR TCGIU2 DUAL");
  if (presence != 2) return 0;
  if (!locate::readKind(element, g, &kind, status))
    return failAt(status, kOwn130, 0, "ERREUR LTYELM  DUAL");
  annotationWorkRecord().takeOverSwitch = kind;
  // The first representation's result is still in *overridden here, so 1 becomes 3 and 0 becomes
  // 2.
  if (kind == 21 || kind == 22) *overridden = *overridden == 1 ? 3 : 2;
  return 0;
}

// The computed type of the value whose stored type is TYPE (TEXTFORM: it
// was replaced by a text): 10 or 11 give 6, 8 the type of LMOCAL; 0 when
// none.
std::int32_t restoredType(const std::int32_t* element, std::int32_t type, bool textForm,
                          std::int32_t* status, bool* readFailed) {
  *readFailed = false;
  // While overridden, a value of type 6 is stored as 10 under a text and as 11 under a user value.
  // The form must match: 11 with TEXTFORM, or 10 without it, falls through to 0 and is refused by
  // the caller.
  if (type == (textForm ? 10 : 11)) return 6;
  if (type != 8) return 0;
  std::int32_t mode = 0;
  // A failed read and an unknown type both return 0. READFAILED keeps them apart, because the
  // callers report the first as 11 and the second as 130.
  if (!locate::readField(element, "LMOCAL", &mode, status)) {
    *readFailed = true;
    return 0;
  }
  return computedType(mode);
}

// The limit values of computed value N rebuilt from its tolerance pair.
std::int32_t rebuildLimits(const std::int32_t* element, std::int32_t n, std::int32_t* status) {
  const kor::element::LimitPairExits exits{kComputedChain, kValueRead, kComputedChain, kArea, nullptr};
  std::int32_t first = 0;
  // The pair occupies two consecutive places in LTOLER, so finding the first is enough. The exit
  // codes are handed over in EXITS, which is why a failure returns 1 here without another failAt.
  if (kor::element::findLimitPair(element, n, &first, status, exits) != 0) return 1;
  const std::int32_t second = first + 1;
  double tolerance[2] = {}, value = 0;
  std::int32_t w = 0;
  if (!readItemField(element, "LTOLER", kReal, 1, &first, &tolerance[0], status) ||
      !readItemField(element, "LTOLER", kReal, 1, &second, &tolerance[1], status) ||
      !readItemField(element, "LNVREL", kInteger, 1, &n, &w, status) ||
      !readItemField(element, "LVALUE", kReal, 1, &n, &value, status))
    return failAt(status, kComputedChain, kValueRead);
  // LNVREL of value N gives W, the place of the first limit, and the second follows it. With a
  // value of 50, tolerances 0.2 and -0.1 and W 7, LVALUE 7 becomes 50.2 and LVALUE 8 becomes 49.9.
  for (std::int32_t c = 0; c < 2; ++c) {
    const std::int32_t at = w + c;
    const double limit = value + tolerance[c];
    if (!writeItemField(element, "LVALUE", kReal, 1, &at, &limit, status))
      return failAt(status, kOwn52, 0, "MODIFICATION DE LA VALEUR TOL RESOLUE");
  }
  return 0;
}

bool writeLeaf(const std::int32_t* element, std::int32_t g, std::int32_t k, std::int32_t n,
               std::int32_t* status) {
  // Kinds 1 and 20 are the two that computedKind accepts, so after this write overriddenForm sees
  // the representation as computed.
  const std::int32_t kind = k == 1 ? 1 : 20;
  // Member 1 of label element G is set to the value number N, which links the label straight to
  // the computed value instead of the user's text or value.
  const std::int32_t member[2] = {1, g};
  return writeItemField(element, "LTYELM", kInteger, 1, &g, &kind, status) &&
         writeItemField(element, "LREELM", kInteger, 2, member, &n, status);
}

// Representation K of value V, shown by G and replaced by a user text,
// made computed again.
std::int32_t textBack(const std::int32_t* element, std::int32_t v, std::int32_t k, std::int32_t g,
                      std::int32_t* status) {
  const std::int32_t textType = k == 1 ? 11 : 12;
  // Lines 2 and more go, then every sub-text of line 1 but its first.
  std::int32_t lines = 0, answerWord = 0;
  if (calleeFailed(tcgjlg(element, &g, &lines, status), status)) return failAt(status, kComputedChain, kLabelRead);
  while (lines >= 2) {
    const std::int32_t whole = -1, before = lines;
    if (calleeFailed(tcgdts(element, &textType, &lines, &whole, &v, &answerWord, status), status))
      return failAt(status, kComputedChain, kStep);
    if (calleeFailed(tcgjlg(element, &g, &lines, status), status)) return failAt(status, kComputedChain, kLabelRead);
    if (lines >= before) return failAt(status, kComputedChain, kStep);
  }
  const std::int32_t first = 1;
  std::int32_t subTexts = 0;
  if (calleeFailed(tcglts(element, &textType, &first, &v, &subTexts, status), status))
    return failAt(status, kComputedChain, kStep);
  // Counting down removes the highest number first, so the numbers still to come stay valid: with
  // 4 sub-texts, 4, 3 and 2 go in turn.
  for (std::int32_t c = subTexts; c > 1; --c)
    if (calleeFailed(tcgdts(element, &textType, &first, &c, &v, &answerWord, status), status))
      return failAt(status, kComputedChain, kStep);

  std::int32_t line = 0, shown = 0, s = 0;
  // Follows the first members down the label: G holds the line's element, that one the sub-text's
  // element, and that one the text item S.
  if (!locate::readMember(element, 1, g, &line, status) ||
      !locate::readMember(element, 1, line, &shown, status) ||
      !locate::readMember(element, 1, shown, &s, status))
    return failAt(status, kComputedChain, kLabelRead);
  std::int32_t origin = 0, n = 0, type = 0;
  if (!locate::readIndexed(element, "LORTXT", s, &origin, status))
    return failAt(status, kComputedChain, kTextRead);
  if (origin != 1 && origin != 12) return failAt(status, kOwn130, 0, kWrongKind);
  // The replaced value N is reachable only through text item S, so N and its type are read, and
  // the type restored, before S is removed below.
  if (!locate::readIndexed(element, "LNTREL", s, &n, status)) return failAt(status, kComputedChain, kTextRead);
  if (!locate::readIndexed(element, "LTPVAL", n, &type, status)) return failAt(status, kComputedChain, kValueRead);
  bool readFailed = false;
  const std::int32_t computed = restoredType(element, type, true, status, &readFailed);
  if (readFailed) return failAt(status, kComputedChain, kCalculationRead);
  if (computed == 0) return failAt(status, kOwn130, 0, kWrongType);
  if (!writeItemField(element, "LTPVAL", kInteger, 1, &n, &computed, status))
    return failAt(status, kComputedChain, kTypeWrite);

  // The sub-text item goes, then its element and the line's element.
  if (calleeFailed(tcgid5(element, &s, &kTextBlock, status), status)) return failAt(status, kComputedChain, kStep);
  for (std::int32_t* e : {&shown, &line}) {
    if (calleeFailed(tcgid6(element, e, status), status)) return failAt(status, kComputedChain, kStep);
    if (calleeFailed(tcbdix(element, &kTextLineElements, e, status), status))
      return failAt(status, kComputedChain, kRemoval);
    if (e == &shown && shown < line) --line;
  }
  const std::int32_t removedShown = shown, removedLine = line;
  if (g > removedShown) --g;
  if (g > removedLine) --g;
  if (!writeLeaf(element, g, k, n, status)) return failAt(status, kComputedChain, kLabelWrite);
  return 0;
}

// Representation K shown by G and overridden by a user value, made
// computed again.
std::int32_t valueBack(const std::int32_t* element, std::int32_t k, std::int32_t g,
                       std::int32_t* status) {
  // M is the user's value shown in the label, and N the computed value that LNVREL of M leads back
  // to. M must have type 1 before that link is followed.
  std::int32_t m = 0, userType = 0, n = 0, type = 0;
  if (!locate::readMember(element, 1, g, &m, status)) return failAt(status, kComputedChain, kLabelRead);
  if (!locate::readIndexed(element, "LTPVAL", m, &userType, status))
    return failAt(status, kComputedChain, kTextRead);
  if (userType != 1) return failAt(status, kOwn130, 0, kWrongKind);
  if (!locate::readIndexed(element, "LNVREL", m, &n, status)) return failAt(status, kComputedChain, kTextRead);
  if (!locate::readIndexed(element, "LTPVAL", n, &type, status)) return failAt(status, kComputedChain, kValueRead);
  bool readFailed = false;
  const std::int32_t computed = restoredType(element, type, false, status, &readFailed);
  if (readFailed) return failAt(status, kComputedChain, kCalculationRead);
  if (computed == 0) return failAt(status, kOwn130, 0, kWrongType);
  if (!writeItemField(element, "LTPVAL", kInteger, 1, &n, &computed, status))
    return failAt(status, kComputedChain, kTypeWrite);
  // The label is pointed at N before M is removed, so that it no longer refers to the value that
  // goes.
  if (!writeLeaf(element, g, k, n, status)) return failAt(status, kComputedChain, kLabelWrite);
  if (calleeFailed(tcgid5(element, &m, &kValueBlock, status), status))
    return failAt(status, kComputedChain, kStep);
  // The computed value's number follows the removal of a user value below it.
  if (m < n) --n;
  // Type 6 is the one with a pair of limits, which are recalculated from the value and its
  // tolerances. N must already be corrected here: with M 3 and N 5 the computed value is now
  // number 4.
  if (computed == 6 && rebuildLimits(element, n, status) != 0) return 1;
  return 0;
}

// Selector 1 (tcgufc) or 2 (tcguff).
std::int32_t computedForm(std::int32_t selector, const std::int32_t* element, std::int32_t v,
                          std::int32_t* status) {
  *status = 0;
  std::int32_t overridden = 0;
  // tcgvos also checks V against the number of values, so a V out of range ends here with 130
  // before anything has changed.
  if (calleeFailed(tcgvos(element, &v, &overridden, status), status)) return failAt(status, kComputedChain, kStep);
  if (overridden == 0) return 0;
  if (overridden == 2) return failAt(status, kOwn130, 0, "CAS IMPOSSIBLE POUR MECA1");
  const std::int32_t last = overridden == 3 ? 2 : 1;
  std::int32_t g = 0, presence = 0;
  if (!shownBy(element, v, 1, &g, &presence, status)) return failAt(status, kComputedChain, kStep);
  // With OVERRIDDEN 3, selector 1 restores both representations and selector 2 the second. With
  // OVERRIDDEN 1 and selector 2 the loop runs from 2 to 1, that is not at all, and the label stays
  // as it is.
  for (std::int32_t k = selector; k <= last; ++k) {
    if (k == 2) {
      // G is looked up again because textBack on the first representation may have removed
      // elements and shifted the numbers.
      if (!shownBy(element, v, 2, &g, &presence, status)) return failAt(status, kComputedChain, kStep);
      if (presence == 1) return failAt(status, kOwn130, 0, "ERREUR BASE2 OU MODELE");
    }
    std::int32_t kind = 0;
    if (!locate::readKind(element, g, &kind, status)) return failAt(status, kComputedChain, kLabelRead);
    const std::int32_t r = kind == 3 || kind == 22 ? textBack(element, v, k, g, status)
                                                   : valueBack(element, k, g, status);
    if (r != 0) return 1;
  }
  // A chamfer can have several values under one LFALCO, so the mark may only go when no other
  // value is overridden. The check has to precede the reset: tcgvos answers 0 for every value once
  // LFALCO is no longer 2.
  if (annotationWorkRecord().valueKind == kChamferKind) {
    std::int32_t nv = 0;
    if (valueCount(element, &nv, status) != 0) return failAt(status, kComputedChain, kStep);
    for (std::int32_t other = 1; other <= nv; ++other) {
      if (other == v) continue;
      std::int32_t still = 0;
      if (calleeFailed(tcgvos(element, &other, &still, status), status))
        return failAt(status, kComputedChain, kStep);
      if (still != 0) return 0;  // another value keeps the element overridden
    }
  }
  // On this path the first representation is still overridden, since OVERRIDDEN was 1 or 3 and
  // selector 2 does not touch it. LFALCO must therefore stay 2.
  if (selector == 2) return 0;
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  if (calleeFailed(tcbmte(element, "LFALCO", &kInteger, &one, &kNotOverridden, &delivered, status, 6), status))
    return failAt(status, kComputedChain, kModeWrite);
  return 0;
}

// Selector 1 (tcgucf) or 2 (tcgucc).
std::int32_t overriddenForm(std::int32_t selector, const std::int32_t* element, std::int32_t v,
                            std::int32_t* status) {
  *status = 0;
  std::int32_t nv = 0;
  if (valueCount(element, &nv, status) != 0) return failAt(status, kOverrideChain, kOverrideCount);
  if (v < 1 || v > nv) return failAt(status, kOwn2, 0, "L ARGUMENT NUMERO DE VALEUR NE CONVIENT PAS");
  std::int32_t groups[2] = {}, r = 1;
  // An overridden representation is first made computed, once; kinds that
  // still show an override then are refused.
  for (bool restored = false;; restored = true) {
    // R and GROUPS are worked out afresh on each pass, as the restoring call may have renumbered
    // the label's elements.
    r = 1;
    std::int32_t presence = 0, m = 0;
    if (!shownBy(element, v, 1, &groups[0], &presence, status))
      return failAt(status, kOverrideChain, kOverrideStep);
    if (!locate::readField(element, "LMODUA", &m, status)) return failAt(status, kOverrideChain, kOverrideRead);
    if (m == 2) {
      if (!shownBy(element, v, 2, &groups[1], &presence, status))
        return failAt(status, kOwn130, 0, "CAS DUAL");
      if (presence == 2) r = 2;
    }
    bool again = false;
    // With selector 2 on a single representation R is 1 and the loop is empty: no kind is checked
    // and nothing is restored.
    for (std::int32_t k = selector; k <= r; ++k) {
      std::int32_t kind = 0;
      if (!locate::readKind(element, groups[k - 1], &kind, status))
        return failAt(status, kOverrideChain, kOverrideKind);
      if (computedKind(kind)) continue;
      // RESTORED limits the loop to two passes; an override that survives the restoring call is an
      // error and not a reason to try again.
      if (!overriddenKind(kind) || restored) return failAt(status, kOwn130, 0, kWrongKind);
      // One restoring call deals with the representations from SELECTOR on, so the first
      // overridden one found is enough. Kinds 2 and 20 with selector 1 lead to one tcgufc, and the
      // second pass then finds 1 and 20.
      again = true;
      break;
    }
    if (!again) break;
    const std::int32_t back = selector == 1 ? tcgufc(element, &v, status) : tcguff(element, &v, status);
    if (calleeFailed(back, status)) return failAt(status, kOverrideChain, kOverrideStep);
  }
  // Set before tcgicf or tcgiff runs: their arguments carry the label elements but not the value
  // number.
  annotationWorkRecord().valueNumber = v;
  const std::int32_t made = selector == 1 ? tcgicf(element, &r, groups, status) : tcgiff(element, &r, groups, status);
  if (calleeFailed(made, status)) return failAt(status, kOverrideChain, kOverrideStep);
  // LFALCO marks the dimension only when a representation was overridden.
  if (r < selector) return 0;
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  if (calleeFailed(tcbmte(element, "LFALCO", &kInteger, &one, &kOverridden, &delivered, status, 6), status))
    return failAt(status, kOverrideChain, kOverrideWrite);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgvos(const std::int32_t* element, const std::int32_t* valueNumber,
                            std::int32_t* overridden, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return answer(element, *valueNumber, overridden, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgucf(const std::int32_t* element, const std::int32_t* valueNumber,
                            std::int32_t* status) KOR_ENTRY {
  // The guard is created before the first write and finish receives the result of the whole
  // operation, so a failure halfway, for instance after text lines were removed, does not leave a
  // partly rebuilt label.
  kor::element::RestoreGuard guard(*element);
  return guard.finish(overriddenForm(1, element, *valueNumber, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgucc(const std::int32_t* element, const std::int32_t* valueNumber,
                            std::int32_t* status) KOR_ENTRY {
  // Selector 2 neither checks nor restores the first representation, though its label element is
  // still passed on to tcgiff in GROUPS.
  kor::element::RestoreGuard guard(*element);
  return guard.finish(overriddenForm(2, element, *valueNumber, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgufc(const std::int32_t* element, const std::int32_t* valueNumber,
                            std::int32_t* status) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  return guard.finish(computedForm(1, element, *valueNumber, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcguff(const std::int32_t* element, const std::int32_t* valueNumber,
                            std::int32_t* status) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  return guard.finish(computedForm(2, element, *valueNumber, status));
} KOR_ENTRY_END

}  // extern "C"
