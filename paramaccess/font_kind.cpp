// Font kind of a graphic description and the replacement of a text that
// moves between single-byte and double-byte fonts.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"

namespace {

constexpr std::uint8_t kTrue = 255, kFalse = 0;
constexpr std::size_t kFontNameOffset = 16;
constexpr std::size_t kFontNameLength = 8;

// Which question the shared body answers.
enum class Question { DoubleByte, FontRecord };

bool standardsLoaded() {
  return kor::get<std::int32_t>(syrcom::gesvir, 612) != 0 &&
         kor::get<std::int32_t>(syrcom::gesvir, 628) != 0;
}

// The graphic descriptions' base in the description table bases.
void refreshGraphicBase(const kor::ctx::DescriptionTable& table) {
  kor::ctx::setDescriptionBase(kor::ctx::parameterSet().bases[kor::ctx::kGraphicDes], table);
}

std::int32_t fontQuestion(Question question, const std::int32_t* numgra, std::uint8_t* answer,
                          std::int32_t* status) {
  *status = 0;
  *answer = kFalse;
  if (!standardsLoaded()) {
    const std::int32_t unused = 0;
    std::int32_t loadStatus = 0;
    if (tctprj(&unused, &unused, &loadStatus) != 0) {
      *status = loadStatus != 0 ? loadStatus : 1;
      return kor::reportFailure(status, kor::kKeepStatus, "", kor::kFamilyBlockStore, 2);
    }
  }
  const kor::ctx::DescriptionTable table = kor::ctx::descriptionTable(3);
  refreshGraphicBase(table);

  const std::int32_t n = *numgra;
  // A number beyond the table would read past it: refused like one below 1.
  if (n <= 0 || n > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "NUMERO DE DESCRIPTION INCORRECT",
                              kor::kFamilyBlockStore, 69, {kor::errInt("NUM_GRA", n)});
  char font[kFontNameLength];
  std::memcpy(font, table.entry(n) + kFontNameOffset, kFontNameLength);

  if (question == Question::DoubleByte) {
    const std::int32_t mode = 1;
    std::int32_t one = 0, two = 0, kind = 0, metrics[7], fontStatus = 0;
    char nameOut[8], field[80];
    double sizes[2];
    if (cgqcfo(&mode, font, nameOut, &one, &two, &kind, field, metrics, sizes, &fontStatus, 8, 8,
               80) != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR CGQCFO", kor::kFamilyBlockStore,
                                115,
                                {kor::errText("POLICE", std::string_view(font, kFontNameLength)),
                                 kor::errInt("NUM_GRA", n)});
    if (kind == 2) *answer = kTrue;
  } else {
    std::int32_t kind = 0, flag = 0, value = 0;
    esrfic(font, &kind, &flag, &value, kFontNameLength);
    if ((kind & 1) == 0) *answer = kTrue;
  }
  return 0;
}

// The replacement text kept between calls (its length 0 until a first
// replacement has been made).
struct KeptReplacement {
  char text[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::int32_t length = 0;
};
KeptReplacement& keptReplacement() {
  static KeptReplacement kept;
  return kept;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbpkj(const std::int32_t* numgra, std::uint8_t* kanji, std::int32_t* status) KOR_ENTRY {
  return fontQuestion(Question::DoubleByte, numgra, kanji, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbpnf(const std::int32_t* numgra, std::uint8_t* answer, std::int32_t* status) KOR_ENTRY {
  return fontQuestion(Question::FontRecord, numgra, answer, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbtgj(const std::int32_t* graOld, const std::int32_t* graNew, char* text,
                    std::int32_t* len, std::int32_t* code, std::int32_t* status,
                    std::size_t textLength) KOR_ENTRY {
  *code = 1;
  *status = 0;
  if (*len == 0) return 0;

  std::uint8_t oldKanji = kFalse, newKanji = kFalse;
  std::int32_t st = 0;
  if (tcbpkj(graOld, &oldKanji, &st) != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR SUR LE PREMIER GRAPHISME, TCBPKJ",
                              kor::kFamilyBlockStore, kor::kCalleeFailed,
                              {kor::errInt("GRA_OLD", *graOld)});
  if (tcbpkj(graNew, &newKanji, &st) != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR SUR LE DEUXIEME GRAPHISME, TCBPKJ",
                              kor::kFamilyBlockStore, kor::kCalleeFailed,
                              {kor::errInt("GRA_NEW", *graNew)});
  if ((oldKanji & 1) == (newKanji & 1)) return 0;

  KeptReplacement& kept = keptReplacement();
  if ((newKanji & 1) == 0) {
    std::memset(kept.text, ' ', sizeof kept.text);
    kept.text[0] = '*';
    kept.length = 1;
  } else {
    // The double-byte asterisk comes from the double-byte conversion; when
    // it gives none, the text stays as it is.
    KeptReplacement converted;
    const std::int32_t one = 1;
    std::int32_t convStatus = 0;
    const std::int32_t answer =
        kjsbdb("*", &one, converted.text, &converted.length, &convStatus, std::size_t{1},
               sizeof converted.text);
    if (answer != 0 || converted.length <= 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR KJSBDB", kor::kFamilyBlockStore,
                                kor::kCalleeFailed, {kor::errInt("GRA_NEW", *graNew)});
    kept = converted;
  }

  const std::size_t blanks =
      *len > 0 ? std::min(static_cast<std::size_t>(*len), textLength) : std::size_t{0};
  std::memset(text, ' ', blanks);
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(kept.length, 0)),
                                  sizeof kept.text, textLength});
  std::memcpy(text, kept.text, n);
  *len = static_cast<std::int32_t>(n);
  *code = 2;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
