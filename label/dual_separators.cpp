// The separators between a value and its dual value: a fraction bar, or up
// to two separator characters counted in the dual group's member slots.
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/open_annotation_reads.h"
#include "label/value_format_state.h"

namespace {

using namespace kor::label;

// The component of the main value's group (role slot 1, else 6, else 32).
std::int16_t mainComponent() {
  const LabelGroupTable& t = labelGroupTable();
  for (int slot : {1, 6, 32}) {
    const std::int32_t g = t.role[slot];
    if (g != 0) return t.holds(g) ? t.component[g] : 0;
  }
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglw(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  LabelGroupTable& t = labelGroupTable();
  if (standardInteger("SPRLDU", 1) == 1) {
    if (standardInteger("SDUFRA", 1) != 2) return 0;
    NewGroup bar;
    bar.kind = kKindFractionBar;
    bar.component = mainComponent();
    bar.firstRef = t.role[3];
    bar.secondRef = t.role[9];
    bar.secondValue = 255;
    if (createGroup(bar, {}) == 0) return lineFailure(status, "ERREUR SUR CREATION GROUPE STOCKE", kGroupRefused);
    return 0;
  }
  // The dual group's member slots are written only when the slot names one.
  const std::int32_t dual = t.role[23];
  const bool held = t.holds(dual);
  if (held) t.memberSlots[dual] = 2;
  for (int i = 1; i <= 2; ++i) {
    std::int32_t code = standardInteger("SNOSEP", i);
    if (code == 0 || standardInteger("SEXSEP", i) != 2) continue;
    std::uint8_t c = 0;
    std::int32_t graphic = 0, useStatus = 0;
    if (tcbuse(&code, &c, &graphic, &useStatus) != 0 || useStatus > 0) {
      if (i == 1) return lineFailure(status, "ERREUR TCBUSE SUR SEPARATEUR 1", kor::kCalleeFailed);
      kor::recordErrorNumber(status, kor::kFamilyBlockStore, useStatus > 0 ? useStatus : kor::kCalleeFailed);
      return 1;
    }
    NewGroup g;
    g.kind = i16(183 + i);
    g.component = mainComponent();
    g.firstRef = i16(graphic);
    g.textLength = 1;
    g.secondValue = 255;
    const char ch = static_cast<char>(c);
    const std::int32_t made = createGroup(g, std::string_view(&ch, 1));
    if (made == 0)
      return lineFailure(status, i == 1 ? "ERREUR SUR CREATION SEPARATEUR DUAL NO.1" : "ERREUR SUR CREATION SEPARATEUR DUAL NO.2",
                         kGroupRefused);
    if (i == 1) t.role[48] = i16(made);
    if (held) ++t.memberSlots[dual];
  }
  return 0;
} KOR_ENTRY_END
