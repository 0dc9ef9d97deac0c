// The graphic setting of a sub-text: its graphic description, writing
// sense, special layout and character and width scales from the current
// set's lists (tcgivv), the same from one entry of the standard's value
// lists (tcgevv), and the graphic description alone (tcgkvv).
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/programmed_scale.h"
#include "element/create/restore_guard.h"
#include "element/create/subtext_codes.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;
namespace sub = kor::element::subtext;

// Exits in chain order: 81 the LINSEC read, 131 a graphic description
// service, 130 the cell measurement, 72 a write, 91 a current-set read
// (also an index outside the list read), then 92, 51, 71 a sub-text read
// and 11 an annotation header read.
constexpr std::int32_t kChain[] = {81, 131, 130, 72, 91, 92, 51, 71, 11};
enum Exit : std::size_t {
  kLineRead, kService, kMeasure, kWrite, kCurrentRead, kSubTextRead = 7, kHeaderRead
};

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kReal = 8;
constexpr std::size_t kNameLength = 6;
constexpr std::size_t kDescriptionNameLength = 16;
constexpr std::int32_t kGraphicFamily = 3;
constexpr std::int32_t kNoHeightCorrection = -9999;
constexpr char kGdtScale[] = "LECCAR SPECIAL GDT";
constexpr char kSymbolFont[] = "QXFT    ";

enum Selector { kApply = 1, kApplyEntry = 2, kAsk = 3 };

constexpr std::int32_t kMaxListCount = 22;

std::int32_t readHeader(const std::int32_t* element, const char* name, std::int32_t* value,
                        std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return tcbrte(element, name, &kInteger, &one, value, &delivered, status, kNameLength);
}

std::int32_t readAt(const std::int32_t* element, const char* name, std::int32_t type,
                    std::int32_t n, void* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return tcbrue(element, name, &type, &one, &n, value, status, kNameLength);
}
std::int32_t writeAt(const std::int32_t* element, const char* name, std::int32_t type,
                     std::int32_t n, const void* value, std::int32_t* status) {
  const std::int32_t one = 1;
  return tcbmue(element, name, &type, &one, &n, value, status, kNameLength);
}

// The lists and index of the current sub-text. Answers the exit of a
// failure, or -1.
std::ptrdiff_t chooseLists(const std::int32_t* element, const sub::GraphicLists** lists,
                           std::int32_t* index, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t code = record.subTextOrigin;
  *lists = &sub::listsOfTextCode(code);
  std::int32_t annotation = 0;
  if ((*lists)->rule == sub::IndexRule::kByAnnotation) {
    std::int32_t subtype = 0, sphere = 0;
    if (calleeFailed(readHeader(element, "LTYPLM", &record.elementType, status), status))
      return kHeaderRead;
    const std::int32_t type = record.elementType;
    if ((type == 5 || type == 7) &&
        calleeFailed(readHeader(element, "LTYSLM", &subtype, status), status))
      return kHeaderRead;
    if ((type == 4 || type == 5) &&
        calleeFailed(readHeader(element, "LMOSPH", &sphere, status), status))
      return kHeaderRead;
    annotation = sub::annotationEntry(type, subtype, sphere);
  }
  *index = sub::listIndex(**lists, code, record.dualMode, annotation);
  return -1;
}

// Reads the COUNT values of a list and takes the one at INDEX; an index
// outside the list is refused, as the list's read would be.
template <class T>
bool takeFromList(const char* name, std::int32_t type, std::int32_t count, std::int32_t index,
                  T* value, std::int32_t* status) {
  T values[kMaxListCount] = {};
  if (count < 1 || count > kMaxListCount) return false;
  if (calleeFailed(readCurrentSet(name, type, count, values, status), status)) return false;
  if (index < 1 || index > count) return false;
  *value = values[index - 1];
  return true;
}

// The whole graphic setting; selector kAsk answers at GRAPHIC. Answers the
// exit of a failure (its message, when it has one, at MESSAGE), or -1.
std::ptrdiff_t graphicSetting(Selector selector, const std::int32_t* element,
                              std::int32_t entry, std::int32_t* graphic, const char** message,
                              std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t n = record.currentSubText;
  const bool hasCharacters = record.subTextKind != sub::kNoCharactersKind;
  const std::int32_t code = record.subTextOrigin;

  // A text or a note spaces its lines by LINSEC (kept for the line steps).
  if (selector == kApply && (record.elementType == 15 || record.elementType == 9)) {
    std::int32_t spacingMode = 0;
    if (calleeFailed(readCurrentSet("UVUWTC", kInteger, 1, &spacingMode, status), status))
      return kCurrentRead;
    if (spacingMode == 2 &&
        calleeFailed(readHeader(element, "LINSEC", &record.lineCount, status), status))
      return kLineRead;
  }

  const sub::GraphicLists* lists = &sub::kValueLists;
  std::int32_t index = entry;
  if (selector != kApplyEntry) {
    const std::ptrdiff_t failed = chooseLists(element, &lists, &index, status);
    if (failed >= 0) return failed;
  }

  std::int32_t description = record.subTextCharacters;
  if ((hasCharacters || selector != kApply) &&
      !takeFromList(lists->graphics, kInteger, lists->count, index, &description, status))
    return kCurrentRead;
  if (selector == kAsk) {
    *graphic = description;
    return -1;
  }

  double scale = 0;
  if (!takeFromList(lists->scales, kReal, lists->count, index, &scale, status))
    return kCurrentRead;
  // The programmed scale is the current set's, taken once for a text or a
  // note that spaces by UVUWSL: the set itself is not changed.
  if (selector == kApply && lists == &sub::kProgramLists &&
      calleeFailed(kor::element::programmedScale(&scale, status), status))
    return kCurrentRead;
  double width = scale;
  if (record.elementType >= 9 ||
      (((code >= 1 && code <= 6) || (code >= 12 && code <= 17)) && record.modeWord == 1)) {
    if (calleeFailed(readCurrentSet("UVUWID", kReal, 1, &width, status), status))
      return kCurrentRead;
  }
  std::int32_t slopeSymbol = 0;
  if (selector == kApply && (code == 10 || code == 11) && record.elementType == 7 &&
      calleeFailed(readCurrentSet("UVUSLO", kInteger, 1, &slopeSymbol, status), status))
    return kCurrentRead;

  if (calleeFailed(writeAt(element, "LDSCAR", kInteger, n, &description, status), status))
    return kWrite;

  char name[kDescriptionNameLength];
  if (hasCharacters) {
    std::int32_t stored = 0;
    if (calleeFailed(tcbunn(&kGraphicFamily, &description, name, status, kDescriptionNameLength),
                     status))
      return kService;
    if (calleeFailed(readAt(element, "LSENEC", kInteger, n, &stored, status), status))
      return kSubTextRead;
    std::int32_t sense = stored > 10 ? stored - 10 : stored;
    std::int32_t flag1 = 0, flag2 = 0;
    double layout[2] = {0, 0};
    if (calleeFailed(tcbegp(name, nullptr, &flag1, &flag2, &layout[0], &layout[1], status,
                            kDescriptionNameLength),
                     status))
      return kService;
    if (flag1 == 2 || flag2 == 2) sense += 10;
    if (sense != stored &&
        calleeFailed(writeAt(element, "LSENEC", kInteger, n, &sense, status), status))
      return kWrite;
    if (sense > 10) {
      if (code == 9 &&
          (calleeFailed(readCurrentSet("UVUWVL", kReal, 1, &layout[0], status), status) ||
           calleeFailed(readCurrentSet("UVUWVP", kReal, 1, &layout[1], status), status)))
        return kCurrentRead;
      if (calleeFailed(writeAt(element, "LZSLAT", kReal, n, &layout[0], status), status) ||
          calleeFailed(writeAt(element, "LZSPAT", kReal, n, &layout[1], status), status))
        return kWrite;
    }
  }
  if (calleeFailed(writeAt(element, "LECCAR", kReal, n, &scale, status), status) ||
      calleeFailed(writeAt(element, "LECLAR", kReal, n, &width, status), status))
    return kWrite;
  if (selector == kApplyEntry) return -1;

  // A GDT element's characters are scaled to its line pitch.
  if ((record.elementType == 12 || record.elementType == 11) &&
      record.subTextValueMarker != kNoHeightCorrection) {
    const std::int32_t itemClass = hasCharacters ? 1 : 0;
    double extent[2] = {0, 0}, spacing = 0, pitch = 0;
    if (calleeFailed(tcgex6(element, &n, &itemClass, extent, &spacing, status), status))
      return kMeasure;
    const std::int32_t one = 1;
    std::int32_t delivered = 0;
    if (calleeFailed(tcbrte(element, "LINPRP", &kReal, &one, &pitch, &delivered, status,
                            kNameLength),
                     status))
      return kSubTextRead;
    // A cell without height cannot scale the characters.
    if (extent[1] == 0) return kMeasure;
    scale = scale * pitch / extent[1];
    if (calleeFailed(writeAt(element, "LECCAR", kReal, n, &scale, status), status)) {
      *message = kGdtScale;
      return kWrite;
    }
  }

  // The symbol-font check of a single-character slope symbol: it asks the
  // description's font, but the character it would compare is never set,
  // so nothing is written.
  if (code == 10 && record.elementType == 7 && slopeSymbol == 2 && hasCharacters) {
    if (calleeFailed(tcbunn(&kGraphicFamily, &description, name, status, kDescriptionNameLength),
                     status))
      return kService;
    char font[8];
    double b = 0, a = 0, m2a = 0, m2b = 0, height = 0, factor = 0, width2 = 0, m2c = 0;
    std::int32_t mode = 0, rule = 0;
    if (calleeFailed(tcbrgp(name, font, &b, &a, &mode, &m2a, &m2b, &height, &rule, &factor,
                            &width2, &m2c, status, kDescriptionNameLength, sizeof font),
                     status))
      return kService;
    if (std::memcmp(font, kSymbolFont, sizeof font) == 0 && record.subTextCharacters == 1) {
      // The character to compare is never filled in (it is always the zero
      // byte), so it matches none of the letters that would set LMIRVT.
    }
  }
  return -1;
}

// The setting of SELECTOR, its failure reported at its exit.
std::int32_t run(Selector selector, const std::int32_t* element, std::int32_t entry,
                 std::int32_t* graphic, std::int32_t* status) {
  const char* message = nullptr;
  const std::ptrdiff_t failed = graphicSetting(selector, element, entry, graphic, &message, status);
  if (failed < 0) return 0;
  return failAt(status, kChain, static_cast<std::size_t>(failed),
                message ? std::string_view(message) : std::string_view());
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgivv(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t graphic = 0;
  return run(kApply, element, 0, &graphic, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgevv(const std::int32_t* element, const std::int32_t* subText,
                            const std::int32_t* index, std::int32_t* status) KOR_ENTRY {
  kor::element::RestoreGuard guard(*element);
  annotationWorkRecord().currentSubText = *subText;
  std::int32_t graphic = 0;
  return guard.finish(run(kApplyEntry, element, *index, &graphic, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgkvv(const std::int32_t* element, std::int32_t* graphic,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return run(kAsk, element, 0, graphic, status);
} KOR_ENTRY_END

}  // extern "C"
