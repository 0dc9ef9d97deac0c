// One sub-text record of an element's text block, appended or rewritten
// from the sub-text words of the annotation work record (tcgiyy).
#include <cstdint>
#include <string>

#include "common/common.h"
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
namespace sub = kor::element::subtext;

// Exits in chain order: 130 the graphic setting or the value format, 91 the
// USENEC read, 72 a write (or the double-byte test), 71 a read.
constexpr std::int32_t kChain[] = {130, 91, 72, 71};
enum Exit : std::size_t { kStep, kCurrentRead, kWrite, kRead };

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kDoubleByte = 2;
constexpr std::int32_t kReversed = 2;  // writing sense

// Puts the work record's mode word back as it was on entry.
class ModeWordKept {
 public:
  explicit ModeWordKept(std::int32_t& word) : word_(word), kept_(word) {}
  ~ModeWordKept() { word_ = kept_; }
  ModeWordKept(const ModeWordKept&) = delete;
  ModeWordKept& operator=(const ModeWordKept&) = delete;
  std::int32_t value() const { return kept_; }

 private:
  std::int32_t& word_;
  std::int32_t kept_;
};

std::int32_t writeAt(const std::int32_t* element, const char* name, std::int32_t n,
                     std::int32_t value, std::int32_t* status) {
  const std::int32_t one = 1;
  return tcbmue(element, name, &kInteger, &one, &n, &value, status, kNameLength);
}

// The characters as LIBTXT stores them: reversed for writing sense 2 unless
// the text is double-byte (the host's reversal of those leaves them as they
// are). Answers 1 when the double-byte test fails.
std::int32_t storedCharacters(const char* characters, std::int32_t count, std::int32_t sense,
                              std::string& stored) {
  stored.assign(characters, static_cast<std::size_t>(count));
  if (sense != kReversed) return 0;
  std::int32_t kind = 0, first = 0, second = 0;
  if (crktst(characters, &count, &kind, &first, &second, 1) != 0) return 1;
  if (kind == kDoubleByte) {
    crkinv();
    return 0;
  }
  stored.assign(stored.rbegin(), stored.rend());
  return 0;
}

}  // namespace

namespace {

std::int32_t writeSubText(const std::int32_t* element, const char* characters,
                          std::int32_t* status, std::size_t charactersLength) {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  ModeWordKept modeKept(record.modeWord);
  const std::int32_t one = 1;
  const bool hasCharacters = record.subTextKind != sub::kNoCharactersKind;
  // The characters must be there: never read past what the caller gave.
  if (hasCharacters && (record.subTextCharacters < 0 ||
                        static_cast<std::size_t>(record.subTextCharacters) > charactersLength))
    return failAt(status, kChain, kWrite);

  if (record.modeWord != 1) {
    std::int32_t count = 0, delivered = 0;
    if (calleeFailed(tcbrte(element, "LNBTXT", &kInteger, &one, &count, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kRead);
    record.currentSubText = count + 1;
    if (calleeFailed(tcbmte(element, "LNBTXT", &kInteger, &one, &record.currentSubText, &delivered,
                            status, kNameLength),
                     status))
      return failAt(status, kChain, kWrite);
  } else {
    record.currentSubText = record.requestedNumber;
  }
  const std::int32_t n = record.currentSubText;
  if (calleeFailed(writeAt(element, "LTPTXT", n, record.subTextTypeWord, status), status) ||
      calleeFailed(writeAt(element, "LORTXT", n, record.subTextOrigin, status), status))
    return failAt(status, kChain, kWrite);

  std::int32_t sense = 1;
  if (hasCharacters) {
    const std::int32_t count = record.subTextCharacters;
    if (calleeFailed(writeAt(element, "LNCTXT", n, count, status), status))
      return failAt(status, kChain, kWrite);
    if (record.subTextTypeWord == sub::kNumericKeyboardOrigin) {
      std::int32_t stored = 0;
      if (calleeFailed(readCurrentSet("USENEC", kInteger, 1, &sense, status), status))
        return failAt(status, kChain, kCurrentRead);
      if (calleeFailed(tcbrue(element, "LSENEC", &kInteger, &one, &n, &stored, status, kNameLength),
                       status))
        return failAt(status, kChain, kRead);
      if (calleeFailed(writeAt(element, "LSENEC", n, stored > 10 ? sense + 10 : sense, status),
                       status))
        return failAt(status, kChain, kWrite);
    }
  }
  if ((record.subTextOrigin == 12 || record.subTextOrigin == 1) &&
      calleeFailed(writeAt(element, "LNTREL", n, record.relatedValue, status), status))
    return failAt(status, kChain, kWrite);

  if (hasCharacters) {
    std::string stored;
    if (storedCharacters(characters, record.subTextCharacters, sense, stored) != 0)
      return failAt(status, kChain, kWrite);
    const std::int32_t textType = -record.subTextCharacters;
    if (calleeFailed(tcbmue(element, "LIBTXT", &textType, &one, &n, stored.data(), status,
                            kNameLength),
                     status))
      return failAt(status, kChain, kWrite);
  }

  record.modeWord = 2;
  if (calleeFailed(tcgivv(element, status), status)) return failAt(status, kChain, kStep);
  record.modeWord = modeKept.value();
  if (!hasCharacters) return 0;
  if (calleeFailed(tcgiww(element, status), status)) return failAt(status, kChain, kStep);
  return 0;
}

}  // namespace

// A failed sub-text leaves the element's blocks as they were: no count
// raised for a record half written.
extern "C" KOR_API std::int32_t tcgiyy(const std::int32_t* element, const char* characters,
                                       std::int32_t* status,
                                       std::size_t charactersLength) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  return guard.finish(writeSubText(element, characters, status, charactersLength));
} KOR_ENTRY_END
