// The writers of the output primitive list: the attribute word, the colour
// rule, and the records of one text, one polyline and one contour, counted
// in pass 1 and written in pass 2 inside the words that pass 1 counted.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "host/syrcom.h"
#include "visualisation/output_list.h"
#include "visualisation/visualisation.h"

namespace kor::vis {

namespace {

// Turns texts, polylines and contours into 32-bit words spread over parallel sub-tables: a key, a
// fixed header or record, then a character block or a run block followed by its values. Each list
// writer sizes these parts and passes a laying function to emit, which checks the room, advances
// the write positions and calls it. Positions, counters and the output area are shared state, so
// records lie in the order of the calls. The command does not decide whether words are laid;
// command 2 alone advances the item counter and fills the index after a successful emit. The C
// entries reuse the same layouts on the caller's own buffers and leave the list alone.
constexpr std::int32_t kBadCommand = 309;
constexpr std::int32_t kListOverflow = 310;
constexpr int kModelUnit = 13;

double modelUnit() { return syrcom::tolerance(kModelUnit); }

// Room in sub-table T for WORDS more words in pass 2.
bool hasRoom(SubTable t, std::int64_t words) {
  const OutputArea& area = outputArea();
  // The end of the area is its position plus its count, and filling it exactly is allowed. With
  // position 100, count 20 and write position 115, 5 more words fit and 6 do not.
  return runScalars().writePositions[t] + words <= area.positions[t] + area.counts[t];
}

// The result travels back through emit to the writer, which counts and indexes its item only when
// it is 0.
std::int32_t overflow(std::int32_t* status) {
  return reportFailure(status, kKeepStatus, "ERREUR DEBORDEMENT LISTE", kFamilyVisualisation,
                       kListOverflow);
}

// Item N (from 0) of the polylines (K 0) or contours (K 1) laid with its
// run block at BLOCK: its index entry, and the values after it counted as
// the read-out walks them, by the counts of its run block (LAID, their sum).
void indexRuns(std::size_t k, std::int32_t n, std::int64_t block, std::int64_t laid) {
  OutputArea& area = outputArea();
  // Items past the index room get no entry, but their values still join the running sum below.
  if (n < OutputArea::kIndexedItems) {
    area.runBlockAt[k][n] = block;
    // Taken before the sum grows, so it holds the values of the earlier items only: from a sum of
    // 0, items of 10 and 4 values record 0 and 10, and the sum ends at 14.
    area.valuesBefore[k][n] = area.valuesLaid[k];
  }
  area.valuesLaid[k] += laid;
}

// Run block and values of a polyline or contour at RUNS and VALUES; answers
// the sum of the run block's counts as laid.
std::int64_t layRuns(std::span<const Run> runs, std::span<const double> values,
                     std::int32_t* block, std::int32_t* out, std::int64_t count) {
  // The block is the run count, a zero, then one pair per run. Runs (1, 5) and (2, 3) give the
  // words 2, 0, 1, 5, 2, 3 and the answer 8.
  block[0] = static_cast<std::int32_t>(runs.size());
  block[1] = 0;
  std::int64_t laid = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    block[2 + 2 * i] = runs[i].code;
    block[3 + 2 * i] = runs[i].count;
    laid += runs[i].count;
  }
  // The smaller of the counted values and the span's length is copied, so neither the source nor
  // the counted room is overrun. A byte copy is used because a real may start on any 32-bit word,
  // which need not be aligned for a double.
  const std::int64_t n = std::min<std::int64_t>(count, values.size());
  std::memcpy(out, values.data(), static_cast<std::size_t>(n) * sizeof(double));
  return laid;
}

// Lays ten words, the width taking words 6 and 7 as one real scaled by the model unit. Words 0 to
// 2 are fixed here, and layRecord replaces them after this call.
void layPolylineHeader(const PolylineShape& p, std::int32_t* h) {
  h[0] = 2;
  h[1] = 2;
  h[2] = -1;
  h[3] = p.thirdFlag;
  h[4] = lineColour(p.ownColour);
  h[5] = p.style;
  putReal(h + 6, p.width * modelUnit());
  h[8] = p.selection;
  h[9] = 0;
}

// Lays twelve words, ending with the scaled width as a real in words 10 and 11. The outline and
// fill colours depend on the host context at the moment of laying.
void layContourHeader(const ContourShape& c, std::int32_t* h) {
  h[0] = 2;
  h[1] = 2;
  h[2] = -1;
  h[3] = c.thirdFlag;
  h[4] = c.kind;
  h[5] = outlineColour(c.ownOutline, c.fill);
  // Only a negative fill gives 1. A fill of 0 gives 2, and its colour in the next word is then the
  // host's.
  h[6] = c.fill < 0 ? 1 : 2;
  h[7] = fillColour(c.fill);
  h[8] = c.selection;
  h[9] = 0;
  putReal(h + 10, c.width * modelUnit());
}

// Writes one keyed record of the three or four sub-tables from FIRST on
// (the counts of pass 1 are inline in the header).
template <class Lay>
std::int32_t emit(SubTable first, const std::int64_t (&words)[4], std::size_t tables,
                  std::int32_t* status, Lay lay) {
  OutputArea& area = outputArea();
  // The room of each sub-table is checked before any position moves, so a refused record leaves
  // storage and positions as they were. The sum first + k relies on a record's sub-tables being
  // numbered consecutively.
  for (std::size_t k = 0; k < tables; ++k)
    if (!hasRoom(static_cast<SubTable>(first + k), words[k])) return overflow(status);
  // Entries past the number of tables stay null; a text uses three, so its laying function must
  // not touch the fourth.
  std::int32_t* at[4] = {};
  std::int32_t* base = area.storage;
  std::int64_t* writePositions = runScalars().writePositions;
  for (std::size_t k = 0; k < tables; ++k) {
    at[k] = wordsFrom(base, writePositions[first + k]);
    // The position moves on before the words are laid, so a writer that needs the start of its
    // block must read it before calling emit.
    writePositions[first + k] += words[k];
  }
  lay(at);
  return 0;
}

}  // namespace

// From the top, the word holds 8 bits of index, 12 of code, 4 of class and 8 of low. 0x02005103
// splits into index 2, code 5, class 1 and low 3. The unsigned copy keeps an index of 128 or more
// from turning negative in the shift.
bool splitAttribute(std::int32_t word, std::int32_t bound, Attribute& a) {
  const std::uint32_t w = static_cast<std::uint32_t>(word);
  a.index = static_cast<std::int32_t>(w >> 24);
  a.code = static_cast<std::int32_t>((w >> 12) & 0xFFF);
  a.cls = static_cast<std::int32_t>((w >> 8) & 0xF);
  a.low = static_cast<std::int32_t>(w & 0xFF);
  // The fields are already filled when the check refuses, so a caller can still read them after
  // false.
  return a.index >= 1 && a.index <= bound && a.cls >= 1 && a.cls <= 5;
}

// With host opacity 0, an own colour of 5 stays 5 and 0 takes the host colour. Any other opacity
// gives the host colour whatever the own colour is.
std::int32_t lineColour(std::int32_t own) {
  const SessionContext& s = sessionContext();
  return s.hostOpacity == 0 && own != 0 ? own : s.hostColour;
}

// Unlike lineColour, an own value of 0 is kept here. With host opacity 0, only the pair fill 0 and
// own 1 falls back to the host colour; own 1 with fill 3 stays 1.
std::int32_t outlineColour(std::int32_t own, std::int32_t fill) {
  const SessionContext& s = sessionContext();
  if (s.hostOpacity != 0) return s.hostColour;
  return fill == 0 && own == 1 ? s.hostColour : own;
}

// Only 0 is replaced when host opacity is 0, so a negative fill such as -1 passes through
// unchanged into the contour header.
std::int32_t fillColour(std::int32_t fill) {
  const SessionContext& s = sessionContext();
  return s.hostOpacity == 0 && fill != 0 ? fill : s.hostColour;
}

// The form only views the runs and values, so the caller's arrays must outlive its writing. With
// host opacity 0, its fill of -1 and outline of 0 give header words 5 to 7 as 0, 1 and -1.
ContourShape blankingForm(std::int32_t key, std::span<const Run> runs,
                         std::span<const double> values) {
  ContourShape c;
  c.key = key;
  c.thirdFlag = 2;
  c.ownOutline = 0;
  c.kind = 5;
  c.fill = -1;
  c.selection = 1;
  c.width = 0.1;
  c.runs = runs;
  c.values = values;
  return c;
}

bool commandValid(std::int32_t command, std::int32_t* status) {
  if (command == 1 || command == 2) return true;
  reportFailure(status, kKeepStatus, "ERREUR CODE DE COMMANDE", kFamilyVisualisation, kBadCommand);
  return false;
}

void fillTextRecord(const std::int32_t* piece, const std::int32_t* font,
                    const std::int32_t* labelWide, const std::int32_t* position,
                    std::int32_t* r) {
  // Every one of the 42 words is laid below.
  r[0] = 2;
  r[1] = 2;
  r[2] = -1;
  r[3] = 1;
  r[4] = 1;
  r[5] = labelWide[14];
  r[6] = lineColour(piece[22]);
  r[7] = font[21];
  r[8] = 5;
  r[9] = 0;
  r[10] = 2;
  r[11] = 10;
  // Reads word 5 laid above, so that word must be set first.
  r[12] = r[5] == 2 ? labelWide[1] : labelWide[0];
  r[13] = 1;
  // The pair (1, 2) gives 2, the pair (2, 1) gives 3, and other pairs give 1.
  r[14] = labelWide[16] == 1 && labelWide[17] == 2 ? 2 : labelWide[16] == 2 && labelWide[17] == 1 ? 3 : 1;
  r[15] = 0;
  r[16] = font[18];
  r[17] = font[19];
  putReal(r + 18, realAt(piece + 20) * modelUnit());
  // The font carries two sets of reals: kind 1 takes words 12 and 10 where other kinds take words
  // 6 and 4. The pair at word 14 is common to both.
  const bool kindOne = font[21] == 1;
  std::memcpy(r + 20, font + (kindOne ? 12 : 6), 8);
  std::memcpy(r + 22, font + 14, 8);
  std::memcpy(r + 24, font + (kindOne ? 10 : 4), 8);
  // Sixteen words from word 26 on complete the 42.
  std::memcpy(r + 26, position, 16 * sizeof(std::int32_t));
}

std::int32_t writeText(std::int32_t command, const TextShape& text, std::int32_t* status) {
  // A negative count is written as an empty text, since the count also sizes the copy below.
  const std::int32_t n = std::max(text.count, 0);
  const std::int64_t words[4] = {1, kTextRecordWords, characterBlockWords(n), 0};
  // Read before emit, which moves this position past the new block.
  const std::int64_t block = runScalars().writePositions[kCharacterBlocks];
  const std::int32_t r = emit(kTextKeys, words, 3, status, [&](std::int32_t* const* at) {
    at[0][0] = text.key;
    // A ready record is copied as it stands; otherwise the record is built from the four sources,
    // which must then be set.
    if (text.record != nullptr)
      std::memcpy(at[1], text.record, kTextRecordWords * sizeof(std::int32_t));
    else
      fillTextRecord(text.sources[0], text.sources[1], text.sources[2], text.sources[3], at[1]);
    // The characters fill every word after the count but the last in
    // full: only the last word's spare bytes need clearing.
    at[2][0] = n;
    // Must come before the copy. Five characters fill word 1 and one byte of word 2, and clearing
    // word 2 afterwards would wipe the fifth.
    at[2][words[2] - 1] = 0;
    std::memcpy(at[2] + 1, text.characters, static_cast<std::size_t>(n));
  });
  if (r == 0 && command == 2) {
    std::int32_t& texts = runScalars().textCount;
    // The counter below goes on past the index room, so it can exceed the number of indexed
    // blocks.
    if (texts < OutputArea::kIndexedItems) outputArea().characterBlockAt[texts] = block;
    ++texts;
  }
  return r;
}

[[gnu::noinline]] std::int32_t writePolyline(std::int32_t command, const PolylineShape& line,
                                             std::int32_t* status) {
  // The run counts, not the length of the values, size the record. Each value is a real of two
  // words, so 8 values reserve 16.
  const std::int64_t count = valueCount(line.runs);
  const std::int64_t words[4] = {1, kPolylineHeaderWords,
                                 runBlockWords(static_cast<std::int64_t>(line.runs.size())),
                                 2 * count};
  const std::int64_t block = runScalars().writePositions[kPolylineRuns];
  std::int64_t laid = 0;
  const std::int32_t r = emit(kPolylineKeys, words, 4, status, [&](std::int32_t* const* at) {
    at[0][0] = line.key;
    layPolylineHeader(line, at[1]);
    laid = layRuns(line.runs, line.values, at[2], at[3], count);
  });
  // The item number passed on starts from 0, and the counter moves with it. A refused record takes
  // no number, so numbering stays without gaps.
  if (r == 0 && command == 2) indexRuns(0, runScalars().polylineCount++, block, laid);
  return r;
}

// Works as writePolyline does, but on the contour sub-tables, with its own counter and index row
// 1.
[[gnu::noinline]] std::int32_t writeContour(std::int32_t command, const ContourShape& contour,
                                            std::int32_t* status) {
  const std::int64_t count = valueCount(contour.runs);
  const std::int64_t words[4] = {1, kContourHeaderWords,
                                 runBlockWords(static_cast<std::int64_t>(contour.runs.size())),
                                 2 * count};
  const std::int64_t block = runScalars().writePositions[kContourRuns];
  std::int64_t laid = 0;
  const std::int32_t r = emit(kContourKeys, words, 4, status, [&](std::int32_t* const* at) {
    at[0][0] = contour.key;
    layContourHeader(contour, at[1]);
    laid = layRuns(contour.runs, contour.values, at[2], at[3], count);
  });
  if (r == 0 && command == 2) indexRuns(1, runScalars().contourCount++, block, laid);
  return r;
}

// Walks groups of a code, a count n and n reals of two words each. The words 1, 2, four words of
// reals, 0, 0 yield one run with 2 values, and the walk ends at word 6. A code or count below 1
// ends the figure normally, as does running out of words for another group head.
bool readFigure(const std::int32_t* figure, std::int64_t words, Figure& out, bool values) {
  out.runCount = 0;
  out.valueCount = 0;
  std::int64_t at = 0;
  while (at + 2 <= words) {
    const std::int32_t code = figure[at], n = figure[at + 1];
    if (code < 1 || n < 1) return true;
    // Checked before the group is added, so after false the output still holds the whole groups
    // read so far. The 64-bit product keeps a huge count from overflowing, and the first test
    // bounds n before it is added to the value count.
    if (at + 2 + 2 * static_cast<std::int64_t>(n) > words || out.runCount == Figure::kMaxRuns ||
        out.valueCount + n > Figure::kMaxValues)
      return false;
    out.runs[out.runCount++] = Run{code, n};
    // The group's reals lie one after the other, as in the figure.
    if (values)
      std::memcpy(out.values + out.valueCount, figure + at + 2, static_cast<std::size_t>(n) * sizeof(double));
    out.valueCount += n;
    at += 2 + 2 * static_cast<std::int64_t>(n);
  }
  return true;
}

}  // namespace kor::vis

namespace {

using kor::vis::Run;

// The runs of the C interface: pairs of 32-bit (code, value count).
std::span<const Run> runsOf(const std::int32_t* count, const std::int32_t* runs) {
  // The caller's pairs are viewed in place as Run, which works only while a Run is exactly two
  // 32-bit words.
  static_assert(sizeof(Run) == 2 * sizeof(std::int32_t));
  return {reinterpret_cast<const Run*>(runs), static_cast<std::size_t>(std::max(*count, 0))};
}

// The C interface passes no length for the values, so it is summed from the runs, negative counts
// taken as 0: counts 5, -1 and 3 give 8. The caller's array must hold that many reals.
std::span<const double> valuesOf(std::span<const Run> runs, const double* values) {
  std::size_t n = 0;
  for (const Run& r : runs) n += static_cast<std::size_t>(std::max(r.count, 0));
  return {values, n};
}

// One polyline or contour record laid into the caller's outputs: the key,
// the header (its first three words are the caller's), the runs and the
// values, each with the number of words written.
template <class Shape, class LayHeader>
void layRecord(const Shape& shape, LayHeader layHeader, std::int32_t headerWordCount,
               std::int32_t key, std::int32_t w1, std::int32_t w2, std::int32_t w3,
               std::int32_t* keyOut, std::int32_t* keyWords, std::int32_t* headerOut,
               std::int32_t* headerWords, std::int32_t* runsOut, std::int32_t* runWords,
               std::int32_t* valuesOut, std::int32_t* valueWords) {
  using namespace kor::vis;
  *keyOut = key;
  *keyWords = 1;
  // Laid first, because it puts its own constants into words 0 to 2, which the caller's three
  // words then replace.
  layHeader(shape, headerOut);
  headerOut[0] = w1;
  headerOut[1] = w2;
  headerOut[2] = w3;
  *headerWords = headerWordCount;
  layRuns(shape.runs, shape.values, runsOut, valuesOut, valueCount(shape.runs));
  *runWords = static_cast<std::int32_t>(runBlockWords(static_cast<std::int64_t>(shape.runs.size())));
  *valueWords = static_cast<std::int32_t>(2 * shape.values.size());
}

// The largest figure that the work store holds in one record: a piece
// frame record of 48 words.
constexpr std::int64_t kLongestFigureWords = 48;

}  // namespace

extern "C" {

// Mode 1 splits the word into fields and mode 2 builds the word from them. Any other mode, or a
// refused split or build, sets the status to 1 and answers 1.
KOR_API std::int32_t tcvakg(const std::int32_t* mode, const std::int32_t* bound, std::int32_t* word,
                            std::int32_t* cls, std::int32_t* low, std::int32_t* index,
                            std::int32_t* code, std::int32_t* status) KOR_ENTRY {
  using namespace kor::vis;
  *status = 0;
  Attribute a;
  bool done = false;
  if (*mode == 1) {
    // The four fields are handed out even when the split is refused.
    done = splitAttribute(*word, *bound, a);
    *index = a.index;
    *code = a.code;
    *cls = a.cls;
    *low = a.low;
  } else if (*mode == 2) {
    a = Attribute{*index, *code, *cls, *low};
    done = buildAttribute(a, *bound, *word);
  }
  if (done) return 0;
  *status = 1;
  return 1;
} KOR_ENTRY_END

KOR_API std::int32_t tcvaet(const std::int32_t* key, const std::int32_t* piece,
                            const std::int32_t* font, const std::int32_t* labelWide,
                            const std::int32_t* position, std::int32_t* keyOut,
                            std::int32_t* keyWords, std::int32_t* recordOut,
                            std::int32_t* recordWords, std::int32_t* charactersOut,
                            std::int32_t* characterWords) KOR_ENTRY {
  using namespace kor::vis;
  *keyOut = *key;
  *keyWords = 1;
  fillTextRecord(piece, font, labelWide, position, recordOut);
  *recordWords = kTextRecordWords;
  // The label text width counts units of four characters, so a width of 10 caps the text at 40.
  // The inner maximum keeps the upper bound from falling below 0, which std::clamp requires.
  const std::int32_t n = std::clamp(piece[38], 0, 4 * std::max(labelTextWidth(), 0));
  const std::int64_t words = characterBlockWords(n);
  // The whole block is cleared before the count and characters go in, so the spare bytes of the
  // last word are zero.
  std::fill(charactersOut, charactersOut + words, 0);
  charactersOut[0] = n;
  std::memcpy(charactersOut + 1, piece + 40, static_cast<std::size_t>(n));
  *characterWords = static_cast<std::int32_t>(words);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvael(const std::int32_t* key, const std::int32_t* w1, const std::int32_t* w2,
                            const std::int32_t* w4, const std::int32_t* w3,
                            const std::int32_t* ownColour, const std::int32_t* style,
                            const double* width, const std::int32_t* selection,
                            const std::int32_t* runCount, const std::int32_t* runs,
                            const double* values, std::int32_t* keyOut, std::int32_t* keyWords,
                            std::int32_t* headerOut, std::int32_t* headerWords,
                            std::int32_t* runsOut, std::int32_t* runWords, std::int32_t* valuesOut,
                            std::int32_t* valueWords) KOR_ENTRY {
  using namespace kor::vis;
  PolylineShape p;
  // Note the argument order: w4 comes before w3 but lands in header word 3, while w3 lands in word
  // 2.
  p.thirdFlag = *w4;
  p.ownColour = *ownColour;
  p.style = *style;
  p.width = *width;
  p.selection = *selection;
  p.runs = runsOf(runCount, runs);
  // Needs p.runs set first, since the length comes from its counts.
  p.values = valuesOf(p.runs, values);
  layRecord(p, layPolylineHeader, kPolylineHeaderWords, *key, *w1, *w2, *w3, keyOut, keyWords,
            headerOut, headerWords, runsOut, runWords, valuesOut, valueWords);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvaeg(const std::int32_t* key, const std::int32_t* w1, const std::int32_t* w2,
                            const std::int32_t* w4, const std::int32_t* w3,
                            const std::int32_t* ownOutline, const std::int32_t* kind,
                            const std::int32_t* fill, const std::int32_t* selection,
                            const double* width, const std::int32_t* runCount,
                            const std::int32_t* runs, const double* values, std::int32_t* keyOut,
                            std::int32_t* keyWords, std::int32_t* headerOut,
                            std::int32_t* headerWords, std::int32_t* runsOut,
                            std::int32_t* runWords, std::int32_t* valuesOut,
                            std::int32_t* valueWords) KOR_ENTRY {
  using namespace kor::vis;
  ContourShape c;
  // As in tcvael, w4 is header word 3 and w3 is word 2.
  c.thirdFlag = *w4;
  c.ownOutline = *ownOutline;
  c.kind = *kind;
  c.fill = *fill;
  c.selection = *selection;
  c.width = *width;
  c.runs = runsOf(runCount, runs);
  c.values = valuesOf(c.runs, values);
  layRecord(c, layContourHeader, kContourHeaderWords, *key, *w1, *w2, *w3, keyOut, keyWords,
            headerOut, headerWords, runsOut, runWords, valuesOut, valueWords);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcvafm(const std::int32_t* figure, std::int32_t* runCount,
                            std::int32_t* runsOut, std::int32_t* valueBytes,
                            double* valuesOut) KOR_ENTRY {
  using namespace kor::vis;
  Figure f;
  // The word limit only bounds the walk; a shorter figure must end with a code or count below 1.
  const bool whole = readFigure(figure, kLongestFigureWords, f);
  *runCount = f.runCount;
  std::memcpy(runsOut, f.runs, static_cast<std::size_t>(f.runCount) * sizeof(Run));
  *valueBytes = 8 * f.valueCount;
  std::memcpy(valuesOut, f.values, static_cast<std::size_t>(f.valueCount) * sizeof(double));
  // Answers 1 when the figure broke off at a group that does not fit; the outputs then hold the
  // groups before it.
  return whole ? 0 : 1;
} KOR_ENTRY_END

}  // extern "C"
