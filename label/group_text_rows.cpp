// Text windows and blank-text symbols of the character rows.
#include "label/group_text_rows.h"

#include <algorithm>
#include <cstring>

#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/syrend.h"
#include "label/label_group_table.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"

namespace kor::label {

namespace {

// The characters start at byte 28; their count is the 16-bit number at byte 8 and their font the
// one at byte 10.
constexpr std::size_t kTextHead = 28;
constexpr std::int32_t kDoubleByteFont = 2;
// A 16-bit count reaches 32767 at most, so the copied characters always fit.
constexpr std::size_t kTextLimit = 32768;

// The characters of the text record, copied out, and after a double-byte
// conversion.
unsigned char gText[kTextLimit];
// Both buffers are shared by all calls and overwritten by the next one, so nothing may keep a
// pointer into them.
unsigned char gConverted[kTextLimit];

}  // namespace

// Text longer than the row is cut, and a shorter one is followed by blanks up to the width.
void writeRow(unsigned char* row, std::size_t width, std::string_view text) {
  char* const to = reinterpret_cast<char*>(row);
  const std::size_t n = std::min(width, text.size());
  if (width <= kGroupTextBytes) {
    // A row no wider than a group text: in words.
    static constexpr char kBlanks[kGroupTextBytes + 1] = "                        ";
    // The blanks go in first because the text then covers only its own n characters; the constant
    // holds exactly enough for the widest row of this branch.
    moveGroupChars(to, kBlanks, width);
    moveGroupChars(to, text.data(), n);
    return;
  }
  std::memset(row, ' ', width);
  std::memcpy(row, text.data(), n);
}

// Only the first count characters are replaced, never past the width; the rest of the row, and the
// whole row on failure, stays as the caller left it.
std::int32_t writeBlankSymbol(std::int32_t g, unsigned char* row, std::size_t width, std::size_t count,
                              std::string_view failure, std::int32_t* status) {
  const std::int32_t standard = annotationStandard();
  std::int32_t symbol = blankLineSymbol(), graphic = 0, symStatus = 0;
  std::uint8_t character = 0;
  if (tcbsym(&standard, &symbol, &graphic, &character, &symStatus) != 0 || symStatus > 0)
    return groupFailure(status, failure, kor::kCalleeFailed, g);
  std::memset(row, character, std::min(width, count));
  return 0;
}

std::int32_t writeTextWindow(std::int32_t g, unsigned char* row, std::size_t width,
                             std::string_view copyFailure, std::int32_t* status) {
  const LabelGroupTable& t = labelGroupTable();
  std::memset(row, ' ', width);
  std::int32_t r = t.firstRef[g];
  // A reference above 1000 keeps its last three digits: 2005 reads text 5, while 1000 itself is
  // left alone.
  if (r > 1000) r %= 1000;
  const unsigned char* head = textRecord(r, kTextHead);
  if (head == nullptr) return groupFailure(status, "NUMERO DE TEXTE INEXISTANT", 69, g);
  std::int32_t count = kor::get<std::int16_t>(head, 8);
  // The record is asked for twice, since its full length is known only from the head. A negative
  // count is held at 0 here so that it cannot turn into a huge unsigned size, and is refused on
  // the next line.
  const unsigned char* record = textRecord(r, kTextHead + static_cast<std::size_t>(std::max(count, 0)));
  if (count < 0 || record == nullptr) return groupFailure(status, "NUMERO DE TEXTE INEXISTANT", 69, g);
  if (crccop(record + kTextHead, &count, gText) != 0) return groupFailure(status, copyFailure, 110, g);
  std::int32_t graphic = kor::get<std::int16_t>(head, 10), kind = 0, ftdStatus = 0;
  if (tcbftd(&graphic, &kind, &ftdStatus) != 0 || ftdStatus > 0) return groupFailure(status, "ERREUR TCBFTD", 182, g);
  const bool doubleByte = kind == kDoubleByteFont;
  const unsigned char* text = gText;
  // From here n is the length of the text actually windowed; after a conversion it differs from
  // the stored count.
  std::int32_t n = count;
  if (doubleByte) {
    const std::int32_t test = 1;
    std::int32_t converted = 0, codana = 0, codlng = 0, ier = 0;
    if (kjstko(reinterpret_cast<const char*>(gText), &count, &test, nullptr, nullptr,
               reinterpret_cast<char*>(gConverted), &converted, &codana, &codlng, &ier, kTextLimit,
               kTextLimit) != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR DECODAGE TEXTE EN KANJI : KJSTKO",
                                kor::kFamilyBlockStore, 181,
                                {kor::errInt("LIGNE", g), kor::errInt("CODANA", codana),
                                 kor::errInt("CODLNG", codlng)});
    if (converted < 0 || static_cast<std::size_t>(converted) > kConvertedTextLimit) {
      *status = 1;
      return 1;
    }
    text = gConverted;
    n = converted;
  }
  const std::int32_t length = std::max<std::int32_t>(t.textLength[g], 0);
  // Start counts from 1. Kinds ending in 1 give it directly, kinds ending in 2 give a row number:
  // row 3 of length 10 starts at 21. Other kinds start at the beginning.
  std::int64_t start = 1;
  if (t.kind[g] % 10 == 1) start = t.secondRef[g];
  if (t.kind[g] % 10 == 2) start = static_cast<std::int64_t>(t.secondRef[g] - 1) * length + 1;
  const std::size_t window = std::min(width, static_cast<std::size_t>(length));
  bool blank = true;
  // It advances only on filled positions, so the two filler bytes alternate from the first one
  // wherever the text ends.
  std::size_t filler = 0;  // position in the double-byte filler
  for (std::size_t i = 0; i < window; ++i) {
    const std::int64_t at = start - 1 + static_cast<std::int64_t>(i);
    if (at >= 0 && at < n) {
      row[i] = text[at];
      blank = blank && text[at] == ' ';
    } else {
      row[i] = doubleByte ? kDoubleByteBlank[filler++ % 2] : ' ';
    }
  }
  // Filler does not count as text, so a window lying wholly outside the text is blank as well.
  if (blank && displayMode() == 6)
    return writeBlankSymbol(g, row, width, window, "TCBSYM SUR SYMBOLE TEXTE BLANC", status);
  return 0;
}

}  // namespace kor::label
