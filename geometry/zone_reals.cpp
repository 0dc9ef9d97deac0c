// The two zone reals of a stored label group: LZSLAV of the value record of
// a value group, LZSLAT of the text record of any other group, read from the
// element's value or text block.
#include <cstdint>
#include <cstring>

#include "common/bytes.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "blockstore/blockstore.h"
#include "context/open_annotation.h"
#include "geometry/geometry.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "label/label_group_table.h"
#include "paramaccess/field_dictionary.h"

namespace {

constexpr std::int32_t kValueCode = 164, kTextCode = 165;
constexpr std::int32_t kCategoryGroupKind = 170;
constexpr std::int32_t kCategoryModeSlot = 35;

std::int32_t fail(std::int32_t* status, const char* message) {
  return kor::reportFailure(status, kor::kKeepStatus, message, kor::kFamilyBlockStore, kor::kCalleeFailed);
}

bool valueGroup(std::int32_t kind) { return kind == 12 || kind == 13 || kind == 15 || kind == 16; }

// Base index of the block with data code CODE of ELEMENT and its length in
// bytes: the open scratch annotation's own block for -99, else the item
// the host reports.
bool locateBlock(std::int32_t element, std::int32_t code, std::int64_t& base, std::int64_t& bytes) {
  if (element == -99) {
    const kor::ctx::MapSpan span =
        kor::ctx::openBlock(code == kValueCode ? kor::ctx::OpenBlock::valu : kor::ctx::OpenBlock::text);
    if (!span.present() || span.byte() % 8 != 0) return false;
    base = span.byte() / 8;
    bytes = span.length();
    return true;
  }
  std::int32_t address = 0, length = 0;
  if (adres1(&element, &code, &address, &length) != 0 || address == 0 || length <= 0) return false;
  base = syrcom::baseW() + address - 1;
  bytes = 8 * static_cast<std::int64_t>(length);
  return base >= 0 && base + length <= static_cast<std::int64_t>(syrcom::kDataWords);
}

}  // namespace

extern "C" KOR_API std::int32_t tcbgaz(const std::int32_t* element, const std::int32_t* group,
                                       double* first, double* second, std::int32_t* dataCode,
                                       std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::resetFieldPath();
  const kor::label::LabelGroupTable& t = kor::label::labelGroupTable();
  const bool category = t.role[kCategoryModeSlot] == 2;
  const std::int32_t k = *group;
  if (!category && !t.holds(k)) return fail(status, "NUMERO DE GROUPE HORS TABLE");
  const std::int32_t kind = category ? kCategoryGroupKind : t.kind[k];
  const bool value = valueGroup(kind);
  std::int32_t v = 1;
  if (value) {
    v = t.secondRef[k];
    if (v >= 10000) v %= 10000;
    if (v < 0) v = -v;
  } else if (!category) {
    v = t.firstRef[k];
  }
  *dataCode = value ? kValueCode : kTextCode;
  if (v == 0) return fail(status, "INDICE NUL DANS COMMUN VISU BASE 1");

  std::int64_t base = 0, bytes = 0;
  if (!locateBlock(*element, *dataCode, base, bytes)) return fail(status, "ON SE VIANDE DANS ADRES1");
  const std::int64_t block = base + 1;
  std::int32_t position = 0, step = 0;
  if (value) {
    if (tctdtv(&block, &v, "LZSLAV", &position, &step, 6) != 0)
      return fail(status, "ON SE VIANDE DANS TCTDTV");
  } else if (tctdte(&block, &v, "LZSLAT", &position, &step, 6) != 0) {
    return fail(status, "ON SE VIANDE DANS TCTDTE");
  }
  // A position outside the block is no field either.
  if (position <= 0 || position - 1 + 8 > bytes) return fail(status, "NUMOCT NUL EN SORTIE DE TCTDTV OU TCTDTV");
  const std::int64_t at = 8 * base + position - 1;
  *first = kor::get<float>(syrcom::dataBytes(), at);
  *second = kor::get<float>(syrcom::dataBytes(), at + 4);
  return 0;
} KOR_ENTRY_END
