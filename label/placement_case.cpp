// The placement case of a label: which of the seventeen ways of placing a
// label the open annotation takes, from its leader, its underline leader,
// its dimension-line and symbol parts and the standard's placement settings.
#include "common/entry.h"
#include "context/open_annotation.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "label/label.h"

namespace {

using kor::ctx::currentStandardInteger;

}  // namespace

extern "C" KOR_API void tcbglf(const std::int32_t*, std::int32_t* placementCase, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const kor::ctx::AnnotationHeaderState& h = kor::ctx::headerState();
  const int a = h.leader;        // 2 when the label has a leader
  const int b = h.lmocul;        // 2 for an underline leader
  const int n = h.lineByte5;     // second-leader byte
  const int d = h.symbolCount;   // arrangement word
  const int e = h.leaderKind;
  const int f = h.libpos;        // text-side code
  static const kor::ctx::StandardField kSortie = kor::ctx::StandardField("SORTIE", 1),
                                       kSrfpoc = kor::ctx::StandardField("SRFPOC", 1),
                                       kSprldc = kor::ctx::StandardField("SPRLDC", 1),
                                       kSprldr = kor::ctx::StandardField("SPRLDR", 1);
  static const kor::ctx::StandardParameter kSoulea = kor::ctx::StandardParameter("SOULEA"), kSoulib = kor::ctx::StandardParameter("SOULIB");
  const int p = kSortie.integer();
  const int t = kSrfpoc.integer();
  const int u = kSprldc.integer();
  const int v = kSprldr.integer();
  // Occurrences the standard does not have read as 0.
  const int x = kSoulea.integer(e);
  const int w = kSoulib.integer(n == 1 && d == 2 ? 3 : n * d);

  int c = 0;
  if (b == 1 && a == 1) {
    const int s = (p == 2 || f == 1) ? 2 : 1;
    if (w == 1) {
      if (n != 1)
        c = d == 1 ? 14 : 4;
      else
        c = d == 1 ? 13 : (s == 1 ? 3 : 11);
    } else {
      if (n != 1)
        c = d == 1 ? 15 : 2;
      else
        c = d == 1 ? 12 : (s == 1 ? 1 : 11);
    }
  } else if (b == 1) {
    if (e == 1)
      c = x == 1 ? 6 : 5;
    else
      c = x == 1 ? 16 : 17;
  } else {
    const int side = t == 1 ? (a == 1 ? (u == 3 ? 2 : 1) : x) : (v == 3 ? 2 : 1);
    if (a == 2) {
      if (e == 1)
        c = side == 1 ? 6 : 5;
      else
        c = side == 1 ? 16 : 17;
    } else if (t == 1) {
      c = side == 1 ? 8 : 7;
    } else {
      c = side == 1 ? 10 : 9;
    }
  }
  *placementCase = c;
} KOR_ENTRY_END_VOID
