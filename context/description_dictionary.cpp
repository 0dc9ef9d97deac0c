// Reading, adding and counting the entries of the description dictionary,
// and the report of a failed standards load.
#include <cstring>
#include <string>
#include <string_view>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/modacc.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/standards_loading.h"
#include "context/descriptions.h"
#include "context/standards_table.h"
#include "paramaccess/field_dictionary.h"

namespace kor::ctx {

// Linear search that returns the 1-based number of the first entry with this name, or 0 when there
// is none. All kDescriptionNameBytes bytes are compared, so the name must already be blank-padded
// to that width; a shorter C string would be read past its end.
std::int32_t findDescription(std::int32_t family, const char* name) {
  const DescriptionTable table = descriptionTable(family);
  for (std::int32_t k = 1; k <= table.count; ++k)
    if (std::memcmp(table.entry(k), name, kDescriptionNameBytes) == 0) return k;
  return 0;
}

}  // namespace kor::ctx

namespace {

using kor::ctx::DescriptionTable;
constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
// Family code a caller passes for a composite tolerance. readOrAdd turns it into family 4, where
// composites are stored beside simple tolerances, and keeps the difference in a flag.
constexpr std::int32_t kComposite = 5;
// Byte offsets, in a composite's entry, of the 1-based numbers of its two simple tolerances in the
// same family 4 table.
constexpr std::size_t kFirstSimple = 244;
constexpr std::size_t kSecondSimple = 292;
constexpr std::size_t kToleranceType = 22;

// The entry sizes and description node names of the families 1 to 4.
constexpr std::size_t kEntryBytes[5] = {0, kor::ctx::kFrameEntryBytes, kor::ctx::kNumberEntryBytes,
                                        kor::ctx::kGraphicEntryBytes, kor::ctx::kToleranceEntryBytes};
constexpr const char* kFamilyNode[5] = {"", "FRAMEDES", "NUMERDES", "GRPHIDES", "TOLERDES"};

// The 16-character name, blank-padded or cut.
struct Name16 {
  // Not null-terminated: pass it on with the length 16 or through view().
  char c[16];
  Name16(const char* text, std::size_t length) { kor::copyFixed(c, 16, std::string_view(text, length)); }
  std::string_view view() const { return {c, 16}; }
};

// What an add does once the entry is in the table: save it and initialise the tables again, leave
// it in memory, or leave it in memory and return a composite's rank among the composites instead
// of its entry number.
enum class Add { kSaveAndReload, kKeepInMemory, kKeepInMemoryRank };

std::int32_t notFound(std::int32_t* status, const Name16& name) {
  std::string message = "DESCRIPTION ";
  message += name.view();
  message += " NON TROUVEE";
  return kor::reportFailure(status, kor::kKeepStatus, message, kFamily, 153);
}

// Step 1 of an add: the two simple tolerances of a composite must exist and
// have types that may be combined.
std::int32_t checkComposite(const unsigned char* buffer, std::int32_t* status) {
  const DescriptionTable table = kor::ctx::descriptionTable(4);
  const std::int32_t first = kor::get<std::int32_t>(buffer, kFirstSimple);
  const std::int32_t second = kor::get<std::int32_t>(buffer, kSecondSimple);
  // Both numbers come from the caller's buffer, so they are checked against the table before
  // entry() uses them.
  if (first < 1 || first > table.count || second < 1 || second > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION INEXISTANTE", kFamily, 20,
                              {kor::errInt("NUM1", first), kor::errInt("NUM2", second)});
  const std::int32_t t1 = table.entry(first)[kToleranceType];
  const std::int32_t t2 = table.entry(second)[kToleranceType];
  // The types must differ, and a first type of 3 or 4 needs a second type of 1 or 2. The test
  // depends on the order: types 1 then 3 pass, 3 then 1 pass, but 3 then 4 and 2 then 2 are
  // refused.
  const bool allowed = t1 != t2 && !((t1 == 3 || t1 == 4) && t2 != 1 && t2 != 2);
  if (!allowed)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTIONS SIMPLES DE TYPES NON AUTORISES", kFamily,
                              12, {kor::errInt("TYPE1", t1), kor::errInt("TYPE2", t2)});
  return 0;
}

// The checks that can refuse the add (composite parts, duplicate name, field verification) come
// before tctced makes the entry, so a refusal there leaves the dictionary as it was. Only then is
// the buffer copied into the new slot.
std::int32_t addEntry(std::int32_t family, bool composite, const Name16& name, unsigned char* buffer,
                      std::int32_t* number, std::int32_t* status, Add how) {
  if (composite && checkComposite(buffer, status) != 0) return 1;
  if (kor::ctx::findDescription(family, name.c) != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "LA DESCRIPTION EXISTE DEJA", kFamily, 21,
                              {kor::errText("NOM", name.view())});
  std::int32_t ier = 0;
  if (tctin2(&ier) != 0 || ier != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "MAUVAISE INITIALISATION TCTSEM2 DANS TCTIN2", kFamily,
                              151, {kor::errInt("IER", ier)});
  const std::int32_t length = static_cast<std::int32_t>(kEntryBytes[family]);
  // Graphic descriptions, family 3, skip the field verification by dtavrp.
  if (family != 3) {
    char parameter[8];
    // Blanks keep the report readable if dtavrp gives code 8 without filling in the field name.
    std::memset(parameter, ' ', sizeof parameter);
    if (dtavrp("DESCRIPT", kFamilyNode[family], buffer, &length, &ier, parameter, 8, 8, 8) != 0 || ier != 0) {
      // Code 8 is the one case where the report also carries the parameter name.
      if (ier == 8)
        return kor::reportFailure(status, kor::kKeepStatus, "ERREUR VERIFICATION DESCRIPTION : DTAVRP", kFamily,
                                  153, {kor::errText("PARAMETRE", std::string_view(parameter, 8))});
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR VERIFICATION DESCRIPTION : DTAVRP", kFamily,
                                153);
    }
  }
  std::int32_t entry = 0, st = 0, st2 = 0;
  if (tctced(&family, name.c, &entry, &st, &st2, 16) != 0 || st != 0 || st2 != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTCED", kFamily, 153,
                              {kor::errInt("IER", st), kor::errInt("IER2", st2)});
  *number = entry;
  // The counts have changed: the tables after this family have moved.
  const DescriptionTable table = kor::ctx::descriptionTable(family);
  // The new number is checked against the count read after tctced, because the copy below writes
  // straight into that slot.
  if (entry < 1 || entry > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTCED", kFamily, 153,
                              {kor::errInt("NUM", entry)});
  // The stored name is the padded key, whatever the caller had in the first 16 bytes. Later
  // searches compare exactly these bytes. The caller's buffer is changed too.
  std::memcpy(buffer, name.c, 16);
  if (crccop(buffer, &length, table.entry(entry)) != 0) return 1;
  // The save must come before tctini, which initialises the tables again; the entry has to be in
  // its slot by then to be part of what is saved.
  if (how == Add::kSaveAndReload) {
    const std::int32_t two = 2;
    std::int32_t saved = 0;
    if (tctjbm(&two, &saved) != 0 || saved != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTJBM", kFamily, 153,
                                {kor::errInt("IER", saved)});
    if (tctini(&ier) != 0 || ier != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "MAUVAISE REINITIALISATION TCTSEM DANS TCTINI", kFamily,
                                151, {kor::errInt("IER", ier)});
  }
  // The table view is still good here, since this mode does not go through the reload above. The
  // rank is 1 plus the number of earlier entries of kind 2: with kinds 1, 2, 1, 2 before it, new
  // entry 5 gets rank 3. A simple tolerance keeps its entry number.
  if (how == Add::kKeepInMemoryRank && composite) {
    std::int32_t rank = 1;
    for (std::int32_t k = 1; k < entry; ++k)
      if (table.entry(k)[kor::ctx::kToleranceKindOffset] == 2) ++rank;
    *number = rank;
  }
  return 0;
}

// Common body of the three entry points below. Mode 1 adds the buffer's content under the name;
// mode 2 looks the name up and fills the buffer. For a read, family 5 behaves just like family 4,
// because the composite flag is used by the add alone.
std::int32_t readOrAdd(std::int32_t family, const char* name, std::size_t nameLength, std::int32_t mode,
                       unsigned char* buffer, std::int32_t* number, std::int32_t* status, Add how) {
  kor::resetFieldPath();
  *status = 0;
  const std::int32_t zero = 0;
  std::int32_t loadStatus = 0;
  tctprj(&zero, &zero, &loadStatus);  // a failed load shows as an empty dictionary
  const bool composite = family == kComposite;
  if (composite) family = 4;
  // Checked after the change from 5 to 4. The range also protects the arrays kEntryBytes and
  // kFamilyNode, which addEntry indexes by family.
  if (family < 1 || family > 4)
    return kor::reportFailure(status, kor::kKeepStatus, "TYPE DE DESCRIPTION ERRONNE", kFamily, 23,
                              {kor::errInt(" VAL02", family)});
  if (mode != 1 && mode != 2)
    return kor::reportFailure(status, kor::kKeepStatus, "MODE LECTURE/ECRITURE ERRONNE", kFamily, 23,
                              {kor::errInt("MODE", mode)});
  const Name16 key(name, nameLength);
  if (mode == 1) return addEntry(family, composite, key, buffer, number, status, how);
  const std::int32_t k = kor::ctx::findDescription(family, key.c);
  if (k == 0) return notFound(status, key);
  const DescriptionTable table = kor::ctx::descriptionTable(family);
  // A read copies the whole entry, so the caller's buffer must have room for the family's full
  // entry size.
  const std::int32_t length = static_cast<std::int32_t>(table.entryBytes);
  if (crccop(table.entry(k), &length, buffer) != 0) return 1;
  *number = k;
  return 0;
}

std::int32_t badFamily(std::int32_t* status, std::int32_t family) {
  return kor::reportFailure(status, kor::kKeepStatus, "TYPE DE DESCRIPTION NON COMPRIS ENTRE 1 ET 4", kFamily,
                            23, {kor::errInt("TYPE", family)});
}

}  // namespace

extern "C" {

// tcbacd, tcbac2 and tcbac3 differ only in the Add value they pass; their reads are identical.
KOR_API std::int32_t tcbacd(const std::int32_t* family, const char* name, const std::int32_t* mode,
                    unsigned char* buffer, std::int32_t* number, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  return readOrAdd(*family, name, nameLength, *mode, buffer, number, status, Add::kSaveAndReload);
} KOR_ENTRY_END

KOR_API std::int32_t tcbac2(const std::int32_t* family, const char* name, const std::int32_t* mode,
                    unsigned char* buffer, std::int32_t* number, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  return readOrAdd(*family, name, nameLength, *mode, buffer, number, status, Add::kKeepInMemory);
} KOR_ENTRY_END

KOR_API std::int32_t tcbac3(const std::int32_t* family, const char* name, const std::int32_t* mode,
                    unsigned char* buffer, std::int32_t* number, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  return readOrAdd(*family, name, nameLength, *mode, buffer, number, status, Add::kKeepInMemoryRank);
} KOR_ENTRY_END

KOR_API std::int32_t tcblfd(const std::int32_t* family, std::int32_t* count, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::int32_t ier = 0;
  if (tctini(&ier) != 0 || ier != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTINI", kFamily, 151, {kor::errInt("IER", ier)});
  // The standards are loaded only when the handle is still 0. This has to happen before the count
  // is read, and here, unlike in readOrAdd, a failed load is reported and ends the call.
  if (kor::get<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsHandle) == 0) {
    const std::int32_t zero = 0;
    if (tctprj(&zero, &zero, &ier) != 0 || ier != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTREA", kFamily, 151,
                                {kor::errInt("IER", ier)});
  }
  if (*family < 1 || *family > 4) return badFamily(status, *family);
  *count = kor::ctx::descriptionTable(*family).count;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbxfd(const char* name, const std::int32_t* family, std::int32_t* found,
                    std::int32_t* number, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  kor::resetFieldPath();
  *status = 0;
  if (*family < 1 || *family > 4) return badFamily(status, *family);
  const Name16 key(name, nameLength);
  // Searches the tables as they stand in memory, without loading them first. A missing name is not
  // an error: found becomes 1 and number 0, whereas a hit gives 2 and the entry number.
  const std::int32_t k = kor::ctx::findDescription(*family, key.c);
  *found = k != 0 ? 2 : 1;
  *number = k;
  return 0;
} KOR_ENTRY_END

KOR_API void tcbxpr(std::int32_t* status) KOR_ENTRY {
  const std::int32_t zero = 0;
  std::int32_t ier = 0;
  tctprj(&zero, &zero, &ier);
  *status = 0;
  // The code of the load selects the report. Codes 32, 37 and 38 have their own message, and any
  // other nonzero code is passed on as IER.
  switch (ier) {
    case 0: break;
    case 32: kor::reportFailure(status, kor::kKeepStatus, "ERREUR OUVERTURE FICHIER PRJ", kFamily, 150); break;
    case 37: kor::reportFailure(status, kor::kKeepStatus, "ERREUR OUVERTURE MEMBRE STANDARD", kFamily, 151); break;
    case 38:
      kor::reportFailure(status, kor::kKeepStatus, "ERREUR OUVERTURE MEMBRE DESCRIPTION", kFamily, 153);
      break;
    default:
      kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTREA", kFamily, 150, {kor::errInt("IER", ier)});
      break;
  }
} KOR_ENTRY_END_VOID

}  // extern "C"
