// A whole dimension created in one call: its data blocks, the records of
// its graphic representation from the caller's geometry and the current
// set, the curve descriptions of a dimension on a curve, and its values.
//
// The four records handed to the graphic block writer (tcbblg) are kept
// between calls: the head record (88 bytes), the leader record, one line
// record (56 bytes) with one element record (48 bytes) per extension line,
// and one 64-bit-aligned record of 64 bytes per symbol.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/bytes.h"
#include "common/entry.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "host/modbase.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;

// kInteger goes with a std::int32_t destination and kReal with a double. The destination travels
// as an untyped pointer, so the compiler cannot catch a mismatched pair.
constexpr std::int32_t kInteger = 4, kReal = 8;

// The sizes bound the offsets written below: the head's last point starts at 72 and ends at 88,
// and an element record's optional point starts at 32 and ends at 48.
constexpr std::size_t kHeadBytes = 88, kLineBytes = 56, kElementBytes = 48, kSymbolBytes = 64;
// Enough for the fullest cases in tcgicy: one line with its second radius symbol and a leader, or
// two lines and a leader.
constexpr int kMostSymbols = 3;

// The records kept between calls.
struct GraphicRecords {
  alignas(8) unsigned char head[kHeadBytes] = {};
  // Written only for a dimension with a leader. Otherwise it keeps the words of an earlier one,
  // and leaderWord 1 goes to tcbblg beside it.
  alignas(8) unsigned char leader[8] = {};
  // One row per extension line, 104 bytes: the line record, then its element record from byte 56.
  // Rows beyond the current line count keep older contents.
  alignas(8) unsigned char lines[2][kLineBytes + kElementBytes] = {};
  alignas(8) unsigned char symbols[kMostSymbols][kSymbolBytes] = {};
  // 1 without a leader, 2 with one. tcgicy reads it to decide on the leader's symbol, so it must
  // be settled before that call.
  std::int32_t leaderWord = 1;
  std::int32_t symbolCount = 0;
};
// One instance shared by the builders and tcgibg. The records of one dimension must be filled and
// written out before another dimension starts, or the two would mix.
GraphicRecords& records() {
  static GraphicRecords r;
  return r;
}

constexpr std::int32_t kOneChain[] = {1};
constexpr std::int32_t kReadChain[] = {91};
constexpr std::int32_t kSymbolChain[] = {41};

// Point K (from 1) of a table of 2D points.
void putPoint(unsigned char* at, const double* table, std::int32_t k) {
  // K 3 takes table[4] and table[5]. A k of 0 would read before the table, so indices taken from
  // the caller go through geometryIndexes first.
  kor::put<double>(at, 0, table[2 * (k - 1)]);
  kor::put<double>(at, 8, table[2 * (k - 1) + 1]);
}

// Entry (from 0) of the per-line arrays that line record K (from 0)
// describes: with one line the second entry, with two the entry named by
// the point index pair.
std::int32_t lineEntry(std::int32_t lineCount, const std::int32_t* pair, int k) {
  return lineCount == 1 ? 1 : pair[k] - 1;
}

// Whether the geometry can be indexed: one or two lines, point indices and
// point choices within their arrays.
bool geometryIndexes(std::int32_t lineCount, const std::int32_t* pair, const std::int32_t* choice) {
  if (lineCount != 1 && lineCount != 2) return false;
  // Both indices are checked even for a single line, because the head record stores both points.
  for (int k = 0; k < 2; ++k)
    if (pair[k] < 1 || pair[k] > 3) return false;
  for (int k = 0; k < lineCount; ++k) {
    // A point index of 3 is valid for the point table but gives entry 2, past the two-entry
    // arrays. So pair {1, 3} is refused with two lines and accepted with one, where the entry is
    // 1.
    const std::int32_t m = lineEntry(lineCount, pair, k);
    if (m < 0 || m > 1 || choice[m] < 1 || choice[m] > 3) return false;
  }
  // The third choice belongs to the head record, not to a line, so the loop above does not cover
  // it.
  return choice[2] >= 1 && choice[2] <= 3;
}

constexpr std::int32_t kCotChain[] = {1};

}  // namespace

extern "C" {

// Fills the shared head record and hands nothing back. It indexes the point table and the choices
// without checking them, so the caller must have validated them, as tcgibg does.
KOR_API std::int32_t tcgico(const std::int32_t* element, const std::int32_t* geometryKind,
                            const std::int32_t* pair, const double* points, const std::int32_t* choice,
                            std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  std::int32_t base = 0;
  if (calleeFailed(readCurrentSet("UBASMO", kInteger, 1, &base, status), status))
    return failAt(status, kReadChain, 0);
  unsigned char* h = records().head;
  // Clearing comes before the conditional write at 72: without it, a dimension of another geometry
  // kind would inherit the third point of an earlier one.
  std::memset(h, 0, kHeadBytes);
  const bool second = base == 2 || base == 5 || base == 8 || base == 130 || base == 133 || base == 136;
  kor::put<std::int32_t>(h, 0, second ? 2 : 1);
  kor::put<std::int32_t>(h, 4, choice[2]);
  // The points keep the order of the pair: {3, 1} puts the table's third point at 8 and its first
  // at 24.
  putPoint(h + 8, points, pair[0]);
  putPoint(h + 24, points, pair[1]);
  kor::put<std::int32_t>(h, 40, *geometryKind);
  kor::put<std::int32_t>(h, 44, 2);
  kor::put<std::int32_t>(h, 48, 1);
  kor::put<std::int32_t>(h, 52, 2);
  if (*geometryKind == 2 || *geometryKind == 4) putPoint(h + 72, points, 3);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgicl(const std::int32_t* element, const std::int32_t* leaderMode,
                            std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  // tcgibg calls this for leader modes 2 and 3, which are stored as 0 and 1.
  kor::put<std::int32_t>(records().leader, 0, *leaderMode - 1);
  kor::put<std::int32_t>(records().leader, 4, 1);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgicr(const std::int32_t* element, const std::int32_t* secondaryType,
                            const std::int32_t* lineCount, const std::int32_t* pair, const std::int32_t* words,
                            const double* triples, const std::int32_t* choice, const std::int32_t* kindPairs,
                            const std::int32_t* shape, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  // Every line takes the length of a line of kind 1, whatever its kind, so
  // one read serves both lines.
  double length = 0, overshoot = 0;
  // Both reads come before the loop, so a failed read leaves the line records untouched.
  if (calleeFailed(readCurrentSet(*secondaryType == 3 ? "SGAPCU" : "SPELRB", kReal, 1, &length, status),
                   status))
    return failAt(status, kReadChain, 0, "LECTURE LONGUEUR");
  if (calleeFailed(readCurrentSet("SDEPLR", kReal, 1, &overshoot, status), status))
    return failAt(status, kReadChain, 0, "LECTURE DEPASSEMENT");
  for (int k = 0; k < *lineCount; ++k) {
    const std::int32_t m = lineEntry(*lineCount, pair, k);
    unsigned char* line = records().lines[k];
    // The size is that of the whole row, so the element record behind the line record is cleared
    // too.
    std::memset(line, 0, sizeof records().lines[k]);
    kor::put<std::int32_t>(line, 0, 1);
    kor::put<std::int32_t>(line, 4, kindPairs[2 * m + 1]);
    kor::put<double>(line, 8, length);
    kor::put<double>(line, 16, overshoot);
    kor::put<std::int32_t>(line, 24, 1);
    // Stores the point index, not the array entry m. With one line and pair {1, 3}, m is 1 but the
    // stored word is 3.
    kor::put<std::int32_t>(line, 28, pair[*lineCount == 1 ? 1 : k]);
    kor::put<std::int32_t>(line, 32, words[m]);
    unsigned char* part = line + kLineBytes;
    // An entry holds three points, six doubles, so entry 1 starts at triples[6].
    const double* triple = triples + 6 * m;
    putPoint(part, triple, choice[m]);
    kor::put<std::int32_t>(part, 16, *shape);
    kor::put<std::int32_t>(part, 20, kindPairs[2 * m]);
    kor::put<std::int32_t>(part, 24, choice[m]);
    // For the other shapes these 16 bytes stay zero from the clearing above.
    if (*shape == 2) putPoint(part + 32, triple, 3);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgicy(const std::int32_t* element, const std::int32_t* typeTriple,
                            const std::int32_t* representation, const std::int32_t* lineCount,
                            const std::int32_t* pair, const std::int32_t* words, const std::int32_t* leaderWord,
                            std::int32_t* symbolCount, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  // The symbols are first listed as codes and kinds, then written out once USYPOS is known. The
  // listing order matters, because the position rules below go by symbol number.
  std::int32_t codes[kMostSymbols] = {}, kinds[kMostSymbols] = {};
  int n = 0;
  if (*lineCount == 1) {
    codes[n] = pair[1];
    kinds[n++] = 1;
    if (typeTriple[0] == 4 && *representation == 2) {
      // Swaps point 1 and point 2, so the second symbol of the radius sits at the opposite end
      // from the first.
      codes[n] = 3 - codes[0];
      kinds[n++] = 3;
    }
  } else {
    for (int k = 0; k < 2; ++k) {
      codes[n] = pair[k];
      // With typeTriple[2] 3, pair {1, 2} and words[0] 2, the kinds are 1 and 4. words[1] plays no
      // part.
      kinds[n++] = typeTriple[2] == 3 && pair[k] == words[0] ? 4 : 1;
    }
  }
  // The leader's symbol is added last, so it never takes the first record, which carries the
  // position word.
  if (*leaderWord == 2) {
    codes[n] = 3;
    kinds[n++] = 5;
  }
  std::int32_t position = 0;
  if (calleeFailed(readCurrentSet("USYPOS", kInteger, 1, &position, status), status))
    return failAt(status, kSymbolChain, 0, "PROBLEME EXTERNE");
  // Folded before the angles are chosen, so a position of 3 turns nothing.
  if (position == 3) position = 1;
  for (int j = 0; j < n; ++j) {
    unsigned char* s = records().symbols[j];
    std::memset(s, 0, kSymbolBytes);
    // Position 2 turns every symbol but the leader's, 5 the first, 4 the second. With one line, a
    // leader and position 4, the second symbol is the leader's (kind 5), so none is turned.
    const bool turned = (position == 2 && kinds[j] <= 4) || (position == 5 && j == 0 && kinds[j] < 5) ||
                        (position == 4 && j == 1 && kinds[j] < 5);
    // The later records keep 0 in this word.
    if (j == 0) kor::put<std::int32_t>(s, 0, position);
    kor::put<double>(s, 8, turned ? M_PI : 0.0);
    kor::put<std::int32_t>(s, 16, codes[j]);
    kor::put<std::int32_t>(s, 20, kinds[j]);
  }
  *symbolCount = n;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgibg(const std::int32_t* element, const std::int32_t* typeTriple,
                            const std::int32_t* representation, const std::int32_t* leaderMode,
                            const std::int32_t* geometryKind, const std::int32_t* pair, const double* points,
                            const std::int32_t* shape, const void* writerWord, const std::int32_t* lineCount,
                            const std::int32_t* words, const double* triples, const std::int32_t* choice,
                            const std::int32_t* kindPairs, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // This check must stay ahead of the builders, which use the line count, the pair and the choices
  // as indexes without testing them.
  if (!geometryIndexes(*lineCount, pair, choice))
    return failAt(status, kOneChain, 0, "ERREUR EXTERNE");
  GraphicRecords& r = records();
  if (calleeFailed(tcgico(element, geometryKind, pair, points, choice, status), status))
    return failAt(status, kOneChain, 0, "ERREUR EXTERNE");
  // Set back on each call, since the record outlives the call and would otherwise still announce
  // the leader of an earlier dimension.
  r.leaderWord = 1;
  if (*leaderMode == 2 || *leaderMode == 3) {
    if (calleeFailed(tcgicl(element, leaderMode, status), status))
      return failAt(status, kOneChain, 0, "ERREUR EXTERNE");
    r.leaderWord = 2;
  }
  // tcgicy runs only when tcgicr succeeded, and it leaves the symbol count that tcbblg needs.
  if (calleeFailed(tcgicr(element, &typeTriple[2], lineCount, pair, words, triples, choice, kindPairs, shape,
                          status),
                   status) ||
      calleeFailed(tcgicy(element, typeTriple, representation, lineCount, pair, words, &r.leaderWord,
                          &r.symbolCount, status),
                   status))
    return failAt(status, kOneChain, 0, "ERREUR EXTERNE");
  // One element record per line, matching the row layout. Both counts are given even when there is
  // a single line.
  const std::int32_t mode = 3, elementCounts[2] = {1, 1};
  const std::int16_t intersections = 0;
  if (calleeFailed(tcbblg(element, &mode, r.head, &r.leaderWord, r.leader, writerWord, lineCount,
                          elementCounts, r.lines, &intersections, nullptr, &r.symbolCount, r.symbols, status),
                   status))
    return failAt(status, kOneChain, 0, "ERREUR EXTERNE");
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgcot(const std::int32_t* typeTriple, const std::int32_t* representation,
                            const std::int32_t* geometryKind, const std::int32_t* pair, const double* points,
                            const std::int32_t* curveLength, const void* curveData, const void* curveHead,
                            const std::int32_t* shape, const void* writerWord, const std::int32_t* lineCount,
                            const std::int32_t* words, const double* triples, const std::int32_t* choice,
                            const std::int32_t* kindPairs, const std::int32_t* measuringMode,
                            const std::int32_t* valueCount, const double* values, const std::int32_t* version,
                            std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *element = -1;
  const std::int32_t type = typeTriple[0], subtype = typeTriple[1];
  if (type < 1 || type > 15) return failAt(status, kCotChain, 0, "CONTROLE TYPE PRINCIPAL");
  // Types 1, 6 and 15 pass here with any subtype; tcgccc makes its own checks on the arguments.
  if (type >= 2 && type <= 14 && type != 6 && (subtype < 1 || subtype > 6))
    return failAt(status, kCotChain, 0, "CONTROLE TYPE SECONDAIRE");
  // For type 7 the line and point arguments are not read at all, neither by the check nor by a
  // later step.
  const bool slope = type == 7;
  // The two-entry arrays and point triples are indexed by the counts and
  // choices: checked before anything is made.
  if (!slope && !geometryIndexes(*lineCount, pair, choice))
    return failAt(status, kCotChain, 0, "CONTROLE GEOMETRIE DES LIGNES DE RAPPEL");
  // Zero is accepted and gives a dimension without values, as the loop at the end does not run.
  if (*valueCount < 0) return failAt(status, kCotChain, 0, "CONTROLE NOMBRE DE VALEURS");

  const std::int32_t unused = 0;
  if (calleeFailed(tcgccc(&typeTriple[0], &typeTriple[1], representation, &typeTriple[2], &unused, version,
                          element, status),
                   status))
    return failAt(status, kCotChain, 0, "ERREUR EXTERNE");
  // A later failure erases the element made so far, as tcgccc does with its
  // own late failures.
  auto fail = [&]() {
    // The erasure gets its own status word, so the caller's is not overwritten by it. The element
    // number is set to -1 only afterwards, because mbueff needs it.
    std::int32_t answer = 0;
    mbueff(element, &answer);
    *element = -1;
    return failAt(status, kCotChain, 0, "ERREUR EXTERNE");
  };
  std::int32_t leaderMode = 0;
  // From here on a failure must leave through fail(), or a half-made element would stay in the
  // model.
  if (calleeFailed(readCurrentSet("UMOLEA", kInteger, 1, &leaderMode, status), status)) return fail();
  if (!slope) {
    if (calleeFailed(tcgibg(element, typeTriple, representation, &leaderMode, geometryKind, pair, points, shape,
                            writerWord, lineCount, words, triples, choice, kindPairs, status),
                     status))
      return fail();
    // The curve arguments are used only for geometry kind 3, once the graphic block has been
    // written.
    if (*geometryKind == 3 && calleeFailed(tcbcrv(element, curveLength, curveData, curveHead, status), status))
      return fail();
  }
  // Values are numbered from 1 while the array starts at 0. The first one that fails ends the loop
  // and erases the element, including the values already made.
  for (std::int32_t k = 1; k <= *valueCount; ++k)
    if (calleeFailed(tcgcva(element, &k, measuringMode, &values[k - 1], status), status)) return fail();
  return 0;
} KOR_ENTRY_END

}  // extern "C"
