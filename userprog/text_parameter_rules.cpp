// Family-7 rules of the text parameters: the prefixes (kinds SPROSU, texts
// SLIPRF, graphics SPGPRF), the labels ULIBEL over their graphics UGRAPH,
// and the alphanumeric tolerances UTOLAL. Texts are converted between the
// session's code set and the font of their graphic on every access, and a
// text that a prefix or tolerance cannot do without is refused when blank.
// A graphic number of 0 names no description: its text has no font of its
// own, is stripped as a single-byte text and is not converted.
#include <cstring>

#include "common/bytes.h"
#include "element/create/element_create.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "userprog/companion_access.h"
#include "userprog/single_parameter_rules.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kPrefixes = 22;
constexpr std::int32_t kPrefixLength = 8;
constexpr std::int32_t kLabels = 12;
constexpr std::int32_t kConversionFailed = 5792;
constexpr std::int32_t kPrefixRefused = 5873;
constexpr std::int32_t kToleranceRefused = 5874;
constexpr std::int32_t kSessionToFont = 1, kFontToSession = 3;

std::string_view textAt(const unsigned char* table, std::int32_t k, std::int32_t width) {
  return {reinterpret_cast<const char*>(table) + (k - 1) * width, static_cast<std::size_t>(width)};
}

// The significant length of a text without its blanks: the double-byte
// strip (double-byte blanks too) or the plain one. False when the strip
// itself fails.
bool significantLength(const char* text, std::int32_t width, bool doubleByte, std::int32_t* length) {
  *length = 0;
  if (doubleByte) {
    const std::int32_t mode = 3;
    char copied[32] = {};
    std::int32_t further = 0;
    return crksup(&mode, text, &width, copied, length, &further, static_cast<std::size_t>(width),
                  sizeof copied) == 0;
  }
  const std::int32_t unused = 0;
  return crcsup(text, &width, length, &unused, static_cast<std::size_t>(width)) == 0;
}

std::int32_t stripFailed(ParameterCall& call, std::int32_t* status) {
  return failCall(call, status, 0, 9, "ERREUR CRKSUP");
}

// Each listed text of the table converted with the graphic of its
// occurrence: into the font when writing, out of it when reading.
std::int32_t convertListed(ParameterCall& call, const std::int32_t* graphics, std::int32_t* status) {
  const std::int32_t code = call.writing ? kSessionToFont : kFontToSession;
  const std::int32_t w = call.width;
  for (std::int32_t i = 0; i < call.listed; ++i) {
    const std::int32_t k = call.occurrences[i];
    if (k > call.m || graphics[k - 1] <= 0) continue;
    char* text = reinterpret_cast<char*>(call.table) + (k - 1) * w;
    char out[32] = {};
    std::int32_t outCount = 0, flag = 0, calleeStatus = 0;
    const std::int32_t graphic = graphics[k - 1];
    if (tcgitc(&code, &w, text, &graphic, &graphic, &outCount, out, &flag, &calleeStatus,
               static_cast<std::size_t>(w), sizeof out) != 0 ||
        calleeStatus != 0)
      return failWithHostMessage(call, status, kConversionFailed, 9, "ERREUR CONVERSION CODE PAGE, TCGITC",
                                 {errInt("OCCUR", k)});
    if (outCount >= 0 && outCount <= w) {
      std::memset(text, ' ', static_cast<std::size_t>(w));
      std::memcpy(text, out, static_cast<std::size_t>(outCount));
    }
  }
  return 0;
}

}  // namespace

// SPROSU and SLIPRF: a prefix of kind 2 or 3 needs a text; SLIPRF's texts
// are converted for the font of their prefix graphic.
std::int32_t prefixRule(ParameterCall& call, std::int32_t* status) {
  const bool texts = call.code == 237;
  if ((!call.writing && !texts) || nothingGiven(call)) return 0;
  std::int32_t graphics[kPrefixes] = {}, count = 0;
  if (readStored(call, "SPGPRF", 4, kPrefixes, graphics, &count, status) != 0) return 1;
  if (!call.writing) return convertListed(call, graphics, status);

  std::int32_t kinds[kPrefixes] = {};
  char stored[kPrefixes * kPrefixLength];
  std::memset(stored, ' ', sizeof stored);
  if (readStored(call, "SPROSU", 4, kPrefixes, kinds, &count, status) != 0) return 1;
  if (readStored(call, "SLIPRF", 18, kPrefixes, stored, &count, status) != 0) return 1;
  for (std::int32_t i = 0; i < call.listed; ++i) {
    const std::int32_t k = call.occurrences[i];
    if (k > kPrefixes) continue;
    const std::int32_t kind = texts ? kinds[k - 1] : get<std::int32_t>(call.table, 4 * (k - 1));
    const char* text = texts ? reinterpret_cast<const char*>(call.table) + (k - 1) * kPrefixLength
                             : stored + (k - 1) * kPrefixLength;
    std::uint8_t doubleByte = 0;
    std::int32_t calleeStatus = 0;
    if (graphics[k - 1] > 0 && (tcbpkj(&graphics[k - 1], &doubleByte, &calleeStatus) != 0 || calleeStatus != 0))
      return failWithHostMessage(call, status, kConversionFailed, 9, "ERREUR TEST SUR GRAPHISME, TCBPKJ",
                                 {errInt("NUMGRA", graphics[k - 1])});
    std::int32_t length = 0;
    if (!significantLength(text, kPrefixLength, (doubleByte & 1) != 0, &length))
      return stripFailed(call, status);
    if ((kind == 2 || kind == 3) && length == 0) {
      failCall(call, status, 0, 4, "PROTECTION CAS PREFIXES ABERRANTS",
               {errInt("SPROSU(I)", kind), errSizedText("SLIPRF", std::string_view(text, kPrefixLength))});
      return failWithHostMessage(call, status, kPrefixRefused, 9, "ERREUR TEST LIBELLE PREFIXE");
    }
  }
  return texts ? convertListed(call, graphics, status) : 0;
}

// ULIBEL: every listed label converted for the font of its graphic.
std::int32_t labelRule(ParameterCall& call, std::int32_t* status) {
  std::int32_t graphics[kLabels] = {}, count = 0;
  if (readStored(call, "UGRAPH", 4, kLabels, graphics, &count, status) != 0) return 1;
  return convertListed(call, graphics, status);
}

// UTOLAL: a blank alphanumeric tolerance is refused.
std::int32_t alphaToleranceRule(ParameterCall& call, std::int32_t* status) {
  if (!call.writing) return 0;
  for (std::int32_t k = 1; k <= call.m; ++k) {
    std::int32_t length = 0;
    const std::string_view text = textAt(call.table, k, call.width);
    if (!significantLength(text.data(), call.width, true, &length)) return stripFailed(call, status);
    if (length == 0) {
      failCall(call, status, 0, 4, "LIBELLE ALPHA-NUMERIQUE NUL", {errSizedText("UTOLAL", text)});
      return failWithHostMessage(call, status, kToleranceRefused, 9, "ERREUR TEST LIBELLE TOL ALPHA-NU");
    }
  }
  return 0;
}

}  // namespace kor::userprog
