// Removing an item (sub-text, value, tolerance) from its block and
// renumbering every reference to the items above it: the leaves that show
// them, the logical parameter records and, for a value, the tolerances'
// value numbers and the related values of sub-texts and values. The leaves
// are renumbered in the model (tcgibt) or in the caller's working copy of
// the text-line table (tcgid55); tcgebt finds the leaf that shows an item.
#include <cstdint>

#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/create/item_blocks.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
namespace items = kor::element::items;

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;
// Capacity in 32-bit words of the shared record's value buffer, which both walks below hand to
// their work area as its in-place storage.
constexpr std::int32_t kLargestInPlace = kor::element::kValueBufferWords;

constexpr char kBadBlock[] = "ARGUMENT INDBLC PAS VALABLE BORNE 1 ET 3";
constexpr char kNoArea[] = "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE";
constexpr char kNotShown[] = "L'INDICE DEMANDE N'EXISTE PAS";

// The one exit of the removal routines tcgidt, tcgid5 and tcgid55: a bad block and a failure in
// any of their steps leave through the same entry.
constexpr std::int32_t kStepChain[] = {130};
// tcgibt / tcgebt.
constexpr std::int32_t kLeafChain[] = {125, 130, 82, 81};
// These enumerators index kLeafChain, so their order must follow it: kLeafArea is 125, kLeafSize
// 130, kLeafWrite 82, kLeafRead 81.
enum LeafExit : std::size_t { kLeafArea, kLeafSize, kLeafWrite, kLeafRead };
// A search that ends without a match has its own one-entry chain, apart from the read and size
// failures in kLeafChain.
constexpr std::int32_t kNotFound[] = {1};
constexpr std::int32_t kAreaRefused[] = {125};

enum class Selector { kRenumber, kFind };

bool readAt(const std::int32_t* element, const char* name, std::int32_t i, std::int32_t* value,
            std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbrue(element, name, &kInteger, &one, &i, value, status, kNameLength),
                       status);
}

bool writeAt(const std::int32_t* element, const char* name, std::int32_t i, std::int32_t value,
             std::int32_t* status) {
  const std::int32_t one = 1;
  return !calleeFailed(tcbmue(element, name, &kInteger, &one, &i, &value, status, kNameLength),
                       status);
}

// The leaves of block INDBLC in the model: every item number above N drops
// by one (kRenumber), or the first leaf showing N is answered (kFind, which
// changes nothing).
std::int32_t walkLeaves(Selector selector, const std::int32_t* element, std::int32_t n,
                        std::int32_t indblc, std::int32_t* leaf, std::int32_t* status) {
  *status = 0;
  // The record and its value buffer are shared with renumberReferences, so the two walks have to
  // run one after the other, never one inside the other.
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.workAreaHandle = 0;
  std::int32_t rows = 0;
  if (calleeFailed(tcgjll(element, &rows, status), status))
    return failAt(status, kLeafChain, kLeafSize);
  kor::WorkArea kinds(record.valueBuffer, kLargestInPlace, kor::WorkArea::kWords32);
  // A negative row count is reserved as 0. With no rows the read and the loop are both skipped: a
  // renumbering then succeeds with nothing to do, and a search ends as not found.
  if (!kinds.reserve(rows > 0 ? rows : 0)) return failAt(status, kLeafChain, kLeafArea, kNoArea);
  std::int32_t* k = kinds.as<std::int32_t>();
  // The kinds come in one access for the whole table, so that the loop needs a further access only
  // for the leaves of the wanted block.
  if (rows > 0 && !kor::element::locate::readArray(element, "LTYELM", rows, k, status))
    return failAt(status, kLeafChain, kLeafRead);
  const std::int32_t two = 2;
  for (std::int32_t i = 1; i <= rows; ++i) {
    // Set for every row visited, before the block test. After a successful search it therefore
    // holds the kind of the leaf found, and after a full walk the kind of the last row.
    record.kindWord = k[i - 1];
    // Groups must be skipped because their LREELM entries are members, not item numbers. An INDBLC
    // outside 1 to 3 matches no kind: tcgibt then changes nothing and still succeeds, while tcgebt
    // ends as not found.
    if (!items::showsItemOf(k[i - 1], indblc)) continue;
    // Entry 1 of element i: a leaf keeps the number of its one item there.
    const std::int32_t at[2] = {1, i};
    std::int32_t item = 0;
    if (calleeFailed(tcbrue(element, "LREELM", &kInteger, &two, at, &item, status, kNameLength),
                     status))
      return failAt(status, kLeafChain, kLeafRead);
    if (selector == Selector::kFind) {
      if (item == n) {
        *leaf = i;
        return 0;
      }
      continue;
    }
    // Strictly above: with N = 3, leaves showing 2, 3, 4 and 5 end as 2, 3, 3 and 4. Each change
    // is written at once, so a failure further on leaves the earlier leaves already lowered.
    if (item > n) {
      const std::int32_t lowered = item - 1;
      if (calleeFailed(tcbmue(element, "LREELM", &kInteger, &two, at, &lowered, status,
                              kNameLength),
                       status))
        return failAt(status, kLeafChain, kLeafWrite);
    }
  }
  // LEAF is assigned only on a match, so here it still has the caller's value.
  if (selector == Selector::kFind) return failAt(status, kNotFound, 0, kNotShown);
  return 0;
}

// One kind of value reference: over the COUNT records of COUNTFIELD, those
// whose SELECTFIELD is one of SELECTED (all when none) have REFERENCE
// lowered by one when above N.
struct ValueReference {
  const char* countField;
  const char* selectField;  // null: every record
  // All three slots are compared each time, so a shorter selection repeats one of its codes; a
  // slot left at 0 would select records whose code is 0.
  std::int32_t selected[3];
  const char* referenceField;
  std::int32_t read, write;  // failure exits: read, then write followed by read
};

// Works in one of two ways: without a select field the whole reference array is changed in memory
// and written once, otherwise the codes are read as an array and the reference of each selected
// record is read and written singly.
std::int32_t renumberReferences(const ValueReference& ref, const std::int32_t* element,
                                std::int32_t n, std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.workAreaHandle = 0;
  const std::int32_t readChain[] = {ref.read};
  const std::int32_t writeChain[] = {ref.write, ref.read};
  std::int32_t count = 0;
  if (!kor::element::locate::readField(element, ref.countField, &count, status)) return failAt(status, readChain, 0);
  // An empty block is a success, and the reservation and array reads below can count on at least
  // one record.
  if (count < 1) return 0;
  kor::WorkArea list(record.valueBuffer, kLargestInPlace, kor::WorkArea::kWords32);
  if (!list.reserve(count)) return failAt(status, kAreaRefused, 0, kNoArea);
  std::int32_t* values = list.as<std::int32_t>();
  if (ref.selectField == nullptr) {
    // Every record: the whole array read, lowered and written back when
    // something changed.
    if (!kor::element::locate::readArray(element, ref.referenceField, count, values, status))
      return failAt(status, readChain, 0);
    // With N = 2, the references 1, 2, 3, 5 become 1, 2, 2, 4 and go back in a single write. When
    // none is above N, the model is not written at all.
    bool changed = false;
    for (std::int32_t i = 0; i < count; ++i)
      if (values[i] > n) {
        --values[i];
        changed = true;
      }
    std::int32_t written = 0;
    if (changed && calleeFailed(tcbmte(element, ref.referenceField, &kInteger, &count, values,
                                       &written, status, kNameLength),
                                status))
      return failAt(status, writeChain, 0);
    return 0;
  }
  // From here VALUES holds the select codes, not the references.
  if (!kor::element::locate::readArray(element, ref.selectField, count, values, status))
    return failAt(status, readChain, 0);
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::int32_t code = values[i - 1];
    if (code != ref.selected[0] && code != ref.selected[1] && code != ref.selected[2]) continue;
    std::int32_t r = 0;
    if (!readAt(element, ref.referenceField, i, &r, status)) return failAt(status, readChain, 0);
    // A reference of 0 is left alone for any N from 0 up, as is one equal to N.
    if (r > n && !writeAt(element, ref.referenceField, i, r - 1, status))
      return failAt(status, writeChain, 0);
  }
  return 0;
}

constexpr ValueReference kToleranceValues{"LNBTOL", nullptr, {}, "LNMVAL", 61, 62};
// Two codes are wanted, 12 and 1; the second 1 only fills the third slot.
constexpr ValueReference kSubTextValues{"LNBTXT", "LORTXT", {12, 1, 1}, "LNTREL", 81, 82};
constexpr ValueReference kValueValues{"LNBVAL", "LTPVAL", {1, 6, 10}, "LNVREL", 51, 52};

// The value references after value N left its block: LNVREL, LNTREL, LNMVAL.
bool renumberValueReferences(const std::int32_t* element, const std::int32_t* n,
                             std::int32_t* status) {
  // Stops at the first failure: the fields after it keep their old numbers, and those before it
  // stay renumbered.
  return !calleeFailed(tcgib3(element, n, status), status) &&
         !calleeFailed(tcgib2(element, n, status), status) &&
         !calleeFailed(tcgib1(element, n, status), status);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgidt(const std::int32_t* element, const std::int32_t* n,
                            const std::int32_t* indblc, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Must come before the table lookup, since INDBLC is used directly as a row number.
  if (!items::isBlock(*indblc)) return failAt(status, kStepChain, 0, kBadBlock);
  // The indicator is not the block number: block 1 gives 5, while 2 and 3 give themselves.
  const std::int32_t indicator = items::kItemBlocks[*indblc].indicator;
  // The item goes first, then the leaves are renumbered, then the parameter records. If the
  // removal fails, no reference has been lowered. Tolerances skip tcgip1.
  if (calleeFailed(tcbdix(element, &indicator, n, status), status) ||
      calleeFailed(tcgibt(element, n, indblc, status), status) ||
      (*indblc != items::kToleranceBlock &&
       calleeFailed(tcgip1(element, n, indblc, status), status)))
    return failAt(status, kStepChain, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgid5(const std::int32_t* element, const std::int32_t* n,
                            const std::int32_t* indblc, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // tcgidt has already refused a bad INDBLC, so the comparison sees a known block. Only the
  // removal of a value touches the value references.
  if (calleeFailed(tcgidt(element, n, indblc, status), status) ||
      (*indblc == items::kValueBlock && !renumberValueReferences(element, n, status)))
    return failAt(status, kStepChain, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgid55(const std::int32_t* element, const std::int32_t* n,
                             const std::int32_t* indblc, const std::int32_t* count,
                             const std::int32_t* kinds, const std::int32_t* positions,
                             std::int32_t* items, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t b = *indblc;
  // The parameter items hides the namespace alias in ordinary use, but a name before :: is looked
  // up only among namespaces, types and templates. So items:: reaches the block tables and
  // items[...] the caller's array.
  if (!items::isBlock(b)) return failAt(status, kStepChain, 0, kBadBlock);
  const std::int32_t indicator = items::kItemBlocks[b].indicator;
  // The item leaves the model here, yet tcgibt is not called: the lowered leaf numbers exist only
  // in the caller's ITEMS until the caller stores them.
  if (calleeFailed(tcbdix(element, &indicator, n, status), status))
    return failAt(status, kStepChain, 0);
  for (std::int32_t i = 0; i < *count; ++i) {
    // Positions count from 1, and a leaf with a position below 1 has no entry to lower.
    if (!items::showsItemOf(kinds[i], b) || positions[i] < 1) continue;
    std::int32_t& item = items[positions[i] - 1];
    // With N = 5 and position 4, items[3] = 6 becomes 5. Each leaf needs a position of its own, as
    // a shared entry would be lowered once per leaf.
    if (item > *n) --item;
  }
  // Tolerances have neither a tcgip1 step nor value references to follow, as in tcgidt and tcgid5.
  if (b == items::kToleranceBlock) return 0;
  if (calleeFailed(tcgip1(element, n, indblc, status), status) ||
      (b == items::kValueBlock && !renumberValueReferences(element, n, status)))
    return failAt(status, kStepChain, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgibt(const std::int32_t* element, const std::int32_t* n,
                            const std::int32_t* indblc, std::int32_t* status) KOR_ENTRY {
  // walkLeaves assigns its leaf argument only when searching, so this is never filled.
  std::int32_t unused = 0;
  return walkLeaves(Selector::kRenumber, element, *n, *indblc, &unused, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgebt(const std::int32_t* element, const std::int32_t* n,
                            const std::int32_t* indblc, std::int32_t* leaf,
                            std::int32_t* status) KOR_ENTRY {
  return walkLeaves(Selector::kFind, element, *n, *indblc, leaf, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgib1(const std::int32_t* element, const std::int32_t* n,
                            std::int32_t* status) KOR_ENTRY {
  return renumberReferences(kToleranceValues, element, *n, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgib2(const std::int32_t* element, const std::int32_t* n,
                            std::int32_t* status) KOR_ENTRY {
  return renumberReferences(kSubTextValues, element, *n, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgib3(const std::int32_t* element, const std::int32_t* n,
                            std::int32_t* status) KOR_ENTRY {
  return renumberReferences(kValueValues, element, *n, status);
} KOR_ENTRY_END

}  // extern "C"
