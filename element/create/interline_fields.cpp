// The interline fields of a text element (LINPRP, LININT, LINSEC): from the
// current set, or from the measured character cell of one of its sub-texts
// (tcgitr).
#include <cstdint>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;

// Exits in chain order: 11 the LNMSTD read, 12 the interline write, 130 the
// cell measurement, 72 the LECCAR write, 71 a sub-text read, 131 a graphic
// or frame lookup, 91 a current-state read.
constexpr std::int32_t kChain[] = {11, 12, 130, 72, 71, 131, 91};
enum Exit : std::size_t {
  kStandardRead, kInterlineWrite, kMeasure, kScaleWrite, kSubTextRead, kLookup, kCurrentRead
};

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kReal = 8;
constexpr std::size_t kNameLength = 6;
constexpr char kSymbolHeight[] = "HAUTEUR ASSOCIEE AU SYMBOLE";
constexpr std::int32_t kDatumTargetFrame = 1;

std::int32_t readStandard(const std::int32_t* element, std::int32_t* standard,
                          std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return tcbrte(element, "LNMSTD", &kInteger, &one, standard, &delivered, status, kNameLength);
}

// A symbol sub-text's character scale times H / S: H the height of the
// programmed-text graphic of the current set, S the height of the symbol
// font's graphic of the element's standard. Answers the exit of a failure,
// or -1.
std::ptrdiff_t scaleSymbol(const std::int32_t* element, const std::int32_t* subText,
                           std::int32_t* status) {
  std::int32_t graphics[3] = {};
  if (calleeFailed(readCurrentSet("UGRPRG", kInteger, 3, graphics, status), status))
    return kCurrentRead;
  double programHeight = 0, symbolHeight = 0;
  if (calleeFailed(tcbuht(&graphics[0], &programHeight, status), status)) return kLookup;
  const std::int32_t one = 1;
  std::int32_t description = 0, standard = 0;
  if (calleeFailed(tcbrue(element, "LDSCAR", &kInteger, &one, subText, &description, status,
                          kNameLength),
                   status))
    return kSubTextRead;
  if (calleeFailed(readStandard(element, &standard, status), status)) return kStandardRead;
  std::int32_t symbolGraphic = 0;
  std::uint8_t character = 0;
  // Any failed lookup, and a symbol graphic without height, stops here: the
  // scale would be divided by it.
  if (calleeFailed(tcbsym(&standard, &description, &symbolGraphic, &character, status), status) ||
      calleeFailed(tcbuht(&symbolGraphic, &symbolHeight, status), status) || symbolHeight == 0)
    return kLookup;
  double scale = 0;
  if (calleeFailed(tcbrue(element, "LECCAR", &kReal, &one, subText, &scale, status, kNameLength),
                   status))
    return kSubTextRead;
  scale = programHeight * scale / symbolHeight;
  if (calleeFailed(tcbmue(element, "LECCAR", &kReal, &one, subText, &scale, status, kNameLength),
                   status))
    return kScaleWrite;
  return -1;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgitr(const std::int32_t* element, const std::int32_t* mode,
                                       const std::int32_t* subText,
                                       const std::int32_t* characterKind,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  double pitch = 0, interline = 0;
  std::int32_t secondary = 0;
  if (*mode == 1 || *mode == 2) {
    if (calleeFailed(readCurrentSet("UHAULI", kReal, 1, &pitch, status), status) ||
        calleeFailed(readCurrentSet("UPACLN", kReal, 1, &interline, status), status) ||
        (*mode == 1 &&
         calleeFailed(readCurrentSet("UNBSLN", kInteger, 1, &secondary, status), status)))
      return failAt(status, kChain, kCurrentRead);
  } else if (*mode >= 3) {
    if (*characterKind == 0) {
      const std::ptrdiff_t failed = scaleSymbol(element, subText, status);
      if (failed >= 0)
        return failAt(status, kChain, static_cast<std::size_t>(failed),
                      failed == kLookup ? std::string_view(kSymbolHeight) : std::string_view());
    }
    double extent[2] = {0, 0}, spacing = 0;
    if (calleeFailed(tcgex6(element, subText, characterKind, extent, &spacing, status), status))
      return failAt(status, kChain, kMeasure);
    pitch = interline = extent[1];
    if (*mode == 3) {
      std::int32_t standard = 0, frame = 0;
      double factor = 0;
      if (calleeFailed(readStandard(element, &standard, status), status))
        return failAt(status, kChain, kStandardRead);
      if (calleeFailed(tcbuen(&standard, &kDatumTargetFrame, &frame, &factor, status), status))
        return failAt(status, kChain, kLookup);
      interline = extent[1] * factor * 2;
    }
  } else {
    // No mode below 1 is known: nothing is written.
    return failAt(status, kChain, kMeasure);
  }

  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  if (calleeFailed(tcbmte(element, "LINPRP", &kReal, &one, &pitch, &delivered, status, kNameLength),
                   status) ||
      calleeFailed(tcbmte(element, "LININT", &kReal, &one, &interline, &delivered, status,
                          kNameLength),
                   status) ||
      calleeFailed(tcbmte(element, "LINSEC", &kInteger, &one, &secondary, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kChain, kInterlineWrite);
  return 0;
} KOR_ENTRY_END
