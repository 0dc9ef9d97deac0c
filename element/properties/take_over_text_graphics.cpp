// The text-graphics job of the take-over: one text of an element (of a
// text element, or one text type of one value of a dimension) gives the
// current set held in memory its frame, highlight and style words, the
// frame kept for the text type, its graphic description, mirror settings,
// writing sense, slant and spacing; the origin-specific steps follow.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "context/context.h"
#include "context/current_set_restore.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/properties/element_properties.h"
#include "element/properties/take_over.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;
using kor::element::readItemField;
using kor::element::writeCurrentSet;
namespace locate = kor::element::locate;
namespace takeover = kor::element::takeover;

constexpr std::int32_t kInteger = 4, kReal = 8, kReal32 = 5, kShort = 2;
constexpr std::int32_t kHeldInMemory = 2;
constexpr std::int32_t kFrameFamily = 1, kGraphicFamily = 3;
constexpr std::int32_t kSymbolKind = 4;  // a sub-text without characters

// 81 LZITAG, 11 LNMSTD, 91 UKECOP or UGRPRG, 71 any other read, 92 a write,
// 131 the description services, 130 a step.
constexpr std::int32_t kChain[] = {81, 11, 91, 71, 92, 131, 130};
enum Exit { kTagRead, kStandardRead, kCurrentRead, kRead, kWrite, kService, kStep };

// One style word through tcgiwr into the current set held in memory: a
// general parameter stays as it is.
bool writeStyle(const char* name, std::int32_t type, const void* value, std::int32_t* status) {
  const std::int32_t write = 2, holder = -kHeldInMemory, one = 1;
  alignas(8) unsigned char copy[8] = {};
  std::memcpy(copy, value, type == kReal32 ? 4 : type == kShort ? 2 : 8);
  return !calleeFailed(tcgiwr(&write, &holder, name, &type, &one, copy, status, 6), status);
}

struct Request {
  std::int32_t textType, line, position, value;
};

// Steps 3 to 7: frame, highlight and style words of the text-line element,
// then the frame kept for a value's text type.
std::int32_t frameAndStyle(const std::int32_t* element, const Request& r,
                           const kor::ElementLink& link, std::int32_t* status) {
  const std::int32_t sub = link.frameNumber == 0 ? 1 : 2;
  if (!writeCurrentSet("UNBSUB", kInteger, 1, 0, &sub, status)) return failAt(status, kChain, kWrite);
  if (link.frameNumber != 0) {
    const std::int32_t frame = link.frameNumber;
    if (!writeCurrentSet("UNMENC", kInteger, 3, 0, &frame, status))
      return failAt(status, kChain, kWrite);
    if (!writeStyle("SENCEP", kReal32, &link.frameThickness, status) ||
        !writeStyle("SENCTE", kShort, &link.frameLineType, status) ||
        !writeStyle("SENCCO", kShort, &link.frameColour, status) ||
        !writeStyle("SENCCI", kShort, &link.frameInnerColour, status))
      return failAt(status, kChain, kStep);
  }
  const std::int32_t kind = takeover::highlightKind(link);
  if (!writeCurrentSet("USCSUB", kInteger, 1, 0, &kind, status)) return failAt(status, kChain, kWrite);
  if (kind != 1 && (!writeStyle("SSOUEP", kReal32, &link.emphasisThickness, status) ||
                    !writeStyle("SSOUTE", kShort, &link.emphasisLineType, status) ||
                    !writeStyle("SSOUCO", kShort, &link.emphasisColour, status)))
    return failAt(status, kChain, kStep);
  if (!writeStyle("STEXEP", kReal32, &link.elementThickness, status) ||
      !writeStyle("STEXTE", kShort, &link.elementLineType, status) ||
      !writeStyle("STEXCO", kShort, &link.elementColour, status))
    return failAt(status, kChain, kStep);

  if (r.textType == 13 || (r.textType >= 1 && r.textType <= 10)) {
    std::int32_t framed = 0, mark = 0, colour = 0;
    char name[16];
    double thickness = 0;
    if (calleeFailed(tcgect(element, &r.textType, &r.value, &framed, name, &mark, &thickness,
                            &colour, status, sizeof name),
                     status))
      return failAt(status, kChain, kStep);
    if (!writeCurrentSet("USCWHO", kInteger, 1, 0, &mark, status) ||
        !writeCurrentSet("UNBWHO", kInteger, 1, 0, &framed, status))
      return failAt(status, kChain, kWrite);
    if (framed == 2) {
      std::int32_t found = 0, number = 0;
      // A frame description that no longer exists fails as a write.
      if (calleeFailed(tcbxfd(name, &kFrameFamily, &found, &number, status, sizeof name), status) ||
          found != 2 || !writeCurrentSet("UNMENC", kInteger, 2, 0, &number, status))
        return failAt(status, kChain, kWrite);
    }
  }
  return 0;
}

// Step 9: graphic D of the item to every text type the copy mode names.
// Answers 0 done, 1 failed (reported), 2 a graphic above the count.
std::int32_t graphic(const std::int32_t* element, const Request& r, std::int32_t s,
                     std::int32_t k, std::int32_t* status) {
  std::int32_t d = 0, count = 0;
  if (!readItemField(element, k == 1 ? "LDSCAR" : "LFOGRA", kInteger, 1, &s, &d, status) ||
      calleeFailed(tcbnbd(&kGraphicFamily, &count, status), status))
    return failAt(status, kChain, kRead);
  if (d > count) return 2;
  const bool everyType = annotationWorkRecord().copyMode != takeover::kRequestedOnly;
  const std::int32_t from = everyType ? 0 : r.textType;
  const std::int32_t to = everyType ? takeover::kLastTextType : r.textType;
  for (std::int32_t t = from; t <= to; ++t) {
    const takeover::TextTypeCells cells = takeover::cellsOf(t);
    bool written = false;
    if (t == 0)
      written = writeCurrentSet("UGRPRG", kInteger, 1, 0, &d, status);
    else if (cells.graphic != 0)
      written = writeCurrentSet("UGRAPH", kInteger, cells.graphic, cells.second, &d, status);
    else
      written = writeCurrentSet("SPGRAN", kInteger, t == 11 ? 1 : 2, 0, &d, status);
    if (!written) return failAt(status, kChain, kWrite);
  }
  const std::int32_t programmed = 3;
  if (r.textType == 0 && !writeCurrentSet("UVUTLF", kInteger, 1, 0, &programmed, status))
    return failAt(status, kChain, kWrite);
  return 0;
}

// The program graphic H: the first of UGRPRG's three values.
bool programGraphic(std::int32_t* h, std::int32_t* status) {
  std::int32_t values[3] = {};
  if (calleeFailed(readCurrentSet("UGRPRG", kInteger, 3, values, status), status)) return false;
  *h = values[0];
  return true;
}

std::int32_t textGraphics(const std::int32_t* element, const Request& r, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  record.valueNumber = r.value;
  std::int32_t n = 0, s = 0, k = 0;
  if (calleeFailed(tcgetx(element, &r.value, &r.textType, &r.line, &r.position, &n, status),
                   status) ||
      calleeFailed(tcgit4(element, &n, &s, &k, status), status))
    return failAt(status, kChain, kStep);
  const bool symbol = record.subTextKind == kSymbolKind;
  kor::ElementLink link;
  if (calleeFailed(tcbrli(element, &n, &link, status), status)) return failAt(status, kChain, kService);
  if (frameAndStyle(element, r, link, status) != 0) return 1;

  if (calleeFailed(readCurrentSet("UKECOP", kInteger, 1, &record.copyMode, status), status))
    return failAt(status, kChain, kCurrentRead);
  if (!symbol) {
    const std::int32_t g = graphic(element, r, s, k, status);
    if (g == 1) return 1;
    if (g == 2) {
      // A graphic beyond the descriptions: status 1 and nothing reported.
      *status = 1;
      return 2;
    }
  }
  if (r.textType == 0) {
    std::int32_t vertical = 0, horizontal = 0;
    if (!locate::readField(element, "LMIRVT", &vertical, status) ||
        !locate::readField(element, "LMIRHT", &horizontal, status))
      return failAt(status, kChain, kRead);
    const std::int32_t rule = vertical == 1 && horizontal == 1 ? 1 : vertical == 1 ? 2
                              : horizontal == 1                ? 3
                                                               : 4;
    if (!writeCurrentSet("UMIRUL", kInteger, 1, 0, &rule, status)) return failAt(status, kChain, kWrite);
  }
  std::int32_t tag = 0;
  if (!locate::readField(element, "LZITAG", &tag, status)) return failAt(status, kChain, kTagRead);
  if (!writeCurrentSet("UVUWTA", kInteger, 1, 0, &tag, status)) return failAt(status, kChain, kWrite);

  std::int32_t h = 0;
  if (!symbol) {
    const bool done = k == 1   ? !calleeFailed(tcgie4(element, &r.textType, &s, status), status)
                      : k == 2 ? !calleeFailed(tcgie5(element, &r.textType, &n, &s, status), status)
                               : true;
    if (!done) return failAt(status, kChain, kStep);
    if (!programGraphic(&h, status)) return failAt(status, kChain, kCurrentRead);
  } else {
    // A symbol sub-text: its scale against the program graphic's height.
    std::int32_t d = 0;
    double e = 0, h1 = 0, h2 = 0;
    std::uint8_t character = 0;
    if (!readItemField(element, "LDSCAR", kInteger, 1, &s, &d, status))
      return failAt(status, kChain, kRead);
    if (!locate::readField(element, "LNMSTD", &record.standardNumber, status))
      return failAt(status, kChain, kStandardRead);
    const std::int32_t symbolNumber = d;
    if (calleeFailed(tcbsym(&record.standardNumber, &symbolNumber, &d, &character, status), status) ||
        calleeFailed(tcbuht(&d, &h1, status), status))
      return failAt(status, kChain, kService);
    if (!readItemField(element, "LECCAR", kReal, 1, &s, &e, status)) return failAt(status, kChain, kRead);
    if (!programGraphic(&h, status)) return failAt(status, kChain, kCurrentRead);
    // A program graphic of no height cannot scale the symbol.
    if (calleeFailed(tcbuht(&h, &h2, status), status) || h2 == 0)
      return failAt(status, kChain, kService);
    const double scale = h1 * e / h2;
    if (!writeCurrentSet("UECPRG", kReal, 1, 0, &scale, status)) return failAt(status, kChain, kWrite);
  }

  if (k == 1) {
    std::int32_t w = 0;
    double slant = 0, spacing = 0;
    if (!readItemField(element, "LSENEC", kInteger, 1, &s, &w, status)) return failAt(status, kChain, kRead);
    if (w <= 10) {
      char name[16];
      std::int32_t one = 0, two = 0;
      if (calleeFailed(tcbunn(&kGraphicFamily, &h, name, status, sizeof name), status))
        return failAt(status, kChain, kService);
      if (calleeFailed(tcbegp(name, nullptr, &one, &two, &slant, &spacing, status, sizeof name), status))
        return failAt(status, kChain, kRead);
    } else {
      w -= 10;
      if (!readItemField(element, "LZSLAT", kReal, 1, &s, &slant, status) ||
          !readItemField(element, "LZSPAT", kReal, 1, &s, &spacing, status))
        return failAt(status, kChain, kRead);
    }
    // The writing sense goes over as the element keeps it: a sense of 3
    // lies outside the values a user may give USENEC (1 and 2), so it is
    // written without the value check.
    const std::int32_t mode = 2, one = 1;
    if (!writeCurrentSet("UVUWVL", kReal, 1, 0, &slant, status) ||
        !writeCurrentSet("UVUWVP", kReal, 1, 0, &spacing, status) ||
        calleeFailed(tcbmuv(&mode, "USENEC", &kInteger, &one, &one, &w, status, 6), status))
      return failAt(status, kChain, kWrite);
  } else if (k == 2) {
    std::int32_t own = 0;
    if (!readItemField(element, "LZKAKE", kInteger, 1, &s, &own, status)) return failAt(status, kChain, kRead);
    if (own == 1) {
      double slant = 0, spacing = 0;
      if (!readItemField(element, "LZSLAV", kReal, 1, &s, &slant, status) ||
          !readItemField(element, "LZSPAV", kReal, 1, &s, &spacing, status))
        return failAt(status, kChain, kRead);
      if (!writeCurrentSet("UVUWVL", kReal, 1, 0, &slant, status) ||
          !writeCurrentSet("UVUWVP", kReal, 1, 0, &spacing, status))
        return failAt(status, kChain, kWrite);
    }
  }
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgte1(const std::int32_t* element, const std::int32_t* textType,
                                       const std::int32_t* line, const std::int32_t* position,
                                       const std::int32_t* valueNumber,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  annotationWorkRecord().holderWord = kHeldInMemory;
  kor::ctx::CurrentSetRestore restore;
  // A graphic beyond the descriptions (2) answers 1 with its status 1; the
  // current set is put back all the same.
  const std::int32_t r = textGraphics(element, {*textType, *line, *position, *valueNumber}, status);
  return restore.finish(r == 0 ? 0 : 1);
} KOR_ENTRY_END
