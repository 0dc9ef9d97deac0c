// Naming standards and descriptions by number, the height of a graphic
// description, and stepping through or counting the displayable
// descriptions of a family.
#include <cmath>
#include <string_view>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "blockstore/standards_loading.h"
#include "context/descriptions.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"

namespace {

using kor::ctx::DescriptionTable;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
// Set on entries that tcbpee neither returns nor accepts as a starting point; nameEntry still
// gives their name and reports them as code 3 or 4.
constexpr std::uint8_t kNotDisplayable = 0x80;
constexpr std::uint8_t kSecondFlag = 0x40;

// The outcome of the load is dropped, so callers go on to check the number against whatever count
// the table then has.
void loadStandards() {
  const std::int32_t zero = 0;
  std::int32_t loadStatus = 0;
  tctprj(&zero, &zero, &loadStatus);
}

// Both handles must be non-zero; with one of them at zero tcbuht runs the load again.
bool librariesLoaded() {
  return kor::get<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsHandle) != 0 &&
         kor::get<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptionsHandle) != 0;
}

// The table that a family of 1 to 5 steps through: family 5 is the
// composite tolerances, kept in the tolerance table.
DescriptionTable tableOf(std::int32_t family) {
  return kor::ctx::descriptionTable(family == 5 ? 4 : family);
}

// Families 4 and 5 select the tolerance entries of kind 1 and 2.
bool kindMatches(std::int32_t family, const unsigned char* entry) {
  // Families 1 to 3 have a table to themselves, so the kind byte is not looked at and every entry
  // matches.
  if (family != 4 && family != 5) return true;
  const std::uint8_t kind = entry[kor::ctx::kToleranceKindOffset];
  return kind == (family == 4 ? 1 : 2);
}

// The name (and with `code` the display code) of entry NUMBER of FAMILY (1
// to 4), the family's table in TABLE.
std::int32_t nameEntry(std::int32_t family, std::int32_t number, char* name, std::int32_t* code,
                       std::int32_t* status, std::size_t nameLength, DescriptionTable& table) {
  // Filled before the number is checked, so the caller has the table even when the number is
  // refused.
  table = kor::ctx::descriptionTable(family);
  // Numbers run from 1 to the count; 0 and negative values are refused here, before any entry is
  // addressed.
  if (number < 1 || number > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION INEXISTANTE DANS TCBUNN", kFamily, 20,
                              {kor::errInt("NO.", number)});
  const unsigned char* entry = table.entry(number);
  kor::copyFixed(name, nameLength, std::string_view(reinterpret_cast<const char*>(entry), 16));
  // The two flag bits give four codes: a status byte of 0x00 gives 2, 0x40 gives 1, 0x80 gives 3
  // and 0xC0 gives 4.
  if (code != nullptr) {
    const std::uint8_t s = entry[table.statusOffset];
    const bool hidden = (s & kNotDisplayable) != 0;
    const bool second = (s & kSecondFlag) != 0;
    *code = hidden ? (second ? 4 : 3) : (second ? 1 : 2);
  }
  return 0;
}

// Shared body of tcbunn and tcbvue; `code` is null for tcbunn.
std::int32_t nameByNumber(std::int32_t family, std::int32_t number, char* name,
                          std::int32_t* code, std::int32_t* status, std::size_t nameLength) {
  *status = 0;
  loadStandards();
  const bool withCode = code != nullptr;
  // Family 5 has no numbering of its own, as its entries sit in the table of family 4. Family 6,
  // the standards, is accepted only without a code, because its branch below never sets one.
  if (family < 1 || family > 6 || family == 5 || (withCode && family == 6))
    return kor::reportFailure(status, kor::kKeepStatus, "TYPE NON CORRECT", kFamily, 23);
  if (family == 6) {
    const unsigned char* record = kor::ctx::standardRecord(number);
    if (record == nullptr)
      return kor::reportFailure(status, kor::kKeepStatus, "STANDARD INEXISTANT DANS TCBUNN", kFamily, 2,
                                {kor::errInt("NO.STD", number)});
    kor::copyFixed(name, nameLength,
                   std::string_view(reinterpret_cast<const char*>(record), kor::ctx::kStandardNameBytes));
    return 0;
  }
  // Needed only as the output argument here; graphicName is the caller that passes the table on.
  DescriptionTable table;
  return nameEntry(family, number, name, code, status, nameLength, table);
}

std::int32_t badFamily(std::int32_t* status) {
  return kor::reportFailure(status, kor::kKeepStatus, "TYPE DE DESCRIPTION NON COMPRIS ENTRE 1 ET 5",
                            kFamily, 23);
}

}  // namespace

namespace kor::ctx {

std::int32_t graphicName(std::int32_t number, char name[kDescriptionNameBytes], DescriptionTable& graphics,
                         std::int32_t* status) KOR_ENTRY {
  *status = 0;
  loadStandards();
  return nameEntry(3, number, name, nullptr, status, kDescriptionNameBytes, graphics);
} KOR_ENTRY_END

}  // namespace kor::ctx

extern "C" {

KOR_API std::int32_t tcbunn(const std::int32_t* family, const std::int32_t* number, char* name,
                    std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return nameByNumber(*family, *number, name, nullptr, status, nameLength);
} KOR_ENTRY_END

KOR_API std::int32_t tcbvue(const std::int32_t* family, const std::int32_t* number, char* name,
                    std::int32_t* code, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return nameByNumber(*family, *number, name, code, status, nameLength);
} KOR_ENTRY_END

KOR_API std::int32_t tcbuht(const std::int32_t* number, double* height, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // The load is skipped when both handles are set, whereas the name lookups call it each time. A
  // failed load ends the call with error number 2 and leaves the height untouched.
  if (!librariesLoaded()) {
    const std::int32_t zero = 0;
    std::int32_t loadStatus = 0;
    if (tctprj(&zero, &zero, &loadStatus) != 0 || loadStatus != 0) {
      kor::recordErrorNumber(status, kFamily, 2);
      return 1;
    }
  }
  // Has to come before the table is fetched, so that the entry is read through refreshed bases.
  kor::ctx::refreshDescriptionBases();
  const DescriptionTable table = kor::ctx::descriptionTable(3);
  const std::int32_t n = *number;
  if (n < 1 || n > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "NUMERO DE DESCRIPTION INCORRECT", kFamily, 69,
                              {kor::errInt("NUMDES", n)});
  const double unit = kor::ctx::modelUnit();
  // Rejects zero, negative, infinite and NaN units before the division. The height is the double
  // at byte 48 of the entry: a stored 5.0 with a unit of 2.0 gives 2.5.
  if (!(std::isfinite(unit) && unit > 0))
    return kor::reportFailure(status, kor::kKeepStatus, "UNITE DU MODELE NULLE OU INVALIDE", kFamily, 69);
  *height = kor::get<double>(table.entry(n), 48) / unit;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbpee(const std::int32_t* family, const std::int32_t* number, std::int32_t* next,
                    std::int32_t* end, std::int32_t* status) KOR_ENTRY {
  loadStandards();
  *status = 0;
  const std::int32_t f = *family;
  if (f < 1 || f > 5) return badFamily(status);
  const DescriptionTable table = tableOf(f);
  const std::int32_t n = *number;
  if (n < 0)
    return kor::reportFailure(status, kor::kKeepStatus, "NUMERO DE DESCRIPTION ENTRE EST NEGATIF", kFamily,
                              23, {kor::errInt("N.", n)});
  if (n > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "NUMERO DE DESCRIPTION ENTRE EST TROP GRAND", kFamily,
                              23, {kor::errInt("N.", n)});
  // 0 means start before the first entry, so there is nothing to check. Any other starting entry
  // must itself be displayable and, for families 4 and 5, must not be of the other family's kind.
  if (n != 0) {
    const unsigned char* entry = table.entry(n);
    if ((entry[table.statusOffset] & kNotDisplayable) != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "NUMERO DE DESCRIPTION ENTRE EST NON VISUALISABLE",
                                kFamily, 23,
                                {kor::errText("NOM", std::string_view(reinterpret_cast<const char*>(entry), 16))});
    const std::uint8_t kind = entry[kor::ctx::kToleranceKindOffset];
    if ((kind == 1 && f == 5) || (kind == 2 && f == 4))
      return kor::reportFailure(status, kor::kKeepStatus, "TYPE DE DESCRIPTION DIFFERENT DU TYPE INTERNE",
                                kFamily, 23);
  }
  // The search starts after the given number, so a caller walks the family by passing each result
  // back in. With 5 entries of which 3 is hidden, 2 leads to 4. Starting from the last entry the
  // loop does not run, and the answer is next 0 with end 1, which is a normal return and not an
  // error.
  for (std::int32_t k = n + 1; k <= table.count; ++k) {
    const unsigned char* entry = table.entry(k);
    if ((entry[table.statusOffset] & kNotDisplayable) == 0 && kindMatches(f, entry)) {
      *next = k;
      *end = 0;
      return 0;
    }
  }
  *next = 0;
  *end = 1;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbnbd(const std::int32_t* family, std::int32_t* count, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *count = 0;
  const std::int32_t f = *family;
  if (f < 1 || f > 5) return badFamily(status);
  const DescriptionTable table = tableOf(f);
  // The whole table counts, without a look at the status bytes.
  if (f <= 3) {
    *count = table.count;
    return 0;
  }
  // Families 4 and 5 share one table, so its entries are told apart by kind: kinds 1, 2, 1 count
  // as 2 for family 4 and 1 for family 5.
  for (std::int32_t k = 1; k <= table.count; ++k)
    if (kindMatches(f, table.entry(k))) ++*count;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
