// The value format of the current sub-text: which range of its text is
// shown (tcgiww), and the same without the file default (tcgeww).
#include <cstdint>
#include <string_view>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/create/subtext_codes.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;

// Exits in chain order: 130 a range text that is no number, 72 a write, 91
// a current-state read.
constexpr std::int32_t kChain[] = {130, 72, 91};
// The names are positions in kChain, so an exit added to one must be added at the same place in
// the other.
enum Exit : std::size_t { kBadRange, kWrite, kCurrentRead };

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kRangeText = 14;  // a text of 4 characters
constexpr std::size_t kNameLength = 6;
constexpr std::size_t kRangeLength = 4;
constexpr char kBadStart[] = "VALEUR RECUPEREE POUR DEBUT NON VALIDE";
constexpr char kBadEnd[] = "VALEUR RECUPEREE POUR FIN NON VALIDE";
// The two answers of crcent accepted below. An open end is accepted for the end of the range only;
// a start must be a number.
constexpr std::int32_t kNumber = 0, kOpenEnd = 1;

// The range text pair of a sub-text's text code.
struct RangeNames {
  const char* start;
  const char* end;
};
// Text codes 1 and 12 each have a pair of their own, and every other code shares UFATX1 and
// UFATX2.
RangeNames rangeNames(std::int32_t textCode) {
  if (textCode == 1) return {"UFACO1", "UFACO2"};
  if (textCode == 12) return {"UFACO3", "UFACO4"};
  return {"UFATX1", "UFATX2"};
}

// Works on the sub-text the work record names: currentSubText, subTextOrigin and subTextTypeWord
// must be set before the call. Selector 1 lets a sub-text of file origin keep the default range;
// any other selector reads the current set for it too.
std::int32_t valueFormat(std::int32_t selector, const std::int32_t* element,
                         std::int32_t* status) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  // The default range, right-aligned in four characters. The arrays have no terminating zero, so
  // their length must go with them wherever they are used.
  char start[kRangeLength] = {' ', ' ', ' ', '1'}, end[kRangeLength] = {' ', ' ', ' ', '*'};
  if (record.subTextTypeWord != kor::element::subtext::kFileOrigin || selector != 1) {
    const RangeNames names = rangeNames(record.subTextOrigin);
    if (calleeFailed(readCurrentSet(names.start, kRangeText, 1, start, status), status) ||
        calleeFailed(readCurrentSet(names.end, kRangeText, 1, end, status), status))
      return failAt(status, kChain, kCurrentRead);
  }

  const std::int32_t length = kRangeLength;
  // The answer starts at -1, which is neither accepted value, so a conversion that leaves it unset
  // is refused.
  std::int32_t first = 0, last = 0, answer = -1;
  if (crcent(&length, start, &first, &answer, kRangeLength) != 0 || answer != kNumber)
    return failAt(status, kChain, kBadRange, kBadStart,
                  {kor::errSizedText("C0FROM", std::string_view(start, kRangeLength))});
  // Set back to -1, or the answer for the start could pass for that of the end.
  answer = -1;
  if (crcent(&length, end, &last, &answer, kRangeLength) != 0 ||
      (answer != kNumber && answer != kOpenEnd))
    return failAt(status, kChain, kBadRange, kBadEnd,
                  {kor::errSizedText("C0TOFN", std::string_view(end, kRangeLength))});

  const bool open = answer == kOpenEnd;
  // Format 2 has both bounds, 3 a start only, 4 an end only and 5 neither. A start of 3 with an
  // end of 7 gives 2; a start of 1 with an open end gives 5. A start of 1 counts as no bound.
  const std::int32_t format = first == 1 ? (open ? 5 : 4) : (open ? 3 : 2);
  const std::int32_t one = 1, n = record.currentSubText;
  // Only the bounds the format uses are written: LNUMC1 for 2 and 3, LNUMC2 for 2 and 4. With
  // format 5 both words keep what they held.
  if (calleeFailed(tcbmue(element, "LTPFMT", &kInteger, &one, &n, &format, status, kNameLength),
                   status) ||
      ((format == 2 || format == 3) &&
       calleeFailed(tcbmue(element, "LNUMC1", &kInteger, &one, &n, &first, status, kNameLength),
                    status)) ||
      ((format == 2 || format == 4) &&
       calleeFailed(tcbmue(element, "LNUMC2", &kInteger, &one, &n, &last, status, kNameLength),
                    status)))
    return failAt(status, kChain, kWrite);
  return 0;
}

}  // namespace

extern "C" {

// Sets no guard of its own: when tcgiyy calls it, the guard there covers a failure between two of
// the writes.
KOR_API std::int32_t tcgiww(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  return valueFormat(1, element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgeww(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  // Called directly, this entry has to guard the element itself, since up to three words are
  // written one after the other.
  kor::element::RestoreGuard guard(*element);
  return guard.finish(valueFormat(2, element, status));
} KOR_ENTRY_END

}  // extern "C"
