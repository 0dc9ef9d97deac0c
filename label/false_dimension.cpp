// The marks of a false dimension: the underline flag, the symbols before
// and after the value, and the direct group of a false-dimension value.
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

// Symbol i (1 before, 2 after) when its code is not 0; 0 done, 1 failed.
std::int32_t symbol(int i, std::int32_t type, std::int32_t& made, std::int32_t* status) {
  std::int32_t code = standardInteger("SYMBAV", i);
  if (code == 0) return 0;
  std::uint8_t c = 0;
  std::int32_t graphic = 0, useStatus = 0;
  if (tcbuse(&code, &c, &graphic, &useStatus) != 0 || useStatus > 0)
    return lineFailure(status, i == 1 ? "ERREUR TCBUSE 1" : "ERREUR TCBUSE 2",
                       useStatus > 0 ? useStatus : kor::kCalleeFailed);
  NewGroup g;
  g.kind = i16(180 + i);
  g.component = i16(passOneWork().component);
  g.firstRef = i16(passOneWork().valueNumber);
  g.secondRef = i16(graphic);
  g.textLength = 1;
  g.secondValue = (type == 21 || type == 22) ? 255 : 0;
  const char ch = static_cast<char>(c);
  if (createGroup(g, std::string_view(&ch, 1)) == 0)
    return lineFailure(status,
                       i == 1 ? "ERREUR SUR CREATION SYMBOLES AVANT DE FAUSSE COTE"
                              : "ERREUR SUR CREATION SYMBOLES APRES DE FAUSSE COTE",
                       kGroupRefused);
  ++made;
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglq(const std::int32_t* element, const std::int32_t* elementType,
                               std::int32_t* decorationCount, std::int32_t* status) KOR_ENTRY {
  (void)element;
  *status = 0;
  *decorationCount = 0;
  PassOneWork& work = passOneWork();
  LabelGroupTable& t = labelGroupTable();
  const std::int32_t type = *elementType;
  const std::int32_t mode = standardInteger("SCHSYM", 1);
  std::int32_t made = 0;
  work.decorationGroups = 0;
  if (mode == 1) {
    t.falseDimensionUnderline() = 255;
    return 0;
  }
  if (mode == 2) {
    if (symbol(1, type, made, status) != 0 || symbol(2, type, made, status) != 0) {
      *decorationCount = made;
      work.decorationGroups = made;
      return 1;
    }
  } else if (mode == 3) {
    // The texts before and after and their graphic descriptions are the
    // inputs of the before and after groups; this mode makes no such group.
    (void)standardText8("SLFCAV", 1);
    (void)standardText8("SLFCAV", 2);
    (void)standardInteger("SLFCGR", 1);
    (void)standardInteger("SLFCGR", 2);
  }
  *decorationCount = made;
  work.decorationGroups = made;
  if ((type == 2 || type == 21) && (mode == 3 || (mode == 2 && made > 0))) {
    NewGroup g;
    g.kind = kKindDirect;
    g.component = i16(work.component);
    g.firstRef = 1;
    g.secondRef = i16(type);
    g.memberSlots = i16(made + 1);
    g.secondValue = type == 21 ? 255 : 0;
    const std::int32_t direct = createGroup(g, {});
    if (direct == 0) return lineFailure(status, "ERREUR SUR CREATION GROUPE FAUSSE COTE VALEUR", kGroupRefused);
    t.role[type == 2 ? 32 : 33] = i16(direct);
  }
  return 0;
} KOR_ENTRY_END
