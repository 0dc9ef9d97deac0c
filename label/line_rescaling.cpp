// The drawing-scale step of label pass 2: the scales and offsets of the
// line records, laid out in model units, rescaled by the inverse drawing
// scale.
#include <algorithm>

#include "common/entry.h"
#include "label/label.h"
#include "label/line_record_build.h"

extern "C" KOR_API void tcbgec(std::int32_t* records, const std::int32_t* one) KOR_ENTRY {
  (void)one;
  using namespace kor::label;
  namespace lr = line_record;
  static std::int32_t count = 0;  // kept for a category mode outside 0..5
  const LabelGroupTable& t = labelGroupTable();
  switch (t.role[kCategorySlot]) {
    case 0: count = std::min(t.count, kGroupLimit); break;
    case 1:
    case 2: count = 1; break;
    case 3:
    case 4:
    case 5: count = 2; break;
    default: break;
  }
  const double s = inverseDrawingScale();
  unsigned char* base = reinterpret_cast<unsigned char*>(records);
  for (std::int32_t g = 1; g <= count; ++g) {
    unsigned char* r = base + lr::recordOffset(static_cast<std::size_t>(g));
    for (std::size_t at : {lr::kHeightScale, lr::kWidthScale})
      kor::put<float>(r, static_cast<std::ptrdiff_t>(at),
                      static_cast<float>(kor::get<float>(r, static_cast<std::ptrdiff_t>(at)) * s));
    for (std::size_t at : {lr::kHorizontalOffset, lr::kVerticalOffset})
      kor::put<double>(r, static_cast<std::ptrdiff_t>(at), kor::get<double>(r, static_cast<std::ptrdiff_t>(at)) * s);
  }
} KOR_ENTRY_END_VOID
