// Reads of the attachment lines of a note or a dimension: how many a note
// has, the points of a note's lines with the point each ends on, and the
// geometry, codes and function word of a dimension's two lines.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/properties/attachment_line_access.h"
#include "element/properties/element_properties.h"

namespace {

using namespace kor::element::attachment;
using kor::element::failAt;

// Every failure of a read below the type check hands 41, then 11 and 130.
constexpr std::int32_t kNoteChain[] = {41, 11, 130};
// These are indexes into kNoteChain, so their order has to follow the array: kNoteRead picks 41,
// kNoteType 11 and kNoteGuard 130.
enum NoteExit { kNoteRead, kNoteType, kNoteGuard };
// The dimension readers: 1 for the guard, 41 for a field.
constexpr std::int32_t kDimensionChain[] = {1, 41};
// Indexes into kDimensionChain, in the same order as its entries.
enum DimensionExit { kDimensionGuard, kDimensionRead };

// Bit t stands for LTYPLM value t, here 9, 16 and 18. Only typeWithoutLines reads the mask; tcgldz
// makes its own test on the type.
constexpr std::int32_t kNotTypes = (1 << 9) | (1 << 16) | (1 << 18);  // types without lines
// Tied to kBlockReals: 15 stored points plus the one end point added by tcgldz fill a block of 16
// points, or 32 reals. Raising one without the other would let a line run into the next line's
// block.
constexpr std::int32_t kMaxStoredPoints = 15;
// Number of lines the static buffers are sized for. The buffer of line ends takes twice as many
// words because it holds two words for each line.
constexpr std::int32_t kFixedCounts = 40;
constexpr std::int32_t kBlockReals = 32;  // one line of the all-lines answer: 16 points

// Reports an error that starts in this routine: the chain has the single entry NUMBER, so the
// index is 0. The result of failAt is passed on, which lets a caller write "return own(...)".
std::int32_t own(std::int32_t* status, std::int32_t number, const char* message,
                 std::initializer_list<kor::ErrorValue> values = {}) {
  const std::int32_t chain[] = {number};
  return failAt(status, chain, 0, message, values);
}

// The range test comes first because shifting a 32-bit word by a negative amount or by 32 and more
// is undefined. Type 16 shifts the mask to binary 101, whose low bit answers true; type 17 leaves
// binary 10 and answers false; type 31 or above is false without a shift.
bool typeWithoutLines(std::int32_t type) { return type >= 0 && type < 31 && ((kNotTypes >> type) & 1) != 0; }

// Shared answer for counts and line ends read from the element that do not fit together, as
// opposed to a wrong argument, which has number 1 or 2.
std::int32_t incoherent(std::int32_t* status) {
  return own(status, 3, "NOMBRE DE LIGNES DE RAPPEL INCOHERENT AVEC LE MODELE");
}

}  // namespace

// COUNT holds -1 until the number is known, so after a failure the caller finds -1, while 0 is a
// real answer: either a type without lines or a stored count of 0.
extern "C" KOR_API std::int32_t tcglda(const std::int32_t* element, std::int32_t* count,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *count = -1;
  if (!classIs(element, 1, status)) return failAt(status, kNoteChain, kNoteGuard);
  std::int32_t type = 0;
  if (!readField(element, "LTYPLM", kInteger, 1, &type, status)) return failAt(status, kNoteChain, kNoteType);
  if (typeWithoutLines(type)) {
    *count = 0;
    return 0;
  }
  std::int32_t n = -1;
  if (!readField(element, "LNBLAT", kInteger, 1, &n, status)) return failAt(status, kNoteChain, kNoteRead);
  *count = n;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgldz(const std::int32_t* element, const std::int32_t* line,
                                       std::int32_t* counts, double* points, std::int32_t* endLines,
                                       std::int32_t* endPoints, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Only the first entry of each array is preset to -1. The presets are overwritten on success,
  // except when all lines are asked of a note that has none.
  counts[0] = -1;
  endLines[0] = -1;
  endPoints[0] = -1;
  if (!classIs(element, 1, status)) return failAt(status, kNoteChain, kNoteGuard);
  std::int32_t type = 0;
  if (!readField(element, "LTYPLM", kInteger, 1, &type, status)) return failAt(status, kNoteChain, kNoteType);
  // The type is left in the shared work record even when the next test refuses it.
  kor::element::annotationWorkRecord().elementType = type;
  if (type < 11 || type == 16 || type == 18)
    return own(status, 2, "CE N'EST PAS UN TEXTE AVEC DES LIGNES D'ATTACHE");
  // LINE is a line number counted from 1, or -1 for all lines; 0 and anything below -1 are
  // refused.
  const std::int32_t l = *line;
  if (l < 1 && l != -1)
    return own(status, 1, "ROUTINE TCGLDO, LE NUMERO DE L.D'AT. EST INCORRECT", {kor::errInt("INULDR=", l)});
  std::int32_t n = 0;
  if (!readField(element, "LNBLAT", kInteger, 1, &n, status)) return failAt(status, kNoteChain, kNoteRead);
  if (n < l || n < 0) return incoherent(status);

  static std::int32_t fixedCounts[kFixedCounts];
  kor::WorkArea countArea(fixedCounts, kFixedCounts, kor::WorkArea::kWords32);
  if (!countArea.reserve(n)) return own(status, 125, "ERREUR ALTES POUR LNSLAT");
  std::int32_t* stored = countArea.as<std::int32_t>();
  // With no lines there is nothing to read. Otherwise the words are zeroed first, so that nothing
  // left in the area by an earlier call can be taken for a count.
  if (n > 0) {
    std::memset(stored, 0, sizeof(std::int32_t) * static_cast<std::size_t>(n));
    if (!readField(element, "LNSLAT", kInteger, n, stored, status)) return failAt(status, kNoteChain, kNoteRead);
  }
  // A line holds at most 15 stored points; more would overrun the caller's
  // blocks of 16 points.
  std::int32_t total = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    if (stored[i] < 0 || stored[i] > kMaxStoredPoints) return incoherent(status);
    total += stored[i];
  }
  // Two reals, x and y, for each point. The lines follow one another in LXYLAT without gaps:
  // stored counts of 2, 3 and 1 give 6 points and 12 reals.
  const std::int32_t reals = 2 * total;
  // The value buffer of the shared work record serves as the starting storage for the points. Its
  // size is given in 32-bit words, hence the division by 2 to count doubles.
  double* valueBuffer = reinterpret_cast<double*>(kor::element::annotationWorkRecord().valueBuffer);
  kor::WorkArea pointArea(valueBuffer, kor::element::kValueBufferWords / 2, kor::WorkArea::kWords64);
  if (!pointArea.reserve(reals)) return own(status, 125, "ROUTINE TCGLDO, APPELANT ALTES  POUR LXYLAT");
  double* xy = pointArea.as<double>();
  // A note whose lines hold no stored point (a one-point note) has no
  // LXYLAT to read.
  if (reals > 0 && !readField(element, "LXYLAT", kReal, reals, xy, status))
    return failAt(status, kNoteChain, kNoteRead);
  auto first = [&](std::int32_t i) {  // S(i): stored points of lines 1..i-1
    std::int32_t s = 0;
    for (std::int32_t k = 1; k < i; ++k) s += stored[k - 1];
    return s;
  };

  // All lines: line i gets its own block of 32 reals in POINTS, whatever its number of points, and
  // entry i - 1 of the other arrays.
  if (l == -1) {
    if (n == 0) return 0;
    // One area for two lists: words 0 to n - 1 take LDRNUM, the line each one ends on, and words n
    // to 2n - 1 take LDRSEL, the point on that line.
    static std::int32_t fixedEnds[2 * kFixedCounts];
    kor::WorkArea endArea(fixedEnds, 2 * kFixedCounts, kor::WorkArea::kWords32);
    if (!endArea.reserve(2 * n)) return own(status, 125, "ERREUR ALTES POUR LNSLAT");
    std::int32_t* ends = endArea.as<std::int32_t>();
    if (!readField(element, "LDRNUM", kInteger, n, ends, status) ||
        !readField(element, "LDRSEL", kInteger, n, ends + n, status))
      return failAt(status, kNoteChain, kNoteRead);
    // Every line end is checked before the first point is copied, so an incoherent note leaves
    // POINTS untouched. A line that names itself (e == i) ends on no other line, and its point
    // number is not tested.
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::int32_t e = ends[i - 1], p = ends[n + i - 1];
      if (e != i && (e < 1 || e > n || p < 1 || p > stored[e - 1])) return incoherent(status);
    }
    // Running offset of the current line in xy, equal to first(i) without summing again for each
    // line.
    std::int32_t s = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
      counts[i - 1] = stored[i - 1];
      std::memcpy(points + kBlockReals * (i - 1), xy + 2 * s, sizeof(double) * 2 * stored[i - 1]);
      s += stored[i - 1];
    }
    for (std::int32_t i = 1; i <= n; ++i) {
      endLines[i - 1] = ends[i - 1];
      endPoints[i - 1] = ends[n + i - 1];
      const std::int32_t e = ends[i - 1], p = ends[n + i - 1];
      if (e != i) {
        double* to = points + kBlockReals * (i - 1) + 2 * counts[i - 1];
        const double* from = points + kBlockReals * (e - 1) + 2 * (p - 1);
        to[0] = from[0];
        to[1] = from[1];
      }
    }
    // Raised only now, because the loop above uses the stored count as the position of the slot
    // after the last stored point. The count goes up for each line; where a line names itself,
    // that slot keeps what the caller had in it.
    for (std::int32_t i = 0; i < n; ++i) ++counts[i];
    return 0;
  }

  // Single line: the answer takes only the first block and the first entry of each array.
  std::int32_t e = 0, p = 0;
  if (!readOccurrence(element, "LDRNUM", kInteger, l, &e, status) ||
      !readOccurrence(element, "LDRSEL", kInteger, l, &p, status))
    return failAt(status, kNoteChain, kNoteRead);
  if (e != l && (e < 1 || e > n || p < 1 || p > stored[e - 1])) return incoherent(status);
  counts[0] = stored[l - 1];
  std::memcpy(points, xy + 2 * first(l), sizeof(double) * 2 * stored[l - 1]);
  endLines[0] = e;
  endPoints[0] = p;
  if (e != l) {
    const double* from = xy + 2 * (first(e) + p - 1);
    points[2 * counts[0]] = from[0];
    points[2 * counts[0] + 1] = from[1];
  }
  ++counts[0];
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglgg(const std::int32_t* element, std::int32_t* segmentType,
                                       std::int32_t* count, std::int32_t* endNumbers,
                                       std::int32_t* endPoints, double* startXY, double* endXY,
                                       double* arcs, std::int32_t* directions,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // No output is preset here: the caller's arrays stay as they were until every field has been
  // read and checked.
  if (!classIs(element, 2, status)) return failAt(status, kDimensionChain, kDimensionGuard);
  std::int32_t n = 0, types[2] = {}, selected[2] = {}, numbers[2] = {}, gaps[2] = {};
  double xy[4] = {}, arc[4] = {}, c1[2] = {}, c2[2] = {};
  auto fail = [&] { return failAt(status, kDimensionChain, kDimensionRead); };
  if (!readField(element, "LNBLAT", kInteger, 1, &n, status) ||
      !readField(element, "LTPLAT", kInteger, 2, types, status) ||
      !readField(element, "LDRSEL", kInteger, 2, selected, status) ||
      !readField(element, "LDRNUM", kInteger, 2, numbers, status) ||
      !readField(element, "LPTGAP", kInteger, 2, gaps, status) ||
      !readField(element, "LXYLAT", kReal, 4, xy, status))
    return fail();
  // Arc data is read only for segment type 2. The first line's type decides for both lines.
  if (types[0] == 2 && !readField(element, "LXYLAC", kReal, 4, arc, status)) return fail();
  if (!readField(element, "LXYLC1", kReal, 2, c1, status) || !readField(element, "LXYLC2", kReal, 2, c2, status))
    return fail();
  // Only two lines are read: more, or a line reaching no end of the
  // dimension line, would be answered from nothing.
  if (n > kDimensionLines) return fail();
  for (std::int32_t i = 0; i < n; ++i)
    if (numbers[i] != 1 && numbers[i] != 2) return fail();
  *count = n;
  *segmentType = types[0];
  for (std::int32_t i = 0; i < n; ++i) {
    endNumbers[i] = numbers[i];
    endPoints[i] = selected[i];
    directions[i] = gaps[i];
  }
  // P is the line's own stored point and q the end of the dimension line it is attached to. LPTGAP
  // 1 runs from p to q, any other value from q to p. A second line with number 1 and gap 2 thus
  // starts at LXYLC1 and ends at xy[2], xy[3]. ARCS is left untouched unless the type is 2.
  for (std::int32_t i = 0; i < n; ++i) {
    const double* p = xy + 2 * i;
    const double* q = numbers[i] == 1 ? c1 : c2;
    const double* from = gaps[i] == 1 ? p : q;
    const double* to = gaps[i] == 1 ? q : p;
    std::memcpy(startXY + 2 * i, from, 2 * sizeof(double));
    std::memcpy(endXY + 2 * i, to, 2 * sizeof(double));
    if (types[0] == 2) std::memcpy(arcs + 2 * i, arc + 2 * i, 2 * sizeof(double));
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglgv(const std::int32_t* element, std::int32_t* count,
                                       std::int32_t* endNumbers, std::int32_t* cases,
                                       std::int32_t* firstCodes, double* firstLengths,
                                       std::int32_t* secondCodes, double* secondLengths,
                                       std::int32_t* segmentFlags, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!classIs(element, 2, status)) return failAt(status, kDimensionChain, kDimensionGuard);
  auto fail = [&] { return failAt(status, kDimensionChain, kDimensionRead); };
  std::int32_t n = 0, numbers[2] = {}, segmentCases[2] = {}, packed[2] = {};
  double first[2] = {}, second[2] = {};
  // COUNT is handed over as soon as it is read, so it is set even when a later read fails or the
  // count is too large for the two-entry arrays.
  if (!readField(element, "LNBLAT", kInteger, 1, &n, status)) return fail();
  *count = n;
  if (!readField(element, "LDRNUM", kInteger, 2, numbers, status) ||
      !readField(element, "LCASEG", kInteger, 2, segmentCases, status) ||
      !readField(element, "LGALAT", kInteger, 2, packed, status) ||
      !readField(element, "LONLAT", kReal, 2, first, status) ||
      !readField(element, "LONDEP", kReal, 2, second, status))
    return fail();
  if (n > kDimensionLines) return fail();
  for (std::int32_t i = 0; i < n; ++i) {
    endNumbers[i] = numbers[i];
    cases[i] = segmentCases[i];
    // One word packs two codes as 3 * (second - 1) + first, with first in 1..3. A word of 5 gives
    // m = 7, so first = 7 % 3 + 1 = 2 and second = 7 / 3 = 2; a word of 1 gives 1 and 1.
    const std::int32_t m = packed[i] + 2;
    firstCodes[i] = m % 3 + 1;
    secondCodes[i] = m / 3;
    firstLengths[i] = first[i];
    secondLengths[i] = second[i];
    // Of the four values tcbrgr hands back for this line, only the flag goes to the caller.
    const std::int32_t segments = 3, index = i + 1;
    double thickness = 0;
    std::int32_t colour = 0, lineType = 0, flag = 0;
    if (kor::element::calleeFailed(
            tcbrgr(element, &segments, &index, &thickness, &colour, &lineType, &flag, status), status))
      return fail();
    segmentFlags[i] = flag;
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcglcf(const std::int32_t* element, const std::int32_t* line,
                                       std::int32_t* answer, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *answer = 1;
  constexpr std::int32_t kChain[] = {11, 130};
  if (!classIs(element, 2, status)) return failAt(status, kChain, 1);
  // ANSWER was already set to 1, so a refused line number or a failed read leaves 1 behind it; the
  // caller has to look at the status.
  if (*line != 1 && *line != 2)
    return own(status, 1, "ROUTINE TCGLCF, VALEUR DE LA LDR INVALIDE :", {kor::errInt(" VAL02", *line)});
  // The stored word is reduced to two answers: anything above 1 gives 2, while 1, 0 and negative
  // values give 1.
  std::int32_t function = 0;
  if (!readOccurrence(element, "LMOFUN", kInteger, *line, &function, status)) return failAt(status, kChain, 0);
  *answer = function > 1 ? 2 : 1;
  return 0;
} KOR_ENTRY_END
