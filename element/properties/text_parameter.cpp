// One standard parameter of a text element by name, with the two names that
// also act on the element's own fields: UPACLN, its line spacing LININT,
// and SJUSTE, the justification that its lines of kind 18 take.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

// Both tables go to failAt with index 0: the first for a refused argument, the second when a
// called routine has failed.
constexpr std::int32_t kArgumentChain[] = {1};
constexpr std::int32_t kCalleeChain[] = {130};
// rewriteLines compares this with each LTYELM entry; lines of another kind are neither read nor
// written.
constexpr std::int32_t kLineKind = 18;
constexpr std::int32_t kFixedKinds = 20;

enum Mode : std::int32_t { kRead = 1, kWrite = 2 };

// The refused value travels with the message under VAL02, so the caller sees which number was
// turned down.
std::int32_t refuse(std::int32_t* status, const char* message, std::int32_t value) {
  return failAt(status, kArgumentChain, 0, message, {kor::errInt(" VAL02", value)});
}
std::int32_t calleeFailure(std::int32_t* status) { return failAt(status, kCalleeChain, 0); }

// The justification of the caller's value, read by its type code (1, 2 or 4
// bytes); false for any other type code.
bool justificationOf(std::int32_t kind, const void* value, std::int32_t* j) {
  // The caller's pointer has no promised alignment, so the wider types are copied bytewise. A byte
  // is read unsigned (255 stays 255), while a 2-byte value keeps its sign. An unknown code leaves
  // J untouched.
  switch (kind) {
    case 1: *j = *static_cast<const std::uint8_t*>(value); return true;
    case 2: { std::int16_t v; std::memcpy(&v, value, sizeof v); *j = v; return true; }
    case 4: std::memcpy(j, value, sizeof *j); return true;
    default: return false;
  }
}

// Rewrites every line of kind 18 of the element's text-line table through
// the element-link record: CHANGE(link) on each.
template <class Change>
std::int32_t rewriteLines(const std::int32_t* element, std::int32_t* status, Change change) {
  std::int32_t n = 0;
  if (calleeFailed(tcgjll(element, &n, status), status)) return calleeFailure(status);
  static std::int32_t fixed[kFixedKinds];
  kor::WorkArea table(fixed, kFixedKinds, kor::WorkArea::kWords32);
  // The count from tcgjll has to be reserved before the pointer is taken, since the fixed array
  // holds only 20 words.
  if (!table.reserve(n)) return calleeFailure(status);
  std::int32_t* kinds = table.as<std::int32_t>();
  const std::int32_t integer = 4;
  std::int32_t delivered = 0;
  // An element without lines skips the read; DELIVERED stays 0, the loop does not run and the
  // result is success.
  if (n > 0 &&
      calleeFailed(tcbrte(element, "LTYELM", &integer, &n, kinds, &delivered, status, 6), status))
    return calleeFailure(status);
  kor::ElementLink& link = kor::elementLink();
  for (std::int32_t i = 1; i <= std::min(n, delivered); ++i) {
    if (kinds[i - 1] != kLineKind) continue;
    // The whole record is read first, so that the fields CHANGE leaves alone go back as they were.
    // The record is reused for each line, hence it must be written back before the next read.
    if (calleeFailed(tcbrli(element, &i, &link, status), status)) return calleeFailure(status);
    change(link);
    if (calleeFailed(tcbmli(element, &i, &link, status), status)) return calleeFailure(status);
  }
  return 0;
}

std::int32_t lineSpacing(const std::int32_t* element, std::int32_t mode, std::int32_t kind,
                         std::int32_t count, void* value, std::int32_t* status) {
  // Only an 8-byte real is accepted, because exactly that many bytes are copied from or to VALUE
  // below.
  if (kind != 8) return refuse(status, "LE TYPE DE VALEUR NE CONVIENT PAS", kind);
  if (count < 1) return refuse(status, "LE NOMBRE DE VALEURS NE CONVIENT PAS", count);
  const std::int32_t real = 8, one = 1;
  std::int32_t delivered = 0;
  double old = 0;
  // The stored spacing is needed in both modes: as the answer when reading, and as the base of the
  // shift when writing. It must therefore be read before LININT is overwritten.
  if (calleeFailed(tcbrte(element, "LININT", &real, &one, &old, &delivered, status, 6), status))
    return calleeFailure(status);
  if (mode == kRead) {
    std::memcpy(value, &old, sizeof old);
    return 0;
  }
  double spacing = 0;
  std::memcpy(&spacing, value, sizeof spacing);
  // Built only on the write path and ahead of the first change, so that it covers both the LININT
  // write and the line rewrite.
  kor::element::RestoreGuard guard(*element);
  if (calleeFailed(tcbmte(element, "LININT", &real, &one, &spacing, &delivered, status, 6), status))
    return calleeFailure(status);
  // Going from 5.0 to 7.0 gives -2.0, which is added to offsetY of each line of kind 18; a smaller
  // new spacing gives a positive shift.
  const double shift = old - spacing;
  return guard.finish(rewriteLines(element, status, [&](kor::ElementLink& l) { l.offsetY += shift; }));
}

std::int32_t namedParameter(const std::int32_t* element, std::int32_t mode, const char* name,
                            std::int32_t kind, std::int32_t count, void* value,
                            std::int32_t* status) {
  // Six characters are compared, the same length that is handed to tcgiwr, so NAME must hold at
  // least six; tcgmty passes a padded buffer of eight.
  const bool justification = std::memcmp(name, "SJUSTE", 6) == 0;
  std::int32_t j = 0;
  if (justification && mode == kWrite) {
    // Checked before anything is written: J becomes two base-3 digits.
    if (count < 1) return refuse(status, "LE NOMBRE DE VALEURS NE CONVIENT PAS", count);
    if (!justificationOf(kind, value, &j))
      return refuse(status, "LE TYPE DE VALEUR NE CONVIENT PAS", kind);
    if (j < 1 || j > 3) return refuse(status, "LA JUSTIFICATION DOIT ETRE 1, 2 OU 3", j);
  }
  // Six characters without a terminator. A refused justification returns earlier and leaves the
  // previous name in the shared record.
  std::memcpy(kor::element::annotationWorkRecord().parameterName, name, 6);
  if (mode == kRead) {
    if (calleeFailed(tcgiwr(&mode, element, name, &kind, &count, value, status, 6), status))
      return calleeFailure(status);
    return 0;
  }
  kor::element::RestoreGuard guard(*element);
  if (calleeFailed(tcgiwr(&mode, element, name, &kind, &count, value, status, 6), status))
    return calleeFailure(status);
  // Other parameters have no effect on the lines, so the guard is closed here without touching the
  // line table.
  if (!justification) return guard.keep(0);
  // J was checked to be 1 to 3, so narrowing loses nothing. Entries 0 and 2 of attach both take
  // it; the others keep what was read.
  const auto code = static_cast<std::int16_t>(j);
  return guard.finish(rewriteLines(element, status, [&](kor::ElementLink& l) {
    l.attach[0] = code;
    l.attach[2] = code;
  }));
}

}  // namespace

extern "C" KOR_API std::int32_t tcgmty(const std::int32_t* element, const std::int32_t* mode,
                                       const char* name, const std::int32_t* kind,
                                       const std::int32_t* count, void* value,
                                       std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  if (*mode != kRead && *mode != kWrite)
    return failAt(status, kArgumentChain, 0, "LE SENS D'ECRITURE N'EST PAS BON");
  // NAME comes with a length and need not be terminated. Blanks first, then at most eight
  // characters: "UPACLN" of length 6 becomes "UPACLN  " and matches the comparison below.
  char padded[8];
  std::memset(padded, ' ', sizeof padded);
  std::memcpy(padded, name, std::min(sizeof padded, nameLength));
  if (std::memcmp(padded, "UPACLN  ", sizeof padded) == 0)
    return lineSpacing(element, *mode, *kind, *count, value, status);
  return namedParameter(element, *mode, padded, *kind, *count, value, status);
} KOR_ENTRY_END
