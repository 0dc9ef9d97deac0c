// Label texts: a free text as one group, a truncated text as the group of
// its character range, an infinite text as fixed-width pieces closed by a
// total group. Double-byte fonts and the blank-line symbol of display mode
// 6 are handled here.
#include <algorithm>
#include <array>
#include <cstring>

#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "geometry/geometry.h"
#include "geometry/font_data.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"

namespace {

using namespace kor::label;

// Turns the text record of the current component into label groups in three ways: tcbglx makes one
// group of the whole text, tcbgly one group of a character range, and tcbglz a run of fixed-width
// pieces followed by a total group. Each entry first reads and checks the record through readText,
// then builds a group and passes it to createGroup. Text number and component come from the
// pass-one work area. The group table's textChain carries the last group of text types 1 and 12
// from one call to the next, so the order of calls affects the references stored.
constexpr std::size_t kHeadBytes = 28;
constexpr std::int32_t kFreeLimit = 134;
constexpr std::int32_t kTruncatedLimit = 160;
constexpr std::int32_t kInfiniteLimit = 132;
constexpr std::int16_t kNoText = -1;  // 65535 in the 16-bit column
constexpr char kDoubleBlank[2] = {static_cast<char>(0x81), 0x40};

// Group kind base by text type 0..21.
constexpr std::array<std::int16_t, 22> kTextBase = {
    0,                                           // 0
    60,  90,  70,  80,  100, 110, 140, 130, 170, 150, 160,  // 1..11
    60,  90,  70,  80,  100, 110, 150, 160, 170, 170,       // 12..21
};

// Adds the form, 0 for free, 1 for truncated and 2 for infinite, to the base of the type: type 3
// truncated gives 70 + 1 = 71. Type 0 stays 0 in every form. The index is not checked here, so
// readText must have accepted the type first.
std::int16_t textKind(std::int32_t textType, int form) {
  if (textType == 0) return 0;
  return i16(kTextBase[static_cast<std::size_t>(textType)] + form);
}

// The fields of the text record in hand.
struct TextInHand {
  // Points at the record returned by textRecord and does not own it; the accessors below may be
  // used only after readText has succeeded.
  const unsigned char* bytes = nullptr;
  std::int32_t count = 0;
  // The characters follow the 28-byte head directly and are bounded by count, not by a terminator.
  const char* characters() const { return reinterpret_cast<const char*>(bytes) + kHeadBytes; }
  std::int16_t graphic() const { return kor::get<std::int16_t>(bytes, 10); }
  std::int16_t pieceWidth() const { return kor::get<std::int16_t>(bytes, 20); }
  // First and last are character positions counted from 1; for a double-byte font tcbgly converts
  // them to byte positions.
  std::int16_t first() const { return kor::get<std::int16_t>(bytes, 22); }
  std::int16_t last() const { return kor::get<std::int16_t>(bytes, 24); }
};

// The text record and its characters, within `limit` characters; 0 read,
// 1 failed (reported with `copyFailure`).
std::int32_t readText(TextInHand& text, std::int32_t textType, std::int32_t limit, std::string_view copyFailure,
                      std::int32_t* status) {
  // This range test also guards the later lookup in kTextBase, which has entries for 0 to 21 only.
  if (textType < 0 || textType > 21) return lineFailure(status, "TYPE DE TEXTE INCONNU", 155);
  const std::int32_t number = passOneWork().textNumber;
  // Read in two steps because the length sits inside the head. The second request covers head and
  // characters together, so the pointer kept is one obtained for the full size.
  const unsigned char* head = textRecord(number, kHeadBytes);
  if (head == nullptr) return lineFailure(status, copyFailure, 110);
  const std::int32_t count = kor::get<std::int16_t>(head, 8);
  // The limit is inclusive and an empty text is accepted, so callers must cope with a count of 0.
  if (count < 0 || count > limit) return lineFailure(status, "LONGUEUR DE TEXTE INCORRECTE", 69);
  text.bytes = textRecord(number, kHeadBytes + static_cast<std::size_t>(count));
  if (text.bytes == nullptr) return lineFailure(status, copyFailure, 110);
  text.count = count;
  return 0;
}

// Whether the text's font is double-byte; 0 answered, 1 failed.
std::int32_t doubleByteFont(const TextInHand& text, bool& doubleByte, std::int32_t* status) {
  std::int32_t graphic = text.graphic(), fdStatus = 0;
  unsigned char record[kor::geom::kFontRecordBytes];
  if (tcbgfd(&graphic, record, &fdStatus) != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR RECUPERATION DU GRAPHISME", kor::kFamilyBlockStore,
                              fdStatus != 0 ? fdStatus : kor::kCalleeFailed,
                              {kor::errInt("LIGNE", passOneWork().component), kor::errInt("IGRAPHISME", graphic)});
  // The name is a field of 8 characters, handled by explicit length and not as a terminated
  // string.
  const char* font = reinterpret_cast<const char*>(record) + kor::geom::kFontRecordNameOffset;
  const std::int32_t mode = 1;
  std::int32_t one = 0, two = 0, kind = 0, metrics[7] = {}, fontStatus = 0;
  char nameOut[8], field[80];
  double sizes[2];
  // The trailing 8, 8 and 80 are the lengths of the character arguments font, nameOut and field,
  // and must follow any change to those buffers.
  if (cgqcfo(&mode, font, nameOut, &one, &two, &kind, field, metrics, sizes, &fontStatus, 8, 8, 80) != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "RECUPERATION SI KANJI VIA LA FONTE", kor::kFamilyBlockStore,
                              fontStatus != 0 ? fontStatus : kor::kCalleeFailed,
                              {kor::errText("FONT", std::string_view(font, 8))});
  doubleByte = kind > 1;
  return 0;
}

// In display mode 6 a text of blanks only shows blank-line symbols.
std::int32_t blankReplacement(char* text, std::size_t length, std::int32_t* status) {
  // Text longer than a group can hold is left alone, since the callers do not store it.
  if (displayMode() != 6 || length == 0 || length > kGroupTextBytes) return 0;
  // One character other than a single-byte blank keeps the text unchanged; double-byte blanks do
  // not count as blanks here.
  for (std::size_t i = 0; i < length; ++i)
    if (text[i] != ' ') return 0;
  const std::int32_t standard = annotationStandard();
  std::int32_t symbol = blankLineSymbol(), graphic = 0, symStatus = 0;
  std::uint8_t c = 0;
  if (tcbsym(&standard, &symbol, &graphic, &c, &symStatus) != 0 || symStatus > 0)
    return lineFailure(status, "ERREUR TCBSYM SUR SYMBOLE TEXTE BLANC", symStatus > 0 ? symStatus : kor::kCalleeFailed);
  // Every blank is overwritten with the symbol, so the length of the text stays the same.
  std::memset(text, static_cast<char>(c), length);
  return 0;
}

// First reference of a text group: chained for text types 1 and 12.
std::int16_t chainedReference(std::int32_t textType) {
  // For the chained types the last group number goes in front of the text number in thousands:
  // group 12 and text 345 give 12345. With nothing chained yet, a 0 in the slot leaves the plain
  // text number.
  const std::int32_t number = passOneWork().textNumber;
  if (textType != 1 && textType != 12) return i16(number);
  const LabelGroupTable& t = labelGroupTable();
  return i16(t.textChain[textType == 1 ? 0 : 1] * 1000 + number);
}

// Call this only once the group exists, and after chainedReference has been read for it; otherwise
// the group would refer to itself. Types 1 and 12 have separate slots, so their chains do not mix.
void chainTo(std::int32_t textType, std::int32_t group) {
  if (textType == 1 || textType == 12) labelGroupTable().textChain[textType == 1 ? 0 : 1] = i16(group);
}

// Types 12 and up share kind bases with lower types, 1 and 12 both using 60 for instance; the
// second value of 255 keeps them apart.
NewGroup textGroup(std::int32_t textType, std::int16_t kind) {
  NewGroup g;
  g.kind = kind;
  g.component = i16(passOneWork().component);
  g.secondValue = textType >= 12 ? 255 : 0;
  return g;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglx(const std::int32_t* element, const std::int32_t* textType, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  const std::int32_t type = *textType;
  TextInHand text;
  // Read with the wider limit of 160: lengths 135 to 160 are then refused silently below, while
  // longer ones are reported by readText.
  if (readText(text, type, kTruncatedLimit, "ERREUR CRCCOP TCBGLX", status) != 0) return 1;
  // A free text longer than its work text is refused without a message of
  // its own.
  if (text.count > kFreeLimit) return 1;
  bool doubleByte = false;
  if (doubleByteFont(text, doubleByte, status) != 0) return 1;
  char converted[2 * kFreeLimit + 8];
  std::int32_t length = text.count;
  std::memcpy(converted, text.characters(), static_cast<std::size_t>(length));
  if (doubleByte) {
    char source[kFreeLimit];
    std::memcpy(source, text.characters(), static_cast<std::size_t>(length));
    std::int32_t count = 0, codana = 0, codlng = 0, ier = 0;
    const std::int32_t test = 1;
    // The returned count is checked against the buffer size before it replaces the length, because
    // everything below trusts that length.
    if (kjstko(source, &length, &test, nullptr, nullptr, converted, &count, &codana, &codlng, &ier, sizeof source,
               sizeof converted) != 0 ||
        count < 0 || count > static_cast<std::int32_t>(sizeof converted))
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR DECODAGE FSEPAR EN KANJI : KJSTKO",
                                kor::kFamilyBlockStore, ier != 0 ? ier : kor::kCalleeFailed,
                                {kor::errInt("IER", ier), kor::errInt("CODANA", codana), kor::errInt("CODLNG", codlng)});
    length = count;
  }
  if (blankReplacement(converted, static_cast<std::size_t>(length), status) != 0) return 1;
  NewGroup g = textGroup(type, textKind(type, 0));
  g.firstRef = chainedReference(type);
  g.textLength = i16(length);
  // Too long a text still gets its group, with the full length recorded but an empty view in place
  // of the characters.
  const bool stored = length <= static_cast<std::int32_t>(kGroupTextBytes);
  const std::int32_t made =
      createGroup(g, stored ? std::string_view(converted, static_cast<std::size_t>(length)) : std::string_view{});
  if (made == 0) return lineFailure(status, "ERREUR SUR CREATION TEXTE LIBRE", kGroupRefused);
  chainTo(type, made);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgly(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* mode,
                               std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  const std::int32_t type = *textType;
  TextInHand text;
  if (readText(text, type, kTruncatedLimit, "ERREUR CRCCOP TCBGLY", status) != 0) return 1;
  bool doubleByte = false;
  if (doubleByteFont(text, doubleByte, status) != 0) return 1;
  const std::int32_t m = *mode;
  // Mode 1 uses both bounds, mode 2 only the first, mode 3 only the last; any other mode takes the
  // whole text.
  std::int32_t s = (m == 1 || m == 2) ? text.first() : 1;
  std::int32_t e = (m == 1 || m == 3) ? text.last() : text.count;
  if (doubleByte) {
    // Character positions become byte positions, so first character 3 starts at byte 5. Bounds not
    // taken from the record stay as they are, since count is already in bytes.
    if (m == 1 || m == 2) s = 2 * text.first() - 1;
    if (m == 1 || m == 3) e = 2 * text.last() + 2;
  }
  const bool beyond = s > text.count;
  // A start past the end still yields at least one position: with 10 characters, s = 12 and e = 10
  // the length is 1, not -1. Otherwise an inverted range gives 0.
  std::int32_t length = std::max(e - s + 1, beyond ? 1 : 0);
  NewGroup g = textGroup(type, textKind(type, 1));
  g.firstRef = chainedReference(type);
  g.secondRef = i16(s);
  g.textLength = i16(length);
  char shown[kGroupTextBytes];
  const bool stored = length <= static_cast<std::int32_t>(kGroupTextBytes);
  // With no characters stored and none in the range, the start position is replaced by the no-text
  // mark.
  if (!stored && beyond) g.secondRef = kNoText;
  if (stored) {
    // Characters from s on; past the text's end blanks, double-byte ones
    // for a double-byte font.
    for (std::int32_t i = 0; i < length; ++i) {
      // The double blank is phased from the end of the text, not from s: after 6 bytes, position 7
      // takes its first byte and position 8 its second, so pairs stay whole.
      const std::int32_t p = s + i;  // from 1
      if (p >= 1 && p <= text.count)
        shown[i] = text.characters()[p - 1];
      else if (doubleByte)
        shown[i] = kDoubleBlank[(p - text.count - 1) & 1];
      else
        shown[i] = ' ';
    }
    if (blankReplacement(shown, static_cast<std::size_t>(length), status) != 0) return 1;
  }
  const std::int32_t made =
      createGroup(g, stored ? std::string_view(shown, static_cast<std::size_t>(length)) : std::string_view{});
  if (made == 0) return lineFailure(status, "ERREUR SUR CREATION TEXTE TRONQUE", kGroupRefused);
  chainTo(type, made);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbglz(const std::int32_t* element, const std::int32_t* textType, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  const std::int32_t type = *textType;
  TextInHand text;
  if (readText(text, type, kInfiniteLimit, "ERREUR CRCCOP TCBGLZ", status) != 0) return 1;
  const std::int32_t w = text.pieceWidth();
  // Also protects the division below, and rejects negative widths along with 0.
  if (w < 1) return lineFailure(status, "LARGEUR DE MORCEAU DE TEXTE INFINI NULLE", 69);
  // Rounds up without an empty last piece: 25 characters at width 10 give 3 pieces, the last of 5,
  // and 20 give 2 full ones. An empty text gives one piece of length 0, or none when the width is
  // 1.
  const std::int32_t pieces = (text.count - 1) / w + 1;
  // Decided on the width, not on each piece's length, so all pieces of a text are treated alike,
  // even a short last one.
  const bool stored = w <= static_cast<std::int32_t>(kGroupTextBytes);
  for (std::int32_t k = 1; k <= pieces; ++k) {
    const std::int32_t length = k < pieces ? w : text.count - w * (pieces - 1);
    NewGroup g = textGroup(type, textKind(type, 2));
    // Stored pieces refer to the text itself and are told apart by the piece number in the second
    // reference. Unstored pieces of a chained type link to the group made just before.
    g.firstRef = stored ? i16(passOneWork().textNumber) : chainedReference(type);
    g.secondRef = i16(k);
    g.textLength = i16(length);
    char piece[kGroupTextBytes];
    if (stored) {
      std::memcpy(piece, text.characters() + w * (k - 1), static_cast<std::size_t>(std::max(length, 0)));
      // Only the last piece is tested for blanks; an earlier piece made up of blanks is stored as
      // it is.
      if (k == pieces && blankReplacement(piece, static_cast<std::size_t>(std::max(length, 0)), status) != 0) return 1;
    }
    const std::int32_t made = createGroup(
        g, stored ? std::string_view(piece, static_cast<std::size_t>(std::max(length, 0))) : std::string_view{});
    // A refusal midway returns without the total group, and nothing here withdraws the pieces
    // already created.
    if (made == 0) return lineFailure(status, "ERREUR SUR CREATION TEXTE INFINI", kGroupRefused);
    if (!stored) chainTo(type, made);
  }
  // Created after the pieces with the fixed kind 191 for every text type; its first reference is
  // the number of pieces, not a text number.
  NewGroup total = textGroup(type, 191);
  total.firstRef = i16(pieces);
  if (createGroup(total, {}) == 0)
    return lineFailure(status, "ERREUR SUR CREATION GROUPE TOTAL DU TEXTE INFINI", kGroupRefused);
  return 0;
} KOR_ENTRY_END
