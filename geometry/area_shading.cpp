// Area shading: a plane region bounded by closed polygons filled with
// parallel hatch segments or a grid of dots. Every scan line of the family
// that meets the region is cut with every contour, the crossings are sorted
// along the line and the inside spans found by an even-odd walk, with rules
// for vertices and edges that lie on the line.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/entry.h"
#include "geometry/geometry.h"
#include "host/syrcom.h"
#include "host/syrend.h"

namespace {

// Turns a region of closed contours into hatch segments or dots, returned as a pile the caller
// owns. shzhat and shzdot both go through findSpans: the region's extent gives a range of scan
// lines, shalns cuts the contours with them, and the spans come back as an opening item followed
// by a closing one. A line holds the points with a*x + b*y = c, and b*x - a*y is the position
// along it; converting back relies on (a, b) having unit length. The holder types release piles
// and work areas on every way out.
constexpr std::int32_t kBadRegion = 1142;
constexpr std::int32_t kNoRoom = 36;
constexpr std::int32_t kPileFailed = 344;
constexpr std::int32_t kSpanPileFailed = 1036;

// Index bound: scan-line and dot indices must stay inside 32 bits.
constexpr double kIndexBound = 2147483000.0;

struct Line {
  double a, b, c;
};

// Only the low 16 bits of the word count, so a count is at most 65535. memcpy reads the bits of
// the double without converting its value.
std::int32_t count16(const double* word) {
  std::uint64_t bits;
  std::memcpy(&bits, word, 8);
  return static_cast<std::int32_t>(bits & 0xFFFFu);
}

// A pile taken for the call and given back on every exit.
struct HeldPile {
  // Zero means nothing is held, and the destructor then does nothing.
  std::int32_t handle = 0;
  ~HeldPile() {
    if (handle != 0) finpil(&handle);
  }
};

// A work area of 64-bit words inside `data`, given back on every exit.
struct HeldArea {
  std::int32_t handle = 0;
  double* words = nullptr;
  bool take(std::int32_t count) {
    const std::int32_t kind = 3;
    std::int64_t index = 0;
    // A request for nothing still takes one word, so shzdot can ask for a table of zero dots and
    // carry on.
    const std::int32_t n = count < 1 ? 1 : count;
    if (altes(syrcom::data, &kind, &n, &index, &handle) != 0 || handle == 0) {
      handle = 0;
      return false;
    }
    // The index altes delivers counts from 1.
    words = reinterpret_cast<double*>(syrcom::data + index - 1);
    return true;
  }
  ~HeldArea() {
    if (handle != 0) detes(&handle);
  }
};

// A push that answers 1 is reported with the first code, another failure with the second.
std::int32_t pushStatus(std::int32_t answer, std::int32_t full, std::int32_t other) {
  return answer == 1 ? full : other;
}

// The contours in one work area: points as x, y pairs, per-contour counts
// and the signed distances of all points to the current scan line.
struct Contours {
  HeldArea points, counts, distances;
  std::int32_t contourCount = 0, pointCount = 0;
};

std::int32_t loadContours(const double* region, const Line& line, Contours& out,
                          std::int32_t* status) {
  std::int32_t code = 0;
  if (sharlg(region, &out.contourCount, &out.pointCount, &code) != 0) {
    *status = code;
    return 1;
  }
  if (!out.points.take(2 * out.pointCount) || !out.counts.take(out.contourCount) ||
      !out.distances.take(out.pointCount)) {
    *status = kNoRoom;
    return 1;
  }
  const double* word = region + 4;
  std::int32_t at = 0;
  for (std::int32_t k = 0; k < out.contourCount; ++k) {
    const std::int32_t n = count16(word);
    std::memcpy(out.points.words + 2 * at, word + 1, sizeof(double) * 2 * static_cast<std::size_t>(n));
    out.counts.words[k] = n;
    at += n;
    word += 1 + 2 * n;
  }
  for (std::int32_t i = 0; i < out.pointCount; ++i)
    out.distances.words[i] =
        line.a * out.points.words[2 * i] + line.b * out.points.words[2 * i + 1] - line.c;
  return 0;
}

struct Crossing {
  double t;
  std::int32_t flag, pad;
};
// shvlns reads a crossing back as two doubles, the position and then a word whose first four bytes
// are the flag, so the size has to stay 16.
static_assert(sizeof(Crossing) == 16);

// Flag 0 is a plain crossing; 1 or -1 marks an end of a run along the line and gives the direction
// in which the contour arrives or leaves. The pile is created at the first crossing and reused for
// later scan lines.
std::int32_t pushCrossing(HeldPile& pile, double t, std::int32_t flag, std::int32_t* status) {
  if (pile.handle == 0) {
    const std::int32_t size = 16;
    std::int32_t st = 0;
    if (inipil(&pile.handle, &size, &st) != 0) {
      pile.handle = 0;
      *status = kNoRoom;
      return 1;
    }
  }
  const Crossing item{t, flag, 0};
  const std::int32_t answer = empile(&pile.handle, &item);
  if (answer != 0) {
    *status = pushStatus(answer, kNoRoom, kPileFailed);
    return 1;
  }
  return 0;
}

// Crossings of the current scan line with one contour of n points.
std::int32_t shvbin(const double* p, const double* s, std::int32_t n, const Line& line,
                    double e, HeldPile& pile, std::int32_t* status) {
  auto position = [&](std::int32_t i) { return line.b * p[2 * i] - line.a * p[2 * i + 1]; };
  enum Kind { kNone, kProper, kOnLine, kLeaves = 11, kArrives = 12 };
  // A vertex within e of the line counts as lying on it. With e = 0.01, distances 2 and 0.005 are
  // an arrival, 2 and -3 a proper crossing.
  auto classify = [&](std::int32_t i, std::int32_t j) {
    const double s1 = s[i], s2 = s[j];
    const bool on1 = std::fabs(s1) <= e, on2 = std::fabs(s2) <= e;
    if (!on1 && !on2 && (s1 > 0) == (s2 > 0)) return kNone;
    if (on1 && on2) return kOnLine;
    if (on2) return kArrives;
    if (on1) return kLeaves;
    return kProper;
  };
  // 1 for rising distance, -1 for falling. Equal directions on arrival and departure mean the
  // contour changes sides.
  auto direction = [&](std::int32_t i, std::int32_t j) { return s[j] >= s[i] ? 1 : -1; };

  // arrived: the contour has reached the line at a vertex and not yet left it. pending: it is
  // running along the line, and the first end of that run needs no further push.
  bool arrived = false, pending = false;
  std::int32_t arrival = 0;
  // The loop starts at vertex 0, so the closing edge has to supply the state there; without it a
  // crossing at that vertex would be lost. A run through vertex 0 gets its first end recorded when
  // the loop reaches that end.
  const Kind closing = classify(n - 1, 0);
  if (closing == kArrives) {
    arrived = true;
    arrival = direction(n - 1, 0);
  } else if (closing == kOnLine) {
    arrived = true;
    pending = true;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t j = i + 1 == n ? 0 : i + 1;
    // Both ends beyond the tolerance on one side: nothing to compute.
    if ((s[i] > e && s[j] > e) || (s[i] < -e && s[j] < -e)) continue;
    switch (classify(i, j)) {
      case kProper:
        if (!arrived) {
          const double t1 = position(i), t2 = position(j);
          // The distances have opposite signs and both exceed e in size, so the divisor cannot be
          // zero. Distances 1 and -3 put the crossing a quarter of the way along.
          const double t = t1 + (t2 - t1) * (s[i] / (s[i] - s[j]));
          if (pushCrossing(pile, t, 0, status) != 0) return 1;
        }
        break;
      case kArrives:
        if (!arrived) {
          arrived = true;
          arrival = direction(i, j);
        }
        break;
      case kOnLine:
        // Only the first edge of a run records an end; further edges on the line add nothing, so a
        // run yields two flagged items.
        if (arrived && !pending) {
          if (pushCrossing(pile, position(i), arrival, status) != 0) return 1;
          pending = true;
        }
        break;
      case kLeaves:
        if (arrived) {
          arrived = false;
          const std::int32_t leaving = direction(i, j);
          if (pending) {
            pending = false;
            if (pushCrossing(pile, position(i), leaving, status) != 0) return 1;
          } else if (leaving == arrival) {
            // The contour passes through the line at this single vertex. A corner that touches the
            // line and turns back has opposite directions and adds no crossing.
            if (pushCrossing(pile, position(i), 0, status) != 0) return 1;
          }
        }
        break;
      case kNone:
        break;
    }
  }
  return 0;
}

struct SpanItem {
  double t, x, y;
};
static_assert(sizeof(SpanItem) == 24);

// The scan-line loop: crossings of every contour, sorted, merged and walked.
std::int32_t shvlns(Contours& contours, const Line& line, double pitch, std::int32_t first,
                    std::int32_t last, std::int32_t spanPile, std::int32_t flagPile,
                    std::int32_t* status) {
  const double e = syrcom::tolerance(1);
  double* s = contours.distances.words;
  // From here on s holds the distances to the current scan line; each round ends by taking off one
  // more pitch.
  for (std::int32_t i = 0; i < contours.pointCount; ++i) s[i] -= first * pitch;
  HeldPile crossings;
  std::vector<double> sorted;
  // The 64-bit counter lets the loop end even when last is the largest 32-bit value.
  for (std::int64_t k = first; k <= last; ++k) {
    const double ck = line.c + static_cast<double>(k) * pitch;
    std::int32_t at = 0;
    for (std::int32_t c = 0; c < contours.contourCount; ++c) {
      const auto n = static_cast<std::int32_t>(contours.counts.words[c]);
      if (shvbin(contours.points.words + 2 * at, s + at, n, line, e, crossings, status) != 0)
        return 1;
      at += n;
    }
    std::int32_t count = 0, size = 0;
    if (crossings.handle != 0 && infpil(&crossings.handle, &count, &size) != 0) {
      *status = kPileFailed;
      return 1;
    }
    if (count > 0) {
      sorted.assign(2 * static_cast<std::size_t>(count), 0.0);
      for (std::int32_t i = 1; i <= count; ++i)
        if (lecpil(&crossings.handle, &i, &sorted[2 * static_cast<std::size_t>(i - 1)]) != 0) {
          *status = kPileFailed;
          return 1;
        }
      const std::int32_t two = 2, key = 1;
      std::int32_t sortStatus = 0;
      // Rows of two words are sorted by the first, the position, and the flag has to travel with
      // it.
      if (sorr8(sorted.data(), &two, &count, &key, &sortStatus) != 0) {
        *status = kPileFailed;
        return 1;
      }
      auto flagOf = [&](std::int32_t i) {
        Crossing c;
        std::memcpy(&c, &sorted[2 * static_cast<std::size_t>(i)], 16);
        return c.flag;
      };
      auto setFlag = [&](std::int32_t i, std::int32_t f) {
        std::memcpy(reinterpret_cast<unsigned char*>(&sorted[2 * static_cast<std::size_t>(i)]) + 8,
                    &f, 4);
      };
      // The two ends of an edge on the line: 1 when the contour passes
      // through the line there, 2 when it only touches it.
      for (std::int32_t i = 0; i < count; ++i) {
        if (flagOf(i) == 0) continue;
        if (i + 1 < count) {
          // Directions 1 and 1 give 1, directions 1 and -1 give 2. The second end becomes 0, so
          // the walk treats the interval after it like one after a plain crossing.
          setFlag(i, flagOf(i) == flagOf(i + 1) ? 1 : 2);
          setFlag(i + 1, 0);
          ++i;
        } else {
          setFlag(i, 2);
        }
      }
      // Tells whether the interval after a 0 item belongs to the region; a plain first crossing
      // enters it at once. Flags 0, 2, 0, 0 give two spans, items 0 to 1 and 2 to 3. Flags 1, 0, 0
      // give one, items 1 to 2. The edge on the line itself yields no span.
      bool inside = flagOf(0) == 0;
      for (std::int32_t i = 0; i + 1 < count; ++i) {
        const std::int32_t f = flagOf(i), g = flagOf(i + 1);
        if (f == 0) {
          if (inside) {
            for (std::int32_t m = 0; m < 2; ++m) {
              const double t = sorted[2 * static_cast<std::size_t>(i + m)];
              const SpanItem item{t, ck * line.a + t * line.b, ck * line.b - t * line.a};
              const std::int32_t opens = m == 0 ? 1 : 0;
              // The two piles must grow in step, since findSpans pairs their items by number and
              // refuses unequal counts.
              if (empile(&spanPile, &item) != 0 || empile(&flagPile, &opens) != 0) {
                *status = kSpanPileFailed;
                return 1;
              }
            }
          }
          // If a flagged item follows, the state is left for that item to change in the next
          // round.
          if (g == 0) inside = !inside;
        } else if (f == 1) {
          inside = !inside;
        }
      }
      // Emptied but kept for the next scan line, which would otherwise count these crossings
      // again.
      if (vidpil(&crossings.handle) != 0) {
        *status = kPileFailed;
        return 1;
      }
    }
    for (std::int32_t i = 0; i < contours.pointCount; ++i) s[i] -= pitch;
  }
  return 0;
}

// Also turns away NaN and infinities. The bound lies far enough below the 32-bit limit for the
// extra step that shvpin or shvnin may add.
bool indexInRange(double x) { return std::isfinite(x) && std::fabs(x) < kIndexBound; }

std::int32_t refuse(std::int32_t* status) {
  *status = kBadRegion;
  return 1;
}

// Steps shared by hatching and dots: the extent, the scan-line range and the
// spans, read into a work area of (t, x, y, opens) per item.
struct Spans {
  HeldArea items;  // 4 words per item
  std::int32_t count = 0;
};

std::int32_t findSpans(const double* region, const double* lineWords, const double* pitch,
                       Spans& out, std::int32_t* status) {
  *status = 0;
  double lo = 0, hi = 0;
  // A malformed region ends here with status 1142, before shalns can report the codes 1 or 2 of
  // sharlg.
  if (shapmm(region, lineWords, &lo, &hi, status) != 0) return 1;
  const double p = *pitch;
  // The negated comparison refuses a NaN pitch too.
  if (!(p > syrcom::tolerance(1)) || !std::isfinite(p)) return refuse(status);
  if (!indexInRange(lo / p) || !indexInRange(hi / p)) return refuse(status);
  const double first = lo / p, last = hi / p;
  const std::int32_t i0 = shvpin(&first), i1 = shvnin(&last);
  HeldPile spanPile, flagPile;
  if (shalns(region, lineWords, pitch, &i0, &i1, &spanPile.handle, &flagPile.handle, status) != 0)
    return 1;
  std::int32_t count = 0, size = 0, flagCount = 0;
  if (infpil(&spanPile.handle, &count, &size) != 0 ||
      infpil(&flagPile.handle, &flagCount, &size) != 0 || flagCount != count) {
    *status = kPileFailed;
    return 1;
  }
  out.count = count;
  if (count == 0) return 0;
  if (!out.items.take(4 * count)) {
    *status = kNoRoom;
    return 1;
  }
  for (std::int32_t i = 1; i <= count; ++i) {
    SpanItem item;
    std::int32_t opens = 0;
    if (lecpil(&spanPile.handle, &i, &item) != 0 || lecpil(&flagPile.handle, &i, &opens) != 0) {
      *status = kPileFailed;
      return 1;
    }
    double* w = out.items.words + 4 * (i - 1);
    w[0] = item.t;
    w[1] = item.x;
    w[2] = item.y;
    w[3] = opens;
  }
  return 0;
}

std::int32_t createResult(std::int32_t itemSize, std::int32_t* resultPile, std::int32_t* status) {
  std::int32_t st = 0;
  if (inipil(resultPile, &itemSize, &st) != 0) {
    *resultPile = 0;
    *status = kNoRoom;
    return 1;
  }
  return 0;
}

// Returns 1 so that the caller can pass it straight on as its own failure; the zeroed handle shows
// that there is no result.
std::int32_t dropResult(std::int32_t* resultPile) {
  if (*resultPile != 0) finpil(resultPile);
  *resultPile = 0;
  return 1;
}

}  // namespace

extern "C" {

// Rounds downwards, but a negative whole number still drops by one: 2.5 gives 2, -2.5 gives -3 and
// -2 gives -3 as well.
KOR_API std::int32_t shvpin(const double* x) KOR_ENTRY {
  const double t = std::trunc(*x);
  return static_cast<std::int32_t>(*x < 0 ? t - 1 : t);
} KOR_ENTRY_END

KOR_API std::int32_t shvnin(const double* x) KOR_ENTRY {
  // The mirror image of shvpin: 2.5 and 2 both give 3, -2.5 gives -2.
  const double t = std::trunc(*x);
  return static_cast<std::int32_t>(*x > 0 ? t + 1 : t);
} KOR_ENTRY_END

KOR_API std::int32_t sharlg(const double* region, std::int32_t* contourCount, std::int32_t* pointCount,
                    std::int32_t* code) KOR_ENTRY {
  *code = 0;
  // Contours begin at the fifth word, each a count word followed by its x, y pairs, so three
  // points take 7 words. No length is passed in, so the region must be complete. The two counts
  // are written only on success.
  const std::int32_t contours = count16(region);
  if (contours < 1) return *code = 1, 1;
  const double* word = region + 4;
  std::int32_t points = 0;
  for (std::int32_t k = 0; k < contours; ++k) {
    const std::int32_t n = count16(word);
    if (n < 3) return *code = 2, 1;
    points += n;
    word += 1 + 2 * n;
  }
  *contourCount = contours;
  *pointCount = points;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t shapmm(const double* region, const double* line, double* minimum, double* maximum,
                    std::int32_t* status) KOR_ENTRY {
  std::int32_t contours = 0, points = 0, code = 0;
  if (sharlg(region, &contours, &points, &code) != 0) return refuse(status);
  // The minimum can never come out above tolerance(2), nor the maximum below its negative, so
  // tolerance(2) has to exceed the distances met.
  double lo = syrcom::tolerance(2), hi = -syrcom::tolerance(2);
  const double* word = region + 4;
  for (std::int32_t k = 0; k < contours; ++k) {
    const std::int32_t n = count16(word);
    for (std::int32_t i = 0; i < n; ++i) {
      const double v = line[0] * word[1 + 2 * i] + line[1] * word[2 + 2 * i] - line[2];
      if (v < lo) lo = v;
      if (v > hi) hi = v;
    }
    word += 1 + 2 * n;
  }
  *minimum = lo;
  *maximum = hi;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t shalns(const double* region, const double* line, const double* pitch,
                    const std::int32_t* first, const std::int32_t* last, std::int32_t* spanPile,
                    std::int32_t* flagPile, std::int32_t* status) KOR_ENTRY {
  *spanPile = 0;
  *flagPile = 0;
  const Line l{line[0], line[1], line[2]};
  Contours contours;
  if (loadContours(region, l, contours, status) != 0) return 1;
  const std::int32_t spanSize = 24, flagSize = 4;
  std::int32_t st = 0;
  if (inipil(spanPile, &spanSize, &st) != 0 || inipil(flagPile, &flagSize, &st) != 0) {
    if (*spanPile != 0) finpil(spanPile);
    if (*flagPile != 0) finpil(flagPile);
    *status = kSpanPileFailed;
    return 1;
  }
  if (shvlns(contours, l, *pitch, *first, *last, *spanPile, *flagPile, status) != 0) {
    finpil(spanPile);
    finpil(flagPile);
    return 1;
  }
  // On success both piles pass to the caller, who has to finish them.
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t shzhat(const double* region, const double* line, const double* pitch,
                    std::int32_t* resultPile, std::int32_t* status) KOR_ENTRY {
  *resultPile = 0;
  Spans spans;
  if (findSpans(region, line, pitch, spans, status) != 0) return 1;
  // A region without spans succeeds with a zero handle, so callers must test the handle before
  // reading the pile.
  if (spans.count == 0) return 0;
  // The intermediate table: x and y as 4-byte reals and 0, per item.
  HeldArea table;
  // Three 4-byte reals per item, two to a word, rounded up: 6 items take 9 words.
  if (!table.take((3 * spans.count + 1) / 2)) return *status = kNoRoom, 1;
  auto* t = reinterpret_cast<float*>(table.words);
  for (std::int32_t i = 0; i < spans.count; ++i) {
    t[3 * i] = static_cast<float>(spans.items.words[4 * i + 1]);
    t[3 * i + 1] = static_cast<float>(spans.items.words[4 * i + 2]);
    t[3 * i + 2] = 0.0f;
  }
  if (createResult(32, resultPile, status) != 0) return 1;
  for (std::int32_t i = 0; i + 1 < spans.count; ++i) {
    // A segment starts at an opening item and ends at the item after it.
    if (spans.items.words[4 * i + 3] != 1.0) continue;
    // The coordinates went through 4-byte reals, so they carry single precision although they are
    // pushed as doubles.
    const double segment[4] = {t[3 * i], t[3 * i + 1], t[3 * i + 3], t[3 * i + 4]};
    const std::int32_t answer = empile(resultPile, segment);
    if (answer != 0) {
      *status = pushStatus(answer, kNoRoom, kPileFailed);
      return dropResult(resultPile);
    }
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t shzdot(const double* region, const double* line, const double* pitch,
                    const std::int32_t* options, std::int32_t* resultPile, std::int32_t* status) KOR_ENTRY {
  *resultPile = 0;
  Spans spans;
  if (findSpans(region, line, pitch, spans, status) != 0) return 1;
  if (spans.count == 0) return 0;
  const double p = *pitch, a = line[0], b = line[1];
  const bool stagger = (*options & 1) != 0;
  // Pass 1 counts the dots, pass 2 writes them.
  std::int64_t dots = 0;
  HeldArea table;
  float* t = nullptr;
  for (int pass = 0; pass < 2; ++pass) {
    std::int64_t at = 0, spanNumber = 0;
    for (std::int32_t i = 0; i + 1 < spans.count; ++i) {
      const double* w = spans.items.words + 4 * i;
      if (w[3] != 1.0) continue;
      ++spanNumber;
      // The number runs over spans, not scan lines, so two spans on one scan line get different
      // shifts.
      const double shift = stagger && spanNumber % 2 == 1 ? p / 2 : 0.0;
      const double u1 = (w[0] - shift) / p, u2 = (w[4] - shift) / p;
      if (!indexInRange(u1) || !indexInRange(u2)) return refuse(status);
      // Dots sit at multiples of the pitch within the span. With pitch 10, a span from 4 to 37
      // gives j from 1 to 3; with a shift of 5 it gives 0 to 3, at 5, 15, 25 and 35.
      const std::int32_t j0 = shvnin(&u1), j1 = shvpin(&u2);
      if (j1 < j0) continue;
      // Recovers the constant of the scan line from the opening point; with tau as the position,
      // the formulas of shvlns then give x and y.
      const double c = a * w[1] + b * w[2];
      if (pass == 0) {
        at += static_cast<std::int64_t>(j1) - j0 + 1;
        continue;
      }
      // Pass 2 repeats the bounds of pass 1, so at ends exactly at the number of dots the table
      // was sized for.
      for (std::int64_t j = j0; j <= j1; ++j, ++at) {
        const double tau = static_cast<double>(j) * p + shift;
        t[4 * at] = static_cast<float>(b * tau + c * a);
        t[4 * at + 1] = static_cast<float>(c * b - tau * a);
        t[4 * at + 2] = 0.0f;
        t[4 * at + 3] = 0.0f;
      }
    }
    if (pass == 0) {
      dots = at;
      // A dot takes two words, so this limit keeps 2 * dots within 32 bits.
      if (dots > INT32_MAX / 2) return refuse(status);
      if (!table.take(static_cast<std::int32_t>(2 * dots))) return *status = kNoRoom, 1;
      t = reinterpret_cast<float*>(table.words);
    }
  }
  // When spans exist but no dot falls inside them, the caller gets an empty pile rather than a
  // zero handle.
  if (createResult(16, resultPile, status) != 0) return 1;
  for (std::int64_t i = 0; i < dots; ++i) {
    const double dot[2] = {t[4 * i], t[4 * i + 1]};
    const std::int32_t answer = empile(resultPile, dot);
    if (answer != 0) {
      *status = pushStatus(answer, kNoRoom, kPileFailed);
      return dropResult(resultPile);
    }
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
