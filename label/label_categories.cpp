// Label categories: the five simple label shapes that pass 2 and the label
// layout lay out directly, with the heights, graphic descriptions, offsets
// and line attributes of their elements in the category area.
#include <cstring>

#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"

namespace {

using namespace kor::label;

constexpr std::size_t kElementHead = 8;

int lgraph(std::int32_t k) {
  const unsigned char* e = textLine(k, kElementHead);
  return e == nullptr ? 0 : e[3];
}
int elementType(std::int32_t k) {
  const unsigned char* e = textLine(k, kElementHead);
  return e == nullptr ? -1 : e[2];
}
bool clear(int flags) { return (flags & 0x87) == 0; }
bool frameClear(int flags) { return (flags & 0x80) == 0; }

// Element 3 undecorated: from version level 30 on, with bit 0 of the
// visualisation-context flag clear, none of its decoration and frame bits;
// otherwise only its frame bit.
bool thirdUndecorated(bool strict) {
  const int flags = lgraph(3);
  if (strict) return clear(flags);
  std::int32_t mode = 1;
  std::uint8_t context = 0;
  tcvcor2(&mode, &context);
  if (versionLevel() >= 30 && (context & 1) == 0) return clear(flags);
  return frameClear(flags);
}

// The type code that selects the offsets of a value with a text.
std::int32_t mappedType() {
  const std::int32_t t = annotationType();
  if (t == 16 || t == 18) return 9;
  if (t == 17 || t == 19) return 15;
  if (t == 7 && headByte(5) == 1) return 11;
  return t;
}

// The elements read by the category mode (text-line element numbers).
struct Selected {
  std::int32_t element[2] = {};
  int count = 0;
};
Selected selected(int mode) {
  if (mode == 1) return {{2, 0}, 1};
  if (mode == 2) return {{3, 0}, 1};
  return {{2, 4}, 2};
}

// The attributes of element `e` into slot i of the area, each from the
// element when its presence bit is set, else the standard's default.
void readAttributes(CategoryArea& a, int i, std::int32_t e, bool textSet) {
  const double lineDefault = standardReal(textSet ? "STEXEP" : "SVALEP", 1);
  const std::int32_t colourDefault = standardInteger(textSet ? "STEXCO" : "SVALCO", 1);
  const std::int32_t typeDefault = standardInteger(textSet ? "STEXTE" : "SVALTE", 1);
  a.lineThickness[i] = lineDefault;
  a.colour[i] = colourDefault;
  a.lineType[i] = typeDefault;
  a.frameKind[i] = 0;
  a.frameThickness[i] = standardReal("SENCEP", 1);
  a.frameColour[i] = standardInteger("SENCCO", 1);
  a.frameLineType[i] = standardInteger("SENCTE", 1);
  a.frameShape[i] = standardInteger("SENCCI", 1);
  a.decorationThickness[i] = standardReal("SSOUEP", 1);
  a.decorationColour[i] = standardInteger("SSOUCO", 1);
  a.decorationLineType[i] = standardInteger("SSOUTE", 1);
  const unsigned char* head = textLine(e, kElementHead);
  if (head == nullptr) return;
  const int flags = head[3], own = head[5];
  a.framed[i] = (flags & 0x80) ? 255 : 0;
  a.underline[i] = (flags & 0x04) ? 255 : 0;
  a.bit1[i] = (flags & 0x02) ? 255 : 0;
  a.bit0[i] = (flags & 0x01) ? 255 : 0;
  // Every field is read only when the record reaches it inside `data`.
  std::size_t at = kElementHead;
  auto field = [&](std::size_t bytes) { return textLine(e, at + bytes); };
  if (own & 1) {
    if (const unsigned char* r = field(4)) a.lineThickness[i] = kor::get<float>(r, at);
    at += 4;
  }
  if (own & 2) {
    if (const unsigned char* r = field(2)) a.colour[i] = kor::get<std::int16_t>(r, at);
    at += 4;
  }
  if (own & 4) {
    if (const unsigned char* r = field(2)) a.lineType[i] = kor::get<std::int16_t>(r, at);
    at += 4;
  }
  at += 8;
  if (flags & 0x80) {
    const unsigned char* r = field(4);
    if (r == nullptr) return;
    a.frameKind[i] = kor::get<std::int16_t>(r, at);
    const int present = r[at + 2];
    std::size_t p = at + 4;
    if (present & 1) {
      if ((r = textLine(e, p + 4)) != nullptr) a.frameThickness[i] = kor::get<float>(r, p);
      p += 4;
    }
    if (present & 2) {
      if ((r = textLine(e, p + 2)) != nullptr) a.frameColour[i] = kor::get<std::int16_t>(r, p);
      p += 2;
    }
    if (present & 4) {
      if ((r = textLine(e, p + 2)) != nullptr) a.frameLineType[i] = kor::get<std::int16_t>(r, p);
      p += 2;
    }
    if (present & 8) {
      if ((r = textLine(e, p + 2)) != nullptr) a.frameShape[i] = kor::get<std::int16_t>(r, p);
      p += 2;
    }
    at = (p + 3) / 4 * 4;
  }
  if (flags & 0x07) {
    const unsigned char* r = nullptr;
    if (flags & 0x10) {
      if ((r = field(4)) != nullptr) a.decorationThickness[i] = kor::get<float>(r, at);
      at += 4;
    }
    if (flags & 0x20) {
      if ((r = field(2)) != nullptr) a.decorationColour[i] = kor::get<std::int16_t>(r, at);
      at += 4;
    }
    if (flags & 0x40) {
      if ((r = field(2)) != nullptr) a.decorationLineType[i] = kor::get<std::int16_t>(r, at);
    }
  }
}

// The category mode of the label as it stands (0 none).
int decide() {
  const LabelGroupTable& t = labelGroupTable();
  const std::int16_t* role = t.role;
  if (!clear(lgraph(1))) return 0;
  if (t.count == 3 && role[3] == 1) return 1;
  const int type = annotationType();
  if (t.count == 3 && role[23] == 1 && elementType(2) == 18 && (type == 9 || type == 16 || type == 18)) return 2;
  if (t.count == 5 && role[3] == 1 && role[1] == 3 && role[44] == 5 && type != 6 && thirdUndecorated(false)) return 3;
  if (role[3] == 1 && role[4] == 4 && role[1] == 3 && thirdUndecorated(true)) {
    if (t.count == 6 && role[6] == 6) return 4;
    if (t.count == 8 && role[6] == 8 && role[28] == 6 && (versionLevel() < 26 || clear(lgraph(2)))) return 5;
  }
  return 0;
}

std::int32_t categoFailure(std::int32_t* status, std::string_view message, std::int32_t mode) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kor::kFamilyBlockStore, kor::kCalleeFailed,
                            {kor::errInt("CATEGO", mode)});
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgx1(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  LabelGroupTable& t = labelGroupTable();
  const int mode = t.role[35];
  const Selected s = selected(mode);
  for (int i = 0; i < s.count; ++i) readAttributes(t.category, i, s.element[i], mode == 2);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgag(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  LabelGroupTable& t = labelGroupTable();
  const int mode = decide();
  if (mode == 0) return 0;
  CategoryArea& a = t.category;
  const ValueRecord value = valueRecordOf(1);
  const unsigned char* text = textRecord(1, 16);
  // The records the shape reads must be there; without them the label is
  // laid out without a category.
  if ((mode != 2 && value.bytes == nullptr) || ((mode == 2 || mode == 3) && text == nullptr)) return 0;
  const unsigned char* tolerance = nullptr;
  if (mode >= 4) {
    tolerance = toleranceDescription(t.firstRef[5]);
    if (tolerance == nullptr) return 0;
  }
  t.role[35] = i16(mode);
  const float h = value.bytes != nullptr ? value.height() : 0.0f;
  switch (mode) {
    case 1:
      a.graphic1 = value.graphic();
      a.height1 = a.width1 = h;
      break;
    case 2:
      a.graphic1 = kor::get<std::int16_t>(text, 10);
      a.height1 = kor::get<float>(text, 0);
      a.width1 = kor::get<float>(text, 4);
      break;
    case 3: {
      const std::int32_t type = mappedType();
      a.graphic1 = value.graphic();
      a.graphic2 = kor::get<std::int16_t>(text, 10);
      a.height1 = a.width1 = h;
      a.height2 = kor::get<float>(text, 0);
      a.width2 = kor::get<float>(text, 4);
      a.x0 = a.y0 = 0;
      a.x1 = -standardReal("SPOPRX", type);
      a.y1 = standardReal("SPOPRY", type);
      a.alignmentA = a.alignmentB = 3;
      break;
    }
    default: {
      a.graphic1 = a.graphic2 = value.graphic();
      a.height1 = a.width1 = h;
      a.height2 = a.width2 = static_cast<float>(h * kor::get<double>(tolerance, 152));
      std::int32_t graphic = value.graphic(), uhtStatus = 0;
      double u = 0;
      if (tcbuht(&graphic, &u, &uhtStatus) != 0 || uhtStatus > 0) return categoFailure(status, "ERREUR TCBUHT", mode);
      a.x0 = a.y0 = 0;
      a.x1 = kor::get<double>(tolerance, 48) * h * u;
      a.y1 = kor::get<double>(tolerance, 40) * h * u;
      a.alignmentA = 3;
      const int b = (tolerance[69] - 1) % 3 + 1;
      if (mode == 4 && versionLevel() >= 31) a.alignmentB = b;
      if (mode == 5) a.alignmentB = versionLevel() >= 12 ? b : 3;
      break;
    }
  }
  if (tcbgx1(element, status) != 0) return categoFailure(status, "ERREUR TCBGX1", mode);
  if (mode != 2) {
    if (elementType(2) == 2 && standardInteger("SCHSYM", 1) == 1) {
      a.lineThickness[0] = a.decorationThickness[0];
      a.colour[0] = a.decorationColour[0];
      a.lineType[0] = a.decorationLineType[0];
      a.underline[0] = 255;
    }
  }
  a.secondElementType = elementType(2);
  return 0;
} KOR_ENTRY_END
