// The graphic description and scales of the text groups and of the
// special groups (symbols, separators, fraction bars) of the record being
// built, and the line numbers of the text lines.
#include <cstdlib>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"
#include "label/placement_support.h"

namespace {

using namespace kor::label;
namespace lr = line_record;

constexpr std::size_t kTextHead = 12;
constexpr std::size_t kToleranceEntry = 312;

void scales(LineRecord& rec, std::int32_t graphic, float height, float width) {
  rec.setI32(lr::kGraphic, graphic);
  rec.setR32(lr::kHeightScale, height);
  rec.setR32(lr::kWidthScale, width);
}

int elementType(std::int32_t component) {
  const unsigned char* e = textLine(component % 10000, 4);
  return e == nullptr ? 0 : e[2];
}

}  // namespace

extern "C" KOR_API std::int32_t tcbggt(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  (void)key;
  *status = 0;
  LabelGroupTable& t = labelGroupTable();
  LineRecord& rec = recordInBuild();
  const std::int32_t g = rec.i32(lr::kGroup);
  if (!t.holds(g)) return groupFailure(status, "NUMERO DE LIGNE STOCKE NON TROUVE", 97, g);
  const std::int32_t kind = t.kind[g];
  const std::int32_t cls = kind / 10;
  std::int32_t r = t.firstRef[g];
  if (r > 1000) r %= 1000;
  const bool second = t.secondValue[g] != 0;
  std::int16_t& running = t.role[kRunningLineSlot];
  if (cls >= 6 && cls <= 17) {
    if (cls == 6) {
      if (!second && t.role[50] != 0) running = 1;
      else if (second && t.role[41] != 0) running = 3;
      else ++running;
    }
    rec.setI32(lr::kLine, running);
    if (t.firstRef[g] < 0) {
      const float h = textBlockReal(8);
      scales(rec, t.secondRef[g], h, h);
      return 0;
    }
    const unsigned char* text = textRecord(r, kTextHead);
    if (text == nullptr) return groupFailure(status, "NUMERO DE TEXTE INEXISTANT", 69, g);
    const std::int32_t graphic = kind == kKindSymbol ? t.secondRef[g] : kor::get<std::int16_t>(text, 10);
    scales(rec, graphic, kor::get<float>(text, 0), kor::get<float>(text, 4));
    return 0;
  }
  if (kind == 181 || kind == 182) {
    rec.setI32(lr::kClass, 6);
    const int type = elementType(t.component[g]);
    std::int32_t line = running;
    if (type == 3) line += 1;
    if (type == 22) line += t.role[50] == 0 ? 2 : 3;
    rec.setI32(lr::kLine, line);
    const float s = static_cast<float>(kor::label::placement::realOf<"SYMECH">(kind == 181 ? 1 : 2));
    scales(rec, t.secondRef[g], s, s);
    return 0;
  }
  if (kind == 183) {
    rec.setI32(lr::kClass, 2);
    const std::int32_t a = t.firstRef[g] / 1000;
    const unsigned char* tol = toleranceDescription(t.firstRef[g] % 1000);
    const std::int64_t codeAt = 248 + 48 * static_cast<std::int64_t>(a - 1);
    const std::int64_t realAt = 232 + 48 * static_cast<std::int64_t>(a - 1);
    const ValueRecord v = valueRecordOf(std::abs(static_cast<std::int32_t>(t.secondRef[g])) % 10000);
    if (tol == nullptr || v.bytes == nullptr || a < 1 || static_cast<std::size_t>(codeAt) + 4 > kToleranceEntry)
      return groupFailure(status, "ENREGISTREMENT OU DESCRIPTION DU GROUPE INEXISTANT", 69, g);
    std::int32_t code = kor::get<std::int32_t>(tol, codeAt), graphic = 0, st = 0;
    std::uint8_t character = 0;
    if (tcbuse(&code, &character, &graphic, &st) != 0 || st > 0)
      return groupFailure(status, "ERREUR TCBUSE", kor::kCalleeFailed, g);
    std::int32_t valueGraphic = v.graphic();
    double h = 0;
    if (tcbuht(&valueGraphic, &h, &st) != 0 || st > 0)
      return groupFailure(status, "ERREUR TCBUHT", kor::kCalleeFailed, g);
    const float s = static_cast<float>(kor::get<double>(tol, realAt) * h * v.height());
    scales(rec, graphic, s, s);
    return 0;
  }
  if (kind == 184 || kind == 185) {
    const float s = static_cast<float>(kor::label::placement::realOf<"SECHHA">(kind == 184 ? 1 : 2));
    scales(rec, t.firstRef[g], s, s);
    return 0;
  }
  if (kind == 186) {
    const float s = static_cast<float>(kor::label::placement::realOf<"SECHTI">(second ? 2 : 1));
    scales(rec, t.secondRef[g], s, s);
    return 0;
  }
  scales(rec, 0, 1.0f, 1.0f);
  if (g == t.role[23]) rec.setI32(lr::kClass, 20);
  return 0;
} KOR_ENTRY_END
