// The piece table of the label layout: label passes 1 and 2 into the label
// layout area, one piece record per stored group with its font record
// (scaled by the piece's factors) and its frame description, the stacks
// relinked and the references checked before the alignment reads them.
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/work_area.h"
#include "context/context.h"
#include "geometry/geometry.h"
#include "host/syrend.h"
#include "label/label.h"
#include "label/label_line_record.h"
#include "visualisation/label_layout.h"
#include "visualisation/piece_table.h"
#include "visualisation/visualisation.h"

namespace kor::vis::layout {

namespace {

constexpr std::int32_t kLineWords = static_cast<std::int32_t>(kor::label::line_record::kWords);
constexpr std::int32_t kScratchStaticWords = 552;

// The font and frame caches of one build of the piece table: five entries
// each.
struct FontEntry {
  std::int32_t number;
  std::int32_t group;  // piece whose font record holds the loaded data
  double height, width;
};
struct FrameEntry {
  std::int32_t number;
  std::int32_t group;
};
struct Caches {
  FontEntry fonts[5];
  std::int32_t fontCount = 0;
  FrameEntry frames[5];
  std::int32_t frameCount = 0;
};

// The four alignment codes of a piece record: words 25, 30, 31 and 36.
void setCodes(std::int32_t* p, std::int32_t value) {
  setWord(p, 25, value);
  setWord(p, 30, value);
  setWord(p, 31, value);
  setWord(p, 36, value);
}

bool inLabel(std::int32_t g) { return g >= 1 && g <= groups(); }

// Copies N words between rows that do not overlap. The text and member rows
// of a label are mostly two to eight words long: those go as two pieces of
// eight or sixteen bytes that may overlap in the middle, without a library
// call.
void copyWords(std::int32_t* to, const std::int32_t* from, std::int32_t n) {
  struct Eight { unsigned char b[8]; };
  struct Sixteen { unsigned char b[16]; };
  if (n >= 2 && n <= 4) {
    Eight head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 2, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 2, &tail, 8);
  } else if (n > 4 && n <= 8) {
    Sixteen head, tail;
    std::memcpy(&head, from, 16);
    std::memcpy(&tail, from + n - 4, 16);
    std::memcpy(to, &head, 16);
    std::memcpy(to + n - 4, &tail, 16);
  } else if (n > 0) {
    std::memcpy(to, from, static_cast<std::size_t>(n) * 4);
  }
}

}  // namespace

bool placeLayoutArea(std::int32_t g, std::int32_t a, std::int32_t b, std::int32_t e,
                     std::int32_t l) {
  giveBackArea(kLayoutDescriptor);
  const std::int64_t total = layoutWords(g, a, b, e, l);
  const std::int64_t table = pieceTableWords(g, a, b);
  // The static room still as the start zero-filled it needs no filling.
  bool zero = false;
  if (total > kLayoutStaticWords) {
    const std::int64_t units = (total + 1) / 2;
    if (units > INT32_MAX ||
        !takeArea(kLayoutDescriptor, workStore().at(kLayoutAreaWord), kor::WorkArea::kWords64,
                  static_cast<std::int32_t>(units), static_cast<std::int32_t>(table)))
      return false;
  } else {
    setDescriptor(kLayoutDescriptor, Descriptor{static_cast<std::int32_t>(table), 0, 0});
    WorkStore& store = workStore();
    zero = store.layoutRoomUsed == 0;
    store.useLayoutRoom(total);
  }
  setCounts(g, a, b);
  RunScalars& run = runScalars();
  run.pieceRecords = 0;
  run.pieceFonts = static_cast<std::int64_t>(kPieceFixedWords + a + b) * g;
  run.labelLine = run.pieceFonts + static_cast<std::int64_t>(kFontWords) * g;
  run.pieceFrameDescriptions = run.labelLine + kLabelLineWords;
  // The sub-areas of the dimension line, elements and leaders after the
  // piece tables: counts and word starts.
  std::int64_t at = table;
  const std::pair<std::int32_t, std::int64_t> subAreas[] = {
      {8, 16}, {9, 66}, {13, 24 * static_cast<std::int64_t>(e)}, {14, 12}, {17, 20 * static_cast<std::int64_t>(l)}};
  for (const auto& [d, words] : subAreas) {
    setDescriptor(d, Descriptor{static_cast<std::int32_t>(words), at, descriptor(d).handle});
    at += words;
  }
  if (!zero) std::memset(layoutArea(), 0, static_cast<std::size_t>(table) * 4);
  return true;
}

}  // namespace kor::vis::layout

namespace {

using namespace kor::vis;
using namespace kor::vis::layout;

constexpr std::int32_t kAreaRefused = 1;
constexpr std::int32_t kCopyFailed = 2;
constexpr std::int32_t kZoneFailed = 4;
constexpr std::int32_t kFontFailed = 105;
constexpr std::int32_t kPass1Failed = 106;
constexpr std::int32_t kPass2Failed = 107;
constexpr std::int32_t kFrameFailed = 108;

// Scales the font record F of a piece by its factors H and W over the
// divisors DH and DW of the record it was copied from.
// The width mode is the description's, which the font record carries in
// its word 21 as the font data copied it.
void scaleFont(std::int32_t* f, double h, double w, double dh, double dw) {
  for (const std::int32_t k : {3, 7, 13}) setReal(f, k, real(f, k) * h / dh);
  const std::int32_t rule = word(f, 21);
  if (rule == 3) setReal(f, 9, real(f, 9) * w / dw);
  if (rule == 1 || rule == 2) setReal(f, 9, real(f, 9) * h / dh);
}

// The reference check of piece g of the G pieces: alignment codes that
// cannot apply go back to 1. References outside the label are left for the
// alignment to refuse.
void checkReferences(const PieceRecords& pieces, std::int32_t g, std::int32_t count) {
  const auto inside = [count](std::int32_t r) { return r >= 1 && r <= count; };
  std::int32_t* p = pieces[g];
  const std::int32_t r1 = word(p, 37);
  const std::int32_t r2 = word(p, 38);
  // A piece aligned to itself has all four codes at 1, so that none of the
  // frame checks below can apply to it.
  if (r1 == 0) {
    setCodes(p, 1);
    return;
  }
  if (r2 != 0) {
    // A member of the stack it refers to is referred to itself.
    const bool member = inside(r1) && isStackClass(pieces.pieceClass(r1)) && pieces.hasMember(r1, g);
    if (member) {
      setWord(p, 37, g);
      setWord(p, 38, g);
    }
    if (member || r1 == g) {
      setCodes(p, 1);
      return;
    }
  } else if (r1 == g) {
    setCodes(p, 1);
    return;
  }
  const std::int32_t first = r1, second = r2;
  if ((word(p, 25) == 2 || word(p, 31) == 2) && !pieces.framed(g)) {
    setWord(p, 25, 1);
    setWord(p, 31, 1);
  }
  if (word(p, 30) == 2 && (first == 0 || (inside(first) && !pieces.framed(first)))) setWord(p, 30, 1);
  // Without a second reference there is no frame to align to.
  if (word(p, 36) == 2 && (second == 0 || (inside(second) && !pieces.framed(second)))) setWord(p, 36, 1);
}

// The first piece in group order that is in the member list of S and whose
// second reference is S or itself; 0 when none.
std::int32_t anchorOf(std::int32_t s) {
  for (std::int32_t k = 1; k <= groups(); ++k) {
    if (!hasMember(s, k)) continue;
    const std::int32_t r = word(piece(k), 38);
    if (r == s || r == k) return k;
  }
  return 0;
}

}  // namespace

namespace kor::vis::layout {

std::int32_t fillPieceTable(const std::int32_t* element, const std::int32_t* lines,
                            const std::int32_t* counts, const std::int32_t* texts,
                            const std::int32_t* lists, std::int32_t* status) {
  *status = 0;
  RunScalars& run = runScalars();
  // Entries are read only below the counts.
  Caches cache;
  run.labelFlags[0] = run.labelFlags[1] = run.labelFlags[2] = 0;
  const std::int32_t g = groups(), a = textWords(), b = memberWords();
  std::int32_t step = 0;
  const std::int32_t copyBytes = kLineWords * 4;
  // The records of the pieces, their fonts and frame descriptions, from
  // the first of each; the loop walks them and the pass-2 scratch side by
  // side. The label type is the run's, which no callee below changes.
  const PieceRecords pieces;
  std::int32_t* const fonts = font(1);
  std::int32_t* const frames = frameDescription(1);
  const auto fontOf = [fonts](std::int32_t k) { return fonts + (k - 1) * kFontWords; };
  const auto frameOf = [frames](std::int32_t k) { return frames + (k - 1) * kFrameDescriptionWords; };
  const std::int32_t type = run.typeCode;
  // The first and last lower stack of height code 1 (0 when none): the
  // relinking of the other piece records changes neither word 2 nor 3.
  std::int32_t firstStack = 0, lastStack = 0;
  const bool fontVariants = type >= 9 && type <= 19;
  std::int32_t* p = pieces.first;
  std::int32_t* f = fonts;
  std::int32_t* d = frames;
  for (std::int32_t k = 1; k <= g; ++k, p += pieces.size, f += kFontWords,
                    d += kFrameDescriptionWords, lines += kLineWords, counts += 2, texts += a,
                    lists += b) {
    if (crccop(lines, &copyBytes, p) != 0)
      return kor::reportFailure(status, kCopyFailed, "ERREUR CRCCOP TCVMCH", kor::kFamilyVisualisation, kCopyFailed);
    setWord(p, 39, counts[0]);
    setWord(p, 40, counts[1]);
    copyWords(p + kPieceFixedWords, texts, a);
    copyWords(p + kPieceFixedWords + a, lists, b);
    const std::int32_t cls = word(p, 2);
    if (cls == kFractionBar) run.labelFlags[0] = 255;
    // The lower stacks whose relinking the loop below runs, in order.
    if (cls == kStackLow && word(p, 3) == 1) {
      if (firstStack == 0) firstStack = k;
      lastStack = k;
    }
    if (word(p, 14) == 2 || word(p, 15) == 2 || word(p, 16) == 2) run.labelFlags[1] = 255;

    const std::int32_t n = word(p, 4);
    const double h = real4(p, 5), w = real4(p, 6);
    double dh = 1.0, dw = 1.0;
    if (n != 0) {
      const FontEntry* hit = nullptr;
      for (std::int32_t c = 0; c < cache.fontCount; ++c)
        if (cache.fonts[c].number == n) hit = &cache.fonts[c];
      if (hit != nullptr) {
        std::memcpy(f, fontOf(hit->group), kFontWords * 4);
        dh = hit->height;
        dw = hit->width;
      } else {
        step = 0;
        if (tcbgfd(&n, reinterpret_cast<unsigned char*>(f), &step) != 0 || step != 0)
          return kor::reportCalleeFailure(status, kFontFailed, "tcbgfd", kor::kFamilyVisualisation, step);
        // A record loaded with a zero factor cannot be scaled back: it is
        // not kept.
        if (cache.fontCount < 5 && h != 0 && w != 0)
          cache.fonts[cache.fontCount++] = FontEntry{n, k, h, w};
      }
    }
    // Labels of types 9 to 19 take the slant and spacing of a font variant
    // from the group's own value or text record.
    if (fontVariants) {
      std::int32_t flags[2] = {1, 1};
      if (tcbgf2(&n, flags) != 0)
        return kor::reportFailure(status, kFontFailed, "ERREUR TCBGF2", kor::kFamilyVisualisation, kFontFailed);
      if (flags[0] == 2 || flags[1] == 2) {
        double slant = 0, spacing = 0;
        std::int32_t code = 0;
        step = 0;
        const std::int32_t group = k;
        if (tcbgaz(element, &group, &slant, &spacing, &code, &step) != 0 || step != 0)
          return kor::reportFailure(status, kZoneFailed, "ERREUR TCBGAZ", kor::kFamilyVisualisation, kZoneFailed);
        setReal(f, 17, slant);
        setReal(f, 15, spacing);
      }
    }
    const std::int32_t fd = word(p, 7);
    if (fd != 0) {
      run.labelFlags[2] = 255;
      const FrameEntry* hit = nullptr;
      for (std::int32_t c = 0; c < cache.frameCount; ++c)
        if (cache.frames[c].number == fd) hit = &cache.frames[c];
      if (hit != nullptr) {
        std::memcpy(d, frameOf(hit->group), kFrameDescriptionWords * 4);
      } else {
        step = 0;
        if (tcbgpd(&fd, reinterpret_cast<unsigned char*>(d), &step) != 0 || step != 0)
          return kor::reportCalleeFailure(status, kFrameFailed, "tcbgpd", kor::kFamilyVisualisation, step);
        if (cache.frameCount < 5) cache.frames[cache.frameCount++] = FrameEntry{fd, k};
      }
    }
    if (n != 0) scaleFont(f, h, w, dh, dw);
  }
  if (g <= 1) return 0;

  if (type == 9 || (type >= 15 && type <= 19)) {
    const std::int32_t first = 1;
    tcvmc1(&first);
  } else if (type < 8 && firstStack != 0) {
    p = pieces[firstStack];
    for (std::int32_t k = firstStack; k <= lastStack; ++k, p += pieces.size) {
      const std::int32_t stack = k;
      if (word(p, 2) == kStackLow && word(p, 3) == 1) tcvmc1(&stack);
    }
  }
  for (std::int32_t k = 1; k <= g; ++k) checkReferences(pieces, k, g);
  return 0;
}

}  // namespace kor::vis::layout

extern "C" {

KOR_API void tcvmc1(const std::int32_t* position) KOR_ENTRY {
  const std::int32_t p = *position;
  if (!inLabel(p)) return;
  const std::int32_t n = memberCount(p);
  std::int32_t list[512];
  if (n > 512) return;
  std::memcpy(list, members(p), static_cast<std::size_t>(n) * 4);
  for (std::int32_t e = n - 1; e >= 0; --e) {
    const std::int32_t m = list[e];
    if (!inLabel(m) || pieceClass(m) != kStackLow) continue;
    std::int32_t* pm = piece(m);
    const std::int32_t r = word(pm, 38);
    if (!inLabel(r) || pieceClass(r) != kStackLow || word(piece(r), 3) == 1) continue;
    const std::int32_t k = anchorOf(r), k2 = anchorOf(m);
    if (k == 0 || k2 == 0) continue;
    const double offset = real(pm, 33);
    setWord(pm, 38, m);
    setReal(pm, 33, 0);
    std::int32_t* pk2 = piece(k2);
    setWord(pk2, 37, k2);
    setWord(pk2, 38, k);
    setWord(pk2, 31, 1);
    setReal(pk2, 33, real(pk2, 33) + offset - real(piece(k), 33));
  }
} KOR_ENTRY_END_VOID

KOR_API std::int32_t tcvmch(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  RunScalars& run = runScalars();
  run.labelFlags[0] = run.labelFlags[1] = run.labelFlags[2] = 0;
  // Every failure after the area is placed gives its work area back.
  auto fail = [status](std::int32_t code, const char* message) {
    giveBackArea(kLayoutDescriptor);
    return kor::reportFailure(status, code, message, kor::kFamilyVisualisation, code);
  };
  auto calleeFailed = [status](std::int32_t code, const char* callee, std::int32_t step) {
    giveBackArea(kLayoutDescriptor);
    return kor::reportCalleeFailure(status, code, callee, kor::kFamilyVisualisation, step);
  };

  std::int32_t g = 0, a = 0, b = 0, step = 0;
  if (tcbgl1(element, &g, &a, &b, &step) != 0 || step != 0)
    return calleeFailed(kPass1Failed, "tcbgl1", step);
  if (g < 0 || a < 0 || b < 0) return calleeFailed(kPass1Failed, "tcbgl1", step);
  if (!placeLayoutArea(g, a, b, run.elementCount, run.leaderCount))
    return kor::reportFailure(status, kAreaRefused, "ERREUR ALTES", kor::kFamilyVisualisation, kAreaRefused);

  // Pass-2 scratch: line records, the two counts, texts and member lists.
  const std::int64_t scratchWords = static_cast<std::int64_t>(kLineWords + 2 + a + b) * g;
  // The static room serves without a holder; a larger scratch is a work
  // area, given back on every exit.
  static std::int32_t fixed[kScratchStaticWords];
  std::optional<kor::WorkArea> scratch;
  std::int32_t* lines = fixed;
  if (scratchWords > kScratchStaticWords) {
    scratch.emplace(fixed, kScratchStaticWords, kor::WorkArea::kWords32);
    if (scratchWords > INT32_MAX || !scratch->reserve(static_cast<std::int32_t>(scratchWords)))
      return fail(kAreaRefused, "ERREUR ALTES");
    lines = scratch->as<std::int32_t>();
  }
  std::memset(lines, 0, static_cast<std::size_t>(scratchWords) * 4);
  std::int32_t* counts = lines + static_cast<std::ptrdiff_t>(kLineWords) * g;
  std::int32_t* texts = counts + 2 * static_cast<std::ptrdiff_t>(g);
  std::int32_t* lists = texts + static_cast<std::ptrdiff_t>(a) * g;

  LabelWideValues wide;
  const std::int32_t unused = 1;
  step = 0;
  if (tcbgl2(element, &unused, lines, counts, reinterpret_cast<unsigned char*>(texts), lists,
             &wide.pathCode, &wide.secondWord, wide.anchor, wide.centre, &wide.anchorCode,
             &wide.referenceLine, &wide.distance, &wide.turnLock, &wide.arcSymbol,
             &wide.verticalMirror, &wide.horizontalMirror, &wide.viewAngle, &wide.angle,
             &wide.margin, &step) != 0 ||
      step != 0)
    return calleeFailed(kPass2Failed, "tcbgl2", step);
  wide.store(labelLine());

  if (fillPieceTable(element, lines, counts, texts, lists, status) != 0) {
    giveBackArea(kLayoutDescriptor);
    return 1;
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
