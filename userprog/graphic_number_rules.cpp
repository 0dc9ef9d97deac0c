// Graphic numbers and separator or symbol numbers whose change drags their
// dependants along: the dependent scale is rescaled by old height / new
// height, so that the texts keep their size, and the dependent texts are
// re-expressed in the new graphic's font. Writing only; reading is plain.
// Every check is made before the first write.
#include "userprog/family_rules.h"

#include <cstring>

#include "common/bytes.h"
#include "element/create/element_create.h"
#include "paramaccess/paramaccess.h"
#include "userprog/companion_access.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kMaxOccurrences = 22;
constexpr std::int32_t kMaxTextWidth = 16;
constexpr double kDefaultOldHeight = 3.5;
constexpr std::int32_t kFontFailed = 5882;
constexpr std::int32_t kConversionFailed = 5792;

struct GraphicRow {
  std::int32_t code;
  const char* scale;
  const char* classes;  // nullptr: no class parameter
  const char* texts;    // nullptr: no dependent texts
  std::int32_t textType;
  bool converted;       // the texts go through the code-set conversion too
};
constexpr GraphicRow kGraphicRows[] = {
    {54, "UECGEC", nullptr, nullptr, 0, false},
    {159, "SECPAN", "UKRAIN", "ULIBTY", 18, false},
    {238, "SECPRF", nullptr, "SLIPRF", 18, true},
    {273, "UECTEX", "UCLIBE", "ULIBEL", 26, true},
};

struct SeparatorRow {
  std::int32_t code;
  const char* scale;
};
constexpr SeparatorRow kSeparatorRows[] = {{13, "SECHTI"}, {102, "SECHHA"}, {139, "SYMECH"}};

std::int32_t numberAt(const unsigned char* table, std::int32_t k) {
  return get<std::int32_t>(table, 4 * (k - 1));
}

// Old and new numbers of the listed occurrences: the stored ones that the
// engine read, and the caller's merged over them.
struct Numbers {
  std::int32_t old[kMaxOccurrences] = {};
  std::int32_t now[kMaxOccurrences] = {};
};
void takeNumbers(ParameterCall& call, Numbers& n) {
  for (std::int32_t k = 1; k <= call.m && k <= kMaxOccurrences; ++k) n.old[k - 1] = numberAt(call.table, k);
  mergeGiven(call);
  for (std::int32_t k = 1; k <= call.m && k <= kMaxOccurrences; ++k) n.now[k - 1] = numberAt(call.table, k);
}

// The dependent scale of each listed occurrence times old height / new
// height; an old graphic that names nothing or has no height counts as 3.5
// high.
std::int32_t rescale(ParameterCall& call, const char* name, const double* oldHeights,
                     const double* newHeights, double* scales, std::int32_t* count, std::int32_t* status) {
  if (readStored(call, name, 8, kMaxOccurrences, scales, count, status) != 0) return 1;
  if (*count > kMaxOccurrences) *count = kMaxOccurrences;
  for (std::int32_t i = 0; i < call.listed; ++i) {
    const std::int32_t k = call.occurrences[i];
    if (k > *count || k > call.m) continue;
    const double before = oldHeights[k - 1] > kHeightFloor ? oldHeights[k - 1] : kDefaultOldHeight;
    if (!(newHeights[k - 1] > kHeightFloor))
      return failCall(call, status, 0, 10, "ECHELLE NULLE, DIVISION IMPOSSIBLE",
                      {errReal("ECHELLE", newHeights[k - 1])});
    scales[k - 1] = scales[k - 1] * before / newHeights[k - 1];
  }
  return 0;
}

std::int32_t heightOf(ParameterCall& call, std::int32_t graphic, bool old, double* height,
                      std::int32_t* status) {
  *height = 0;
  if (old && graphic <= 0) return 0;
  return graphicHeight(call, graphic, height, status);
}

std::int32_t fontFailure(ParameterCall& call, std::int32_t* status) {
  return failWithHostMessage(call, status, kFontFailed, 9, "ERREUR FONT DOUBLE BYTE");
}

// The dependent texts re-expressed for the new graphics. CHANGED tells
// whether a text was replaced or converted, so that they must be written
// back. A text with no graphic on either side (number 0) has no font to
// move from or into and stays as it is.
std::int32_t reexpressTexts(ParameterCall& call, const GraphicRow& row, const Numbers& n, char* texts,
                            std::int32_t count, bool* changed, std::int32_t* status) {
  const std::int32_t width = occurrenceWidth(row.textType);
  *changed = false;
  for (std::int32_t i = 0; i < call.listed; ++i) {
    const std::int32_t k = call.occurrences[i];
    if (k > count || k > call.m || n.old[k - 1] <= 0 || n.now[k - 1] <= 0) continue;
    char* text = texts + (k - 1) * width;
    std::int32_t length = width, code = 0, calleeStatus = 0;
    if (tcbtgj(&n.old[k - 1], &n.now[k - 1], text, &length, &code, &calleeStatus,
               static_cast<std::size_t>(width)) != 0 ||
        calleeStatus != 0)
      return fontFailure(call, status);
    bool doubleByte = code == 2;
    if (row.converted) {
      const std::int32_t icode = doubleByte ? 4 : 2;
      char out[kMaxTextWidth] = {};
      std::int32_t outCount = 0, flag = 0;
      calleeStatus = 0;
      if (tcgitc(&icode, &width, text, &n.old[k - 1], &n.now[k - 1], &outCount, out, &flag, &calleeStatus,
                 static_cast<std::size_t>(width), sizeof out) != 0 ||
          calleeStatus != 0)
        return failWithHostMessage(call, status, kConversionFailed, 9, "ERREUR CONVERSION CODE PAGE, TCGITC",
                                   {errInt("OCCUR", k)});
      if (flag == 2) {
        doubleByte = true;
        if (outCount >= 0 && outCount <= width) {
          std::memset(text, ' ', static_cast<std::size_t>(width));
          std::memcpy(text, out, static_cast<std::size_t>(outCount));
        }
      }
    }
    if (doubleByte) *changed = true;
  }
  return 0;
}

}  // namespace

std::int32_t graphicNumberRule(ParameterCall& call, std::int32_t* status) {
  const GraphicRow* row = nullptr;
  for (const GraphicRow& r : kGraphicRows)
    if (r.code == call.code) row = &r;
  if (row == nullptr) return failCall(call, status, 0, 5, "PB PROG. FAM_ECH. ISIZEOLD NON PREVU");
  if (!call.writing || nothingGiven(call)) return 0;
  Numbers n;
  takeNumbers(call, n);

  if (call.code == 54 && n.now[0] > 0) {
    std::uint8_t doubleByte = 0;
    std::int32_t calleeStatus = 0;
    if (tcbpkj(&n.now[0], &doubleByte, &calleeStatus) != 0 || calleeStatus != 0) return fontFailure(call, status);
    if ((doubleByte & 1) != 0) {
      failCall(call, status, 0, 4, "PB FONT DOUBLE BYTE", {errInt("UNMGEC", n.now[0])});
      return fontFailure(call, status);
    }
  }

  std::int32_t classes[kMaxOccurrences] = {}, textCount = 0, classCount = 0;
  char texts[kMaxOccurrences * kMaxTextWidth];
  std::memset(texts, ' ', sizeof texts);
  bool changed = false;
  if (row->texts != nullptr) {
    if (row->classes != nullptr &&
        readStored(call, row->classes, 4, kMaxOccurrences, classes, &classCount, status) != 0)
      return 1;
    if (readStored(call, row->texts, row->textType, kMaxOccurrences, texts, &textCount, status) != 0) return 1;
    if (textCount > kMaxOccurrences) textCount = kMaxOccurrences;
    if (reexpressTexts(call, *row, n, texts, textCount, &changed, status) != 0) return 1;
  }

  double oldHeights[kMaxOccurrences] = {}, newHeights[kMaxOccurrences] = {}, scales[kMaxOccurrences] = {};
  for (std::int32_t i = 0; i < call.listed; ++i) {
    const std::int32_t k = call.occurrences[i];
    if (k > call.m || k > kMaxOccurrences) continue;
    if (heightOf(call, n.old[k - 1], true, &oldHeights[k - 1], status) != 0) return 1;
    if (heightOf(call, n.now[k - 1], false, &newHeights[k - 1], status) != 0) return 1;
  }
  std::int32_t scaleCount = 0;
  if (rescale(call, row->scale, oldHeights, newHeights, scales, &scaleCount, status) != 0) return 1;

  if (changed) {
    if (row->classes != nullptr && classCount > 0 &&
        writeStored(call, row->classes, 4, classCount, classes, status) != 0)
      return 1;
    // The texts up to the last graphic the engine read, each with its new
    // graphic.
    std::int32_t count = 0, calleeStatus = 0;
    const std::int32_t type = row->textType, written = textCount < call.m ? textCount : call.m;
    clearLastErrorNumber();
    const std::int32_t result =
        tcbmtj(&call.accessMode, row->texts, &type, &written, texts, n.now, &count, &calleeStatus, 6);
    if (reexamine(call, result, calleeStatus, status) != 0) return 1;
  }
  if (scaleCount > 0 && writeChecked(call, row->scale, 8, scaleCount, scales, status) != 0) return 1;
  if (call.code == 54) {
    // Both stored occurrences of UNMGEC take the new graphic.
    put<std::int32_t>(call.table, 4, n.now[0]);
    call.m = 2;
  }
  return 0;
}

std::int32_t separatorNumberRule(ParameterCall& call, std::int32_t* status) {
  const SeparatorRow* row = nullptr;
  for (const SeparatorRow& r : kSeparatorRows)
    if (r.code == call.code) row = &r;
  if (row == nullptr) return failCall(call, status, 0, 5, "PB PROG. FAM_ECH. NOMECH NON PREVU");
  if (!call.writing || nothingGiven(call)) return 0;
  Numbers n;
  takeNumbers(call, n);
  double oldHeights[kMaxOccurrences] = {}, newHeights[kMaxOccurrences] = {}, scales[kMaxOccurrences] = {};
  for (std::int32_t i = 0; i < call.listed; ++i) {
    const std::int32_t k = call.occurrences[i];
    if (k > call.m || k > kMaxOccurrences) continue;
    std::int32_t before = 0, after = 0;
    if (separatorGraphic(call, n.old[k - 1], &before, status) != 0) return 1;
    if (separatorGraphic(call, n.now[k - 1], &after, status) != 0) return 1;
    if (graphicHeight(call, before, &oldHeights[k - 1], status) != 0) return 1;
    if (graphicHeight(call, after, &newHeights[k - 1], status) != 0) return 1;
  }
  std::int32_t scaleCount = 0;
  if (rescale(call, row->scale, oldHeights, newHeights, scales, &scaleCount, status) != 0) return 1;
  return scaleCount > 0 ? writeChecked(call, row->scale, 8, scaleCount, scales, status) : 0;
}

}  // namespace kor::userprog
