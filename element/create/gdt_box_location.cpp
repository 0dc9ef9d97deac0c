// Where things are in the label of a GDT element: the form of line 2 and
// its group (tcgig7), the kind of the box at a position (tcgig5), the
// element of a box (tcgig6) and the box of a sub-text of a line (tcgig4).
// Reads only.
#include <cstdint>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;
namespace locate = kor::element::locate;

// Exits of tcgig4 and tcgig7, in chain order.
constexpr std::int32_t kLocateChain[] = {11, 131, 81};
// Positions in kLocateChain. compositeFrame returns these values directly, so its callers can hand
// them to failAt with the same chain.
enum LocateExit : std::size_t { kStandardRead, kFrameNumber, kRead };
// Exits of tcgig6, in chain order.
constexpr std::int32_t kBoxChain[] = {81, 130};
// Positions in kBoxChain: a failed member read reports 81, a failed translation or line search
// 130.
enum BoxExit : std::size_t { kBoxRead, kBoxStep };
constexpr std::int32_t kArgument[] = {1};
constexpr std::int32_t kNoSuchLine[] = {3};

constexpr std::int32_t kBoxGroupKind = 42;
constexpr std::int32_t kCompositeFrameKind = 5;
constexpr std::int32_t kWholeLabel = 1, kFirstLineGroup = 2, kSymbolBox = 3;

enum LineForm : std::int32_t { kOwnSymbol = 1, kComposite = 2, kNoSymbol = 3 };

constexpr char kNoSecondLine[] = "LA PREMIERE BOITE DE GDT DE LA DEUXIEME LIGNE N EXISTE PAS";
constexpr char kNoSecondLineForCase[] =
    "LA PREMIERE BOITE DE GDT DE LA DEUXIEME LIGNE N EXISTE PAS,IMPOSSIBLE POUR CAS DEMANDE";
constexpr char kNoSuchSubText[] = "LE SOUS TEXTE DEMANDE N EXISTE PAS SUR LA LIGNE";

// The box at position k (1..5) of a line numbered like line 1.
struct Box {
  std::int32_t kind;    // 1 symbol, 2 tolerance, 3 datum reference
  std::int32_t number;  // within the kind
};
constexpr std::int32_t kPositions = 5;
// Row k is position k.
constexpr Box kBoxes[kPositions + 1] = {
    /* 0 */ {0, 0},
    /* 1 */ {1, 1}, /* 2 */ {2, 1}, /* 3 */ {3, 1}, /* 4 */ {3, 2}, /* 5 */ {3, 3},
};

// The position of the box of KIND (row) and NUMBER within the kind
// (column) on a line numbered like line 1; 0 for a pair that names no box.
constexpr std::int32_t kPositionOf[4][4] = {
    /*         number 0  1  2  3 */
    /* kind 0 */ {0, 0, 0, 0},
    /* kind 1 */ {0, 1, 0, 0},
    /* kind 2 */ {0, 2, 0, 0},
    /* kind 3 */ {0, 3, 4, 5},
};
// The bounds are tested before the table is indexed, so a pair outside 1 to 3 gives 0 as well. (3,
// 2) gives 4, the second datum reference; (1, 2) gives 0, because a line has one symbol at most.
constexpr std::int32_t positionOf(std::int32_t kind, std::int32_t number) {
  return kind >= 1 && kind <= 3 && number >= 1 && number <= 3 ? kPositionOf[kind][number] : 0;
}

// Whether element 3's frame is the standard's composite-frame description.
// Answers the exit of the failing read, or -1.
int compositeFrame(const std::int32_t* element, bool* composite, std::int32_t* status) {
  // Compares two numbers: the frame on element 3, and the number that the element's standard gives
  // for frame kind 5. The composite flag is set only when -1 is returned.
  std::int32_t frame = 0, standard = 0, compositeNumber = 0;
  double value = 0;
  if (!locate::readFrame(element, kSymbolBox, &frame, status)) return kRead;
  if (!locate::readField(element, "LNMSTD", &standard, status)) return kStandardRead;
  if (calleeFailed(tcbuen(&standard, &kCompositeFrameKind, &compositeNumber, &value, status),
                   status))
    return kFrameNumber;
  *composite = frame == compositeNumber;
  return -1;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgig7(const std::int32_t* element, std::int32_t* lineGroup,
                            std::int32_t* lineForm, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *lineForm = kOwnSymbol;
  std::int32_t lines = 0;
  // The members of the whole-label group are the line groups, so this count is the number of
  // lines.
  if (calleeFailed(tcgjlg(element, &kWholeLabel, &lines, status), status))
    return failAt(status, kLocateChain, kRead);
  bool composite = false;
  if (const int exit = compositeFrame(element, &composite, status); exit >= 0)
    return failAt(status, kLocateChain, static_cast<std::size_t>(exit));
  if (composite) *lineForm = kComposite;
  if (lines < 2) {
    if (!composite) return failAt(status, kNoSuchLine, 0, kNoSecondLine);
    *lineGroup = kFirstLineGroup;
    return 0;
  }
  // With more than two line groups the answer is group 2, and the form stays as the frame test
  // left it.
  if (lines > 2) {
    *lineGroup = kFirstLineGroup;
    return 0;
  }
  std::int32_t first = 0, kind = 0;
  if (!locate::readMember(element, 2, kWholeLabel, lineGroup, status) ||
      !locate::readMember(element, 1, *lineGroup, &first, status) ||
      !locate::readKind(element, first, &kind, status))
    return failAt(status, kLocateChain, kRead);
  // A first member of kind 42 is a box group, not a symbol. This test comes after the composite
  // one and overrides it; tcgig6 shifts positions alike for both forms.
  if (kind == kBoxGroupKind) *lineForm = kNoSymbol;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgig5(const void*, const void*, const std::int32_t* position,
                            const std::int32_t* lineForm, const void*, std::int32_t* kind,
                            std::int32_t* number, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Without a symbol box everything moves up by one: position 1 becomes k = 2, the tolerance box,
  // and position 4 becomes k = 5, the third datum reference. Position 5 gives 6 and is refused.
  const std::int32_t k = *position + (*lineForm == kNoSymbol ? 1 : 0);
  if (k < 1 || k > kPositions)
    return failAt(status, kArgument, 0, "LA POSITION DE LA BOITE NE CORRESPOND A RIEN",
                  {kor::errInt(" VAL02", *position), kor::errInt(" VAL03", *lineForm)});
  *kind = kBoxes[k].kind;
  *number = kBoxes[k].number;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgig6(const std::int32_t* element, const std::int32_t* line,
                            const std::int32_t* kind, const std::int32_t* number,
                            std::int32_t* box, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t lineGroup = kFirstLineGroup;
  // Kind and number are turned into a position first, so a pair that names no box is refused
  // before anything is read.
  std::int32_t p = positionOf(*kind, *number);
  if (p == 0) return failAt(status, kBoxChain, kBoxStep, "LA TRADUCTION C EST MAL PASSE ");
  if (*line == 2) {
    std::int32_t form = 0;
    if (calleeFailed(tcgig7(element, &lineGroup, &form, status), status))
      return failAt(status, kBoxChain, kBoxStep);
    if (form == kComposite && lineGroup == kFirstLineGroup && p > 1)
      return failAt(status, kArgument, 0, "ERREUR D ARGUMENT SUR TYPE DE BOITE");
    // Without a symbol box of its own, line 2's group starts with the
    // tolerance box.
    if ((form == kComposite || form == kNoSymbol) && p > 1) --p;
  }
  if (!locate::readMember(element, p, lineGroup, box, status))
    return failAt(status, kBoxChain, kBoxRead);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgig4(const std::int32_t* element, const std::int32_t* line,
                            const std::int32_t* subText, std::int32_t* index,
                            std::int32_t* position, std::int32_t* subTextElement,
                            std::int32_t* lineForm, std::int32_t* box,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *lineForm = kOwnSymbol;
  std::int32_t lineGroup = kFirstLineGroup;
  const std::int32_t s = *subText;
  if (*line != 1 && *line != 2)
    return failAt(status, kArgument, 0, "LE NUMERO DE LIGNE DEMANDE NE CORRESPOND A RIEN",
                  {kor::errInt(" VAL02", *line)});
  // Sub-texts count from 1 along the whole line. The upper limit shows only once the members have
  // been counted, at the end of the loop.
  if (s < 1) return failAt(status, kArgument, 0, kNoSuchSubText, {kor::errInt(" VAL02", s)});
  // The symbol box of line 1 is its own sub-text element.
  const auto symbolBox = [&] {
    *index = 1;
    *position = 1;
    *subTextElement = kSymbolBox;
    *box = kSymbolBox;
    return 0;
  };
  if (*line == 1 && s == 1) return symbolBox();
  if (*line == 2) {
    std::int32_t lines = 0;
    if (calleeFailed(tcgjlg(element, &kWholeLabel, &lines, status), status))
      return failAt(status, kLocateChain, kRead);
    if (lines < 2 && s > 1) return failAt(status, kNoSuchLine, 0, kNoSecondLineForCase);
    bool composite = false;
    if (const int exit = compositeFrame(element, &composite, status); exit >= 0)
      return failAt(status, kLocateChain, static_cast<std::size_t>(exit));
    if (composite) {
      *lineForm = kComposite;
      if (s == 1) return symbolBox();
    } else if (lines < 2) {
      return failAt(status, kNoSuchLine, 0, kNoSecondLineForCase);
    }
    // At least two lines exist by now, as the cases with fewer have returned above, so member 2
    // can be read.
    if (!locate::readMember(element, 2, kWholeLabel, &lineGroup, status))
      return failAt(status, kLocateChain, kRead);
  }

  std::int32_t members = 0;
  if (calleeFailed(tcgjlg(element, &lineGroup, &members, status), status))
    return failAt(status, kLocateChain, kRead);
  // The shared symbol has used up sub-text 1 of a composite line, so counting starts at 1. If the
  // first box holds one sub-text, s = 2 is found there with index 1 and position 2.
  std::int32_t count = *lineForm == kComposite ? 1 : 0;
  for (std::int32_t k = 1; k <= members; ++k) {
    std::int32_t member = 0, held = 0;
    if (!locate::readMember(element, k, lineGroup, &member, status))
      return failAt(status, kLocateChain, kRead, "LECTURE ADRESSE DES ELEMENTS DE LA LIGNE ");
    if (calleeFailed(tcgjlg(element, &member, &held, status), status))
      return failAt(status, kLocateChain, kRead);
    const std::int32_t before = count;
    count += held;
    // The first member whose running total reaches s holds the sub-text. With members holding 1, 2
    // and 1 sub-texts, s = 3 stops at the second: the total was 1 before it, so the index is 2.
    if (s > count) continue;
    *position = *lineForm == kComposite ? k + 1 : k;
    *index = s - before;
    *box = member;
    if (*line == 2 && *lineForm != kComposite) {
      // The form depends on the first member of the line, not on the one found. When k is 1 they
      // are the same and the extra read is saved.
      std::int32_t first = member, kind = 0;
      if ((k != 1 && !locate::readMember(element, 1, lineGroup, &first, status)) ||
          !locate::readKind(element, first, &kind, status))
        return failAt(status, kLocateChain, kRead);
      if (kind == kBoxGroupKind) *lineForm = kNoSymbol;
    }
    if (s == 1 && *lineForm == kOwnSymbol) {
      *subTextElement = member;
    } else if (!locate::readMember(element, *index, member, subTextElement, status)) {
      return failAt(status, kLocateChain, kRead, "LECTURE DE LREELM EN 624");
    }
    return 0;
  }
  // Reached when the members ran out before the count got to s.
  return failAt(status, kArgument, 0, kNoSuchSubText);
} KOR_ENTRY_END

}  // extern "C"
