// The line records and group tables of the five simple label shapes, built
// straight from the category area: one record for a value or a text alone,
// two for a value with a text or a tolerance.
#include <algorithm>
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "label/group_text.h"
#include "label/group_text_rows.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"

namespace {

using namespace kor::label;
namespace lr = line_record;

// Turns a stored on/off byte into the record's coding, 1 for off and 2 for on, so an unset byte
// still writes 1 and not 0.
std::int32_t flag(std::uint8_t set) { return set != 0 ? 2 : 1; }

// Record fields 1 to 20 from slot i of the category area.
void attributes(LineRecord& rec, std::int32_t g, std::int32_t cls, std::int32_t line, int i) {
  const CategoryArea& a = labelGroupTable().category;
  // The reset clears what an earlier line left in the shared record, so the placement has to be
  // set after this call; both callers do so.
  rec.reset();
  rec.setI32(lr::kGroup, g);
  rec.setI32(lr::kClass, cls);
  rec.setI32(lr::kLine, line);
  // Graphic, height and width are named pairs rather than arrays, so slot 0 takes the first of
  // each and i = 1 the second. The other fields are indexed by i directly, which must stay 0 or 1.
  rec.setI32(lr::kGraphic, i == 0 ? a.graphic1 : a.graphic2);
  rec.setR32(lr::kHeightScale, i == 0 ? a.height1 : a.height2);
  rec.setR32(lr::kWidthScale, i == 0 ? a.width1 : a.width2);
  rec.setI32(lr::kFrameDescription, a.frameKind[i]);
  rec.setR64(lr::kFrameThickness, a.frameThickness[i]);
  rec.setI32(lr::kFrameColour, a.frameColour[i]);
  rec.setI32(lr::kFrameShape, a.frameShape[i]);
  rec.setI32(lr::kFrameLineType, a.frameLineType[i]);
  rec.setI32(lr::kDecorationFlag1, flag(a.underline[i]));
  rec.setI32(lr::kDecorationFlag2, flag(a.bit1[i]));
  rec.setI32(lr::kDecorationFlag3, flag(a.bit0[i]));
  rec.setR64(lr::kDecorationThickness, a.decorationThickness[i]);
  rec.setI32(lr::kDecorationColour, a.decorationColour[i]);
  rec.setI32(lr::kDecorationLineType, a.decorationLineType[i]);
  rec.setR64(lr::kStrokeThickness, a.lineThickness[i]);
  rec.setI32(lr::kStrokeColour, a.colour[i]);
  rec.setI32(lr::kStrokeLineType, a.lineType[i]);
}

// Class 6 matters beyond this table: tcbgli tests for it when it chooses the decoration of a line.
std::int32_t valueClass() { return labelGroupTable().category.secondElementType == 2 ? 6 : 1; }

// Row r of the tables: the text position, the characters of group g and a
// member row of zeros.
void rows(std::int32_t r, std::int32_t g, std::int32_t* positions, unsigned char* characters,
          std::int32_t* members) {
  const std::size_t width = rowBytes(), memberWidth = memberWords();
  // Rows count from 1 and each takes two words here, so row 2 fills positions[2] and positions[3]
  // and its characters start one full width into the table.
  positions[2 * (r - 1)] = labelGroupTable().textLength[g];
  positions[2 * (r - 1) + 1] = 1;
  writeRow(characters + static_cast<std::size_t>(r - 1) * width, width, storedText(g).view());
  // memberWidth counts 32-bit words, hence the factor 4 to get bytes.
  std::memset(members + static_cast<std::size_t>(r - 1) * memberWidth, 0, memberWidth * 4);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgz1(std::int32_t* records, std::int32_t* textPositions, unsigned char* characters,
                                       std::int32_t* members, std::int32_t* status, const std::int32_t*,
                                       const std::int32_t*, const std::int32_t*, const std::int32_t*) KOR_ENTRY {
  *status = 0;
  const LabelGroupTable& t = labelGroupTable();
  const int mode = t.role[kCategorySlot];
  LineRecord& rec = recordInBuild();
  attributes(rec, 1, mode == 2 ? 17 : valueClass(), mode == 2 ? 0 : 1, 0);
  rec.setPlacement(1, 3, 0.0, 3, 3, 0.0, 1, 0, 0);
  const std::int32_t g = mode == 2 ? 3 : 2;
  rows(1, g, textPositions, characters, members);
  // The row already holds the stored characters. They stay for a text of up to 24 characters; a
  // blank symbol or a text of 25 or more writes the row again.
  if (mode == 2) {
    const std::size_t width = rowBytes();
    if (t.secondRef[g] == -1 && displayMode() == 6) {
      // The lower bound of 0 keeps a negative length from turning into a huge unsigned count.
      if (writeBlankSymbol(g, characters, width, static_cast<std::size_t>(std::max<std::int32_t>(t.textLength[g], 0)),
                           "TCBSYM SUR SYMBOLE TEXTE BLANC", status) != 0)
        return 1;
    } else if (t.textLength[g] >= 25) {
      if (writeTextWindow(g, characters, width, "ERREUR CRCCOP TCBGZ1", status) != 0) return 1;
    }
  }
  rec.copyTo(records, 1);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgz3(std::int32_t* records, std::int32_t* textPositions, unsigned char* characters,
                                       std::int32_t* members, std::int32_t* status, const std::int32_t*,
                                       const std::int32_t*, const std::int32_t*, const std::int32_t*) KOR_ENTRY {
  *status = 0;
  const LabelGroupTable& t = labelGroupTable();
  const CategoryArea& a = t.category;
  const int mode = t.role[kCategorySlot];
  // By mode 3, 4, 5: the class of the second record and its horizontal
  // points.
  static constexpr std::int32_t kClass[] = {15, 4, 2}, kOwn[] = {3, 1, 1}, kReference[] = {1, 3, 3};
  // Modes outside 3 to 5 are refused here because m indexes the three-entry tables below. Mode 4,
  // for example, gives m = 1: class 4, own point 1, reference point 3.
  if (mode < 3 || mode > 5) return groupFailure(status, "MODE DE CATEGORIE INCOHERENT", 97, 0);
  const int m = mode - 3;
  LineRecord& rec = recordInBuild();
  attributes(rec, 1, valueClass(), 1, 0);
  rec.setPlacement(kOwn[m], kReference[m], a.x0, a.alignmentA, a.alignmentA, a.y0, 1, 0, 0);
  // The first record must be copied out before the next attributes call, which resets the same
  // shared record.
  rec.copyTo(records, 1);
  attributes(rec, 2, kClass[m], 1, 1);
  rec.setPlacement(kOwn[m], kReference[m], a.x1, a.alignmentB, a.alignmentB, a.y1, 2, 1, 1);
  rec.copyTo(records, 2);
  // The rows follow the record order: group 2, the value, in row 1 and group 5 in row 2.
  rows(1, 2, textPositions, characters, members);
  rows(2, 5, textPositions, characters, members);
  return 0;
} KOR_ENTRY_END
