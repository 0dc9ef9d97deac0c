// The first text of an annotation element with the lines that show it
// (tcgctx): checked, its sub-text (or value) written, then the initial
// text-line table of a text element (tcgilt) or the lines of a dimension's
// text inside the group of its value (tcgiat finds that group).
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_kinds.h"
#include "element/create/restore_guard.h"
#include "element/create/subtext_codes.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::MarkerReset;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace sub = kor::element::subtext;

// Exits of tcgctx, in chain order.
constexpr std::int32_t kChain[] = {130, 11, 52, 1, 81, 2};
// Positions in kChain: kLocate is 3 and takes code 1, and kClass is set to 5 to pass over 81 and
// reach code 2.
enum Exit : std::size_t { kStep, kHeaderRead, kTexasAccess, kLocate, kClass = 5 };
// Chains of one entry for refused arguments, used with position 0.
constexpr std::int32_t kRefused[] = {1};
constexpr std::int32_t kRefusedHere[] = {2};
// Exits of tcgiat and tcgilt.
constexpr std::int32_t kValueGroupChain[] = {130, 1};
// Position 0 is a failed display step, position 1 a failed write of the table.
constexpr std::int32_t kTableChain[] = {130, 82};

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kStandardFamily = 6;
// Must stay equal to the value tcgivv compares with, which then leaves out the scaling of
// characters to the line pitch for types 11 and 12.
constexpr std::int32_t kNoHeightCorrection = -9999;

// Element types.
constexpr std::int32_t kFeatureControl = 11, kDatumTarget = 12, kDatumFeature = 13;
// LORTXT code of a text of type 13: placed by the text element of its group.
constexpr std::int32_t kSpacedTextCode = 20;

constexpr char kBadTextType[] = "ARGUMENT TYPE DE TEXTE NON VALIDE";
constexpr char kBadCount[] = "LE PARAMETRE NOMBRE DE BYT  NON VALIDE";

std::int32_t readHeader(const std::int32_t* element, const char* name, std::int32_t* value,
                        std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return tcbrte(element, name, &kInteger, &one, value, &delivered, status, kNameLength);
}

// The arguments of tcgctx.
struct TextRequest {
  std::int32_t textType, origin, subTextType, byteCount, valueNumber;
};

std::int32_t createText(const std::int32_t* element, const TextRequest& request,
                        const char* characters, std::size_t charactersLength,
                        std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  MarkerReset markerReset;

  const std::int32_t anyButHeads = -3;
  std::int32_t elementClass = 0;
  if (calleeFailed(tcgict(element, &anyButHeads, &elementClass, status), status))
    return failAt(status, kChain, kClass);

  // Every check comes before anything is written.
  const TextRequest& r = request;
  // Zero is let through here because a text element requires it; the class checks below decide
  // whether it fits.
  if (r.textType < 0 || r.textType > 19) return failAt(status, kRefused, 0, kBadTextType);
  if (r.origin < 1 || r.origin > 6)
    return failAt(status, kRefused, 0, "ARGUMENT ORIGINE DE TEXTE NON VALIDE");
  if (r.origin == 4)
    return failAt(status, kRefusedHere, 0, "LA ROUTINE NE CONVIENT PAS POUR FICHIER");
  if (r.subTextType < 1 || r.subTextType > 4) return failAt(status, kRefused, 0, kBadTextType);
  // The characters must be there: never read past what the caller gave.
  if (r.byteCount < 1 || static_cast<std::size_t>(r.byteCount) > charactersLength)
    return failAt(status, kRefused, 0, kBadCount);

  // Stays 0 for a text element; for a dimension tcgiat fills it, and the line steps at the end use
  // it.
  std::int32_t group = 0;
  if (elementClass == 1) {
    if (r.textType != 0)
      return failAt(status, kRefused, 0,
                    "LE PARAMETRE TYPE DE TEXTE NE CONVIENT PAS  AVEC LE TYPE D'ELEMENT VELMORA "
                    "TEXTE");
    // Only a first text is made here, so a line table that already has entries refuses the call.
    std::int32_t size = 0;
    if (calleeFailed(tcgjll(element, &size, status), status)) return failAt(status, kChain, kStep);
    if (size != 0) return failAt(status, kRefusedHere, 0, "LE TEXTE A DEJA ETE CREE");
  } else if (elementClass == 2) {
    if (r.textType == 0)
      return failAt(status, kRefused, 0,
                    "LE PARAMETRE TYPE DE TEXTE NE CONVIENT PAS  AVEC LE TYPE D'ELEMENT VELMORA "
                    "COTE");
    // Looking up the group before any write means that a value without one fails while the element
    // is still unchanged. The call also sets the element type in the work record.
    if (calleeFailed(tcgiat(element, &r.valueNumber, &r.textType, &group, status), status))
      return failAt(status, kChain, kLocate);
  } else {
    // Only texts and dimensions get a first text here: no line step knows
    // where the text of another class would go.
    return failAt(status, kRefused, 0, "CETTE ROUTINE NE TRAITE PAS CETTE CLASSE D'ELEMENT",
                  {kor::errInt("ITYPEL", elementClass)});
  }

  const std::int32_t kind = sub::kindOfSubTextType(r.subTextType);
  std::int32_t originCode = sub::originCodeOfOrigin(r.origin);
  bool valuePath = false;
  // Origin 2 with kind 3 takes origin code 3 and is written as a sub-text. Kind 1 from origin 1 or
  // 2 is written as a value instead, and every other pairing is a sub-text with the code from the
  // table.
  if (r.origin == 2 && kind == 3) {
    originCode = 3;
  } else {
    valuePath = (r.origin == 1 || r.origin == 2) && kind == 1;
  }
  const std::int32_t textCode = sub::textCodeOfType(r.textType);

  std::int32_t type = 0, standard = 0;
  if (calleeFailed(readHeader(element, "LTYPLM", &type, status), status) ||
      calleeFailed(readHeader(element, "LNMSTD", &standard, status), status))
    return failAt(status, kChain, kHeaderRead);
  // Read into a local buffer, so that a failed read leaves the standard's name in the work record
  // alone.
  char standardName[sizeof record.standardName];
  if (calleeFailed(tcbunn(&kStandardFamily, &standard, standardName, status, sizeof standardName),
                   status))
    return failAt(status, kChain, kLocate);
  // A feature control element is accepted only when its text is written as a value.
  if (!valuePath && type == kFeatureControl)
    return failAt(status, kRefused, 0, "CETTE ROUTINE NE CONVIENT PAS POUR LES GDT");

  // The text types present on the element.
  if ((r.textType >= 1 && r.textType <= 10) || r.textType == 13) {
    std::int32_t present = 0;
    if (calleeFailed(readHeader(element, "LTEXAS", &present, status), status))
      return failAt(status, kChain, kTexasAccess);
    // One bit for each text type: type 1 is bit 0, type 10 is bit 9 and type 13 takes bit 10. The
    // bits already there are kept: a word of 1 with text type 3 becomes 1 | 4 = 5. Types outside
    // the test above have no bit and leave LTEXAS alone.
    present |= 1 << (r.textType == 13 ? 10 : r.textType - 1);
    const std::int32_t one = 1;
    std::int32_t delivered = 0;
    if (calleeFailed(tcbmte(element, "LTEXAS", &kInteger, &one, &present, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kTexasAccess);
  }

  // The steps below take their input from the work record, not from arguments, so all these words
  // must be set before the first of them runs.
  record.elementClass = elementClass;
  record.holderWord = 2;
  // The condition covers both tests: codes 1 to 11 and code 20 give 1, all others give 2. Code 12,
  // for instance, gives 2. tcgivv uses this word when it picks an entry from the current set's
  // lists.
  record.dualMode = textCode == kSpacedTextCode || (textCode >= 1 && textCode <= 11) ? 1 : 2;
  // Any value but 1 makes tcgiyy append a sub-text and raise LNBTXT; with 1 it would rewrite the
  // one in requestedNumber.
  record.modeWord = 2;
  record.subTextTypeWord = originCode;
  record.subTextOrigin = textCode;
  record.subTextKind = kind;
  record.subTextCharacters = r.byteCount;
  record.standardNumber = standard;
  std::memcpy(record.standardName, standardName, sizeof standardName);
  record.elementType = type;
  record.subTextValueMarker = kNoHeightCorrection;

  // The text is written before any line. The steps that follow need its number, which tcgiyy
  // leaves in currentSubText; for kind 1 they use valueCount.
  if (valuePath) {
    if (calleeFailed(tcginn(element, &r.origin, characters, status, 1), status))
      return failAt(status, kChain, kStep);
  } else if (calleeFailed(tcgiyy(element, characters, status, charactersLength), status)) {
    return failAt(status, kChain, kStep);
  }

  if (elementClass == 1) {
    if (type == kDatumTarget) {
      const std::int32_t mode = 3;
      // Kind 1 passes the value's number with character kind 2. Otherwise the sub-text's number
      // goes with 0 when it has no characters and 1 when it has.
      const std::int32_t item = kind == 1 ? record.valueCount : record.currentSubText;
      const std::int32_t characterKind = kind == 1 ? 2 : kind == sub::kNoCharactersKind ? 0 : 1;
      if (calleeFailed(tcgitr(element, &mode, &item, &characterKind, status), status))
        return failAt(status, kChain, kStep);
    }
    // Builds the table from the record, so it has to come after the text is written.
    if (calleeFailed(tcgilt(element, status), status)) return failAt(status, kChain, kStep);
    return 0;
  }
  // This text goes into the group tcgiat found through tcgitg alone, and tcgilc is not called for
  // it.
  if (textCode == kSpacedTextCode) {
    if (calleeFailed(tcgitg(element, &record.currentSubText, &group, status), status))
      return failAt(status, kChain, kStep);
    return 0;
  }
  // The group word, whatever the sub-text steps left in it.
  record.locatedGroup = group;
  if (calleeFailed(tcgilc(element, &r.textType, status), status))
    return failAt(status, kChain, kStep);
  return 0;
}

// The initial text-line table of a text element: the whole-label group,
// its line and the text's leaf, or the leaf alone for a datum feature.
std::int32_t initialTable(const std::int32_t* element, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  namespace kinds = kor::element::label;
  // A datum feature has the leaf as its only entry; other types have group, line and leaf as
  // entries 1, 2 and 3.
  const std::int32_t n = record.elementType == kDatumFeature ? 1 : 3;
  const bool valueCode = record.subTextTypeWord == 1;
  // The leaf's kind depends on the sub-text kind and on whether the origin word is 1. Kind 1 gives
  // 45 with origin word 1 and 47 without; a sub-text without characters gives 49 either way.
  std::int32_t leaf = 0;
  if (record.subTextKind == 1) {
    leaf = valueCode ? 45 : 47;
  } else if (record.subTextKind == sub::kNoCharactersKind) {
    leaf = 49;
  } else {
    leaf = valueCode ? 43 : kinds::kSubTextKind;
  }
  // A leaf of kind 45 or 47 shows the text's value, the others its sub-text.
  const std::int32_t item = record.subTextKind == 1 ? record.valueCount : record.currentSubText;

  const std::int32_t one = 1, two = 2;
  std::int32_t delivered = 0;
  // Writes one integer of a table entry and answers true on success. Dims is the number of indices
  // at AT: one for a word of the entry, two for a member of it.
  const auto write = [&](const char* name, std::int32_t dims, const std::int32_t* at,
                         std::int32_t value) {
    return !calleeFailed(tcbmue(element, name, &kInteger, &dims, at, &value, status, kNameLength),
                         status);
  };
  if (calleeFailed(tcbmte(element, "LNLTAB", &kInteger, &one, &n, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kTableChain, 1);
  // Keeps the record's size in step with the LNLTAB just written.
  record.tableSize = n;
  const std::int32_t kindOf[3] = {kinds::kWholeLabelKind, kinds::kLineKind, leaf};
  // Each entry points down to the next and back up to the one before. With three entries and
  // sub-text 4, entry 1 has member 2 and parent 0, entry 2 has member 3 and parent 1, and entry 3
  // has member 4 and parent 2. The leaf's member is thus a text or value number, not an entry.
  for (std::int32_t e = 1; e <= n; ++e) {
    const bool last = e == n;
    // First member of entry e: the member's index comes before the entry's.
    const std::int32_t member[2] = {1, e};
    if (!write("LTYELM", 1, &e, last ? leaf : kindOf[e - 1]))
      return failAt(status, kTableChain, 1);
    // Skipped for the leaf, which has no entry below it.
    if (!last && calleeFailed(tcgjeg(element, &e, &one, status), status))
      return failAt(status, kTableChain, 1);
    if (!write("LREELM", two, member, last ? item : e + 1) || !write("LNOREX", 1, &e, e - 1))
      return failAt(status, kTableChain, 1);
  }

  // With a single entry there is no group or line to set up, only the leaf at entry 1.
  if (n == 1) {
    if (calleeFailed(tcgext(element, &one, status), status))
      return failAt(status, kTableChain, 0);
    return 0;
  }
  // Entry numbers in the table written above. The steps run from the group down to the leaf, and
  // the first failure ends the chain.
  const std::int32_t line = 2, text = 3;
  if (calleeFailed(tcgegg(element, &one, status), status) ||
      calleeFailed(tcgell(element, &line, status), status) ||
      calleeFailed(tcgext(element, &text, status), status))
    return failAt(status, kTableChain, 0);
  return 0;
}

}  // namespace

extern "C" {

// A failed text leaves the element as it found it.
KOR_API std::int32_t tcgctx(const std::int32_t* element, const std::int32_t* textType,
                            const std::int32_t* origin, const std::int32_t* subTextType,
                            const std::int32_t* byteCount, const char* characters,
                            const std::int32_t* valueNumber, std::int32_t* status,
                            std::size_t charactersLength) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  // The arguments are copied before any step runs, so later changes to the caller's variables do
  // not reach the checks or the writes.
  const TextRequest request{*textType, *origin, *subTextType, *byteCount, *valueNumber};
  return guard.finish(createText(element, request, characters, charactersLength, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgiat(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* textType, std::int32_t* group,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Refused before the work record is touched.
  if (*textType == 12 || *textType == 11)
    return failAt(status, kRefused, 0, "ON NE CREE PAS DE FAUSSE COTE PAR CETTE ROUTINE");
  // The element type word: the search below reads it.
  std::int32_t& type = annotationWorkRecord().elementType;
  // Read straight into the work record, so the new type stays there even when the call is refused
  // just below.
  if (calleeFailed(readHeader(element, "LTYPLM", &type, status), status))
    return failAt(status, kValueGroupChain, 1);
  // Types up to 7 pass; anything higher is refused before the search.
  if (type > 7) return failAt(status, kRefused, 0, "ON NE TRAITE QUE LES COTES ");
  if (calleeFailed(tcgek1(element, textType, valueNumber, group, status), status))
    return failAt(status, kValueGroupChain, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgilt(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  // Expects the record to describe a text already written: its kind, origin word, element type and
  // number. It has no guard, and in tcgctx the guard there covers a half-written table.
  return initialTable(element, status);
} KOR_ENTRY_END

}  // extern "C"
