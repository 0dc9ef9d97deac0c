// Attachment lines of texts, GDT elements and notes (tcgclt) with their
// steps: the line's segments and points (tcgirx), its style from the
// current set (tcgicg), how it is attached (tcgira) and its terminator
// symbol (tcgiya, whose kind and position tcgiy2 and style tcgiy1 write).
#include <cstdint>
#include <string>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/attachment_line_tables.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;
namespace tables = kor::element::attachment_tables;

constexpr std::int32_t kInteger = 4, kReal = 8;
// Passed as the trailing length argument of the named accesses, so a field name used with them
// must have exactly six characters.
constexpr std::size_t kNameLength = 6;

// Exits of each routine, in chain order.
constexpr std::int32_t kLineChain[] = {130, 42, 41, 11, 2};
// Positions in kLineChain, in the same order: kLineStep is 130, kCountWrite 42, kCountRead 41,
// kTypeRead 11 and kLineClass 2. The other chains are addressed by plain numbers, so their order
// matters just as much.
enum LineExit : std::size_t { kLineStep, kCountWrite, kCountRead, kTypeRead, kLineClass };
constexpr std::int32_t kPointChain[] = {42, 131};
constexpr std::int32_t kRead91[] = {91};
constexpr std::int32_t kWrite131[] = {131};
constexpr std::int32_t kWrite42[] = {42};
constexpr std::int32_t kSymbolChain[] = {124, 42, 41};
constexpr std::int32_t kKindChain[] = {42, 91};
constexpr std::int32_t kStyleChain[] = {131, 91};
constexpr std::int32_t kRefused[] = {1};
constexpr std::int32_t kRefusedClass[] = {2};
constexpr std::int32_t kBeyondLimits[] = {129};

constexpr double kPi = 3.141592653589793;

// Reads a single integer field and answers true on success. The delivered count is required by the
// access but not examined.
bool readOne(const std::int32_t* element, const char* name, std::int32_t* value,
             std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(
      tcbrte(element, name, &kInteger, &one, value, &delivered, status, kNameLength), status);
}
// The counterpart of readOne, with the same meaning of the answer; the value is passed by address
// from the local copy.
bool writeOne(const std::int32_t* element, const char* name, std::int32_t value,
              std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return !calleeFailed(
      tcbmte(element, name, &kInteger, &one, &value, &delivered, status, kNameLength), status);
}
// One occurrence addressed by DIMS indices, the innermost first.
template <class T>
bool writeAt(const std::int32_t* element, const char* name, std::int32_t dims,
             const std::int32_t* at, T value, std::int32_t* status) {
  // The access type follows from the size of T alone: eight bytes are written as a real, anything
  // else as a 32-bit integer. Use it with double and std::int32_t only.
  const std::int32_t type = sizeof(T) == 8 ? kReal : kInteger;
  return !calleeFailed(tcbmue(element, name, &type, &dims, at, &value, status, kNameLength),
                       status);
}

// The work list of one new line: segment types and arc centres of the
// longest line (16 points, 15 segments).
struct LineWorkList {
  std::int32_t types[tables::kMostSegments];
  double centres[2 * tables::kMostSegments];
  LineWorkList() {
    for (std::int32_t i = 0; i < tables::kMostSegments; ++i) {
      // Every segment starts as type 1 with centre (-1, -1). writeLines stores centres only for
      // segments of type 2, so these placeholders do not reach the element.
      types[i] = 1;
      centres[2 * i] = centres[2 * i + 1] = -1.0;
    }
  }
};

// Adds one line behind the existing ones. All arguments are checked before the first write; after
// that the line count is raised and four steps fill in the line. It does not undo anything itself:
// that is left to the guard in tcgclt.
std::int32_t addLine(const std::int32_t* element, std::int32_t pointing, std::int32_t points,
                     const double* xy, std::int32_t attachType, std::int32_t attachNumber,
                     std::int32_t* status) {
  *status = 0;
  kor::element::AnnotationWorkRecord& record = annotationWorkRecord();
  const LineWorkList work;

  const std::int32_t textsAndGdt = 1;
  std::int32_t elementClass = 0;
  if (calleeFailed(tcgict(element, &textsAndGdt, &elementClass, status), status))
    return failAt(status, kLineChain, kLineClass);
  std::int32_t type = 0;
  if (!readOne(element, "LTYPLM", &type, status)) return failAt(status, kLineChain, kTypeRead);
  // These three types are refused with exit 2, the same number as a failed class check, but with a
  // message of their own.
  if (type == 9 || type == 16 || type == 18)
    return failAt(status, kRefusedClass, 0, "UN TEXTE DATA NE PEUT PAS AVOIR DE LIGNE D'ATTACHE");

  if (pointing < 1 || pointing > 4)
    return failAt(status, kRefused, 0, "LE PARAMETRE DU FLAG POINTAGE NE VAS PAS,IFLCPA:",
                  {kor::errInt(" VAL02", pointing)});
  constexpr char kBadPoints[] = "LE PARAMETRE NOMBRE DE POINTS NE VA PAS,INBPTA:";
  // Too few points exit with 1, too many with 129, so a caller can tell a bad argument from a
  // limit. The upper limit of 16 points also keeps the segments within the 15 entries of the work
  // list.
  if (points < 1) return failAt(status, kRefused, 0, kBadPoints, {kor::errInt(" VAL02", points)});
  if (points > tables::kMostPoints)
    return failAt(status, kBeyondLimits, 0, kBadPoints,
                  {kor::errSizedText(" VAL02", "NOUS DEPASSONS LES LIMITATIONS APPLI DE 16:"),
                   kor::errInt(" VAL03", points)});
  if (attachType < 1 || attachType > 32)
    return failAt(status, kRefused, 0, "LE PARAMETRE TYPE D ACCROCHAGE NE VAS PAS,ITYPTA:",
                  {kor::errInt(" VAL02", attachType)});
  if (attachNumber < 1)
    return failAt(status, kRefused, 0, "LE PARAMETRE NUMERO INUPTA NE VA PAS",
                  {kor::errInt(" VAL02", attachNumber)});

  std::int32_t line = 0;
  if (!readOne(element, "LNBLAT", &line, status)) return failAt(status, kLineChain, kCountRead);
  // The raised count is also the number of the new line: with 31 lines present the new one is 32
  // and accepted, with 32 present it would be 33 and is refused before anything is written.
  ++line;
  if (line > tables::kMostLines)
    return failAt(status, kBeyondLimits, 0,
                  "LE NOMBRE DE LIGNE D ATTACHE DEMANDEE DEPASSE LA LIMITATION");
  if (!writeOne(element, "LNBLAT", line, status)) return failAt(status, kLineChain, kCountWrite);

  // Must be set before the steps run, because writeLines takes the line type from elementClass in
  // the shared record and not from an argument.
  record.elementClass = elementClass;
  record.elementType = type;
  // Sixteen points give 15 segments. The kind 4 selects the attachment-line row of the style
  // table.
  const std::int32_t one = 1, segments = points - 1, kind = 4;
  const std::int32_t unused = 0;
  // The steps run in order and stop at the first failure. For the single line the segment number
  // serves twice, as the line's count and as the row length of the arrays.
  if (calleeFailed(tcgirx(element, &line, &one, &segments, work.types, xy, work.centres,
                          &segments, status),
                   status) ||
      calleeFailed(tcgicg(element, &kind, &line, &one, status), status) ||
      calleeFailed(tcgira(element, &line, &attachType, &attachNumber, &unused, status), status) ||
      calleeFailed(tcgiya(element, &type, &pointing, status), status))
    return failAt(status, kLineChain, kLineStep);
  return 0;
}

// Writes LINES consecutive lines starting at number FIRST. The limit is tested as first > 32 -
// lines + 1 so that first + lines cannot overflow; with two lines, first may be at most 31.
std::int32_t writeLines(const std::int32_t* element, std::int32_t first, std::int32_t lines,
                        const std::int32_t* counts, const std::int32_t* types, const double* xy,
                        const double* centres, std::int32_t row, std::int32_t* status) {
  *status = 0;
  // Every line and segment must fit the block and the caller's rows.
  if (row < 0 || row > tables::kMostSegments || lines < 0 || first < 1 ||
      first > tables::kMostLines - lines + 1)
    return failAt(status, kRefused, 0, "LIGNES D'ATTACHE HORS LIMITES",
                  {kor::errInt("I2NLAT", first), kor::errInt("I2NBLA", lines)});
  // All counts are checked before the first write, so a bad count in a later line does not leave
  // earlier lines written. A count of 0 is allowed.
  for (std::int32_t j = 0; j < lines; ++j)
    if (counts[j] < 0 || counts[j] > row)
      return failAt(status, kRefused, 0, "NOMBRE DE SEGMENTS HORS LIMITES",
                    {kor::errInt("I2NSEG", counts[j])});

  // Comes from the shared record, so a caller of tcgirx must have set elementClass beforehand, as
  // addLine does.
  const std::int32_t lineType = annotationWorkRecord().elementClass == 2 ? 2 : 1;
  std::int32_t dimension = 0;
  if (calleeFailed(tcbupx(element, "LTPLAT", &dimension, status, kNameLength), status))
    return failAt(status, kPointChain, 1);
  for (std::int32_t j = 0; j < lines; ++j) {
    const std::int32_t c = first + j, n = counts[j];
    if (!writeAt(element, "LTYLAT", 1, &c, lineType, status) ||
        !writeAt(element, "LNSLAT", 1, &c, n, status))
      return failAt(status, kPointChain, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
      // Rows have a fixed length of ROW whatever the line's own count is: with row 5, segment 2 of
      // the second line is types[1 * 5 + 2 - 1], entry 6.
      const std::int32_t segmentType = types[j * row + i - 1];
      // The indices run from the innermost out: segment, then line. For the coordinates the
      // component k comes before both.
      const std::int32_t at[2] = {i, c};
      if (!writeAt(element, "LTPLAT", 2, at, segmentType, status))
        return failAt(status, kPointChain, 0);
      // Only segments of type 2 carry a centre; for the others the values in the caller's array
      // are ignored.
      if (segmentType != 2) continue;
      for (std::int32_t k = 1; k <= 2; ++k) {
        const std::int32_t at3[3] = {k, i, c};
        if (!writeAt(element, "LXYLAC", 3, at3, centres[2 * (j * row + i - 1) + k - 1], status))
          return failAt(status, kPointChain, 0);
      }
    }
    for (std::int32_t i = 1; i <= n; ++i)
      for (std::int32_t k = 1; k <= 2; ++k) {
        const std::int32_t at3[3] = {k, i, c};
        // Point rows are one longer than segment rows. With row 3 each line has room for four
        // points, so the second line starts at xy[2 * (1 * 4)], entry 8.
        if (!writeAt(element, "LXYLAT", 3, at3, xy[2 * (j * (row + 1) + i - 1) + k - 1], status))
          return failAt(status, kPointChain, 0);
      }
  }
  return 0;
}

// Reads thickness, colour and texture from the current set once and applies them to the chosen
// lines. The three reads come first, so a refused read leaves no line restyled.
std::int32_t styleLines(const std::int32_t* element, std::int32_t kind, std::int32_t first,
                        std::int32_t lines, std::int32_t* status) {
  *status = 0;
  const tables::LineStyleNames& names = tables::lineStyleNames(kind);
  double thickness = 0;
  std::int32_t colour = 0, texture = 0;
  // The result is tested with the status word: a refused read leaves it 0.
  if (calleeFailed(readCurrentSet(names.thickness, kReal, 1, &thickness, status), status))
    return failAt(status, kRead91, 0, std::string("LECTURE DE ") + names.thickness);
  if (calleeFailed(readCurrentSet(names.colour, kInteger, 1, &colour, status), status))
    return failAt(status, kRead91, 0, std::string("LECTURE DE ") + names.colour);
  if (calleeFailed(readCurrentSet(names.texture, kInteger, 1, &texture, status), status))
    return failAt(status, kRead91, 0, std::string("LECTURE DE ") + names.texture);
  // Kinds 3 and 4 style the given lines, any other kind line 1.
  const bool given = kind == 3 || kind == 4;
  const std::int32_t from = given ? first : 1, count = given ? lines : 1;
  const std::int32_t mode = 2;
  for (std::int32_t line = from; line < from + count; ++line)
    if (calleeFailed(tcbmgr(element, &kind, &line, &thickness, &colour, &texture, &mode, status),
                     status))
      return failAt(status, kWrite131, 0, "MODIFICATION DU STYLE DE LA LIGNE D'ATTACHE");
  return 0;
}

// Adds a terminator symbol. The pointing flag is checked again here because tcgiya can be called
// without addLine, and symbolKind would answer 0 for a flag outside 1 to 4.
std::int32_t addSymbol(const std::int32_t* element, std::int32_t annotationType,
                       std::int32_t pointing, std::int32_t* status) {
  *status = 0;
  if (pointing < 1 || pointing > 4)
    return failAt(status, kRefused, 0, "LE PARAMETRE DU FLAG POINTAGE NE VAS PAS,IFLCPA:",
                  {kor::errInt(" VAL02", pointing)});
  std::int32_t s = 0;
  if (!readOne(element, "LNBRSY", &s, status)) return failAt(status, kSymbolChain, 2);
  // As with the lines, the raised count is the number of the new symbol, and the two steps below
  // address the symbol by it.
  ++s;
  if (!writeOne(element, "LNBRSY", s, status)) return failAt(status, kSymbolChain, 1);
  // Type 13 with pointing 3 gives kind 8 and so size class 4; type 12 gives kind 10 with any flag,
  // and size class 2.
  const std::int32_t kind = tables::symbolKind(annotationType, pointing);
  const std::int32_t sizeClass = tables::sizeClass(kind);
  const std::int32_t position = 1;
  // The style step takes its choice by the annotation type.
  annotationWorkRecord().elementType = annotationType;
  // Kind and position are written before the style. Both calls receive the same kind, which picks
  // the field value in the first and the array names in the second.
  if (calleeFailed(tcgiy2(element, &s, &position, &kind, status), status) ||
      calleeFailed(tcgiy1(element, &s, &sizeClass, &kind, status), status))
    return failAt(status, kSymbolChain, 0);
  return 0;
}

// Writes the kind and, for the low kinds only, a position and an orientation. The kinds that
// symbolKind yields for a valid flag are 6 to 10, so a call from addSymbol writes just LFASYM; the
// rest applies to direct callers of tcgiy2.
std::int32_t symbolKindAndPosition(const std::int32_t* element, std::int32_t s,
                                   std::int32_t position, std::int32_t kind,
                                   std::int32_t* status) {
  *status = 0;
  if (kind < 1 || kind > tables::kSymbolKinds)
    return failAt(status, kRefused, 0, "TYPE DE SYMBOLE HORS LIMITES", {kor::errInt("I2TYSY", kind)});
  // Selects the set held in memory for the current-set reads. The word is shared and is not put
  // back afterwards.
  annotationWorkRecord().holderWord = 2;
  if (kind <= 4) {
    std::int32_t p = 0;
    if (calleeFailed(readCurrentSet("USYPOS", kInteger, 1, &p, status), status))
      return failAt(status, kKindChain, 1, "LECTURE DE USYPOS");
    // A setting of 3 is treated like 1, and neither writes anything. A setting of 2 writes LYMBIN
    // and turns the symbol by pi; higher values write LYMBIN alone.
    if (p == 3) p = 1;
    if (p >= 2) {
      if (!writeOne(element, "LYMBIN", p, status)) return failAt(status, kKindChain, 0);
      if (p == 2 && !writeAt(element, "LORSYM", 1, &s, kPi, status))
        return failAt(status, kKindChain, 0);
    }
  }
  // Position 1 is not written, so the field then keeps what it already holds. Kind 5 is included
  // here although it is left out of the USYPOS step.
  if (kind <= 5 && position > 1 && !writeAt(element, "LPOPOS", 1, &s, position, status))
    return failAt(status, kKindChain, 0);
  if (!writeAt(element, "LFASYM", 1, &s, kind, status)) return failAt(status, kKindChain, 0);
  return 0;
}

// Value AT (1 up to the count the read declares) of the current-set array
// NAME; a value the array does not hold fails at 91.
template <class T>
std::int32_t arrayEntry(const char* name, std::int32_t at, T* value, std::int32_t* status) {
  // Zeroed so that no entry is undefined if the read delivers fewer values than the array has room
  // for.
  T values[tables::kArrayRoom] = {};
  const std::int32_t type = sizeof(T) == 8 ? kReal : kInteger;
  if (calleeFailed(readCurrentSet(name, type, tables::kArrayRoom, values, status), status))
    return failAt(status, kStyleChain, 1, std::string("LECTURE DE ") + name);
  // The read leaves its declared count in the shared record, so it has to be picked up here,
  // before another read replaces it.
  const std::int32_t declared = annotationWorkRecord().declaredCount;
  // The index is held against both the declared count and the local room, as the set may declare
  // more than the 128 values that fit.
  if (at < 1 || at > declared || at > tables::kArrayRoom)
    return failAt(status, kStyleChain, 1, std::string("INDICE HORS DU TABLEAU ") + name,
                  {kor::errInt("I2INDI", at), kor::errInt("I2NBVA", declared)});
  *value = values[at - 1];
  return 0;
}

// Collects the symbol's style from the current set and writes it in one call. Size class and kind
// are checked first because they become characters in the array names, where a value out of range
// would name some other array.
std::int32_t symbolStyle(const std::int32_t* element, std::int32_t s, std::int32_t sizeClass,
                         std::int32_t kind, std::int32_t* status) {
  *status = 0;
  if (kind < 1 || kind > tables::kSymbolKinds || sizeClass < 1 || sizeClass > tables::kSizeClasses)
    return failAt(status, kRefused, 0, "TYPE OU TAILLE DE SYMBOLE HORS LIMITES",
                  {kor::errInt("I2TYSY", kind), kor::errInt("I2TASY", sizeClass)});
  kor::element::AnnotationWorkRecord& record = annotationWorkRecord();
  record.holderWord = 2;
  // Not an argument: the annotation type must already be in the shared record, and addSymbol puts
  // it there just before the call.
  const std::int32_t type = record.elementType;
  // Types 4 and 9 and above take the first value of the per-type arrays.
  const std::int32_t perType = tables::takesFirstValue(type) ? 1 : type;
  std::int32_t choice = 0;
  // Returns 1 directly because arrayEntry has already reported the failure.
  if (arrayEntry(tables::choiceArray(kind).c_str(), perType, &choice, status) != 0) return 1;
  // The choice is kept apart from the index used for the lookup. For types 4 and 9 and above a
  // choice of 0 reads entry 1, yet 0 is what gets written to the symbol. For the other types a
  // choice of 0 is out of range and fails at 91.
  std::int32_t lookup = choice;
  if (tables::takesFirstValue(type) && choice == 0) lookup = 1;

  // The size class becomes the last character of the names, so class 4 reads SSYLO4, SSYAN4 and so
  // on. One digit is enough as the class is at most 6.
  const std::string z(1, static_cast<char>('0' + sizeClass));
  double length = 0, angle = 0, thickness = 0, scale = 0;
  std::int32_t colour = 0, texture = 0;
  // The first five arrays are indexed by the choice, the scale by the annotation type. For kind 8
  // the choice comes from SNMSC2 and the scale from SECSM3. The chain stops at the first value
  // that cannot be read.
  if (arrayEntry(("SSYLO" + z).c_str(), lookup, &length, status) != 0 ||
      arrayEntry(("SSYAN" + z).c_str(), lookup, &angle, status) != 0 ||
      arrayEntry(("SSYEP" + z).c_str(), lookup, &thickness, status) != 0 ||
      arrayEntry(("SSYCO" + z).c_str(), lookup, &colour, status) != 0 ||
      arrayEntry(("SSYTE" + z).c_str(), lookup, &texture, status) != 0 ||
      arrayEntry(tables::scaleArray(kind).c_str(), perType, &scale, status) != 0)
    return 1;
  // Reached only with all values in hand, so a missing entry leaves the style of the symbol
  // unwritten.
  if (calleeFailed(tcbmgy(element, &s, &choice, &thickness, &colour, &texture, &length, &angle,
                          &scale, status),
                   status))
    return failAt(status, kStyleChain, 0, "MODIFICATION DU STYLE DU SYMBOLE");
  return 0;
}

}  // namespace

extern "C" {

// A failed line leaves the element as it found it.
KOR_API std::int32_t tcgclt(const std::int32_t* element, const std::int32_t* /*unused*/,
                            const std::int32_t* pointing, const std::int32_t* points,
                            const double* xy, const std::int32_t* attachType,
                            const std::int32_t* attachNumber, std::int32_t* status) KOR_ENTRY {
  // The guard has to exist before addLine raises the line count, and finish needs the result to
  // decide whether the element is restored.
  kor::element::RestoreGuard guard(*element);
  return guard.finish(addLine(element, *pointing, *points, xy, *attachType, *attachNumber, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgirx(const std::int32_t* element, const std::int32_t* first,
                            const std::int32_t* lines, const std::int32_t* counts,
                            const std::int32_t* types, const double* xy, const double* centres,
                            const std::int32_t* row, std::int32_t* status) KOR_ENTRY {
  // Has no guard of its own: if a write fails partway, undoing the earlier ones is up to the
  // caller, as tcgclt does for its line.
  return writeLines(element, *first, *lines, counts, types, xy, centres, *row, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgicg(const std::int32_t* element, const std::int32_t* kind,
                            const std::int32_t* first, const std::int32_t* lines,
                            std::int32_t* status) KOR_ENTRY {
  return styleLines(element, *kind, *first, *lines, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgira(const std::int32_t* element, const std::int32_t* line,
                            const std::int32_t* attachType, const std::int32_t* attachNumber,
                            const std::int32_t* /*unused*/, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The values are written as given; the range checks on attachment type and number are in
  // addLine, so a direct caller must make its own.
  if (!writeAt(element, "LDRNUM", 1, line, *attachType, status) ||
      !writeAt(element, "LDRSEL", 1, line, *attachNumber, status))
    return failAt(status, kWrite42, 0);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgiya(const std::int32_t* element, const std::int32_t* annotationType,
                            const std::int32_t* pointing, std::int32_t* status) KOR_ENTRY {
  // The annotation type passed here also replaces elementType in the shared record, where the
  // style step looks for it.
  return addSymbol(element, *annotationType, *pointing, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgiy2(const std::int32_t* element, const std::int32_t* symbol,
                            const std::int32_t* position, const std::int32_t* kind,
                            std::int32_t* status) KOR_ENTRY {
  return symbolKindAndPosition(element, *symbol, *position, *kind, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgiy1(const std::int32_t* element, const std::int32_t* symbol,
                            const std::int32_t* sizeClass, const std::int32_t* kind,
                            std::int32_t* status) KOR_ENTRY {
  // Takes no annotation type, so a direct caller must first set elementType in the shared record.
  return symbolStyle(element, *symbol, *sizeClass, *kind, status);
} KOR_ENTRY_END

}  // extern "C"
